#pragma once

#include <optional>
#include <string>
#include <vector>

// Finds the folders the game reads its assets from: the player's own folders
// first (--assets, GORVANE_ASSETS), then the first of the places a build or an
// install leaves the generated assets, so a copied or installed game finds
// them wherever it lives.
class AssetLocator {
public:
    // The folders beside an installed program, then the build folder.
    static std::vector<std::string> GeneratedFolders(const std::string& programFolder);
    // The player's folders, then the first generated folder that holds the assets.
    // None (and `error` naming every folder tried) when no folder holds them.
    static std::optional<std::vector<std::string>> Locate(
        const std::vector<std::string>& playerFolders,
        const std::vector<std::string>& generatedFolders, std::string& error);
    // A folder holds the assets when it has the models, pictures and sounds.
    static bool HoldsAssets(const std::string& folder);
    // The folder of the running program ("" when it cannot be told).
    static std::string ProgramFolder(const char* argv0);
};
