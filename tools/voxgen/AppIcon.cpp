#include "AppIcon.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "HeroRecipes.h"
#include "IsoRenderer.h"

namespace voxgen {

namespace {

constexpr const char* kIconArmor = "heroarmor";
// Turned a little towards the viewer, so the face and the cape both show.
constexpr IsoRenderer::View kView{35.0f, 20.0f};
constexpr int kProbeSize = 256;
constexpr float kFill = 0.94f;  // of the icon's side, leaving a thin margin

struct Box {
    int mX0, mY0, mX1, mY1;  // inclusive; mX1 < mX0 when nothing is drawn
    int Side() const { return std::max(mX1 - mX0, mY1 - mY0) + 1; }
};

Box OpaqueBox(const Image& image) {
    Box box{image.Width(), image.Height(), -1, -1};
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if ((image.At(x, y) >> 24) != 0) {
                box = {std::min(box.mX0, x),
                       std::min(box.mY0, y),
                       std::max(box.mX1, x),
                       std::max(box.mY1, y)};
            }
        }
    }
    return box;
}

VoxModel DressedHero() {
    const auto& armors = HeroRecipes::Armors();
    const auto armor = std::find_if(armors.begin(), armors.end(), [](const ArmorEntry& entry) {
        return std::string(entry.mName) == kIconArmor;
    });
    const VoxModel body = HeroRecipes::BuildBody();
    return armor == armors.end() ? body : VoxModel::Layered(body, HeroRecipes::BuildArmor(*armor));
}

}  // namespace

const std::vector<int>& AppIcon::Sizes() {
    static const std::vector<int> sizes = {16, 22, 24, 32, 48, 64, 128, 256, 512};
    return sizes;
}

Image AppIcon::Render(int size) {
    static const VoxModel hero = DressedHero();
    // The renderer fits the model's whole box, which the figure fills only in
    // part: draw it larger, so that the figure fills the icon, and keep the middle.
    static const Box probe = OpaqueBox(IsoRenderer::Render(hero, kProbeSize, kProbeSize, kView));
    if (probe.mX1 < probe.mX0) {
        return Image(size, size);
    }
    const int large =
        static_cast<int>(static_cast<float>(size) * kFill * kProbeSize / probe.Side());
    const Image drawn = IsoRenderer::Render(hero, large, large, kView);
    const Box box = OpaqueBox(drawn);
    Image icon(size, size);
    icon.Paste(drawn,
               (size - (box.mX1 - box.mX0 + 1)) / 2 - box.mX0,
               (size - (box.mY1 - box.mY0 + 1)) / 2 - box.mY0);
    return icon;
}

bool AppIcon::WriteAll(const std::string& dir, const std::string& name) {
    namespace fs = std::filesystem;
    bool ok = true;
    for (int size : Sizes()) {
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const fs::path path = fs::path(dir) / square / "apps" / (name + ".png");
        fs::create_directories(path.parent_path());
        if (!Render(size).SavePng(path.string())) {
            std::fprintf(stderr, "voxgen: cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace voxgen
