/*
 * Walks the chunks of a RIFF file held in memory, checks the format chunk and returns the samples
 * of the first data chunk after it. Sizes read from the file are limited to the bytes present
 * before they are used to copy or to move on.
 */
#include "app/wave_file.h"

#include <algorithm>

namespace {

// The caller makes sure that four bytes are there. Going through unsigned char keeps bytes from
// 0x80 up from turning negative: 44 AC 00 00 gives 68 + 172 * 256 = 44100.
std::uint32_t le32(const std::string& b, size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t le16(const std::string& b, size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) |
                                      static_cast<unsigned char>(b[at + 1]) << 8);
}

} // namespace

std::optional<WaveSound> parseWave(const std::string& bytes) {
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    WaveSound sound;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        // 64 bits wide, so that adding the body offset and padding to a size near 4 GiB cannot
        // wrap.
        const std::uint64_t size = le32(bytes, at + 4);
        const size_t body = at + 8;
        const size_t available = bytes.size() - body;
        if (id == "fmt ") {
            if (size < 16 || available < 16)
                return std::nullopt;
            const std::uint16_t format = le16(bytes, body);
            sound.channels = le16(bytes, body + 2);
            sound.rate = static_cast<int>(le32(bytes, body + 4));
            sound.bitsPerSample = le16(bytes, body + 14);
            // A rate too large for int turns negative and fails here too. What passes has frames
            // of at least one byte, which the division below relies on.
            if (format != 1 || sound.channels < 1 || sound.channels > 8 || sound.rate < 1 ||
                sound.rate > 384000 || (sound.bitsPerSample != 8 && sound.bitsPerSample != 16))
                return std::nullopt;
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat)
                return std::nullopt;
            const size_t length = static_cast<size_t>(std::min<std::uint64_t>(size, available));
            // Only whole frames are kept: with 16-bit stereo, 4 bytes a frame, 10 bytes become 8.
            sound.samples = bytes.substr(body, length - length % static_cast<size_t>(sound.frameBytes()));
            return sound;
        }
        // Chunks are padded to an even length.
        at = static_cast<size_t>(std::min<std::uint64_t>(body + size + (size & 1), bytes.size()));
    }
    return std::nullopt;
}
