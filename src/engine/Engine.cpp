#include "engine/Engine.h"

#include <algorithm>

#include "engine/AudioDevice.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Device.h"
#include "engine/FileSystem.h"
#include "engine/ModelRenderer.h"
#include "engine/Platform.h"
#include "engine/SceneObject.h"

namespace engine {

namespace {
Engine* gEngine = nullptr;
// Upcoming models read from files each drawn frame.
constexpr size_t kUpcomingLoadsPerFrame = 4;

void CollectModels(const std::vector<ModelRenderer*>& renderers, std::vector<ModelInstance>& opaque,
                   std::vector<std::pair<float, ModelInstance>>& blended, const Mat4& view) {
    for (const ModelRenderer* renderer : renderers) {
        if (!renderer->mEnabled || !renderer->mModel || renderer->mModel->Empty() ||
            !renderer->GetSceneObject()->TakesPartInFrame()) {
            continue;
        }
        const Mat4& world = renderer->GetSceneObject()->GetWorldMatrix();
        ModelInstance instance{renderer->mModel.get(), world, renderer->mTint};
        if (renderer->mTint.a < 1.0f) {
            blended.emplace_back(view.TransformPoint(world.TransformPoint({})).z, instance);
        } else {
            opaque.push_back(instance);
        }
    }
}
}  // namespace

Engine::Engine(Platform& platform)
    : mPlatform(platform), mResources(platform.GetFiles(), platform.GetDevice()) {
    gEngine = this;
    mResources.SetStreamLongSounds(platform.GetAudio().CanStream());
}

Engine::~Engine() {
    mUi.Reset();
    mWorld.ClearScene();
    // Keep-alive roots go last, while the engine can still serve them.
    while (!mWorld.GetRoots().empty()) {
        mWorld.DetachRoot(mWorld.GetRoots().back().get());
    }
    gEngine = nullptr;
}

Engine& Engine::Get() {
    return *gEngine;
}

bool Engine::HasInstance() {
    return gEngine != nullptr;
}

AudioDevice& Engine::GetAudio() {
    return mPlatform.GetAudio();
}

Device& Engine::GetDevice() {
    return mPlatform.GetDevice();
}

FileSystem& Engine::GetFiles() {
    return mPlatform.GetFiles();
}

Vec2 Engine::GetScreenSize() {
    return mPlatform.GetScreenSize();
}

bool Engine::StartScene(const std::string& name) {
    mUi.Reset();
    return mScenes.ApplyLoad(name, mWorld);
}

void Engine::Step(float deltaTime) {
    mInput.BeginFrame();
    mUi.AdvanceClock(deltaTime);
    HandleEvents();
    if (IsTimeStopped()) {
        deltaTime = 0.0f;
    }
    mTime.mDeltaTime = deltaTime;
    mTime.mTime += deltaTime;
    ++mTime.mFrameCount;
    UpdateBehaviours(deltaTime);
    const bool loaded = EndOfFrame();
    // A scene loaded just now has not started (its texts unset, its hidden
    // parts still showing): its first frame to show is the next one. A
    // closing window shows nothing more; a last frame only delays the exit.
    Render(!loaded && !mQuitRequested);
    if (mAfterFrame) {
        mAfterFrame();
    }
}

int64_t Engine::Run(int64_t maxFrames) {
    int64_t frames = 0;
    while (!mQuitRequested && (maxFrames <= 0 || frames < maxFrames)) {
        const float delta = mPlatform.NextFrameDelta();
        // The platform may have nothing more to play (the end of a replay).
        if (mQuitRequested) {
            break;
        }
        Step(delta);
        ++frames;
    }
    return frames;
}

void Engine::HandleEvents() {
    mEvents.clear();
    mPlatform.PollEvents(mEvents);
    mEvents.insert(mEvents.end(), mInjected.begin(), mInjected.end());
    mInjected.clear();
    if (mOnFrameEvents) {
        mOnFrameEvents(mEvents);
    }
    if (std::any_of(mEvents.begin(), mEvents.end(), [](const PlatformEvent& e) {
            return e.mType <= PlatformEvent::Type::POINTER_UP;
        })) {
        mUi.Rebuild(mWorld, GetScreenSize());
    }
    for (const PlatformEvent& e : mEvents) {
        HandleEvent(e);
    }
    const bool wantText = mUi.GetFocusedEntry() != nullptr;
    if (wantText != mTextInputOn) {
        mTextInputOn = wantText;
        mPlatform.SetTextInput(wantText);
    }
    PlaceTextInput();
}

void Engine::PlaceTextInput() {
    const std::optional<Rect2> area = mUi.GetFocusedArea();
    if (area && area != mTextInputArea) {
        mPlatform.SetTextInputArea(*area);
    }
    mTextInputArea = area;
}

void Engine::HandleEvent(const PlatformEvent& e) {
    using Type = PlatformEvent::Type;
    switch (e.mType) {
        case Type::POINTER_DOWN:
            mInput.SetPointer(e.mPosition, true);
            mUi.PointerDown(e.mPosition);
            break;
        case Type::POINTER_MOVE:
            mInput.SetPointer(e.mPosition, mInput.IsPointerHeld());
            mUi.PointerMove(e.mPosition);
            break;
        case Type::POINTER_UP:
            mInput.SetPointer(e.mPosition, false);
            mUi.PointerUp(e.mPosition);
            break;
        case Type::KEY_DOWN:
            if (mUi.GetFocusedEntry() != nullptr && e.mKey == KeyCode::ESCAPE) {
                // Typing ends as a tap elsewhere ends it; the key then goes
                // back as it does on the screen, by its back button.
                mUi.Return();
            }
            if (mUi.GetFocusedEntry() != nullptr) {
                if (e.mKey == KeyCode::BACKSPACE) {
                    mUi.Backspace();
                } else if (e.mKey == KeyCode::RETURN) {
                    mUi.Return();
                }
                break;  // typing a name is no sign of a keyboard
            }
            mInput.NoteKeyPressed(e.mKey);
            if (IsTimeStopped()) {
                mInput.SetKey(e.mKey, true);  // only the pause screen listens
            } else if (!mUi.NavigateKey(e.mKey)) {
                mInput.SetKey(e.mKey, true);
            }
            break;
        case Type::KEY_UP:
            mInput.SetKey(e.mKey, false);
            break;
        case Type::TEXT:
            mUi.TextInput(e.mText);
            break;
        case Type::TEXT_EDITING:
            mUi.TextEditing(e.mText);
            break;
        case Type::PAUSE:
            SendPause(true);
            break;
        case Type::RESUME:
            SendPause(false);
            break;
        case Type::QUIT:
            // A phone pauses before it stops; so does a closed window.
            SendPause(true);
            mQuitRequested = true;
            break;
    }
}

void Engine::SendPause(bool paused) {
    if (paused == mPaused) {
        return;
    }
    if (paused) {
        // The text typed so far is kept, as a tap elsewhere keeps it, before
        // the pause saves: the app may never come back.
        mUi.Return();
    }
    const bool wasStopped = IsTimeStopped();
    mPaused = paused;
    mWorld.ForEachLiveBehaviour([paused](Behaviour& b) { b.OnApplicationPause(paused); });
    ApplyTimeStopped(wasStopped);
}

void Engine::SetGamePaused(bool paused) {
    const bool wasStopped = IsTimeStopped();
    mGamePaused = paused;
    ApplyTimeStopped(wasStopped);
}

void Engine::ApplyTimeStopped(bool wasStopped) {
    if (IsTimeStopped() != wasStopped) {
        mPlatform.GetAudio().SetPaused(IsTimeStopped());
    }
}

void Engine::UpdateBehaviours(float deltaTime) {
    mWorld.ForEachBehaviourToStart([](Behaviour& b) {
        if (!b.mStarted) {
            b.mStarted = true;
            b.Start();
        }
    });
    const bool stopped = IsTimeStopped();
    mWorld.ForEachLiveBehaviour([deltaTime, stopped](Behaviour& b) {
        // Objects made by a Start or Update this frame start next frame.
        if (b.mStarted && (!stopped || b.RunsWhileTimeStopped())) {
            b.Update(deltaTime);
        }
    });
}

bool Engine::EndOfFrame() {
    mUi.ForgetDestroyed();
    mWorld.FlushDestroyed();
    if (!mScenes.IsLoadPending() || !mPlatform.IsSceneReady(mScenes.GetPendingSceneName())) {
        return false;
    }
    mUi.Reset();
    mUpcoming.Clear();
    mScenes.ApplyLoad(mScenes.TakePending(), mWorld);
    return true;
}

Camera* Engine::FindMainCamera() {
    Camera* best = nullptr;
    for (Camera* camera : mWorld.GetLists().GetCameras()) {
        if (camera->GetSceneObject()->TakesPartInFrame() &&
            (best == nullptr || camera->mDepth > best->mDepth)) {
            best = camera;
        }
    }
    return best;
}

void Engine::Render(bool show) {
    // The layout is part of the frame's state (the key focus follows it);
    // the models are only gathered for a frame a backend draws.
    mUi.Rebuild(mWorld, GetScreenSize());
    if (!show || !mPlatform.DrawsFrames()) {
        return;
    }
    // The frame's lists keep their room from frame to frame.
    RenderFrame& frame = mRenderFrame;
    frame.mModels.clear();
    mBlended.clear();
    frame.mCamera = FindMainCamera();
    frame.mLighting = mLighting;
    if (frame.mCamera != nullptr) {
        const Mat4 view = frame.mCamera->GetViewMatrix();
        CollectModels(mWorld.GetLists().GetModels(), frame.mModels, mBlended, view);
        std::stable_sort(mBlended.begin(), mBlended.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (auto& [depth, instance] : mBlended) {
            (void)depth;
            frame.mModels.push_back(instance);
        }
    }
    frame.mUi = &mUi.GetDrawList();
    // A few a frame: loading them is the main thread's work.
    mUpcoming.LoadSome(kUpcomingLoadsPerFrame);
    frame.mUpcoming = &mUpcoming.GetLoaded();
    mPlatform.Render(frame);
}

}  // namespace engine
