/*
 * Draws the models of one resource folder as they look after overrides. Run links the first file
 * found under each relative path into a temporary folder, has voxgen build the sheet from it, then
 * removes the folder and saves the picture.
 */
#include "app/ContactSheetCommand.h"

#include <filesystem>
#include <iostream>
#include <set>

#include <unistd.h>

#include "ContactSheet.h"

namespace fs = std::filesystem;

int ContactSheetCommand::Run(const std::string& resourceFolder, const std::string& outPng,
                             const std::vector<std::string>& searchFolders) {
    // The sheet reads one folder, so gather the winning file of each name.
    const fs::path merged =
        fs::temp_directory_path() / ("gorvane-sheet-" + std::to_string(::getpid()));
    std::error_code ec;
    // Clears what an earlier process with the same id may have left, or its links would join this
    // sheet.
    fs::remove_all(merged, ec);
    fs::create_directories(merged, ec);
    std::set<fs::path> taken;
    std::vector<std::string> folders = searchFolders;
    if (fs::is_directory(resourceFolder)) {
        // The empty entry stands for resourceFolder itself, used as a plain path and ahead of the
        // search folders.
        folders.insert(folders.begin(), "");
    }
    for (const auto& root : folders) {
        const fs::path dir =
            root.empty() ? fs::path(resourceFolder) : fs::path(root) / resourceFolder;
        if (!fs::is_directory(dir, ec)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".vox") {
                continue;
            }
            const fs::path relative = fs::relative(entry.path(), dir);
            // The set refuses a relative path it already has, so the earlier folder wins.
            if (!taken.insert(relative).second) {
                continue;
            }
            fs::create_directories((merged / relative).parent_path(), ec);
            // The target must be absolute, since a relative one would be resolved from the link's
            // own folder.
            fs::create_symlink(fs::absolute(entry.path()), merged / relative, ec);
        }
    }
    std::string error;
    const voxgen::Image sheet = voxgen::ContactSheet::Build(merged.string(), &error);
    // This deletes the links, not the models they point to.
    fs::remove_all(merged, ec);
    if (sheet.Width() == 0) {
        std::cerr << "gorvane: no models in " << resourceFolder
                  << (error.empty() ? "" : ": " + error) << '\n';
        return 1;
    }
    if (!sheet.SavePng(outPng)) {
        std::cerr << "gorvane: cannot write " << outPng << '\n';
        return 1;
    }
    return 0;
}
