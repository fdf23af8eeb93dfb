#pragma once

#include <optional>
#include <string>
#include <vector>

// The command line of the game program.
struct Options {
    bool mHeadless = false;
    long mFrames = 0;  // 0 = until the player quits
    std::string mScene;
    std::string mDataDir;
    std::string mLanguage;  // "" = the device's
    std::optional<int> mSeed;
    std::string mScreenshot;
    bool mAutoplay = false;
    std::string mDumpSave;
    std::string mAssetDir;
    std::string mContactSheetFolder;
    std::string mContactSheetOut;
    bool mHelp = false;

    // Parses argv; on a bad argument returns nothing and explains in `error`.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
