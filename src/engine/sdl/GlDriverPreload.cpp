#include "engine/sdl/GlDriverPreload.h"

#include <cstdlib>
#include <string>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>

#include "engine/sdl/EglOffscreen.h"
#endif

namespace engine {

namespace {

#if defined(__linux__)
// Mesa's drivers are one library under several names (software, Intel,
// AMD...); the loader maps a file once, whatever name later asks for it.
constexpr const char* kMesaGlx = "libGLX_mesa.so.0";
constexpr const char* kMesaDriver = "/dri/swrast_dri.so";

bool LoadMesaDriver() {
    if (std::getenv("LIBGL_DRIVERS_PATH") != nullptr) {
        return false;
    }
    // Both stay loaded: the window's GL needs them.
    void* glx = dlopen(kMesaGlx, RTLD_LAZY | RTLD_LOCAL);
    if (glx == nullptr) {
        return false;
    }
    char folder[4096] = {};
    if (dlinfo(glx, RTLD_DI_ORIGIN, folder) != 0) {
        return false;
    }
    // As Mesa's loader opens it, so that opening is then only a look-up.
    return dlopen((std::string(folder) + kMesaDriver).c_str(), RTLD_NOW | RTLD_GLOBAL) != nullptr;
}

// The driver does some of its start once a process, whichever screen comes
// first: finding the processor's cache layout (on AMD's processors by moving
// the thread to every core in turn, each move a wait for that core, tens of
// milliseconds on a busy machine) and LLVM's set-up. An off-screen display,
// opened and ended here, leaves only the window's own screen to the main
// thread.
void StartMesaDriverOnce() {
    EglOffscreen offscreen;
    offscreen.Open();
}
#else
bool LoadMesaDriver() {
    return false;
}

void StartMesaDriverOnce() {}
#endif

}  // namespace

GlDriverPreload::GlDriverPreload(std::function<void()> after)
    : mLoader([after = std::move(after)] {
          if (LoadMesaDriver()) {
              StartMesaDriverOnce();
          }
          if (after) {
              after();
          }
      }) {}

GlDriverPreload::~GlDriverPreload() {
    mLoader.join();
}

}  // namespace engine
