// Prints the loudness of a recorded WAV file, one line per window of WINDOW_MS
// milliseconds: the RMS on a 0..1 scale. Usage: wav_levels FILE WINDOW_MS
#include "wav_read.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s FILE WINDOW_MS\n", argv[0]);
        return 2;
    }
    const std::optional<WavSound> sound = readWav(argv[1]);
    if (!sound) {
        std::fprintf(stderr, "not a WAV file this tool reads\n");
        return 1;
    }
    const size_t framesPerWindow = sound->rate * std::strtoul(argv[2], nullptr, 10) / 1000;
    if (framesPerWindow == 0) return 2;
    double sum = 0;
    size_t frames = 0;
    for (double value : sound->samples) {
        sum += value * value;
        if (++frames == framesPerWindow) {
            std::printf("%.5f\n", std::sqrt(sum / static_cast<double>(frames)));
            sum = 0;
            frames = 0;
        }
    }
    return 0;
}
