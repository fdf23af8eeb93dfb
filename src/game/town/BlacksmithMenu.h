/*
 * Holds the state and the widget references behind the blacksmith's counter. Scene-building code
 * creates the widgets, stores them in the public fields and binds their taps to the Btn methods.
 * The private state records which list is open, which row is chosen, which page the box shows and
 * what the second action button currently stands for. The menu and the scene manager hold pointers
 * to each other, so both must be wired before a tap arrives.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Sprite.h"
#include "game/ids/ArmorId.h"
#include "game/ids/WeaponId.h"
#include "game/ids/WeaponTypeId.h"
#include "game/save/BoxManager.h"

namespace engine {
// Forward declarations are enough for these types because the class holds them by pointer.
// BoxManager is a member by value, so its full header has to be included.
class SceneObject;
class UiImage;
class UiText;
}  // namespace engine
class BlacksmithSceneManager;
class EquipDetailPanel;
class Player;

// The blacksmith's counter: the carried lists and the box in pages of five,
// equipping, upgrading for coins, selling, storing and taking out, and the
// owner's line for each outcome. The box lives as long as the scene.
class BlacksmithMenu : public engine::Behaviour {
public:
    // One value names both where the pieces come from, carried or boxed, and their kind, because
    // the same row buttons serve all four lists. ListType and BoxType choose the value from the
    // kind.
    enum class SELECT_TYPE : int32_t {
        NONE = 0,
        WEAPON_LIST = 1,
        ARMOR_LIST = 2,
        WEAPON_BOX = 3,
        ARMOR_BOX = 4
    };
    // The second action button is a single widget with several meanings. The present one has to be
    // remembered here, since BtnAction2 takes no argument.
    enum class ACTION_TYPE : int32_t {
        NONE = 0,
        UPGRADE = 1,
        BOX_OPEN = 2,
        BOX_IN = 3,
        BOX_OUT = 4
    };
    enum class SERIF_TYPE : int32_t {
        NONE = 0,
        HELLO = 1,
        NO_MONEY = 2,
        CANT_UPGRADE = 3,
        SUCCESS_UPGRADE = 4,
        BOX_FULL = 5
    };

    // A box page has one row fewer than the carried list, which leaves the sixth row's place free
    // for the page buttons. A new value also moves the last page: 200 / 5 gives 40 pages.
    static constexpr int BOX_PAGE_NUM = 5;
    static constexpr int SELECT_BUTTON_NUM = 7;
    // Rows 0-5 are entries and row 6 is BACK, so this has to stay equal to CARRY_BUTTON_NUM and
    // one below SELECT_BUTTON_NUM.
    static constexpr int BACK_BUTTON_INDEX = 6;
    static constexpr int CARRY_BUTTON_NUM = 6;
    // The box holds 200 pieces: pages 0-39.
    static constexpr int LAST_BOX_PAGE_INDEX = 39;
    static constexpr int PRICE_DIGITS = 6;
    static constexpr float NON_SELECT_OPACITY = 0.5f;

    std::array<std::shared_ptr<const engine::Sprite>, 2> SPRITE_LIST{};  // 0 upgrade, 1 box
    // The raw pointers from here on are plain references that start null and are filled in by
    // BuildScene; the sprites above are shared instead.
    Player* PLAYER = nullptr;
    BlacksmithSceneManager* SCENE_MANAGER = nullptr;
    engine::SceneObject* BS_MENU_PANEL = nullptr;
    engine::SceneObject* BS_SELECT_PANEL = nullptr;
    engine::SceneObject* BS_DETAIL_PANEL = nullptr;
    engine::SceneObject* BS_ACTION_PANEL = nullptr;
    engine::SceneObject* BS_ACTION2_PANEL = nullptr;
    engine::SceneObject* BS_SELL_CONFIRM_PANEL = nullptr;
    engine::SceneObject* BS_MONEY_PANEL = nullptr;
    engine::SceneObject* MENU_BACK = nullptr;
    engine::SceneObject* BTN_GO_FIELD = nullptr;
    engine::UiText* TXT_BS_MENU_WEAPON = nullptr;
    engine::UiText* TXT_BS_MENU_ARMOR = nullptr;
    engine::UiText* TXT_BS_MENU_EXIT = nullptr;
    engine::UiText* TXT_BS_SELECT_PANEL_LABEL = nullptr;
    engine::UiText* TXT_CURSOR_EQUIP = nullptr;
    // Runs parallel to SELECT_LABEL_LIST: the same index gives a row's button and its text.
    std::array<engine::SceneObject*, SELECT_BUTTON_NUM> SELECT_BUTTON_LIST{};
    std::array<engine::UiText*, SELECT_BUTTON_NUM> SELECT_LABEL_LIST{};
    engine::SceneObject* BTN_PREV = nullptr;
    engine::SceneObject* BTN_NEXT = nullptr;
    engine::UiText* TXT_BTN_PREV_LABEL = nullptr;
    engine::UiText* TXT_BTN_NEXT_LABEL = nullptr;
    engine::UiText* TXT_BOX_PAGE_INDEX = nullptr;
    // Writes the detail lines, the weapon-type icon and the weapon-ratio panel.
    EquipDetailPanel* DETAIL_PANEL = nullptr;
    engine::UiText* TXT_BS_SELL_CONFIRM_LABEL = nullptr;
    engine::UiText* TXT_MONEY_LABEL = nullptr;
    engine::UiText* TXT_ACTION2_LABEL = nullptr;
    engine::UiImage* IMG_ACTION2_ICON = nullptr;

    void Awake() override;
    // Scene start: back to the main menu with the owner's greeting.
    void InitMenu();

    void BtnWeapon();
    void BtnArmor();
    void BtnExit();
    // Gives each row a handler without parameters, so that all seven fit one table of member
    // pointers; the row number is fixed here.
    void BtnSelectList0() { BtnSelectList(0); }
    void BtnSelectList1() { BtnSelectList(1); }
    void BtnSelectList2() { BtnSelectList(2); }
    void BtnSelectList3() { BtnSelectList(3); }
    void BtnSelectList4() { BtnSelectList(4); }
    void BtnSelectList5() { BtnSelectList(5); }
    void BtnSelectList6() { BtnSelectList(6); }
    void BtnSelectList(int index);
    void BtnEquip();
    void BtnSell();
    void BtnSellYes();
    void BtnSellNo();
    void BtnAction2();
    void BtnPrev();
    void BtnNext();

    void UpdateSelectPanel(SELECT_TYPE type, bool open);
    void SetSelectLabel(int index, const std::string& str);
    void SetSelectCursorArrow(int index);
    void SetSelectCursorEquip(int index);
    void UpdateWeaponDetailPanel(WeaponId::ID id, int level, int eigenvalue);
    void UpdateArmorDetailPanel(ArmorId::ID id, int level, int eigenvalue,
                                WeaponTypeId::ID equipWeaponType);
    void UpdateBoxDetailPanel(bool weapon);
    void UpdateMoneyLabel();
    void UpdateActionPanel(ACTION_TYPE type, int level);
    // The price equals the level passed in, so level 7 costs 7 coins and level 0 costs nothing.
    static int CalcUpgradePrice(int level) { return level; }
    void ChangeBoxPageIndex(int index);
    void ChangeOwnerSerif(SERIF_TYPE type);

    SELECT_TYPE GetSelectType() const { return mSelectType; }
    ACTION_TYPE GetAction2Type() const { return mAction2Type; }
    SERIF_TYPE GetSerifType() const { return mSerifType; }
    int GetCurrentSelectIndex() const { return mCurrentSelectIndex; }
    int GetBoxPageIndex() const { return mBoxPageIndex; }
    int GetEquipLevel() const { return mEquipLevel; }
    const std::string& GetEquipName() const { return mEquipName; }
    BoxManager& GetBoxManager() { return mBoxManager; }

private:
    bool IsWeaponSide() const;
    bool IsBox() const;
    bool CanGoNextPage() const;
    // Turns page and row into a position in the whole box: page 3, row 2 gives 3 * 5 + 2 = 17, and
    // the last row of page 39 gives 199. A row must be chosen first, because -1 on page 2 gives 9,
    // an entry of the page before.
    int SelectedBoxIndex() const { return mBoxPageIndex * BOX_PAGE_NUM + mCurrentSelectIndex; }
    int EquippedIndex(bool weapon) const;
    SELECT_TYPE ListType(bool weapon) const {
        return weapon ? SELECT_TYPE::WEAPON_LIST : SELECT_TYPE::ARMOR_LIST;
    }
    SELECT_TYPE BoxType(bool weapon) const {
        return weapon ? SELECT_TYPE::WEAPON_BOX : SELECT_TYPE::ARMOR_BOX;
    }
    void FillCarryLabels(bool weapon);
    void FillBoxLabels(bool weapon);
    void SelectCarry(int index, bool weapon);
    void SelectBox(int index, bool weapon);
    void EquipCarry(int index, bool weapon);
    void ShowDetail(bool weapon, WeaponId::ID weaponId, ArmorId::ID armorId, int level,
                    int eigenvalue);
    void ReplayPanel(engine::SceneObject* panel);
    void Upgrade();
    void OpenBox();
    void PutIntoBox();
    void TakeOutOfBox();
    WeaponTypeId::ID EquippedWeaponType() const;

    SELECT_TYPE mSelectType = SELECT_TYPE::NONE;
    ACTION_TYPE mAction2Type = ACTION_TYPE::NONE;
    SERIF_TYPE mSerifType = SERIF_TYPE::NONE;
    // -1 means that no row is chosen; valid rows count from 0.
    int mCurrentSelectIndex = -1;
    int mBoxTargetIndex = 0;
    std::string mEquipName = "???";
    int mEquipLevel = 0;
    BoxManager mBoxManager;
    int mBoxPageIndex = 0;
};
