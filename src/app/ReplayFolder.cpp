/*
 * Moves save files between a data folder and the list a replay carries. IsSave decides by name
 * what counts as a save, and both directions rely on it: Collect reads only such files, and Fill
 * refuses a folder that already has one. MakeTemporary supplies a folder for when the user names
 * none.
 */
#include "app/ReplayFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace {
constexpr const char* kSaveSuffix = ".bytes";
}  // namespace

// The name must be longer than the suffix, which keeps out a bare ".bytes" and keeps the
// subtraction from wrapping. For "a.bytes", 7 - 6 = 1, so the comparison starts at the dot.
bool ReplayFolder::IsSave(const std::string& name) {
    const std::string suffix = kSaveSuffix;
    return engine::ReplayHeader::IsPlainName(name) && name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::vector<engine::ReplayFile> ReplayFolder::Collect(engine::FileSystem& files,
                                                      const std::string& folder) {
    std::vector<std::string> names = files.List(folder);
    // Sorting makes the result independent of the order of the listing, including which saves are
    // kept when there are more than MAX_FILES.
    std::sort(names.begin(), names.end());
    std::vector<engine::ReplayFile> saves;
    for (const std::string& name : names) {
        if (!IsSave(name) || saves.size() >= engine::ReplayHeader::MAX_FILES) {
            continue;
        }
        auto bytes = files.Read(folder + "/" + name, engine::ReplayHeader::MAX_FILE_BYTES);
        // A save that cannot be read within the size limit is left out, and the rest are still
        // collected.
        if (bytes) {
            saves.push_back({name, std::move(*bytes)});
        }
    }
    return saves;
}

bool ReplayFolder::Fill(engine::FileSystem& files, const std::string& folder,
                        const std::vector<engine::ReplayFile>& saves, std::string& error) {
    if (!files.CreateFolders(folder)) {
        error = "cannot make " + folder;
        return false;
    }
    const auto names = files.List(folder);
    // Only saves block the folder; files with other names may stay.
    if (std::any_of(names.begin(), names.end(), IsSave)) {
        error = folder + " already holds saves; a replay needs a folder of its own";
        return false;
    }
    for (const engine::ReplayFile& save : saves) {
        const std::string path = folder + "/" + save.mName;
        auto file = files.Create(path);
        // Close is checked as well, so an error reported only then still counts as a failed write.
        if (file == nullptr || !file->Write(save.mBytes.data(), save.mBytes.size()) ||
            !file->Close()) {
            error = "cannot write " + path;
            return false;
        }
    }
    return true;
}

std::string ReplayFolder::MakeTemporary(std::string& error) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp != nullptr ? tmp : "/tmp") + "/gorvane-replay-XXXXXX";
    // mkdtemp replaces the six X's in the string itself, so `pattern` then holds the real folder
    // name.
    if (mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a folder for the replay's saves";
        return "";
    }
    return pattern;
}
