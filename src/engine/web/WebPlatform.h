#pragma once

#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"
#include "engine/gl/GlRenderer.h"
#include "engine/web/WebAudioDevice.h"
#include "engine/web/WebDevice.h"
#include "engine/web/WebEventSource.h"
#include "engine/web/WebFileSystem.h"
#include "engine/web/WebGamepads.h"

namespace engine {

class Engine;

// The browser backend: a WebGL2 canvas that fills the page, touch, mouse and
// keys, Web Audio, and a private data folder kept in IndexedDB. The page
// fetches the title's assets before the start and the rest after it; a
// scene whose assets are still on their way waits for them.
class WebPlatform : public Platform {
public:
    static constexpr const char* CANVAS = "#canvas";
    static constexpr const char* DATA_FOLDER = "/data";

    // An empty string takes the browser's language.
    explicit WebPlatform(std::string languageOverride);
    ~WebPlatform() override;
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;

    // False while there is no usable WebGL2 context.
    bool IsOpen() const { return mRenderer != nullptr; }

    void PollEvents(std::vector<PlatformEvent>& out) override;
    Vec2 GetScreenSize() override { return mCanvasSize; }
    void Render(const RenderFrame& frame) override;
    float NextFrameDelta() override;
    void SetTextInput(bool enabled) override;
    bool IsSceneReady(const std::string& scene) override;
    AudioDevice& GetAudio() override { return mAudio; }
    Device& GetDevice() override { return mDevice; }
    FileSystem& GetFiles() override { return mFiles; }

    // Hands the engine's frames to the browser's animation frames. Does not
    // return: the page keeps running the engine until it quits.
    void RunMainLoop(Engine& engine, int64_t maxFrames) override;

private:
    static void Frame(void* self);
    // Phones take the GPU back from pages out of sight; everything drawn is
    // made again when it returns.
    static EM_BOOL OnContextLost(int type, const void* reserved, void* self);
    static EM_BOOL OnContextRestored(int type, const void* reserved, void* self);
    bool OpenContext();
    bool StartRenderer();
    void FitCanvas();
    void SaveCapture(const std::string& path);
    // Assets fetched after the start: music waiting for its file, and the
    // full font for the characters of typed names.
    void TakeArrivals();
    void AddLateFont();

    WebDevice mDevice;
    WebFileSystem mFiles;
    WebAudioDevice mAudio;
    WebEventSource mEvents;
    WebGamepads mGamepads;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE mContext = 0;
    std::unique_ptr<GlRenderer> mRenderer;
    Vec2 mCanvasSize{1.0f, 1.0f};
    double mLastFrameMs = 0.0;
    int mFrameInterval = 0;     // animation frames per engine frame, as last set
    std::string mSceneName;     // as last told to the page
    Engine* mEngine = nullptr;  // whose frames the page runs
    bool mLateFontAdded = false;
};

}  // namespace engine
