/*
 * Drives the engine without a player: it clears the records, fills in a seasoned save, starts
 * scenes, steps frames of fixed length and taps widgets by name. A state begins with Reset, may
 * then call MakeVeteran, and only after that starts its scene. Time passes only through Frames,
 * which Start, Seconds and Tap all use.
 */
#include "app/screens/ScreenDriver.h"

#include <filesystem>

#include "engine/Device.h"
#include "engine/PlatformEvent.h"
#include "engine/UiCanvas.h"
#include "engine/UiLayout.h"
#include "game/save/Global.h"

namespace screens {

void ScreenDriver::Reset(bool english) {
    mKept.clear();
    mHeroHiddenShare = LayoutInspector::HERO_HIDDEN_SHARE;
    // The last state's saves land first; one landing after the removal would
    // be loaded by the next state.
    Global::DestroyInstance();
    // With an error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry :
         std::filesystem::directory_iterator(mEngine.GetDevice().GetDataPath(), ec)) {
        // Only plain files directly in the folder are removed; subfolders stay.
        if (entry.is_regular_file(ec)) {
            std::filesystem::remove(entry.path(), ec);
        }
    }
    // Makes the shared data anew, now that no old file is left to load.
    Global::Instance().SetEnglishFlg(english);
    mEngine.GetInput() = engine::Input{};
}

// Must follow Reset, which would throw these values away, and precede Start.
void ScreenDriver::MakeVeteran() {
    PlayerSaveData& save = Global::Instance().GetPlayerSD();
    save.mChallengeNum = 6;
    save.mMoney = 1234;
    save.SetCarryWeapon(0, WeaponId::ID::LONGSWORD, 12, 123456789);
    save.SetCarryWeapon(1, WeaponId::ID::FLAMBERGE, 8, 987654321);
    save.SetCarryArmor(0, ArmorId::ID::HEROARMOR, 10, 192837465);
    save.SetCarryItem(0, ItemId::ID::HERB);
    save.SetCarryItem(1, ItemId::ID::LADDER);
    save.mCurrentWeaponIndex = 0;
    save.mCurrentArmorIndex = 0;
    save.SetClearDungeonFlg(DungeonId::ID::TUTORIAL, true);
    save.UpdateClearRecord(DungeonId::ID::TUTORIAL, 3, true);
    // Typed with a hardware keyboard: half-width letters.
    Global::Instance().GetSystemSD().mPlayerName = "Rinka";
}

void ScreenDriver::Start(const std::string& scene) {
    mEngine.StartScene(scene);
    Frames(2);
}

void ScreenDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        mEngine.Step(FRAME_SECONDS);
    }
}

void ScreenDriver::Seconds(float seconds) {
    // Adding a half rounds to the nearest frame. At 60 frames a second, 0.3 seconds could come out
    // as 17.99 and be cut to 17 instead of 18.
    Frames(static_cast<int>(seconds / FRAME_SECONDS + 0.5f));
}

// Returns the first match, root by root, inactive objects included.
engine::SceneObject* ScreenDriver::Find(std::string_view name) const {
    for (const auto& root : mEngine.GetWorld().GetRoots()) {
        if (root->GetName() == name) {
            return root.get();
        }
        if (engine::SceneObject* found = root->FindInDescendants(name)) {
            return found;
        }
    }
    return nullptr;
}

bool ScreenDriver::Tap(std::string_view name) {
    engine::SceneObject* object = Find(name);
    if (object == nullptr || !object->IsActiveInHierarchy()) {
        return false;
    }
    const engine::UiCanvas* canvas = engine::UiLayout::FindCanvas(*object);
    if (canvas == nullptr) {
        return false;
    }
    const engine::UiPlacement place = engine::UiLayout::Place(*object);
    // The middle is taken in the widget's own units, then carried to the canvas and on to the
    // screen: edges at 10 and 30 give 20.
    const engine::Vec2 middle =
        place.mToCanvas.Apply({(place.mRect.mMin.x + place.mRect.mMax.x) / 2.0f,
                               (place.mRect.mMin.y + place.mRect.mMax.y) / 2.0f});
    const engine::Vec2 at = canvas->CanvasToScreen(middle);
    engine::PlatformEvent down;
    down.mType = engine::PlatformEvent::Type::POINTER_DOWN;
    down.mPosition = at;
    engine::PlatformEvent up = down;
    up.mType = engine::PlatformEvent::Type::POINTER_UP;
    // Press and release are sent before a single frame is stepped. True means they were sent, not
    // that this widget took them; one lying over it may have.
    mEngine.InjectEvent(down);
    mEngine.InjectEvent(up);
    Frames(1);
    return true;
}

}  // namespace screens
