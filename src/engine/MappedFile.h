#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// A whole file, read-only, mapped into memory: only the pages read are
// loaded, so a large font costs what its used glyphs take.
class MappedFile {
public:
    // Nothing when the file is missing, empty, not a plain file or larger than `maxBytes`.
    static std::unique_ptr<MappedFile> Open(const std::string& path, size_t maxBytes);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const uint8_t* Data() const { return mData; }
    size_t Size() const { return mSize; }

private:
    MappedFile(const uint8_t* data, size_t size) : mData(data), mSize(size) {}

    const uint8_t* mData;
    size_t mSize;
};

}  // namespace engine
