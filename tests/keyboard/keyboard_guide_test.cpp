/*
 * Checks which spots on the keyboard picture are marked and which finger labels are coloured for
 * the character to type next. decideKeyboardGuide takes the character at the caret column, counted
 * from 1, looks it up in the table and returns the marks, their fill colour and a colour per
 * label. A character with a dead key is shown in two steps chosen by the flag: first the dead key
 * in yellow, then, once the flag is set, its own key in red. The call also clears the flag.
 */
#include "keyboard/key_table.h"
#include "keyboard/keyboard_guide.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Left Shift, right Shift and AltGr, then the keys: the space, a letter and
// its capital, the dead accents (the caron needs Shift), a letter typed after
// the caron, an AltGr symbol and a key with all three modifiers.
const std::string Layout = "10 100 LM\r\n"
                           "200 100 PM\r\n"
                           "150 120 OP\r\n"
                           "  000 50 120 OP\r\n"
                           "a 000 20 60 LM\r\n"
                           "A 010 20 60 LM\r\n"
                           "\xB4 000 300 10 PM\r\n"
                           "\xA1 100 300 10 PM\r\n"
                           "\xC8 010\xA1"
                           "40 80 LS\r\n"
                           "@ 001 60 80 LU\r\n"
                           "Z 111 5 5 XX\r\n";

KeyTable layoutTable() {
    KeyTable table{};
    readKeyTable(table, Layout);
    return table;
}

// Label name -> colour, for the labels that are not black.
std::map<std::string, Rgb> colouredLabels(const KeyboardGuideView& view) {
    // Colour i belongs to label i of FingerLabels. The map sorts by name, so the order of the
    // labels plays no part in the comparison.
    std::map<std::string, Rgb> coloured;
    for (int i = 0; i < FingerLabelCount; ++i)
        if (view.labelColours[i] != colours::Black)
            coloured[std::string(FingerLabels[i].name)] = view.labelColours[i];
    return coloured;
}

struct Case {
    const char* name;
    std::string line;
    int caretPos;
    bool flash;
    std::vector<GuideMark> marks;
    Rgb fill;
    std::map<std::string, Rgb> labels;
};

} // namespace

TEST(KeyboardGuide, Table) {
    const Rgb red = colours::Red, yellow = colours::Yellow;
    // For 0xC8 without the flag the prefix 0xA1 leads to (300, 10) and its left Shift to entry 0
    // at (10, 100), in yellow; with the flag its own key (40, 80) and the right Shift (200, 100)
    // follow in red. An unnamed q has prefix 0, which is not a space, so entry 0 is treated as its
    // dead key: (10, 100) in yellow, and afterwards its own zero position without a label.
    const Case cases[] = {
        {.name = "space: the space bar at once",
         .line = "a b",
         .caretPos = 2,
         .flash = false,
         .marks = {{50, 120}},
         .fill = red,
         .labels = {{"ObaPalce", red}}},
        {.name = "letter",
         .line = "a",
         .caretPos = 1,
         .flash = false,
         .marks = {{20, 60}},
         .fill = red,
         .labels = {{"LMalicek", red}}},
        {.name = "the flag changes nothing for a single key",
         .line = "a",
         .caretPos = 1,
         .flash = true,
         .marks = {{20, 60}},
         .fill = red,
         .labels = {{"LMalicek", red}}},
        {.name = "capital with the right Shift",
         .line = "xA",
         .caretPos = 2,
         .flash = false,
         .marks = {{20, 60}, {200, 100}},
         .fill = red,
         .labels = {{"LMalicek", red}, {"PMalicek", red}}},
        {.name = "dead key that needs Shift, yellow first",
         .line = "\xC8",
         .caretPos = 1,
         .flash = false,
         .marks = {{300, 10}, {10, 100}},
         .fill = yellow,
         .labels = {{"LMalicek", yellow}, {"PMalicek", yellow}}},
        {.name = "after a key-down the letter's own key in red",
         .line = "\xC8",
         .caretPos = 1,
         .flash = true,
         .marks = {{40, 80}, {200, 100}},
         .fill = red,
         .labels = {{"LProstrednik", red}, {"PMalicek", red}}},
        {.name = "AltGr symbol",
         .line = "@",
         .caretPos = 1,
         .flash = false,
         .marks = {{60, 80}, {150, 120}},
         .fill = red,
         .labels = {{"LUkazovak", red}, {"PPalec", red}}},
        {.name = "modifier marks in order, unknown finger code",
         .line = "Z",
         .caretPos = 1,
         .flash = false,
         .marks = {{5, 5}, {10, 100}, {200, 100}, {150, 120}},
         .fill = red,
         .labels = {{"LMalicek", red}, {"PMalicek", red}, {"PPalec", red}}},
        {.name = "character no line names: entry 0 in yellow",
         .line = "q",
         .caretPos = 1,
         .flash = false,
         .marks = {{10, 100}},
         .fill = yellow,
         .labels = {{"LMalicek", yellow}}},
        {.name = "character no line names after a key-down",
         .line = "q",
         .caretPos = 1,
         .flash = true,
         .marks = {{0, 0}},
         .fill = red,
         .labels = {}},
        {.name = "column beyond the line shows nothing",
         .line = "ab",
         .caretPos = 3,
         .flash = false,
         .marks = {},
         .fill = red,
         .labels = {}},
        {.name = "column 0 shows nothing",
         .line = "ab",
         .caretPos = 0,
         .flash = true,
         .marks = {},
         .fill = red,
         .labels = {}},
        {.name = "code 255 has no entry",
         .line = "\xFF",
         .caretPos = 1,
         .flash = false,
         .marks = {},
         .fill = red,
         .labels = {}},
    };
    const KeyTable table = layoutTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the call changes the flag through a reference and the case is const.
        bool flash = c.flash;
        const KeyboardGuideView view = decideKeyboardGuide(table, c.line, c.caretPos, flash);
        EXPECT_FALSE(flash) << "every refresh clears the flag";
        // The order counts: the key first, then left Shift, right Shift and AltGr.
        EXPECT_EQ(view.marks, c.marks);
        // Without marks nothing is drawn in the fill colour, so its value is left open.
        if (!c.marks.empty()) {
            EXPECT_EQ(view.fill, c.fill);
        }
        EXPECT_EQ(colouredLabels(view), c.labels);
    }
}

TEST(KeyboardGuide, APrefixOf255ShowsNothing) {
    KeyTable table = layoutTable();
    // The prefix is the last field. 255 is one past the highest entry, 254, so there is no dead
    // key to look up, and the guide shows nothing rather than the w key itself.
    table['w'] = Znakklav{false, false, false, 1, 1, "LR", 0xFF};
    bool flash = false;
    const KeyboardGuideView view = decideKeyboardGuide(table, "w", 1, flash);
    EXPECT_TRUE(view.marks.empty());
    EXPECT_TRUE(colouredLabels(view).empty());
}

TEST(KeyboardGuide, LabelsFollowTheWindowsOrder) {
    // Holds the right edge of the label before. The strict comparison demands a gap between
    // neighbours and before the first label, whose left must be above 0.
    int right = 0;
    for (const FingerLabel& label : FingerLabels) {
        EXPECT_GT(label.left, right) << label.name;
        right = label.left + label.width;
    }
    // The last label may end exactly at the strip's edge.
    EXPECT_LE(right, FingerStripWidth);
    EXPECT_EQ(FingerLabels.front().name, "LMalicek");
    EXPECT_EQ(FingerLabels[5].caption, "Palec jednej z r\u00fak");
    EXPECT_EQ(FingerLabels.back().name, "PMalicek");
}
