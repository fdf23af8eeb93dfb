/*
 * Command-line front end that picks one job from the argument count and the first argument, runs
 * it and turns the result into an exit code: 0 for success, 1 for a failed job, 2 for a command
 * line that fits no form. The full run builds and saves the catalog's models and sprites, then
 * hands the path list to the manifest writer. That list is computed from the same catalog, not
 * collected while writing, so the two walks must stay in step.
 */
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "AppIcon.h"
#include "AssetCatalog.h"
#include "ContactSheet.h"
#include "Manifest.h"
#include "VoxFile.h"
#include "WebIcons.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: voxgen OUT_DIR MANIFEST   write every model and sprite under OUT_DIR,\n"
                 "                                      then list them in MANIFEST\n"
                 "       voxgen --preview DIR OUT.png [BASE.vox]\n"
                 "                                      contact sheet of the .vox files in DIR,\n"
                 "                                      each drawn over BASE if given\n"
                 "       voxgen --list                  print the paths the tool writes\n"
                 "       voxgen --icons DIR NAME        write the program icon NAME.png in every\n"
                 "                                      size under DIR (DIR/48x48/apps/...)\n"
                 "       voxgen --web-icons DIR RRGGBB  write the browser build's home-screen\n"
                 "                                      icons into DIR, on that background\n");
    return 2;
}

// Every path the tool writes, relative to its output folder.
std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& asset : voxgen::AssetCatalog::Models()) {
        paths.push_back(asset.mPath);
    }
    for (const auto& asset : voxgen::AssetCatalog::Sprites()) {
        paths.push_back(asset.mPath);
        // Must be the same test as in WriteAll, or the list and the files on disk drift apart. A
        // bordered sprite "a/b.png" adds "a/b.border" right after itself.
        if (asset.mNineSliceBorder > 0) {
            paths.push_back(
                std::filesystem::path(asset.mPath).replace_extension(".border").string());
        }
    }
    return paths;
}

// A failed save is reported and the loop goes on, so one run names every picture or model that
// could not be saved. An exception, such as one from create_directories, ends the run at once and
// is caught in main.
bool WriteAll(const std::string& outDir) {
    namespace fs = std::filesystem;
    bool ok = true;
    for (const auto& asset : voxgen::AssetCatalog::Models()) {
        const fs::path path = fs::path(outDir) / asset.mPath;
        fs::create_directories(path.parent_path());
        if (!voxgen::VoxFile::Write(asset.mBuild(), path.string())) {
            std::fprintf(stderr, "voxgen: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    for (const auto& asset : voxgen::AssetCatalog::Sprites()) {
        const fs::path path = fs::path(outDir) / asset.mPath;
        fs::create_directories(path.parent_path());
        if (!asset.mBuild().SavePng(path.string())) {
            std::fprintf(stderr, "voxgen: cannot write %s\n", path.c_str());
            ok = false;
        }
        if (asset.mNineSliceBorder > 0) {
            // The engine reads nine-slice insets (left bottom right top) beside the picture.
            const int b = asset.mNineSliceBorder;
            // replace_extension changes its object, hence the copy of the const path. The
            // temporary stream closes at the end of the statement; a border of 12 gives "12 12 12
            // 12".
            std::ofstream(fs::path(path).replace_extension(".border"))
                << b << ' ' << b << ' ' << b << ' ' << b << '\n';
        }
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc == 2 && std::string(argv[1]) == "--list") {
            for (const std::string& path : Paths()) {
                std::printf("%s\n", path.c_str());
            }
            return 0;
        }
        if ((argc == 4 || argc == 5) && std::string(argv[1]) == "--preview") {
            std::string error;
            std::optional<voxgen::VoxModel> base;
            if (argc == 5) {
                base = voxgen::VoxFile::Read(argv[4], &error);
                if (!base) {
                    std::fprintf(stderr, "voxgen: %s: %s\n", argv[4], error.c_str());
                    return 1;
                }
            }
            const voxgen::Image sheet =
                voxgen::ContactSheet::Build(argv[2], base ? &*base : nullptr, &error);
            if (sheet.Width() == 0) {
                std::fprintf(stderr, "voxgen: %s\n", error.c_str());
                return 1;
            }
            return sheet.SavePng(argv[3]) ? 0 : 1;
        }
        if (argc == 4 && std::string(argv[1]) == "--icons") {
            return voxgen::AppIcon::WriteAll(argv[2], argv[3]) ? 0 : 1;
        }
        if (argc == 4 && std::string(argv[1]) == "--web-icons") {
            // Read as base 16, so "ff8000" becomes 0xff8000. Text that doesn't start as a hex
            // number makes stoul throw, which ends in the handler below with exit code 1.
            const auto background = voxgen::Rgb::Hex(std::stoul(argv[3], nullptr, 16));
            return voxgen::WebIcons::WriteAll(argv[2], background) ? 0 : 1;
        }
        // The dash test keeps an incomplete option, such as "--icons DIR", from being taken for an
        // output folder; it falls through to the usage text.
        if (argc == 3 && argv[1][0] != '-') {
            // The && stops at the first failure, so the manifest is written only after WriteAll
            // has returned true.
            return WriteAll(argv[1]) && tools::WriteManifest(argv[2], Paths()) ? 0 : 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "voxgen: %s\n", e.what());
        return 1;
    }
    return Usage();
}
