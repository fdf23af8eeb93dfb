/*
 * Builds the title piece as data: tempo and effect settings first, then one part per instrument
 * filled by the score helpers, with nothing rendered here. The chord-following parts share one
 * progression of sixteen symbols for the sixteen bars, so a change to mBars or the chords has to
 * be matched in the melody and rhythm lengths.
 */
#include "Music.h"

namespace sfxgen::music {

using namespace score;

// Crystal cave: slow A minor, glass bells dripping through a long echo over a cold pad.
Song Title() {
    Song song;
    song.mBpm = 76.0;
    song.mBars = 16;
    song.mEchoBeats = 0.75f;
    song.mEchoFeedback = 0.45f;
    song.mEchoLevel = 0.45f;
    song.mReverbLevel = 0.9f;
    song.mReverbRoom = 0.85f;
    song.mReverbDamp = 0.3f;

    const auto chords = Progression("Am Fmaj7 C G Am Fmaj7 Dm7 E Am F C G F C Dm7 E");

    Part& melody = song.AddPart(Voice::GLASS_BELL, 0.30f, 0.15f, 0.7f);
    // Each text line adds up to 16 beats, so the four fill the 64 beats of 16 bars exactly.
    Phrase(melody, 0.0,
           "e5/2 a5/1 b5/1 c6/3 b5/1 g5/2 e5/1 g5/1 d5/4 "
           "e5/2 a5/1 c6/1 e6/2 d6/1 c6/1 d6/2 a5/1 f5/1 g#5/2 b5/2 "
           "a5/1.5 b5/.5 c6/2 a5/2 f5/2 g5/1.5 a5/.5 g5/1 e5/1 d5/2 b4/2 "
           "c5/2 f5/1 a5/1 g5/3 e5/1 f5/2 e5/1 d5/1 e5/4");

    Part& arpeggio = song.AddPart(Voice::GLASS_BELL, 0.10f, -0.45f, 0.6f);
    Arpeggio(arpeggio, chords, 57, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, 0.4);

    Part& pad = song.AddPart(Voice::PAD, 0.09f, 0.0f, 0.5f);
    Sustain(pad, chords, 52, 4);

    Part& bass = song.AddPart(Voice::SOFT_BASS, 0.32f, 0.0f, 0.1f);
    Figure(bass, chords, 33, {0, REST, REST, 7}, 1.0, 0.9);

    // Water dripping somewhere in the dark, on notes of the scale.
    Part& drops = song.AddPart(Voice::DROP, 0.6f, 0.6f, 0.9f);
    // The last drop starts at beat 54.5; its 11 beats run past 64, but this voice ignores note
    // length.
    Phrase(drops, 1.5, "a6/5.5 e7/7 c7/4.5 g6/9 e7/6.5 a6/8 d7/5.5 b6/7 a6/11");

    Part& shaker = song.AddPart(Voice::SHAKER, 0.14f, -0.3f, 0.3f);
    Rhythm(shaker, 0, 16, {"..o...x...o...x.", "..o...x...o.o.x."});

    Part& kick = song.AddPart(Voice::HEART, 0.3f, 0.0f, 0.2f);
    Rhythm(kick, 0, 16, {"x.......x.......", "x.......x.....o."});
    return song;
}

}  // namespace sfxgen::music
