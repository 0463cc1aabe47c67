/*
 * Turns the statistics into fixed-size records and back, each put function mirrored by a get
 * function that must use the same offsets. The characters file is a bare table indexed by
 * character code, while the words file starts with a 4-byte count. Both ways of writing words go
 * through the same record function, and the reader trusts the count only as far as the file size
 * bears it out.
 */
#include "evaluation/statistics_files.h"

#include "evaluation/safe_file.h"
#include "evaluation/totals.h"

#include <algorithm>
#include <cstring>

namespace {

// Shifting the bytes out one by one fixes the order whatever the machine's own: 0x01020304 is
// stored as 04 03 02 01.
void putU32(char* at, std::uint32_t v) {
    at[0] = static_cast<char>(v & 0xFF);
    at[1] = static_cast<char>((v >> 8) & 0xFF);
    at[2] = static_cast<char>((v >> 16) & 0xFF);
    at[3] = static_cast<char>((v >> 24) & 0xFF);
}

// Goes through unsigned char because plain char may be signed: a byte FF would then widen to
// FFFFFFFF and overwrite the higher bytes.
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
    // Nothing past the text is written, so the caller must hand in zeroed bytes.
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
        // The four integers take bytes 0 to 15 and the text 16 to 271. Errors come before delay
        // here, unlike in the order Totals declares them.
        putU32(r, t.TotalCharCount[c]);
        putU32(r + 4, t.TotalCharErrors[c]);
        putU32(r + 8, t.TotalCharDelay[c]);
        putU32(r + 12, t.TotalCharSlow[c]);
        putShortText(r + 16, t.TotalCharWrongKeys[c]);
    }
    return bytes;
}

void decodeCharactersFile(std::string_view bytes, Totals& t) {
    // A file of 1000 bytes gives 3 records and its last 184 bytes are ignored; a longer file than
    // expected stops at 256.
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

namespace {

// Here the text comes first and the integers fill bytes 256 to 271, the reverse of a character
// record.
void putWordRecord(char* r, const sslova& w) {
    putShortText(r, w.word);
    putI32(r + 256, w.occurrences);
    putI32(r + 260, w.letters);
    putI32(r + 264, w.slow);
    putI32(r + 268, w.errors);
}

void getWordRecord(const char* r, sslova& w) {
    w.word = getShortText(r);
    w.occurrences = getI32(r + 256);
    w.letters = getI32(r + 260);
    w.slow = getI32(r + 264);
    w.errors = getI32(r + 268);
}

constexpr std::size_t RecordsPerBlock = 240; // about 64 KiB

} // namespace

std::string encodeWordsFile(const WordListType& words) {
    std::string bytes(4 + words.size() * StatisticsRecordSize, '\0');
    putI32(bytes.data(), static_cast<std::int32_t>(words.size()));
    for (std::size_t i = 0; i < words.size(); ++i)
        putWordRecord(bytes.data() + 4 + i * StatisticsRecordSize, words[i]);
    return bytes;
}

bool writeWordsFile(SafeFileWriter& out, const WordListType& words) {
    char count[4];
    putI32(count, static_cast<std::int32_t>(words.size()));
    out.write({count, 4});
    std::string block(RecordsPerBlock * StatisticsRecordSize, '\0');
    for (std::size_t first = 0; first < words.size(); first += RecordsPerBlock) {
        const std::size_t n = std::min(RecordsPerBlock, words.size() - first);
        // The block is reused, and without this a short word would keep the tail of a longer one
        // from the block before.
        std::fill(block.begin(), block.end(), '\0');
        for (std::size_t i = 0; i < n; ++i)
            putWordRecord(block.data() + i * StatisticsRecordSize, words[first + i]);
        if (!out.write({block.data(), n * StatisticsRecordSize}))
            return false;
    }
    // An empty write adds nothing but reports any earlier failure, including that of the count,
    // whose result was not looked at.
    return out.write({});
}

WordListType readWordsFile(std::istream& in, std::size_t fileSize, std::size_t room) {
    WordListType words;
    char head[4];
    if (fileSize < 4 || !in.read(head, 4))
        return words;
    const std::int32_t announced = getI32(head);
    const std::size_t held = (fileSize - 4) / StatisticsRecordSize;
    // With 1000 bytes `held` is 3: an announced 5 gives 3, 2 gives 2 and -1 gives 3. Clamping
    // before the reserve keeps a wrong count from claiming huge memory.
    const std::size_t count = announced < 0 ? held : std::min(held, static_cast<std::size_t>(announced));
    words.reserve(count + room);
    std::string block(RecordsPerBlock * StatisticsRecordSize, '\0');
    while (words.size() < count) {
        const std::size_t wanted = std::min(RecordsPerBlock, count - words.size());
        in.read(block.data(), static_cast<std::streamsize>(wanted * StatisticsRecordSize));
        // A file that shrank since its size was taken gives what arrived.
        const std::size_t got = static_cast<std::size_t>(in.gcount()) / StatisticsRecordSize;
        for (std::size_t i = 0; i < got; ++i)
            getWordRecord(block.data() + i * StatisticsRecordSize, words.emplace_back());
        // The stream has failed by now, so more reads would bring nothing and the loop would never
        // reach `count`.
        if (got < wanted)
            break;
    }
    return words;
}
