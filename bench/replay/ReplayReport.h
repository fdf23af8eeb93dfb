#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "MeasuredPlatform.h"

// What a replay's frames showed: the scene, and in a dungeon the floor theme.
struct FramePlace {
    std::string mScene;
    std::string mTheme;  // "" outside a dungeon
    int mFloor = -1;     // the floor built; -1 outside a dungeon

    // A new scene's or a new floor's first frame after this place's.
    bool IsNewAfter(const FramePlace& before) const {
        return mScene != before.mScene || mFloor != before.mFloor;
    }
};

// The figures of one replayed recording: one JSON line, and on request every
// frame as a table for a closer look at the slow ones. Beside the slowest
// frame it names the slowest first frame of a new scene or floor, the frames
// that meshing and uploading ahead are for.
class ReplayReport {
public:
    ReplayReport(std::string name, const std::vector<MeasuredPlatform::Frame>& frames,
                 const std::vector<FramePlace>& places)
        : mName(std::move(name)), mFrames(frames), mPlaces(places) {}

    void WriteJson(std::ostream& out) const;
    void WriteTable(std::ostream& out) const;

private:
    // The themes shown, in the order they first showed, joined by "+".
    std::string Themes() const;
    const FramePlace& PlaceOf(size_t frame) const;

    std::string mName;
    const std::vector<MeasuredPlatform::Frame>& mFrames;
    const std::vector<FramePlace>& mPlaces;
};
