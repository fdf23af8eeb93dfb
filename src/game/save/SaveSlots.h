#pragma once

#include <string>
#include <vector>

#include "game/save/SaveCodec.h"
#include "game/save/SaveFileWrite.h"

// The save files of a data folder, each with the check that tells a good one.
class SaveSlots {
public:
    // Names the files of a commit of several; finished at the next start.
    static constexpr const char* JOURNAL_PATH = "/gncommit.txt";
    // How the debug log names each record.
    static constexpr const char* SYSTEM_WHAT = "system save data";
    static constexpr const char* PLAYER_WHAT = "player save data";
    static constexpr const char* BOX_WHAT = "box save data";

    static SaveSlot System(const std::string& folder);
    static SaveSlot Player(const std::string& folder);
    static SaveSlot Box(const std::string& folder);
    static std::vector<SaveSlot> All(const std::string& folder);

    template <class Record>
    static SaveSlot Of(const SaveCodec<Record>& codec, const std::string& mainPath,
                       const std::string& backupPath, const char* what) {
        return {mainPath, backupPath,
                [&codec](std::span<const uint8_t> bytes) {
                    Record probe;
                    std::string ignored;
                    return codec.Decode(bytes, probe, ignored);
                },
                what};
    }
};
