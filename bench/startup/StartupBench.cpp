// Start-up and exit of the game's whole process beside a bare SDL2 + OpenGL
// program (startup_peer), run alternately in the same display:
//   - start-up: from starting the process to its first title frame, with an
//     empty shader cache (cold) and with a filled one (warm);
//   - exit: from the moment the program sees its window's close to the end of
//     the process (and from the close being sent, which adds up to a frame's wait).
// Prints one JSON line of medians, spreads (min-max) and ratios; milliseconds.
//   bench_startup GAME PEER [RUNS]
// Two builds of the game side by side, to judge a change: AFTER in the game's
// place, BEFORE in the peer's (so the ratios are AFTER / BEFORE), each with a
// data folder of its own:
//   bench_startup --builds BEFORE AFTER [RUNS]
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ChildRun.h"
#include "WindowCloser.h"

namespace {

constexpr int kStartTimeoutMs = 60000;
constexpr int kExitTimeoutMs = 10000;
// Time for a started program to settle (audio opened, first frames drawn) before its close.
constexpr auto kSettle = std::chrono::milliseconds(500);

struct Spread {
    double mMedian = 0.0;
    double mMin = 0.0;
    double mMax = 0.0;
};

Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    return {median, values.front(), values.back()};
}

std::string Json(const std::string& name, const Spread& s, int decimals = 1) {
    std::ostringstream out;
    out << std::fixed << std::setprecision(decimals) << '"' << name
        << "\": {\"median\": " << s.mMedian << ", \"min\": " << s.mMin << ", \"max\": " << s.mMax
        << '}';
    return out.str();
}

double Last(const std::vector<double>& values) {
    return values.empty() ? -1.0 : values.back();
}

double Ms(long long ns) {
    return static_cast<double>(ns) / 1e6;
}

struct Programs {
    std::vector<std::string> mGame;
    std::vector<std::string> mPeer;
};

// Start-up of one program in milliseconds, nothing when it showed no frame.
std::optional<double> StartUp(const std::vector<std::string>& args, const std::string& cacheDir) {
    ChildRun run(args, {"MESA_SHADER_CACHE_DIR=" + cacheDir, "MESA_GLSL_CACHE_DIR=" + cacheDir});
    const auto frame = run.WaitField("titleFrameNs", kStartTimeoutMs);
    const long long startNs = run.GetStartNs();
    run.WaitExit(kExitTimeoutMs);
    if (!frame) {
        return std::nullopt;
    }
    return Ms(*frame - startNs);
}

struct ExitTimes {
    double mFromSeen = 0.0;
    double mFromSent = 0.0;
};

std::optional<ExitTimes> Exit(const std::vector<std::string>& args, const std::string& cacheDir,
                              WindowCloser& closer) {
    ChildRun run(args, {"MESA_SHADER_CACHE_DIR=" + cacheDir, "MESA_GLSL_CACHE_DIR=" + cacheDir});
    if (!run.WaitField("titleFrameNs", kStartTimeoutMs)) {
        return std::nullopt;
    }
    std::this_thread::sleep_for(kSettle);
    const long long sent = MonotonicNs();
    if (!closer.Close(run.GetPid())) {
        std::cerr << "bench_startup: no window of " << args.front() << " to close\n";
        return std::nullopt;
    }
    const auto seen = run.WaitField("closeSeenNs", kExitTimeoutMs);
    const auto ended = run.WaitExit(kExitTimeoutMs);
    if (!seen || !ended) {
        return std::nullopt;
    }
    return ExitTimes{Ms(*ended - *seen), Ms(*ended - sent)};
}

struct Pairs {
    std::vector<double> mGame;
    std::vector<double> mPeer;
};

// "coldGameMs": {...}, "coldPeerMs": {...}, "coldRatio": r, "coldPairRatio": {...}
std::string StartUpJson(const std::string& mode, const Pairs& pairs) {
    std::vector<double> ratios;
    for (size_t i = 0; i < pairs.mGame.size() && i < pairs.mPeer.size(); ++i) {
        ratios.push_back(pairs.mGame[i] / pairs.mPeer[i]);
    }
    const Spread game = SpreadOf(pairs.mGame);
    const Spread peer = SpreadOf(pairs.mPeer);
    std::ostringstream out;
    out << std::fixed << std::setprecision(2) << Json(mode + "GameMs", game) << ", "
        << Json(mode + "PeerMs", peer) << ", \"" << mode
        << "Ratio\": " << (peer.mMedian > 0.0 ? game.mMedian / peer.mMedian : 0.0) << ", "
        << Json(mode + "PairRatio", SpreadOf(ratios), 2);
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    const bool builds = argc > 1 && std::string(argv[1]) == "--builds";
    if (builds) {
        ++argv;
        --argc;
    }
    if (argc < 3) {
        std::cerr << "usage: bench_startup GAME PEER [RUNS]\n"
                     "       bench_startup --builds BEFORE AFTER [RUNS]\n";
        return 2;
    }
    const int runs = argc > 3 ? std::max(std::atoi(argv[3]), 1) : 7;
    WindowCloser closer;
    if (!closer.IsConnected()) {
        std::cerr << "bench_startup: no display\n";
        return 2;
    }
    char pattern[] = "/tmp/gorvane-startup-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
        return 2;
    }
    const std::filesystem::path work = pattern;
    const std::string game = builds ? argv[2] : argv[1];
    const std::string peer = builds ? argv[1] : argv[2];
    const std::string data = (work / "data").string();
    const std::string peerData = (work / "peer-data").string();
    const Programs startUp{
        {game, "--measure-startup", "--data-dir", data},
        builds ? std::vector<std::string>{peer, "--measure-startup", "--data-dir", peerData}
               : std::vector<std::string>{peer}};
    const Programs exitRuns{
        {game, "--measure-exit", "--data-dir", data},
        builds ? std::vector<std::string>{peer, "--measure-exit", "--data-dir", peerData}
               : std::vector<std::string>{peer, "--wait-close"}};
    const std::string warmCache = (work / "warm").string();
    // The warm runs find every shader of the first ones in the cache; the
    // first run also writes the saves a returning player has.
    StartUp(startUp.mGame, warmCache);
    StartUp(startUp.mPeer, warmCache);

    Pairs cold;
    Pairs warm;
    Pairs exitSeen;
    std::vector<double> gameFromSent;
    bool complete = true;
    auto keep = [&complete](std::vector<double>& into, std::optional<double> value) {
        complete = complete && value.has_value();
        if (value) {
            into.push_back(*value);
        }
    };
    for (int i = 0; i < runs; ++i) {
        // Alternate which goes first, so neither always meets a machine the other just warmed.
        const bool gameFirst = i % 2 == 1;
        for (int turn = 0; turn < 2; ++turn) {
            const bool game = (turn == 0) == gameFirst;
            const auto& args = game ? startUp.mGame : startUp.mPeer;
            const std::string coldCache =
                (work / ("cold-" + std::to_string(i) + (game ? "-game" : "-peer"))).string();
            keep(game ? cold.mGame : cold.mPeer, StartUp(args, coldCache));
            keep(game ? warm.mGame : warm.mPeer, StartUp(args, warmCache));
            std::filesystem::remove_all(coldCache);
            const auto times = Exit(game ? exitRuns.mGame : exitRuns.mPeer, warmCache, closer);
            keep(game ? exitSeen.mGame : exitSeen.mPeer,
                 times ? std::optional<double>(times->mFromSeen) : std::nullopt);
            if (game && times) {
                gameFromSent.push_back(times->mFromSent);
            }
        }
        std::cerr << "run " << i + 1 << ": cold game " << Last(cold.mGame) << " peer "
                  << Last(cold.mPeer) << ", warm game " << Last(warm.mGame) << " peer "
                  << Last(warm.mPeer) << ", exit game " << Last(exitSeen.mGame) << " peer "
                  << Last(exitSeen.mPeer) << " ms\n";
    }
    std::filesystem::remove_all(work);
    std::cout << "{\"runs\": " << runs << ", " << StartUpJson("cold", cold) << ", "
              << StartUpJson("warm", warm) << ", " << Json("exitGameMs", SpreadOf(exitSeen.mGame))
              << ", " << Json("exitPeerMs", SpreadOf(exitSeen.mPeer)) << ", "
              << Json("exitGameFromCloseSentMs", SpreadOf(gameFromSent)) << "}\n";
    return complete ? 0 : 1;
}
