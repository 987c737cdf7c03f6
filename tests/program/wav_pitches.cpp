// Finds when each of a set of pitches sounds in a recorded WAV file, to tell the game's
// sounds apart in a recording: each action sound is built on a pitch of its own. Prints
// one line per time a pitch is heard, in order of onset: NAME START_MS END_MS.
// Usage: wav_pitches FILE NAME=HZ...
//
// The recording is cut into 40 ms windows (Hann), 20 ms apart; a pitch is heard in a
// window when its amplitude is above a floor and within 12 dB of the loudest listed pitch
// there, so the spill of a loud sound onto a neighbouring pitch does not count while two
// sounds playing together both do. A run of at least two windows is one hearing.
#include "wav_read.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kWindowSeconds = 0.04;
constexpr double kHopSeconds = 0.02;
constexpr double kFloor = 0.004;        // amplitude, of full scale
constexpr double kWithinLoudest = 0.25;  // 12 dB
constexpr int kShortestRun = 2;

struct Pitch {
    std::string name;
    double hz;
};

struct Hearing {
    std::string name;
    int startMs;
    int endMs;
};

// The amplitude of a sine at `hz` in the window starting at `first` (Goertzel).
double amplitudeAt(const WavSound& sound, size_t first, size_t length, double hz) {
    const double w = 2 * std::numbers::pi * hz / sound.rate;
    const double coefficient = 2 * std::cos(w);
    double s1 = 0, s2 = 0, windowSum = 0;
    for (size_t i = 0; i < length; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(length - 1));
        windowSum += hann;
        const double s0 = sound.samples[first + i] * hann + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / windowSum;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s FILE NAME=HZ...\n", argv[0]);
        return 2;
    }
    const std::optional<WavSound> sound = readWav(argv[1]);
    if (!sound) {
        std::fprintf(stderr, "not a WAV file this tool reads\n");
        return 1;
    }
    std::vector<Pitch> pitches;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const size_t equals = arg.find('=');
        if (equals == std::string::npos) return 2;
        pitches.push_back({arg.substr(0, equals), std::strtod(arg.c_str() + equals + 1, nullptr)});
    }
    const size_t length = static_cast<size_t>(kWindowSeconds * sound->rate);
    const size_t hop = static_cast<size_t>(kHopSeconds * sound->rate);
    std::vector<Hearing> hearings;
    std::vector<int> runStart(pitches.size(), -1), runLength(pitches.size(), 0);
    auto endRun = [&](size_t p, int windowIndex) {
        if (runLength[p] >= kShortestRun)
            hearings.push_back({pitches[p].name, runStart[p], windowIndex * static_cast<int>(kHopSeconds * 1000)});
        runLength[p] = 0;
    };
    int windowIndex = 0;
    for (size_t first = 0; first + length <= sound->samples.size(); first += hop, ++windowIndex) {
        std::vector<double> amplitude(pitches.size());
        for (size_t p = 0; p < pitches.size(); ++p) amplitude[p] = amplitudeAt(*sound, first, length, pitches[p].hz);
        const double loudest = *std::max_element(amplitude.begin(), amplitude.end());
        for (size_t p = 0; p < pitches.size(); ++p) {
            if (amplitude[p] >= kFloor && amplitude[p] >= kWithinLoudest * loudest) {
                if (runLength[p]++ == 0) runStart[p] = windowIndex * static_cast<int>(kHopSeconds * 1000);
            } else {
                endRun(p, windowIndex);
            }
        }
    }
    for (size_t p = 0; p < pitches.size(); ++p) endRun(p, windowIndex);
    std::sort(hearings.begin(), hearings.end(),
              [](const Hearing& a, const Hearing& b) { return a.startMs < b.startMs; });
    for (const Hearing& h : hearings) std::printf("%s %d %d\n", h.name.c_str(), h.startMs, h.endMs);
    return 0;
}
