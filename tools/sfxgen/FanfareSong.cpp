#include "Music.h"

namespace sfxgen::music {

using namespace score;

// Boss defeated: a brass fanfare in C with a triplet call, timpani and a crash on the last chord.
Song KillBossFanfare() {
    Song song;
    song.mBpm = 132.0;
    song.mBars = 2;
    song.mEchoLevel = 0.1f;
    song.mReverbLevel = 0.6f;
    song.mReverbRoom = 0.6f;

    Part& lead = song.AddPart(Voice::BRASS, 0.3f, 0.1f, 0.35f);
    Phrase(lead, 0.0, "g4/.3333333 g4/.3333333 g4/.3333334 c5/1 g4/.5 c5/.5 e5/.5 g5/4.5");

    Part& harmony = song.AddPart(Voice::BRASS, 0.2f, -0.3f, 0.35f);
    Phrase(harmony, 1.0, "e4/1 e4/.5 g4/.5 c5/.5 e5/4.5");
    Phrase(harmony, 3.5, "c5/4.5");

    Part& low = song.AddPart(Voice::SAW_BASS, 0.3f, 0.0f, 0.1f);
    Phrase(low, 1.0, "c3/1 g2/1 r/.5 c3/4.5");

    Part& timpani = song.AddPart(Voice::TIMPANI, 0.5f, 0.0f, 0.3f);
    Phrase(timpani, 0.0,
           "g2/.3333333 g2/.3333333 g2/.3333334 c3/2.5 c3/.25 c3/.25 c3/.25 c3/.25 c3/1");

    Part& crash = song.AddPart(Voice::CRASH, 0.25f, 0.0f, 0.4f);
    Phrase(crash, 3.5, "c4/1");
    return song;
}

}  // namespace sfxgen::music
