/*
 * Assembles small WAVE files in memory and checks what parseWave() makes of them. The helpers
 * nest: le16() and le32() write numbers, chunk() wraps a body, format() builds the format chunk
 * and riff() puts the outer header around the whole. Accepted files are compared field by field,
 * and a table of malformed or unsupported ones must each give an empty result.
 */
#include "app/wave_file.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Lowest byte first; the shift binds tighter than the mask, so each byte is shifted down before it
// is cut out.
std::string le32(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v >> 16 & 0xFF),
            static_cast<char>(v >> 24 & 0xFF)};
}
std::string le16(std::uint16_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}
// The size is given separately from the body so that a test can announce more bytes than follow.
// No padding is added here.
std::string chunk(const std::string& id, const std::string& body, std::uint32_t size) {
    return id + le32(size) + body;
}
// A body of odd length gets one zero byte that the size leaves out: "odd" is announced as 3 bytes
// but takes up 4.
std::string chunk(const std::string& id, const std::string& body) {
    return chunk(id, body, static_cast<std::uint32_t>(body.size())) +
           (body.size() % 2 ? std::string(1, '\0') : "");
}
std::string format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) {
    // A block is one sample for every channel: one channel of 16 bits gives 2 bytes, and at 44100
    // frames a second 88200 bytes a second.
    const std::uint16_t block = static_cast<std::uint16_t>(channels * bits / 8);
    return chunk("fmt ",
                 le16(tag) + le16(channels) + le32(rate) + le32(rate * block) + le16(block) + le16(bits));
}
std::string riff(const std::string& chunks) {
    // The outer size covers the four letters of WAVE and all chunks, but not the eight bytes
    // before them.
    return "RIFF" + le32(static_cast<std::uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

TEST(WaveFile, SixteenBitMonoGivesItsSamples) {
    const auto sound = parseWave(riff(format(1, 1, 44100, 16) + chunk("data", "\x01\x02\x03\x04")));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->rate, 44100);
    EXPECT_EQ(sound->bitsPerSample, 16);
    EXPECT_EQ(sound->samples, "\x01\x02\x03\x04");
    EXPECT_EQ(sound->frames(), 2);
}

TEST(WaveFile, OtherChunksArePassedOverWithTheirPadding) {
    const auto sound = parseWave(
        riff(chunk("LIST", "odd") + format(1, 2, 8000, 8) + chunk("fact", "xxxx") + chunk("data", "abcd")));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, 2);
    EXPECT_EQ(sound->bitsPerSample, 8);
    EXPECT_EQ(sound->samples, "abcd");
    // Two channels of 8 bits make a frame of 2 bytes, so four bytes are 2 frames.
    EXPECT_EQ(sound->frames(), 2);
}

TEST(WaveFile, DataCutShortByTheEndOfTheFileKeepsItsWholeFrames) {
    // The chunk announces 1000 bytes and holds 3. A frame takes 2, so the third byte is dropped.
    const auto sound = parseWave(riff(format(1, 1, 22050, 16) + chunk("data", "\x01\x02\x03", 1000)));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->samples, "\x01\x02");
}

struct Refused {
    const char* what;
    std::string bytes;
};

void PrintTo(const Refused& r, std::ostream* os) {
    *os << r.what;
}

class WaveFileRefusesTest : public ::testing::TestWithParam<Refused> {};

TEST_P(WaveFileRefusesTest, GivesNothing) {
    EXPECT_FALSE(parseWave(GetParam().bytes));
}

// Each row breaks one thing in an otherwise plain file. The last one gives its length explicitly
// because the literal contains zero bytes, which would end the string early.
const Refused refusedCases[] = {
    {.what = "empty", .bytes = ""},
    {.what = "not RIFF", .bytes = "RIFX" + std::string(40, '\0')},
    {.what = "not WAVE", .bytes = "RIFF" + le32(4) + "AVI "},
    {.what = "floating point", .bytes = riff(format(3, 1, 44100, 32) + chunk("data", "abcd"))},
    {.what = "24 bits", .bytes = riff(format(1, 1, 44100, 24) + chunk("data", "abcdef"))},
    {.what = "no channels", .bytes = riff(format(1, 0, 44100, 16) + chunk("data", "ab"))},
    {.what = "data before format", .bytes = riff(chunk("data", "ab") + format(1, 1, 44100, 16))},
    {.what = "no data", .bytes = riff(format(1, 1, 44100, 16))},
    {.what = "format cut short", .bytes = riff(chunk("fmt ", std::string("\x01\x00\x01\x00", 4), 16))},
};

INSTANTIATE_TEST_SUITE_P(Table, WaveFileRefusesTest, ::testing::ValuesIn(refusedCases));

} // namespace
