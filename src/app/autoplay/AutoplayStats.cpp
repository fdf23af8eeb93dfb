#include "app/autoplay/AutoplayStats.h"

#include <algorithm>
#include <ostream>

namespace autoplay {

bool AutoplayStats::HasCleared(const std::string& dungeon) const {
    return std::find(mClearedDungeons.begin(), mClearedDungeons.end(), dungeon) !=
           mClearedDungeons.end();
}

void AutoplayStats::WriteJson(std::ostream& out) const {
    out << "{\n";
    const auto field = [&out](const char* name, auto value) {
        out << "  \"" << name << "\": " << value << ",\n";
    };
    field("seed", mSeed);
    field("dives", mDives);
    field("floors", mFloors);
    field("kills", mKills);
    field("deaths", mDeaths);
    field("clears", mClears);
    out << "  \"clearedDungeons\": [";
    for (size_t i = 0; i < mClearedDungeons.size(); ++i) {
        out << (i > 0 ? ", " : "") << '"' << mClearedDungeons[i] << '"';
    }
    out << "],\n";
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
    field("giveUps", mGiveUps);
    field("money", mMoney);
    field("hpMax", mHpMax);
    field("staminaMax", mStaminaMax);
    field("weaponLevel", mWeaponLevel);
    field("armorLevel", mArmorLevel);
    field("frames", mFrames);
    field("gameSeconds", mGameSeconds);
    field("wallSeconds", mWallSeconds);
    field("frameMeanUs", mFrameMeanUs);
    field("frameP99Us", mFrameP99Us);
    field("frameMaxUs", mFrameMaxUs);
    field("peakRssKb", mPeakRssKb);
    field("rssWarmKb", mRssWarmKb);
    field("rssEndKb", mRssEndKb);
    out << "  \"endReason\": \"" << mEndReason << "\"\n}\n";
}

}  // namespace autoplay
