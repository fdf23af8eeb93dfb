/*
 * Replaces save files so that a stop midway leaves either the old or the new data to be found. New
 * bytes go to a synced temporary file beside the target, the good main file is renamed to the
 * backup, and the temporary file is renamed to the main path. When several files belong together,
 * a journal naming them is put in place between the first and second step, and Recover uses it to
 * finish the renames. Methods return false and fill `error` on failure, and callers pass that text
 * up unchanged.
 */
#include "game/save/SaveStore.h"

#include <algorithm>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"

namespace {

// The journal names the files of one commit, one a line, and ends with this line.
constexpr const char* JOURNAL_END = "end";
// A longer journal isn't read, so Recover treats it as one no commit wrote and sets it aside.
constexpr size_t MAX_JOURNAL_BYTES = 1024;

// Recover finds the temporary files by deriving their names again, so this must depend on the path
// alone. Being in the same folder also keeps the later rename within one file system.
std::string TempPathOf(const std::string& path) {
    return path + ".tmp";
}

// "/data/a.bin" gives "/data"; a path without a slash gives an empty string.
std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Two files a.bin and b.bin give "a.bin\nb.bin\nend\n". Folders are left out, so Recover compares
// names only and takes the paths from its own slots.
std::vector<uint8_t> JournalOf(std::span<const SaveFileWrite> writes) {
    std::string text;
    for (const SaveFileWrite& write : writes) {
        text += NameOf(write.mSlot.mMainPath) + "\n";
    }
    text += std::string(JOURNAL_END) + "\n";
    return {text.begin(), text.end()};
}

}  // namespace

// Only pointers are kept: the files and the device must outlive the store and every copy of it.
SaveStore::SaveStore(engine::FileSystem& files, engine::Device& device)
    : mFiles(&files), mDevice(&device) {}

std::optional<SaveStore> SaveStore::FromEngine() {
    if (!engine::Engine::HasInstance()) {
        return std::nullopt;
    }
    engine::Engine& engine = engine::Engine::Get();
    return SaveStore(engine.GetFiles(), engine.GetDevice());
}

void SaveStore::LogToEngine(const std::string& line) {
    if (engine::Engine::HasInstance()) {
        engine::Engine::Get().GetDevice().Log(line);
    }
}

std::string SaveStore::GetDataPath() const {
    return mDevice->GetDataPath();
}

int SaveStore::CountLostWrites() const {
    return mFiles->CountLostWrites();
}

void SaveStore::Log(const std::string& line) const {
    if (mLogSink) {
        mLogSink(line);
    } else {
        mDevice->Log(line);
    }
}

// Works on a copy, so this store keeps logging where it did; both use the same files and device.
SaveStore SaveStore::WithLog(std::function<void(const std::string&)> sink) const {
    SaveStore logged = *this;
    logged.mLogSink = std::move(sink);
    return logged;
}

std::optional<std::vector<uint8_t>> SaveStore::Read(const std::string& path,
                                                    std::string& error) const {
    // Clearing the text first lets callers tell the two empty results apart: no text means
    // missing, some text means unreadable. SaveRecordFile::Load logs only the second.
    error.clear();
    if (!mFiles->Exists(path)) {
        return std::nullopt;
    }
    std::optional<std::vector<uint8_t>> bytes = mFiles->Read(path, MAX_FILE_BYTES);
    if (!bytes) {
        error = "cannot read " + path + " (unreadable or larger than " +
                std::to_string(MAX_FILE_BYTES) + " bytes)";
    }
    return bytes;
}

bool SaveStore::Write(const std::string& path, std::span<const uint8_t> bytes,
                      std::string& error) const {
    // No backup is made on this path. Whatever blocks the target is cleared first, and a temporary
    // file that can't be moved is removed again.
    const std::string tempPath = TempPathOf(path);
    if (!ClearPlace(path, error) || !WriteTemporary(tempPath, bytes, error)) {
        return false;
    }
    if (!MoveIntoPlace(tempPath, path, error)) {
        mFiles->Remove(tempPath);
        return false;
    }
    return true;
}

bool SaveStore::Commit(std::span<const SaveFileWrite> writes, const std::string& journalPath,
                       std::string& error) const {
    // A single file needs no journal, as no other file has to change with it. An empty list
    // succeeds without touching the disk.
    if (writes.size() == 1) {
        return CommitOne(writes.front(), error);
    }
    return writes.empty() || CommitSeveral(writes, journalPath, error);
}

bool SaveStore::CommitOne(const SaveFileWrite& write, std::string& error) const {
    const std::string tempPath = TempPathOf(write.mSlot.mMainPath);
    if (!WriteTemporary(tempPath, write.mBytes, error)) {
        return false;
    }
    if (!Install(write.mSlot, error)) {
        mFiles->Remove(tempPath);
        return false;
    }
    return true;
}

// Every temporary file is whole and synced before the journal says so, and
// the journal is in place before the first main file is replaced; a stop in
// between is finished by Recover.
bool SaveStore::CommitSeveral(std::span<const SaveFileWrite> writes, const std::string& journalPath,
                              std::string& error) const {
    // If file 2 fails, the temporary files of 0 and 1 are removed here, and WriteTemporary cleans
    // up its own. No main file has been touched yet, so the old state stands.
    for (size_t i = 0; i < writes.size(); ++i) {
        if (!WriteTemporary(TempPathOf(writes[i].mSlot.mMainPath), writes[i].mBytes, error)) {
            for (size_t done = 0; done < i; ++done) {
                mFiles->Remove(TempPathOf(writes[done].mSlot.mMainPath));
            }
            return false;
        }
    }
    // The folder is synced so that the temporary files' names are on disk before a journal can
    // refer to them.
    mFiles->SyncFolder(FolderOf(journalPath));
    // The journal's rename is the turning point: before it a stop means the old files, after it
    // Recover completes the new ones. That is why the temporary files may be dropped if this
    // fails, but not later.
    if (!Write(journalPath, JournalOf(writes), error)) {
        for (const SaveFileWrite& write : writes) {
            mFiles->Remove(TempPathOf(write.mSlot.mMainPath));
        }
        return false;
    }
    for (const SaveFileWrite& write : writes) {
        if (!Install(write.mSlot, error)) {
            return false;  // the journal stays for Recover
        }
    }
    // The journal goes last. After a stop just before this, Recover finds no temporary files left
    // and merely removes the journal.
    mFiles->Remove(journalPath);
    mFiles->SyncFolder(FolderOf(journalPath));
    return true;
}

bool SaveStore::Recover(const std::string& journalPath, std::span<const SaveSlot> slots,
                        std::string& error) const {
    // IsPresent also sees a folder in the journal's place, which Exists would miss; such a thing
    // then fails to read and is set aside.
    if (!mFiles->IsPresent(journalPath)) {
        return true;
    }
    const std::optional<std::vector<std::string>> names = ReadJournal(journalPath);
    if (!names) {
        // Not written by a commit (those are renamed into place whole).
        return SetAside(journalPath, error);
    }
    // Only the known save files are touched, whatever the journal names.
    for (const SaveSlot& slot : slots) {
        const bool listed =
            std::find(names->begin(), names->end(), NameOf(slot.mMainPath)) != names->end();
        // A listed file without a temporary one was already installed before the stop. With A and
        // B listed and A.tmp gone, only B is installed. On failure the journal remains, so a later
        // call can try again.
        if (listed && mFiles->Exists(TempPathOf(slot.mMainPath)) && !Install(slot, error)) {
            return false;
        }
    }
    if (!mFiles->Remove(journalPath)) {
        error = "cannot remove " + journalPath;
        return false;
    }
    mFiles->SyncFolder(FolderOf(journalPath));
    return true;
}

std::optional<std::vector<std::string>> SaveStore::ReadJournal(
    const std::string& journalPath) const {
    const std::optional<std::vector<uint8_t>> bytes = mFiles->Read(journalPath, MAX_JOURNAL_BYTES);
    if (!bytes) {
        return std::nullopt;
    }
    std::vector<std::string> names;
    std::string line;
    // Only a line closed by a newline counts. "a\nb\nend\n" gives a and b, while "a\nb\nen" runs
    // out before the end line and gives none, so a cut-off journal is never acted on.
    for (const uint8_t byte : *bytes) {
        if (byte != '\n') {
            line.push_back(static_cast<char>(byte));
            continue;
        }
        if (line == JOURNAL_END) {
            return names;
        }
        names.push_back(line);
        line.clear();
    }
    return std::nullopt;
}

// Rotation must come first, or the rename would overwrite the previous main file. Repeating this
// after a stop between the two steps works: the main file is gone, rotation has nothing to do, and
// the backup made earlier stays. Until the second step, LoadWithBackup is served by that backup.
bool SaveStore::Install(const SaveSlot& slot, std::string& error) const {
    return RotateToBackup(slot, error) &&
           MoveIntoPlace(TempPathOf(slot.mMainPath), slot.mMainPath, error);
}

bool SaveStore::WriteTemporary(const std::string& tempPath, std::span<const uint8_t> bytes,
                               std::string& error) const {
    // Creates the folder first, so the first save into a new data folder can work.
    mFiles->CreateFolders(FolderOf(tempPath));
    if (!ClearPlace(tempPath, error)) {
        return false;
    }
    std::unique_ptr<engine::WritableFile> file = mFiles->Create(tempPath);
    if (!file) {
        error = "cannot create " + tempPath;
        return false;
    }
    // Keeps the first step that failed. The file is closed in any case, but a close failure is
    // reported only if write and sync went well, so the message names the cause and not a
    // consequence.
    const char* failedStep = nullptr;
    if (!file->Write(bytes.data(), bytes.size())) {
        failedStep = "write";
    } else if (!file->Sync()) {
        // Without the sync, the later rename could reach the disk before the contents do.
        failedStep = "sync";
    }
    const bool closed = file->Close();
    if (failedStep == nullptr && !closed) {
        failedStep = "close";
    }
    if (failedStep != nullptr) {
        error = std::string("cannot ") + failedStep + " " + tempPath;
        // The file object is released before the removal, since some systems refuse to delete an
        // open file.
        file.reset();
        mFiles->Remove(tempPath);
        return false;
    }
    return true;
}

// A file that can't be read counts as bad, just like one the slot's check refuses.
bool SaveStore::IsGoodFile(const std::string& path, const SaveSlot& slot) const {
    const std::optional<std::vector<uint8_t>> bytes = mFiles->Read(path, MAX_FILE_BYTES);
    return bytes && slot.mIsReadable(*bytes);
}

bool SaveStore::RotateToBackup(const SaveSlot& slot, std::string& error) const {
    const std::string& mainPath = slot.mMainPath;
    const std::string& backupPath = slot.mBackupPath;
    if (!ClearPlace(mainPath, error) || !ClearPlace(backupPath, error)) {
        return false;
    }
    // True on a first save, and when Install is repeated after a stop that followed the rotation.
    if (!mFiles->Exists(mainPath)) {
        return true;
    }
    // A damaged main file must not push a good backup out of the way, and a
    // damaged backup is kept aside rather than renamed over.
    if (!IsGoodFile(mainPath, slot)) {
        return SetAside(mainPath, error);
    }
    if (mFiles->Exists(backupPath) && !IsGoodFile(backupPath, slot) &&
        !SetAside(backupPath, error)) {
        return false;
    }
    // Rename replaces the backup in one step; the separate removal is for
    // file systems that refuse to rename over an existing file.
    if (mFiles->Rename(mainPath, backupPath)) {
        return true;
    }
    // The main file has passed its check by now, so a good copy still exists while the backup is
    // gone.
    if (mFiles->Exists(backupPath) && mFiles->Remove(backupPath) &&
        mFiles->Rename(mainPath, backupPath)) {
        return true;
    }
    error = "cannot rename " + mainPath + " to " + backupPath;
    return false;
}

// Something other than a regular file (a folder, say) in a save's place
// would make every later save fail.
bool SaveStore::ClearPlace(const std::string& path, std::string& error) const {
    // Passes when a regular file or nothing at all is there; only something present that isn't a
    // regular file is moved.
    if (mFiles->Exists(path) || !mFiles->IsPresent(path)) {
        return true;
    }
    return SetAside(path, error);
}

std::string SaveStore::SetAsidePathOf(const std::string& path, int number) {
    return path + ".damaged-" + std::to_string(number);
}

bool SaveStore::SetAside(const std::string& path, std::string& error) const {
    int number = 1;
    // Takes the lowest free number: with copies 1 and 3 present, the new one becomes 2.
    while (number <= MAX_SET_ASIDE && mFiles->IsPresent(SetAsidePathOf(path, number))) {
        ++number;
    }
    if (number > MAX_SET_ASIDE) {
        // Full: the oldest goes and the others move down one.
        number = MAX_SET_ASIDE;
        bool shifted = mFiles->Remove(SetAsidePathOf(path, 1));
        // With 1, 2 and 3 taken, 1 is removed, 2 becomes 1, 3 becomes 2 and the new copy gets 3.
        // Going upwards matters, as each rename needs the place freed by the one before; the first
        // failure ends the loop and nothing further moves.
        for (int n = 2; shifted && n <= MAX_SET_ASIDE; ++n) {
            shifted = mFiles->Rename(SetAsidePathOf(path, n), SetAsidePathOf(path, n - 1));
        }
        if (!shifted) {
            error = "cannot make room to set " + path + " aside";
            return false;
        }
    }
    if (!mFiles->Rename(path, SetAsidePathOf(path, number))) {
        error = "cannot set " + path + " aside";
        return false;
    }
    Log("ketl set aside : " + path + " as " + NameOf(SetAsidePathOf(path, number)));
    return true;
}

bool SaveStore::MoveIntoPlace(const std::string& tempPath, const std::string& path,
                              std::string& error) const {
    if (!mFiles->Rename(tempPath, path)) {
        error = "cannot rename " + tempPath + " to " + path;
        return false;
    }
    // Syncing the folder makes the rename itself last through a power loss; syncing the file
    // covered only its contents.
    mFiles->SyncFolder(FolderOf(path));
    return true;
}
