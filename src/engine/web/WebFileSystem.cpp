#include "engine/web/WebFileSystem.h"

#include "engine/web/OggToWav.h"
#include "engine/web/WebPage.h"

namespace engine {

namespace {

constexpr const char* kWav = ".wav";
constexpr const char* kOgg = ".ogg";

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

std::unique_ptr<WritableFile> WebFileSystem::Create(const std::string& path) {
    auto file = PosixFileSystem::Create(path);
    if (file == nullptr || !IsPersistent(path)) {
        return file;
    }
    return std::make_unique<PersistingFile>(std::move(file));
}

std::string WebFileSystem::CompressedSound(const std::string& path) {
    if (!EndsWith(path, kWav) || PosixFileSystem::Exists(path)) {
        return "";
    }
    std::string compressed = path.substr(0, path.size() - std::string(kWav).size()) + kOgg;
    return PosixFileSystem::Exists(compressed) ? compressed : "";
}

bool WebFileSystem::Exists(const std::string& path) {
    return PosixFileSystem::Exists(path) || !CompressedSound(path).empty();
}

std::optional<std::vector<uint8_t>> WebFileSystem::Read(const std::string& path, size_t maxBytes) {
    const std::string compressed = CompressedSound(path);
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
