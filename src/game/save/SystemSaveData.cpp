/*
 * Ties the settings record to its saved form: a table pairs each key with a member, and Codec
 * builds one shared codec from it. Enum options are held as int32 values, and the accessors cast
 * them both ways.
 */
#include "game/save/SystemSaveData.h"

#include <array>

#include "game/save/PlayerNameRule.h"

namespace {

// A new member needs its own row and a larger array size here, or the codec does not know it.
const std::array<SaveField<SystemSaveData>, 9> FIELDS{{
    {"mPlayerName", &SystemSaveData::mPlayerName},
    {"mPlayTime", &SystemSaveData::mPlayTime},
    {"mFullScreenFlg", &SystemSaveData::mFullScreenFlg},
    {"mBgmVolume", &SystemSaveData::mBgmVolume},
    {"mSeVolume", &SystemSaveData::mSeVolume},
    {"mInputTypeId", &SystemSaveData::mInputTypeId},
    {"mInputReverseFlg", &SystemSaveData::mInputReverseFlg},
    {"mTapPositionId", &SystemSaveData::mTapPositionId},
    {"mTapAreaAdjustValue", &SystemSaveData::mTapAreaAdjustValue},
}};

}  // namespace

void SystemSaveData::InitSystemSaveData() {
    *this = SystemSaveData();
}

InputTypeId::ID SystemSaveData::GetInputTypeId() const {
    return static_cast<InputTypeId::ID>(mInputTypeId);
}

void SystemSaveData::SetInputTypeId(InputTypeId::ID id) {
    mInputTypeId = static_cast<int32_t>(id);
}

TapPositionId::ID SystemSaveData::GetTapPositionId() const {
    return static_cast<TapPositionId::ID>(mTapPositionId);
}

void SystemSaveData::SetTapPositionId(TapPositionId::ID id) {
    mTapPositionId = static_cast<int32_t>(id);
}

void SystemSaveData::KeepNameToRule() {
    // The default name of a fresh record is handed over as the fallback.
    mPlayerName = PlayerNameRule::Kept(mPlayerName, SystemSaveData().mPlayerName);
}

const SaveCodec<SystemSaveData>& SystemSaveData::Codec() {
    static const SaveCodec<SystemSaveData> codec("SystemSaveData", FIELDS);
    return codec;
}
