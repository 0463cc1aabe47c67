#include "content_checks.h"
#include "practice/cp1250.h"
#include "practice/practice_text.h"
#include "setup/exercise_list.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace fs = std::filesystem;

namespace {

const fs::path& exerciseFolder() {
    static const fs::path folder = fs::path(KLEPOTNIK_DATA_DIR) / fs::path(u8"Cvičenia");
    return folder;
}

// The course's exercises by file name (UTF-8), in the order the exercise
// list shows them.
std::map<std::string, fs::path> exercises() {
    // The map sorts names by their bytes, whatever order the directory yields. The numbering test
    // depends on this.
    std::map<std::string, fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(exerciseFolder()))
        if (entry.path().extension() == ".txt")
            found.emplace(entry.path().filename().string(), entry.path());
    return found;
}

fs::path instructionsOf(const fs::path& exercise) {
    // Works on a copy because replace_extension changes the path it is called on.
    fs::path pok = exercise;
    return pok.replace_extension(".pok");
}

bool isProse(const std::string& name) {
    return name.find("Súvislý text") != std::string::npos;
}

// Limits as typedCharacters counts them, so line breaks do not help a text reach its minimum.
// Prose has to lie within 800 to 2000, other lessons within 300 to 2000.
constexpr std::size_t MinLesson = 300;
constexpr std::size_t MaxLesson = 2000;
constexpr std::size_t MinProse = 800;

} // namespace

// The list, in the program's own order, runs 01, 02, ... A lesson in two parts
// keeps one number for both ("17 Veľké písmená a bodka", "17 Veľké
// písmená pravej ruky"), so that the lessons after it keep the file names by
// which the history of results and the settings file know them.
TEST(Course, HasAtLeastThirtyExercisesNumberedInCourseOrder) {
    ExerciseList list(KLEPOTNIK_DATA_DIR);
    list.reread();
    ASSERT_GE(list.size(), 30);
    int previous = 0;
    int parts = 0;
    for (const ExerciseEntry& entry : list.entries()) {
        const std::string name = cp1250::toUtf8(entry.name);
        ASSERT_TRUE(name.size() >= 3 && std::isdigit(static_cast<unsigned char>(name[0])) &&
                    std::isdigit(static_cast<unsigned char>(name[1])) && name[2] == ' ')
            << name;
        const int number = std::stoi(name.substr(0, 2));
        parts = number == previous ? parts + 1 : 1;
        EXPECT_TRUE(number == previous + 1 || (number == previous && parts <= 2))
            << name << " after " << previous;
        previous = number;
    }
}

TEST(Course, EveryExerciseHasItsInstructions) {
    for (const auto& [name, path] : exercises())
        EXPECT_TRUE(fs::is_regular_file(instructionsOf(path))) << name;
    // The opposite direction: instructions without an exercise fail too.
    for (const fs::directory_entry& entry : fs::directory_iterator(exerciseFolder())) {
        if (entry.path().extension() != ".pok")
            continue;
        fs::path txt = entry.path();
        EXPECT_TRUE(fs::is_regular_file(txt.replace_extension(".txt"))) << entry.path().filename();
    }
}

TEST(Course, EveryFileIsWindows1250WithCrLf) {
    for (const auto& [name, path] : exercises()) {
        for (const fs::path& file : {path, instructionsOf(path)}) {
            const std::string bytes = readFileBytes(file);
            for (const std::string& problem : encodingProblems(bytes))
                ADD_FAILURE() << file.filename() << ": " << problem;
            // The size is tested first because size() - 2 would wrap on a shorter file and substr
            // would throw.
            EXPECT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n") << file.filename();
        }
    }
}

TEST(Course, LessonsHaveTheirLength) {
    std::size_t proseTexts = 0;
    for (const auto& [name, path] : exercises()) {
        const std::size_t typed = typedCharacters(readFileBytes(path));
        EXPECT_LE(typed, MaxLesson) << name;
        EXPECT_GE(typed, isProse(name) ? MinProse : MinLesson) << name;
        proseTexts += isProse(name) ? 1 : 0;
    }
    EXPECT_GE(proseTexts, 20u);
}

// A word ends only at a typed space. A line that ends without one would join
// its last word to the first of the next line, and that non-word would reach
// the problem words and their drills.
TEST(Course, EveryPracticeLineButTheLastEndsWithASpace) {
    for (const auto& [name, path] : exercises()) {
        std::vector<std::string> lines = splitPracticeLines(readFileBytes(path));
        std::erase_if(lines, [](const std::string& line) { return line.empty(); });
        ASSERT_FALSE(lines.empty()) << name;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            EXPECT_EQ(lines[i].back(), ' ') << name << ": " << lines[i];
    }
}

TEST(Course, LessonsUseOnlyWhatTheSlovakKeyboardTypes) {
    for (const auto& [name, path] : exercises())
        for (const std::string& problem : untypableCharacters(readFileBytes(path)))
            ADD_FAILURE() << name << ": " << problem;
}

// The instructions dialog shows about 45 characters a line and twelve lines
// whole; the thirteenth is cut through and read only by scrolling.
TEST(Course, InstructionsFitTheDialogAndNameATargetSpeed) {
    for (const auto& [name, path] : exercises()) {
        const std::string bytes = readFileBytes(instructionsOf(path));
        const auto lines = fileLines(bytes);
        std::size_t characters = 0;
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), 45u) << name << ": " << line;
            characters += line.size();
        }
        EXPECT_GT(characters, 0u) << name;
        EXPECT_LE(characters, 600u) << name;
        EXPECT_LE(lines.size(), 12u) << name;
        EXPECT_NE(bytes.find("\xFA"
                             "derov za min\xFAtu"),
                  std::string::npos)
            << name;
    }
}
