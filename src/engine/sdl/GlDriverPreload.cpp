#include "engine/sdl/GlDriverPreload.h"

#include <cstdlib>
#include <string>

#if defined(__linux__)
#include <dlfcn.h>
#include <link.h>
#endif

namespace engine {

namespace {

#if defined(__linux__)
// Mesa's drivers are one library under several names (software, Intel,
// AMD...); the loader maps a file once, whatever name later asks for it.
constexpr const char* kMesaGlx = "libGLX_mesa.so.0";
constexpr const char* kMesaDriver = "/dri/swrast_dri.so";

void LoadMesaDriver() {
    if (std::getenv("LIBGL_DRIVERS_PATH") != nullptr) {
        return;
    }
    // Both stay loaded: the window's GL needs them.
    void* glx = dlopen(kMesaGlx, RTLD_LAZY | RTLD_LOCAL);
    if (glx == nullptr) {
        return;
    }
    char folder[4096] = {};
    if (dlinfo(glx, RTLD_DI_ORIGIN, folder) != 0) {
        return;
    }
    // As Mesa's loader opens it, so that opening is then only a look-up.
    dlopen((std::string(folder) + kMesaDriver).c_str(), RTLD_NOW | RTLD_GLOBAL);
}
#else
void LoadMesaDriver() {}
#endif

}  // namespace

GlDriverPreload::GlDriverPreload(std::function<void()> after)
    : mLoader([after = std::move(after)] {
          LoadMesaDriver();
          if (after) {
              after();
          }
      }) {}

GlDriverPreload::~GlDriverPreload() {
    mLoader.join();
}

}  // namespace engine
