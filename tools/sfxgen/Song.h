#pragma once

#include <deque>
#include <string>
#include <vector>

#include "Buffer.h"
#include "Voice.h"

namespace sfxgen {

struct NoteEvent {
    double mBeat = 0.0;
    double mBeats = 1.0;
    double mMidi = 60.0;
    float mVelocity = 1.0f;
};

struct Part {
    Voice mVoice = Voice::PAD;
    float mGain = 1.0f;
    float mPan = 0.0f;
    float mSpace = 0.2f;  // send to the echo and reverb
    std::vector<NoteEvent> mNotes;
};

// A chord symbol's tones as MIDI notes, e.g. "Am", "Fmaj7", "G7", "Bdim", "Esus4", "Bbm".
struct Chord {
    int mRoot = 0;  // pitch class
    std::vector<int> mIntervals;
    double mBeats = 4.0;

    static Chord Parse(const std::string& symbol, double beats);
    // The chord's tones from the first one at or above `lowest`.
    std::vector<int> Voicing(int lowest, int count) const;
    int Bass(int octaveMidi) const { return octaveMidi + mRoot; }
};

// A piece in 4/4 with its parts, rendered to stereo.
class Song {
public:
    double mBpm = 120.0;
    int mBars = 16;
    // A deque, so a part returned by AddPart stays valid while more are added.
    std::deque<Part> mParts;
    float mEchoBeats = 0.75f;
    float mEchoFeedback = 0.35f;
    float mEchoLevel = 0.3f;
    float mReverbLevel = 0.6f;
    float mReverbRoom = 0.6f;
    float mReverbDamp = 0.4f;

    double SecondsPerBeat() const { return 60.0 / mBpm; }
    Part& AddPart(Voice voice, float gain, float pan, float space);

    // A loop folds its tail into the start so the end runs on into the beginning;
    // otherwise the tail rings out after the last bar.
    Buffer Render(bool loop, double tailSeconds) const;
};

// Score writing helpers, so a melody reads as "e5/1 g5/.5 r/.5".
namespace score {

// Space-separated "note/beats" tokens; "r" is a rest; returns the beat after the last token.
double Phrase(Part& part, double startBeat, const std::string& text, float velocity = 1.0f);
std::vector<Chord> Progression(const std::string& text);
// Steps of a 16-step bar pattern: 'x' hit, 'o' soft hit, anything else silence.
void Rhythm(Part& part, int firstBar, int bars, const std::vector<std::string>& barPatterns,
            double midi = 60.0);
// One chord per stretch, each tone held for the chord's length.
void Sustain(Part& part, const std::vector<Chord>& chords, int lowest, int count,
             float velocity = 1.0f);
// Chord tones walked in `order` (indices into the voicing), one every `stepBeats`.
void Arpeggio(Part& part, const std::vector<Chord>& chords, int lowest,
              const std::vector<int>& order, double stepBeats, double gateBeats);
// A bass figure per chord: offsets in semitones from the root in `octaveMidi`, one per step; a
// value of REST leaves the step silent.
constexpr int REST = 1000;
void Figure(Part& part, const std::vector<Chord>& chords, int octaveMidi,
            const std::vector<int>& offsets, double stepBeats, double gateBeats);

}  // namespace score

}  // namespace sfxgen
