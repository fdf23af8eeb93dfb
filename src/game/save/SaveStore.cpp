#include "game/save/SaveStore.h"

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"

namespace {

std::string TempPathOf(const std::string& path) {
    return path + ".tmp";
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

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

void SaveStore::Log(const std::string& line) const {
    mDevice->Log(line);
}

std::optional<std::vector<uint8_t>> SaveStore::Read(const std::string& path,
                                                    std::string& error) const {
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
    const std::string tempPath = TempPathOf(path);
    return WriteTemporary(tempPath, bytes, error) && MoveIntoPlace(tempPath, path, error);
}

bool SaveStore::WriteWithBackup(const std::string& mainPath, const std::string& backupPath,
                                std::span<const uint8_t> bytes,
                                const std::function<bool(std::span<const uint8_t>)>& isReadable,
                                std::string& error) const {
    const std::string tempPath = TempPathOf(mainPath);
    if (!WriteTemporary(tempPath, bytes, error)) {
        return false;
    }
    if (!RotateToBackup(mainPath, backupPath, isReadable, error)) {
        mFiles->Remove(tempPath);
        return false;
    }
    return MoveIntoPlace(tempPath, mainPath, error);
}

bool SaveStore::WriteTemporary(const std::string& tempPath, std::span<const uint8_t> bytes,
                               std::string& error) const {
    mFiles->CreateFolders(FolderOf(tempPath));
    std::unique_ptr<engine::WritableFile> file = mFiles->Create(tempPath);
    if (!file) {
        error = "cannot create " + tempPath;
        return false;
    }
    const char* failedStep = nullptr;
    if (!file->Write(bytes.data(), bytes.size())) {
        failedStep = "write";
    } else if (!file->Sync()) {
        failedStep = "sync";
    }
    const bool closed = file->Close();
    if (failedStep == nullptr && !closed) {
        failedStep = "close";
    }
    if (failedStep != nullptr) {
        error = std::string("cannot ") + failedStep + " " + tempPath;
        file.reset();
        mFiles->Remove(tempPath);
        return false;
    }
    return true;
}

bool SaveStore::RotateToBackup(const std::string& mainPath, const std::string& backupPath,
                               const std::function<bool(std::span<const uint8_t>)>& isReadable,
                               std::string& error) const {
    if (!mFiles->Exists(mainPath)) {
        return true;
    }
    const std::optional<std::vector<uint8_t>> current = mFiles->Read(mainPath, MAX_FILE_BYTES);
    if (!current || !isReadable(*current)) {
        // A damaged main file must not push a good backup out of the way.
        if (!mFiles->Remove(mainPath)) {
            error = "cannot remove damaged " + mainPath;
            return false;
        }
        return true;
    }
    // Rename replaces the backup in one step; the separate removal is for
    // file systems that refuse to rename over an existing file.
    if (mFiles->Rename(mainPath, backupPath)) {
        return true;
    }
    if (mFiles->Exists(backupPath) && mFiles->Remove(backupPath) &&
        mFiles->Rename(mainPath, backupPath)) {
        return true;
    }
    error = "cannot rename " + mainPath + " to " + backupPath;
    return false;
}

bool SaveStore::MoveIntoPlace(const std::string& tempPath, const std::string& path,
                              std::string& error) const {
    if (!mFiles->Rename(tempPath, path)) {
        error = "cannot rename " + tempPath + " to " + path;
        mFiles->Remove(tempPath);
        return false;
    }
    mFiles->SyncFolder(FolderOf(path));
    return true;
}
