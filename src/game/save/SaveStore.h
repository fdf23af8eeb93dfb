#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "nrbf/Limits.h"

namespace engine {
class Device;
class FileSystem;
}  // namespace engine

// File steps shared by every save file: reading with a size bound, writing
// through a synced temporary file, and the rotation of the main file to its
// backup. Failures are reported as text for the debug log, never thrown.
class SaveStore {
public:
    // A save file is a few KiB; anything the reader would refuse is not read.
    static constexpr size_t MAX_FILE_BYTES = nrbf::Limits{}.mMaxInputBytes;

    SaveStore(engine::FileSystem& files, engine::Device& device);

    // The files and device of the running engine; none without one.
    static std::optional<SaveStore> FromEngine();
    // A debug-log line through the running engine's device, if any.
    static void LogToEngine(const std::string& line);

    std::string GetDataPath() const;
    void Log(const std::string& line) const;

    // The file's bytes; none when missing, none with `error` set when unreadable.
    std::optional<std::vector<uint8_t>> Read(const std::string& path, std::string& error) const;

    // Replaces `path` with `bytes`: the bytes reach a synced temporary file
    // first, so an interrupted write never damages the file it replaces.
    bool Write(const std::string& path, std::span<const uint8_t> bytes, std::string& error) const;

    // Writes `bytes` as the new main file and moves the previous main file to
    // the backup. The backup is only replaced by a main file that `isReadable`
    // accepts, so at every step one of the two files holds a good record.
    bool WriteWithBackup(const std::string& mainPath, const std::string& backupPath,
                         std::span<const uint8_t> bytes,
                         const std::function<bool(std::span<const uint8_t>)>& isReadable,
                         std::string& error) const;

private:
    bool WriteTemporary(const std::string& tempPath, std::span<const uint8_t> bytes,
                        std::string& error) const;
    bool RotateToBackup(const std::string& mainPath, const std::string& backupPath,
                        const std::function<bool(std::span<const uint8_t>)>& isReadable,
                        std::string& error) const;
    bool MoveIntoPlace(const std::string& tempPath, const std::string& path,
                       std::string& error) const;

    engine::FileSystem* mFiles;
    engine::Device* mDevice;
};
