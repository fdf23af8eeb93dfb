#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/save/SaveFileWrite.h"
#include "nrbf/Limits.h"

namespace engine {
class Device;
class FileSystem;
}  // namespace engine

// File steps shared by every save file: reading with a size bound, writing
// through a synced temporary file, the rotation of the main file to its
// backup, and writing several files as one. Failures are reported as text
// for the debug log, never thrown. Nothing that is in a save's place is
// ever deleted: a damaged file or a stray folder is set aside.
class SaveStore {
public:
    // A save file is a few KiB; anything the reader would refuse is not read.
    static constexpr size_t MAX_FILE_BYTES = nrbf::Limits{}.mMaxInputBytes;
    // Set-aside copies kept of each name; the oldest goes when a new one comes.
    static constexpr int MAX_SET_ASIDE = 3;

    SaveStore(engine::FileSystem& files, engine::Device& device);

    // The files and device of the running engine; none without one.
    static std::optional<SaveStore> FromEngine();
    // A debug-log line through the running engine's device, if any.
    static void LogToEngine(const std::string& line);

    std::string GetDataPath() const;
    // Writes that did not stay (FileSystem::CountLostWrites).
    int CountLostWrites() const;
    void Log(const std::string& line) const;
    // The same store with its debug-log lines going to `sink` instead (a
    // writer thread must not touch the device).
    SaveStore WithLog(std::function<void(const std::string&)> sink) const;

    // The file's bytes; none when missing, none with `error` set when unreadable.
    std::optional<std::vector<uint8_t>> Read(const std::string& path, std::string& error) const;

    // Replaces `path` with `bytes`: the bytes reach a synced temporary file
    // first, so an interrupted write never damages the file it replaces.
    bool Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error) const;

    // Makes the writes the new main files, each previous main file moving to
    // its backup, so that a stop at any moment leaves all of them new or all
    // of them as they were (after Recover). Several files go through the
    // journal at `journalPath`. A backup is only replaced by a good main file.
    bool Commit(std::span<const SaveFileWrite> writes, const std::string& journalPath,
                std::string& error) const;

    // Finishes a commit of several files that a stop broke off; true when no
    // commit is left half done.
    bool Recover(const std::string& journalPath, std::span<const SaveSlot> slots,
                 std::string& error) const;

    // Moves whatever is at `path` to the next "<path>.damaged-N".
    bool SetAside(const std::string& path, std::string& error) const;

    static std::string SetAsidePathOf(const std::string& path, int number);

private:
    bool WriteTemporary(const std::string& tempPath, std::span<const uint8_t> bytes,
                        std::string& error) const;
    bool CommitOne(const SaveFileWrite& write, std::string& error) const;
    bool CommitSeveral(std::span<const SaveFileWrite> writes, const std::string& journalPath,
                       std::string& error) const;
    // Rotates and moves the slot's finished temporary file into place.
    bool Install(const SaveSlot& slot, std::string& error) const;
    bool RotateToBackup(const SaveSlot& slot, std::string& error) const;
    bool IsGoodFile(const std::string& path, const SaveSlot& slot) const;
    bool ClearPlace(const std::string& path, std::string& error) const;
    bool MoveIntoPlace(const std::string& tempPath, const std::string& path,
                       std::string& error) const;
    std::optional<std::vector<std::string>> ReadJournal(const std::string& journalPath) const;

    engine::FileSystem* mFiles;
    engine::Device* mDevice;
    std::function<void(const std::string&)> mLogSink;
};
