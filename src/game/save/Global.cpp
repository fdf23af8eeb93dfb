/*
 * Creates the single Global on first use, fills its system and player records from disk and sends
 * their saves through one SaveWriter. Construction lets the writer recover, then loads each record
 * from its main or backup file. The regular saves encode the record at the call and hand the
 * result to the writer. The methods taking a full path do not go through the writer and load or
 * save the record directly.
 */
#include "game/save/Global.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "game/save/SaveRecordFile.h"
#include "game/save/SaveSlots.h"

namespace {

// The writer learns the main file's bytes, so saving them unchanged (as the
// pause of a quit does) costs no write.
template <class Record>
void LoadWithBackup(SaveWriter& writer, const char* mainName, const char* backupName,
                    const char* what, Record& out) {
    // Loading goes into a separate record, so a failed attempt leaves the initial values in out
    // untouched.
    Record loaded;
    std::vector<uint8_t> mainRead;
    if (SaveRecordFile::LoadFromDataFolder(Record::Codec(), mainName, backupName, what, loaded,
                                           &mainRead)) {
        out = std::move(loaded);
    }
    if (!mainRead.empty()) {
        writer.KnowOnDisk(Global::GetDataFolder() + mainName, std::move(mainRead));
    }
}

}  // namespace

std::unique_ptr<Global>& Global::Slot() {
    static std::unique_ptr<Global> instance;
    return instance;
}

Global& Global::Instance() {
    std::unique_ptr<Global>& instance = Slot();
    if (!instance) {
        // The constructor is private, so std::make_unique could not call it.
        instance.reset(new Global());
    }
    return *instance;
}

void Global::DestroyInstance() {
    // References obtained from Instance() earlier dangle after this.
    Slot().reset();
}

Global::Global() {
    if (engine::Engine::HasInstance()) {
        const std::string language = engine::Engine::Get().GetDevice().GetSystemLanguage();
        // The test is for a prefix: "ja-JP" gives false, "en-US" gives true. Without an engine the
        // flag keeps its default, true.
        mEnglishFlg = language.rfind("ja", 0) != 0;
    }
    // Comes before the loads, so that they read the files as Recover leaves them.
    mSaveWriter.Recover();
    // A record that loads from neither file keeps its initial values.
    LoadWithBackup(mSaveWriter, SYSTEM_SAVE_PATH, SYSTEM_SAVE_BK_PATH, SaveSlots::SYSTEM_WHAT,
                   mSystemSaveData);
    mSystemSaveData.KeepNameToRule();
    LoadWithBackup(mSaveWriter, PLAYER_SAVE_PATH, PLAYER_SAVE_BK_PATH, SaveSlots::PLAYER_WHAT,
                   mPlayerSaveData);
}

void Global::SetDebugFlg(bool) {
    mDebugFlg = false;
}

std::string Global::GetDataFolder() {
    // The constructor gets here before Slot() holds the instance. Going through Instance() at this
    // point would start building another Global, and so on without end.
    const std::optional<SaveStore> store = SaveStore::FromEngine();
    return store ? store->GetDataPath() : std::string();
}

void Global::SaveSystemSD() {
    mSaveWriter.Save(
        {{SaveSlots::System(GetDataFolder()), SystemSaveData::Codec().Encode(mSystemSaveData)}});
}

void Global::SavePlayerSD() {
    SavePlayerSDAs(mPlayerSaveData);
}

void Global::SavePlayerSDAs(const PlayerSaveData& record) {
    mSaveWriter.Save(
        {{SaveSlots::Player(GetDataFolder()), PlayerSaveData::Codec().Encode(record)}});
}

void Global::SavePlayerSDWith(SaveFileWrite other) {
    std::vector<SaveFileWrite> writes;
    writes.push_back(
        {SaveSlots::Player(GetDataFolder()), PlayerSaveData::Codec().Encode(mPlayerSaveData)});
    writes.push_back(std::move(other));
    mSaveWriter.Save(std::move(writes));
}

bool Global::LoadSystemSaveData(const std::string& filePath) {
    const bool loaded =
        SaveRecordFile::LoadFromEngine(SystemSaveData::Codec(), filePath, mSystemSaveData);
    mSystemSaveData.KeepNameToRule();
    return loaded;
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
