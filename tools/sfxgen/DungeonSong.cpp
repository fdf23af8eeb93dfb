/*
 * Builds the score of the battle loop as data: tempo, effect settings and one part per voice line,
 * which the caller renders later. Chords and melody share a grid of four beats a bar: 20 chords
 * and 80 beats of lead for 20 bars, about 33.3 seconds. A new bar count means changing the chord
 * string, the lead, the drum calls and the tom loop with it.
 */
#include "Music.h"

namespace sfxgen::music {

using namespace score;

// Battle against beasts: driving E minor at 144 bpm, square lead over a galloping bass and toms.
Song Dungeon() {
    Song song;
    song.mBpm = 144.0;
    song.mBars = 20;
    song.mEchoBeats = 0.5f;
    song.mEchoFeedback = 0.25f;
    song.mEchoLevel = 0.2f;
    song.mReverbLevel = 0.45f;
    song.mReverbRoom = 0.45f;
    song.mReverbDamp = 0.5f;

    const auto chords = Progression("Em Em C D Em Em C B Am Em C D Am C B B Em D C B");

    Part& lead = song.AddPart(Voice::SQUARE_LEAD, 0.22f, 0.1f, 0.35f);
    Phrase(lead, 0.0,
           "e5/.5 e5/.5 g5/.5 e5/.5 b5/1 a5/1 g5/.5 f#5/.5 e5/1 r/1 b4/1 "
           "c5/.5 e5/.5 g5/1 c6/1 b5/.5 a5/.5 f#5/1.5 e5/.5 d5/1 a5/1 "
           "e5/.5 e5/.5 g5/.5 e5/.5 b5/1 d6/1 e6/1.5 d6/.5 b5/1 g5/1 "
           "a5/.5 g5/.5 e5/1 c6/1 e6/1 d#6/2 f#5/1 b5/1 "
           "a5/1 c6/1 e6/1.5 d6/.5 b5/1 g5/1 e5/2 "
           "g5/.5 a5/.5 b5/.5 c6/.5 e6/1 d6/1 f#6/2 d6/1 a5/1 "
           "e6/1 c6/1 a5/1 e5/1 g5/1 c6/1 e6/1 g6/1 "
           "f#6/1.5 e6/.5 d#6/1 b5/1 f#5/.5 g5/.5 a5/.5 b5/.5 d#6/2 "
           "e6/1 b5/1 g5/1 e5/1 f#5/1 a5/1 d6/2 e6/1 c6/1 g5/1 e5/1 d#5/1 f#5/1 b5/1 d#6/1");

    // A brass voice joins under the lead in the second half.
    Part& harmony = song.AddPart(Voice::BRASS, 0.13f, -0.35f, 0.3f);
    // Enters at beat 32 and fills 32 beats, so the last four bars go without it.
    Phrase(harmony, 32.0,
           "c5/2 e5/2 g4/2 b4/2 e5/2 g5/2 a5/2 f#5/2 "
           "c5/2 a4/2 e5/2 g5/2 d#5/2 b4/2 d#5/4");

    Part& stabs = song.AddPart(Voice::BRASS, 0.09f, 0.35f, 0.25f);
    for (std::size_t c = 0; c < chords.size(); ++c) {
        for (int note : chords[c].Voicing(52, 3)) {
            for (double beat : {1.5, 3.5}) {
                // Chord c owns bar c: for c = 2 the stabs fall on beats 9.5 and 11.5, both off the
                // beat.
                stabs.mNotes.push_back({c * 4.0 + beat, 0.35, static_cast<double>(note), 1.0f});
            }
        }
    }

    Part& bass = song.AddPart(Voice::SAW_BASS, 0.4f, 0.0f, 0.05f);
    // Eight steps of half a beat fill a bar; the offsets are semitones above the chord's root, 12
    // an octave and 7 a fifth.
    Figure(bass, chords, 28, {0, 0, 12, 0, 0, 12, 0, 7}, 0.5, 0.4);

    Part& kick = song.AddPart(Voice::KICK, 0.45f, 0.0f, 0.05f);
    Rhythm(kick, 0, 20,
           {"x.....x.x.......", "x.....x.x.....x.", "x.....x.x.......", "x.....x.x..x.x.x"});

    Part& snare = song.AddPart(Voice::SNARE, 0.6f, 0.05f, 0.25f);
    Rhythm(snare, 0, 20,
           {"....x.......x...", "....x.......x...", "....x.......x...", "....x.......x.oo"});

    Part& hats = song.AddPart(Voice::HAT_CLOSED, 0.2f, -0.3f, 0.1f);
    Rhythm(hats, 0, 20, {"x.o.x.o.x.o.x.o."});

    // A tom run into each four-bar turn, low to lower.
    Part& toms = song.AddPart(Voice::TOM, 0.3f, 0.25f, 0.2f);
    // Starts halfway through every fourth bar: bar 3 gives beat 14, and the run's 2 beats end at
    // 16, right at the turn.
    for (int bar = 3; bar < 20; bar += 4) {
        Phrase(toms, bar * 4.0 + 2.0, "a3/.25 a3/.25 e3/.25 e3/.25 c3/.25 c3/.25 a2/.5");
    }

    Part& crash = song.AddPart(Voice::CRASH, 0.12f, -0.2f, 0.3f);
    Rhythm(crash, 0, 1, {"x..............."});
    Rhythm(crash, 8, 1, {"x..............."});
    Rhythm(crash, 16, 1, {"x..............."});
    return song;
}

}  // namespace sfxgen::music
