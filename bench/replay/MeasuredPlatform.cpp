#include "MeasuredPlatform.h"

#include <SDL2/SDL.h>

namespace {
float MicrosSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<float, std::micro>(std::chrono::steady_clock::now() - start)
        .count();
}
}  // namespace

float MeasuredPlatform::NextFrameDelta() {
    // A frame that drew nothing (a scene's load) counts into the next one
    // drawn: the picture on screen stood still for both.
    if (mShown) {
        mFrameStart = Clock::now();
        mShown = false;
    }
    return 1.0f / 60.0f;
}

void MeasuredPlatform::Render(const engine::RenderFrame& frame) {
    Frame measured;
    measured.mBeforeDrawMicros = MicrosSince(mFrameStart);
    mWindow.Render(frame);
    // Off screen a swap need not wait for the drawing: the frame ends when it is drawn.
    mWindow.GetRenderer().Finish();
    measured.mGameMicros = MicrosSince(mFrameStart);
    measured.mDrawCalls = mWindow.GetRenderer().GetLastDrawCalls();
    measured.mTriangles = mWindow.GetRenderer().GetLastTriangles();
    measured.mNewMeshes = mWindow.GetRenderer().GetLastNewMeshes();
    const engine::Vec2 size = mWindow.GetScreenSize();
    mPeer.Prepare(frame);
    const auto peerStart = Clock::now();
    mPeer.Draw(frame, static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
    mWindow.GetRenderer().Finish();
    measured.mPeerMicros = MicrosSince(peerStart);
    mFrames.push_back(measured);
    mShown = true;
}
