/*
 * Checks the byte layout of the two statistics files and what a load makes of files that are cut
 * short, too long or filled with noise. Expected bytes are put together by le32, charRecord and
 * wordRecord, apart from the encoder under test. Layout tests mostly call the encode and decode
 * functions directly, while damage tests write bytes into a folder and load them through
 * Totals::LoadTotals. Both formats use records of 272 bytes, in the words file after a count of 4
 * bytes.
 */
#include "evaluation/statistics_files.h"
#include "evaluation/totals.h"
#include "support/temp_folder.h"
#include "word_record.h"

#include <gtest/gtest.h>
#include <random>
#include <sstream>

using namespace std::string_literals;

namespace {

// Lowest byte first on any machine: 0x01020304 becomes 04 03 02 01. The shift binds tighter than
// the mask, so each byte is moved down before it is cut to 8 bits.
std::string le32(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v >> 16 & 0xFF),
            static_cast<char>(v >> 24 & 0xFF)};
}

// The keys must fit in 255 bytes: their length has a single byte, and 16 bytes of numbers + 1 +
// 255 fill the record.
std::string charRecord(std::uint32_t count, std::uint32_t errors, std::uint32_t delay, std::uint32_t slow,
                       std::string_view keys) {
    std::string r = le32(count) + le32(errors) + le32(delay) + le32(slow);
    r += static_cast<char>(keys.size());
    r += keys;
    r.resize(StatisticsRecordSize, '\x55'); // filler past the text means nothing
    return r;
}

// Here the text comes first: length byte and text take 256 bytes, then four numbers take 16. A
// word of 255 bytes leaves no filler; the resize would cut a longer one.
std::string wordRecord(std::string_view word, std::int32_t occ, std::int32_t letters, std::int32_t slow,
                       std::int32_t errors) {
    std::string r(1, static_cast<char>(word.size()));
    r += word;
    r.resize(256, '\x77');
    return r + le32(static_cast<std::uint32_t>(occ)) + le32(static_cast<std::uint32_t>(letters)) +
           le32(static_cast<std::uint32_t>(slow)) + le32(static_cast<std::uint32_t>(errors));
}

} // namespace

TEST(CharactersFile, StoresErrorsBeforeDelay) {
    ExerciseFolder dir;
    // The s suffix keeps the zero bytes, where a plain C string would end at the first one. Four
    // different numbers make swapped fields show, and the 17th byte is the length of an empty
    // text.
    std::string file = "\x01\x00\x00\x00\x02\x00\x00\x00\x03\x00\x00\x00\x04\x00\x00\x00\x00"s;
    file.resize(CharactersFileSize, '\0');
    writeBytes(charactersFilePath(dir.path()), file);

    Totals t;
    t.LoadTotals(dir.path());
    EXPECT_EQ(t.TotalCharCount[0], 1u);
    EXPECT_EQ(t.TotalCharErrors[0], 2u);
    EXPECT_EQ(t.TotalCharDelay[0], 3u);
    EXPECT_EQ(t.TotalCharSlow[0], 4u);
    EXPECT_TRUE(t.TotalCharWrongKeys[0].empty());
}

TEST(CharactersFile, EncodesEveryRecordAtItsOffset) {
    Totals t;
    t.TotalCharCount[0xE8] = 0x01020304;
    t.TotalCharErrors[0xE8] = 5;
    t.TotalCharDelay[0xE8] = 70000;
    t.TotalCharSlow[0xE8] = 6;
    t.TotalCharWrongKeys[0xE8] = ShortText("cx");
    t.TotalCharCount[255] = 9;
    const std::string bytes = encodeCharactersFile(t);
    ASSERT_EQ(bytes.size(), 69632u);
    // Compares 16 bytes of numbers, the length and the two letters, and leaves out the filler of
    // charRecord.
    EXPECT_EQ(bytes.substr(272 * 0xE8, 19), charRecord(0x01020304, 5, 70000, 6, "cx").substr(0, 19));
    EXPECT_EQ(bytes.substr(272 * 255, 4), le32(9));

    Totals back;
    decodeCharactersFile(bytes, back);
    EXPECT_EQ(back.TotalCharCount, t.TotalCharCount);
    EXPECT_EQ(back.TotalCharDelay, t.TotalCharDelay);
    EXPECT_EQ(back.TotalCharErrors, t.TotalCharErrors);
    EXPECT_EQ(back.TotalCharSlow, t.TotalCharSlow);
    EXPECT_EQ(back.TotalCharWrongKeys[0xE8].view(), "cx");
}

TEST(WordsFile, EncodesCountThenRecords) {
    const WordListType words{makeWord("ab ", 3, 2, -1, 7), makeWord("\xE8o", 1, 2, 0, 0)};
    const std::string bytes = encodeWordsFile(words);
    ASSERT_EQ(bytes.size(), 4u + 2 * 272);
    EXPECT_EQ(bytes.substr(0, 4), le32(2));
    // The literal is split because \x03ab would be read as one hexadecimal escape.
    EXPECT_EQ(bytes.substr(4, 4), std::string("\x03"
                                              "ab ",
                                              4));
    EXPECT_EQ(bytes.substr(4 + 256, 16), le32(3) + le32(2) + le32(0xFFFFFFFF) + le32(7));

    std::istringstream in(bytes);
    const WordListType back = readWordsFile(in, bytes.size());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].word.view(), "\xE8o");
    EXPECT_EQ(back[0].slow, -1);
    EXPECT_EQ(back[0].errors, 7);
}

struct DamagedWords {
    const char* name;
    std::string bytes;
    std::vector<std::string> expected;
};

class DamagedWordsFile : public ::testing::TestWithParam<DamagedWords> {};

TEST_P(DamagedWordsFile, LoadsTheCompleteRecordsItHolds) {
    ExerciseFolder dir;
    writeBytes(wordsFilePath(dir.path()), GetParam().bytes);
    Totals t;
    t.LoadTotals(dir.path());
    std::vector<std::string> got;
    for (const sslova& w : t.TotalWordList())
        got.push_back(w.word.str());
    EXPECT_EQ(got, GetParam().expected);
}

// Both must stand above the table, which copies them; variables in one file are initialised from
// top to bottom.
const std::string ab = wordRecord("ab ", 1, 2, 0, 0);
const std::string cd = wordRecord("cd ", 1, 2, 0, 0);

// The list stops at the count or at the last whole record, whichever comes first: 3 announced with
// 2 and a piece present gives 2, and 1 announced with 2 present gives 1. A count of 0xFFFFFFFE,
// which is -2 as a signed number, does not mean an empty list; both whole records are loaded.
const DamagedWords damagedWordsCases[] = {
    {.name = "Empty", .bytes = "", .expected = {}},
    {.name = "CountCut", .bytes = std::string("\x02\x00", 2), .expected = {}},
    {.name = "CountOnly", .bytes = le32(3), .expected = {}},
    {.name = "ShorterThanCount", .bytes = le32(3) + ab + cd + cd.substr(0, 100), .expected = {"ab ", "cd "}},
    {.name = "HugeCount", .bytes = le32(0x7FFFFFFF) + ab, .expected = {"ab "}},
    {.name = "NegativeCount", .bytes = le32(0xFFFFFFFE) + ab + cd + "xx", .expected = {"ab ", "cd "}},
    {.name = "SmallerCountThanRecords", .bytes = le32(1) + ab + cd, .expected = {"ab "}},
    {.name = "ZeroCount", .bytes = le32(0) + ab, .expected = {}},
    {.name = "FullLengthWord",
     .bytes = le32(1) + wordRecord(std::string(255, 'z'), 1, 255, 0, 0),
     .expected = {std::string(255, 'z')}},
};

INSTANTIATE_TEST_SUITE_P(Damage, DamagedWordsFile, ::testing::ValuesIn(damagedWordsCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CharactersFile, ShortFileGivesItsCompleteRecordsAndClearsTheRest) {
    ExerciseFolder dir;
    Totals saved;
    saved.TotalCharCount.fill(7);
    saved.TotalCharWrongKeys.fill(ShortText("q"));
    // These sizes hold 0, 0, 3 and 255 whole records: 916 bytes are three and 100 bytes over, and
    // 69631 is one byte short of the full file.
    for (std::size_t size :
         {std::size_t{0}, std::size_t{5}, std::size_t{272 * 3 + 100}, std::size_t{69631}}) {
        writeBytes(charactersFilePath(dir.path()), encodeCharactersFile(saved).substr(0, size));
        Totals t;
        t.TotalCharCount.fill(99); // left over from an earlier showing
        t.LoadTotals(dir.path());
        const std::size_t complete = size / 272;
        for (std::size_t c = 0; c < 256; ++c) {
            EXPECT_EQ(t.TotalCharCount[c], c < complete ? 7u : 0u) << "size " << size << " char " << c;
            EXPECT_EQ(t.TotalCharWrongKeys[c].view(), c < complete ? "q" : "");
        }
    }
}

TEST(CharactersFile, LongerFileIsTakenUpToItsLastCharacter) {
    ExerciseFolder dir;
    Totals saved;
    saved.TotalCharCount.fill(3);
    writeBytes(charactersFilePath(dir.path()), encodeCharactersFile(saved) + std::string(1000, '\xFF'));
    Totals t;
    t.LoadTotals(dir.path());
    EXPECT_EQ(t.TotalCharCount, saved.TotalCharCount);
}

TEST(StatisticsFiles, UnreadableFilesCountAsMissing) {
    ExerciseFolder dir;
    // A folder has the right name but cannot be read as a file. The totals set below must be gone
    // after the load.
    std::filesystem::create_directory(charactersFilePath(dir.path()));
    std::filesystem::create_directory(wordsFilePath(dir.path()));
    Totals t;
    t.TotalCharCount[65] = 4;
    t.setTotalWordList({makeWord("ab ", 1, 2, 0, 0)});
    t.LoadTotals(dir.path());
    EXPECT_EQ(t.TotalCharCount[65], 0u);
    EXPECT_TRUE(t.TotalWordList().empty());
}

TEST(StatisticsFiles, ArbitraryBytesNeverBreakTheLoad) {
    ExerciseFolder dir;
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 gen(7);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(gen() % 2000, '\0');
        for (char& b : bytes)
            b = static_cast<char>(gen());
        writeBytes(charactersFilePath(dir.path()), bytes);
        writeBytes(wordsFilePath(dir.path()), bytes);
        Totals t;
        t.LoadTotals(dir.path());
        EXPECT_LE(t.TotalWordList().size(), bytes.size() / 272);
    }
}
