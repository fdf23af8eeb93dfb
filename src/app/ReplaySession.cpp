/*
 * Carries one run through recording or replaying. The calls go in order: Prepare stores the paths
 * and loads a replay's settings, Wrap puts the recorder or player around the platform, Attach ties
 * it to the engine, and Finish reports the result. mRecorder and mPlayer tell the later steps
 * which mode is on; with neither set, they have nothing to do.
 */
#include "app/ReplaySession.h"

#include <iostream>

#include "app/ReplayFolder.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/posix/PosixFileSystem.h"

bool ReplaySession::Prepare(Options& run, std::string& error) {
    mRecordPath = run.mRecord;
    mReplayPath = run.mReplay;
    return mReplayPath.empty() || PrepareReplay(run, error);
}

bool ReplaySession::PrepareReplay(Options& run, std::string& error) {
    if (!mReader.Open(mReplayPath, error)) {
        return false;
    }
    const engine::ReplayHeader& header = mReader.GetHeader();
    // These overwrite the run's own options, so Prepare has to come before anything that uses
    // them.
    run.mSeed = header.mSeed;
    run.mScene = header.mScene;
    run.mLanguage = header.mLanguage;
    if (run.mDataDir.empty()) {
        run.mDataDir = ReplayFolder::MakeTemporary(error);
        if (run.mDataDir.empty()) {
            return false;
        }
        std::cerr << "gorvane: the replay plays into " << run.mDataDir << '\n';
    }
    engine::PosixFileSystem files;
    // Fill fails if the folder already holds saves, which protects a folder given with --data-dir.
    return ReplayFolder::Fill(files, run.mDataDir, header.mFiles, error);
}

engine::Platform& ReplaySession::Wrap(engine::Platform& platform, const Options& run) {
    // A replay is tested first, so mRecorder and mPlayer are never both set by one call.
    if (!mReplayPath.empty()) {
        mPlayer = std::make_unique<engine::ReplayPlayer>(platform, mReader);
        return *mPlayer;
    }
    if (mRecordPath.empty()) {
        return platform;
    }
    mHeader.mSeed = run.mSeed.value_or(0);
    // Asked of the device because run.mLanguage may be empty when --lang is not given.
    mHeader.mLanguage = platform.GetDevice().GetSystemLanguage();
    mHeader.mScene = run.mScene;
    mHeader.mScreen = platform.GetScreenSize();
    mRecorder = std::make_unique<engine::ReplayRecorder>(platform, mWriter);
    return *mRecorder;
}

bool ReplaySession::Attach(engine::Engine& engine, std::string& error) {
    if (mRecorder != nullptr) {
        // The saves as the first frame finds them, whatever was written since the start.
        mHeader.mFiles = ReplayFolder::Collect(engine.GetFiles(), engine.GetDevice().GetDataPath());
        // The writer opens only now because its header needs the saves, and those are collected
        // just above.
        if (!mWriter.Open(mRecordPath, mHeader, error)) {
            return false;
        }
        mRecorder->Attach(engine);
    }
    if (mPlayer != nullptr) {
        // The callback refers to the engine, so the engine must still exist when the player
        // finishes.
        mPlayer->mOnFinished = [&engine] { engine.RequestQuit(); };
    }
    return true;
}

bool ReplaySession::HasFrames() {
    return mPlayer == nullptr || !mReader.AtEnd();
}

bool ReplaySession::Finish(std::ostream& err) {
    // Closing can fail too, and the recording then counts as not written.
    if (mWriter.IsOpen() && !mWriter.Close()) {
        err << "gorvane: could not write the replay " << mRecordPath << '\n';
        return false;
    }
    if (mPlayer == nullptr) {
        return true;
    }
    if (!mReader.GetError().empty()) {
        err << "gorvane: the replay stopped at a damaged " << mReader.GetError() << '\n';
        return false;
    }
    // A recording that was cut off is reported but still counts as success, unlike a damaged one.
    if (mReader.IsCutShort()) {
        err << "gorvane: the replay ends early: its recording was cut off after "
            << mReader.GetFramesRead() << " frames\n";
    }
    return true;
}
