#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A file being written; nothing is promised on disk before Sync succeeds.
class WritableFile {
public:
    virtual ~WritableFile() = default;
    virtual bool Write(const uint8_t* data, size_t size) = 0;
    virtual bool Sync() = 0;
    virtual bool Close() = 0;
};

// The start of a file and how long the whole file is.
struct FileHead {
    std::vector<uint8_t> mBytes;
    uint64_t mFileSize = 0;
};

// The files the game touches. Saves go through it so tests can make any
// step fail.
class FileSystem {
public:
    virtual ~FileSystem() = default;
    // A regular file is there.
    virtual bool Exists(const std::string& path) = 0;
    // Anything is there: a file, a folder, a link or a device.
    virtual bool IsPresent(const std::string& path) = 0;
    virtual bool Remove(const std::string& path) = 0;
    // Replaces `to` in one step when it exists.
    virtual bool Rename(const std::string& from, const std::string& to) = 0;
    // The whole file, or nothing when it is missing, unreadable or larger
    // than `maxBytes`.
    virtual std::optional<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes) = 0;
    // The first `maxBytes` bytes (all of a shorter file), or nothing when it is missing or
    // unreadable.
    virtual std::optional<FileHead> ReadHead(const std::string& path, size_t maxBytes) = 0;
    virtual std::unique_ptr<WritableFile> Create(const std::string& path) = 0;
    // Makes renames inside the folder durable.
    virtual bool SyncFolder(const std::string& folder) = 0;
    virtual bool CreateFolders(const std::string& folder) = 0;
    virtual std::vector<std::string> List(const std::string& folder) = 0;
    // Writes that succeeded here but did not become durable later (a
    // browser's storage written back after the fact); only ever grows.
    virtual int CountLostWrites() { return 0; }
};

}  // namespace engine
