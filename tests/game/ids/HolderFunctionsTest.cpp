/*
 * Checks the small functions that turn ids into names, file names and boss rooms, and above all
 * what they return for ids without an entry of their own. The fallback differs by function:
 * elements and mobs give an empty text, traps give "zero", and boss rooms give the colosseum.
 */
#include <gtest/gtest.h>

#include "game/ids/ElementalId.h"
#include "game/ids/MobId.h"
#include "game/ids/MonsterId.h"
#include "game/ids/TrapId.h"

TEST(ElementalIdName, BothLanguagesAndOutOfRange) {
    EXPECT_EQ(ElementalId::GetName(ElementalId::ID::NORMAL, true), "Normal");
    EXPECT_EQ(ElementalId::GetName(ElementalId::ID::DARK, true), "Dark");
    EXPECT_EQ(ElementalId::GetName(ElementalId::ID::FIRE, false), "火");
    EXPECT_EQ(ElementalId::GetName(ElementalId::ID::DARK, false), "闇");
    // NUM lies just past the last element and -1 below the first, so both ends of the range are
    // tried.
    EXPECT_EQ(ElementalId::GetName(ElementalId::ID::NUM, true), "");
    EXPECT_EQ(ElementalId::GetName(static_cast<ElementalId::ID>(-1), false), "");
}

TEST(TrapIdFileName, KnownAndUnknown) {
    EXPECT_EQ(TrapId::GetFileName(TrapId::ID::ZERO), "zero");
    EXPECT_EQ(TrapId::GetFileName(TrapId::ID::COINS), "coins");
    EXPECT_EQ(TrapId::GetFileName(TrapId::ID::ITEM), "item");
    // Unknown ids give the same text as ZERO, so a caller cannot tell them apart by file name.
    EXPECT_EQ(TrapId::GetFileName(TrapId::ID::NUM), "zero");
    EXPECT_EQ(TrapId::GetFileName(static_cast<TrapId::ID>(-3)), "zero");
}

TEST(MobIdFileName, KingSmithOtherwiseEmpty) {
    EXPECT_EQ(MobId::GetFileName(MobId::ID::KING), "king");
    // The file name is smith although the id is OWNER, so it cannot be derived from the
    // enumerator.
    EXPECT_EQ(MobId::GetFileName(MobId::ID::OWNER), "smith");
    EXPECT_EQ(MobId::GetFileName(MobId::ID::ZERO), "");
    EXPECT_EQ(MobId::GetFileName(MobId::ID::NUM), "");
}

TEST(MonsterIdBossRoom, MolerAndLuciferHaveTheirOwnRooms) {
    EXPECT_EQ(MonsterId::GetBossRoom(MonsterId::ID::MOLER), FixRoomId::ID::MOLER_ROOM);
    EXPECT_EQ(MonsterId::GetBossRoom(MonsterId::ID::LUCIFER), FixRoomId::ID::LUCIFER_ROOM);
    EXPECT_EQ(MonsterId::GetBossRoom(MonsterId::ID::CERBERUS), FixRoomId::ID::COLOSSEUM);
    // SLIME lies below the first boss id, yet the dungeon table names it as the boss of ENDLESS,
    // so it needs a room as well.
    EXPECT_EQ(MonsterId::GetBossRoom(MonsterId::ID::SLIME), FixRoomId::ID::COLOSSEUM);
}
