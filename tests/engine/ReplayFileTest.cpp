/*
 * Checks that a recorded session survives the trip through its text file and that damaged files
 * are reported. The sample header and frames go through the writer, and the reader's frames are
 * compared with a freshly built set of the same samples. Further tests look at the text itself,
 * cut it short, or feed the reader handwritten files with one fault apiece. Three endings are told
 * apart: a clean end, a recording cut short, which is no error, and damage, which leaves a
 * message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ReplayReader.h"
#include "engine/ReplayWriter.h"

namespace {

using engine::KeyCode;
using engine::LocalTime;
using engine::PlatformEvent;
using engine::ReplayFrame;
using engine::ReplayHeader;
using engine::ReplayReader;
using engine::ReplayWriter;
using Type = PlatformEvent::Type;

std::string TempPath(const std::string& name) {
    return ::testing::TempDir() + "/" + name;
}

void WriteText(const std::string& path, const std::string& text) {
    // Truncating matters because the cut-off test writes its shortened text over the full
    // recording at the same path.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Six frames that between them use pointer, key, text and application events, a change of step and
// clock, and a change of screen. The first frame keeps its defaults, so a frame where nothing
// happens is covered too.
std::vector<ReplayFrame> SampleFrames() {
    std::vector<ReplayFrame> frames(6);
    const LocalTime later{2026, 12, 25, 359, 23, 59, 60};
    // These coordinates are hard to write as text: 0.1 has no exact binary form, 1279.999 needs
    // many digits and 1e-7 is tiny. Too few digits in the file would fail the exact comparison.
    frames[1].mEvents = {{Type::POINTER_DOWN, {0.1f, 1279.999f}, KeyCode::UNKNOWN, ""},
                         {Type::POINTER_MOVE, {-3.25f, 1e-7f}, KeyCode::UNKNOWN, ""},
                         {Type::POINTER_UP, {720.0f, 0.0f}, KeyCode::UNKNOWN, ""}};
    frames[2].mDelta = 0.0173f;
    frames[2].mClock = later;
    // The text mixes a multi-byte character, a space and a line break, so it would break a
    // line-based file if written as it is. The last event carries no text at all.
    frames[2].mEvents = {{Type::KEY_DOWN, {}, KeyCode::BACKSPACE, ""},
                         {Type::KEY_UP, {}, KeyCode::F12, ""},
                         {Type::TEXT, {}, KeyCode::UNKNOWN, "\xE3\x81\x82 a\nb"},
                         {Type::TEXT_EDITING, {}, KeyCode::UNKNOWN, ""}};
    // A frame holds its full step and clock, not just what changed, so the later expected frames
    // have to repeat the values set in the third.
    for (size_t i = 3; i < frames.size(); ++i) {
        frames[i].mDelta = frames[2].mDelta;
        frames[i].mClock = later;
    }
    frames[4].mScreen = {1080.0f, 1920.0f};
    frames[5].mScreen = frames[4].mScreen;
    frames[5].mEvents = {{Type::PAUSE, {}, KeyCode::UNKNOWN, ""},
                         {Type::RESUME, {}, KeyCode::UNKNOWN, ""},
                         {Type::QUIT, {}, KeyCode::UNKNOWN, ""}};
    return frames;
}

ReplayHeader SampleHeader() {
    ReplayHeader header;
    header.mSeed = -123456789;
    header.mLanguage = "ja";
    header.mScene = "TitleScene";
    header.mScreen = {720.0f, 1280.0f};
    // The first file's bytes include zero, 255, a line break and a space, which would upset a text
    // format if stored raw. The second checks that a file without contents is still listed.
    header.mFiles = {{"gnpsd.bytes", {0, 1, 2, 255, '\n', ' '}}, {"empty.bytes", {}}};
    return header;
}

std::string WriteSample(const std::string& name) {
    const std::string path = TempPath(name);
    ReplayWriter writer;
    std::string error;
    // GoogleTest's ASSERT macros return without a value, so a helper that returns a path has to
    // use EXPECT.
    EXPECT_TRUE(writer.Open(path, SampleHeader(), error)) << error;
    for (const ReplayFrame& frame : SampleFrames()) {
        // BeginFrame opens the frame that the following AddEvents call belongs to, so this order
        // must stay.
        writer.BeginFrame(frame.mDelta, frame.mClock, frame.mScreen);
        writer.AddEvents(frame.mEvents);
    }
    EXPECT_TRUE(writer.Close());
    return path;
}

void ExpectSameFrame(const ReplayFrame& a, const ReplayFrame& b) {
    // Compared exactly, not within a tolerance: a replay has to feed the game the same bits that
    // were recorded.
    EXPECT_EQ(a.mDelta, b.mDelta);
    EXPECT_TRUE(a.mClock == b.mClock);
    EXPECT_EQ(a.mScreen, b.mScreen);
    // Guards the indexing below. A failure here leaves only this helper, and the calling test goes
    // on with its next frame.
    ASSERT_EQ(a.mEvents.size(), b.mEvents.size());
    for (size_t i = 0; i < a.mEvents.size(); ++i) {
        EXPECT_EQ(a.mEvents[i].mType, b.mEvents[i].mType);
        EXPECT_EQ(a.mEvents[i].mPosition, b.mEvents[i].mPosition);
        EXPECT_EQ(a.mEvents[i].mKey, b.mEvents[i].mKey);
        EXPECT_EQ(a.mEvents[i].mText, b.mEvents[i].mText);
    }
}

TEST(ReplayFileTest, ReadsBackEveryFrameExactly) {
    const std::string path = WriteSample("sample.replay");
    ReplayReader reader;
    std::string error;
    ASSERT_TRUE(reader.Open(path, error)) << error;
    const ReplayHeader& header = reader.GetHeader();
    EXPECT_EQ(header.mSeed, -123456789);
    EXPECT_EQ(header.mLanguage, "ja");
    EXPECT_EQ(header.mScene, "TitleScene");
    ASSERT_EQ(header.mFiles.size(), 2u);
    EXPECT_EQ(header.mFiles[0].mBytes, SampleHeader().mFiles[0].mBytes);
    EXPECT_TRUE(header.mFiles[1].mBytes.empty());
    for (const ReplayFrame& expected : SampleFrames()) {
        ReplayFrame frame;
        ASSERT_TRUE(reader.Next(frame)) << reader.GetError();
        ExpectSameFrame(frame, expected);
    }
    // Reading past the end returns false just as damage does. The empty error and IsCutShort are
    // what mark this as a clean finish.
    ReplayFrame past;
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_FALSE(reader.Next(past));
    EXPECT_EQ(reader.GetError(), "");
    EXPECT_FALSE(reader.IsCutShort());
}

TEST(ReplayFileTest, QuietFramesTakeOneLine) {
    const std::string path = TempPath("quiet.replay");
    ReplayWriter writer;
    std::string error;
    ASSERT_TRUE(writer.Open(path, SampleHeader(), error));
    for (int i = 0; i < 1000; ++i) {
        // No events, and the same step, clock and screen each time, with the screen equal to the
        // header's. Nothing needs a record of its own, so the frames fold into one count.
        writer.BeginFrame(1.0f / 60.0f, {}, {720.0f, 1280.0f});
    }
    ASSERT_TRUE(writer.Close());
    const std::string text = ReadText(path);
    EXPECT_NE(text.find("frames\nidle 1000\nend 1000\n"), std::string::npos) << text;
}

TEST(ReplayFileTest, ARecordingCutOffPlaysUpToWhereItStops) {
    const std::string path = WriteSample("cut.replay");
    std::string text = ReadText(path);
    // Cuts just before the first event of the sixth frame. Its three events and the closing `end`
    // record are lost, but the frame itself has already begun, so six frames are still expected.
    text.resize(text.rfind("pause"));
    WriteText(path, text);
    ReplayReader reader;
    std::string error;
    ASSERT_TRUE(reader.Open(path, error)) << error;
    ReplayFrame frame;
    int frames = 0;
    while (reader.Next(frame)) {
        ++frames;
    }
    EXPECT_EQ(frames, 6);
    EXPECT_TRUE(frame.mEvents.empty());
    EXPECT_TRUE(reader.IsCutShort());
    EXPECT_EQ(reader.GetError(), "");
}

struct DamagedCase {
    const char* mName;
    std::string mText;
};

// GoogleTest finds this through the argument's namespace and prints the case's name instead of the
// raw bytes of the struct.
void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.mName;
}

// Contains a seed, a scene and the `frames` line, so the cases built on it carry their damage in
// the frame records.
const std::string kHead = "gorvane-replay 1\nseed 1\nscene TitleScene\nframes\n";

// The faults run from the first line of the file to its last. Some sit just past a limit: seed
// 4294967296 is one more than 32 bits can hold. Others break the bookkeeping: EndMiscounted plays
// three idle frames but claims four.
std::vector<DamagedCase> DamagedCases() {
    return {
        {"Empty", ""},
        {"NotAReplay", "PNG\n"},
        {"LaterVersion", "gorvane-replay 2\nscene TitleScene\nframes\nidle 1\nend 1\n"},
        {"NoScene", "gorvane-replay 1\nframes\nend 0\n"},
        {"NoFrames", "gorvane-replay 1\nscene TitleScene\n"},
        {"SeedTooLarge", "gorvane-replay 1\nseed 4294967296\nscene T\nframes\n"},
        {"UnknownLanguage", "gorvane-replay 1\nlanguage xx\nscene T\nframes\n"},
        {"FileOutsideFolder", "gorvane-replay 1\nscene T\nfile ../x.bytes 00\nframes\n"},
        {"FileNotHex", "gorvane-replay 1\nscene T\nfile a.bytes 0g\nframes\n"},
        {"HugeScreen", "gorvane-replay 1\nscene T\nscreen 1e9 5\nframes\n"},
        {"LineWithoutEnd", "gorvane-replay 1\nscene T\nfile a.bytes " +
                               std::string(ReplayReader::MAX_LINE_BYTES + 10, '0')},
        {"IdleBeyondTheLimit", kHead + "idle 99999999999\n"},
        {"IdleOfNothing", kHead + "idle 0\n"},
        {"InputOutsideAFrame", kHead + "down 1 2\n"},
        {"NotANumber", kHead + "frame\ndown nan 2\n"},
        {"Infinite", kHead + "frame\nmove 1 inf\n"},
        {"FarOffScreen", kHead + "frame\nup 1e30 0\n"},
        {"StepTooLong", kHead + "frame\nstep 5\n"},
        {"ClockOutOfRange", kHead + "frame\nclock 2026 13 1 1 0 0 0\n"},
        {"UnknownKey", kHead + "frame\nkey-down F13\n"},
        {"TextTooLong", kHead + "frame\ntext " + std::string(4000, 'a') + "\n"},
        {"UnknownRecord", kHead + "frame\njump\n"},
        {"TooManyInputs", kHead + "frame\n" +
                              [] {
                                  std::string lines;
                                  // The `<=` is deliberate: it writes MAX_EVENTS + 1 lines, one
                                  // more than a frame may hold.
                                  for (size_t i = 0; i <= ReplayFrame::MAX_EVENTS; ++i) {
                                      lines += "pause\n";
                                  }
                                  return lines;
                              }()},
        {"EndMiscounted", kHead + "idle 3\nend 4\n"},
    };
}

class DamagedReplayTest : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedReplayTest, StopsWithAnError) {
    const std::string path = TempPath(std::string("damaged_") + GetParam().mName + ".replay");
    WriteText(path, GetParam().mText);
    ReplayReader reader;
    std::string error;
    // Damage in the header may already show here, while damage among the frames shows only once
    // Next reaches it. Either way a message is required.
    if (!reader.Open(path, error)) {
        EXPECT_NE(error, "");
        return;
    }
    ReplayFrame frame;
    int frames = 0;
    // The cap keeps the test short if the reader accepts a huge idle count. The check after the
    // loop then fails instead of the test running on for billions of frames.
    while (reader.Next(frame) && frames < 100) {
        ++frames;
    }
    EXPECT_LT(frames, 100);
    EXPECT_NE(reader.GetError(), "");
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores. It also keeps the cases' files apart.
INSTANTIATE_TEST_SUITE_P(Files, DamagedReplayTest, ::testing::ValuesIn(DamagedCases()),
                         [](const auto& info) { return std::string(info.param.mName); });

}  // namespace
