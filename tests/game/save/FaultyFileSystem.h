#pragma once

#include <memory>
#include <string>

#include "engine/posix/PosixFileSystem.h"

// The real file system with a fault at the n-th changing step (create,
// write, sync, close, rename, remove). A crash stops every later change too,
// as a power cut would; a plain failure only fails that one step. A failing
// write still puts the first half of its bytes on disk. Syncs are steps like
// the others but do not reach the disk: the faults come from here, not from a
// power cut, and each fsync of a busy disk made these tests take many seconds.
class FaultyFileSystem : public engine::FileSystem {
public:
    enum class Mode { NONE, FAIL_ONE, CRASH };

    void Arm(Mode mode, int failAt) {
        mMode = mode;
        mFailAt = failAt;
        mSteps = 0;
    }
    int GetSteps() const { return mSteps; }
    // As a browser's storage refusing the write-back after the files were written.
    void LoseWrite() { ++mLostWrites; }
    int CountLostWrites() override { return mLostWrites; }

    bool Exists(const std::string& path) override { return mReal.Exists(path); }
    bool IsPresent(const std::string& path) override { return mReal.IsPresent(path); }
    bool Remove(const std::string& path) override { return Step() && mReal.Remove(path); }
    bool Rename(const std::string& from, const std::string& to) override {
        return Step() && mReal.Rename(from, to);
    }
    std::optional<std::vector<uint8_t>> Read(const std::string& path, size_t maxBytes) override {
        return mReal.Read(path, maxBytes);
    }
    std::optional<engine::FileHead> ReadHead(const std::string& path, size_t maxBytes) override {
        return mReal.ReadHead(path, maxBytes);
    }
    std::unique_ptr<engine::WritableFile> Create(const std::string& path) override {
        if (!Step()) {
            return nullptr;
        }
        auto file = mReal.Create(path);
        return file ? std::make_unique<File>(*this, std::move(file)) : nullptr;
    }
    bool SyncFolder(const std::string&) override { return Step(); }
    bool CreateFolders(const std::string& folder) override { return mReal.CreateFolders(folder); }
    std::vector<std::string> List(const std::string& folder) override { return mReal.List(folder); }

private:
    class File : public engine::WritableFile {
    public:
        File(FaultyFileSystem& owner, std::unique_ptr<engine::WritableFile> real)
            : mOwner(owner), mReal(std::move(real)) {}
        bool Write(const uint8_t* data, size_t size) override {
            if (!mOwner.Step()) {
                mReal->Write(data, size / 2);
                return false;
            }
            return mReal->Write(data, size);
        }
        bool Sync() override { return mOwner.Step(); }
        bool Close() override {
            const bool allowed = mOwner.Step();
            return mReal->Close() && allowed;
        }

    private:
        FaultyFileSystem& mOwner;
        std::unique_ptr<engine::WritableFile> mReal;
    };

    // False when this step is the faulty one, or comes after a crash.
    bool Step() {
        const int step = mSteps++;
        switch (mMode) {
            case Mode::NONE:
                return true;
            case Mode::FAIL_ONE:
                return step != mFailAt;
            case Mode::CRASH:
                return step < mFailAt;
        }
        return true;
    }

    engine::PosixFileSystem mReal;
    Mode mMode = Mode::NONE;
    int mFailAt = 0;
    int mSteps = 0;
    int mLostWrites = 0;
};
