#include "statistics_files.h"

#include "totals.h"

#include <algorithm>
#include <cstring>

namespace {

void putU32(char* at, std::uint32_t v) {
    at[0] = static_cast<char>(v & 0xFF);
    at[1] = static_cast<char>((v >> 8) & 0xFF);
    at[2] = static_cast<char>((v >> 16) & 0xFF);
    at[3] = static_cast<char>((v >> 24) & 0xFF);
}

std::uint32_t getU32(const char* at) {
    const auto* b = reinterpret_cast<const unsigned char*>(at);
    return static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
           static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
}

void putI32(char* at, std::int32_t v) {
    putU32(at, static_cast<std::uint32_t>(v));
}
std::int32_t getI32(const char* at) {
    return static_cast<std::int32_t>(getU32(at));
}

// The text and its length byte; the rest of the 256 bytes stays zero.
void putShortText(char* at, const ShortText& text) {
    std::memcpy(at, text.raw().data(), text.size() + 1);
}

ShortText getShortText(const char* at) {
    return ShortText::fromRaw(reinterpret_cast<const unsigned char*>(at));
}

} // namespace

std::string encodeCharactersFile(const Totals& t) {
    std::string bytes(CharactersFileSize, '\0');
    for (std::size_t c = 0; c < 256; ++c) {
        char* r = bytes.data() + c * StatisticsRecordSize;
        putU32(r, t.TotalCharCount[c]);
        putU32(r + 4, t.TotalCharErrors[c]);
        putU32(r + 8, t.TotalCharDelay[c]);
        putU32(r + 12, t.TotalCharSlow[c]);
        putShortText(r + 16, t.TotalCharWrongKeys[c]);
    }
    return bytes;
}

void decodeCharactersFile(std::string_view bytes, Totals& t) {
    const std::size_t records = std::min<std::size_t>(256, bytes.size() / StatisticsRecordSize);
    for (std::size_t c = 0; c < records; ++c) {
        const char* r = bytes.data() + c * StatisticsRecordSize;
        t.TotalCharCount[c] = getU32(r);
        t.TotalCharErrors[c] = getU32(r + 4);
        t.TotalCharDelay[c] = getU32(r + 8);
        t.TotalCharSlow[c] = getU32(r + 12);
        t.TotalCharWrongKeys[c] = getShortText(r + 16);
    }
}

std::string encodeWordsFile(const WordListType& words) {
    std::string bytes(4 + words.size() * StatisticsRecordSize, '\0');
    putI32(bytes.data(), static_cast<std::int32_t>(words.size()));
    char* r = bytes.data() + 4;
    for (const sslova& w : words) {
        putShortText(r, w.word);
        putI32(r + 256, w.occurrences);
        putI32(r + 260, w.letters);
        putI32(r + 264, w.slow);
        putI32(r + 268, w.errors);
        r += StatisticsRecordSize;
    }
    return bytes;
}

WordListType decodeWordsFile(std::string_view bytes) {
    WordListType words;
    if (bytes.size() < 4)
        return words;
    const std::int32_t announced = getI32(bytes.data());
    const std::size_t held = (bytes.size() - 4) / StatisticsRecordSize;
    const std::size_t count = announced < 0 ? held : std::min(held, static_cast<std::size_t>(announced));
    words.reserve(count);
    const char* r = bytes.data() + 4;
    for (std::size_t i = 0; i < count; ++i, r += StatisticsRecordSize) {
        sslova w;
        w.word = getShortText(r);
        w.occurrences = getI32(r + 256);
        w.letters = getI32(r + 260);
        w.slow = getI32(r + 264);
        w.errors = getI32(r + 268);
        words.push_back(w);
    }
    return words;
}
