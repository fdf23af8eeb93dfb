/*
 * Gives the save tests a platform that works through mFiles and a Global that is dropped before
 * and after each test. Restart() stands for a new run: it destroys the instance, so the values it
 * returns must come from disk. The byte and existence helpers reach the data folder through the
 * standard library, past mFiles, so they neither count as steps nor meet an armed fault.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../GameFixture.h"
#include "FaultyFileSystem.h"
#include "game/save/Global.h"

// A fresh data folder whose file steps can be made to fail, and a Global
// that is created anew by each test.
class SaveFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        mPlatform->SetFileSystem(&mFiles);
        // Dropped after the swap, so the next Instance() starts with mFiles in place.
        Global::DestroyInstance();
    }
    void TearDown() override {
        // Must come before mFiles is detached, since destroying Global can still finish a pending
        // write.
        Global::DestroyInstance();
        mPlatform->SetFileSystem(nullptr);
        GameFixture::TearDown();
    }

    // As a restart of the game: the next Instance() loads from disk.
    Global& Restart() {
        Global::DestroyInstance();
        mPlatform->GetHeadlessDevice().ClearLog();
        return Global::Instance();
    }

    // The names start with a slash, as in "/keep". They are joined as text because path's
    // operator/ would take such a name as absolute and lose the folder.
    std::string PathOf(const char* name) const { return mDataDir.string() + name; }

    std::vector<uint8_t> ReadBytes(const char* name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        // A file that cannot be opened gives an empty vector, not an error.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteBytes(const char* name, const std::vector<uint8_t>& bytes) const {
        std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    bool FileExists(const char* name) const { return std::filesystem::exists(PathOf(name)); }

    bool Logged(const std::string& line) const {
        const auto& log = mPlatform->GetHeadlessDevice().GetLog();
        return std::find(log.begin(), log.end(), line) != log.end();
    }
    bool LoggedStarting(const std::string& prefix) const {
        const auto& log = mPlatform->GetHeadlessDevice().GetLog();
        return std::any_of(log.begin(), log.end(),
                           [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }

    FaultyFileSystem mFiles;
};
