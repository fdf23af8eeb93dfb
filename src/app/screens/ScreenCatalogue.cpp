/*
 * Builds the list of named screen states, each with a function that drives the game to one view of
 * the title, the town, a dive or an advert. Small builders return states whose lambdas run only
 * when a state is entered, so making the list starts no scene. A lambda fills the shared save data
 * first, starts its scene, lets frames run, and then opens windows through the scene's own
 * managers. What a scene needs at its start must therefore be written before the start. The list
 * is built once and handed out by reference.
 */
#include "app/screens/ScreenCatalogue.h"

#include "app/screens/LongestAttackWeapon.h"
#include "app/screens/ScreenDriver.h"
#include "engine/Utf8.h"
#include "game/actors/Monster.h"
#include "game/actors/MonsterManager.h"
#include "game/actors/Player.h"
#include "game/actors/TrapManager.h"
#include "game/frame/GameConst.h"
#include "game/maze/MazeSceneManager.h"
#include "game/maze/RoomManager.h"
#include "game/maze/ui/CmdEquipList.h"
#include "game/maze/ui/CmdItemList.h"
#include "game/maze/ui/CmdWindow.h"
#include "game/maze/ui/PopupWindow.h"
#include "game/save/BoxManager.h"
#include "game/save/Global.h"
#include "game/services/HouseAdCard.h"
#include "game/services/HouseAdContent.h"
#include "game/town/BlacksmithMenu.h"
#include "game/town/CastleSceneManager.h"
#include "game/town/FieldSceneManager.h"
#include "game/town/TitleSceneManager.h"

namespace screens {

namespace {

using W = CmdWindow::CMD_WINDOW;
using Confirm = CmdSimpleConfirm::TYPE;

// One fixed seed for the dives, so a state does not depend on a seed drawn at random.
constexpr int DIVE_SEED = 1234567;
constexpr int ENOUGH_HP = 999;
constexpr int HIGH_LEVEL = 9999;
// The castle's upgrades stop once their price passes the most money one can
// hold; the maxima end just above ten million.
constexpr int LARGEST_HP_ST = 10000004;
// In the dungeon the walls in the view turn into frames the hero is seen
// through: their posts and beams, and a find under his feet, cross up to
// about half of him. A blow's flash on him hides most of him while it lasts.
constexpr float DIVE_HERO_HIDDEN_SHARE = 0.6f;
// The whole of the hero may be covered, so the share hidden cannot count as a fault here.
constexpr float HIT_HERO_HIDDEN_SHARE = 1.0f;

struct DiveFloor {
    DungeonId::ID mDungeon = DungeonId::ID::PLAIN;
    int mFloor = 1;
};

// A dive of the plain on its first floor, unless `where` says otherwise; the
// first dives still show the tutorial box, so every window is seen with it.
// `hp` above 0 sets the maximum; `outfit` changes the gear before the dive starts.
MazeSceneManager& EnterDive(ScreenDriver& d, int hp = 0,
                            const std::function<void()>& outfit = nullptr, DiveFloor where = {}) {
    // The order matters: the outfit replaces parts of the veteran's gear, so it comes after
    // MakeVeteran, and it must be done before the scene starts with that gear.
    d.MakeVeteran();
    if (outfit) {
        outfit();
    }
    PlayerSaveData& save = Global::Instance().GetPlayerSD();
    // At 0 the HP stays as MakeVeteran or the outfit left it, which lets GiveLargestStatus keep
    // its own numbers. A value above 0 wins over the outfit's, as it is written later.
    if (hp > 0) {
        save.mStatusHpMax = hp;
        save.mStatusHpNow = hp;
    }
    // Replaces the 6 that MakeVeteran wrote, so this line has to stay after that call.
    save.mChallengeNum = 1;
    save.ChangeDungeonId(where.mDungeon, 0);
    save.mDungeonSeed = DIVE_SEED;
    save.mDungeonFloorNum = where.mFloor;
    // Set on each dive, so a caller with another limit, such as Entrance or Hits, must set its own
    // after EnterDive has returned.
    d.AllowHeroHidden(DIVE_HERO_HIDDEN_SHARE);
    d.Start("MazeScene");
    d.Seconds(1.0f);
    return *d.FindComponent<MazeSceneManager>();
}

// Shortens the way from a running dive to its command window; the argument is usually EnterDive's
// result, so the dive is entered before the window is touched.
CmdWindow& Cmd(MazeSceneManager& m) {
    return *m.CMD_WINDOW;
}

// Runs half a second of frames, so that what was just opened or tapped is laid out and has moved
// on before the next step or the inspection.
void Settle(ScreenDriver& d) {
    d.Seconds(0.5f);
}

// A command window opened from the menu bar. The lists and the options stand
// over the view and may hide the hero; the equipment choice hangs above him.
ScreenState Window(const char* name, W window, bool heroMayHide = true) {
    return {name,
            [window](ScreenDriver& d) {
                // The window is captured by value, since this runs long after the builder has
                // returned and its arguments are gone.
                Cmd(EnterDive(d)).OpenCmdWindow(window);
                Settle(d);
            },
            heroMayHide};
}

// The equipped weapon is the one whose attacks have the longest names in the
// language shown.
void CarryLongestAttackWeapon() {
    // The language is read when the state is entered, not when the list is built, so one list
    // serves both languages and the weapon differs between them.
    const LongestAttackWeapon weapon = LongestAttackWeapon::Find(Global::Instance().IsEnglish());
    // Slot 0 is the one MakeVeteran marks as the current weapon, so overwriting it changes what
    // the hero holds without touching the index.
    Global::Instance().GetPlayerSD().SetCarryWeapon(0, weapon.mId, HIGH_LEVEL, weapon.mEigenvalue);
}

// Raises the current values together with the maxima, so both numbers of a pair have eight digits.
// It must run before the scene starts, as an outfit or ahead of Start.
void GiveLargestStatus() {
    PlayerSaveData& save = Global::Instance().GetPlayerSD();
    save.mStatusHpMax = LARGEST_HP_ST;
    save.mStatusHpNow = LARGEST_HP_ST;
    save.mStatusStaminaMax = LARGEST_HP_ST;
    save.mStatusStaminaNow = LARGEST_HP_ST;
    save.mMoney = GameConst::MAX_MONEY_VALUE;
}

// The item whose text of what it does is the longest in the language shown,
// carried in the first slot.
void CarryLongestInfoItem() {
    const bool eng = Global::Instance().IsEnglish();
    ItemId::ID longest = ItemId::ID::ZERO;
    size_t longestLength = 0;
    // Starts at 1 to pass over ZERO and stops before NUM, which counts on the ids running without
    // gaps. With no text at all the result stays ZERO.
    for (int i = 1; i < static_cast<int>(ItemId::ID::NUM); ++i) {
        const auto item = static_cast<ItemId::ID>(i);
        const size_t length = engine::Utf8::CountCodePoints(ItemId::GetInfo(item, eng));
        // Strictly longer, so the first of equally long texts is kept.
        if (length > longestLength) {
            longest = item;
            longestLength = length;
        }
    }
    // Slot 0 held the veteran's herb; dive_longest_item_info then taps entry 0 of the item list to
    // bring up the text.
    Global::Instance().GetPlayerSD().SetCarryItem(0, longest);
}

// A box holding as many pieces as it takes, of every weapon and armour in turn.
void FillBox(BoxManager& box) {
    // The limit is counted for weapons and armour apart, so the loop adds that many of each kind.
    for (int i = 0; i < GameConst::MAX_EQUIP_BOX_NUM; ++i) {
        // The remainder runs over NUM - 1 ids and the 1 added skips id 0. With a NUM of 5, i = 0,
        // 1, 2, 3, 4 gives ids 1, 2, 3, 4, 1.
        box.AddWeaponData(
            static_cast<WeaponId::ID>(1 + i % (static_cast<int>(WeaponId::ID::NUM) - 1)),
            HIGH_LEVEL, 0);
        // The same turn through the ids, but with the armour's own count, so weapon and armour ids
        // drift apart as i grows.
        box.AddArmorData(static_cast<ArmorId::ID>(1 + i % (static_cast<int>(ArmorId::ID::NUM) - 1)),
                         HIGH_LEVEL, 0);
    }
}

// The list of one kind of gear, opened from the equipment choice. The outfit is copied into the
// state and runs on entry, between MakeVeteran and the start of the scene.
ScreenState EquipList(const char* name, EquipPartId::ID part,
                      const std::function<void()>& outfit = nullptr) {
    return {name,
            [part, outfit](ScreenDriver& d) {
                CmdWindow& cmd = Cmd(EnterDive(d, 0, outfit));
                // The choice is opened before the list, so the view holds whatever both leave on
                // the screen. The sell states open the list alone.
                cmd.OpenCmdWindow(W::CMD_WND_EQUIP);
                cmd.OpenCmdEquipList(part);
                Settle(d);
            },
            true};
}

// The flag for hiding the hero is left at false, so he must still be seen beside the question.
ScreenState Question(const char* name, Confirm type) {
    return {name, [type](ScreenDriver& d) {
                Cmd(EnterDive(d)).OpenSimpleConfirm(type);
                Settle(d);
            }};
}

// A find on the hero's own cell, as when stepping onto it.
ScreenState TakeQuestion(const char* name, TrapId::ID trap, int piece, Confirm type) {
    // The piece is an id of the kind the trap names: a WeaponId for a weapon, an ItemId for an
    // item, and so on. The trap, the piece and the question's type must agree, as nothing here
    // checks them against each other.
    return {name, [trap, piece, type](ScreenDriver& d) {
                MazeSceneManager& m = EnterDive(d);
                const GridPositionData& at = m.ROOM_MANAGER->GetPlayer()->GetGridPosition();
                // The find is put down before the question opens, so that it is already under the
                // hero when the question comes up.
                m.ROOM_MANAGER->TRAP_MANAGER->PutTrap(trap, 7, piece, at.mPosX, at.mPosZ,
                                                      DirectionId::ID::UP);
                Cmd(m).OpenSimpleConfirm(type);
                Settle(d);
            }};
}

// A few steps about the floor, turning at walls, then the map.
ScreenState Map(const char* name, int steps) {
    // With 0 steps the map is opened on the starting cell, with nothing walked.
    return {name,
            [steps](ScreenDriver& d) {
                MazeSceneManager& m = EnterDive(d);
                const Player& hero = *m.ROOM_MANAGER->GetPlayer();
                for (int i = 0; i < steps; ++i) {
                    // This has to be a copy. A reference would follow the hero, and the two
                    // positions would compare equal even after a step.
                    const GridPositionData before = hero.GetGridPosition();
                    m.DoInput(DirectionId::ID::UP);
                    d.Seconds(0.5f);
                    const GridPositionData& after = hero.GetGridPosition();
                    // The same cell after half a second means the way was barred. The turn uses up
                    // this round, so 12 steps are 12 tries and the hero may cross fewer cells.
                    if (after.mPosX == before.mPosX && after.mPosZ == before.mPosZ) {
                        m.DoInput(DirectionId::ID::RIGHT);
                        d.Seconds(0.3f);
                    }
                }
                // The map is opened only after the walk, since the inputs above are meant for the
                // hero and not for an open map.
                m.ToggleMap();
                Settle(d);
            },
            true};
}

// The temple's entrance, where the hero starts inside a ring of low walls,
// white on white; no wall of the floor stands in the view to become a frame,
// so he must show as in town. With the equipment choice open the close-up
// camera looks lower still.
ScreenState Entrance(const char* name, bool equip) {
    return {name, [equip](ScreenDriver& d) {
                MazeSceneManager& m = EnterDive(d, 0, nullptr, {DungeonId::ID::TEMPLE, 0});
                // EnterDive has just allowed 0.6, so the stricter 0.1 must be set after it.
                d.AllowHeroHidden(LayoutInspector::HERO_HIDDEN_SHARE);
                if (equip) {
                    // Without the equipment choice the second of frames inside EnterDive is all
                    // the state needs.
                    Cmd(m).OpenCmdWindow(W::CMD_WND_EQUIP);
                    Settle(d);
                }
            }};
}

// A dive that ends in the death or clear menu, opened directly rather than played to. The menu may
// cover the hero.
ScreenState Result(const char* name, PopupDeathMenu::TYPE type, bool share) {
    return {name,
            [type, share](ScreenDriver& d) {
                MazeSceneManager& m = EnterDive(d);
                m.POPUP_WINDOW->OpenDeathMenu(type);
                // The menu gets its time to come up before the share button is used.
                d.Seconds(1.5f);
                if (share) {
                    m.TapTweetButton();
                    d.Seconds(2.0f);  // captured, shared, and the notice up
                }
            },
            true};
}

// Monsters of the floor strike the hero in one frame from the given sides
// (relative to his facing); with `lethal` the last one kills him.
ScreenState Hits(const char* name, std::vector<DirectionId::ID> sides, bool lethal) {
    // The sides are copied into the state. Only the lethal form lets the hero be hidden
    // altogether, as the others end while he still stands in the view.
    return {name,
            [sides, lethal](ScreenDriver& d) {
                // Enough HP to live through the blows, or one to die of them.
                MazeSceneManager& m = EnterDive(d, lethal ? 0 : ENOUGH_HP);
                // Comes after EnterDive, which would otherwise put the dive's 0.6 back.
                d.AllowHeroHidden(HIT_HERO_HIDDEN_SHARE);
                RoomManager& room = *m.ROOM_MANAGER;
                const GridPositionData& hero = room.GetPlayer()->GetGridPosition();
                const auto& monsters = room.GetMonsterManager()->GetEnableMonsterList();
                if (lethal) {
                    // Written after the dive has begun, so the scene starts with the veteran's
                    // usual HP and only the current value drops.
                    Global::Instance().GetPlayerSD().mStatusHpNow = 1;
                }
                // Stops at the shorter of the two lists: three sides on a floor with two monsters
                // make two blows.
                for (size_t i = 0; i < sides.size() && i < monsters.size(); ++i) {
                    Monster* monster = monsters[i];
                    // The monster is set straight onto the cell next to the hero on that side,
                    // wherever it stood before.
                    monster->SetGridPosXZ(hero.GetNextPosX(sides[i], 1),
                                          hero.GetNextPosZ(sides[i], 1));
                    // No frame is stepped inside the loop, which is what puts the blows into one
                    // and the same frame.
                    room.AttackEnemy2Player(monster, nullptr);
                }
                // The short wait ends while the blows still show; the long one lets what follows
                // the hero's death appear.
                d.Seconds(lethal ? 1.5f : 0.2f);
            },
            lethal};
}

// The action runs a second after the scene has started, so what it writes to the save data comes
// too late for anything read at the start. States that need such values, like
// castle_largest_status, are written out by hand. An empty action skips the last wait as well.
ScreenState Town(const char* name, const char* scene, std::function<void(ScreenDriver&)> then,
                 bool heroMayHide = false) {
    return {name,
            [scene, then](ScreenDriver& d) {
                d.MakeVeteran();
                d.Start(scene);
                d.Seconds(1.0f);
                if (then) {
                    then(d);
                    Settle(d);
                }
            },
            heroMayHide};
}

// Later in the game: every dungeon up to the palace cleared, so the whole
// ring of buildings stands around the hero; `then` turns it, if given.
ScreenState WholeRing(const char* name, std::function<void(ScreenDriver&)> then) {
    // Unlike Town, no wait follows the action, so a turn begun in it is still under way when the
    // state is looked at.
    return {name, [then](ScreenDriver& d) {
                d.MakeVeteran();
                PlayerSaveData& save = Global::Instance().GetPlayerSD();
                // Both ends are included, and the ids between them must follow one another without
                // gaps. The flags are set before the scene starts, so the field begins with them.
                for (int i = static_cast<int>(DungeonId::ID::TUTORIAL);
                     i <= static_cast<int>(DungeonId::ID::LUCIFER_PALACE); ++i) {
                    save.SetClearDungeonFlg(static_cast<DungeonId::ID>(i), true);
                }
                d.Start("FieldScene");
                d.Seconds(1.0f);
                if (then) {
                    then(d);
                }
            }};
}

// One house advert over the field. The message index must be below the content's message count,
// which the loop in Build sees to.
ScreenState Advert(const char* name, int message) {
    return {name, [message](ScreenDriver& d) {
                d.MakeVeteran();
                d.Start("FieldScene");
                const bool eng = Global::Instance().IsEnglish();
                // The driver holds the card after this lambda ends; without that its last owner
                // would be gone before the screen is inspected. The texts are taken in the
                // language shown at entry.
                d.Keep(std::make_shared<HouseAdCard>(HouseAdContent::GetInterstitialTitle(eng),
                                                     HouseAdContent::GetMessage(message, eng),
                                                     HouseAdContent::GetCloseLabel(eng), nullptr));
                Settle(d);
            }};
}

// Lists the states in a fixed order: title, town, blacksmith, dive, then the adverts. The lambdas
// capture nothing from this function, so they outlive it.
std::vector<ScreenState> Build() {
    std::vector<ScreenState> states = {
        {"title",
         [](ScreenDriver& d) {
             // No veteran is made for the title, so it is seen with the fresh records that a reset
             // leaves.
             d.Start("TitleScene");
             d.Seconds(1.5f);
         }},
        {"title_credit",
         [](ScreenDriver& d) {
             d.Start("TitleScene");
             d.Seconds(1.5f);
             // Tap finds the button by name and does nothing when it is absent or inactive, so a
             // renamed button would leave the plain title in view.
             d.Tap("BtnCredit");
             Settle(d);
         },
         false, true},
        {"title_quit_question",
         [](ScreenDriver& d) {
             d.Start("TitleScene");
             d.Seconds(1.5f);
             // The question is opened by the manager itself, without going through a button or
             // key.
             d.FindComponent<TitleSceneManager>()->OpenQuitConfirm();
             Settle(d);
         }},
        Town("field", "FieldScene", nullptr),
        Town("field_dungeon", "FieldScene",
             [](ScreenDriver& d) {
                 d.Tap("BtnRight");
                 // The first turn gets 0.4 seconds before the second tap, so the two do not fall
                 // together; the second is given its time by Town.
                 d.Seconds(0.4f);
                 d.Tap("BtnRight");
             }),
        WholeRing("field_whole_ring", nullptr),
        WholeRing("field_whole_ring_turning",
                  [](ScreenDriver& d) {
                      // The handler itself: a house advert may stand over the button.
                      d.FindComponent<FieldSceneManager>()->TapRightButton();
                      d.Frames(6);  // halfway round to the blacksmith
                  }),
        Town("castle", "CastleScene", nullptr),
        Town("castle_no_gold", "CastleScene",
             [](ScreenDriver& d) {
                 // The money goes after the scene has started, so the castle opens with the
                 // veteran's 1234 and the upgrade is tried with nothing.
                 Global::Instance().GetPlayerSD().mMoney = 0;
                 d.FindComponent<CastleSceneManager>()->TapUpgradeHp();
             }),
        {"castle_largest_status",
         [](ScreenDriver& d) {
             d.MakeVeteran();
             // Must come before Start, which is why this state does not use Town.
             GiveLargestStatus();
             d.Start("CastleScene");
             d.Seconds(1.0f);
         }},
        {"castle_retry_no_gold",
         [](ScreenDriver& d) {
             d.MakeVeteran();
             // The reason, the dungeon and the empty purse are all in place before the castle
             // starts, as they would be on coming back from a death.
             ShareData& share = Global::Instance().GetShareData();
             share.mGoCastleReason = ShareData::GO_CASTLE_REASON::DEATH;
             share.mContinueDungeon = DungeonId::ID::PLAIN;
             Global::Instance().GetPlayerSD().mMoney = 0;
             d.Start("CastleScene");
             d.Seconds(1.0f);
             d.FindComponent<CastleSceneManager>()->TapUpgradeStamina();
             Settle(d);
         }},
        Town("blacksmith", "BlacksmithScene", nullptr),
        Town(
            "blacksmith_weapons", "BlacksmithScene",
            [](ScreenDriver& d) { d.FindComponent<BlacksmithMenu>()->BtnWeapon(); }, true),
        Town(
            "blacksmith_weapon_chosen", "BlacksmithScene",
            [](ScreenDriver& d) {
                BlacksmithMenu* menu = d.FindComponent<BlacksmithMenu>();
                menu->BtnWeapon();
                // A pause between the calls, as between a player's taps, so that the list is up
                // before an entry is chosen.
                d.Seconds(0.3f);
                menu->BtnSelectList(0);
            },
            true),
        Town(
            "blacksmith_longest_attacks", "BlacksmithScene",
            [](ScreenDriver& d) {
                // Swapped in before the weapon list is opened, so the list is filled with the long
                // names.
                CarryLongestAttackWeapon();
                d.FindComponent<BlacksmithMenu>()->BtnWeapon();
            },
            true),
        Town(
            "blacksmith_box_middle_page", "BlacksmithScene",
            [](ScreenDriver& d) {
                BlacksmithMenu* menu = d.FindComponent<BlacksmithMenu>();
                // Fills the box held by the running menu, so this has to wait until the scene
                // exists.
                FillBox(menu->GetBoxManager());
                // Takes away the veteran's second weapon, so that slot 1 is empty when it is
                // chosen below.
                Global::Instance().GetPlayerSD().EraseCarryWeapon(1);
                menu->BtnWeapon();
                d.Seconds(0.3f);
                menu->BtnSelectList(1);  // the empty slot offers the box
                menu->BtnAction2();
                d.Seconds(0.3f);
                menu->BtnNext();  // both page buttons show
            },
            true),
        Town(
            "blacksmith_sell_question", "BlacksmithScene",
            [](ScreenDriver& d) {
                // Put into slot 1, so the weapon offered for sale is not the one equipped in slot
                // 0.
                Global::Instance().GetPlayerSD().SetCarryWeapon(1, WeaponId::ID::FUMASHURIKEN,
                                                                GameConst::MAX_STATUS_VALUE, 0);
                BlacksmithMenu* menu = d.FindComponent<BlacksmithMenu>();
                menu->BtnWeapon();
                d.Seconds(0.3f);
                menu->BtnSelectList(1);
                d.Seconds(0.3f);
                menu->BtnSell();
            },
            true),
        Town(
            "blacksmith_limit", "BlacksmithScene",
            [](ScreenDriver& d) {
                // Raised from the veteran's 1234 before the action is tried, so that the purse is
                // well filled when the owner answers.
                Global::Instance().GetPlayerSD().mMoney = 999999;
                BlacksmithMenu* menu = d.FindComponent<BlacksmithMenu>();
                menu->BtnWeapon();
                d.Seconds(0.3f);
                menu->BtnSelectList(0);
                d.Seconds(0.3f);
                menu->BtnAction2();
                d.Seconds(3.0f);  // the owner's whole answer typed out
            },
            true),
        Town(
            "blacksmith_box_full", "BlacksmithScene",
            [](ScreenDriver& d) {
                BlacksmithMenu* menu = d.FindComponent<BlacksmithMenu>();
                // The box must be full before the action below, since a free place would let the
                // weapon in.
                FillBox(menu->GetBoxManager());
                Global::Instance().GetPlayerSD().SetCarryWeapon(1, WeaponId::ID::FUMASHURIKEN,
                                                                HIGH_LEVEL, 0);
                menu->BtnWeapon();
                d.Seconds(0.3f);
                menu->BtnSelectList(1);
                d.Seconds(0.3f);
                menu->BtnAction2();  // PUT, refused
                d.Seconds(4.0f);
            },
            true),
        {"dive_tutorial", [](ScreenDriver& d) { EnterDive(d); }},
        {"dive_tutorial_keys",
         [](ScreenDriver& d) {
             // Noted before the dive starts, so the tutorial box already knows of a keyboard.
             // Reset puts a new Input in place, so the note does not reach the next state.
             d.GetEngine().GetInput().NoteKeyPressed(engine::KeyCode::UP);
             EnterDive(d);
         }},
        {"dive_largest_status", [](ScreenDriver& d) { EnterDive(d, 0, GiveLargestStatus); }},
        {"dive_menu",
         [](ScreenDriver& d) {
             // Opens the menu bar alone, with none of its windows.
             Cmd(EnterDive(d)).OpenCmdMenu();
             Settle(d);
         }},
        Window("dive_equip", W::CMD_WND_EQUIP, false),
        EquipList("dive_weapon_list", EquipPartId::ID::WEAPON),
        EquipList("dive_longest_attacks", EquipPartId::ID::WEAPON, CarryLongestAttackWeapon),
        EquipList("dive_armor_list", EquipPartId::ID::ARMOR),
        EquipList("dive_ring_list", EquipPartId::ID::RING),
        Window("dive_item_list", W::CMD_WND_ITEM_LIST),
        {"dive_sell_question",
         [](ScreenDriver& d) {
             CmdWindow& cmd = Cmd(EnterDive(d));
             cmd.OpenCmdEquipList(EquipPartId::ID::WEAPON);
             Settle(d);
             // Entry 1 is the second carried weapon, not the equipped one. An entry has to be
             // chosen before the sell button has something to ask about.
             cmd.CMD_EQUIP_LIST->TapListBtn(1);
             Settle(d);
             cmd.CMD_EQUIP_LIST->TapSellBtn();
             Settle(d);
         },
         true},
        // A seventh weapon just taken fills the overflow slot; selling is the way out.
        {"dive_sell_question_overflow",
         [](ScreenDriver& d) {
             CmdWindow& cmd = Cmd(EnterDive(d, 0, [] {
                 PlayerSaveData& save = Global::Instance().GetPlayerSD();
                 // Fills slots 0 to 6. The outfit does this before the scene starts, so the dive
                 // begins with the overflow slot taken.
                 for (int i = 0; i < 7; ++i) {
                     save.SetCarryWeapon(i, WeaponId::ID::DRAGONWING, HIGH_LEVEL, 999999999);
                 }
             }));
             // Index 6 is the last of the seven filled above. It is set after the dive has begun
             // and before the list opens, so the list finds it when it is built.
             Global::Instance().GetShareData().mTakeNewEquipIndex = 6;
             cmd.OpenCmdEquipList(EquipPartId::ID::WEAPON);
             Settle(d);
             cmd.CMD_EQUIP_LIST->TapListBtn(6);
             Settle(d);
             cmd.CMD_EQUIP_LIST->TapSellBtn();
             Settle(d);
         },
         true},
        {"dive_longest_item_info",
         [](ScreenDriver& d) {
             CmdWindow& cmd = Cmd(EnterDive(d, 0, CarryLongestInfoItem));
             cmd.OpenCmdWindow(W::CMD_WND_ITEM_LIST);
             d.Seconds(0.3f);
             // Entry 0 is where the outfit put the item with the longest text.
             cmd.CMD_ITEM_LIST->TapListBtn(0);
             Settle(d);
         },
         true},
        Window("dive_option", W::CMD_WND_OPTION),
        {"dive_paused",
         [](ScreenDriver& d) {
             EnterDive(d);
             // Sent to a dive that is already running, so the scene itself has to answer it.
             // Frames are still stepped afterwards, and no resume is sent.
             d.GetEngine().SendPause(true);
             Settle(d);
         }},
        {"dive_option_input",
         [](ScreenDriver& d) {
             CmdWindow& cmd = Cmd(EnterDive(d));
             // The options come first and the input window second, the order in which a player
             // reaches them.
             cmd.OpenCmdWindow(W::CMD_WND_OPTION);
             cmd.OpenCmdWindow(W::CMD_WND_OPT_INPUT);
             Settle(d);
         },
         true},
        {"dive_option_volume",
         [](ScreenDriver& d) {
             CmdWindow& cmd = Cmd(EnterDive(d));
             // Reached through the options in the same way as the input window.
             cmd.OpenCmdWindow(W::CMD_WND_OPTION);
             cmd.OpenCmdWindow(W::CMD_WND_OPT_VOLUME);
             Settle(d);
         },
         true},
        {"dive_info_empty",
         [](ScreenDriver& d) {
             CmdWindow& cmd = Cmd(EnterDive(d));
             // The menu must be open first, because Tap ignores a button that is not active.
             cmd.OpenCmdMenu();
             d.Tap("BtnInfo");
             Settle(d);
         }},
        {"dive_info_monster",
         [](ScreenDriver& d) {
             MazeSceneManager& m = EnterDive(d);
             const auto& monsters = m.ROOM_MANAGER->GetMonsterManager()->GetEnableMonsterList();
             // Calling front on an empty list is undefined, so a floor without monsters passes
             // null instead.
             Cmd(m).OpenCmdInfo(monsters.empty() ? nullptr : monsters.front());
             Settle(d);
         }},
        Entrance("dive_entrance", false),
        Entrance("dive_entrance_equip", true),
        Map("dive_map", 0),
        Map("dive_map_walked", 12),
        Question("dive_stairs", Confirm::STAIRS),
        TakeQuestion("dive_take_weapon", TrapId::ID::WEAPON,
                     static_cast<int>(WeaponId::ID::FLAMBERGE), Confirm::TAKE_WEAPON),
        TakeQuestion("dive_take_armor", TrapId::ID::ARMOR, static_cast<int>(ArmorId::ID::HEROARMOR),
                     Confirm::TAKE_ARMOR),
        TakeQuestion("dive_take_ring", TrapId::ID::RING, 1, Confirm::TAKE_RING),
        TakeQuestion("dive_take_item", TrapId::ID::ITEM, static_cast<int>(ItemId::ID::ELIXIR),
                     Confirm::TAKE_ITEM),
        Question("dive_giveup", Confirm::GIVEUP),
        Question("dive_go_title", Confirm::GO_TITLE),
        Question("dive_ad_stamina", Confirm::AD_RECOVERY_STAMINA),
        {"dive_message",
         [](ScreenDriver& d) {
             // The message is opened by its type alone; the hero's stamina is not changed for it.
             Cmd(EnterDive(d)).OpenMessageByType(CmdMessage::TYPE::STAMINA_ZERO);
             Settle(d);
         }},
        Hits("dive_hit_from_front", {DirectionId::ID::UP}, false),
        Hits("dive_hit_from_behind", {DirectionId::ID::DOWN}, false),
        Hits("dive_hits_in_one_frame",
             {DirectionId::ID::LEFT, DirectionId::ID::RIGHT, DirectionId::ID::DOWN}, false),
        Hits("dive_killed_from_the_side", {DirectionId::ID::LEFT}, true),
        Result("dive_game_over", PopupDeathMenu::TYPE::DEATH, false),
        Result("dive_clear", PopupDeathMenu::TYPE::CLEAR, false),
        Result("dive_shared", PopupDeathMenu::TYPE::DEATH, true),
    };
    // One state for each message, named advert_0, advert_1 and so on, so a new message is covered
    // without a change here.
    for (int i = 0; i < HouseAdContent::GetMessageCount(); ++i) {
        // The pointer from c_str lasts only to the end of this statement, which is enough because
        // the state keeps its name as a string of its own.
        states.push_back(Advert(("advert_" + std::to_string(i)).c_str(), i));
    }
    return states;
}

}  // namespace

const std::vector<ScreenState>& ScreenCatalogue::All() {
    // Built on the first call and kept until the program ends, so the reference and its elements
    // stay valid for callers.
    static const std::vector<ScreenState> states = Build();
    return states;
}

}  // namespace screens
