/*
 * Collects the .vox files under a folder, groups numbered frames by path and name, and draws each
 * group as one labelled cell of a grid. Grouping comes first because the longest group fixes the
 * cell width, which in turn fixes the columns and the sheet size before anything is painted. A
 * file that can't be read costs only its own frame, which gets a red note instead.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <vector>

#include "IsoRenderer.h"
#include "TinyFont.h"
#include "VoxFile.h"

namespace voxgen {

namespace {

std::string StemOf(const std::string& name) {
    size_t end = name.size();
    // Stripping runs from the end to the first non-digit, so "rat12" gives "rat"; a name made of
    // digits alone is kept whole, since its stem would otherwise be empty.
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) {
        --end;
    }
    return end == 0 ? name : name.substr(0, end);
}

}  // namespace

Image ContactSheet::Build(const std::string& folder, std::string* error) {
    return Build(folder, nullptr, error);
}

Image ContactSheet::Build(const std::string& folder, const VoxModel* base, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        if (error != nullptr) {
            *error = "not a folder: " + folder;
        }
        return {};
    }
    std::map<std::string, std::vector<fs::path>> groups;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".vox") {
            const fs::path relative = fs::relative(entry.path(), folder, ec);
            // The subfolder is part of the key, so a/rat1 and b/rat1 land in separate cells.
            const std::string key =
                (relative.parent_path() / StemOf(entry.path().stem().string())).generic_string();
            groups[key].push_back(entry.path());
        }
    }
    if (groups.empty()) {
        if (error != nullptr) {
            *error = "no .vox files in " + folder;
        }
        return {};
    }
    size_t maxFrames = 1;
    for (auto& [key, paths] : groups) {
        std::sort(paths.begin(), paths.end());
        maxFrames = std::max(maxFrames, paths.size());
    }
    // Few models get bigger pictures.
    const int frameSize = groups.size() <= 12 ? 2 * FRAME_SIZE : FRAME_SIZE;
    const int cellW = static_cast<int>(maxFrames) * frameSize + 8;
    const int cellH = frameSize + 14;
    // Twelve groups of two frames give frames of 192, cells of 392 by 206, and 4 columns in 3
    // rows. A cell wider than 1600 would divide to 0, hence the floor of 1.
    const int columns = std::max(1, 1600 / cellW);
    const int rows = (static_cast<int>(groups.size()) + columns - 1) / columns;
    Image sheet(columns * cellW, rows * cellH);
    sheet.Fill(Rgb::Hex(0x30343C));

    int index = 0;
    for (const auto& [key, paths] : groups) {
        const int x0 = (index % columns) * cellW;
        const int y0 = (index / columns) * cellH;
        sheet.FillRect(x0 + 2, y0 + 2, x0 + cellW - 3, y0 + cellH - 3, Rgb::Hex(0x4A505C));
        for (size_t f = 0; f < paths.size(); ++f) {
            std::string why;
            auto model = VoxFile::Read(paths[f].string(), &why);
            if (model && base != nullptr) {
                model = VoxModel::Layered(*base, *model);
            }
            const int fx = x0 + 4 + static_cast<int>(f) * frameSize;
            if (model) {
                sheet.Paste(IsoRenderer::Render(*model, frameSize, frameSize), fx, y0 + 2);
            } else {
                TinyFont::Draw(sheet, fx + 4, y0 + 40, "BAD FILE", Rgb::Hex(0xFF4040));
            }
        }
        std::string label = fs::path(key).filename().string();
        TinyFont::Draw(sheet, x0 + 5, y0 + frameSize + 4, label, Rgb::Hex(0xF0F0F0));
        ++index;
    }
    return sheet;
}

}  // namespace voxgen
