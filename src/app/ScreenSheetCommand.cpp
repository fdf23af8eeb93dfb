/*
 * Photographs the game's screen states and lays them out on one labelled sheet. Run calls
 * DrawShape for each window shape; it opens a real window and engine, steps through the catalogue
 * and adds a tile and a label for every capture. Compose then arranges the two lists, which must
 * stay the same length and order. Captures and saves live in a temporary folder named after the
 * process id, removed before the sheet is written. Without SDL, Run only prints an error.
 */
#include "app/ScreenSheetCommand.h"

#include <filesystem>
#include <iostream>

#include <unistd.h>

#include "Image.h"
#include "TinyFont.h"
#include "app/screens/ScreenCatalogue.h"
#include "app/screens/ScreenDriver.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "game/GameScenes.h"
#include "game/save/Global.h"
#ifdef GORVANE_HAVE_SDL
#include <stb/stb_image.h>

#include "engine/sdl/SdlPlatform.h"
#endif

namespace fs = std::filesystem;

namespace {

// One window size to draw the states in; mName ends up in the tile's label.
struct Shape {
    const char* mName;
    int mWidth;  // window points; tiles are half of it
    int mHeight;
};

constexpr Shape SHAPES[] = {{"9:16", 360, 640}, {"9:19.5", 360, 780}, {"3:4", 480, 640}};
constexpr int COLUMNS = 12;
constexpr int GAP = 6;
constexpr int LABEL_HEIGHT = 14;
constexpr int LABEL_SCALE = 2;
constexpr voxgen::Rgb BACKGROUND = voxgen::Rgb::Hex(0x202028);
constexpr voxgen::Rgb LABEL = voxgen::Rgb::Hex(0xF0E0A0);

#ifdef GORVANE_HAVE_SDL
// A captured frame at half its size, each tile pixel the mean of four.
voxgen::Image LoadHalf(const std::string& png) {
    int w = 0;
    int h = 0;
    int channels = 0;
    // The last argument asks for four channels whatever the PNG has, so the pixel step below is
    // always 4. `channels` only receives the file's own count.
    unsigned char* pixels = stbi_load(png.c_str(), &w, &h, &channels, 4);
    if (pixels == nullptr) {
        return {};
    }
    // An odd last row or column is dropped, which keeps every 2 by 2 block inside the picture.
    voxgen::Image tile(w / 2, h / 2);
    for (int y = 0; y < h / 2; ++y) {
        for (int x = 0; x < w / 2; ++x) {
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx) {
                    // Tile pixel (3, 1) covers source columns 6 and 7 in rows 2 and 3. Alpha is
                    // skipped.
                    const unsigned char* p = pixels + ((y * 2 + dy) * w + (x * 2 + dx)) * 4;
                    for (int c = 0; c < 3; ++c) {
                        sum[c] += p[c];
                    }
                }
            }
            // Four bytes add up to at most 1020, so the mean is at most 255 and fits a byte.
            tile.Set(x, y,
                     {static_cast<uint8_t>(sum[0] / 4), static_cast<uint8_t>(sum[1] / 4),
                      static_cast<uint8_t>(sum[2] / 4)});
        }
    }
    stbi_image_free(pixels);
    return tile;
}

// Every state of one shape, English then Japanese, as tiles in reading order.
bool DrawShape(const Shape& shape, const std::vector<std::string>& searchFolders,
               const std::string& only, const fs::path& work, std::vector<voxgen::Image>& tiles,
               std::vector<std::string>& labels) {
    const fs::path data = work / "data";
    fs::create_directories(data);
    // The window size is fixed when the platform is made, so each shape gets a platform and an
    // engine of its own.
    engine::SdlPlatform platform(data.string(), "en", shape.mWidth, shape.mHeight);
    if (!platform.IsOpen()) {
        std::cerr << "gorvane: --screens needs a window (try xvfb-run)\n";
        return false;
    }
    engine::Engine engine(platform);
    engine.GetResources().SetSearchFolders(searchFolders);
    GameScenes::RegisterAll(engine.GetScenes());
    screens::ScreenDriver driver(engine);
    const fs::path capture = work / "capture.png";
    for (const screens::ScreenState& state : screens::ScreenCatalogue::All()) {
        // An empty `only` is found at position 0 of any name, so without a filter every state is
        // drawn.
        if (state.mName.find(only) == std::string::npos) {
            continue;
        }
        for (bool english : {true, false}) {
            // Each state starts from a reset, in the language wanted, before its own steps lead to
            // the screen.
            driver.Reset(english);
            state.mEnter(driver);
            // Removes the last picture, so a capture that fails cannot show the previous state
            // under this label.
            fs::remove(capture);
            // The capture is requested first and one frame is run after it, before the file is
            // read.
            engine.GetDevice().CaptureScreen(capture.string());
            driver.Frames(1);
            // A picture that cannot be loaded still adds an empty tile, so the labels stay in
            // step.
            tiles.push_back(LoadHalf(capture.string()));
            labels.push_back(state.mName + (english ? " en " : " ja ") + shape.mName);
        }
    }
    // The Global instance outlives the engine made here, so it is dropped before the next shape
    // builds a new one.
    Global::DestroyInstance();
    return true;
}
#endif

// All cells share the largest tile's width and height, so shapes of different sizes line up in a
// grid. Tiles of 180x320, 180x390 and 240x320 give cells of 246x410, with the gap and label
// included.
voxgen::Image Compose(const std::vector<voxgen::Image>& tiles,
                      const std::vector<std::string>& labels) {
    int cellWidth = 0;
    int cellHeight = 0;
    for (const voxgen::Image& tile : tiles) {
        cellWidth = std::max(cellWidth, tile.Width());
        cellHeight = std::max(cellHeight, tile.Height());
    }
    cellWidth += GAP;
    cellHeight += GAP + LABEL_HEIGHT;
    // Rounds up, so a part-filled row still gets its space: 13 tiles give 24 / 12 = 2 rows, and no
    // tiles give none.
    const int rows = (static_cast<int>(tiles.size()) + COLUMNS - 1) / COLUMNS;
    voxgen::Image sheet(COLUMNS * cellWidth + GAP, rows * cellHeight + GAP);
    sheet.Fill(BACKGROUND);
    for (size_t i = 0; i < tiles.size(); ++i) {
        // With cells of 246x410, tile 13 is in column 1 of row 1, at x = 6 + 246 = 252 and y = 6 +
        // 410 = 416.
        const int x = GAP + static_cast<int>(i % COLUMNS) * cellWidth;
        const int y = GAP + static_cast<int>(i / COLUMNS) * cellHeight;
        voxgen::TinyFont::Draw(sheet, x, y, labels[i], LABEL, LABEL_SCALE);
        sheet.Paste(tiles[i], x, y + LABEL_HEIGHT);
    }
    return sheet;
}

}  // namespace

int ScreenSheetCommand::Run(const std::string& outPng,
                            const std::vector<std::string>& searchFolders,
                            const std::string& only) {
#ifdef GORVANE_HAVE_SDL
    const fs::path work =
        fs::temp_directory_path() / ("gorvane-screens-" + std::to_string(::getpid()));
    std::vector<voxgen::Image> tiles;
    std::vector<std::string> labels;
    bool drawn = true;
    for (const Shape& shape : SHAPES) {
        // After one shape fails, the others are skipped, so the message about the window appears
        // once.
        drawn = drawn && DrawShape(shape, searchFolders, only, work, tiles, labels);
    }
    std::error_code ec;
    // Comes before the check so that the folder goes away after a failure too. The tiles are
    // already in memory.
    fs::remove_all(work, ec);
    if (!drawn) {
        return 1;
    }
    if (!Compose(tiles, labels).SavePng(outPng)) {
        std::cerr << "gorvane: cannot write " << outPng << '\n';
        return 1;
    }
    std::cout << tiles.size() << " screens in " << outPng << '\n';
    return 0;
#else
    (void)outPng;
    (void)searchFolders;
    (void)only;
    std::cerr << "gorvane: --screens needs the desktop build\n";
    return 1;
#endif
}
