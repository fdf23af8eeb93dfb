#pragma once

#include <string>

#include "Image.h"
#include "VoxModel.h"

namespace voxgen {

// Every .vox of a folder (and its subfolders) rendered into one labelled
// picture; the frames of one thing ("rat1", "rat2") share a cell, side by side.
class ContactSheet {
public:
    static constexpr int FRAME_SIZE = 96;
    // An empty image when there is nothing to show; `error` says why.
    static Image Build(const std::string& folder, std::string* error = nullptr);
    // The same with every model drawn over `base` (armour over the body);
    // models of another size than the base are drawn alone.
    static Image Build(const std::string& folder, const VoxModel* base, std::string* error);
};

}  // namespace voxgen
