/*
 * Keeps a sorted set of the paths read with success, so a path read through both overrides is
 * listed once, spelled as the caller gave it.
 */
#pragma once

#include <set>
#include <string>

#include "engine/posix/PosixFileSystem.h"

// The machine's files, noting every file that is read.
class RecordingFileSystem : public engine::PosixFileSystem {
public:
    std::optional<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes) override;
    std::optional<engine::FileHead> ReadHead(const std::string& path, size_t maxBytes) override;

    const std::set<std::string>& GetRead() const { return mRead; }

private:
    std::set<std::string> mRead;
};
