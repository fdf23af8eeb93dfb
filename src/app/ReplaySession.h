#pragma once

#include <memory>
#include <ostream>
#include <string>

#include "app/Options.h"
#include "engine/ReplayPlayer.h"
#include "engine/ReplayReader.h"
#include "engine/ReplayRecorder.h"
#include "engine/ReplayWriter.h"

namespace engine {
class Engine;
}

// --record and --replay: puts a recorder or a player between the platform
// and the engine. A replay plays into a data folder of its own (a fresh one
// unless --data-dir names an empty one), so a player's saves are never touched.
class ReplaySession {
public:
    // Reads the replay's header and fills the folder it plays in; fills in
    // what the run takes from the replay (seed, scene, language, folder).
    bool Prepare(Options& run, std::string& error);
    // The recording's or the replay's screen, in pixels.
    engine::Vec2 GetScreen() const { return mReader.GetHeader().mScreen; }
    // The platform the engine should run on.
    engine::Platform& Wrap(engine::Platform& platform, const Options& run);
    // Just before the first frame: a recording takes the saves the run starts
    // from (a strong hero's included) into its header.
    bool Attach(engine::Engine& engine, std::string& error);
    // Whether the replay has frames to play (a recording always has).
    bool HasFrames();
    // Ends the recording or tells how the replay went; false on a fault.
    bool Finish(std::ostream& err);

private:
    bool PrepareReplay(Options& run, std::string& error);

    engine::ReplayHeader mHeader;
    engine::ReplayWriter mWriter;
    engine::ReplayReader mReader;
    std::unique_ptr<engine::ReplayRecorder> mRecorder;
    std::unique_ptr<engine::ReplayPlayer> mPlayer;
    std::string mRecordPath;
    std::string mReplayPath;
};
