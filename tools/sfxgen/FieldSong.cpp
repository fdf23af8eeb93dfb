/*
 * Describes the field loop as parts for the caller to render: a tune, a bell derived from it,
 * accompaniment generated from a chord string, and drum patterns. The 16 chords, 16 bars and 64
 * beats of flute agree, at about 34.3 seconds, and have to be changed together.
 */
#include "Music.h"

namespace sfxgen::music {

using namespace score;

// A bright early afternoon: G major at 112 bpm, a picked guitar, a flute tune and a light groove.
Song Field() {
    Song song;
    song.mBpm = 112.0;
    song.mBars = 16;
    song.mEchoBeats = 0.75f;
    song.mEchoFeedback = 0.2f;
    song.mEchoLevel = 0.15f;
    song.mReverbLevel = 0.4f;
    song.mReverbRoom = 0.5f;
    song.mReverbDamp = 0.5f;

    const auto chords = Progression("G D Em C G C D D C G Am D G Em C D");

    Part& flute = song.AddPart(Voice::FLUTE, 0.22f, 0.15f, 0.35f);
    Phrase(
        flute, 0.0,
        "d5/1 g5/1 b5/1.5 a5/.5 a5/2 f#5/1 d5/1 e5/1 g5/1 b5/1 e6/1 d6/1.5 c6/.5 g5/2 "
        "b5/1 a5/.5 g5/.5 d5/1 g5/1 e5/1 g5/1 c6/1.5 b5/.5 a5/1 f#5/1 a5/1 d6/1 c6/2 a5/1 f#5/1 "
        "g5/1 e5/.5 g5/.5 c6/2 b5/1 g5/.5 b5/.5 d6/2 c6/1 b5/.5 a5/.5 e5/1 a5/1 f#5/1.5 g5/.5 a5/2 "
        "b5/1 d6/1 g6/1.5 f#6/.5 e6/1 d6/.5 b5/.5 g5/2 a5/1 g5/.5 e5/.5 c5/1 e5/1 d5/1 f#5/1 a5/1 "
        "c6/1");

    // A bell doubles the tune an octave up in the second half.
    Part& glock = song.AddPart(Voice::GLASS_BELL, 0.06f, -0.4f, 0.4f);
    // Needs the flute phrase to be complete, and its reference to survive the AddPart call above.
    for (const NoteEvent& note : flute.mNotes) {
        // Beat 32 is the middle of 64, so the g5 there is the first note copied, sounding as g6.
        // Bell notes get a fixed 0.2 in place of the flute note's own length.
        if (note.mBeat >= 32.0) {
            glock.mNotes.push_back({note.mBeat, 0.2, note.mMidi + 12.0, 1.0f});
        }
    }

    Part& guitar = song.AddPart(Voice::PLUCK, 0.4f, -0.3f, 0.3f);
    Arpeggio(guitar, chords, 55, {0, 2, 1, 3, 2, 4, 3, 2}, 0.5, 0.9);

    Part& bass = song.AddPart(Voice::SOFT_BASS, 0.25f, 0.0f, 0.05f);
    // REST holds its half-beat slot, so the notes fall on beats 0, 1, 1.5, 2 and 3 of the bar.
    Figure(bass, chords, 36, {0, REST, 7, 0, 12, REST, 7, REST}, 0.5, 0.45);

    Part& kick = song.AddPart(Voice::KICK, 0.35f, 0.0f, 0.05f);
    Rhythm(kick, 0, 16, {"x.......x.......", "x.......x.....o."});

    Part& rim = song.AddPart(Voice::RIM, 0.35f, 0.15f, 0.2f);
    Rhythm(rim, 0, 16, {"....x.......x...", "....x.......x..o"});

    Part& shaker = song.AddPart(Voice::SHAKER, 0.14f, 0.35f, 0.15f);
    Rhythm(shaker, 0, 16, {"o.x.o.x.o.x.o.xo"});
    return song;
}

}  // namespace sfxgen::music
