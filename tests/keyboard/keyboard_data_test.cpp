/*
 * Checks the shipped keyboard data for consistency, against the shipped exercises and against the
 * generator's output. The parameterised tests run once for each name in LayoutNames: SetUp loads
 * that layout's KeyTable, which is indexed by Windows-1250 code, and the test then walks the codes
 * or looks up those it needs. An entry with an empty Finger has no key, and that is how the tests
 * tell a character that can be typed from one that cannot. The plain tests at the end load their
 * own tables or compare files byte for byte.
 */
#include "keyboard/key_table.h"
#include "keyboard/keyboard_picture.h"
#include "keyboard/layout_names.h"
#include "keycap_palette.h"
#include "practice/cp1250.h"
#include "practice/practice_text.h"
#include "support/temp_folder.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

const std::filesystem::path DataDir = KLEPOTNIK_DATA_DIR;

bool named(const Znakklav& e) {
    return !e.Finger.empty();
}

// Names a code in failure messages by its character and its number, so 0xE4 reads 'ä' (228).
std::string shown(unsigned char c) {
    return "'" + cp1250::toUtf8(std::string(1, static_cast<char>(c))) + "' (" + std::to_string(c) + ")";
}

bool isKeyCapFace(QRgb pixel) {
    for (const keycap_palette::Colour& c : keycap_palette::Faces)
        if (qRgb(c.r, c.g, c.b) == pixel)
            return true;
    return false;
}

class ShippedKeyboard : public ::testing::TestWithParam<std::string_view> {
protected:
    void SetUp() override { LoadKeyTable(table, DataDir, std::string(GetParam())); }
    KeyTable table{};
};

} // namespace

TEST_P(ShippedKeyboard, EveryMarkLiesOnAKeyCapClearOfItsLabels) {
    KeyboardPicture picture;
    const QImage image = picture.load(DataDir, std::string(GetParam()));
    EXPECT_LE(image.width(), 680);
    EXPECT_LE(image.height(), 255);
    for (std::size_t code = 0; code < table.size(); ++code) {
        const Znakklav& e = table[code];
        if (!named(e))
            continue;
        SCOPED_TRACE(shown(static_cast<unsigned char>(code)));
        // A mark covers 10 by 10 pixels from (X, Y), so on an image 680 wide the largest X is 670.
        // The check has to end the test on failure, since the pixel reads below need coordinates
        // inside the image.
        ASSERT_TRUE(e.X >= 0 && e.Y >= 0 && e.X + 10 <= image.width() && e.Y + 10 <= image.height());
        const QRgb face = image.pixel(e.X, e.Y);
        // The corner pixel sets the colour that the loop below demands of the whole square.
        EXPECT_TRUE(isKeyCapFace(face)) << "not on a key cap";
        for (int y = e.Y; y < e.Y + 10; ++y)
            for (int x = e.X; x < e.X + 10; ++x)
                ASSERT_EQ(image.pixel(x, y), face)
                    << "the mark would hide a label or the cap's rim at " << x << "," << y;
    }
}

TEST_P(ShippedKeyboard, PrefixKeysAreKeysOfTheLayout) {
    for (std::size_t code = 3; code < table.size(); ++code) {
        const Znakklav& e = table[code];
        // A PrefixKey of ' ' means that no dead key comes first, so there is nothing to look up.
        if (!named(e) || e.PrefixKey == ' ')
            continue;
        SCOPED_TRACE(shown(static_cast<unsigned char>(code)));
        // PrefixKey is itself an index into the table, so its range is checked before it is used.
        ASSERT_LT(e.PrefixKey, table.size());
        EXPECT_TRUE(named(table[e.PrefixKey]));
        EXPECT_EQ(table[e.PrefixKey].PrefixKey, ' ') << "a dead key is pressed on its own";
    }
}

TEST_P(ShippedKeyboard, ShiftIsHeldByTheOtherHand) {
    for (std::size_t code = 3; code < table.size(); ++code) {
        const Znakklav& e = table[code];
        SCOPED_TRACE(shown(static_cast<unsigned char>(code)));
        EXPECT_FALSE(e.LeftShift && e.RightShift);
        // Finger begins with the hand: a character struck by the right hand (P) takes the left
        // Shift, one struck by the left hand (L) the right Shift.
        if (e.LeftShift) {
            EXPECT_EQ(e.Finger[0], 'P');
        }
        if (e.RightShift) {
            EXPECT_EQ(e.Finger[0], 'L');
        }
    }
    // The loop starts at 3, so the fingers of entries 0 and 1 are checked here, one for each hand.
    EXPECT_EQ(table[0].Finger, "LM");
    EXPECT_EQ(table[1].Finger, "PM");
}

// Every Slovak letter and every character of the ASCII range, which an own
// text may hold (~ and ` too), has its key.
TEST_P(ShippedKeyboard, TypesEverySlovakCharacter) {
    std::string wanted = cp1250::fromUtf8("aáäbcčdďdzeéfghiíjklĺľmnňoóôpqrŕsštťuúvwxyýzž"
                                          "AÁÄBCČDĎEÉFGHIÍJKLĹĽMNŇOÓÔPQRŔSŠTŤUÚVWXYÝZŽ§€°");
    // Runs from 0x20 to 0x7E; 0x7F is a control character and needs no key.
    for (char c = ' '; c < 0x7F; ++c)
        wanted += c;
    // The unsigned type matters: as a signed char, ä (0xE4) would be -28 and index outside the
    // table.
    for (unsigned char c : wanted)
        EXPECT_TRUE(named(table[c])) << shown(c);
}

TEST_P(ShippedKeyboard, ShowsEveryCharacterOfTheShippedExercises) {
    const std::filesystem::path exercises = DataDir / "Cvi\u010denia";
    for (const auto& file : std::filesystem::directory_iterator(exercises)) {
        if (file.path().extension() != ".txt")
            continue;
        SCOPED_TRACE(file.path().filename().string());
        // The lines hold Windows-1250 bytes, so each byte is one character and a direct index. The
        // size test stands first so that no byte reads past the table.
        for (const std::string& line : loadPracticeLines(file.path()))
            for (unsigned char c : line)
                EXPECT_TRUE(c < table.size() && named(table[c]))
                    << shown(c) << " in \"" << cp1250::toUtf8(line) << "\"";
    }
}

// Tests are named by position because gtest allows only ASCII letters, digits and underscores in a
// parameter's name.
INSTANTIATE_TEST_SUITE_P(AllFive, ShippedKeyboard, ::testing::ValuesIn(LayoutNames),
                         [](const auto& row) { return std::to_string(row.index); });

TEST(ShippedKeyboards, DifferWhereTheirNamesSay) {
    KeyTable an{}, acute{}, qwerty{};
    LoadKeyTable(an, DataDir, std::string(LayoutNames[0]));
    LoadKeyTable(qwerty, DataDir, std::string(LayoutNames[1]));
    LoadKeyTable(acute, DataDir, std::string(LayoutNames[2]));
    // The Windows-1250 codes of ä, ´ and ˇ.
    const unsigned char a = 0xE4, accent = 0xB4, caron = 0xA1;
    EXPECT_EQ(an[a].PrefixKey, ' ');
    EXPECT_EQ(acute[a].PrefixKey, ' ');
    EXPECT_EQ(an[a].X, acute[accent].X) << "\u00b4 sits where \u00e4 is on the \u00e4\u0148 keyboard";
    EXPECT_EQ(an[a].Y, acute[accent].Y);
    EXPECT_EQ(an[accent].Y, acute[a].Y) << "and \u00e4 moves up to the digit row";
    // ˇ shares the key of ´ and is reached with Shift.
    EXPECT_EQ(acute[caron].X, acute[accent].X);
    EXPECT_TRUE(acute[caron].LeftShift);
    EXPECT_EQ(an['z'].X, qwerty['y'].X);
    EXPECT_EQ(an['z'].Y, qwerty['y'].Y);
    EXPECT_EQ(an['y'].Y, qwerty['z'].Y);
}

TEST(ShippedKeyboards, OwnKeyboardStartsAsTheDefaultOne) {
    for (const char* extension : {".txt", ".bmp"})
        EXPECT_EQ(readFileBytes(DataDir / (std::string(LayoutNames[4]) + extension)),
                  readFileBytes(DataDir / (std::string(LayoutNames[0]) + extension)))
            << extension;
}

TEST(ShippedKeyboards, TheGeneratorMakesExactlyTheShippedFiles) {
    TempFolder out;
    const std::string command =
        std::string("\"") + KEYBOARD_GENERATOR + "\" \"" + out.path().string() + "\" 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The count catches a generator that succeeds but writes too little: with an empty folder the
    // loop would compare nothing and pass.
    int files = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(out.path())) {
        if (!file.is_regular_file())
            continue;
        // The path below the output folder is also the path below DataDir, so files in subfolders
        // find their counterparts.
        const std::filesystem::path relative = std::filesystem::relative(file.path(), out.path());
        SCOPED_TRACE(relative.string());
        EXPECT_TRUE(readFileBytes(file.path()) == readFileBytes(DataDir / relative))
            << "run the target 'keyboards' to refresh data/";
        ++files;
    }
    // Five layouts with their pictures, and the help's finger map.
    EXPECT_EQ(files, 11);
}
