/*
 * Keeps the blacksmith's stored weapons and armour in two vectors and moves them to and from disk
 * through a BoxSaveData record. LoadBoxData has to come first, since SaveBoxData does nothing
 * until mLoadFlg is set; in between, callers add, read and remove pieces by list index. A save
 * writes the box together with the player's progress.
 */
#include "game/save/BoxManager.h"

#include "game/frame/GameConst.h"
#include "game/save/BoxSaveData.h"
#include "game/save/Global.h"
#include "game/save/SaveRecordFile.h"
#include "game/save/SaveSlots.h"

void BoxManager::LoadBoxData() {
    // A box saved a moment ago (the blacksmith left and entered again) may
    // still be on its way to the disk.
    Global::Instance().WaitForSaves();
    BoxSaveData record;
    if (SaveRecordFile::LoadFromDataFolder(BoxSaveData::Codec(), BOX_SAVE_PATH, BOX_SAVE_BK_PATH,
                                           SaveSlots::BOX_WHAT, record)) {
        record.CopySaveData2ManagerData(*this);
    } else {
        InitBoxData();
    }
    // Set last because both branches run InitBoxData, which clears the flag. It is set even when
    // no record could be read, so a box without a file starts empty and can still be saved.
    mLoadFlg = true;
}

void BoxManager::SaveBoxData() {
    // Without this test, lists that were never filled from the file would replace the pieces
    // stored in it.
    if (!mLoadFlg) {
        return;
    }
    BoxSaveData record;
    record.CopyManagerData2SaveData(*this);
    // The carried lists changed with the box; a stop between the two files
    // would lose or double a piece.
    Global& global = Global::Instance();
    global.SavePlayerSDWith(
        {SaveSlots::Box(Global::GetDataFolder()), BoxSaveData::Codec().Encode(record)});
}

void BoxManager::InitBoxData() {
    mBoxWeaponList.clear();
    mBoxArmorList.clear();
    mLoadFlg = false;
}

int BoxManager::CountDataNum(bool weapon) const {
    return static_cast<int>(List(weapon).size());
}

std::optional<BoxData> BoxManager::GetData(bool weapon, int index) const {
    const std::vector<BoxData>& list = List(weapon);
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        return std::nullopt;
    }
    const BoxData& data = list[static_cast<size_t>(index)];
    // An entry with identifier ZERO counts as no piece, just like an index outside the list.
    const bool empty =
        weapon ? data.mWeaponId == WeaponId::ID::ZERO : data.mArmorId == ArmorId::ID::ZERO;
    return empty ? std::nullopt : std::optional<BoxData>(data);
}

void BoxManager::RemoveData(bool weapon, int index) {
    std::vector<BoxData>& list = List(weapon);
    if (index >= 0 && static_cast<size_t>(index) < list.size()) {
        list.erase(list.begin() + index);
    }
}

bool BoxManager::AddWeaponData(WeaponId::ID weapon, int level, int eigenvalue) {
    if (CountDataNum(true) >= GameConst::MAX_EQUIP_BOX_NUM) {
        return false;
    }
    // The new piece takes index 0 and moves the others up by one, so an index obtained before the
    // call now names another piece.
    mBoxWeaponList.insert(mBoxWeaponList.begin(), BoxData(weapon, level, eigenvalue));
    return true;
}

bool BoxManager::AddArmorData(ArmorId::ID armor, int level, int eigenvalue) {
    if (CountDataNum(false) >= GameConst::MAX_EQUIP_BOX_NUM) {
        return false;
    }
    mBoxArmorList.insert(mBoxArmorList.begin(), BoxData(armor, level, eigenvalue));
    return true;
}

bool BoxManager::LoadBoxSaveData(const std::string& filePath) {
    BoxSaveData record;
    if (!SaveRecordFile::LoadFromEngine(BoxSaveData::Codec(), filePath, record)) {
        return false;
    }
    record.CopySaveData2ManagerData(*this);
    return true;
}

bool BoxManager::SaveBoxSaveData(const std::string& filePath) {
    BoxSaveData record;
    record.CopyManagerData2SaveData(*this);
    return SaveRecordFile::SaveFromEngine(BoxSaveData::Codec(), filePath, record);
}
