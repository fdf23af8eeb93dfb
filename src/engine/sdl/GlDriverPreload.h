#pragma once

#include <functional>
#include <thread>

namespace engine {

// Loads Mesa's GL driver (with LLVM, tens of megabytes to map and relocate)
// on a helper thread for as long as this lives: made before SDL connects to
// the display, the window's creation then finds the driver loaded instead of
// loading it on the main thread. The driver is looked for in the folder
// Mesa's GLX library came from; where there is none (another vendor's GL, or
// the driver folder moved by LIBGL_DRIVERS_PATH) nothing is loaded ahead.
// Then starts the loaded driver once off screen (see StartMesaDriverOnce)
// and runs `after` on the same thread: start-up work that, run beside the
// loading, would slow it down (both fault in thousands of pages).
class GlDriverPreload {
public:
    explicit GlDriverPreload(std::function<void()> after = {});
    ~GlDriverPreload();
    GlDriverPreload(const GlDriverPreload&) = delete;
    GlDriverPreload& operator=(const GlDriverPreload&) = delete;

private:
    std::thread mLoader;
};

}  // namespace engine
