#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Input.h"
#include "engine/PlatformEvent.h"
#include "engine/RenderFrame.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneWorld.h"
#include "engine/Time.h"
#include "engine/UiSystem.h"
#include "engine/UpcomingModels.h"

namespace engine {

class Platform;
class AudioDevice;
class Device;
class FileSystem;
class Camera;

// The running game: one per process, on one thread. A frame is platform
// events -> pointer and key dispatch -> behaviour updates -> destroys and a
// deferred scene load -> render.
class Engine {
public:
    explicit Engine(Platform& platform);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool HasInstance();

    Platform& GetPlatform() { return mPlatform; }
    AudioDevice& GetAudio();
    Device& GetDevice();
    FileSystem& GetFiles();
    Resources& GetResources() { return mResources; }
    // Models to prepare before they show; forgotten at each scene load.
    UpcomingModels& GetUpcomingModels() { return mUpcoming; }
    SceneManager& GetScenes() { return mScenes; }
    SceneWorld& GetWorld() { return mWorld; }
    UiSystem& GetUi() { return mUi; }
    Input& GetInput() { return mInput; }
    const Time& GetTime() const { return mTime; }
    Lighting& GetLighting() { return mLighting; }

    // Loads a scene at once (start-up, tests).
    bool StartScene(const std::string& name);
    void Step(float deltaTime);
    // Runs frames until quit (or maxFrames when above 0); returns frames run.
    int64_t Run(int64_t maxFrames = 0);
    void RequestQuit() { mQuitRequested = true; }
    bool IsQuitRequested() const { return mQuitRequested; }
    // Tells every live behaviour that the application pauses or resumes.
    void SendPause(bool paused);
    // The player's own pause, on top of the application's.
    void SetGamePaused(bool paused);
    bool IsGamePaused() const { return mGamePaused; }
    // While the application is in the background or the player paused, game
    // time stands: no time passes, only behaviours that run while stopped are
    // updated, and the sound is held.
    bool IsTimeStopped() const { return mPaused || mGamePaused; }

    // Screen size in pixels, as the platform reports it.
    Vec2 GetScreenSize();
    // The front-most enabled camera, or null.
    Camera* FindMainCamera();
    // Delivered with the platform's events at the next frame, on any backend
    // (the autoplay bot plays through these).
    void InjectEvent(PlatformEvent event) { mInjected.push_back(std::move(event)); }
    // Called after each frame's render (bots, benchmarks, tools).
    std::function<void()> mAfterFrame;
    // Called with each frame's inputs, the platform's and the injected ones
    // (replay recording).
    std::function<void(const std::vector<PlatformEvent>&)> mOnFrameEvents;

private:
    void HandleEvents();
    void HandleEvent(const PlatformEvent& e);
    // Tells the platform where the focused text field is when it moved.
    void PlaceTextInput();
    void UpdateBehaviours(float deltaTime);
    // True when it loaded a scene.
    bool EndOfFrame();
    void Render(bool show);

    Platform& mPlatform;
    SceneWorld mWorld;
    Resources mResources;
    UpcomingModels mUpcoming{mResources};
    SceneManager mScenes;
    UiSystem mUi;
    Input mInput;
    Time mTime;
    Lighting mLighting;
    std::vector<PlatformEvent> mEvents;
    std::vector<PlatformEvent> mInjected;
    bool mQuitRequested = false;
    bool mTextInputOn = false;
    std::optional<Rect2> mTextInputArea;  // last one told to the platform
    void ApplyTimeStopped(bool wasStopped);

    bool mPaused = false;
    RenderFrame mRenderFrame;
    std::vector<std::pair<float, ModelInstance>> mBlended;
    bool mGamePaused = false;
};

}  // namespace engine
