/*
 * Keeps the run's counters and turns them into one JSON object written by hand to a stream.
 * Lookups by dungeon name go through plain vectors, which keep the order of first use. WriteJson
 * sends numbers out directly, while text passes through Quote, and lists of records pass through
 * WriteArray with a writer for their element type. Every entry but the last ends in a comma, so
 * the closing entry has to stay last.
 */
#include "app/autoplay/AutoplayStats.h"

#include <algorithm>
#include <ostream>

namespace autoplay {

bool AutoplayStats::HasCleared(const std::string& dungeon) const {
    return std::find(mClearedDungeons.begin(), mClearedDungeons.end(), dungeon) !=
           mClearedDungeons.end();
}

// Reads the flag in the dungeon's figures, not the mBossesBeaten list. A dungeon without figures
// gives false, and none are added for it.
bool AutoplayStats::HasBeatenBoss(const std::string& dungeon) const {
    return std::any_of(mDungeons.begin(), mDungeons.end(), [&dungeon](const DungeonFigures& d) {
        return d.mName == dungeon && d.mBossBeaten;
    });
}

// Finds the figures by exact name or appends an empty entry. Appending can move the vector's
// storage, so a returned reference holds only until the next new dungeon is added.
DungeonFigures& AutoplayStats::Dungeon(const std::string& name) {
    for (DungeonFigures& figures : mDungeons) {
        if (figures.mName == name) {
            return figures;
        }
    }
    mDungeons.push_back({});
    mDungeons.back().mName = name;
    return mDungeons.back();
}

namespace {

// Makes a JSON string: quotes and backslashes get a backslash in front, and control characters
// such as a line break become a space.
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
        }
        // Without the cast, bytes above 0x7F would be negative where char is signed, and UTF-8
        // text would turn into spaces.
        out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
    return out + '"';
}

std::string QuoteList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        out += (i > 0 ? ", " : "") + Quote(items[i]);
    }
    return out + "]";
}

void WriteStall(std::ostream& out, const StallRecord& stall) {
    out << "{\"gameSeconds\": " << stall.mGameSeconds << ", \"cause\": " << Quote(stall.mCause)
        << ", \"scene\": " << Quote(stall.mScene) << ", \"windows\": " << QuoteList(stall.mWindows)
        << ", \"buttons\": " << QuoteList(stall.mButtons) << ", \"focus\": " << Quote(stall.mFocus)
        << ", \"hero\": " << Quote(stall.mHero) << ", \"screenshot\": " << Quote(stall.mScreenshot)
        << ", \"recovery\": " << Quote(stall.mRecovery) << "}";
}

void WriteDungeon(std::ostream& out, const DungeonFigures& d) {
    out << "{\"name\": " << Quote(d.mName) << ", \"dives\": " << d.mDives
        << ", \"deaths\": " << d.mDeaths << ", \"floors\": " << d.mFloors
        << ", \"maxFloor\": " << d.mMaxFloor
        << ", \"bossBeaten\": " << (d.mBossBeaten ? "true" : "false")
        << ", \"gameSeconds\": " << d.mGameSeconds << ", \"wallSeconds\": " << d.mWallSeconds
        << "}";
}

// Puts each item on its own line through the given writer. An empty list comes out as [] on one
// line. The trailing comma means another entry must follow.
template <typename T, typename Write>
void WriteArray(std::ostream& out, const char* name, const std::vector<T>& items, Write write) {
    out << "  \"" << name << "\": [";
    for (size_t i = 0; i < items.size(); ++i) {
        out << (i > 0 ? ",\n    " : "\n    ");
        write(out, items[i]);
    }
    out << (items.empty() ? "" : "\n  ") << "],\n";
}

}  // namespace

void AutoplayStats::WriteJson(std::ostream& out) const {
    out << "{\n";
    // Prints the value as it stands, without quotes. That suits numbers and the words true and
    // false; other text has to go through Quote.
    const auto field = [&out](const char* name, auto value) {
        out << "  \"" << name << "\": " << value << ",\n";
    };
    field("seed", mSeed);
    field("dives", mDives);
    field("floors", mFloors);
    field("kills", mKills);
    field("deaths", mDeaths);
    field("clears", mClears);
    out << "  \"clearedDungeons\": " << QuoteList(mClearedDungeons) << ",\n";
    out << "  \"bossesBeaten\": " << QuoteList(mBossesBeaten) << ",\n";
    field("tutorialCleared", HasCleared("TUTORIAL") ? "true" : "false");
    field("plainCleared", HasCleared("PLAIN") ? "true" : "false");
    field("maxFloorReached", mMaxFloorReached);
    field("pickups", mPickups);
    field("equipChanges", mEquipChanges);
    field("equipSold", mEquipSold);
    field("itemsUsed", mItemsUsed);
    field("itemsDiscarded", mItemsDiscarded);
    field("castleUpgrades", mCastleUpgrades);
    field("blacksmithUpgrades", mBlacksmithUpgrades);
    field("adsClosed", mAdsClosed);
    field("stalls", mStalls);
    field("floorStalls", mFloorStalls);
    WriteArray(out, "stallLog", mStallLog, WriteStall);
    WriteArray(out, "dungeons", mDungeons, WriteDungeon);
    field("giveUps", mGiveUps);
    field("money", mMoney);
    field("hpMax", mHpMax);
    field("staminaMax", mStaminaMax);
    field("weaponLevel", mWeaponLevel);
    field("armorLevel", mArmorLevel);
    field("frames", mFrames);
    field("dungeonFrames", mDungeonFrames);
    field("heroVisiblePercent", mHeroVisiblePercent);
    field("gameSeconds", mGameSeconds);
    field("wallSeconds", mWallSeconds);
    field("frameMeanUs", mFrameMeanUs);
    field("frameP99Us", mFrameP99Us);
    field("frameMaxUs", mFrameMaxUs);
    field("peakRssKb", mPeakRssKb);
    field("rssWarmKb", mRssWarmKb);
    field("rssEndKb", mRssEndKb);
    // Written without a comma, which is what closes the object properly; add new entries above it.
    out << "  \"endReason\": " << Quote(mEndReason) << "\n}\n";
}

}  // namespace autoplay
