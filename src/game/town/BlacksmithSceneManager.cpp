/*
 * Runs the blacksmith's scene: it dresses the hero from the save, opens the menu, advances the
 * figures and the owner's speech each frame, and saves the box on a pause. The menu sends its
 * lines back through SetOwnerSerif and AddOwnerSerif.
 */
#include "game/town/BlacksmithSceneManager.h"

#include "engine/UiText.h"
#include "game/actors/Mob.h"
#include "game/actors/Player.h"
#include "game/frame/RandomManager.h"
#include "game/save/Global.h"
#include "game/services/AudioManager.h"
#include "game/town/BlacksmithMenu.h"
#include "game/town/BuildingInterior.h"
#include "game/ui/UiLang.h"

void BlacksmithSceneManager::SubStart() {
    AudioManager::Instance().PlayBgm(SoundId::ID::BGM_FIELD);
    // AddOwnerSerif does not set the target itself, so it relies on this or on an earlier
    // SetOwnerSerif.
    mOwnersSerif.mTarget = TXT_ONNERS_SERIF;
    if (BUILDING_INTERIOR != nullptr) {
        BUILDING_INTERIOR->InitBlacksmithInterior();
    }
    if (PLAYER != nullptr) {
        const PlayerSaveData& psd = Global::Instance().GetPlayerSD();
        PLAYER->ChangeWeaponByCarryIndex(psd.mCurrentWeaponIndex);
        PLAYER->ChangeArmorByCarryIndex(psd.mCurrentArmorIndex);
    }
    if (OWNER != nullptr) {
        OWNER->ChangeMob(MobId::ID::OWNER);
    }
    UiLang::SetText(TXT_GO_FIELD_LABEL, Global::Instance().IsEnglish() ? "ＥＸＩＴ" : "外に出る");
    // Comes last, so the greeting starts with the hero already wearing the saved pieces.
    if (BLACKSMITH_MENU != nullptr) {
        BLACKSMITH_MENU->InitMenu();
    }
}

void BlacksmithSceneManager::SubUpdate(float deltaTime) {
    // Runs before the owner's update, which needs this frame's answer to choose his idle
    // behaviour.
    const bool talking = mOwnersSerif.UpdateSerif(deltaTime);
    if (PLAYER != nullptr) {
        PLAYER->UpdatePlayer(deltaTime);
        if (!PLAYER->IsActioning()) {
            PLAYER->DoZub(false);
        }
    }
    if (OWNER != nullptr) {
        OWNER->UpdateMob(deltaTime);
        OWNER->UpdateIdle(talking, RandomManager::Instance().GetRand());
    }
}

// A window closed (or a phone's app stopped) in the workshop keeps what was
// done there: the box and the carried pieces go to disk together.
void BlacksmithSceneManager::SubOnPauseAction() {
    if (BLACKSMITH_MENU != nullptr) {
        BLACKSMITH_MENU->GetBoxManager().SaveBoxData();
    }
}

void BlacksmithSceneManager::TapGoField() {
    if (BLACKSMITH_MENU != nullptr) {
        // Takes the same way out as the menu's exit button, so both leave identically.
        BLACKSMITH_MENU->BtnExit();
    }
}

void BlacksmithSceneManager::SetOwnerSerif(const std::string& str) {
    mOwnersSerif.mTarget = TXT_ONNERS_SERIF;
    mOwnersSerif.SetSerif(str);
}

void BlacksmithSceneManager::AddOwnerSerif(const std::string& str) {
    mOwnersSerif.AddSerif(str);
}
