/*
 * Records that the shader cache was filled, as a three-line text file holding the shaders'
 * fingerprint, the driver's path and that driver file's identity. Write stores the identity at
 * that moment, and Matches computes it afresh from the stored path, so a changed driver is noticed
 * without the caller naming it. CacheFolder chooses the folder from environment values passed in,
 * which keeps it independent of the process's real environment.
 */
#include "engine/sdl/ShaderCacheMark.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {

constexpr const char* kMesaFolder = "/mesa_shader_cache";
constexpr const char* kMarkFile = "/gorvane_warmed_up";

// A file as it is now: replaced or rebuilt, it reads differently.
std::string Identity(const std::string& path) {
    // stat follows symbolic links, so a link pointed at another driver file also changes the
    // result. An empty result means the file can't be examined.
    struct stat info {};
    if (path.empty() || stat(path.c_str(), &info) != 0) {
        return {};
    }
    std::ostringstream out;
    out << path << ' ' << info.st_dev << ' ' << info.st_ino << ' ' << info.st_size << ' '
        << info.st_mtim.tv_sec << '.' << info.st_mtim.tv_nsec;
    return out.str();
}

bool IsSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

}  // namespace

std::string ShaderCacheMark::CacheFolder(const Environment& e) {
    if (IsSet(e.mShaderCacheDir)) {
        return e.mShaderCacheDir + std::string(kMesaFolder);
    }
    if (IsSet(e.mGlslCacheDir)) {
        return e.mGlslCacheDir + std::string(kMesaFolder);
    }
    // A relative XDG_CACHE_HOME is skipped, and the choice falls through to HOME: "/home/u" gives
    // "/home/u/.cache/mesa_shader_cache".
    if (IsSet(e.mXdgCacheHome) && e.mXdgCacheHome[0] == '/') {
        return e.mXdgCacheHome + std::string(kMesaFolder);
    }
    if (IsSet(e.mHome)) {
        return e.mHome + std::string("/.cache") + kMesaFolder;
    }
    return {};
}

ShaderCacheMark::Environment ShaderCacheMark::CurrentEnvironment() {
    Environment e;
    e.mShaderCacheDir = std::getenv("MESA_SHADER_CACHE_DIR");
    e.mGlslCacheDir = std::getenv("MESA_GLSL_CACHE_DIR");
    e.mXdgCacheHome = std::getenv("XDG_CACHE_HOME");
    e.mHome = std::getenv("HOME");
    return e;
}

// No folder leaves the path empty rather than "/gorvane_warmed_up" in the root; Matches then fails
// to open it and Write refuses.
ShaderCacheMark::ShaderCacheMark(std::string cacheFolder)
    : mPath(cacheFolder.empty() ? std::string() : cacheFolder + kMarkFile) {}

bool ShaderCacheMark::Matches(const std::string& shaders) const {
    std::ifstream in(mPath);
    std::string shadersLine;
    std::string driverPath;
    std::string driverLine;
    if (!std::getline(in, shadersLine) || !std::getline(in, driverPath) ||
        !std::getline(in, driverLine)) {
        return false;
    }
    return !shaders.empty() && shadersLine == shaders && driverLine == Identity(driverPath);
}

bool ShaderCacheMark::Write(const std::string& shaders, const std::string& driver) const {
    const std::string driverLine = Identity(driver);
    // The file is read back line by line, so a newline in the fingerprint would shift the driver's
    // path and identity.
    if (mPath.empty() || shaders.empty() || shaders.find('\n') != std::string::npos ||
        driverLine.empty()) {
        return false;
    }
    // Whole or not at all: a start reading it meanwhile sees the old mark or none.
    const std::string temporary = mPath + "." + std::to_string(getpid());
    {
        // The inner scope closes the file before the rename, and a failed flush returns early, so
        // the old mark stays.
        std::ofstream out(temporary, std::ios::trunc);
        out << shaders << '\n' << driver << '\n' << driverLine << '\n';
        if (!out.flush()) {
            return false;
        }
    }
    return std::rename(temporary.c_str(), mPath.c_str()) == 0;
}

}  // namespace engine
