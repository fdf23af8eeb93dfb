#pragma once

#include <string>
#include <vector>

#include "engine/FileSystem.h"
#include "engine/ReplayHeader.h"

// The saves of a data folder, as a replay carries them.
class ReplayFolder {
public:
    // The save files of `folder`, as many and as large as a replay holds.
    static std::vector<engine::ReplayFile> Collect(engine::FileSystem& files,
                                                   const std::string& folder);
    // Makes `folder` (which must hold no saves) hold exactly `saves`.
    static bool Fill(engine::FileSystem& files, const std::string& folder,
                     const std::vector<engine::ReplayFile>& saves, std::string& error);
    // A new empty folder for one replay's saves.
    static std::string MakeTemporary(std::string& error);

private:
    static bool IsSave(const std::string& name);
};
