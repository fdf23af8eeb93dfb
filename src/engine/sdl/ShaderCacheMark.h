#pragma once

#include <string>

namespace engine {

// A note in the GL driver's shader cache folder that the shader warm-up
// filled it for these shaders (a fingerprint of them) and this driver file:
// later starts find their compiled code there and skip the warm-up. It goes
// when the folder is wiped, and no longer matches once the shaders change
// or the driver is replaced (an upgrade).
class ShaderCacheMark {
public:
    struct Environment {
        const char* mShaderCacheDir = nullptr;  // MESA_SHADER_CACHE_DIR
        const char* mGlslCacheDir = nullptr;    // MESA_GLSL_CACHE_DIR (its older name)
        const char* mXdgCacheHome = nullptr;    // XDG_CACHE_HOME
        const char* mHome = nullptr;            // HOME
    };
    // Where Mesa keeps its cache; empty when there is no telling.
    static std::string CacheFolder(const Environment& environment);
    static Environment CurrentEnvironment();

    // The mark's file in `cacheFolder`.
    explicit ShaderCacheMark(std::string cacheFolder);

    // True when the mark names these shaders and its driver as it is now.
    bool Matches(const std::string& shaders) const;
    // Notes that the cache holds the shaders' code for `driver` (a file);
    // false when it could not be written.
    bool Write(const std::string& shaders, const std::string& driver) const;

    const std::string& GetPath() const { return mPath; }

private:
    std::string mPath;
};

}  // namespace engine
