/*
 * Boils a replay's frame timings down to one JSON line, or writes them out as a tab-separated
 * table. WriteJson gathers the measured columns from the second frame on, reduces each to median,
 * p99 and max and picks out the slowest frames, while WriteTable lists the frames unreduced, the
 * first included. Frames and places are parallel lists matched by index through PlaceOf. Both are
 * references to the caller's vectors, which must outlive the report.
 */
#include "ReplayReport.h"

#include <algorithm>

namespace {

struct Spread {
    double mMedian = 0.0;
    double mP99 = 0.0;
    double mMax = 0.0;
};

// Takes a copy because it sorts. A fraction picks the element at the truncated index f * (n - 1),
// with no averaging: of 10 values the median is index 4, p99 index 8 and max index 9. No values
// give all zeros.
template <typename T>
Spread SpreadOf(std::vector<T> values) {
    if (values.empty()) {
        return {};
    }
    std::sort(values.begin(), values.end());
    const auto at = [&values](double f) {
        return static_cast<double>(values[static_cast<size_t>(f * (values.size() - 1))]);
    };
    return {at(0.5), at(0.99), at(1.0)};
}

std::string Json(const char* name, const Spread& s) {
    return "\"" + std::string(name) + "\": {\"median\": " + std::to_string(s.mMedian) +
           ", \"p99\": " + std::to_string(s.mP99) + ", \"max\": " + std::to_string(s.mMax) + "}";
}

// A zero baseline gives 0 rather than an infinity or NaN, which JSON can't hold.
double Ratio(double a, double b) {
    return b > 0.0 ? a / b : 0.0;
}

}  // namespace

// Returns a reference, so the fallback for a frame without a place has to be static. Two such
// frames compare equal, so the second is no new place.
const FramePlace& ReplayReport::PlaceOf(size_t frame) const {
    static const FramePlace kNowhere{"?", "", -1};
    return frame < mPlaces.size() ? mPlaces[frame] : kNowhere;
}

std::string ReplayReport::Themes() const {
    std::vector<std::string> seen;
    for (const FramePlace& place : mPlaces) {
        // The linear search keeps the order of first showing: themes a, b, a give "a+b".
        if (!place.mTheme.empty() &&
            std::find(seen.begin(), seen.end(), place.mTheme) == seen.end()) {
            seen.push_back(place.mTheme);
        }
    }
    std::string joined;
    for (const std::string& theme : seen) {
        joined += (joined.empty() ? "" : "+") + theme;
    }
    return joined.empty() ? "none" : joined;
}

void ReplayReport::WriteJson(std::ostream& out) const {
    std::vector<float> game;
    std::vector<float> peer;
    std::vector<int64_t> calls;
    std::vector<int64_t> triangles;
    // The first frame builds the shaders and atlases of the whole program: it
    // belongs to the start-up and is told apart.
    size_t slowest = 1;
    size_t slowestNew = 0;  // none yet
    int newPlaces = 0;
    for (size_t i = 1; i < mFrames.size(); ++i) {
        const MeasuredPlatform::Frame& f = mFrames[i];
        // Strictly greater, so the earlier of two equally slow frames is kept.
        if (f.mGameMicros > mFrames[slowest].mGameMicros) {
            slowest = i;
        }
        if (PlaceOf(i).IsNewAfter(PlaceOf(i - 1))) {
            ++newPlaces;
            if (slowestNew == 0 || f.mGameMicros > mFrames[slowestNew].mGameMicros) {
                slowestNew = i;
            }
        }
        game.push_back(f.mGameMicros);
        peer.push_back(f.mPeerMicros);
        calls.push_back(f.mDrawCalls);
        triangles.push_back(f.mTriangles);
    }
    const Spread g = SpreadOf(game);
    const Spread p = SpreadOf(peer);
    // fpsRatio has the peer on top because frame time is the inverse of frame rate: a peer median
    // of 2000 against the game's 4000 gives 0.5.
    out << "{\"replay\": \"" << mName << "\", \"theme\": \"" << Themes()
        << "\", \"frames\": " << game.size() << ", " << Json("gameUs", g) << ", "
        << Json("peerUs", p) << ", " << Json("drawCalls", SpreadOf(calls)) << ", "
        << Json("triangles", SpreadOf(triangles))
        << ", \"fpsRatio\": " << Ratio(p.mMedian, g.mMedian)
        << ", \"maxOverMedian\": " << Ratio(g.mMax, g.mMedian)
        << ", \"peerMaxOverMedian\": " << Ratio(p.mMax, p.mMedian);
    // With fewer than two frames the index is still 1 and out of range, so the object is left out.
    if (slowest < mFrames.size()) {
        const MeasuredPlatform::Frame& s = mFrames[slowest];
        out << ", \"slowest\": {\"frame\": " << slowest << ", \"scene\": \""
            << PlaceOf(slowest).mScene << "\", \"gameUs\": " << s.mGameMicros
            << ", \"beforeDrawUs\": " << s.mBeforeDrawMicros << ", \"peerUs\": " << s.mPeerMicros
            << "}";
    }
    out << ", \"newPlaces\": " << newPlaces;
    if (slowestNew != 0) {
        const MeasuredPlatform::Frame& s = mFrames[slowestNew];
        out << ", \"slowestNewPlace\": {\"frame\": " << slowestNew << ", \"scene\": \""
            << PlaceOf(slowestNew).mScene << "\", \"gameUs\": " << s.mGameMicros
            << ", \"overMedian\": " << Ratio(s.mGameMicros, g.mMedian)
            << ", \"beforeDrawUs\": " << s.mBeforeDrawMicros << ", \"newMeshes\": " << s.mNewMeshes
            << "}";
    }
    out << ", \"firstFrameUs\": " << (mFrames.empty() ? 0.0f : mFrames.front().mGameMicros) << "}"
        << std::endl;
}

void ReplayReport::WriteTable(std::ostream& out) const {
    out << "frame\tgameUs\tbeforeDrawUs\tpeerUs\tdrawCalls\ttriangles\tnewMeshes\tscene\ttheme\tflo"
           "or\n";
    for (size_t i = 0; i < mFrames.size(); ++i) {
        const MeasuredPlatform::Frame& f = mFrames[i];
        const FramePlace& place = PlaceOf(i);
        out << i << '\t' << f.mGameMicros << '\t' << f.mBeforeDrawMicros << '\t' << f.mPeerMicros
            << '\t' << f.mDrawCalls << '\t' << f.mTriangles << '\t' << f.mNewMeshes << '\t'
            << place.mScene << '\t' << (place.mTheme.empty() ? "-" : place.mTheme) << '\t'
            << place.mFloor << '\n';
    }
}
