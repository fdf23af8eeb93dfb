/*
 * Lists the models and sprites to generate, pairing each output path with a function that builds
 * it on demand. Each list is assembled from the recipe tables on first use and then shared by
 * reference, so asking for paths builds no model or image. The entries point back into those
 * tables, which therefore have to outlive the lists.
 */
#include "AssetCatalog.h"

#include "BlockRecipes.h"
#include "BuildingRecipes.h"
#include "EffectRecipes.h"
#include "HeroRecipes.h"
#include "MarkerRecipes.h"
#include "MobRecipes.h"
#include "MonsterRecipes.h"
#include "SpriteRecipes.h"
#include "TrapRecipes.h"
#include "WeaponRecipes.h"

namespace voxgen {

const std::vector<AssetCatalog::ModelAsset>& AssetCatalog::Models() {
    // The lambda runs once, at the first call; later calls return the same vector.
    static const std::vector<ModelAsset> models = [] {
        std::vector<ModelAsset> out;
        for (const BlockRecipes::Entry& entry : BlockRecipes::FloorEntries()) {
            // Capturing the loop reference binds to the table's own element, not to a copy, so the
            // table must be long-lived storage and must not be resized afterwards.
            out.push_back({"Voxels/Blocks/" + entry.mName + ".vox",
                           [&entry] { return BlockRecipes::Build(entry.mLook, entry.mKind); }});
        }
        for (const std::string& name : BlockRecipes::TownNames()) {
            out.push_back({"Voxels/Blocks/" + name + ".vox",
                           [&name] { return BlockRecipes::BuildTown(name); }});
        }
        for (const WeaponEntry& entry : WeaponRecipes::Entries()) {
            out.push_back({std::string("Voxels/Weapons/") + entry.mName + ".vox",
                           [&entry] { return WeaponRecipes::Build(entry); }});
        }
        out.push_back({"Voxels/Player/body.vox", [] { return HeroRecipes::BuildBody(); }});
        out.push_back({"Voxels/Player/grave.vox", [] { return HeroRecipes::BuildGrave(); }});
        for (const ArmorEntry& entry : HeroRecipes::Armors()) {
            out.push_back({std::string("Voxels/Armors/") + entry.mName + ".vox",
                           [&entry] { return HeroRecipes::BuildArmor(entry); }});
        }
        // Monsters are built by index, so i and frame are captured by value; references to them
        // would dangle once the loop moves on.
        for (int i = 0; i < static_cast<int>(MonsterRecipes::Entries().size()); ++i) {
            // The frame number goes straight after the name, so "rat" gives rat1.vox and rat2.vox.
            for (int frame : {1, 2}) {
                out.push_back({std::string("Voxels/Monsters/") +
                                   MonsterRecipes::Entries()[i].mName + std::to_string(frame) +
                                   ".vox",
                               [i, frame] { return MonsterRecipes::Build(i, frame); }});
            }
        }
        for (const std::string& name : TrapRecipes::Names()) {
            out.push_back(
                {"Voxels/Traps/" + name + ".vox", [&name] { return TrapRecipes::Build(name); }});
        }
        for (const std::string& name : MobRecipes::Names()) {
            for (int frame : {1, 2}) {
                out.push_back({"Voxels/Mobs/" + name + std::to_string(frame) + ".vox",
                               [&name, frame] { return MobRecipes::Build(name, frame); }});
            }
        }
        for (const std::string& name : BuildingRecipes::Names()) {
            out.push_back({"Voxels/Buildings/" + name + ".vox",
                           [&name] { return BuildingRecipes::Build(name); }});
        }
        for (int i = 0; i < static_cast<int>(EffectRecipes::Names().size()); ++i) {
            // Frames count from 1 to FRAMES inclusive, matching the numbers in the file names.
            for (int frame = 1; frame <= EffectRecipes::FRAMES; ++frame) {
                out.push_back(
                    {"Voxels/Effects/" + EffectRecipes::Names()[i] + std::to_string(frame) + ".vox",
                     [i, frame] { return EffectRecipes::Build(i, frame); }});
            }
        }
        out.push_back({"Voxels/Marker/red_cone.vox", [] { return MarkerRecipes::RedCone(); }});
        out.push_back({"Voxels/Marker/atk_range.vox", [] { return MarkerRecipes::AttackRange(); }});
        return out;
    }();
    return models;
}

const std::vector<AssetCatalog::SpriteAsset>& AssetCatalog::Sprites() {
    static const std::vector<SpriteAsset> sprites = [] {
        std::vector<SpriteAsset> out;
        for (const SpriteRecipes::Entry& entry : SpriteRecipes::Entries()) {
            // The path comes complete from the table, unlike the model paths joined above. The
            // border is copied now, while mBuild runs with its variant only when the sprite is
            // asked for.
            out.push_back({entry.mPath,
                           [&entry] { return entry.mBuild(entry.mVariant); },
                           entry.mNineSliceBorder});
        }
        return out;
    }();
    return sprites;
}

}  // namespace voxgen
