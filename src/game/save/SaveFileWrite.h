#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

// One save file: where it and its backup live and how to tell a good one.
struct SaveSlot {
    std::string mMainPath;
    std::string mBackupPath;
    std::function<bool(std::span<const uint8_t>)> mIsReadable;
    const char* mWhat = "";  // names the record in the debug log
};

// The bytes that are to become a slot's new main file.
struct SaveFileWrite {
    SaveSlot mSlot;
    std::vector<uint8_t> mBytes;
};
