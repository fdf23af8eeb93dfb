/*
 * Builds the list of folders to read assets from and decides whether the game can start with it.
 * GeneratedFolders turns the folder found by ProgramFolder into candidates, and Locate tests these
 * and the player's folders with HoldsAssets. The result is a search list in order of priority, not
 * a single winner.
 */
#include "app/AssetLocator.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {
constexpr const char* kAssetSubfolders[] = {"Voxels", "Sprites", "Sounds"};
}  // namespace

std::vector<std::string> AssetLocator::GeneratedFolders(const std::string& programFolder) {
    std::vector<std::string> folders;
    if (!programFolder.empty()) {
        // lexically_normal folds any ".." in the joined path as text alone, without asking the
        // disk.
        folders.push_back(
            (fs::path(programFolder) / GORVANE_INSTALLED_ASSET_DIR).lexically_normal().string());
    }
    folders.emplace_back(GORVANE_ASSET_DIR);
    return folders;
}

std::optional<std::vector<std::string>> AssetLocator::Locate(
    const std::vector<std::string>& playerFolders, const std::vector<std::string>& generatedFolders,
    std::string& error) {
    // Every player folder stays in the list, even one that lacks some of the three subfolders, so
    // a folder with a few replacement files still works. Such a folder does not set `found`.
    std::vector<std::string> folders = playerFolders;
    bool found = false;
    for (const std::string& folder : playerFolders) {
        found = found || HoldsAssets(folder);
    }
    for (const std::string& folder : generatedFolders) {
        if (HoldsAssets(folder)) {
            folders.push_back(folder);
            found = true;
            break;
        }
    }
    if (found) {
        return folders;
    }
    error = "no game assets (Voxels, Sprites, Sounds) in any of these folders:";
    for (const std::string& folder : playerFolders) {
        error += "\n  " + folder;
    }
    for (const std::string& folder : generatedFolders) {
        error += "\n  " + folder;
    }
    error += "\nname the folder with --assets DIR or GORVANE_ASSETS";
    return std::nullopt;
}

bool AssetLocator::HoldsAssets(const std::string& folder) {
    // With an error code, a missing or unreadable folder counts as false instead of throwing.
    std::error_code ignored;
    for (const char* sub : kAssetSubfolders) {
        if (!fs::is_directory(fs::path(folder) / sub, ignored)) {
            return false;
        }
    }
    return true;
}

std::string AssetLocator::ProgramFolder(const char* argv0) {
    std::error_code error;
    // Linux names the running program here, whatever it was started as.
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    // A bare name without a slash would be resolved against the current folder, which says nothing
    // about where the program lies, so it gives "".
    if (error && argv0 != nullptr && fs::path(argv0).has_parent_path()) {
        program = fs::absolute(argv0, error);
    }
    if (error || program.empty()) {
        return "";
    }
    return program.parent_path().string();
}
