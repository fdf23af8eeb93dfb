/*
 * Hands each read to the real file system and notes the path only when a value comes back, so
 * failed lookups stay out while an empty result still counts.
 */
#include "RecordingFileSystem.h"

std::optional<std::vector<uint8_t>> RecordingFileSystem::Read(const std::string& path,
                                                              size_t maxBytes) {
    auto bytes = PosixFileSystem::Read(path, maxBytes);
    if (bytes) {
        mRead.insert(path);
    }
    return bytes;
}

std::optional<engine::FileHead> RecordingFileSystem::ReadHead(const std::string& path,
                                                              size_t maxBytes) {
    auto head = PosixFileSystem::ReadHead(path, maxBytes);
    if (head) {
        mRead.insert(path);
    }
    return head;
}
