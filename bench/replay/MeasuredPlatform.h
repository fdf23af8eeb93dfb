#pragma once

#include <chrono>
#include <vector>

#include "PeerRenderer.h"
#include "engine/Platform.h"
#include "engine/sdl/SdlPlatform.h"

// The window's platform without its frame pacing, timing each game frame
// (from asking for it to its swap; a frame that draws nothing, a scene load,
// counts into the next one drawn) and then drawing the same frame's
// instance list with the peer and timing that too.
class MeasuredPlatform : public engine::Platform {
public:
    struct Frame {
        float mGameMicros = 0.0f;
        float mBeforeDrawMicros = 0.0f;  // the part before the draw: input, updates, scene loads
        float mPeerMicros = 0.0f;
        int mDrawCalls = 0;
        int64_t mTriangles = 0;
        int mNewMeshes = 0;  // meshes the frame made, drawn or prepared ahead
    };

    MeasuredPlatform(engine::SdlPlatform& window, PeerRenderer& peer)
        : mWindow(window), mPeer(peer) {}

    const std::vector<Frame>& GetFrames() const { return mFrames; }

    void PollEvents(std::vector<engine::PlatformEvent>& out) override { mWindow.PollEvents(out); }
    engine::Vec2 GetScreenSize() override { return mWindow.GetScreenSize(); }
    void Render(const engine::RenderFrame& frame) override;
    float NextFrameDelta() override;
    void SetTextInput(bool enabled) override { mWindow.SetTextInput(enabled); }
    engine::AudioDevice& GetAudio() override { return mWindow.GetAudio(); }
    engine::Device& GetDevice() override { return mWindow.GetDevice(); }
    engine::FileSystem& GetFiles() override { return mWindow.GetFiles(); }

private:
    using Clock = std::chrono::steady_clock;

    engine::SdlPlatform& mWindow;
    PeerRenderer& mPeer;
    Clock::time_point mFrameStart;
    bool mShown = true;
    std::vector<Frame> mFrames;
};
