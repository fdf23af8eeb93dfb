/*
 * Queues injected events and hands them over in the order they were pushed. The helpers each build
 * one PlatformEvent, with neutral values in the fields its type does not need, and pass it to
 * Push; PollEvents then drains the queue.
 */
#include "engine/headless/HeadlessPlatform.h"

#include "engine/RenderFrame.h"

namespace engine {

HeadlessPlatform::HeadlessPlatform(std::string dataPath, std::string language, float frameStep)
    : mFrameStep(frameStep), mDevice(std::move(dataPath), std::move(language)) {}

void HeadlessPlatform::PollEvents(std::vector<PlatformEvent>& out) {
    // Adds to `out` without clearing what it already holds. The queue ends up empty, so an event
    // is delivered once, and a poll with nothing queued adds nothing.
    while (!mQueue.empty()) {
        out.push_back(std::move(mQueue.front()));
        mQueue.pop_front();
    }
}

void HeadlessPlatform::PushPointerDown(Vec2 p) {
    Push({PlatformEvent::Type::POINTER_DOWN, p, KeyCode::UNKNOWN, ""});
}

void HeadlessPlatform::PushPointerMove(Vec2 p) {
    Push({PlatformEvent::Type::POINTER_MOVE, p, KeyCode::UNKNOWN, ""});
}

void HeadlessPlatform::PushPointerUp(Vec2 p) {
    Push({PlatformEvent::Type::POINTER_UP, p, KeyCode::UNKNOWN, ""});
}

void HeadlessPlatform::PushKey(KeyCode key, bool down) {
    Push({down ? PlatformEvent::Type::KEY_DOWN : PlatformEvent::Type::KEY_UP, {}, key, ""});
}

void HeadlessPlatform::PushText(const std::string& utf8) {
    Push({PlatformEvent::Type::TEXT, {}, KeyCode::UNKNOWN, utf8});
}

void HeadlessPlatform::PushPause(bool paused) {
    Push({paused ? PlatformEvent::Type::PAUSE : PlatformEvent::Type::RESUME,
          {},
          KeyCode::UNKNOWN,
          ""});
}

void HeadlessPlatform::PushQuit() {
    Push({PlatformEvent::Type::QUIT, {}, KeyCode::UNKNOWN, ""});
}

}  // namespace engine
