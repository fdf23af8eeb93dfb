/*
 * Adds two behaviours on top of the POSIX file calls: successful changes inside one folder end in
 * WebPage::Persist, and a ".wav" path without a file can be answered from a neighbour. Remove,
 * Rename and SyncFolder run the base call first and hand its result to PersistIf, while Create
 * wraps the new file so that its Sync does the same. Lookups ask StandIn first, which gives an
 * empty string whenever the real file exists, so a real ".wav" wins.
 */
#include "engine/web/WebFileSystem.h"

#include <cstring>

#include "engine/codec/OggToWav.h"
#include "engine/web/WebPage.h"

namespace engine {

namespace {

constexpr const char* kWav = ".wav";
constexpr const char* kOgg = ".ogg";
constexpr const char* kHead = ".head";
constexpr size_t kRiffSizeAt = 4;
constexpr size_t kRiffHeaderBytes = 8;

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Writes the folder back once the file's contents are durable.
class PersistingFile : public WritableFile {
public:
    explicit PersistingFile(std::unique_ptr<WritableFile> file) : mFile(std::move(file)) {}

    bool Write(const uint8_t* data, size_t size) override { return mFile->Write(data, size); }
    bool Sync() override {
        // Persisting has to follow the inner sync, and a failed sync starts no write-back; the
        // caller gets the inner result either way.
        const bool ok = mFile->Sync();
        if (ok) {
            WebPage::Persist();
        }
        return ok;
    }
    bool Close() override { return mFile->Close(); }

private:
    std::unique_ptr<WritableFile> mFile;
};

}  // namespace

WebFileSystem::WebFileSystem(std::string persistentFolder) : mFolder(std::move(persistentFolder)) {}

bool WebFileSystem::IsPersistent(const std::string& path) const {
    // The separator check keeps sibling names out: with "/data" as the folder, "/data" and
    // "/data/a" match but "/database" does not.
    return path == mFolder ||
           (path.size() > mFolder.size() && path.compare(0, mFolder.size(), mFolder) == 0 &&
            path[mFolder.size()] == '/');
}

bool WebFileSystem::PersistIf(bool done, const std::string& path) {
    if (done && IsPersistent(path)) {
        WebPage::Persist();
    }
    return done;
}

bool WebFileSystem::Remove(const std::string& path) {
    return PersistIf(PosixFileSystem::Remove(path), path);
}

bool WebFileSystem::Rename(const std::string& from, const std::string& to) {
    return PersistIf(PosixFileSystem::Rename(from, to), to);
}

bool WebFileSystem::SyncFolder(const std::string& folder) {
    return PersistIf(PosixFileSystem::SyncFolder(folder), folder);
}

int WebFileSystem::CountLostWrites() {
    return WebPage::CountPersistFailures();
}

std::unique_ptr<WritableFile> WebFileSystem::Create(const std::string& path) {
    auto file = PosixFileSystem::Create(path);
    // A null file is returned as it is, so PersistingFile can use its inner file without a check.
    if (file == nullptr || !IsPersistent(path)) {
        return file;
    }
    return std::make_unique<PersistingFile>(std::move(file));
}

std::string WebFileSystem::StandIn(const std::string& path, const char* extension) {
    if (!EndsWith(path, kWav) || PosixFileSystem::Exists(path)) {
        return "";
    }
    // Swaps the ending, so "a/b.wav" with ".ogg" becomes "a/b.ogg".
    std::string standIn = path.substr(0, path.size() - std::string(kWav).size()) + extension;
    return PosixFileSystem::Exists(standIn) ? standIn : "";
}

bool WebFileSystem::Exists(const std::string& path) {
    return PosixFileSystem::Exists(path) || !StandIn(path, kOgg).empty() ||
           !StandIn(path, kHead).empty();
}

std::optional<FileHead> WebFileSystem::ReadHead(const std::string& path, size_t maxBytes) {
    const std::string head = StandIn(path, kHead);
    if (head.empty()) {
        return PosixFileSystem::ReadHead(path, maxBytes);
    }
    auto bytes = PosixFileSystem::Read(head, maxBytes);
    // The first 8 bytes must be present before the tag and the size field are read; a maxBytes
    // below 8 therefore fails here too.
    if (!bytes || bytes->size() < kRiffHeaderBytes || std::memcmp(bytes->data(), "RIFF", 4) != 0) {
        return std::nullopt;
    }
    // The whole file's length, as its RIFF header gives it.
    uint64_t riffBytes = 0;
    for (size_t i = 0; i < 4; ++i) {
        // The size is little-endian and leaves out the 8 bytes before its content: 24 08 00 00 in
        // hex is 2084, which gives a length of 2092.
        riffBytes |= static_cast<uint64_t>((*bytes)[kRiffSizeAt + i]) << (8 * i);
    }
    return FileHead{std::move(*bytes), kRiffHeaderBytes + riffBytes};
}

std::optional<std::vector<uint8_t>> WebFileSystem::Read(const std::string& path, size_t maxBytes) {
    // Only the ".ogg" counts here, so a sound with just its ".head" exists but cannot be read yet.
    const std::string compressed = StandIn(path, kOgg);
    if (compressed.empty()) {
        return PosixFileSystem::Read(path, maxBytes);
    }
    auto ogg = PosixFileSystem::Read(compressed, maxBytes);
    if (!ogg) {
        return std::nullopt;
    }
    return OggToWav::Convert(*ogg, maxBytes);
}

}  // namespace engine
