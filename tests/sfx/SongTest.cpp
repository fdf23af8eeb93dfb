#include <gtest/gtest.h>

#include "Song.h"

namespace {

using sfxgen::Part;
using sfxgen::Song;
using sfxgen::Voice;

// Songs keep writing into a part after adding more (a bell doubling a tune).
TEST(Song, APartStaysValidWhileMorePartsAreAdded) {
    Song song;
    Part& first = song.AddPart(Voice::FLUTE, 0.2f, 0.0f, 0.1f);
    first.mNotes.push_back({0.0, 1.0, 60.0, 1.0f});
    for (int i = 0; i < 32; ++i) {
        song.AddPart(Voice::PLUCK, 0.1f, 0.0f, 0.1f);
    }
    EXPECT_EQ(&first, &song.mParts.front());
    ASSERT_EQ(first.mNotes.size(), 1u);
    EXPECT_EQ(first.mNotes[0].mMidi, 60.0);
}

}  // namespace
