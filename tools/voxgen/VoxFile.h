#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "VoxModel.h"

namespace voxgen {

// MagicaVoxel .vox (version 150): MAIN with one SIZE, one XYZI and an RGBA
// palette, where palette entry k of the chunk is colour index k + 1.
class VoxFile {
public:
    static std::vector<uint8_t> Encode(const VoxModel& model);
    static bool Write(const VoxModel& model, const std::string& path);

    // Reads the first model; nullopt for anything malformed, with the reason.
    static std::optional<VoxModel> Decode(const std::vector<uint8_t>& bytes,
                                          std::string* error = nullptr);
    static std::optional<VoxModel> Read(const std::string& path, std::string* error = nullptr);

    static constexpr int VERSION = 150;
};

}  // namespace voxgen
