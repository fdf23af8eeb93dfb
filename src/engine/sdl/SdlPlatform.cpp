#include "engine/sdl/SdlPlatform.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "engine/sdl/GlDriverPreload.h"
#include "engine/sdl/HeapPrefault.h"

namespace engine {

namespace {

constexpr float kMaxFrameSeconds = 0.1f;
constexpr int kSwapsToDistrustVsync = 30;
// About what the window's GL screen, the first programs and the title's
// first frame take from the heap on the main thread.
constexpr size_t kStartHeapBytes = 24 << 20;

void* LoadGlProc(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

}  // namespace

SdlPlatform::SdlPlatform(std::string dataDirOverride, std::string languageOverride, int width,
                         int height, std::vector<std::string> fontPaths)
    : mDevice(std::move(dataDirOverride), std::move(languageOverride)) {
    {
        // Forked while this process is one thread; SDL and the preload start threads.
        mShaderWarmup = std::make_unique<GlShaderWarmup>();
        HeapPrefault heap(kStartHeapBytes);
        const GlDriverPreload driver([&heap] { heap.FaultIn(); });
        mOpen = OpenWindow(width, height, std::move(fontPaths));
    }
    // The audio opens once the first frame is up (see Render).
    mAudio = std::make_unique<SdlAudioDevice>(mOpen, false);
}

SdlPlatform::~SdlPlatform() {
    mAudio.reset();
    mGamepads.reset();
    mRenderer.reset();
    if (mContext != nullptr) {
        SDL_GL_DeleteContext(mContext);
    }
    if (mWindow != nullptr) {
        SDL_DestroyWindow(mWindow);
    }
    if (mVideoInitialised) {
        SDL_Quit();
    }
}

bool SdlPlatform::OpenWindow(int width, int height, std::vector<std::string> fontPaths) {
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    // The phone's back button is the game's Escape, not a quit.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Let the input method draw its own candidate list while a field is edited.
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "no video: " << SDL_GetError() << '\n';
        return false;
    }
    // Without controller support the game still plays by keys and touch.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        std::cerr << "no game controllers: " << SDL_GetError() << '\n';
    }
    mVideoInitialised = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool offscreen = driver != nullptr && std::string(driver) == "offscreen";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (offscreen && (asked == nullptr || std::string(asked) != "offscreen")) {
        // SDL falls back to an invisible window when there is no display; a
        // player would see nothing, so only take it when asked for.
        std::cerr << "no display (SDL_VIDEODRIVER=offscreen draws without one)\n";
        return false;
    }
    SDL_Rect usable;
    if (!offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 &&
        usable.h < height + 40) {
        // Keep the portrait shape on short screens.
        const int fitted = std::max(usable.h - 40, 320);
        width = width * fitted / height;
        height = fitted;
    }
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    mWindow =
        SDL_CreateWindow("Gorvane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (mWindow == nullptr) {
        std::cerr << "no window: " << SDL_GetError() << '\n';
        return false;
    }
    GlProfile profile = GlProfile::DESKTOP_CORE_33;
    if (!CreateContext(profile)) {
        std::cerr << "no OpenGL context: " << SDL_GetError() << '\n';
        return false;
    }
    mVsync = SDL_GL_SetSwapInterval(1) == 0;
    mRenderer = std::make_unique<GlRenderer>(std::move(fontPaths));
    std::string error;
    if (!mRenderer->Init(LoadGlProc, profile, error)) {
        std::cerr << "renderer: " << error << '\n';
        return false;
    }
    if (mRenderer->GetGlyphs().GetFontCount() == 0) {
        std::string tried;
        for (const std::string& path : mRenderer->GetFontPaths()) {
            tried += "\n  " + path;
        }
        mDevice.Log(
            "no interface font found (install fonts-dotgothic16 or set GORVANE_FONT);"
            " tried:" +
            tried);
    }
    // SDL starts with text input on; the engine turns it on for text fields only.
    SDL_StopTextInput();
    return true;
}

// Desktop OpenGL 3.3 core, else OpenGL ES 3.0; GORVANE_GL=es asks for ES
// first, to check the phone and web path on a desktop.
bool SdlPlatform::CreateContext(GlProfile& profile) {
    const char* wanted = std::getenv("GORVANE_GL");
    if (wanted == nullptr || std::string(wanted) != "es") {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        mContext = SDL_GL_CreateContext(mWindow);
        profile = GlProfile::DESKTOP_CORE_33;
    }
    if (mContext == nullptr) {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        mContext = SDL_GL_CreateContext(mWindow);
        profile = GlProfile::ES_30;
    }
    return mContext != nullptr;
}

void SdlPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    mAudio->Poll();
    if (mWindow != nullptr) {
        int windowWidth = 0;
        int windowHeight = 0;
        SDL_GetWindowSize(mWindow, &windowWidth, &windowHeight);
        const Vec2 drawable = GetScreenSize();
        mEvents.SetScreen({static_cast<float>(windowWidth), static_cast<float>(windowHeight)},
                          drawable);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_CONTROLLERDEVICEADDED) {
            // Opening some pads adds hints, SDL's unlocked list that the
            // audio device's opening thread reads: that thread ends first.
            mAudio->WaitWhileOpening();
        }
        if (!mGamepads->Translate(event, out)) {
            mEvents.Translate(event, out);
        }
    }
}

Vec2 SdlPlatform::GetScreenSize() {
    if (mWindow == nullptr) {
        return {static_cast<float>(DEFAULT_WIDTH), static_cast<float>(DEFAULT_HEIGHT)};
    }
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(mWindow, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void SdlPlatform::Render(const RenderFrame& frame) {
    if (!mOpen) {
        return;
    }
    const Vec2 size = GetScreenSize();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    mRenderer->Render(frame, width, height);
    const std::string capture = mDevice.TakeCapturePath();
    if (!capture.empty()) {
        SaveCapture(capture, width, height);
    }
    const uint64_t before = SDL_GetPerformanceCounter();
    SDL_GL_SwapWindow(mWindow);
    WatchSwap(SDL_GetPerformanceCounter() - before);
    mShownSinceLastFrame = true;
    // Loading the mixer's libraries holds the process's library loader,
    // which the first frame's threads and GL driver would wait for; after
    // that frame, the opening only delays the first sounds a little.
    mAudio->Open();
    mShaderWarmup->Poll();
}

void SdlPlatform::WatchSwap(uint64_t ticks) {
    if (!mVsync) {
        return;
    }
    // Some drivers accept a swap interval and never wait; then the frame
    // limiter has to pace on its own.
    const bool waited = ticks * 1000 > SDL_GetPerformanceFrequency();
    mSwapsWithoutWait = waited ? 0 : mSwapsWithoutWait + 1;
    if (mSwapsWithoutWait >= kSwapsToDistrustVsync) {
        mVsync = false;
    }
}

void SdlPlatform::SaveCapture(const std::string& path, int width, int height) {
    if (!mRenderer->SaveCapture(path, width, height)) {
        mDevice.Log("screen capture failed : " + path);
    }
}

float SdlPlatform::NextFrameDelta() {
    const uint64_t frequency = SDL_GetPerformanceFrequency();
    const int fps = std::max(mDevice.GetTargetFrameRate(), 1);
    if (mLastFrame == 0) {
        // The first frame stands for one frame, not for the start-up time.
        mLastFrame = SDL_GetPerformanceCounter();
        mNextDeadline = mLastFrame;
        return 1.0f / static_cast<float>(fps);
    }
    // With vsync the swap paces the frames; the limiter only keeps a very
    // fast display (or a driver that ignores the interval) near the target.
    const double period = (mVsync ? 0.9 : 1.0) / static_cast<double>(fps);
    const auto periodTicks = static_cast<uint64_t>(period * static_cast<double>(frequency));
    mNextDeadline += periodTicks;
    uint64_t now = SDL_GetPerformanceCounter();
    // Fell behind: do not rush to catch up. A frame that showed nothing (a
    // scene's load) left the screen as it was: the next one need not wait.
    if (now > mNextDeadline + periodTicks || !mShownSinceLastFrame) {
        mNextDeadline = now;
    }
    mShownSinceLastFrame = false;
    while (now < mNextDeadline) {
        const uint64_t remainingMs = (mNextDeadline - now) * 1000 / frequency;
        if (remainingMs > 1) {
            SDL_Delay(static_cast<Uint32>(remainingMs - 1));
        }
        now = SDL_GetPerformanceCounter();
    }
    const float delta =
        static_cast<float>(static_cast<double>(now - mLastFrame) / static_cast<double>(frequency));
    mLastFrame = now;
    return std::clamp(delta, 0.0f, kMaxFrameSeconds);
}

void SdlPlatform::SetTextInputArea(const Rect2& area) {
    // SDL wants window points; the engine works in drawable pixels.
    const Vec2 scale = mEvents.GetPixelScale();
    SDL_Rect rect{static_cast<int>(area.mMin.x / scale.x), static_cast<int>(area.mMin.y / scale.y),
                  static_cast<int>(area.Width() / scale.x),
                  static_cast<int>(area.Height() / scale.y)};
    SDL_SetTextInputRect(&rect);
}

void SdlPlatform::SetTextInput(bool enabled) {
    if (enabled) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

}  // namespace engine
