// Writes every game sound as a WAV file under OUT_DIR/Sounds, then lists them.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "Catalog.h"
#include "Manifest.h"
#include "WavFile.h"

namespace {

// Exit code 2 marks a bad command line, as opposed to 1 for a failed write.
int Usage() {
    std::fprintf(stderr,
                 "usage: sfxgen OUT_DIR MANIFEST [NAME...]  write the sounds (or the named ones)\n"
                 "                                          under OUT_DIR, then list them in\n"
                 "                                          MANIFEST\n"
                 "       sfxgen --list                      print the paths the tool writes\n");
    return 2;
}

// Shared by the listing, the manifest and the file writing, so all three agree on a path.
std::string PathOf(const sfxgen::SoundEntry& sound) {
    return "Sounds/" + std::string(sound.mName) + ".wav";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const sfxgen::SoundEntry& sound : sfxgen::Catalog::All()) {
            std::printf("%s\n", PathOf(sound).c_str());
        }
        return 0;
    }
    // The dash test keeps a mistyped option from being taken for the output folder.
    if (argc < 3 || argv[1][0] == '-') {
        return Usage();
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    // The error-code form does not throw; without the folder, the writes below fail and are
    // reported.
    std::filesystem::create_directories(dir / "Sounds", error);
    // Empty when no names follow the manifest, which selects every sound.
    const std::vector<std::string> only(argv + 3, argv + argc);

    std::vector<std::string> written;
    std::vector<std::future<bool>> jobs;
    for (const sfxgen::SoundEntry& sound : sfxgen::Catalog::All()) {
        if (!only.empty() && std::find(only.begin(), only.end(), sound.mName) == only.end()) {
            continue;
        }
        written.push_back(PathOf(sound));
        // Jobs hold references to dir and sound, so both must last until the loop below has
        // collected every result.
        jobs.push_back(std::async(std::launch::async, [&sound, &dir] {
            const auto path = dir / PathOf(sound);
            const bool ok = sfxgen::WavFile::Write(path.string(), sfxgen::Catalog::Make(sound));
            if (!ok) {
                std::fprintf(stderr, "sfxgen: cannot write %s\n", path.c_str());
            }
            return ok;
        }));
    }
    bool allOk = true;
    for (auto& job : jobs) {
        // get() comes first so that every job is waited for, even after a failure.
        allOk = job.get() && allOk;
    }
    // The manifest is written only when every sound succeeded.
    return allOk && tools::WriteManifest(argv[2], written) ? 0 : 1;
}
