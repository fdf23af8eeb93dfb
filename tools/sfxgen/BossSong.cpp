#include "Music.h"

namespace sfxgen::music {

using namespace score;

// An evil heart: C minor at 96 bpm, a heartbeat under a chromatic ostinato, choir and a tolling
// bell.
Song Boss() {
    Song song;
    song.mBpm = 96.0;
    song.mBars = 16;
    song.mEchoBeats = 1.5f;
    song.mEchoFeedback = 0.3f;
    song.mEchoLevel = 0.2f;
    song.mReverbLevel = 0.7f;
    song.mReverbRoom = 0.75f;
    song.mReverbDamp = 0.55f;

    const auto chords = Progression("Cm Cm Db Cm Ab Fm G G Cm Cm Db Bbm Ab Db G G");

    Part& lead = song.AddPart(Voice::BRASS, 0.2f, 0.1f, 0.35f);
    Phrase(lead, 0.0,
           "r/4 r/2 g4/1 c5/1 db5/3 c5/1 g4/2 f#4/2 "
           "ab4/1 c5/1 eb5/2 f5/2 ab5/1 g5/1 g5/3 f5/.5 eb5/.5 d5/2 b4/2 "
           "c5/1 eb5/1 g5/1 c6/1 b5/2 g5/2 ab5/2 f5/1 db5/1 f5/2 db5/2 "
           "eb5/1 c5/1 ab4/2 ab5/2 f5/2 g5/1 ab5/1 g5/1 f#5/1 g5/2 d5/1 b4/1");

    Part& choir = song.AddPart(Voice::CHOIR, 0.2f, -0.2f, 0.6f);
    Sustain(choir, chords, 55, 3);

    // The ostinato leans on the flat second and the tritone.
    Part& bass = song.AddPart(Voice::SAW_BASS, 0.3f, 0.0f, 0.05f);
    Figure(bass, chords, 24, {0, 0, 12, 0, 1, 0, 7, 6}, 0.5, 0.42);

    Part& heart = song.AddPart(Voice::HEART, 0.6f, 0.0f, 0.1f);
    Rhythm(heart, 0, 16, {"x.o.....x.o.....", "x.o.....x.o...o."});

    Part& toms = song.AddPart(Voice::TIMPANI, 0.35f, 0.2f, 0.3f);
    for (int bar = 3; bar < 16; bar += 4) {
        Phrase(toms, bar * 4.0 + 3.0, "g2/.25 g2/.25 g2/.25 g2/.25");
    }

    Part& hats = song.AddPart(Voice::HAT_CLOSED, 0.12f, -0.35f, 0.2f);
    Rhythm(hats, 0, 16, {"..x...x...x...x.", "..x...x...x.x.x."});

    // A low bell tolls at the head of every four bars.
    Part& bell = song.AddPart(Voice::GLASS_BELL, 0.16f, 0.35f, 0.7f);
    Phrase(bell, 0.0, "c4/16 c4/16 c4/16 g3/16");
    return song;
}

}  // namespace sfxgen::music
