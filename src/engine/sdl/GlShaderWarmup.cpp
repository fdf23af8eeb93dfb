#include "engine/sdl/GlShaderWarmup.h"

#include <strings.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <fcntl.h>
#include <link.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/sdl/EglOffscreen.h"
#endif

#include "engine/UsableCores.h"
#include "engine/gl/GlFunctions.h"
#include "engine/gl/GlWarmupDraws.h"
#include "engine/sdl/ShaderCacheMark.h"

namespace engine {

namespace {

// Mesa's reading of its boolean variables.
bool IsTrue(const char* value) {
    return value != nullptr && (std::strcmp(value, "1") == 0 || strcasecmp(value, "true") == 0 ||
                                strcasecmp(value, "y") == 0 || strcasecmp(value, "yes") == 0);
}

// The main thread keeps a core of its own; the warm-up's threads share the rest.
constexpr int kMinCores = 3;

#if defined(__linux__)
// Below the game, so that on a busy machine the window's own start wins.
constexpr int kNiceness = 10;

// The window draws its models first, then the interface: the models share
// a thread, each kind of interface draw has one.
const std::vector<std::vector<WarmupDraw>> kThreadDraws = {
    {WarmupDraw::OPAQUE_MODEL, WarmupDraw::SEE_THROUGH_MODEL},
    {WarmupDraw::PLAIN_QUAD},
    {WarmupDraw::WHOLE_TEXEL_PICTURE},
    {WarmupDraw::FILTERED_PICTURE},
};

const EglOffscreen* gEgl = nullptr;  // the child's one display, for the entry point loader

void* LoadEglProc(const char* name) {
    return gEgl->GetProc(name);
}

// Only the software rasteriser compiles slowly enough to be worth it.
bool IsSoftwareRasteriser() {
    const auto* renderer = reinterpret_cast<const char*>(gl::GetString(GL_RENDERER));
    return renderer != nullptr && std::strstr(renderer, "llvmpipe") != nullptr;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The file that stands for the GL the child found: Mesa's driver, else the
// EGL vendor's library, else EGL itself.
std::string LoadedDriver() {
    struct Found {
        std::string mDriver;
        std::string mVendor;
        std::string mEgl;
    } found;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto& f = *static_cast<Found*>(data);
            const std::string name = info->dlpi_name != nullptr ? info->dlpi_name : "";
            const std::string file = name.substr(name.find_last_of('/') + 1);
            if (EndsWith(file, "_dri.so")) {
                f.mDriver = name;
            } else if (file.rfind("libEGL_", 0) == 0) {
                f.mVendor = name;
            } else if (file.rfind("libEGL.so", 0) == 0) {
                f.mEgl = name;
            }
            return 0;
        },
        &found);
    return !found.mDriver.empty() ? found.mDriver
                                  : (!found.mVendor.empty() ? found.mVendor : found.mEgl);
}

// True when every kind was drawn, or when this GL has nothing to warm up
// (not Mesa's software rasteriser, no off-screen OpenGL 3.3); `driver` names
// the GL found.
bool WarmUp(std::string& driver) {
    EglOffscreen egl;
    gEgl = &egl;
    const bool opened = egl.Open();
    driver = LoadedDriver();  // unloaded again when the display ends
    // Entry points are the same for every context of the process: loaded
    // once, before the threads read them.
    EglOffscreen::Target first;
    std::string missing;
    if (!opened || !egl.MakeTarget(GlWarmupDraws::TARGET_SIZE, first) || !egl.MakeCurrent(first) ||
        !gl::LoadFunctions(LoadEglProc, missing) || !IsSoftwareRasteriser()) {
        return true;
    }
    egl.Release();
    std::vector<std::thread> threads;
    std::vector<char> drawn(kThreadDraws.size(), 0);
    for (size_t i = 0; i < kThreadDraws.size(); ++i) {
        threads.emplace_back([&egl, &drawn, first, i] {
            EglOffscreen::Target target = first;
            if ((i == 0 || egl.MakeTarget(GlWarmupDraws::TARGET_SIZE, target)) &&
                egl.MakeCurrent(target)) {
                drawn[i] = 1;
                for (const WarmupDraw kind : kThreadDraws[i]) {
                    drawn[i] &= GlWarmupDraws::Draw(kind, GlProfile::DESKTOP_CORE_33) > 0 ? 1 : 0;
                }
            }
            egl.Release();
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    return std::find(drawn.begin(), drawn.end(), 0) == drawn.end();
}

// The child shares nothing with the game's files: its standard streams go
// nowhere and every other inherited descriptor is closed.
void LetGoOfFiles() {
    const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
    for (int fd = 0; fd <= 2 && null >= 0; ++fd) {
        dup2(null, fd);
    }
    closefrom(3);
}

[[noreturn]] void RunChild(pid_t parent) {
    // Ends with the game, whenever that is.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) {
        _exit(0);
    }
    LetGoOfFiles();
    setpriority(PRIO_PROCESS, 0, kNiceness);
    // Nothing is shown, so the rasteriser needs no threads of its own.
    setenv("LP_NUM_THREADS", "0", 1);
    std::string driver;
    if (WarmUp(driver)) {
        ShaderCacheMark(ShaderCacheMark::CacheFolder(ShaderCacheMark::CurrentEnvironment()))
            .Write(GlWarmupDraws::Fingerprint(), driver);
    }
    _exit(0);
}

int CountThreads() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Threads:", 0) == 0) {
            return std::atoi(line.c_str() + 8);
        }
    }
    return 0;
}

#endif

}  // namespace

bool GlShaderWarmup::IsWorthStarting(const Conditions& c) {
    const bool off = c.mWarmup != nullptr && std::strcmp(c.mWarmup, "off") == 0;
    // The ES profile builds other programs than the ones warmed up.
    const bool es = c.mGlProfile != nullptr && std::strcmp(c.mGlProfile, "es") == 0;
    return !off && !es && !IsTrue(c.mShaderCacheDisable) && !IsTrue(c.mGlslCacheDisable) &&
           c.mCores >= kMinCores && c.mThreads == 1 && !c.mCacheMarked;
}

#if defined(__linux__)
GlShaderWarmup::Conditions GlShaderWarmup::CurrentConditions() {
    Conditions c;
    c.mShaderCacheDisable = std::getenv("MESA_SHADER_CACHE_DISABLE");
    c.mGlslCacheDisable = std::getenv("MESA_GLSL_CACHE_DISABLE");
    c.mGlProfile = std::getenv("GORVANE_GL");
    c.mWarmup = std::getenv("GORVANE_WARMUP");
    c.mCores = static_cast<int>(UsableCores());
    c.mThreads = CountThreads();
    c.mCacheMarked =
        ShaderCacheMark(ShaderCacheMark::CacheFolder(ShaderCacheMark::CurrentEnvironment()))
            .Matches(GlWarmupDraws::Fingerprint());
    return c;
}

GlShaderWarmup::GlShaderWarmup() {
    if (!IsWorthStarting(CurrentConditions())) {
        return;
    }
    const pid_t parent = getpid();
    mChild = fork();
    if (mChild == 0) {
        RunChild(parent);
    }
}

GlShaderWarmup::~GlShaderWarmup() {
    if (Poll()) {
        kill(mChild, SIGKILL);
        waitpid(mChild, nullptr, 0);
    }
}

bool GlShaderWarmup::Poll() {
    // No such child any more (-1) means someone else reaped it, e.g. SIGCHLD
    // ignored by whoever launched the game: the pid may belong to another
    // process by now, so it is never signalled again.
    if (mChild > 0 && waitpid(mChild, nullptr, WNOHANG) != 0) {
        mChild = -1;
    }
    return mChild > 0;
}
#else
GlShaderWarmup::Conditions GlShaderWarmup::CurrentConditions() {
    return {};
}

GlShaderWarmup::GlShaderWarmup() = default;

GlShaderWarmup::~GlShaderWarmup() = default;

bool GlShaderWarmup::Poll() {
    return false;
}
#endif

}  // namespace engine
