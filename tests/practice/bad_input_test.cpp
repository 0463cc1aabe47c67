/*
 * Feeds files with unusual bytes through loadPracticeLines into the engine and types them to the
 * end, with some wrong keys and pauses mixed in. Each text must end in exactly one evaluation with
 * nothing left over, and a text without a line to type must refuse keys.
 */
#include "engine_fixture.h"
#include "practice/practice_text.h"
#include "practice/user_error.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <random>

namespace {

// The fixed seed yields the same bytes on every run, so a failure can be repeated.
std::string randomBytes(std::size_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(rng() & 0xFF);
    return s;
}

class BadInput : public EngineTest {
protected:
    TempFolder folder;
    // Initialised from folder, so it must stay declared after it.
    std::filesystem::path file = folder.path() / "bad_input.txt";

    void load(const std::string& bytes) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the next line reads it.
        std::ofstream(file, std::ios::binary) << bytes;
        arm(loadPracticeLines(file), 100000, 5);
    }
};

} // namespace

TEST_F(BadInput, OddFilesCanBeTypedToTheEnd) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {.name = "random bytes", .bytes = randomBytes(20000, 1)},
        {.name = "random bytes after a NUL", .bytes = "ab " + std::string(1, '\0') + randomBytes(500, 2)},
        {.name = "lone CRs", .bytes = "a\rb\r\r\rc d\r"},
        {.name = "high bytes", .bytes = "\x8a\x9a\xe1\xe4 \xff\x80 \xa0\xa0\xa0"},
        {.name = "100 kB word", .bytes = std::string(100000, '\xe9') + " end"},
        {.name = "only line breaks", .bytes = "\r\n\n\r\n"},
    };
    // About one key in seven is wrong on purpose, and an error limit would end the exercise early.
    settings.errorLimit = false;
    settings.keySound = true;
    std::mt19937 rng(3);
    for (const Case& c : cases) {
        window.evaluations = 0;
        load(c.bytes);
        if (model.PracticeLine.empty()) {
            EXPECT_THROW(type("a"), UserError) << c.name;
            continue;
        }
        long keystrokes = 0;
        while (model.TypingEnabled) {
            // Now and then a wrong key; a byte nobody can type (Backspace)
            // is passed over by a wrong one.
            char expected = model.PracticeLine[model.TypedLine.size()];
            const bool wrong = rng() % 7 == 0 || expected == 8;
            // The random digit may happen to be the expected character; the checks below count
            // keystrokes, not errors, so this does no harm.
            key(wrong ? static_cast<char>('0' + rng() % 10) : expected);
            wait(rng() % 20 == 0 ? 900 : 30);
            // Turns an exercise that never ends into a failure. The longest text has about 100,000
            // characters, well below the bound.
            ASSERT_LT(++keystrokes, 1000000) << c.name;
            log.clear();
        }
        EXPECT_EQ(window.evaluations, 1) << c.name;
        // A wrong key uses up its place just as a right one does, so the count equals the length
        // of the text.
        EXPECT_EQ(model.KeystrokeCount, model.ExerciseChars) << c.name;
        EXPECT_EQ(model.RemainingChars, 0) << c.name;
        EXPECT_EQ(model.LineIndex, 0) << c.name;
    }
}

TEST_F(BadInput, EmptyFileRefusesKeystrokes) {
    load("");
    EXPECT_TRUE(model.ExerciseText.empty());
    EXPECT_THROW(type("a"), UserError);
    EXPECT_THROW(type(" "), UserError);
    EXPECT_EQ(model.KeystrokeCount, 0);
    EXPECT_TRUE(model.TypingEnabled);
    engine.Znova1Click();
    EXPECT_TRUE(model.WordList.empty());
}
