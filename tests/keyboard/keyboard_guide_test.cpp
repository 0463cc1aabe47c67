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
    const Case cases[] = {
        {"space: the space bar at once", "a b", 2, false, {{50, 120}}, red, {{"ObaPalce", red}}},
        {"letter", "a", 1, false, {{20, 60}}, red, {{"LMalicek", red}}},
        {"the flag changes nothing for a single key", "a", 1, true, {{20, 60}}, red, {{"LMalicek", red}}},
        {"capital with the right Shift",
         "xA",
         2,
         false,
         {{20, 60}, {200, 100}},
         red,
         {{"LMalicek", red}, {"PMalicek", red}}},
        {"dead key that needs Shift, yellow first",
         "\xC8",
         1,
         false,
         {{300, 10}, {10, 100}},
         yellow,
         {{"LMalicek", yellow}, {"PMalicek", yellow}}},
        {"after a key-down the letter's own key in red",
         "\xC8",
         1,
         true,
         {{40, 80}, {200, 100}},
         red,
         {{"LProstrednik", red}, {"PMalicek", red}}},
        {"AltGr symbol", "@", 1, false, {{60, 80}, {150, 120}}, red, {{"LUkazovak", red}, {"PPalec", red}}},
        {"modifier marks in order, unknown finger code",
         "Z",
         1,
         false,
         {{5, 5}, {10, 100}, {200, 100}, {150, 120}},
         red,
         {{"LMalicek", red}, {"PMalicek", red}, {"PPalec", red}}},
        {"character no line names: entry 0 in yellow",
         "q",
         1,
         false,
         {{10, 100}},
         yellow,
         {{"LMalicek", yellow}}},
        {"character no line names after a key-down", "q", 1, true, {{0, 0}}, red, {}},
        {"column beyond the line shows nothing", "ab", 3, false, {}, red, {}},
        {"column 0 shows nothing", "ab", 0, true, {}, red, {}},
        {"code 255 has no entry", "\xFF", 1, false, {}, red, {}},
    };
    const KeyTable table = layoutTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool flash = c.flash;
        const KeyboardGuideView view = decideKeyboardGuide(table, c.line, c.caretPos, flash);
        EXPECT_FALSE(flash) << "every refresh clears the flag";
        EXPECT_EQ(view.marks, c.marks);
        if (!c.marks.empty()) {
            EXPECT_EQ(view.fill, c.fill);
        }
        EXPECT_EQ(colouredLabels(view), c.labels);
    }
}

TEST(KeyboardGuide, APrefixOf255ShowsNothing) {
    KeyTable table = layoutTable();
    table['w'] = Znakklav{false, false, false, 1, 1, "LR", 0xFF};
    bool flash = false;
    const KeyboardGuideView view = decideKeyboardGuide(table, "w", 1, flash);
    EXPECT_TRUE(view.marks.empty());
    EXPECT_TRUE(colouredLabels(view).empty());
}

TEST(KeyboardGuide, LabelsFollowTheWindowsOrder) {
    int right = 0;
    for (const FingerLabel& label : FingerLabels) {
        EXPECT_GT(label.left, right) << label.name;
        right = label.left + label.width;
    }
    EXPECT_LE(right, FingerStripWidth);
    EXPECT_EQ(FingerLabels.front().name, "LMalicek");
    EXPECT_EQ(FingerLabels[5].caption, "Palec jednej z r\u00fak");
    EXPECT_EQ(FingerLabels.back().name, "PMalicek");
}
