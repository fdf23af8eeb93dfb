#pragma once

#include <sys/types.h>

#include <string>

namespace engine {

// Fills the GL driver's shader cache beside the window's start: made before
// SDL starts, it forks a child process that draws every kind of draw the
// renderers make once (GlWarmupDraws), each on a thread and an off-screen
// context of its own from Mesa's EGL, while the window's side connects to
// the display and loads the driver. Mesa's software rasteriser compiles each
// kind's machine code in tens of milliseconds and keeps it in its disk
// cache, so with an empty cache the window's first frame finds most of it
// there instead of compiling on the main thread. A child process, not a
// thread, so that the renderers' entry points and state stay the window's
// own. Nothing waits for it: it may finish too late to help, never to harm.
// Started only where it can pay (see IsWorthStarting); the child gives up
// quietly without Mesa's EGL or when the driver is not that rasteriser, and
// marks the cache when done, or when this GL has nothing to warm up, so that
// later starts do not fork again (ShaderCacheMark).
class GlShaderWarmup {
public:
    struct Conditions {
        // Environment variables that decide, unset as null.
        const char* mShaderCacheDisable = nullptr;  // MESA_SHADER_CACHE_DISABLE
        const char* mGlslCacheDisable = nullptr;    // MESA_GLSL_CACHE_DISABLE
        const char* mGlProfile = nullptr;           // GORVANE_GL
        const char* mWarmup = nullptr;              // GORVANE_WARMUP ("off" turns it off)
        int mCores = 0;                             // the process may run on
        int mThreads = 0;                           // the process has now
        bool mCacheMarked = false;                  // filled for these shaders and driver
    };
    // A cache to fill, a core to spare for it, and one thread to fork from
    // (a fork copies only the calling thread, so no lock may be held); not
    // again once the cache is marked as filled.
    static bool IsWorthStarting(const Conditions& conditions);
    static Conditions CurrentConditions();

    GlShaderWarmup();
    // Stops a child still drawing: the window has drawn without it.
    ~GlShaderWarmup();
    GlShaderWarmup(const GlShaderWarmup&) = delete;
    GlShaderWarmup& operator=(const GlShaderWarmup&) = delete;

    // The drawing child, -1 when none runs.
    pid_t GetChild() const { return mChild; }
    // Collects the child once it has ended (never waits); true while it runs.
    bool Poll();

private:
    pid_t mChild = -1;
};

}  // namespace engine
