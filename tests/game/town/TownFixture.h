#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../GameFixture.h"
#include "engine/SceneObject.h"
#include "engine/SceneWorld.h"
#include "engine/UiButton.h"
#include "engine/UiCanvas.h"
#include "engine/UiLayout.h"
#include "engine/UiText.h"
#include "game/ids/SoundId.h"
#include "game/save/Global.h"
#include "game/town/TownScenes.h"

// The town's scenes on a headless engine; the dive itself is an empty stand-in.
class TownFixture : public GameFixture {
protected:
    using Kind = engine::RecordingAudioDevice::Call::Kind;

    void SetUp() override {
        GameFixture::SetUp();
        TownScenes::RegisterAll(mEngine->GetScenes());
        mEngine->GetScenes().Register("MazeScene", [] {});
    }

    // Loads a scene the way the game does and runs its first frame.
    void Enter(const std::string& scene) {
        ASSERT_TRUE(mEngine->StartScene(scene));
        Frames(1);
    }

    const std::string& ActiveScene() const { return mEngine->GetScenes().GetActiveSceneName(); }

    engine::SceneObject* Find(const std::string& name) const {
        for (const auto& root : mEngine->GetWorld().GetRoots()) {
            if (root->GetName() == name) {
                return root.get();
            }
            if (engine::SceneObject* found = root->FindInDescendants(name)) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    T* FindComponent() const {
        for (const auto& root : mEngine->GetWorld().GetRoots()) {
            if (T* found = root->GetComponentInChildren<T>(true)) {
                return found;
            }
        }
        return nullptr;
    }

    bool IsShown(const std::string& name) const {
        engine::SceneObject* object = Find(name);
        return object != nullptr && object->IsActiveInHierarchy();
    }

    std::string TextOf(const std::string& name) const {
        engine::SceneObject* object = Find(name);
        if (object == nullptr) {
            return "<missing " + name + ">";
        }
        auto* text = object->GetComponentInChildren<engine::UiText>(true);
        return text != nullptr ? text->GetText() : "<no text>";
    }

    // A player's tap: only a button on screen can be pressed.
    void Click(const std::string& name) {
        engine::SceneObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_TRUE(object->IsActiveInHierarchy()) << name << " is hidden";
        auto* button = object->GetComponent<engine::UiButton>();
        ASSERT_NE(button, nullptr) << name;
        button->Click();
    }

    // The middle of a widget in screen pixels, as laid out for the current screen.
    engine::Vec2 ScreenMiddleOf(const std::string& name) {
        engine::SceneObject* object = Find(name);
        EXPECT_NE(object, nullptr) << name;
        if (object == nullptr) {
            return {};
        }
        Frames(1);
        const engine::UiPlacement place = engine::UiLayout::Place(*object);
        const engine::Vec2 middle =
            place.mToCanvas.Apply({(place.mRect.mMin.x + place.mRect.mMax.x) / 2.0f,
                                   (place.mRect.mMin.y + place.mRect.mMax.y) / 2.0f});
        return engine::UiLayout::FindCanvas(*object)->CanvasToScreen(middle);
    }

    // A real tap on the screen at the middle of a widget: pointer down and up, then a frame.
    void TapOnScreen(const std::string& name) {
        const engine::Vec2 screen = ScreenMiddleOf(name);
        mPlatform->PushPointerDown(screen);
        mPlatform->PushPointerUp(screen);
        Frames(1);
    }

    // A key pressed and let go within one frame.
    void Key(engine::KeyCode key) {
        mPlatform->PushKey(key, true);
        mPlatform->PushKey(key, false);
        Frames(1);
    }

    int Plays(SoundId::ID id) const {
        return mPlatform->GetRecordingAudio().Count(Kind::PLAY_ONE_SHOT,
                                                    SoundId::GetResourcePath(id));
    }
    void ClearSounds() { mPlatform->GetRecordingAudio().ClearCalls(); }

    PlayerSaveData& Psd() { return Global::Instance().GetPlayerSD(); }
    SystemSaveData& Ssd() { return Global::Instance().GetSystemSD(); }
    ShareData& Share() { return Global::Instance().GetShareData(); }
    bool FileExists(const std::string& name) const {
        return std::filesystem::exists(mDataDir / name);
    }
};
