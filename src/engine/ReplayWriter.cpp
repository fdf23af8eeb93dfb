/*
 * Writes a replay as differences between frames. BeginFrame() opens a frame in mFrame, AddEvents()
 * fills it, and the next BeginFrame() or Close() finishes it, because its inputs aren't complete
 * before then. FinishFrame() compares it with mWritten, the state a reader would have at that
 * point: an unchanged frame without inputs just adds to mIdle, another is written with what
 * changed.
 */
#include "engine/ReplayWriter.h"

#include "engine/ReplayEventCodec.h"

namespace engine {

namespace {

std::string ClockLine(const LocalTime& t) {
    return "clock " + std::to_string(t.mYear) + ' ' + std::to_string(t.mMonth) + ' ' +
           std::to_string(t.mDay) + ' ' + std::to_string(t.mDayOfYear) + ' ' +
           std::to_string(t.mHour) + ' ' + std::to_string(t.mMinute) + ' ' +
           std::to_string(t.mSecond);
}

std::string ScreenLine(Vec2 screen) {
    return "screen " + ReplayEventCodec::FormatNumber(screen.x) + ' ' +
           ReplayEventCodec::FormatNumber(screen.y);
}

}  // namespace

// A writer dropped without Close() still gets its last frame and its "end" line, but a failed
// write goes unreported.
ReplayWriter::~ReplayWriter() {
    if (IsOpen()) {
        Close();
    }
}

bool ReplayWriter::Open(const std::string& path, const ReplayHeader& header, std::string& error) {
    mOut.open(path, std::ios::binary | std::ios::trunc);
    if (!mOut) {
        error = "cannot write " + path;
        return false;
    }
    mOut << "gorvane-replay " << ReplayHeader::VERSION << '\n'
         << "seed " << header.mSeed << '\n'
         << "language " << header.mLanguage << '\n'
         << "scene " << header.mScene << '\n'
         << ScreenLine(header.mScreen) << '\n';
    for (const ReplayFile& file : header.mFiles) {
        mOut << "file " << file.mName << ' '
             << ReplayEventCodec::ToHex(std::string_view(
                    reinterpret_cast<const char*>(file.mBytes.data()), file.mBytes.size()))
             << '\n';
    }
    mOut << "frames\n";
    // The reader starts from the same defaults and the header's screen, so a first frame with a
    // step of 1/60 needs no "step" line. A different start here would leave out changes the reader
    // can't know of.
    mWritten = ReplayFrame{};
    mWritten.mScreen = header.mScreen;
    mInFrame = false;
    mFrames = 0;
    mIdle = 0;
    return static_cast<bool>(mOut);
}

void ReplayWriter::BeginFrame(float delta, const LocalTime& clock, Vec2 screen) {
    if (mInFrame) {
        FinishFrame();
    }
    mFrame.mDelta = delta;
    mFrame.mClock = clock;
    mFrame.mScreen = screen;
    mFrame.mEvents.clear();
    mInFrame = true;
}

void ReplayWriter::AddEvents(const std::vector<PlatformEvent>& events) {
    mFrame.mEvents.insert(mFrame.mEvents.end(), events.begin(), events.end());
}

void ReplayWriter::FinishFrame() {
    mInFrame = false;
    ++mFrames;
    const bool quiet = mFrame.mEvents.empty() && mFrame.mDelta == mWritten.mDelta &&
                       mFrame.mClock == mWritten.mClock && mFrame.mScreen == mWritten.mScreen;
    if (quiet) {
        ++mIdle;
    } else {
        // The quiet frames came before this one, so their line must too: 30 of them and then a key
        // press give "idle 30", "frame" and the key.
        WriteIdle();
        mOut << "frame\n";
        if (mFrame.mDelta != mWritten.mDelta) {
            mOut << "step " << ReplayEventCodec::FormatNumber(mFrame.mDelta) << '\n';
        }
        if (!(mFrame.mClock == mWritten.mClock)) {
            mOut << ClockLine(mFrame.mClock) << '\n';
        }
        if (!(mFrame.mScreen == mWritten.mScreen)) {
            mOut << ScreenLine(mFrame.mScreen) << '\n';
        }
        // A replay holds a bounded number of inputs a frame; more in one
        // frame would be a runaway, not play.
        const size_t count = std::min(mFrame.mEvents.size(), ReplayFrame::MAX_EVENTS);
        for (size_t i = 0; i < count; ++i) {
            mOut << ReplayEventCodec::Format(mFrame.mEvents[i]) << '\n';
        }
        mWritten.mDelta = mFrame.mDelta;
        mWritten.mClock = mFrame.mClock;
        mWritten.mScreen = mFrame.mScreen;
    }
    // A run of quiet frames is written when it ends; a crash loses only that quiet tail.
    if (mFrames % FLUSH_FRAMES == 0) {
        mOut.flush();
    }
}

void ReplayWriter::WriteIdle() {
    if (mIdle > 0) {
        mOut << "idle " << mIdle << '\n';
        mIdle = 0;
    }
}

bool ReplayWriter::Close() {
    if (mInFrame) {
        FinishFrame();
    }
    // Comes after FinishFrame(), which may have added one more quiet frame; written earlier, the
    // idle lines would fall short of the total in "end".
    WriteIdle();
    mOut << "end " << mFrames << '\n';
    mOut.close();
    // A stream keeps its failed state, so this also tells of a write that failed long before.
    return !mOut.fail();
}

}  // namespace engine
