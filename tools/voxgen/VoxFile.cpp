/*
 * Converts voxel models to and from the bytes of a .vox file. Encode lays out the whole file in
 * memory and Write puts those bytes on disk; Read loads a file and hands it to Decode, which
 * leaves the parsing to the engine's own reader and copies its result into an editable model.
 * Writing is done by small helpers that append to one byte vector, so their call order is the file
 * layout.
 */
#include "VoxFile.h"

#include <fstream>
#include <iterator>

#include "engine/VoxModel.h"

namespace voxgen {

namespace {

// Lowest byte first, whatever the machine: 150 becomes 96 00 00 00 in hex.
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

// Both sizes leave out the 12 bytes of the header itself: 4 for the tag and 4 for each number.
void PutChunkHeader(std::vector<uint8_t>& out, const char* tag, uint32_t content,
                    uint32_t children) {
    PutTag(out, tag);
    PutU32(out, content);
    PutU32(out, children);
}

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
                    // One byte per coordinate, so no side may be longer than 256 cells. Empty
                    // cells are left out.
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
    // Header, voxel count, then 4 bytes per voxel: 10 filled cells give 12 + 4 + 40 = 56. The
    // sizes are needed first because MAIN states the length of its children before they are
    // written.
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
        // The chunk starts at colour index 1, so k = 255 would mean index 256, past the end of the
        // palette; a default colour fills that last slot.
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
    // A failed open leaves the stream in a failed state, the write then does nothing, and the
    // result is false.
    return static_cast<bool>(file);
}

std::optional<VoxModel> VoxFile::Decode(const std::vector<uint8_t>& bytes, std::string* error) {
    const engine::VoxModel parsed = engine::VoxModel::Parse(bytes, error);
    if (parsed.Empty()) {
        return std::nullopt;
    }
    VoxModel model(parsed.mSizeX, parsed.mSizeY, parsed.mSizeZ);
    for (int z = 0; z < parsed.mSizeZ; ++z) {
        for (int y = 0; y < parsed.mSizeY; ++y) {
            for (int x = 0; x < parsed.mSizeX; ++x) {
                // Raw indices are copied, not colours, so the numbering of the file survives.
                model.SetIndex(x, y, z, parsed.At(x, y, z));
            }
        }
    }
    // Red is the lowest byte: 0x00332211 gives r 0x11, g 0x22, b 0x33, and the top byte is
    // dropped. Afterwards all 255 slots count as used, so a new colour set later gets the nearest
    // existing one.
    for (int k = 1; k < 256; ++k) {
        const uint32_t c = parsed.mPalette[static_cast<size_t>(k)];
        model.SetPaletteEntry(
            k, {static_cast<uint8_t>(c), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c >> 16)});
    }
    return model;
}

std::optional<VoxModel> VoxFile::Read(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return Fail(error, "cannot open the file");
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    return Decode(bytes, error);
}

}  // namespace voxgen
