#include "app/autoplay/TouchScript.h"

#include "engine/Engine.h"

namespace autoplay {

namespace {
using Type = engine::PlatformEvent::Type;
constexpr int SWIPE_MOVES = 4;
constexpr int SETTLE_FRAMES = 2;
}  // namespace

void TouchScript::Push(int delay, Type type, engine::Vec2 at, engine::KeyCode key) {
    Step step;
    step.mDelay = delay;
    step.mEvent.mType = type;
    step.mEvent.mPosition = at;
    step.mEvent.mKey = key;
    mSteps.push_back(step);
}

void TouchScript::Tap(engine::Vec2 at) {
    Hold(at, 1);
}

void TouchScript::Hold(engine::Vec2 at, int frames) {
    Push(0, Type::POINTER_DOWN, at);
    Push(frames, Type::POINTER_UP, at);
    Settle();
}

void TouchScript::Swipe(engine::Vec2 at, float dx) {
    Push(0, Type::POINTER_DOWN, at);
    for (int i = 1; i <= SWIPE_MOVES; ++i) {
        Push(1, Type::POINTER_MOVE, {at.x + dx * static_cast<float>(i) / SWIPE_MOVES, at.y});
    }
    Push(1, Type::POINTER_UP, {at.x + dx, at.y});
    Settle();
}

void TouchScript::PressKey(engine::KeyCode key) {
    Push(0, Type::KEY_DOWN, {}, key);
    Push(1, Type::KEY_UP, {}, key);
    Settle();
}

// The last event reaches the game a frame later, and the game answers in
// the frame after: only then is the screen worth looking at again.
void TouchScript::Settle() {
    Wait(SETTLE_FRAMES);
}

void TouchScript::Wait(int frames) {
    Step step;
    step.mDelay = frames;
    step.mSend = false;
    mSteps.push_back(step);
}

// One event a frame at most, so a down and its up never share a frame.
void TouchScript::Pump(engine::Engine& engine) {
    if (mSteps.empty()) {
        return;
    }
    Step& step = mSteps.front();
    if (step.mDelay > 0) {
        --step.mDelay;
        return;
    }
    if (step.mSend) {
        engine.InjectEvent(step.mEvent);
    }
    mSteps.pop_front();
}

}  // namespace autoplay
