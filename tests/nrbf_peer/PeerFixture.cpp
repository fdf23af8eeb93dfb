/*
 * Builds the three save records that the driver writes for the peer and expects back from it, each
 * paired with its file name. The values are fixed or come from Pattern, so every call gives the
 * same data. The driver compares class name, library, member order, types and values, so a change
 * here must be matched in the files the peer produces.
 */
#include "PeerFixture.h"

#include <cstdint>

namespace {

constexpr const char* LIBRARY = "Gorvane, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// Element i is start + i * step: Pattern(7, 1, 3) gives 1, 4, 7 and so on up to 19. A step of 0
// repeats the start value.
std::vector<int32_t> Pattern(int length, int32_t start, int32_t step) {
    std::vector<int32_t> values(static_cast<size_t>(length));
    for (int i = 0; i < length; ++i) {
        // The sum is formed in unsigned arithmetic, where passing the int32 range wraps instead of
        // being undefined. The product i * step is still signed and has to fit an int; the largest
        // here is 199 * 1000003 = 199000597.
        values[static_cast<size_t>(i)] =
            static_cast<int32_t>(static_cast<uint32_t>(start) + static_cast<uint32_t>(i * step));
    }
    return values;
}

nrbf::Member Int(const char* name, int32_t value) {
    return {name, nrbf::MemberType::Int32, value};
}
nrbf::Member Bool(const char* name, bool value) {
    return {name, nrbf::MemberType::Bool, value};
}
nrbf::Member Array(const char* name, std::vector<int32_t> values) {
    return {name, nrbf::MemberType::Int32Array, std::move(values)};
}
// Holds no array at all, which the reader and the comparison treat as different from an array of
// length 0.
nrbf::Member NullArray(const char* name) {
    return {name, nrbf::MemberType::Int32Array, std::monostate{}};
}

}  // namespace

std::vector<PeerFile> PeerFixture() {
    // The player name mixes full-width letters and kanji, so each character takes several bytes in
    // UTF-8 and the length prefix must count bytes.
    nrbf::ClassRecord system{
        "SystemSaveData",
        LIBRARY,
        {{"mPlayerName", nrbf::MemberType::String, std::string("ＰＬＡＹＥＲ勇者")},
         Int("mPlayTime", 123456789),
         Bool("mFullScreenFlg", true),
         Int("mBgmVolume", 4),
         Int("mSeVolume", 9),
         Int("mInputTypeId", 1),
         Bool("mInputReverseFlg", true),
         Int("mTapPositionId", 2),
         Int("mTapAreaAdjustValue", 3)}};
    // Besides plain numbers this record has a negative value, zeros, two null arrays and a pattern
    // with a negative step, which runs from 123456789 down to 56790123. The members are listed in
    // stream order, and moving one changes the bytes.
    nrbf::ClassRecord player{
        "PlayerSaveData",
        LIBRARY,
        {Int("mChallengeNum", 12),
         Int("mDungeonId", 3),
         Int("mDungeonSeed", 987654321),
         Int("mDungeonAddLevel", 20),
         Int("mDungeonFloorNum", 7),
         Int("mDungeonGetCoin", 1500),
         Int("mDungeonKill", 44),
         Bool("mDungeonAdStaminaRecovery", true),
         Int("mMaxTakeEquipLevel", 31),
         Int("mCurrentWeaponIndex", 2),
         Array("mCarryWeaponIdArray", Pattern(7, 1, 3)),
         Array("mCarryWeaponLevelArray", Pattern(7, 10, 1)),
         Array("mCarryWeaponEigenvalueArray", Pattern(7, 123456789, -11111111)),
         Int("mCurrentArmorIndex", 1),
         Array("mCarryArmorIdArray", Pattern(7, 2, 2)),
         Array("mCarryArmorLevelArray", Pattern(7, 5, 5)),
         Array("mCarryArmorEigenvalueArray", Pattern(7, 0, 7)),
         Int("mCurrentRingIndex", 0),
         NullArray("mCarryRingIdArray"),
         NullArray("mCarryRingLevelArray"),
         Array("mCarryItemIdArray", Pattern(7, 0, 1)),
         Int("mStatusHpMax", 250),
         Int("mStatusHpNow", -3),
         Int("mStatusStaminaMax", 120),
         Int("mStatusStaminaNow", 0),
         Int("mMoney", 999999),
         Int("mMedal", 0),
         Int("mDropRatioBunshi", 35),
         Int("mClearDungeons", 0x2A),
         Array("mClearRecordArray", Pattern(11, 0, 4)),
         Int("mMaxClearFloorLevel", 77)}};
    // Six arrays of 200 elements, among them one of all zeros, one of all ones and one that runs
    // from -100 to 99.
    nrbf::ClassRecord box{"BoxSaveData",
                          LIBRARY,
                          {Array("mBoxWeaponIdArray", Pattern(200, 1, 1)),
                           Array("mBoxWeaponLevelArray", Pattern(200, 1, 2)),
                           Array("mBoxWeaponEigenvalueArray", Pattern(200, 5, 1000003)),
                           Array("mBoxArmorIdArray", Pattern(200, 0, 0)),
                           Array("mBoxArmorLevelArray", Pattern(200, 1, 0)),
                           Array("mBoxArmorEigenvalueArray", Pattern(200, -100, 1))}};
    // The driver selects the game's record type by these names, so they must agree with the ones
    // tested in ThroughGameRecord.
    return {{"gnssd.bytes", std::move(system)},
            {"gnpsd.bytes", std::move(player)},
            {"gnbsd.bytes", std::move(box)}};
}
