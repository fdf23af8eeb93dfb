/*
 * Stands between the engine and the inner platform and serves one recorded frame at a time from
 * mFrame. NextFrameDelta() moves on to the next frame; the screen size and PollEvents() then
 * answer from it until the following call. Before the first call they give the header's screen and
 * no inputs.
 */
#include "engine/ReplayPlayer.h"

#include <algorithm>

namespace engine {

ReplayPlayer::ReplayPlayer(Platform& inner, ReplayReader& reader)
    : mInner(inner), mReader(reader), mDevice(inner.GetDevice()) {
    mFrame.mScreen = reader.GetHeader().mScreen;
}

void ReplayPlayer::PollEvents(std::vector<PlatformEvent>& out) {
    mOwnEvents.clear();
    mInner.PollEvents(mOwnEvents);
    out.insert(out.end(), mFrame.mEvents.begin(), mFrame.mEvents.end());
    const bool closed = std::any_of(mOwnEvents.begin(), mOwnEvents.end(), [](const auto& e) {
        return e.mType == PlatformEvent::Type::QUIT;
    });
    if (closed) {
        out.push_back({PlatformEvent::Type::QUIT, {}, KeyCode::UNKNOWN, ""});
    }
}

float ReplayPlayer::NextFrameDelta() {
    mInner.NextFrameDelta();
    // On failure Next() leaves mFrame as it was, so the last step, clock and screen stay in force.
    if (!mReader.Next(mFrame)) {
        // Nothing more to play; should the run go on, it goes on quietly.
        mFrame.mEvents.clear();
        if (mOnFinished) {
            mOnFinished();
        }
    }
    mDevice.SetTime(mFrame.mClock);
    return mFrame.mDelta;
}

}  // namespace engine
