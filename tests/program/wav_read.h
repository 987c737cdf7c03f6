#pragma once
// Reads a recorded WAV file into mono samples (the mean of its channels, -1..1): 16-bit
// and float PCM, plain or extensible headers, and a data chunk whose size was never
// filled in (a recording cut short).
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

struct WavSound {
    uint32_t rate = 0;
    std::vector<double> samples;
};

namespace wav_detail {

inline uint32_t read32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline uint16_t read16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct Format {
    uint16_t tag = 0;
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t bits = 0;
};

inline double sampleAt(const unsigned char* p, const Format& format) {
    if (format.tag == 3) {
        float value;
        std::memcpy(&value, p, sizeof value);
        return value;
    }
    return static_cast<int16_t>(read16(p)) / 32768.0;
}

} // namespace wav_detail

// Nothing when the file is not a WAV file this reader knows.
inline std::optional<WavSound> readWav(const std::string& path) {
    using namespace wav_detail;
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    Format format;
    size_t data = 0;
    size_t dataEnd = 0;
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = read32(&bytes[at + 4]);
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && at + 24 <= bytes.size()) {
            format.tag = read16(&bytes[at + 8]);
            format.channels = read16(&bytes[at + 10]);
            format.rate = read32(&bytes[at + 12]);
            format.bits = read16(&bytes[at + 22]);
            // Extensible: the real format tag opens the sub-format GUID.
            if (format.tag == 0xFFFE && at + 34 <= bytes.size()) format.tag = read16(&bytes[at + 32]);
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            data = at + 8;
            dataEnd = (size == 0 || data + size > bytes.size()) ? bytes.size() : data + size;
            break;
        }
        at += 8 + size + (size & 1);
    }
    const bool known = (format.tag == 1 && format.bits == 16) || (format.tag == 3 && format.bits == 32);
    if (!data || !known || format.channels == 0 || format.rate == 0) return std::nullopt;
    const size_t frameBytes = format.channels * (format.bits / 8u);
    WavSound sound;
    sound.rate = format.rate;
    for (size_t at = data; at + frameBytes <= dataEnd; at += frameBytes) {
        double sum = 0;
        for (size_t c = 0; c < format.channels; ++c) sum += sampleAt(&bytes[at + c * (format.bits / 8u)], format);
        sound.samples.push_back(sum / format.channels);
    }
    return sound;
}
