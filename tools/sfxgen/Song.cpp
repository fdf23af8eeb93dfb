/*
 * Turns short text scores into timed notes, and notes into a stereo buffer. The score functions
 * append events, measured in beats, to a Part; chord text first goes through Progression and is
 * then played by Sustain, Arpeggio or Figure, which start at beat 0 and walk through the chords.
 * Render converts beats to frames, synthesizes each note, mixes it into a dry and an effect-send
 * buffer, then adds echo and reverb. Parts must therefore be filled before Render is called.
 */
#include "Song.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <sstream>
#include <string_view>

#include "Reverb.h"

namespace sfxgen {

namespace {

// Intervals are semitones above the root. Only the first mCount are used; a final 0 in a
// three-note chord is padding.
struct ChordQuality {
    std::string_view mName;
    std::array<int, 4> mIntervals;
    int mCount;
};

// The plain major chord must stay first, because Chord::Parse falls back to entry 0 for a quality
// it does not find.
constexpr std::array<ChordQuality, 9> QUALITIES = {{
    {"", {0, 4, 7, 0}, 3},
    {"m", {0, 3, 7, 0}, 3},
    {"7", {0, 4, 7, 10}, 4},
    {"m7", {0, 3, 7, 10}, 4},
    {"maj7", {0, 4, 7, 11}, 4},
    {"dim", {0, 3, 6, 0}, 3},
    {"dim7", {0, 3, 6, 9}, 4},
    {"sus4", {0, 5, 7, 0}, 3},
    {"add9", {0, 4, 7, 14}, 4},
}};

// Pitch classes of the letters A..G.
constexpr std::array<int, 7> LETTER_PITCH = {9, 11, 0, 2, 4, 5, 7};

// Reads a letter and an optional '#' or 'b' at `pos`, advancing it; -1 when there is none.
int ReadPitchClass(const std::string& text, std::size_t& pos) {
    if (pos >= text.size()) {
        return -1;
    }
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(text[pos])));
    if (letter < 'a' || letter > 'g') {
        return -1;
    }
    int pc = LETTER_PITCH[letter - 'a'];
    ++pos;
    // The letter is consumed first, so "bb" reads as B and then a flat, giving 10.
    if (pos < text.size() && text[pos] == '#') {
        ++pc;
        ++pos;
    } else if (pos < text.size() && text[pos] == 'b') {
        --pc;
        ++pos;
    }
    // Wraps accidentals that leave the octave: "cb" gives 11 and "b#" gives 0.
    return (pc + 12) % 12;
}

// The seed depends on the positions of part and note, so an unchanged score gets the same seeds
// again, while inserting a note changes those after it in that part.
uint32_t NoteSeed(std::size_t part, std::size_t note) {
    return static_cast<uint32_t>(part * 7919u + note * 104729u + 17u);
}

}  // namespace

Chord Chord::Parse(const std::string& symbol, double beats) {
    Chord chord;
    chord.mBeats = beats;
    std::size_t pos = 0;
    // A symbol with no readable root becomes C, and the whole text is then looked up as the
    // quality. "F#m7" gives root 6 and quality "m7".
    chord.mRoot = std::max(0, ReadPitchClass(symbol, pos));
    const std::string_view quality = std::string_view(symbol).substr(pos);
    const auto* found = std::find_if(QUALITIES.begin(), QUALITIES.end(),
                                     [&](const ChordQuality& q) { return q.mName == quality; });
    const ChordQuality& q = found == QUALITIES.end() ? QUALITIES[0] : *found;
    chord.mIntervals.assign(q.mIntervals.begin(), q.mIntervals.begin() + q.mCount);
    return chord;
}

// Collects the lowest `count` chord tones at or above `lowest`, octave by octave. A major from 60
// with three tones gives 61, 64, 69. The loop can end only if mIntervals is not empty, which Parse
// ensures.
std::vector<int> Chord::Voicing(int lowest, int count) const {
    std::vector<int> tones;
    // Starts one octave low because upper intervals can still reach the range: the 61 and 64 of
    // that A major belong to a root at 57.
    for (int octave = -1; static_cast<int>(tones.size()) < count; ++octave) {
        for (int interval : mIntervals) {
            const int note = (lowest / 12 + octave) * 12 + mRoot + interval;
            if (note >= lowest && std::find(tones.begin(), tones.end(), note) == tones.end()) {
                tones.push_back(note);
            }
        }
        // Wide intervals arrive out of order: for Cadd9 from 60, the 62 of the lower octave is
        // found before 60.
        std::sort(tones.begin(), tones.end());
    }
    tones.resize(count);
    return tones;
}

Part& Song::AddPart(Voice voice, float gain, float pan, float space) {
    Part part;
    part.mVoice = voice;
    part.mGain = gain;
    part.mPan = pan;
    part.mSpace = space;
    mParts.push_back(part);
    // Returns the stored element, not the local copy, so notes added through the reference reach
    // Render.
    return mParts.back();
}

Buffer Song::Render(bool loop, double tailSeconds) const {
    const double spb = SecondsPerBeat();
    // A bar is fixed at four beats. The tail is extra room after the last bar for notes and
    // effects to ring out.
    const auto bodyFrames = static_cast<std::size_t>(std::lround(mBars * 4 * spb * SAMPLE_RATE));
    const auto tailFrames = static_cast<std::size_t>(tailSeconds * SAMPLE_RATE);
    Buffer dry(2, bodyFrames + tailFrames);
    Buffer send(2, bodyFrames + tailFrames);
    for (std::size_t p = 0; p < mParts.size(); ++p) {
        const Part& part = mParts[p];
        for (std::size_t n = 0; n < part.mNotes.size(); ++n) {
            const NoteEvent& note = part.mNotes[n];
            const std::vector<float> samples =
                VoiceRenderer::Render(part.mVoice, note.mMidi, note.mBeats * spb, NoteSeed(p, n));
            // Each start is rounded from its absolute beat, so rounding errors do not add up over
            // the song.
            const auto offset =
                static_cast<std::size_t>(std::lround(note.mBeat * spb * SAMPLE_RATE));
            dry.MixMono(samples, offset, part.mGain * note.mVelocity, part.mPan);
            // mSpace scales only the effect send, so a part at 0 stays dry.
            send.MixMono(samples, offset, part.mGain * note.mVelocity * part.mSpace, part.mPan);
        }
    }
    const Buffer echo = Echo::Wet(send, mEchoBeats * spb, mEchoFeedback);
    // Works on a copy with the echo added, so the repeats get reverb too.
    Buffer roomInput = send;
    for (int c = 0; c < 2; ++c) {
        for (std::size_t i = 0; i < roomInput.Frames(); ++i) {
            roomInput.Channel(c)[i] += echo.Channel(c)[i] * mEchoLevel;
        }
    }
    const Buffer room = Reverb::Wet(roomInput, mReverbRoom, mReverbDamp);
    for (int c = 0; c < 2; ++c) {
        auto& out = dry.Channel(c);
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += echo.Channel(c)[i] * mEchoLevel + room.Channel(c)[i] * mReverbLevel;
        }
        if (loop) {
            // Folds the tail onto the start, so that the end rings on when the loop repeats: with
            // 1000 body and 300 tail frames, frames 1000 to 1299 are added to 0 to 299. This has
            // to follow the effect mix, or their tails would be lost in the resize. Only one body
            // length of a longer tail is folded in.
            for (std::size_t i = 0; i < tailFrames && i < bodyFrames; ++i) {
                out[i] += out[bodyFrames + i];
            }
            out.resize(bodyFrames);
        }
    }
    return dry;
}

namespace score {

// Reads tokens of pitch, octave and an optional length in beats: "f#5/0.5" is note 78 for half a
// beat, and "c" is note 60 for one beat. Returns the beat after the last token, so a following
// phrase can start there.
double Phrase(Part& part, double startBeat, const std::string& text, float velocity) {
    std::istringstream tokens(text);
    std::string token;
    double beat = startBeat;
    while (tokens >> token) {
        const std::size_t slash = token.find('/');
        const double beats = slash == std::string::npos ? 1.0 : std::stod(token.substr(slash + 1));
        const std::string pitch = token.substr(0, slash);
        std::size_t pos = 0;
        // A rest, or a pitch that cannot be read, adds no note but still takes up its time.
        const int pc = pitch == "r" ? -1 : ReadPitchClass(pitch, pos);
        if (pc >= 0) {
            const int octave = pos < pitch.size() ? std::stoi(pitch.substr(pos)) : 4;
            part.mNotes.push_back(
                {beat, beats, static_cast<double>((octave + 1) * 12 + pc), velocity});
        }
        beat += beats;
    }
    return beat;
}

std::vector<Chord> Progression(const std::string& text) {
    std::istringstream tokens(text);
    std::string token;
    std::vector<Chord> chords;
    while (tokens >> token) {
        const std::size_t colon = token.find(':');
        // "Am7:2" lasts two beats; without a colon a chord fills a four-beat bar.
        const double beats = colon == std::string::npos ? 4.0 : std::stod(token.substr(colon + 1));
        chords.push_back(Chord::Parse(token.substr(0, colon), beats));
    }
    return chords;
}

// Each character is a sixteenth: 'x' is a full hit, 'o' a half-velocity one, and others are
// silent. Step 6 of bar 2 falls on beat 9.5. Patterns repeat in turn over the bars, so barPatterns
// must not be empty.
void Rhythm(Part& part, int firstBar, int bars, const std::vector<std::string>& barPatterns,
            double midi) {
    for (int bar = 0; bar < bars; ++bar) {
        const std::string& pattern = barPatterns[bar % barPatterns.size()];
        for (std::size_t step = 0; step < pattern.size() && step < 16; ++step) {
            if (pattern[step] == 'x' || pattern[step] == 'o') {
                const float velocity = pattern[step] == 'x' ? 1.0f : 0.5f;
                part.mNotes.push_back({(firstBar + bar) * 4.0 + step * 0.25, 0.25, midi, velocity});
            }
        }
    }
}

void Sustain(Part& part, const std::vector<Chord>& chords, int lowest, int count, float velocity) {
    double beat = 0.0;
    for (const Chord& chord : chords) {
        for (int note : chord.Voicing(lowest, count)) {
            part.mNotes.push_back({beat, chord.mBeats, static_cast<double>(note), velocity});
        }
        beat += chord.mBeats;
    }
}

void Arpeggio(Part& part, const std::vector<Chord>& chords, int lowest,
              const std::vector<int>& order, double stepBeats, double gateBeats) {
    // Asks for just enough tones for the highest index: order {0, 1, 2, 1} needs three. The order
    // must be non-empty and free of negative indices.
    const int span = *std::max_element(order.begin(), order.end()) + 1;
    double beat = 0.0;
    for (const Chord& chord : chords) {
        const std::vector<int> tones = chord.Voicing(lowest, span);
        // Rounding protects against a quotient just below a whole number, as with steps of a third
        // of a beat.
        const int steps = static_cast<int>(std::lround(chord.mBeats / stepBeats));
        for (int s = 0; s < steps; ++s) {
            part.mNotes.push_back({beat + s * stepBeats, gateBeats,
                                   static_cast<double>(tones[order[s % order.size()]]), 1.0f});
        }
        beat += chord.mBeats;
    }
}

// The offsets are semitones from each chord's bass note, and the pattern starts over with each
// chord. REST leaves a gap but uses up its step; offsets must not be empty.
void Figure(Part& part, const std::vector<Chord>& chords, int octaveMidi,
            const std::vector<int>& offsets, double stepBeats, double gateBeats) {
    double beat = 0.0;
    for (const Chord& chord : chords) {
        const int steps = static_cast<int>(std::lround(chord.mBeats / stepBeats));
        for (int s = 0; s < steps; ++s) {
            const int offset = offsets[s % offsets.size()];
            if (offset != REST) {
                part.mNotes.push_back({beat + s * stepBeats, gateBeats,
                                       static_cast<double>(chord.Bass(octaveMidi) + offset), 1.0f});
            }
        }
        beat += chord.mBeats;
    }
}

}  // namespace score

}  // namespace sfxgen
