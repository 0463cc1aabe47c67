#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The samples of a PCM wave file, as the sound card takes them.
struct WaveSound {
    int channels = 0;
    int rate = 0;
    int bitsPerSample = 0;
    std::string samples;

    int frameBytes() const { return channels * bitsPerSample / 8; }
    std::int64_t frames() const {
        return frameBytes() > 0 ? static_cast<std::int64_t>(samples.size()) / frameBytes() : 0;
    }
};

// Reads a RIFF WAVE file of 8- or 16-bit integer PCM from its bytes; nothing
// for any other file. A data chunk cut short by the end of the file gives the
// samples that are there.
std::optional<WaveSound> parseWave(const std::string& bytes);
