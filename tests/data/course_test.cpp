#include "content_checks.h"
#include "practice/practice_text.h"

#include <algorithm>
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
    std::map<std::string, fs::path> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(exerciseFolder()))
        if (entry.path().extension() == ".txt")
            found.emplace(entry.path().filename().string(), entry.path());
    return found;
}

fs::path instructionsOf(const fs::path& exercise) {
    fs::path pok = exercise;
    return pok.replace_extension(".pok");
}

bool isProse(const std::string& name) {
    return name.find("Súvislý text") != std::string::npos;
}

constexpr std::size_t MinLesson = 300;
constexpr std::size_t MaxLesson = 2000;
constexpr std::size_t MinProse = 800;

} // namespace

TEST(Course, HasAtLeastThirtyExercisesNumberedInCourseOrder) {
    const auto all = exercises();
    ASSERT_GE(all.size(), 30u);
    int expected = 1;
    for (const auto& [name, path] : all) {
        ASSERT_GE(name.size(), 3u) << name;
        EXPECT_EQ(name.substr(0, 3), (expected < 10 ? "0" : "") + std::to_string(expected) + " ") << name;
        ++expected;
    }
}

TEST(Course, EveryExerciseHasItsInstructions) {
    for (const auto& [name, path] : exercises())
        EXPECT_TRUE(fs::is_regular_file(instructionsOf(path))) << name;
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
