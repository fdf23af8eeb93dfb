/*
 * Tests saving on a background thread by placing GatedFileSystem under the writer: real files,
 * plus a gate that holds up syncs and a list of the steps taken. A typical test shuts the gate,
 * starts a save, acts while the write is stuck, then opens the gate and waits for the result. That
 * shows whether the caller is held up, whether steps keep their order, when a write is skipped,
 * and what loading or quitting does during a write. The test thread and the writer's thread share
 * the gate, so its state is guarded by mMutex.
 */
#include "game/save/SaveWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "SaveFixture.h"
#include "game/save/BoxManager.h"

namespace {

// The real files, recording each changing step; syncs wait while the gate is shut.
class GatedFileSystem : public engine::PosixFileSystem {
public:
    void Shut() { SetOpen(false); }
    void Open() { SetOpen(true); }
    // Returns once a write waits at the shut gate.
    void WaitUntilHeld() {
        std::unique_lock<std::mutex> lock(mMutex);
        // Waits for WaitOpen() to raise mHeld. Without this a test could go on before the writer
        // had begun the write.
        mChanged.wait(lock, [this] { return mHeld > 0; });
    }
    std::vector<std::string> TakeSteps() {
        std::lock_guard<std::mutex> lock(mMutex);
        // Hands out the list and leaves an empty one, so a call returns only the steps since the
        // last call.
        return std::exchange(mSteps, {});
    }

    bool Remove(const std::string& path) override {
        // Noted before the real call, so a step that then fails is in the list too.
        Note("remove " + path);
        return PosixFileSystem::Remove(path);
    }
    bool Rename(const std::string& from, const std::string& to) override {
        Note("rename " + from + " " + to);
        return PosixFileSystem::Rename(from, to);
    }
    std::unique_ptr<engine::WritableFile> Create(const std::string& path) override {
        Note("create " + path);
        auto file = PosixFileSystem::Create(path);
        // The wrapper keeps a reference to this file system to reach the gate and the list. A
        // failed create is passed on as null.
        return file ? std::make_unique<File>(*this, std::move(file)) : nullptr;
    }
    bool SyncFolder(const std::string& folder) override {
        Note("sync folder");
        return PosixFileSystem::SyncFolder(folder);
    }

private:
    class File : public engine::WritableFile {
    public:
        File(GatedFileSystem& owner, std::unique_ptr<engine::WritableFile> real)
            : mOwner(owner), mReal(std::move(real)) {}
        // Writes and closes pass straight through, neither held nor noted; only Sync() meets the
        // gate.
        bool Write(const uint8_t* data, size_t size) override { return mReal->Write(data, size); }
        bool Sync() override {
            // WaitOpen() must have released mMutex before Note() locks it, since std::mutex cannot
            // be locked twice by one thread.
            mOwner.WaitOpen();
            mOwner.Note("sync");
            return mReal->Sync();
        }
        bool Close() override { return mReal->Close(); }

    private:
        GatedFileSystem& mOwner;
        std::unique_ptr<engine::WritableFile> mReal;
    };

    void SetOpen(bool open) {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mOpen = open;
        }
        // Notified after the lock is released, so a woken thread can take the mutex at once.
        mChanged.notify_all();
    }
    void WaitOpen() {
        std::unique_lock<std::mutex> lock(mMutex);
        // Raised even when the gate is open, and announced for WaitUntilHeld(). With an open gate
        // the wait below returns immediately.
        ++mHeld;
        mChanged.notify_all();
        // Gives up the mutex while waiting, which is what lets SetOpen() get in and open the gate.
        mChanged.wait(lock, [this] { return mOpen; });
        --mHeld;
    }
    void Note(const std::string& step) {
        std::lock_guard<std::mutex> lock(mMutex);
        mSteps.push_back(step);
    }

    std::mutex mMutex;
    std::condition_variable mChanged;
    bool mOpen = true;
    int mHeld = 0;
    std::vector<std::string> mSteps;
};

class SaveWriterTest : public SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        // Takes the place of mFiles, which the base SetUp() has just installed.
        mPlatform->SetFileSystem(&mGated);
        SaveWriter::SetBackground(true);
    }
    void TearDown() override {
        // Opened first, because the base TearDown() destroys Global, which waits for pending
        // writes. A test that ended early with the gate shut would hang there.
        mGated.Open();
        SaveFixture::TearDown();
        // The setting is static and would otherwise carry over into later tests.
        SaveWriter::SetBackground(false);
    }

    GatedFileSystem mGated;
};

TEST_F(SaveWriterTest, TheFrameDoesNotWaitForTheDisk) {
    Global& g = Global::Instance();
    g.GetPlayerSD().mMoney = 12;
    mGated.Shut();
    g.SavePlayerSD();  // returns although the sync cannot finish
    // The save file appears under its own name only after the sync, so it cannot exist yet.
    EXPECT_FALSE(FileExists(Global::PLAYER_SAVE_PATH));
    mGated.Open();
    g.WaitForSaves();
    EXPECT_TRUE(FileExists(Global::PLAYER_SAVE_PATH));
    EXPECT_TRUE(Logged("ketl save success : player save data"));
    EXPECT_EQ(Restart().GetPlayerSD().mMoney, 12);
}

TEST_F(SaveWriterTest, TheStepsOnDiskKeepTheirOrder) {
    const auto saveTwice = [this] {
        Global& g = Restart();
        g.GetPlayerSD().mMoney = 1;
        g.SavePlayerSD();
        g.WaitForSaves();  // else the second save's bytes replace the first's unwritten ones
        g.GetPlayerSD().mMoney = 2;
        g.SavePlayerSD();
        g.WaitForSaves();
        return mGated.TakeSteps();
    };
    const std::vector<std::string> inBackground = saveTwice();
    SaveWriter::SetBackground(false);
    // Main and backup are removed so the second run begins with the same folder as the first;
    // files already there could change the steps.
    std::filesystem::remove(PathOf(Global::PLAYER_SAVE_PATH));
    std::filesystem::remove(PathOf(Global::PLAYER_SAVE_BK_PATH));
    const std::vector<std::string> atOnce = saveTwice();
    EXPECT_EQ(inBackground, atOnce);
    // Keeps two empty or very short lists from passing as equal.
    EXPECT_GE(atOnce.size(), 8u);
}

TEST_F(SaveWriterTest, UnchangedBytesAreNotWrittenAgain) {
    Global& g = Global::Instance();
    g.GetPlayerSD().mMoney = 5;
    g.SavePlayerSD();
    g.WaitForSaves();
    // Discards the steps of the first save, so that only those of the repeats are looked at.
    mGated.TakeSteps();
    g.SavePlayerSD();
    g.SavePlayerSD();
    g.WaitForSaves();
    EXPECT_TRUE(mGated.TakeSteps().empty());
    g.GetPlayerSD().mMoney = 6;
    g.SavePlayerSD();
    g.WaitForSaves();
    EXPECT_FALSE(mGated.TakeSteps().empty());
}

// The disk holds 1, a write of 2 is held at its sync, and 1 is saved again. If that last save were
// skipped for matching the disk, 2 would land afterwards and the load would give 2.
TEST_F(SaveWriterTest, GoingBackToTheStateOnDiskWhileANewerOneIsWrittenEndsInTheOlder) {
    Global& g = Global::Instance();
    g.GetPlayerSD().mMoney = 1;
    g.SavePlayerSD();
    g.WaitForSaves();
    g.GetPlayerSD().mMoney = 2;
    mGated.Shut();
    g.SavePlayerSD();
    mGated.WaitUntilHeld();  // being written: the disk still holds 1
    g.GetPlayerSD().mMoney = 1;
    g.SavePlayerSD();  // the same bytes as the disk now, but not once 2 has landed
    mGated.Open();
    g.WaitForSaves();
    EXPECT_EQ(Restart().GetPlayerSD().mMoney, 1);
}

// The opener lets the write finish a little later, from another thread, as a
// slow disk would; the load must see the box whenever that happens.
TEST_F(SaveWriterTest, ABoxLoadedWhileItsSaveIsStillBeingWrittenHoldsWhatWasSaved) {
    {
        // This box is gone before the next one loads, so the axe can only come from the save.
        BoxManager box;
        box.LoadBoxData();
        box.AddWeaponData(WeaponId::ID::AXE, 7, 0);
        mGated.Shut();
        box.SaveBoxData();
    }
    std::thread opener([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        mGated.Open();
    });
    BoxManager again;  // the blacksmith entered once more
    again.LoadBoxData();
    // Joined before the assertion: a failing ASSERT leaves the function, and destroying a thread
    // that is still joinable ends the program.
    opener.join();
    ASSERT_EQ(again.CountDataNum(true), 1);
    EXPECT_EQ(again.GetData(true, 0)->mLevel, 7);
}

TEST_F(SaveWriterTest, QuittingWaitsForTheLastWrite) {
    Global& g = Global::Instance();
    g.GetPlayerSD().mMoney = 99;
    mGated.Shut();
    g.SavePlayerSD();
    std::thread opener([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        mGated.Open();
    });
    Global::DestroyInstance();
    // Checked before the join, right after DestroyInstance() returns. Had it not waited for the
    // opener's 50 ms, the file would be missing.
    EXPECT_TRUE(FileExists(Global::PLAYER_SAVE_PATH));
    opener.join();
    EXPECT_EQ(Restart().GetPlayerSD().mMoney, 99);
}

}  // namespace
