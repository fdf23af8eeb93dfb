#pragma once

#include <functional>
#include <vector>

#include "engine/FrameClockDevice.h"
#include "engine/Platform.h"
#include "engine/ReplayReader.h"

namespace engine {

// Another platform that plays a replay: each frame's step, clock, screen and
// inputs come from the file; the inner platform still paces and draws. Its
// own inputs are dropped, except a closed window, which ends the replay.
class ReplayPlayer : public Platform {
public:
    ReplayPlayer(Platform& inner, ReplayReader& reader);

    // Called when the next frame is asked for and the replay has no more
    // (or the file turns out damaged); the engine's run stops there.
    std::function<void()> mOnFinished;

    void PollEvents(std::vector<PlatformEvent>& out) override;
    Vec2 GetScreenSize() override { return mFrame.mScreen; }
    void Render(const RenderFrame& frame) override { mInner.Render(frame); }
    float NextFrameDelta() override;
    void SetTextInput(bool enabled) override { mInner.SetTextInput(enabled); }
    void SetTextInputArea(const Rect2& area) override { mInner.SetTextInputArea(area); }
    bool DrawsFrames() const override { return mInner.DrawsFrames(); }
    bool IsSceneReady(const std::string& scene) override { return mInner.IsSceneReady(scene); }
    AudioDevice& GetAudio() override { return mInner.GetAudio(); }
    Device& GetDevice() override { return mDevice; }
    FileSystem& GetFiles() override { return mInner.GetFiles(); }

private:
    Platform& mInner;
    ReplayReader& mReader;
    FrameClockDevice mDevice;
    ReplayFrame mFrame;
    std::vector<PlatformEvent> mOwnEvents;
};

}  // namespace engine
