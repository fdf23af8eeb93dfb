/*
 * Checks the save that StrongHero::WriteSave prepares for a chosen first dungeon, and the lookup
 * between dungeon ids and names in DungeonOrder. Both tests run through the whole ORDER array, and
 * a dungeon's position in it decides whether the save must count it as cleared.
 */
#include "app/autoplay/StrongHero.h"

#include <gtest/gtest.h>

#include "app/autoplay/DungeonOrder.h"
#include "game/GameFixture.h"

namespace {

class StrongHeroTest : public GameFixture {};

// Read back from disk: the dungeons before the first one are cleared, the
// rest are not, and the save is past its tutorial start.
TEST_F(StrongHeroTest, TheDungeonsBeforeTheFirstCountAsCleared) {
    for (size_t first = 0; first < std::size(autoplay::DungeonOrder::ORDER); ++first) {
        const DungeonId::ID id = autoplay::DungeonOrder::ORDER[first];
        SCOPED_TRACE(autoplay::DungeonOrder::Name(id));
        autoplay::StrongHero::WriteSave(id);
        // Without this, Instance() would return the object already in memory and the saved data
        // would go untested.
        Global::DestroyInstance();
        const PlayerSaveData& psd = Global::Instance().GetPlayerSD();
        for (size_t i = 0; i < std::size(autoplay::DungeonOrder::ORDER); ++i) {
            // With first = 2, positions 0 and 1 have to be cleared and all from 2 on must not be.
            EXPECT_EQ(psd.CheckClearDungeonFlg(autoplay::DungeonOrder::ORDER[i]), i < first);
        }
        EXPECT_EQ(psd.mChallengeNum > 0, first > 0);
        EXPECT_EQ(psd.mStatusHpMax, autoplay::StrongHero::HP);
    }
}

TEST(DungeonOrderTest, NamesFindTheirDungeonInAnyCase) {
    for (DungeonId::ID id : autoplay::DungeonOrder::ORDER) {
        std::string name = autoplay::DungeonOrder::Name(id);
        EXPECT_EQ(autoplay::DungeonOrder::Find(name), id);
        for (char& c : name) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        EXPECT_EQ(autoplay::DungeonOrder::Find(name), id) << name;
    }
    EXPECT_EQ(autoplay::DungeonOrder::Find("endless"), std::nullopt);
    // Part of a name is not enough to match.
    EXPECT_EQ(autoplay::DungeonOrder::Find("fores"), std::nullopt);
    EXPECT_EQ(autoplay::DungeonOrder::Find(""), std::nullopt);
    EXPECT_EQ(autoplay::DungeonOrder::Name(DungeonId::ID::NUM), "UNKNOWN");
}

}  // namespace
