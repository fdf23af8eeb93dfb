#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/gl/GlRenderer.h"
#include "engine/posix/PosixFileSystem.h"
#include "engine/sdl/GlShaderWarmup.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlDevice.h"
#include "engine/sdl/SdlEventTranslator.h"
#include "engine/sdl/SdlGamepads.h"

namespace engine {

// The desktop backend: an SDL2 window with an OpenGL context, SDL2_mixer
// audio, the user's private data folder and the real file system.
class SdlPlatform : public Platform {
public:
    static constexpr int DEFAULT_WIDTH = 540;
    static constexpr int DEFAULT_HEIGHT = 960;

    // Empty strings take the defaults: SDL's pref path, the system language.
    // The window size is in screen points (tests and benchmarks pick theirs).
    SdlPlatform(std::string dataDirOverride, std::string languageOverride,
                int width = DEFAULT_WIDTH, int height = DEFAULT_HEIGHT,
                std::vector<std::string> fontPaths = GlyphSource::DefaultFontPaths());
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // False when no window or context could be made (no display).
    bool IsOpen() const { return mOpen; }

    void PollEvents(std::vector<PlatformEvent>& out) override;
    Vec2 GetScreenSize() override;
    void Render(const RenderFrame& frame) override;
    float NextFrameDelta() override;
    void SetTextInput(bool enabled) override;
    void SetTextInputArea(const Rect2& area) override;
    AudioDevice& GetAudio() override { return *mAudio; }
    Device& GetDevice() override { return mDevice; }
    FileSystem& GetFiles() override { return mFiles; }

    GlRenderer& GetRenderer() { return *mRenderer; }
    const SdlGamepads& GetGamepads() const { return *mGamepads; }

private:
    bool OpenWindow(int width, int height, std::vector<std::string> fontPaths);
    bool CreateContext(GlProfile& profile);
    void SaveCapture(const std::string& path, int width, int height);
    void WatchSwap(uint64_t ticks);

    SdlDevice mDevice;
    PosixFileSystem mFiles;
    std::unique_ptr<SdlAudioDevice> mAudio;
    SdlEventTranslator mEvents;
    std::unique_ptr<SdlGamepads> mGamepads = std::make_unique<SdlGamepads>();
    std::unique_ptr<GlRenderer> mRenderer;  // goes before the context
    SDL_Window* mWindow = nullptr;
    SDL_GLContext mContext = nullptr;
    bool mOpen = false;
    bool mVsync = false;
    int mSwapsWithoutWait = 0;
    bool mVideoInitialised = false;
    uint64_t mLastFrame = 0;
    uint64_t mNextDeadline = 0;
    bool mShownSinceLastFrame = false;
    std::unique_ptr<GlShaderWarmup> mShaderWarmup;
};

}  // namespace engine
