#include "VoxFile.h"

#include <cstring>
#include <fstream>
#include <iterator>

namespace voxgen {

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
}

void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<uint8_t>(tag[i]));
    }
}

void PutChunkHeader(std::vector<uint8_t>& out, const char* tag, uint32_t content,
                    uint32_t children) {
    PutTag(out, tag);
    PutU32(out, content);
    PutU32(out, children);
}

class Cursor {
public:
    Cursor(const std::vector<uint8_t>& bytes, size_t begin, size_t end)
        : mBytes(bytes), mPos(begin), mEnd(end) {}
    bool U32(uint32_t& v) {
        if (mEnd - mPos < 4) {
            return false;
        }
        v = 0;
        for (int i = 0; i < 4; ++i) {
            v |= static_cast<uint32_t>(mBytes[mPos + i]) << (8 * i);
        }
        mPos += 4;
        return true;
    }
    bool Tag(char (&tag)[5]) {
        if (mEnd - mPos < 4) {
            return false;
        }
        std::memcpy(tag, &mBytes[mPos], 4);
        tag[4] = '\0';
        mPos += 4;
        return true;
    }
    size_t Pos() const { return mPos; }
    size_t Left() const { return mEnd - mPos; }
    void Skip(size_t n) { mPos += std::min(n, Left()); }

private:
    const std::vector<uint8_t>& mBytes;
    size_t mPos;
    size_t mEnd;
};

std::optional<VoxModel> Fail(std::string* error, const char* why) {
    if (error != nullptr) {
        *error = why;
    }
    return std::nullopt;
}

}  // namespace

std::vector<uint8_t> VoxFile::Encode(const VoxModel& model) {
    std::vector<uint8_t> voxels;
    uint32_t count = 0;
    for (int z = 0; z < model.SizeZ(); ++z) {
        for (int y = 0; y < model.SizeY(); ++y) {
            for (int x = 0; x < model.SizeX(); ++x) {
                const uint8_t index = model.At(x, y, z);
                if (index != 0) {
                    voxels.insert(voxels.end(),
                                  {static_cast<uint8_t>(x),
                                   static_cast<uint8_t>(y),
                                   static_cast<uint8_t>(z),
                                   index});
                    ++count;
                }
            }
        }
    }
    const uint32_t sizeChunk = 12 + 12;
    const uint32_t xyziChunk = 12 + 4 + static_cast<uint32_t>(voxels.size());
    const uint32_t rgbaChunk = 12 + 256 * 4;

    std::vector<uint8_t> out;
    out.reserve(20 + sizeChunk + xyziChunk + rgbaChunk);
    PutTag(out, "VOX ");
    PutU32(out, VERSION);
    PutChunkHeader(out, "MAIN", 0, sizeChunk + xyziChunk + rgbaChunk);
    PutChunkHeader(out, "SIZE", 12, 0);
    PutU32(out, static_cast<uint32_t>(model.SizeX()));
    PutU32(out, static_cast<uint32_t>(model.SizeY()));
    PutU32(out, static_cast<uint32_t>(model.SizeZ()));
    PutChunkHeader(out, "XYZI", 4 + static_cast<uint32_t>(voxels.size()), 0);
    PutU32(out, count);
    out.insert(out.end(), voxels.begin(), voxels.end());
    PutChunkHeader(out, "RGBA", 256 * 4, 0);
    for (int k = 0; k < 256; ++k) {
        const int index = k + 1;
        const Rgb c = index <= 255 ? model.Palette()[index] : Rgb{};
        out.insert(out.end(), {c.r, c.g, c.b, 255});
    }
    return out;
}

bool VoxFile::Write(const VoxModel& model, const std::string& path) {
    const std::vector<uint8_t> bytes = Encode(model);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::optional<VoxModel> VoxFile::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    Cursor head(bytes, 0, bytes.size());
    char tag[5];
    uint32_t version = 0;
    if (!head.Tag(tag) || std::strcmp(tag, "VOX ") != 0 || !head.U32(version)) {
        return Fail(error, "not a .vox file");
    }
    uint32_t mainContent = 0;
    uint32_t mainChildren = 0;
    if (!head.Tag(tag) || std::strcmp(tag, "MAIN") != 0 || !head.U32(mainContent) ||
        !head.U32(mainChildren)) {
        return Fail(error, "no MAIN chunk");
    }
    if (mainContent > head.Left() || mainChildren > head.Left() - mainContent) {
        return Fail(error, "MAIN chunk runs past the end");
    }
    head.Skip(mainContent);
    Cursor chunks(bytes, head.Pos(), head.Pos() + mainChildren);

    std::optional<VoxModel> model;
    std::vector<uint32_t> palette;
    bool haveVoxels = false;
    while (chunks.Left() >= 12) {
        uint32_t content = 0;
        uint32_t children = 0;
        chunks.Tag(tag);
        chunks.U32(content);
        chunks.U32(children);
        if (content > chunks.Left() || children > chunks.Left() - content) {
            return Fail(error, "chunk runs past the end");
        }
        Cursor body(bytes, chunks.Pos(), chunks.Pos() + content);
        if (std::strcmp(tag, "SIZE") == 0 && !model) {
            uint32_t x = 0, y = 0, z = 0;
            if (!body.U32(x) || !body.U32(y) || !body.U32(z)) {
                return Fail(error, "short SIZE chunk");
            }
            if (x == 0 || y == 0 || z == 0 || x > MAX_SIDE || y > MAX_SIDE || z > MAX_SIDE) {
                return Fail(error, "model size out of range");
            }
            model.emplace(static_cast<int>(x), static_cast<int>(y), static_cast<int>(z));
        } else if (std::strcmp(tag, "XYZI") == 0 && model && !haveVoxels) {
            uint32_t count = 0;
            if (!body.U32(count) || count > body.Left() / 4) {
                return Fail(error, "short XYZI chunk");
            }
            for (uint32_t i = 0; i < count; ++i) {
                uint32_t v = 0;
                body.U32(v);
                const int x = static_cast<int>(v & 0xFF);
                const int y = static_cast<int>((v >> 8) & 0xFF);
                const int z = static_cast<int>((v >> 16) & 0xFF);
                if (!model->Inside(x, y, z)) {
                    return Fail(error, "voxel outside the model");
                }
                model->SetIndex(x, y, z, static_cast<uint8_t>(v >> 24));
            }
            haveVoxels = true;
        } else if (std::strcmp(tag, "RGBA") == 0) {
            if (content < 256 * 4) {
                return Fail(error, "short RGBA chunk");
            }
            palette.resize(256);
            for (uint32_t& c : palette) {
                body.U32(c);
            }
        }
        chunks.Skip(content);
        chunks.Skip(children);
    }
    if (!model || !haveVoxels) {
        return Fail(error, "no model in the file");
    }
    if (palette.empty()) {
        return Fail(error, "no palette");
    }
    for (int k = 0; k < 255; ++k) {
        const uint32_t c = palette[k];
        model->SetPaletteEntry(
            k + 1,
            {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c >> 16)});
    }
    return model;
}

std::optional<VoxModel> VoxFile::Read(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Fail(error, "cannot open the file");
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    return Decode(bytes, error);
}

}  // namespace voxgen
