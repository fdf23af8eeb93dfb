#pragma once

#include <fstream>
#include <string>
#include <vector>

namespace tools {

// What a generator wrote, one path a line relative to its output folder. The
// build treats the manifest as the generator's output: it is written last,
// so it exists only when every file does.
inline bool WriteManifest(const std::string& path, const std::vector<std::string>& files) {
    std::ofstream out(path, std::ios::trunc);
    for (const std::string& file : files) {
        out << file << '\n';
    }
    out.close();
    return static_cast<bool>(out);
}

}  // namespace tools
