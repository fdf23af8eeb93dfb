#pragma once

#include <array>

#include "engine/Math.h"

namespace engine {

enum class KeyCode {
    UNKNOWN,
    ESCAPE,  // also the phone's back button
    LEFT,
    RIGHT,
    UP,
    DOWN,
    A,
    D,
    W,
    S,
    SPACE,
    RETURN,
    BACKSPACE,
    F12,
    P,    // pause
    M,    // map
    TAB,  // the dungeon's menu bar
    COUNT,
};

// Keys held now, and which changed this frame; the single pointer, and
// whether it went down or up this frame (both for a tap within one frame).
class Input {
public:
    bool GetKey(KeyCode key) const { return mHeld[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return mDown[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return mUp[Index(key)]; }
    bool IsPointerHeld() const { return mPointerHeld; }
    bool GetPointerDown() const { return mPointerDown; }
    bool GetPointerUp() const { return mPointerUp; }
    Vec2 GetPointerPosition() const { return mPointer; }
    // A key or a gamepad button went down since the start, so the screens may
    // name keys. The back key does not count: phones have one.
    bool HasUsedKeys() const { return mKeysUsed; }

    // Engine use.
    void BeginFrame();
    void SetKey(KeyCode key, bool held);
    void SetPointer(Vec2 position, bool held);
    void NoteKeyPressed(KeyCode key) { mKeysUsed = mKeysUsed || key != KeyCode::ESCAPE; }

private:
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static constexpr size_t kCount = static_cast<size_t>(KeyCode::COUNT);
    std::array<bool, kCount> mHeld{};
    std::array<bool, kCount> mDown{};
    std::array<bool, kCount> mUp{};
    Vec2 mPointer;
    bool mPointerHeld = false;
    bool mPointerDown = false;
    bool mPointerUp = false;
    bool mKeysUsed = false;
};

}  // namespace engine
