#pragma once

#include <vector>

#include "engine/FrameClockDevice.h"
#include "engine/Platform.h"
#include "engine/ReplayWriter.h"

namespace engine {

class Engine;

// Another platform, with every frame's step, clock, screen and inputs (the
// platform's and those injected into the engine) written to a replay.
class ReplayRecorder : public Platform {
public:
    ReplayRecorder(Platform& inner, ReplayWriter& writer);

    // Hears the engine's inputs of each frame.
    void Attach(Engine& engine);

    void PollEvents(std::vector<PlatformEvent>& out) override { mInner.PollEvents(out); }
    Vec2 GetScreenSize() override { return mInner.GetScreenSize(); }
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
    ReplayWriter& mWriter;
    FrameClockDevice mDevice;
};

}  // namespace engine
