/*
 * Checks the reading of keyboard layout files into a table indexed by Windows-1250 code. Three
 * modifier lines fill entries 0 to 2; each further line names a character, three shift flags, a
 * prefix key, a position and a finger. Values are written to the table as they are read and
 * nothing is cleared first, so a second load builds on the first and a failure leaves a partly
 * updated table. Most tests pass bytes straight to readKeyTable, while those about file names,
 * UTF-8 or missing files go through LoadKeyTable and a temporary folder.
 */
#include "keyboard/key_table.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "support/temp_folder.h"

#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

// Each test that adds key lines needs these first, which makes its first key line number 4 in the
// messages.
const std::string Modifiers = "47 156 LM\r\n652 156 PM\r\n487 202 OP\r\n";

// Starts from a zeroed table, so fields the input does not set read as false, 0 or empty.
KeyTable readTable(const std::string& bytes) {
    KeyTable table{};
    readKeyTable(table, bytes);
    return table;
}

// The table belongs to the caller, who can look at what was stored before the failure. Only
// UserError is turned into text; another exception leaves this function and fails the test.
std::string failureOf(KeyTable& table, const std::string& bytes) {
    try {
        readKeyTable(table, bytes, "K.txt");
    } catch (const UserError& e) {
        return e.what();
    }
    return "no failure";
}

// The messages name the file and the line, counted from 1.
std::string lineShort(std::size_t line) {
    return messages::layoutLineShort("K.txt", line);
}
std::string notInteger(std::size_t line, const std::string& text) {
    return messages::layoutNotInteger("K.txt", line, text);
}

// Takes the prefix before the position, unlike the order in which a Znakklav is initialized.
void expectEntry(const Znakklav& e, bool left, bool right, bool altGr, unsigned char prefix, int x, int y,
                 const std::string& finger) {
    EXPECT_EQ(e.LeftShift, left);
    EXPECT_EQ(e.RightShift, right);
    EXPECT_EQ(e.AltGr, altGr);
    EXPECT_EQ(e.PrefixKey, prefix);
    EXPECT_EQ(e.X, x);
    EXPECT_EQ(e.Y, y);
    EXPECT_EQ(e.Finger, finger);
}

bool isZero(const Znakklav& e) {
    return !e.LeftShift && !e.RightShift && !e.AltGr && e.X == 0 && e.Y == 0 && e.Finger.empty() &&
           e.PrefixKey == 0;
}

} // namespace

TEST(LoadKeyTable, ReadsModifierLinesAndKeyLines) {
    // The literal is split after \xB4 because a hex escape swallows all hex digits that follow,
    // and "\xB4113" would be one escape. The prefix key stands directly after the flags and X
    // directly after it, so an ordinary line has a space there that is itself the prefix.
    const KeyTable t = readTable(Modifiers + "  000 307 202 OP\r\n"
                                             "a 000 113 110 LM\r\n"
                                             "A 010 113 110 LM\r\n"
                                             "\xC1 100\xB4"
                                             "113 110 LM\r\n"
                                             "@ 001 -7 +8 LUignored after the finger\r\n");
    expectEntry(t[0], false, false, false, 0, 47, 156, "LM");
    expectEntry(t[1], false, false, false, 0, 652, 156, "PM");
    expectEntry(t[2], false, false, false, 0, 487, 202, "OP");
    // The first column is the character even when it is a space, hence the two spaces at the start
    // of that line.
    expectEntry(t[' '], false, false, false, ' ', 307, 202, "OP");
    expectEntry(t['a'], false, false, false, ' ', 113, 110, "LM");
    expectEntry(t['A'], false, true, false, ' ', 113, 110, "LM");
    expectEntry(t[0xC1], true, false, false, 0xB4, 113, 110, "LM");
    // Signs are accepted in front of numbers, and the finger is exactly two characters; the rest
    // of the line is ignored.
    expectEntry(t['@'], false, false, true, ' ', -7, 8, "LU");
    EXPECT_TRUE(isZero(t['b'])) << "a character no line names keeps its zero entry";
}

// A layout file saved by an editor in UTF-8 with LF line ends: its letters
// take one column each, as in Windows-1250, and nothing moves.
TEST(LoadKeyTable, ALayoutFileInUtf8IsRead) {
    TempFolder dir;
    dir.write("Vlastn\u00e1.txt", Modifiers + "\u00c1 100\u00b4113 110 LM\n\u010d 000 90 80 PU\n");
    KeyTable t{};
    LoadKeyTable(t, dir.path(), "Vlastn\u00e1");
    expectEntry(t[0xC1], true, false, false, 0xB4, 113, 110, "LM");
    expectEntry(t[0xE8], false, false, false, ' ', 90, 80, "PU");
}

// A key named by a character Windows-1250 lacks would be read as "?" and take
// over the "?" key: its line is refused, as a line with a fault is, with the
// lines before it read and an earlier fault told first.
TEST(LoadKeyTable, AKeyTheCodePageLacksIsRefused) {
    struct Case {
        const char* name;
        std::string file;
        std::string message; // what follows the path, empty when the file loads
        char readKey;        // a key read before the refused line, or of the file that loads
    };
    const Case cases[] = {
        {.name = "an emoji",
         .file = Modifiers + "a 000 1 2 LM\n😀 000 3 4 PU\nb 000 5 6 PU\n",
         .message = ", riadok 5: znak „😀“ sa v programe nedá písať.",
         .readKey = 'a'},
        {.name = "a bare combining mark, on a dotted circle",
         .file = Modifiers + "\u010D 000 1 2 LM\n\u030C 000 3 4 PU\n",
         .message = ", riadok 5: znak „\u25CC\u030C“ sa v programe nedá písať.",
         .readKey = '\xE8'},
        {.name = "after a byte order mark and the first key line",
         .file = "\xEF\xBB\xBF" + Modifiers + "Ж 000 3 4 PU\n",
         .message = ", riadok 4: znak „Ж“ sa v programe nedá písať.",
         .readKey = '\0'},
        {.name = "a fault before it is told first",
         .file = Modifiers + "a 000 x 2 LM\n😀 000 3 4 PU\n",
         .message = ", riadok 4: „x“ nie je platné celé číslo.",
         .readKey = '\0'},
        {.name = "the real question mark beside a character it lacks after the finger",
         .file = Modifiers + "? 010 1 2 LM 😀\na 000 3 4 PU \u010D\n",
         .message = "",
         .readKey = '?'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder dir;
        dir.write("Vlastn\u00e1.txt", c.file);
        const std::string path = (dir.path() / "Vlastn\u00e1.txt").string();
        KeyTable t{};
        // A marker: a refused character read as "?" would overwrite it with the 3 of its own line.
        t['?'].X = 99;
        try {
            LoadKeyTable(t, dir.path(), "Vlastn\u00e1");
            // Reached only when the load succeeds, so a case that expects a message fails here.
            EXPECT_EQ(c.message, "");
        } catch (const UserError& e) {
            EXPECT_EQ(std::string(e.what()), "Súbor klávesnice " + path + c.message +
                                                 " Opravte riadok, alebo vyberte inú klávesnicu.");
            EXPECT_EQ(t['?'].X, 99) << "the \"?\" key is not taken over";
        }
        // Holds in the refused files as well, since what precedes the faulty line stays in the
        // table.
        EXPECT_EQ(t[2].Finger, "OP") << "the modifier lines are read";
        if (c.readKey != '\0') {
            // The cast is needed for '\xE8', which is negative where char is signed and would
            // index far outside the table.
            EXPECT_EQ(t[static_cast<unsigned char>(c.readKey)].X, 1) << "the line before is read";
        }
    }
}

TEST(LoadKeyTable, LineBreaks) {
    struct Case {
        const char* name;
        std::string file;
    };
    // CR LF has to count as one break, since an empty line between two others is a failure. The
    // length 46 is given because a plain literal would end at the NUL: 38 bytes of good lines, the
    // NUL and the seven letters of "garbage", which would otherwise be read as a fifth line.
    const Case cases[] = {
        {.name = "CR LF", .file = "1 2 LM\r\n3 4 PM\r\n5 6 OP\r\nq 000 7 8 LM\r\n"},
        {.name = "LF", .file = "1 2 LM\n3 4 PM\n5 6 OP\nq 000 7 8 LM\n"},
        {.name = "CR", .file = "1 2 LM\r3 4 PM\r5 6 OP\rq 000 7 8 LM\r"},
        {.name = "no final break", .file = "1 2 LM\r\n3 4 PM\n5 6 OP\rq 000 7 8 LM"},
        {.name = "NUL ends the text",
         .file = std::string("1 2 LM\r\n3 4 PM\r\n5 6 OP\r\nq 000 7 8 LM\r\n\0garbage\r\n", 46)},
    };
    for (const Case& c : cases) {
        KeyTable t{};
        ASSERT_EQ(failureOf(t, c.file), "no failure") << c.name;
        EXPECT_EQ(t[1].X, 3) << c.name;
        EXPECT_EQ(t[2].Finger, "OP") << c.name;
        expectEntry(t['q'], false, false, false, ' ', 7, 8, "LM");
    }
}

TEST(LoadKeyTable, AnyDigitButZeroSetsAFlag) {
    // Tries 5, 9 and 1 in one flag column each.
    const KeyTable t =
        readTable(Modifiers + "a 500 1 1 LM\r\nb 090 1 1 LM\r\nc 001 1 1 LM\r\nd 000 1 1 LM\r\n");
    EXPECT_TRUE(t['a'].LeftShift);
    EXPECT_TRUE(t['b'].RightShift);
    EXPECT_FALSE(t['b'].LeftShift);
    EXPECT_TRUE(t['c'].AltGr);
    EXPECT_FALSE(t['d'].LeftShift || t['d'].RightShift || t['d'].AltGr);
}

TEST(LoadKeyTable, TheLaterOfTwoLinesForACharacterWins) {
    // The second line replaces the whole entry: the left shift and the prefix \xB4 of the first
    // line do not linger beside the new AltGr.
    const KeyTable t = readTable(Modifiers + "a 100\xB4"
                                             "1 2 LM\r\nb 000 5 5 PU\r\na 001 30 40 PS\r\n");
    expectEntry(t['a'], false, false, true, ' ', 30, 40, "PS");
}

TEST(LoadKeyTable, ModifierLinesSetNoFlagsAndNoPrefix) {
    KeyTable t{};
    // Values set beforehand reveal that a modifier line writes only position and finger, where a
    // key line would also overwrite flags and prefix.
    t[0].LeftShift = true;
    t[1].PrefixKey = 'x';
    readKeyTable(t, Modifiers);
    EXPECT_TRUE(t[0].LeftShift);
    EXPECT_EQ(t[1].PrefixKey, 'x');
    EXPECT_EQ(t[0].X, 47);
    EXPECT_EQ(t[2].Y, 202);
}

TEST(LoadKeyTable, ASecondLoadKeepsWhatItDoesNotName) {
    TempFolder dir;
    // The two layouts swap z and y, so each must end with the position from the second file. \xFD
    // stands only in the first and keeps its 344.
    dir.write("QWERTZ \u00e4\u0148.txt",
              Modifiers + "z 000 322 64 PU\r\ny 000 135 156 LM\r\n\xFD 000 344 18 PU\r\n");
    dir.write("QWERTY \u00e4\u0148.txt",
              "1 1 LM\r\n2 2 PM\r\n3 3 OP\r\nz 000 135 156 LM\r\ny 000 322 64 PU\r\n");
    KeyTable t{};
    LoadKeyTable(t, dir.path(), "QWERTZ \u00e4\u0148");
    LoadKeyTable(t, dir.path(), "QWERTY \u00e4\u0148");
    EXPECT_EQ(t['z'].X, 135);
    EXPECT_EQ(t['y'].X, 322);
    EXPECT_EQ(t[0xFD].X, 344) << "\u00fd is not in the second file";
    EXPECT_EQ(t[0].X, 1);
}

// Code 255 has no entry; its line is passed over, malformed or not.
TEST(LoadKeyTable, ALineForCode255IsSkipped) {
    KeyTable before{};
    before[254].X = 9;
    KeyTable t = before;
    // After the flags this line has only a prefix and no position, which for another character
    // would be a failure. The line after it must still be read.
    ASSERT_EQ(failureOf(t, Modifiers + "\xFF 111x\r\na 000 1 2 LM\r\n"), "no failure");
    // The last entry of the table must not receive what was meant for the code after it.
    EXPECT_EQ(t[254].X, 9);
    EXPECT_EQ(t['a'].Finger, "LM");
}

TEST(LoadKeyTable, MissingFileNamesTheFullPath) {
    TempFolder dir;
    KeyTable t{};
    try {
        LoadKeyTable(t, dir.path(), "Vlastn\u00e1");
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(std::string(e.what()),
                  messages::cannotOpen((dir.path() / "Vlastn\u00e1.txt").string(), FileFault::Missing));
    }
    // The file is opened before anything is written, so the table is untouched.
    EXPECT_TRUE(isZero(t[0]));
}

// Every failure keeps the values read before it, and the rest of the table as it was.
TEST(LoadKeyTable, Failures) {
    struct Case {
        const char* name;
        std::string file;
        std::string message;
        // Checks which fields were stored before the failure and which still hold their old value.
        std::function<void(const KeyTable&)> survives;
    };
    // Each field differs from what the files contain, so a value that was read can be told from
    // one that was not, even if it is 0 or false.
    const Znakklav old{true, true, true, 11, 12, "XX", 'o'};
    const auto keepsOld = [&](const Znakklav& e) { expectEntry(e, true, true, true, 'o', 11, 12, "XX"); };
    const Case cases[] = {
        {"empty file", "", lineShort(1), [&](const KeyTable& t) { keepsOld(t[0]); }},
        {"two lines", "1 2 LM\r\n3 4 PM\r\n", lineShort(3),
         [&](const KeyTable& t) {
             EXPECT_EQ(t[1].X, 3);
             keepsOld(t[2]);
         }},
        {"empty line before the end", Modifiers + "a 000 1 2 LM\r\n\r\nb 000 3 4 LM\r\n", lineShort(5),
         [&](const KeyTable& t) {
             EXPECT_EQ(t['a'].X, 1);
             keepsOld(t['b']);
         }},
        {"flag that is not a digit", Modifiers + "a 0x0 5 6 LM\r\n", notInteger(4, "x"),
         [&](const KeyTable& t) {
             // The flags are stored one by one: the first 0 is already in, the "x" in second place
             // stops the reading.
             EXPECT_FALSE(t['a'].LeftShift);
             EXPECT_TRUE(t['a'].RightShift) << "not yet read";
             EXPECT_EQ(t['a'].X, 11);
         }},
        {"line ends in the flags", Modifiers + "a 00", lineShort(4),
         [&](const KeyTable& t) {
             // Two flags are read before the line ends; the third keeps its old value.
             EXPECT_FALSE(t['a'].LeftShift);
             EXPECT_TRUE(t['a'].AltGr);
         }},
        {"X not a number",
         Modifiers + "a 000\xB4"
                     "1z 6 LM\r\n",
         notInteger(4, "1z"),
         [&](const KeyTable& t) { expectEntry(t['a'], false, false, false, 0xB4, 11, 12, "XX"); }},
        {"X empty", Modifiers + "a 000  6 7 LM\r\n", notInteger(4, ""),
         [&](const KeyTable& t) { EXPECT_EQ(t['a'].PrefixKey, ' '); }},
        {"Y empty: two spaces in a row", Modifiers + "a 000 5  LM\r\n", notInteger(4, ""),
         [&](const KeyTable& t) {
             // X is complete and stored; Y is the empty text between the two spaces, so 12 stays.
             EXPECT_EQ(t['a'].X, 5);
             EXPECT_EQ(t['a'].Y, 12);
         }},
        {"no space after Y", Modifiers + "a 000 5 6\r\n", lineShort(4),
         [&](const KeyTable& t) {
             // The 6 is not stored, because a number counts as read only once the space after it
             // is found.
             EXPECT_EQ(t['a'].X, 5);
             EXPECT_EQ(t['a'].Y, 12);
         }},
        {"finger code of one character", Modifiers + "a 000 5 6 L\r\n", lineShort(4),
         [&](const KeyTable& t) {
             // Here that space is present, so Y is stored and only the one-letter finger fails.
             EXPECT_EQ(t['a'].Y, 6);
             EXPECT_EQ(t['a'].Finger, "XX");
         }},
        {"huge number", Modifiers + "a 000 99999999999 6 LM\r\n", notInteger(4, "99999999999"),
         [&](const KeyTable& t) { EXPECT_EQ(t['a'].X, 11); }},
        {"text converted to UTF-8", Modifiers + "a 000 5\xE1 6 LM\r\n", notInteger(4, "5\u00e1"),
         [](const KeyTable&) {}},
        {"modifier X not a number", "x 1 LM\r\n", notInteger(1, "x"),
         [&](const KeyTable& t) { keepsOld(t[0]); }},
        {"modifier line without a space", "47\r\n1 1 PM\r\n2 2 OP\r\n", lineShort(1),
         [&](const KeyTable& t) { keepsOld(t[0]); }},
        {"modifier Y of a sign only", "1 - LM\r\n", notInteger(1, "-"),
         [&](const KeyTable& t) { EXPECT_EQ(t[0].X, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyTable t;
        t.fill(old);
        EXPECT_EQ(failureOf(t, c.file), c.message);
        c.survives(t);
        // No case names "z", so its entry shows that a failure does not disturb the rest of the
        // table.
        keepsOld(t['z']);
    }
}

TEST(LoadKeyTable, RandomBytesFailWithAUserErrorOrLoad) {
    // A fixed seed repeats the same inputs in each run, since the standard defines the output of
    // mt19937.
    std::mt19937 random(20261215);
    // Characters that occur in real layout lines, with the skipped code 255 among them, get the
    // reader further than arbitrary bytes would.
    const std::string alphabet = "0123456789 -+\r\nLMPabc\xB4\xFF";
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 300, '\0');
        // Odd rounds use arbitrary bytes, even rounds the alphabet. Every second even round also
        // gets valid modifier lines in front, so that key lines are reached.
        for (char& b : bytes)
            b = round % 2 ? static_cast<char>(random()) : alphabet[random() % alphabet.size()];
        if (round % 4 == 0)
            bytes.insert(0, Modifiers);
        KeyTable t{};
        const std::string message = failureOf(t, bytes);
        // The rfind from position 0 tests that the message starts with this text.
        EXPECT_TRUE(message == "no failure" || message.rfind("Súbor klávesnice K.txt, riadok ", 0) == 0)
            << message;
    }
}
