/*
 * Reads the options, then either runs one short command and returns or sets up a whole game
 * session around a single main loop. The order of the set-up matters: the platform comes before
 * the engine that uses it, the random seed and any prepared save come before the first scene
 * starts, and the bot, the replay and the meters hook in before the loop runs. Afterwards the bot
 * is finished, the save is flushed and the replay gives the exit status. Status 2 stands for bad
 * options, a replay that cannot be set up or an unknown scene, and 1 for missing assets or a
 * failed replay finish.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/AssetLocator.h"
#include "app/ContactSheetCommand.h"
#include "app/FrameTimesMeter.h"
#include "app/Options.h"
#include "app/ProgramVersion.h"
#include "app/ReplaySession.h"
#include "app/ScreenSheetCommand.h"
#include "app/autoplay/AutoplayBot.h"
#include "app/autoplay/DungeonOrder.h"
#include "app/autoplay/StartupMeter.h"
#include "app/autoplay/StrongHero.h"
#include "app/autoplay/VirtualClock.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/headless/HeadlessPlatform.h"
#include "engine/posix/PosixFileSystem.h"
#include "game/GameScenes.h"
#include "game/save/Global.h"
#include "game/save/SaveDump.h"
#ifdef GORVANE_HAVE_SDL
#include "engine/sdl/SdlPlatform.h"
#endif
#ifdef __EMSCRIPTEN__
#include "engine/web/WebPlatform.h"
#endif

namespace {

// Without HOME the path is taken from the current folder.
std::string DefaultHeadlessDataDir() {
    const char* home = std::getenv("HOME");
    return std::string(home != nullptr ? home : ".") + "/.local/share/gorvane";
}

// The folder from the command line goes in ahead of the one from the environment, and an empty
// variable counts as unset. On failure the reason is printed here, so the caller only has to
// return.
std::optional<std::vector<std::string>> AssetFolders(const Options& options, const char* argv0) {
    std::vector<std::string> playerFolders;
    if (!options.mAssetDir.empty()) {
        playerFolders.push_back(options.mAssetDir);
    }
    if (const char* env = std::getenv("GORVANE_ASSETS"); env != nullptr && *env != '\0') {
        playerFolders.emplace_back(env);
    }
    std::string error;
    auto folders = AssetLocator::Locate(
        playerFolders, AssetLocator::GeneratedFolders(AssetLocator::ProgramFolder(argv0)), error);
    if (!folders) {
        std::cerr << "gorvane: " << error << '\n';
    }
    return folders;
}

// A web build returns its platform at once. Otherwise a window is tried unless headless was asked
// for, and the headless platform is what remains when there is no SDL or the window did not open.
std::unique_ptr<engine::Platform> MakePlatform(
    const Options& options, [[maybe_unused]] const std::vector<std::string>& assetFolders,
    [[maybe_unused]] engine::Vec2 replayScreen) {
#ifdef __EMSCRIPTEN__
    return std::make_unique<engine::WebPlatform>(options.mLanguage);
#endif
#ifdef GORVANE_HAVE_SDL
    if (!options.mHeadless) {
        // A replay plays in a window of its recording's size.
        const bool replay = !options.mReplay.empty();
        auto sdl = std::make_unique<engine::SdlPlatform>(
            options.mDataDir, options.mLanguage,
            replay ? static_cast<int>(replayScreen.x) : engine::SdlPlatform::DEFAULT_WIDTH,
            replay ? static_cast<int>(replayScreen.y) : engine::SdlPlatform::DEFAULT_HEIGHT,
            engine::GlyphSource::DefaultFontPaths(assetFolders));
        if (sdl->IsOpen()) {
            return sdl;
        }
        std::cerr << "gorvane: no window could be opened; running headless\n";
    }
#endif
    const std::string dataDir =
        options.mDataDir.empty() ? DefaultHeadlessDataDir() : options.mDataDir;
    auto headless = std::make_unique<engine::HeadlessPlatform>(
        dataDir, options.mLanguage.empty() ? "en" : options.mLanguage);
    headless->GetHeadlessDevice().SetEchoLog(true);
    return headless;
}

// Without --seed every run plays differently; nanoseconds, so two quick
// starts still differ.
int ClockSeed() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the high half into the low one before the cast keeps the low 32 bits, so both halves
    // have a say: 0x0000000500000003 gives 3 ^ 5 = 6.
    return static_cast<int>(static_cast<uint64_t>(ticks) ^ (static_cast<uint64_t>(ticks) >> 32));
}

// Taking a window's GL driver and audio device apart frees memory piece by
// piece and waits for the sound device to drain, tens of milliseconds that
// the system does at once when the process ends. Every file is written and
// synced by now; only the output streams still hold bytes.
[[noreturn]] void EndWithoutTeardown(int status) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    // _Exit runs no destructors and no atexit handlers, so anything that relies on them must be
    // done before this function is called.
    std::_Exit(status);
}

}  // namespace

int main(int argc, char** argv) {
    // Created before anything else because its constructor takes the starting time; parsing and
    // the asset search are then part of the figure.
    autoplay::StartupMeter startup;
    std::string error;
    const auto options = Options::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::cerr << "gorvane: " << error << '\n' << Options::Usage();
        return 2;
    }
    if (options->mHelp) {
        std::cout << Options::Usage();
        return 0;
    }
    if (options->mVersion) {
        std::cout << ProgramVersion::Text();
        return 0;
    }
    if (!options->mDumpSave.empty()) {
        engine::PosixFileSystem files;
        return DumpSaveFile(files, options->mDumpSave, std::cout, std::cerr);
    }
    // Looked up only here, so that help, version and the save dump work on a machine without
    // assets.
    const auto assetFolders = AssetFolders(*options, argv[0]);
    if (!assetFolders) {
        return 1;
    }
    if (!options->mContactSheetFolder.empty()) {
        return ContactSheetCommand::Run(options->mContactSheetFolder, options->mContactSheetOut,
                                        *assetFolders);
    }
    if (!options->mScreensOut.empty()) {
        return ScreenSheetCommand::Run(options->mScreensOut, *assetFolders, options->mScreensOnly);
    }
    // A copy that the replay set-up and the defaults below can work on, while `options` keeps what
    // the player typed.
    Options run = *options;
    ReplaySession replay;
    if (!replay.Prepare(run, error)) {
        std::cerr << "gorvane: " << error << '\n';
        return 2;
    }
    if (run.mScene.empty()) {
        run.mScene = GameScenes::START_SCENE;
    }
    // The bot replays the same session for the same seed.
    run.mSeed = run.mSeed.value_or(run.mAutoplay ? 1 : ClockSeed());
    // Declared before the engine and therefore destroyed after it, as the engine works on this
    // platform to the end.
    auto platform = MakePlatform(run, *assetFolders, replay.GetScreen());
    engine::Engine engine(replay.Wrap(*platform, run));
    // The data folder has to exist before the strong hero's save is written into it.
    engine.GetFiles().CreateFolders(engine.GetDevice().GetDataPath());
    engine.GetResources().SetSearchFolders(*assetFolders);
    engine.GetDevice().Log("assets from " + assetFolders->back());
    engine::Random::InitState(*run.mSeed);
    // Must come before StartScene, so that the first scene already finds this save. If Find gives
    // no dungeon, the hero is prepared for the tutorial.
    if (options->mAutoplay && options->mStrongHero) {
        autoplay::StrongHero::WriteSave(
            autoplay::DungeonOrder::Find(options->mDungeon).value_or(DungeonId::ID::TUTORIAL));
    }
    GameScenes::RegisterAll(engine.GetScenes());
    const std::string& scene = run.mScene;
    if (!engine.StartScene(scene)) {
        std::cerr << "gorvane: unknown scene " << scene << '\n';
        return 2;
    }
    const long frames = options->mFrames;
    if (!options->mScreenshot.empty()) {
        // Captured from the last frame drawn.
        engine.mAfterFrame = [&engine, &options, frames, count = 0L]() mutable {
            // With 10 frames the capture is asked for after the 9th, and with 0 or 1 after the
            // first. The count matches once, so one picture is taken.
            if (++count == std::max(frames - 1, 1L)) {
                // The device writes bare names into the data folder; the player means this folder.
                engine.GetDevice().CaptureScreen(
                    std::filesystem::absolute(options->mScreenshot).string());
            }
        };
    }
    // Declared after the engine it refers to, so it is destroyed first.
    std::unique_ptr<autoplay::AutoplayBot> bot;
    if (options->mAutoplay) {
        autoplay::AutoplayConfig config;
        config.mDives = static_cast<int>(options->mDives);
        config.mMinutes = options->mMinutes;
        config.mSeed = static_cast<uint32_t>(options->mSeed.value_or(1));
        config.mFloors = static_cast<int>(options->mFloors);
        config.mFloorsPerDive = static_cast<int>(options->mDiveFloors);
        config.mReportPath = options->mReport;
        if (options->mGoal == "all") {
            config.mGoal = autoplay::AutoplayConfig::Goal::ALL;
        }
        // Asks the platform that was really made, not the option: a run that fell back to headless
        // because no window opened gets the virtual clock as well. The callback's bare pointer
        // holds because the platform outlives the bot.
        if (auto* headless = dynamic_cast<engine::HeadlessPlatform*>(platform.get())) {
            config.mClock = [headless](double seconds) {
                headless->GetHeadlessDevice().SetFixedTime(autoplay::VirtualClock::At(seconds));
            };
        } else {
            config.mStallShots = true;
        }
        bot = std::make_unique<autoplay::AutoplayBot>(engine, config);
        bot->Attach();
    }
    if (!replay.Attach(engine, error)) {
        std::cerr << "gorvane: " << error << '\n';
        return 2;
    }
    if (options->mMeasureStartup || options->mMeasureExit) {
        // Attached after the bot and the replay because the waiting mode wraps the event handler
        // it finds. If both measurements are asked for, waiting for the close wins.
        startup.Attach(engine, options->mMeasureExit ? autoplay::StartupMeter::Mode::WAIT_FOR_CLOSE
                                                     : autoplay::StartupMeter::Mode::QUIT_AT_TITLE);
    }
    FrameTimesMeter frameTimes;
    if (options->mFrameTimes) {
        frameTimes.Attach(engine);
    }
    if (replay.HasFrames()) {
        platform->RunMainLoop(engine, frames);
    }
    // A bot that reached its own end is left alone; one cut short is finished here with the reason
    // the loop stopped.
    if (bot != nullptr && !bot->IsFinished()) {
        bot->Finish(engine.IsQuitRequested() ? "quit" : "frame limit");
    }
    if (options->mFrameTimes) {
        frameTimes.Print(std::cout);
    }
    // The last save reaches the disk before the engine and its files go.
    Global::DestroyInstance();
    const int status = replay.Finish(std::cerr) ? 0 : 1;
    // Only a platform that draws frames takes the quick way out. Others return normally and their
    // destructors run, so whatever must be written in both cases belongs above this line.
    if (platform->DrawsFrames()) {
        EndWithoutTeardown(status);
    }
    return status;
}
