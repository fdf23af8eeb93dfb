#include "WebIcons.h"

#include <cstdio>
#include <filesystem>

#include "AppIcon.h"

namespace voxgen {

namespace {

// Of the icon's side: a maskable icon may lose all but a middle circle of
// 80 %, so its figure keeps to a square inside that.
constexpr float kMaskableFigure = 0.56f;
constexpr float kOpaqueFigure = 0.8f;

Image OnBackground(int size, float figure, Rgb background) {
    const int inner = static_cast<int>(static_cast<float>(size) * figure);
    Image icon(size, size);
    icon.Fill(background);
    icon.Paste(AppIcon::Render(inner), (size - inner) / 2, (size - inner) / 2);
    return icon;
}

}  // namespace

bool WebIcons::WriteAll(const std::string& dir, Rgb background) {
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    const struct {
        const char* mName;
        Image mImage;
    } icons[] = {
        {"icon-192.png", AppIcon::Render(192)},
        {"icon-512.png", AppIcon::Render(512)},
        {"maskable-512.png", OnBackground(512, kMaskableFigure, background)},
        {"apple-touch-icon.png", OnBackground(180, kOpaqueFigure, background)},
    };
    bool ok = true;
    for (const auto& icon : icons) {
        const fs::path path = fs::path(dir) / icon.mName;
        if (!icon.mImage.SavePng(path.string())) {
            std::fprintf(stderr, "voxgen: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace voxgen
