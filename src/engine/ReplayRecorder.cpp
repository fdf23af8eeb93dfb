#include "engine/ReplayRecorder.h"

#include "engine/Engine.h"

namespace engine {

ReplayRecorder::ReplayRecorder(Platform& inner, ReplayWriter& writer)
    : mInner(inner), mWriter(writer), mDevice(inner.GetDevice()) {
    mDevice.SetTime(inner.GetDevice().GetLocalTime());
}

void ReplayRecorder::Attach(Engine& engine) {
    engine.mOnFrameEvents = [this](const std::vector<PlatformEvent>& events) {
        mWriter.AddEvents(events);
    };
}

float ReplayRecorder::NextFrameDelta() {
    const float delta = mInner.NextFrameDelta();
    // One reading a frame: the game sees the clock the replay will tell it.
    mDevice.SetTime(mInner.GetDevice().GetLocalTime());
    mWriter.BeginFrame(delta, mDevice.GetLocalTime(), mInner.GetScreenSize());
    return delta;
}

}  // namespace engine
