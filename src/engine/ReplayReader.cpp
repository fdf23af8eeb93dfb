/*
 * Turns the text of a replay back into frames. Open() reads the header up to the "frames" line;
 * each Next() then asks AtEnd() whether a frame follows and either spends one frame of an idle run
 * or reads one frame's lines. mCurrent carries the step, clock and screen from frame to frame,
 * because the file tells just their changes. One line of lookahead, mLine with mLineWaiting, lets
 * a frame stop at the start of the next without losing it. The first fault is kept in mError and
 * sets mEnded, after which no frame is given out.
 */
#include "engine/ReplayReader.h"

#include "engine/ReplayEventCodec.h"

namespace engine {

namespace {

constexpr float kMaxScreen = 16384.0f;
constexpr float kMaxStep = 1.0f;

// Shared by the header and the frames; the three words are the keyword, the width and the height.
std::optional<Vec2> ParseScreen(const std::vector<std::string_view>& words) {
    if (words.size() != 3) {
        return std::nullopt;
    }
    const auto w = ReplayEventCodec::ParseNumber(words[1], 1.0f, kMaxScreen);
    const auto h = ReplayEventCodec::ParseNumber(words[2], 1.0f, kMaxScreen);
    if (!w || !h) {
        return std::nullopt;
    }
    return Vec2{*w, *h};
}

std::optional<LocalTime> ParseClock(const std::vector<std::string_view>& words) {
    if (words.size() != 8) {
        return std::nullopt;
    }
    struct Field {
        int LocalTime::*mMember;
        long long mMin;
        long long mMax;
    };
    // The order must match ClockLine() in the writer, since words[i + 1] is matched to a field by
    // position alone. Seconds go up to 60, which admits a leap second.
    static constexpr Field kFields[] = {
        {&LocalTime::mYear, 1, 9999},     {&LocalTime::mMonth, 1, 12}, {&LocalTime::mDay, 1, 31},
        {&LocalTime::mDayOfYear, 1, 366}, {&LocalTime::mHour, 0, 23},  {&LocalTime::mMinute, 0, 59},
        {&LocalTime::mSecond, 0, 60},
    };
    LocalTime time;
    for (size_t i = 0; i < std::size(kFields); ++i) {
        const auto value =
            ReplayEventCodec::ParseWhole(words[i + 1], kFields[i].mMin, kFields[i].mMax);
        if (!value) {
            return std::nullopt;
        }
        time.*kFields[i].mMember = static_cast<int>(*value);
    }
    return time;
}

bool IsFrameStart(std::string_view word) {
    return word == "frame" || word == "idle" || word == "end";
}

}  // namespace

bool ReplayReader::Open(const std::string& path, std::string& error) {
    mIn.open(path, std::ios::binary);
    if (!mIn) {
        error = "cannot read " + path;
        return false;
    }
    if (!ReadHeader()) {
        error = path + ": " + mError;
        return false;
    }
    // The writer compares its first frame with the header's screen too, so a first frame without a
    // "screen" line means this one.
    mCurrent.mScreen = mHeader.mScreen;
    return true;
}

// Keeps the first error, since callers may report a vaguer one on top: a header line that is too
// long stays "line too long" although ReadHeader() goes on to say "no frames". Returns false so
// that it can end a condition or a return.
bool ReplayReader::Fail(const std::string& what) {
    if (mError.empty()) {
        mError = "line " + std::to_string(mLineNumber) + ": " + what;
    }
    mEnded = true;
    return false;
}

bool ReplayReader::ReadLine() {
    mLine.clear();
    if (!mIn.good()) {
        return false;
    }
    char c = 0;
    while (mIn.get(c)) {
        if (c == '\n') {
            ++mLineNumber;
            return true;
        }
        // The limit leaves room for the largest "file" line: 5 bytes of keyword and space, 64 of
        // name, a space and 2097152 hex digits make 2097222, under the 2097408 allowed.
        if (mLine.size() >= MAX_LINE_BYTES) {
            return Fail("line too long");
        }
        mLine += c;
    }
    // A last line without its newline was cut off while being written.
    return false;
}

// While mLineWaiting is set, mLine holds a line nobody has used, and further calls return it
// without reading. Whoever uses the line must clear the flag, or the same line comes back.
bool ReplayReader::PeekLine() {
    if (!mLineWaiting) {
        mLineWaiting = ReadLine();
    }
    return mLineWaiting;
}

bool ReplayReader::ReadHeader() {
    if (!ReadLine()) {
        return Fail("not a replay");
    }
    const auto first = ReplayEventCodec::Split(mLine);
    if (first.size() != 2 || first[0] != "gorvane-replay") {
        return Fail("not a replay");
    }
    if (first[1] != std::to_string(ReplayHeader::VERSION)) {
        return Fail("a replay of version " + std::string(first[1]) + ", this game reads " +
                    std::to_string(ReplayHeader::VERSION));
    }
    while (ReadLine()) {
        const auto words = ReplayEventCodec::Split(mLine);
        // The scene is the one value a header must name; without their lines the seed stays 0, the
        // language "en" and the screen 720 by 1280.
        if (words[0] == "frames") {
            return !mHeader.mScene.empty() || Fail("no scene");
        }
        if (!ReadHeaderLine(words)) {
            return false;
        }
    }
    return Fail("no frames");
}

// A known keyword with the wrong number of words, such as "seed 1 2", falls through to the last
// error; "screen" has its count checked in ParseScreen(). A repeated line replaces the earlier
// value, while "file" lines add up.
bool ReplayReader::ReadHeaderLine(const std::vector<std::string_view>& words) {
    if (words[0] == "seed" && words.size() == 2) {
        const auto seed = ReplayEventCodec::ParseWhole(words[1], INT32_MIN, INT32_MAX);
        mHeader.mSeed = static_cast<int32_t>(seed.value_or(0));
        return seed.has_value() || Fail("bad seed");
    }
    if (words[0] == "language" && words.size() == 2) {
        mHeader.mLanguage = std::string(words[1]);
        return mHeader.mLanguage == "en" || mHeader.mLanguage == "ja" || Fail("bad language");
    }
    if (words[0] == "scene" && words.size() == 2 && !words[1].empty() &&
        words[1].size() <= ReplayHeader::MAX_NAME_BYTES) {
        mHeader.mScene = std::string(words[1]);
        return true;
    }
    if (words[0] == "screen") {
        const auto screen = ParseScreen(words);
        mHeader.mScreen = screen.value_or(mHeader.mScreen);
        return screen.has_value() || Fail("bad screen");
    }
    if (words[0] == "file" && words.size() == 3) {
        if (mHeader.mFiles.size() >= ReplayHeader::MAX_FILES) {
            return Fail("too many files");
        }
        const std::string name(words[1]);
        auto bytes = ReplayEventCodec::FromHex(words[2], ReplayHeader::MAX_FILE_BYTES);
        if (!ReplayHeader::IsPlainName(name) || !bytes) {
            return Fail("bad file");
        }
        mHeader.mFiles.push_back({name, std::vector<uint8_t>(bytes->begin(), bytes->end())});
        return true;
    }
    return Fail("unknown header line");
}

bool ReplayReader::AtEnd() {
    if (mEnded) {
        return true;
    }
    // Frames of an idle run are still owed, so the file needn't be looked at yet.
    if (mIdleLeft > 0) {
        return false;
    }
    if (!PeekLine()) {
        // No line and no error means that the file stopped before its "end" line; a line that was
        // too long has set mError and isn't a cut.
        mCutShort = mError.empty();
        mEnded = true;
        return true;
    }
    const auto words = ReplayEventCodec::Split(mLine);
    if (words[0] == "end") {
        mLineWaiting = false;
        // The result can be dropped: a wrong count is in mError, and the replay is over either
        // way.
        ReadEnd(words);
        return true;
    }
    return false;
}

bool ReplayReader::ReadEnd(const std::vector<std::string_view>& words) {
    mEnded = true;
    const auto count =
        words.size() == 2 ? ReplayEventCodec::ParseWhole(words[1], 0, MAX_FRAMES) : std::nullopt;
    // mFrames counts the frames given out, idle ones included: "idle 30" and one "frame" need "end
    // 31".
    if (!count || *count != mFrames) {
        return Fail("the end does not match the frames");
    }
    return true;
}

bool ReplayReader::Next(ReplayFrame& frame) {
    if (AtEnd()) {
        return false;
    }
    if (mFrames >= MAX_FRAMES) {
        return Fail("too many frames");
    }
    // Inputs belong to a single frame, unlike the step, clock and screen, which stay for the next
    // one.
    mCurrent.mEvents.clear();
    if (mIdleLeft > 0) {
        --mIdleLeft;
    } else if (!ReadFrameLines()) {
        return false;
    }
    ++mFrames;
    frame = mCurrent;
    return true;
}

bool ReplayReader::ReadFrameLines() {
    // AtEnd() has already peeked at this line, so this reads nothing new; clearing the flag takes
    // the line.
    PeekLine();
    mLineWaiting = false;
    const auto words = ReplayEventCodec::Split(mLine);
    if (words[0] == "idle" && words.size() == 2) {
        const auto count = ReplayEventCodec::ParseWhole(words[1], 1, MAX_FRAMES);
        if (!count) {
            return Fail("bad idle count");
        }
        // This call gives the first frame of the run itself: "idle 30" leaves 29 for later calls.
        mIdleLeft = *count - 1;
        return true;
    }
    if (words[0] != "frame" || words.size() != 1) {
        return Fail("expected a frame");
    }
    while (PeekLine()) {
        const auto line = ReplayEventCodec::Split(mLine);
        // The next frame's first line, or the end, is left waiting for AtEnd().
        if (IsFrameStart(line[0])) {
            return true;
        }
        mLineWaiting = false;
        if (!ApplyFrameLine(line)) {
            return false;
        }
    }
    // A file that stops inside a frame still plays that frame with the lines it has; the next
    // AtEnd() then marks the replay as cut short.
    return mError.empty();
}

bool ReplayReader::ApplyFrameLine(const std::vector<std::string_view>& words) {
    if (words[0] == "step") {
        const auto step = words.size() == 2
                              ? ReplayEventCodec::ParseNumber(words[1], 0.0f, kMaxStep)
                              : std::nullopt;
        mCurrent.mDelta = step.value_or(mCurrent.mDelta);
        return step.has_value() || Fail("bad step");
    }
    if (words[0] == "clock") {
        const auto clock = ParseClock(words);
        mCurrent.mClock = clock.value_or(mCurrent.mClock);
        return clock.has_value() || Fail("bad clock");
    }
    if (words[0] == "screen") {
        const auto screen = ParseScreen(words);
        mCurrent.mScreen = screen.value_or(mCurrent.mScreen);
        return screen.has_value() || Fail("bad screen");
    }
    // The same limit as in the writer, which drops the inputs beyond it, so a recording of a
    // crowded frame can still be read.
    if (mCurrent.mEvents.size() >= ReplayFrame::MAX_EVENTS) {
        return Fail("too many inputs in one frame");
    }
    auto event = ReplayEventCodec::Parse(words);
    if (!event) {
        return Fail("bad input");
    }
    mCurrent.mEvents.push_back(std::move(*event));
    return true;
}

}  // namespace engine
