#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "game/save/SaveFileWrite.h"
#include "game/save/SaveStore.h"

// Writes save files, several at once as one commit, on a thread of its own so
// that no frame waits on the disk; the steps on disk keep their order. A save
// whose bytes are already on disk is not written again. A save that fails is
// kept and goes again with the next one, so records that changed together
// still land together. Debug-log lines and failures reach the main thread
// through Poll.
class SaveWriter {
public:
    SaveWriter();
    // Waits for the last write.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Writes on the calling thread from now on (tests that fail steps on cue,
    // builds without threads).
    static void SetBackground(bool background);

    // Finishes a commit that a stop broke off; before anything is loaded.
    void Recover();
    // The main file `path` now holds `bytes` (as just loaded).
    void KnowOnDisk(const std::string& path, std::vector<uint8_t> bytes);
    void Save(std::vector<SaveFileWrite> writes);
    // Blocks until every save handed over is written or failed.
    void Wait();
    // Hands the writer's log lines to the engine's debug log, and counts the
    // writes the file system lost afterwards as failed saves.
    void Poll();

    // Saves that failed since the process started.
    int GetFailureCount() const;
    bool HasUnsaved() const;

private:
    struct Batch {
        SaveStore mStore;
        std::vector<SaveFileWrite> mWrites;
    };

    void Run();
    // Writes the batch in flight; called without the lock, which guards only
    // the changes to it.
    void WriteInFlight(const SaveStore& store);
    // Puts `writes` into the pending batch, newer bytes of a path winning.
    void MergeIntoPending(std::vector<SaveFileWrite> writes);
    // The disk holds these bytes once the write in flight has landed.
    bool IsOnDisk(const SaveFileWrite& write) const;

    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::condition_variable mIdle;
    std::optional<SaveStore> mPendingStore;
    std::vector<SaveFileWrite> mPending;
    std::vector<SaveFileWrite> mInFlight;
    std::vector<SaveFileWrite> mUnsaved;
    std::map<std::string, std::vector<uint8_t>> mOnDisk;
    std::vector<std::string> mLogLines;
    bool mBusy = false;
    bool mStop = false;
    int mFailureCount = 0;
    int mSeenLostWrites = 0;
    std::thread mThread;
};
