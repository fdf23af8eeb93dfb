#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Image.h"
#include "VoxModel.h"

namespace voxgen {

// Everything the tool promises to write, by path under the asset folder
// ("Voxels/Monsters/rat1.vox", "Sprites/Icons/weapon_sword.png").
class AssetCatalog {
public:
    struct ModelAsset {
        std::string mPath;
        std::function<VoxModel()> mBuild;
    };
    struct SpriteAsset {
        std::string mPath;
        std::function<Image()> mBuild;
        int mNineSliceBorder = 0;
    };

    static const std::vector<ModelAsset>& Models();
    static const std::vector<SpriteAsset>& Sprites();
};

}  // namespace voxgen
