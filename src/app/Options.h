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
    long mDives = 0;           // autoplay: stop after this many dives
    long mFloors = 0;          // autoplay: stop after this many floors
    long mDiveFloors = 0;      // autoplay: give each dive up after this many of its floors
    double mMinutes = 0.0;     // autoplay: stop after this many game minutes
    std::string mReport;       // autoplay: JSON report file ("" = standard output)
    std::string mGoal;         // autoplay: "plain" (also "") or "all"
    bool mStrongHero = false;  // autoplay: begin from a strong hero's new save
    std::string mDungeon;      // strong hero: the dungeons before this one count as cleared
    bool mMeasureStartup = false;
    bool mMeasureExit = false;
    std::string mRecord;  // write a replay of the run to this file
    std::string mReplay;  // play this replay instead of the player's inputs
    bool mFrameTimes = false;
    std::string mDumpSave;
    std::string mAssetDir;
    std::string mContactSheetFolder;
    std::string mContactSheetOut;
    std::string mScreensOut;
    std::string mScreensOnly;  // only the screen states whose name holds this
    bool mHelp = false;
    bool mVersion = false;

    // Parses argv; on a bad argument returns nothing and explains in `error`.
    static std::optional<Options> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
