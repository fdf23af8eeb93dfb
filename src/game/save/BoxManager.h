#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/save/BoxData.h"

// The live equipment box of a blacksmith visit: stored weapons and armour,
// newest first, loaded from and saved to the box file.
class BoxManager {
public:
    static constexpr const char* BOX_SAVE_PATH = "/gnbsd.bytes";
    static constexpr const char* BOX_SAVE_BK_PATH = "/gnbsd_bk.bytes";

    std::vector<BoxData> mBoxWeaponList;
    std::vector<BoxData> mBoxArmorList;
    bool mLoadFlg = false;

    void LoadBoxData();
    void SaveBoxData();
    void InitBoxData();

    int CountDataNum(bool weapon) const;
    std::optional<BoxData> GetData(bool weapon, int index) const;
    void RemoveData(bool weapon, int index);
    bool AddWeaponData(WeaponId::ID weapon, int level, int eigenvalue);
    bool AddArmorData(ArmorId::ID armor, int level, int eigenvalue);

    // Full paths.
    bool LoadBoxSaveData(const std::string& filePath);
    bool SaveBoxSaveData(const std::string& filePath);

private:
    std::vector<BoxData>& List(bool weapon) { return weapon ? mBoxWeaponList : mBoxArmorList; }
    const std::vector<BoxData>& List(bool weapon) const {
        return weapon ? mBoxWeaponList : mBoxArmorList;
    }
};
