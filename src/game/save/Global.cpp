#include "game/save/Global.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "game/save/SaveRecordFile.h"

namespace {

constexpr const char* SYSTEM_WHAT = "system save data";
constexpr const char* PLAYER_WHAT = "player save data";

template <class Record>
void LoadWithBackup(const char* mainName, const char* backupName, const char* what, Record& out) {
    Record loaded;
    if (SaveRecordFile::LoadFromDataFolder(Record::Codec(), mainName, backupName, what, loaded)) {
        out = std::move(loaded);
    }
}

template <class Record>
void SaveWithBackup(const char* mainName, const char* backupName, const char* what,
                    const Record& record) {
    SaveRecordFile::SaveToDataFolder(Record::Codec(), mainName, backupName, what, record);
}

}  // namespace

std::unique_ptr<Global>& Global::Slot() {
    static std::unique_ptr<Global> instance;
    return instance;
}

Global& Global::Instance() {
    std::unique_ptr<Global>& instance = Slot();
    if (!instance) {
        instance.reset(new Global());
    }
    return *instance;
}

void Global::DestroyInstance() {
    Slot().reset();
}

Global::Global() {
    if (engine::Engine::HasInstance()) {
        const std::string language = engine::Engine::Get().GetDevice().GetSystemLanguage();
        mEnglishFlg = language.rfind("ja", 0) != 0;
    }
    // A record that loads from neither file keeps its initial values.
    LoadWithBackup(SYSTEM_SAVE_PATH, SYSTEM_SAVE_BK_PATH, SYSTEM_WHAT, mSystemSaveData);
    LoadWithBackup(PLAYER_SAVE_PATH, PLAYER_SAVE_BK_PATH, PLAYER_WHAT, mPlayerSaveData);
}

void Global::SetDebugFlg(bool) {
    mDebugFlg = false;
}

void Global::SaveSystemSD() {
    SaveWithBackup(SYSTEM_SAVE_PATH, SYSTEM_SAVE_BK_PATH, SYSTEM_WHAT, mSystemSaveData);
}

void Global::SavePlayerSD() {
    SaveWithBackup(PLAYER_SAVE_PATH, PLAYER_SAVE_BK_PATH, PLAYER_WHAT, mPlayerSaveData);
}

bool Global::LoadSystemSaveData(const std::string& filePath) {
    return SaveRecordFile::LoadFromEngine(SystemSaveData::Codec(), filePath, mSystemSaveData);
}

bool Global::LoadPlayerSaveData(const std::string& filePath) {
    return SaveRecordFile::LoadFromEngine(PlayerSaveData::Codec(), filePath, mPlayerSaveData);
}

bool Global::SaveSystemSaveData(const std::string& filePath) {
    return SaveRecordFile::SaveFromEngine(SystemSaveData::Codec(), filePath, mSystemSaveData);
}

bool Global::SavePlayerSaveData(const std::string& filePath) {
    return SaveRecordFile::SaveFromEngine(PlayerSaveData::Codec(), filePath, mPlayerSaveData);
}
