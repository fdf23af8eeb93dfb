/*
 * Opens an EGL display without a window and hands out small pbuffer targets to draw on. Open comes
 * first: it loads the entry points, starts the display and picks the one config that MakeTarget
 * then uses for each surface and context. A thread then calls MakeTarget and MakeCurrent, draws,
 * and calls Release before it ends or passes the target on. The function pointers, display and
 * config are written during Open and only read by the const methods after it.
 */
#if defined(__linux__)
#include "engine/sdl/EglOffscreen.h"

#include <EGL/eglext.h>
#include <dlfcn.h>

namespace engine {

// Open stores mDisplay only after eglInitialize succeeded, so a display here also means mTerminate
// was found.
EglOffscreen::~EglOffscreen() {
    if (mDisplay != EGL_NO_DISPLAY) {
        mTerminate(mDisplay);
    }
}

// F is deduced from the member passed in, so the untyped address gets that member's signature.
template <typename F>
bool EglOffscreen::Find(F& function, const char* name) {
    function = reinterpret_cast<F>(mGetProcAddress(name));
    return function != nullptr;
}

bool EglOffscreen::Load() {
    // Stays loaded: the driver it brings runs until the process ends.
    void* library = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        return false;
    }
    mGetProcAddress =
        reinterpret_cast<PFNEGLGETPROCADDRESSPROC>(dlsym(library, "eglGetProcAddress"));
    // The chain stops at the first name not found; the pointers after it stay null, and Open then
    // fails before using them.
    return mGetProcAddress != nullptr && Find(mGetPlatformDisplay, "eglGetPlatformDisplay") &&
           Find(mInitialize, "eglInitialize") && Find(mTerminate, "eglTerminate") &&
           Find(mBindApi, "eglBindAPI") && Find(mChooseConfig, "eglChooseConfig") &&
           Find(mGetConfigAttrib, "eglGetConfigAttrib") &&
           Find(mCreatePbufferSurface, "eglCreatePbufferSurface") &&
           Find(mCreateContext, "eglCreateContext") && Find(mMakeCurrent, "eglMakeCurrent") &&
           Find(mReleaseThread, "eglReleaseThread");
}

bool EglOffscreen::Open() {
    if (!Load()) {
        return false;
    }
    const EGLDisplay display =
        mGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0;
    EGLint minor = 0;
    if (display == EGL_NO_DISPLAY || mInitialize(display, &major, &minor) != EGL_TRUE) {
        return false;
    }
    // Kept even if no config fits below, so that the destructor still ends the started display.
    mDisplay = display;
    mConfig = WindowLikeConfig();
    return mConfig != nullptr;
}

EGLint EglOffscreen::Attrib(EGLConfig config, EGLint name) const {
    // A failed query leaves -1, which matches neither the 8 nor the 0 asked for and is never
    // deeper than bestDepth.
    EGLint value = -1;
    mGetConfigAttrib(mDisplay, config, name, &value);
    return value;
}

// The window asks for 8-bit colour and a 24-bit depth buffer; GLX gives it
// no alpha, the deepest depth buffer and no stencil.
EGLConfig EglOffscreen::WindowLikeConfig() const {
    const EGLint wanted[] = {EGL_SURFACE_TYPE,
                             EGL_PBUFFER_BIT,
                             EGL_RENDERABLE_TYPE,
                             EGL_OPENGL_BIT,
                             EGL_RED_SIZE,
                             8,
                             EGL_GREEN_SIZE,
                             8,
                             EGL_BLUE_SIZE,
                             8,
                             EGL_DEPTH_SIZE,
                             24,
                             EGL_NONE};
    constexpr EGLint kMaxConfigs = 64;
    EGLConfig configs[kMaxConfigs];
    EGLint count = 0;
    if (mChooseConfig(mDisplay, wanted, configs, kMaxConfigs, &count) != EGL_TRUE) {
        return nullptr;
    }
    EGLConfig best = nullptr;
    EGLint bestDepth = 0;
    for (EGLint i = 0; i < count; ++i) {
        const EGLConfig c = configs[i];
        // eglChooseConfig takes the sizes as minimums, so a 10-bit or alpha config can be in the
        // list; the exact sizes are checked again. With fitting depths 24, 32, 32 the first 32
        // wins, as a tie does not replace it.
        if (Attrib(c, EGL_RED_SIZE) == 8 && Attrib(c, EGL_GREEN_SIZE) == 8 &&
            Attrib(c, EGL_BLUE_SIZE) == 8 && Attrib(c, EGL_ALPHA_SIZE) == 0 &&
            Attrib(c, EGL_STENCIL_SIZE) == 0 && Attrib(c, EGL_DEPTH_SIZE) > bestDepth) {
            best = c;
            bestDepth = Attrib(c, EGL_DEPTH_SIZE);
        }
    }
    return best;
}

bool EglOffscreen::MakeTarget(int size, Target& target) const {
    // The API bound is the calling thread's own.
    if (mBindApi(EGL_OPENGL_API) != EGL_TRUE) {
        return false;
    }
    const EGLint surface[] = {EGL_WIDTH, size, EGL_HEIGHT, size, EGL_NONE};
    const EGLint context[] = {EGL_CONTEXT_MAJOR_VERSION,
                              3,
                              EGL_CONTEXT_MINOR_VERSION,
                              3,
                              EGL_CONTEXT_OPENGL_PROFILE_MASK,
                              EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                              EGL_NONE};
    target.mSurface = mCreatePbufferSurface(mDisplay, mConfig, surface);
    // EGL_NO_CONTEXT as the share context: each target has its own GL objects.
    target.mContext = mCreateContext(mDisplay, mConfig, EGL_NO_CONTEXT, context);
    return target.mSurface != EGL_NO_SURFACE && target.mContext != EGL_NO_CONTEXT;
}

// One surface serves for both drawing and reading back.
bool EglOffscreen::MakeCurrent(const Target& target) const {
    return mMakeCurrent(mDisplay, target.mSurface, target.mSurface, target.mContext) == EGL_TRUE;
}

void EglOffscreen::Release() const {
    // A context can be current on one thread at a time, so it is let go here before another thread
    // may take the target.
    mMakeCurrent(mDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    mReleaseThread();
}

// Needs an earlier Open that found eglGetProcAddress; the pointer is not checked here.
void* EglOffscreen::GetProc(const char* name) const {
    return reinterpret_cast<void*>(mGetProcAddress(name));
}

}  // namespace engine
#endif
