#pragma once

#include <memory>
#include <string>

#include "game/save/PlayerSaveData.h"
#include "game/save/SaveFileWrite.h"
#include "game/save/SaveWriter.h"
#include "game/save/ShareData.h"
#include "game/save/SystemSaveData.h"

// The one process-wide holder of the language and debug flags and of the
// three records. Created, and the two saved records loaded, on first use.
class Global {
public:
    static constexpr const char* SYSTEM_SAVE_PATH = "/gnssd.bytes";
    static constexpr const char* SYSTEM_SAVE_BK_PATH = "/gnssd_bk.bytes";
    static constexpr const char* PLAYER_SAVE_PATH = "/gnpsd.bytes";
    static constexpr const char* PLAYER_SAVE_BK_PATH = "/gnpsd_bk.bytes";

    static Global& Instance();
    // Drops the instance; the next Instance() creates and loads a new one
    // (tests and tools that switch data folders).
    static void DestroyInstance();

    bool IsDebug() const { return mDebugFlg; }
    void SetDebugFlg(bool flg);
    bool IsEnglish() const { return mEnglishFlg; }
    void SetEnglishFlg(bool flg) { mEnglishFlg = flg; }

    SystemSaveData& GetSystemSD() { return mSystemSaveData; }
    PlayerSaveData& GetPlayerSD() { return mPlayerSaveData; }
    ShareData& GetShareData() { return mShareData; }

    // Rotate the main file to the backup and write the record.
    void SaveSystemSD();
    void SavePlayerSD();
    // Writes this record as the progress file, leaving the one in memory as it is.
    void SavePlayerSDAs(const PlayerSaveData& record);
    // The progress record and another file that changed with it, as one.
    void SavePlayerSDWith(SaveFileWrite other);

    // The data folder of the running engine; empty without one.
    static std::string GetDataFolder();
    const SaveWriter& GetSaveWriter() const { return mSaveWriter; }
    // Blocks until every save handed over has reached the disk or failed.
    void WaitForSaves() { mSaveWriter.Wait(); }
    void PollSaves() { mSaveWriter.Poll(); }

    // One file each, by full path.
    bool LoadSystemSaveData(const std::string& filePath);
    bool LoadPlayerSaveData(const std::string& filePath);
    bool SaveSystemSaveData(const std::string& filePath);
    bool SavePlayerSaveData(const std::string& filePath);

private:
    Global();

    static std::unique_ptr<Global>& Slot();

    bool mDebugFlg = false;
    bool mEnglishFlg = true;
    SystemSaveData mSystemSaveData;
    PlayerSaveData mPlayerSaveData;
    ShareData mShareData;
    SaveWriter mSaveWriter;
};
