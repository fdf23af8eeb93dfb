#pragma once

#include <EGL/egl.h>

namespace engine {

// OpenGL 3.3 core contexts that draw off screen, from Mesa's EGL without a
// window system (no display connection of their own), with the framebuffer
// format the window's GLX gets for its request: the driver keeps compiled
// code per format. EGL is loaded at run time; without it nothing opens.
class EglOffscreen {
public:
    struct Target {
        EGLSurface mSurface = EGL_NO_SURFACE;
        EGLContext mContext = EGL_NO_CONTEXT;
    };

    EglOffscreen() = default;
    // Ends the display, and with it the driver's pending cache writes.
    ~EglOffscreen();
    EglOffscreen(const EglOffscreen&) = delete;
    EglOffscreen& operator=(const EglOffscreen&) = delete;

    bool Open();
    // A context and a `size` x `size` surface, for the calling thread.
    bool MakeTarget(int size, Target& target) const;
    bool MakeCurrent(const Target& target) const;
    // Leaves the calling thread with no context and no EGL state.
    void Release() const;
    void* GetProc(const char* name) const;

private:
    template <typename F>
    bool Find(F& function, const char* name);
    bool Load();
    EGLint Attrib(EGLConfig config, EGLint name) const;
    EGLConfig WindowLikeConfig() const;

    PFNEGLGETPROCADDRESSPROC mGetProcAddress = nullptr;
    PFNEGLGETPLATFORMDISPLAYPROC mGetPlatformDisplay = nullptr;
    PFNEGLINITIALIZEPROC mInitialize = nullptr;
    PFNEGLTERMINATEPROC mTerminate = nullptr;
    PFNEGLBINDAPIPROC mBindApi = nullptr;
    PFNEGLCHOOSECONFIGPROC mChooseConfig = nullptr;
    PFNEGLGETCONFIGATTRIBPROC mGetConfigAttrib = nullptr;
    PFNEGLCREATEPBUFFERSURFACEPROC mCreatePbufferSurface = nullptr;
    PFNEGLCREATECONTEXTPROC mCreateContext = nullptr;
    PFNEGLMAKECURRENTPROC mMakeCurrent = nullptr;
    PFNEGLRELEASETHREADPROC mReleaseThread = nullptr;
    EGLDisplay mDisplay = EGL_NO_DISPLAY;
    EGLConfig mConfig = nullptr;
};

}  // namespace engine
