/*
 * Reads a .vox file held in memory into one voxel model. Parse checks the file header and the MAIN
 * chunk, then walks MAIN's child chunks in turn, giving each a reader limited to its own bytes.
 * The size must come before the voxels it applies to, while a palette may come anywhere, since
 * voxels store only palette indices. A failure drops the partly read model and returns an empty
 * one.
 */
#include "engine/VoxModel.h"

#include <cstring>

namespace engine {

namespace {

// Voxel coordinates are stored as one byte each, so 0..255 is all a side can use.
constexpr int kMaxSide = 256;

// Reads little-endian values from [begin, end) of a byte vector it does not own. The position must
// not pass the end: the unsigned mEnd - mPos would wrap and let reads through.
class ByteReader {
public:
    ByteReader(const std::vector<uint8_t>& bytes, size_t begin, size_t end)
        : mBytes(bytes), mPos(begin), mEnd(end) {}

    bool ReadU32(uint32_t& out) {
        if (mEnd - mPos < 4) {
            return false;
        }
        out = static_cast<uint32_t>(mBytes[mPos]) | static_cast<uint32_t>(mBytes[mPos + 1]) << 8 |
              static_cast<uint32_t>(mBytes[mPos + 2]) << 16 |
              static_cast<uint32_t>(mBytes[mPos + 3]) << 24;
        mPos += 4;
        return true;
    }
    bool ReadTag(char (&tag)[5]) {
        if (mEnd - mPos < 4) {
            return false;
        }
        std::memcpy(tag, &mBytes[mPos], 4);
        tag[4] = '\0';
        mPos += 4;
        return true;
    }
    size_t Pos() const { return mPos; }
    size_t Remaining() const { return mEnd - mPos; }
    // Unchecked: the caller compares n with Remaining() first.
    void Skip(size_t n) { mPos += n; }

private:
    const std::vector<uint8_t>& mBytes;
    size_t mPos;
    size_t mEnd;
};

VoxModel Fail(std::string* error, const char* why) {
    if (error != nullptr) {
        *error = why;
    }
    return {};
}

}  // namespace

const std::array<uint32_t, 256>& VoxModel::DefaultPalette() {
    static const std::array<uint32_t, 256> palette = [] {
        std::array<uint32_t, 256> p{};
        // Index 0 stays 0. The 6 * 6 * 6 colour cube fills 1 to 216 from white down to black, blue
        // changing fastest, so index 2 is (255, 255, 204).
        int i = 1;
        for (int r = 5; r >= 0; --r) {
            for (int g = 5; g >= 0; --g) {
                for (int b = 5; b >= 0 && i < 256; --b) {
                    p[i++] = static_cast<uint32_t>(r * 51) | static_cast<uint32_t>(g * 51) << 8 |
                             static_cast<uint32_t>(b * 51) << 16 | 0xFF000000u;
                }
            }
        }
        // Greys fill the remaining 39 entries, 217 to 255, from 255 down to 255 - 38 * 6 = 27.
        for (int g = 0; i < 256; ++i, ++g) {
            const auto v = static_cast<uint32_t>(255 - g * 6);
            p[i] = v | v << 8 | v << 16 | 0xFF000000u;
        }
        return p;
    }();
    return palette;
}

VoxModel VoxModel::Parse(const std::vector<uint8_t>& bytes, std::string* error) {
    ByteReader header(bytes, 0, bytes.size());
    char tag[5];
    uint32_t version = 0;
    // The order of the tests matters: a failed ReadTag leaves tag unset, and strcmp is then not
    // reached.
    if (!header.ReadTag(tag) || std::strcmp(tag, "VOX ") != 0 || !header.ReadU32(version)) {
        return Fail(error, "not a .vox file");
    }
    uint32_t mainContent = 0;
    uint32_t mainChildren = 0;
    if (!header.ReadTag(tag) || std::strcmp(tag, "MAIN") != 0 || !header.ReadU32(mainContent) ||
        !header.ReadU32(mainChildren)) {
        return Fail(error, "missing MAIN chunk");
    }
    if (mainContent > header.Remaining()) {
        return Fail(error, "truncated MAIN chunk");
    }
    header.Skip(mainContent);
    if (mainChildren > header.Remaining()) {
        return Fail(error, "truncated file");
    }
    const size_t childrenEnd = header.Pos() + mainChildren;
    ByteReader chunks(bytes, header.Pos(), childrenEnd);

    VoxModel model;
    model.mPalette = DefaultPalette();
    bool haveSize = false;
    bool haveVoxels = false;
    // A chunk starts with 12 bytes: tag, content size, children size. With that many left the
    // three reads below cannot fail, so their results are not checked; a shorter tail is ignored.
    while (chunks.Remaining() >= 12) {
        uint32_t content = 0;
        uint32_t children = 0;
        chunks.ReadTag(tag);
        chunks.ReadU32(content);
        chunks.ReadU32(children);
        if (content > chunks.Remaining()) {
            return Fail(error, "truncated chunk");
        }
        const size_t contentStart = chunks.Pos();
        ByteReader body(bytes, contentStart, contentStart + content);
        // Only the first size counts, and only the first voxel list after it, which is how the
        // first model is picked.
        if (std::strcmp(tag, "SIZE") == 0 && !haveSize) {
            uint32_t x = 0, y = 0, z = 0;
            if (!body.ReadU32(x) || !body.ReadU32(y) || !body.ReadU32(z)) {
                return Fail(error, "bad SIZE chunk");
            }
            if (x == 0 || y == 0 || z == 0 || x > kMaxSide || y > kMaxSide || z > kMaxSide) {
                return Fail(error, "model size out of range");
            }
            model.mSizeX = static_cast<int>(x);
            model.mSizeY = static_cast<int>(y);
            model.mSizeZ = static_cast<int>(z);
            model.mVoxels.assign(static_cast<size_t>(x) * y * z, 0);
            haveSize = true;
        } else if (std::strcmp(tag, "XYZI") == 0 && haveSize && !haveVoxels) {
            uint32_t count = 0;
            // Dividing the remaining bytes avoids count * 4, which could wrap in 32 bits.
            if (!body.ReadU32(count) || count > body.Remaining() / 4) {
                return Fail(error, "bad XYZI chunk");
            }
            for (uint32_t i = 0; i < count; ++i) {
                uint32_t v = 0;
                body.ReadU32(v);
                const int x = static_cast<int>(v & 0xFF);
                const int y = static_cast<int>((v >> 8) & 0xFF);
                const int z = static_cast<int>((v >> 16) & 0xFF);
                const auto index = static_cast<uint8_t>(v >> 24);
                // A voxel past the declared size means the file is corrupt.
                if (x >= model.mSizeX || y >= model.mSizeY || z >= model.mSizeZ) {
                    return Fail(error, "voxel outside the model");
                }
                // A cell listed twice keeps its last index, and index 0 leaves it empty.
                model.mVoxels[static_cast<size_t>(x + y * model.mSizeX +
                                                  z * model.mSizeX * model.mSizeY)] = index;
            }
            haveVoxels = true;
        } else if (std::strcmp(tag, "RGBA") == 0) {
            if (content < 256 * 4) {
                return Fail(error, "bad RGBA chunk");
            }
            // Colour i of the chunk is palette index i + 1.
            for (int i = 0; i < 255; ++i) {
                uint32_t c = 0;
                body.ReadU32(c);
                model.mPalette[static_cast<size_t>(i + 1)] = c;
            }
        }
        chunks.Skip(content);
        // Children of nested chunks (scene graph, layers) are not needed.
        chunks.Skip(std::min<size_t>(children, chunks.Remaining()));
    }
    if (!haveSize || !haveVoxels) {
        return Fail(error, "no model in file");
    }
    return model;
}

}  // namespace engine
