/*
 * Moves saves through three lists guarded by one mutex: pending until a writer takes them, in
 * flight during the disk work, and unsaved when a commit fails with nothing newer waiting. Save
 * fills the pending list, then wakes the worker thread or runs the same write on the caller.
 * Results come back as log lines and a failure count, and Poll passes the lines to the engine.
 * Recover belongs before the first load and KnowOnDisk after a load, so that Save can skip
 * unchanged bytes.
 */
#include "game/save/SaveWriter.h"

#include <algorithm>
#include <utility>

#include "game/save/SaveSlots.h"

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
bool sBackground = false;  // no threads in this build
#else
bool sBackground = true;
#endif

std::string WhatOf(const std::vector<SaveFileWrite>& writes) {
    std::string what;
    for (const SaveFileWrite& write : writes) {
        what += (what.empty() ? "" : ", ") + std::string(write.mSlot.mWhat);
    }
    return what;
}

// The main path alone identifies a file; bytes and label may differ.
bool SamePath(const SaveFileWrite& a, const SaveFileWrite& b) {
    return a.mSlot.mMainPath == b.mSlot.mMainPath;
}

}  // namespace

SaveWriter::SaveWriter() = default;

SaveWriter::~SaveWriter() {
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep. Run leaves its loop only when nothing is pending, so a waiting batch is
        // still written before the join returns.
        mStop = true;
    }
    mWake.notify_all();
    if (mThread.joinable()) {
        mThread.join();
    }
    Poll();
}

void SaveWriter::SetBackground(bool background) {
    sBackground = background;
}

void SaveWriter::Recover() {
    const std::optional<SaveStore> store = SaveStore::FromEngine();
    if (!store) {
        return;
    }
    const std::string folder = store->GetDataPath();
    std::string error;
    if (!store->Recover(folder + SaveSlots::JOURNAL_PATH, SaveSlots::All(folder), error)) {
        store->Log("ketl recover error : " + error);
    }
}

// Without an entry here, the first Save of a file writes it even when its bytes are unchanged.
void SaveWriter::KnowOnDisk(const std::string& path, std::vector<uint8_t> bytes) {
    std::lock_guard<std::mutex> lock(mMutex);
    mOnDisk[path] = std::move(bytes);
}

// The caller holds the mutex. A write in flight counts before mOnDisk: if the disk holds A, B is
// in flight and A is saved again, comparing with mOnDisk would drop A and leave B on disk.
bool SaveWriter::IsOnDisk(const SaveFileWrite& write) const {
    const auto inFlight = std::find_if(mInFlight.begin(), mInFlight.end(),
                                       [&](const auto& other) { return SamePath(other, write); });
    if (inFlight != mInFlight.end()) {
        return inFlight->mBytes == write.mBytes;
    }
    const auto found = mOnDisk.find(write.mSlot.mMainPath);
    return found != mOnDisk.end() && found->second == write.mBytes;
}

void SaveWriter::MergeIntoPending(std::vector<SaveFileWrite> writes) {
    for (SaveFileWrite& write : writes) {
        const auto same = std::find_if(mPending.begin(), mPending.end(), [&](const auto& pending) {
            return SamePath(pending, write);
        });
        // Replaced without asking IsOnDisk: skipping the new bytes would let the older pending
        // ones be written. This also keeps one entry per path.
        if (same != mPending.end()) {
            *same = std::move(write);
        } else if (!IsOnDisk(write)) {
            mPending.push_back(std::move(write));
        }
    }
}

void SaveWriter::Save(std::vector<SaveFileWrite> writes) {
    const std::optional<SaveStore> store = SaveStore::FromEngine();
    if (!store) {
        return;
    }
    std::unique_lock<std::mutex> lock(mMutex);
    // What failed before goes with this save, unless this save has newer bytes.
    for (SaveFileWrite& unsaved : mUnsaved) {
        if (std::none_of(writes.begin(), writes.end(),
                         [&](const auto& write) { return SamePath(write, unsaved); })) {
            writes.push_back(std::move(unsaved));
        }
    }
    mUnsaved.clear();
    // WriteInFlight erased the failed paths from mOnDisk, so the comparison in here does not take
    // them for unchanged.
    MergeIntoPending(std::move(writes));
    if (mPending.empty()) {
        return;
    }
    mPendingStore = store;
    if (sBackground) {
        // The thread starts with the first background save that has something to write, and then
        // serves the later ones.
        if (!mThread.joinable()) {
            mThread = std::thread([this] { Run(); });
        }
        lock.unlock();
        mWake.notify_one();
        return;
    }
    mInFlight = std::exchange(mPending, {});
    // WriteInFlight takes the mutex itself, and a std::mutex must not be locked twice by one
    // thread.
    lock.unlock();
    WriteInFlight(*store);
    Poll();
}

void SaveWriter::Run() {
    std::unique_lock<std::mutex> lock(mMutex);
    for (;;) {
        // The condition is tested before sleeping, so a Save that notified before this thread got
        // here is still seen.
        mWake.wait(lock, [this] { return mStop || !mPending.empty(); });
        if (mPending.empty()) {
            return;  // stopped, with nothing left to write
        }
        // Copied under the lock, because a Save during the write may replace mPendingStore.
        const SaveStore store = *mPendingStore;
        mInFlight = std::exchange(mPending, {});
        // Set in the same locked section that empties mPending; otherwise Wait could see no work
        // while this batch is still unwritten.
        mBusy = true;
        lock.unlock();
        WriteInFlight(store);
        lock.lock();
        mBusy = false;
        mIdle.notify_all();
    }
}

void SaveWriter::WriteInFlight(const SaveStore& store) {
    const std::vector<SaveFileWrite>& writes = mInFlight;
    std::vector<std::string> lines;
    // Store messages are gathered locally and joined to mLogLines at the end. The callback refers
    // to a local, so this store must not outlive the call.
    const SaveStore logged =
        store.WithLog([&lines](const std::string& line) { lines.push_back(line); });
    const std::string folder = logged.GetDataPath();
    const std::string journalPath = folder + SaveSlots::JOURNAL_PATH;
    std::string error;
    // A commit left half done by an earlier failure is finished first.
    const bool saved = logged.Recover(journalPath, SaveSlots::All(folder), error) &&
                       logged.Commit(writes, journalPath, error);
    std::lock_guard<std::mutex> lock(mMutex);
    // The list is emptied under the same lock that updates mOnDisk, so IsOnDisk never sees a state
    // between the two.
    std::vector<SaveFileWrite> landed = std::exchange(mInFlight, {});
    if (saved) {
        for (SaveFileWrite& write : landed) {
            lines.push_back(std::string("ketl save success : ") + write.mSlot.mWhat);
            mOnDisk[write.mSlot.mMainPath] = std::move(write.mBytes);
        }
    } else {
        lines.push_back("ketl save error : " + WhatOf(landed) + " : " + error);
        ++mFailureCount;
        // A broken commit may still be finished by the next one: what these
        // files will hold is no longer known.
        for (const SaveFileWrite& write : landed) {
            mOnDisk.erase(write.mSlot.mMainPath);
        }
        // A save already waiting is the next save point: the failed files go
        // with it; otherwise they wait for the next one.
        std::vector<SaveFileWrite>& target = mPending.empty() ? mUnsaved : mPending;
        for (SaveFileWrite& write : landed) {
            // An entry already waiting is newer and stays: if bytes 1 failed while bytes 2 are
            // pending, only bytes 2 are tried again.
            if (std::none_of(target.begin(), target.end(),
                             [&](const auto& other) { return SamePath(other, write); })) {
                target.push_back(std::move(write));
            }
        }
    }
    mLogLines.insert(mLogLines.end(), lines.begin(), lines.end());
}

void SaveWriter::Wait() {
    {
        std::unique_lock<std::mutex> lock(mMutex);
        // Files in mUnsaved do not hold this up; they wait for another Save, not for the worker.
        mIdle.wait(lock, [this] { return !mBusy && mPending.empty(); });
    }
    Poll();
}

void SaveWriter::Poll() {
    const std::optional<SaveStore> store = SaveStore::FromEngine();
    // The store's count is a running total: a rise from 2 to 5 adds three failures. Without a
    // store the total counts as unchanged.
    const int lost = store ? store->CountLostWrites() : mSeenLostWrites;
    std::vector<std::string> lines;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        // Taken under the lock but logged after its release, so the engine's log does not hold up
        // the worker.
        lines.swap(mLogLines);
        if (lost > mSeenLostWrites) {
            // Told like a failed save; what is on disk is no longer known, so
            // the next save point writes every record again.
            mFailureCount += lost - mSeenLostWrites;
            mSeenLostWrites = lost;
            mOnDisk.clear();
        }
    }
    for (const std::string& line : lines) {
        SaveStore::LogToEngine(line);
    }
}

int SaveWriter::GetFailureCount() const {
    std::lock_guard<std::mutex> lock(mMutex);
    return mFailureCount;
}

bool SaveWriter::HasUnsaved() const {
    std::lock_guard<std::mutex> lock(mMutex);
    // mBusy covers the batch in flight, which has left mPending but may still fail.
    return !mUnsaved.empty() || !mPending.empty() || mBusy;
}
