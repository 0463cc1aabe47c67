/*
 * Tests the way from the bytes of a text file to the lines a learner types. decodeExerciseFile
 * settles the encoding and gives Windows-1250 bytes plus the characters that code page lacks,
 * splitPracticeLines wraps bytes at PracticeLineWidth, and loadExerciseFile is checked on files
 * for the final lines. Tables cover the edge cases one by one, while random and shipped texts are
 * held to general rules: no line too long, no line break inside a line, no space lost between
 * words. The random generators have fixed seeds, so a failing round comes back on the next run.
 */
#include "practice/cp1250.h"
#include "practice/messages.h"
#include "practice/practice_text.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <random>

namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

} // namespace

TEST(PracticeLines, Table) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> lines;
    };
    // A line holds 70 characters, its trailing space included: 14 times "abcd " is 14 x 5 = 70,
    // and the other 6 words go to the next line. Text without a space is cut at the width, so 80
    // characters give 70 and 10. A line end closes a line and opens none, so "abc" with CR LF is
    // one line, while "a" with three CR LF is a line and two empty ones. The NUL case passes its
    // length, 5, because a plain literal would stop at the NUL before the splitter saw it.
    const Case cases[] = {
        {.name = "empty file", .file = "", .lines = {}},
        {.name = "one line", .file = "abc", .lines = {"abc"}},
        {.name = "final CR LF adds no line", .file = "abc\r\n", .lines = {"abc"}},
        {.name = "CR LF, LF and CR all end a line", .file = "a\r\nb\nc\rd", .lines = {"a", "b", "c", "d"}},
        {.name = "empty paragraph is an empty line", .file = "a\r\n\r\nb", .lines = {"a", "", "b"}},
        {.name = "trailing empty lines stay", .file = "a\r\n\r\n\r\n", .lines = {"a", "", ""}},
        {.name = "NUL ends the text", .file = std::string("ab\0cd", 5), .lines = {"ab"}},
        {.name = "twenty four-letter words",
         .file = repeat("abcd ", 20),
         .lines = {repeat("abcd ", 14), repeat("abcd ", 6)}},
        {.name = "80 characters without a space",
         .file = std::string(80, 'x'),
         .lines = {std::string(70, 'x'), std::string(10, 'x')}},
        {.name = "spaces stay at the end of a line", .file = "ab  cd", .lines = {"ab  cd"}},
        {.name = "exactly 70", .file = std::string(70, 'y'), .lines = {std::string(70, 'y')}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitPracticeLines(c.file), c.lines) << c.name;
}

TEST(PracticeLines, WordThatDoesNotFitStartsTheNextLine) {
    const std::string first(60, 'a');
    const std::string second(20, 'b');
    // 60 letters and the space make 61, which leaves 9 places for a word of 20. The word moves
    // down whole and the space stays behind.
    const auto lines = splitPracticeLines(first + " " + second);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], first + " ");
    EXPECT_EQ(lines[1], second);
}

TEST(PracticeLines, SpacesBeyondTheWidthAtABreakAreDropped) {
    const std::string word(68, 'a');
    // Two of the five spaces fit, taking the line from 68 to 70; the other three are dropped and
    // do not begin the next line.
    const auto lines = splitPracticeLines(word + "     next");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], word + "  ");
    EXPECT_EQ(lines[1], "next");
}

// The lines, joined, are the paragraph less some spaces that follow another
// space: no letter and no space between two words is lost.
::testing::AssertionResult onlyRunsOfSpacesDropped(std::string_view paragraph,
                                                   const std::vector<std::string>& lines) {
    // Joining removes the boundaries, so the check does not depend on where the lines were broken.
    std::string joined;
    for (const std::string& line : lines)
        joined += line;
    // Walks the paragraph with i and the joined lines with j. For "a  b" split into "a " and "b",
    // the first space matches, the second meets b and passes as a dropped repeat, and then b
    // matches.
    std::size_t j = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        if (j < joined.size() && joined[j] == paragraph[i]) {
            ++j;
            continue;
        }
        // A mismatch is allowed only for a space right after another space. The test for i == 0
        // also keeps paragraph[i - 1] from reading before the start.
        if (paragraph[i] != ' ' || i == 0 || paragraph[i - 1] != ' ')
            return ::testing::AssertionFailure()
                   << "character " << i << " '" << paragraph[i] << "' lost in \"" << paragraph << '"';
    }
    // Characters left over in joined are ones that the paragraph does not have at that place.
    if (j != joined.size())
        return ::testing::AssertionFailure() << "characters added";
    return ::testing::AssertionSuccess();
}

TEST(PracticeLines, SpaceAfterAWordEndingAtTheWidthStaysOnItsLine) {
    struct Case {
        const char* name;
        std::string paragraph;
        std::vector<std::string> lines;
    };
    const std::string word69(69, 'a');
    const std::string word70(70, 'a');
    // In the first case 63 + 1 + 6 = 70, so the space after Najprv would need column 71, and the
    // word moves down to keep it. As the last word, with no space after it, Najprv may end at
    // column 70. A word of 69 has room for one space and loses the others. A word of 70 has no
    // earlier break to go back to, so there even the single space after it is dropped.
    const Case cases[] = {
        // "... Najprv" ends at column 70: it begins the next line with its space.
        {.name = "word ends at column 70",
         .paragraph = std::string(63, 'x') + " Najprv čistí",
         .lines = {std::string(63, 'x') + " ", "Najprv čistí"}},
        {.name = "word ends at column 69", .paragraph = word69 + " b", .lines = {word69 + " ", "b"}},
        {.name = "last word ends at column 70",
         .paragraph = std::string(63, 'x') + " Najprv",
         .lines = {std::string(63, 'x') + " Najprv"}},
        {.name = "further spaces at the break are dropped",
         .paragraph = word69 + "    b",
         .lines = {word69 + " ", "b"}},
        {.name = "a word filling the whole line", .paragraph = word70 + " b", .lines = {word70, "b"}},
    };
    for (const Case& c : cases) {
        const auto lines = splitPracticeLines(c.paragraph);
        EXPECT_EQ(lines, c.lines) << c.name;
        for (const auto& line : lines)
            EXPECT_LE(line.size(), PracticeLineWidth) << c.name;
    }
}

TEST(PracticeLines, ProseLosesNoSpaceBetweenWords) {
    std::mt19937 rng(12);
    for (int round = 0; round < 500; ++round) {
        std::string paragraph;
        while (paragraph.size() < 400) {
            // Words of 1 to 12 letters never fill a line of 70, the one case in the table above
            // where a single space between words is dropped.
            paragraph += std::string(1 + rng() % 12, static_cast<char>('a' + rng() % 26));
            // About one gap in eight has two spaces, so a break can also fall inside a run of
            // them.
            paragraph += std::string(rng() % 8 == 0 ? 2 : 1, ' ');
        }
        EXPECT_TRUE(onlyRunsOfSpacesDropped(paragraph, splitPracticeLines(paragraph)));
    }
}

TEST(PracticeLines, ShippedExercisesLoseNoSpaceBetweenWords) {
    namespace fs = std::filesystem;
    int texts = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(KLEPOTNIK_DATA_DIR) / fs::path(u8"Cvičenia"))) {
        if (entry.path().extension() != ".txt")
            continue;
        ++texts;
        const std::string bytes = readFileBytes(entry.path());
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            // The paragraphs are cut here because the helper accepts the loss of spaces only and
            // would report a missing CR or LF. Between CR and LF this finds an empty paragraph,
            // which gives no lines and passes.
            std::size_t brk = bytes.find_first_of("\r\n", pos);
            if (brk == std::string::npos)
                brk = bytes.size();
            const std::string_view paragraph(bytes.data() + pos, brk - pos);
            EXPECT_TRUE(onlyRunsOfSpacesDropped(paragraph, splitPracticeLines(paragraph)))
                << entry.path().filename();
            // Steps over the one break byte. When no break was left, pos becomes size + 1 and the
            // loop ends.
            pos = brk + 1;
        }
    }
    // Without this the test would pass on a folder that holds no texts.
    EXPECT_GT(texts, 12);
}

TEST(PracticeLines, RandomBytesNeverBreakTheLimits) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(rng() % 3000, '\0');
        for (char& b : bytes) {
            const auto r = rng() % 10;
            // Of ten bytes about three are spaces, one is CR and one LF; the others range from 1
            // to 255. NUL is kept out because it ends the text, and the bytes after it would go
            // untested.
            b = r < 3 ? ' ' : r == 3 ? '\r' : r == 4 ? '\n' : static_cast<char>(1 + rng() % 255);
        }
        for (const auto& line : splitPracticeLines(bytes)) {
            EXPECT_LE(line.size(), PracticeLineWidth);
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        }
    }
    const auto huge = splitPracticeLines(std::string(100000, 'w'));
    // 100000 letters make 1428 full lines with 40 letters over, so 1429 lines.
    EXPECT_EQ(huge.size(), 100000u / 70 + 1);
}

TEST(ExerciseFile, Utf8IsConvertedAndWindows1250StaysAsItIs) {
    struct Case {
        const char* name;
        std::string file;
        std::string bytes;
        std::string missing;
    };
    // Some literals are split after an escape because a hex escape takes in every hex digit that
    // follows, and the a of "ak" is one. A file counts as UTF-8 only if all of it is valid: the
    // lone C3 at the end makes the C3 A1 before it two Windows-1250 characters. In the last case x
    // has no form with a caron and a takes only one acute, so each mark left over becomes a
    // question mark, and missing lists it once, in order of appearance.
    const Case cases[] = {
        {.name = "Windows-1250 with Slovak letters",
         .file = "\xC8"
                 "ak\xE1 \x9D"
                 "a \xFA\xBE",
         .bytes = "\xC8"
                  "ak\xE1 \x9D"
                  "a \xFA\xBE",
         .missing = ""},
        {.name = "plain ASCII", .file = "abc def\r\n", .bytes = "abc def\r\n", .missing = ""},
        {.name = "UTF-8 Slovak letters",
         .file = "Čaká ťa úľ",
         .bytes = "\xC8"
                  "ak\xE1 \x9D"
                  "a \xFA\xBE",
         .missing = ""},
        {.name = "UTF-8 byte order mark dropped",
         .file = "\xEF\xBB\xBF"
                 "ďalej",
         .bytes = "\xEF"
                  "alej",
         .missing = ""},
        {.name = "quotes and dashes the code page has",
         .file = "„Áno“ – …",
         .bytes = "\x84\xC1"
                  "no\x93 \x96 \x85",
         .missing = ""},
        {.name = "characters it lacks, each named once",
         .file = "a😀b😀cЖ",
         .bytes = "a?b?c?",
         .missing = "😀Ж"},
        {.name = "broken UTF-8 is Windows-1250",
         .file = "\xC3\xA1 \xC3",
         .bytes = "\xC3\xA1 \xC3",
         .missing = ""},
        {.name = "overlong form is not UTF-8", .file = "\xC0\xAF", .bytes = "\xC0\xAF", .missing = ""},
        {.name = "decomposed letters are the code page's letters",
         .file = "Konc\u030Cek, ko\u0302n\u030C, c\u030Cia\u0301ra u\u030A o\u030B",
         .bytes = "Kon\xE8"
                  "ek, k\xF4\xF2, \xE8i\xE1ra \xF9 \xF5",
         .missing = ""},
        {.name = "a mark no letter of the code page has is missing",
         .file = "x\u030C a\u0301\u0301 \u030C",
         .bytes = "x? \xE1? ?",
         .missing = "\u030C\u0301"},
    };
    for (const Case& c : cases) {
        const ExerciseFileText text = decodeExerciseFile(c.file);
        EXPECT_EQ(text.bytes, c.bytes) << c.name;
        EXPECT_EQ(text.missing, c.missing) << c.name;
    }
}

// PDFs and macOS write a letter as its base letter and a combining mark.
TEST(ExerciseFile, EveryLetterOfTheCodePageIsComposed) {
    const std::string composed =
        "ŠŚŤŽŹšśťžźĄŞŻąşĽľżŔÁÂĂÄĹĆÇČÉĘËĚÍÎĎŃŇÓÔŐÖŘŮÚŰÜÝŢŕáâăäĺćçčéęëěíîďńňóôőöřůúűüýţ";
    // The same letters in the same order as above, so the two results can be compared as whole
    // strings.
    const std::string decomposed =
        "S\u030CS\u0301T\u030CZ\u030CZ\u0301s\u030Cs\u0301t\u030Cz\u030Cz\u0301A\u0328S\u0327Z\u0307a\u0328s"
        "\u0327L\u030C"
        "l\u030Cz\u0307R\u0301A\u0301A\u0302A\u0306A\u0308L\u0301C\u0301C\u0327C\u030CE\u0301E\u0328E\u0308E"
        "\u030CI\u0301"
        "I\u0302D\u030CN\u0301N\u030CO\u0301O\u0302O\u030BO\u0308R\u030CU\u030AU\u0301U\u030BU\u0308Y\u0301T"
        "\u0327r\u0301"
        "a\u0301a\u0302a\u0306a\u0308l\u0301c\u0301c\u0327c\u030Ce\u0301e\u0328e\u0308e\u030Ci\u0301i\u0302d"
        "\u030Cn\u0301"
        "n\u030Co\u0301o\u0302o\u030Bo\u0308r\u030Cu\u030Au\u0301u\u030Bu\u0308y\u0301t\u0327";
    // The flag guards the expected value itself: a letter outside the code page would turn into a
    // question mark and spoil the comparison.
    bool lossless = false;
    const std::string bytes = cp1250::fromUtf8(composed, '?', &lossless);
    ASSERT_TRUE(lossless);
    ASSERT_EQ(bytes.size(), 76u);
    const ExerciseFileText text = decodeExerciseFile(decomposed);
    EXPECT_EQ(text.bytes, bytes);
    EXPECT_EQ(text.missing, "");
}

// Texts copied from the web or a word processor hold a no-break space after
// every one-letter word and soft hyphens in long words; no key types either.
// A no-break space is typed as the space it shows as, a soft hyphen not at all.
TEST(ExerciseFile, NoBreakSpacesAreTypedAsSpacesAndSoftHyphensAreDropped) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::string> lines;
    };
    // The no-break space is A0 and the soft hyphen AD in Windows-1250, U+00A0 and U+00AD in UTF-8,
    // so both are tried in both encodings. In the last case 35 + 35 letters fill a line of 70
    // exactly; a soft hyphen still there when the text is wrapped would push a letter onto a
    // second line.
    const Case cases[] = {
        {.name = "Windows-1250 no-break spaces",
         .file = "Bol v\xA0meste a\xA0s\xA0\xF2ou.",
         .lines = {"Bol v meste a s \xF2ou."}},
        {.name = "UTF-8 no-break spaces",
         .file = "Bol v\u00A0meste s\u00A0ňou.",
         .lines = {"Bol v meste s \xF2ou."}},
        {.name = "Windows-1250 soft hyphens", .file = "kla\xADves\xADnica\xAD", .lines = {"klavesnica"}},
        {.name = "UTF-8 soft hyphens",
         .file = "kla\u00ADves\u00ADnica ňa",
         .lines = {"klavesnica \xF2"
                   "a"}},
        {.name = "a soft hyphen takes no room on the line",
         .file = repeat("a", 35) + "\xAD" + repeat("b", 35),
         .lines = {repeat("a", 35) + repeat("b", 35)}},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        EXPECT_EQ(loadExerciseFile(dir.write("web.txt", c.file)).lines, c.lines) << c.name;
    }
}

// The characters that cannot be typed are named one by one.
TEST(ExerciseFile, MissingCharactersAreQuotedOneByOne) {
    struct Case {
        const char* name;
        std::string missing;
        std::string shown;
    };
    // The message goes by character and not by byte: a Cyrillic letter takes two bytes in UTF-8
    // and the emoji four, yet each gets one pair of quotes. A combining mark needs the dotted
    // circle as its base, or it would be drawn on the opening quote.
    const Case cases[] = {
        {.name = "one character", .missing = "😀", .shown = "„😀“"},
        {.name = "several", .missing = "😀Привет", .shown = "„😀“, „П“, „р“, „и“, „в“, „е“, „т“"},
        {.name = "a combining mark on a dotted circle", .missing = "Ж\u030C", .shown = "„Ж“, „\u25CC\u030C“"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            missingCharactersMessage("/c/vlastný.txt", c.missing),
            "Súbor /c/vlastný.txt je v kódovaní UTF-8 a obsahuje znaky, ktoré sa v programe nedajú písať: " +
                c.shown + ". Program ich v cvičení nahradil znakom „?“.")
            << c.name;
}

// A tab (or any other control character) in a learner's own text would stop
// the exercise: no key types it. It is typed as the space it shows as, and
// ends a word as a space does.
TEST(ExerciseFile, ControlCharactersAreTypedAsSpaces) {
    TempFolder dir;
    // The bytes 09, 01 and 1F become one space each, while CR and LF still end lines. The
    // paragraph of 0B and 0C therefore gives a line of two spaces and not an empty one.
    const auto file = dir.write("tab.txt", "prv\xE9\tdruh\xE9\x01tretie\x1F\r\n\x0B\f\r\nkoniec\0skryt\xE9");
    // The parentheses around the vector keep the commas in its braces from splitting the macro's
    // arguments.
    EXPECT_EQ(loadExerciseFile(file).lines,
              (std::vector<std::string>{"prv\xE9 druh\xE9 tretie ", "  ", "koniec"}));
}

TEST(PracticeLines, MissingFileIsCannotOpen) {
    try {
        loadPracticeLines("/nonexistent/dir/x.txt");
        // Reached only when nothing was thrown. By default FAIL records the failure and returns
        // from the test, so it does not end up in the catch below.
        FAIL();
    } catch (const std::exception& e) {
        // The whole text is compared, so the fault must be reported as Missing and the path must
        // appear as it was given.
        EXPECT_EQ(std::string(e.what()), messages::cannotOpen("/nonexistent/dir/x.txt", FileFault::Missing));
    }
}
