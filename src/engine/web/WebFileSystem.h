#pragma once

#include <string>

#include "engine/posix/PosixFileSystem.h"

namespace engine {

// Emscripten's in-memory files, with the data folder mounted on IndexedDB:
// every durable step inside it (a synced file, a rename, a removal, a synced
// folder) writes the folder back, so saves outlive a reload or a closed tab.
// Sounds are shipped compressed: a missing ".wav" asset is read from the
// ".ogg" beside it. Music comes after the game has started: its ".head" (the
// start of the ".wav", which tells its format and length) is there before,
// so the music can be asked for and plays once its ".ogg" has arrived.
class WebFileSystem : public PosixFileSystem {
public:
    explicit WebFileSystem(std::string persistentFolder);

    bool Exists(const std::string& path) override;
    bool Remove(const std::string& path) override;
    bool Rename(const std::string& from, const std::string& to) override;
    std::optional<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes) override;
    std::optional<FileHead> ReadHead(const std::string& path, size_t maxBytes) override;
    std::unique_ptr<WritableFile> Create(const std::string& path) override;
    bool SyncFolder(const std::string& folder) override;
    int CountLostWrites() override;

private:
    // The ".ogg" (or ".head") standing in for a missing ".wav", or "".
    std::string StandIn(const std::string& path, const char* extension);
    bool IsPersistent(const std::string& path) const;
    bool PersistIf(bool done, const std::string& path);

    std::string mFolder;
};

}  // namespace engine
