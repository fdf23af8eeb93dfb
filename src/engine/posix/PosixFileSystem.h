/*
 * Declares the disk-backed FileSystem. It has no fields, so calls share nothing but the disk
 * itself and each works from the path it is given. Failure shows as false, an empty optional or a
 * null pointer, depending on the return type.
 */
#pragma once

#include "engine/FileSystem.h"

namespace engine {

// The real file system of a POSIX machine (also Emscripten's).
class PosixFileSystem : public FileSystem {
public:
    bool Exists(const std::string& path) override;
    bool IsPresent(const std::string& path) override;
    bool Remove(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    std::optional<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes) override;
    std::optional<FileHead> ReadHead(const std::string& path, size_t maxBytes) override;
    std::unique_ptr<WritableFile> Create(const std::string& path) override;
    bool SyncFolder(const std::string& folder) override;
    bool CreateFolders(const std::string& folder) override;
    std::vector<std::string> List(const std::string& folder) override;
};

}  // namespace engine
