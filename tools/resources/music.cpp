// The music: sixteen bars in D major at a slow 90 beats a minute, about 43 seconds.
// A pad holds each chord, a bass walks root and fifth, a bell arpeggio joins from the
// fifth bar and a gentle melody sings four phrases over the same four chords.
#include <algorithm>
#include <array>

#include "sounds.h"

namespace velmora::audio {
namespace {

constexpr float bpm = 90;
constexpr float beat = 60 / bpm;   // 14,700 samples: the loop is a whole number of beats
constexpr int beatsPerBar = 4;
constexpr int bars = 16;
constexpr float loopLength = bars * beatsPerBar * beat;
// Every note has died away this long before the loop ends.
constexpr float tail = 0.02f;

struct Chord {
    int root;                  // bass note
    std::array<int, 4> voices; // pad voicing
};

// Dmaj7, Bm7, Gmaj7, A: the last chord leans back into the first, and so into the loop.
constexpr std::array<Chord, 4> progression{{
    {50, {57, 61, 62, 66}},
    {47, {57, 59, 62, 66}},
    {43, {55, 59, 62, 66}},
    {45, {57, 61, 64, 69}},
}};

struct Note {
    float beat;   // from the start of the loop
    float beats;  // length
    int midi;
};

// Four phrases of four bars: a statement, its answer, a higher middle and a close that
// rests on the fifth so the loop can start again.
constexpr Note melody[] = {
    {0, 1.5f, 78}, {1.5f, 0.5f, 76}, {2, 1, 74}, {3, 1, 69},
    {4, 2, 71}, {6, 1, 74}, {7, 1, 78},
    {8, 1.5f, 79}, {9.5f, 0.5f, 78}, {10, 1, 76}, {11, 1, 74},
    {12, 3, 76},

    {16, 1.5f, 78}, {17.5f, 0.5f, 76}, {18, 1, 74}, {19, 1, 69},
    {20, 2, 71}, {22, 1, 74}, {23, 1, 78},
    {24, 1, 79}, {25, 1, 81}, {26, 1, 83}, {27, 1, 81},
    {28, 2, 76}, {30, 2, 73},

    {32, 2, 81}, {34, 1, 78}, {35, 1, 81},
    {36, 1.5f, 83}, {37.5f, 0.5f, 81}, {38, 2, 78},
    {40, 1, 79}, {41, 1, 78}, {42, 1, 76}, {43, 1, 74},
    {44, 2, 73}, {46, 2, 76},

    {48, 1.5f, 78}, {49.5f, 0.5f, 76}, {50, 1, 74}, {51, 1, 69},
    {52, 2, 71}, {54, 1, 74}, {55, 1, 78},
    {56, 1.5f, 79}, {57.5f, 0.5f, 78}, {58, 1, 76}, {59, 1, 71},
    {60, 3, 69},
};

// Chord tones climbing and falling in eighths, an octave above the pad.
constexpr std::array<int, 8> arpeggioOrder{0, 1, 2, 3, 2, 3, 1, 2};
constexpr int arpeggioFromBar = 4;

// Shortens a tone so that its release is over before the loop ends.
void addInLoop(Signal& signal, Tone tone) {
    float latestEnd = loopLength - tail - tone.envelope.release;
    tone.length = std::min(tone.length, latestEnd - tone.start);
    if (tone.length > 0) addTone(signal, tone);
}

void addChords(Signal& signal) {
    const Envelope pad{.attack = 0.4f, .release = 0.6f, .decay = 0};
    const Envelope bass{.attack = 0.01f, .release = 0.12f, .decay = 1.4f};
    const Envelope bell{.attack = 0.004f, .release = 0.08f, .decay = 0.22f};
    for (int bar = 0; bar < bars; ++bar) {
        const Chord& chord = progression[static_cast<size_t>(bar) % progression.size()];
        float start = static_cast<float>(bar * beatsPerBar) * beat;
        for (int voice : chord.voices) {
            float f = midiToHz(static_cast<float>(voice));
            // Two voices a hair apart in pitch: a slow chorus instead of a static tone.
            addInLoop(signal, {start, 4 * beat - 0.3f, f, 0.045f, Wave::Sine, pad});
            addInLoop(signal, {start, 4 * beat - 0.3f, f * 1.004f, 0.035f, Wave::Soft, pad});
        }
        addInLoop(signal, {start, 2.5f * beat, midiToHz(static_cast<float>(chord.root)), 0.34f, Wave::Soft, bass});
        addInLoop(signal, {start + 3 * beat, 0.8f * beat, midiToHz(static_cast<float>(chord.root + 7)), 0.26f, Wave::Soft, bass});
        if (bar < arpeggioFromBar) continue;
        for (size_t eighth = 0; eighth < arpeggioOrder.size(); ++eighth) {
            int midi = chord.voices[static_cast<size_t>(arpeggioOrder[eighth])] + 12;
            float at = start + static_cast<float>(eighth) * beat / 2;
            addInLoop(signal, {at, beat / 2, midiToHz(static_cast<float>(midi)), 0.07f, Wave::Soft, bell});
        }
    }
}

void addMelody(Signal& signal) {
    const Envelope voice{.attack = 0.04f, .release = 0.18f, .decay = 2.5f};
    for (const Note& note : melody) {
        float start = note.beat * beat;
        // A breath between notes keeps repeated pitches apart.
        float held = note.beats * beat - 0.06f;
        addInLoop(signal, {start, held, midiToHz(static_cast<float>(note.midi)), 0.28f, Wave::Soft, voice});
    }
}

} // namespace

Signal musicLoop() {
    Signal signal(seconds(loopLength), 0.0f);
    addChords(signal);
    addMelody(signal);
    return signal;
}

} // namespace velmora::audio
