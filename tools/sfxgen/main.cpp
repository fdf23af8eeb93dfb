// Writes every game sound as a WAV file into the given folder.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "Catalog.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: sfxgen OUTPUT_DIR [NAME...]\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    const std::vector<std::string> only(argv + 2, argv + argc);

    std::vector<std::future<bool>> jobs;
    for (const sfxgen::SoundEntry& sound : sfxgen::Catalog::All()) {
        if (!only.empty() && std::find(only.begin(), only.end(), sound.mName) == only.end()) {
            continue;
        }
        jobs.push_back(std::async(std::launch::async, [&sound, &dir] {
            const auto path = dir / (std::string(sound.mName) + ".wav");
            const bool ok = sfxgen::WavFile::Write(path.string(), sfxgen::Catalog::Make(sound));
            if (!ok) {
                std::fprintf(stderr, "sfxgen: cannot write %s\n", path.c_str());
            }
            return ok;
        }));
    }
    bool allOk = true;
    for (auto& job : jobs) {
        allOk = job.get() && allOk;
    }
    return allOk ? 0 : 1;
}
