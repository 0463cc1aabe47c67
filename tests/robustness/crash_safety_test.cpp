#include "evaluation/safe_file.h"
#include "evaluation/statistics_files.h"
#include "evaluation/totals.h"
#include "support/temp_folder.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A program folder for the statistics, in memory where the system has one:
// there a save is quick enough for the kills to land in every step of it.
fs::path inMemoryIfAny() {
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

// Totals that differ from the other content in every part of both files, the
// words file long enough to be written in several blocks.
Totals totalsOf(std::uint32_t seed, std::size_t wordCount) {
    Totals t;
    for (std::size_t c = 0; c < 256; ++c) {
        t.TotalCharCount[c] = seed * 1000 + static_cast<std::uint32_t>(c);
        t.TotalCharErrors[c] = seed + static_cast<std::uint32_t>(c % 7);
        t.TotalCharDelay[c] = seed * 77;
        t.TotalCharSlow[c] = seed;
        t.TotalCharWrongKeys[c].assign(std::string(seed + c % 5, static_cast<char>('a' + seed)));
    }
    WordListType words(wordCount);
    for (std::size_t i = 0; i < wordCount; ++i) {
        words[i].word.assign("w" + std::to_string(seed) + "-" + std::to_string(i));
        words[i].occurrences = static_cast<std::int32_t>(seed + i);
        words[i].letters = static_cast<std::int32_t>(words[i].word.size());
    }
    t.setTotalWordList(std::move(words));
    return t;
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return "<missing>";
    std::string bytes(static_cast<std::size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

struct Content {
    Totals totals;
    std::string characters;
    std::string words;
};

Content contentFor(std::uint32_t seed, std::size_t wordCount) {
    Content c{totalsOf(seed, wordCount), {}, {}};
    c.characters = encodeCharactersFile(c.totals);
    c.words = encodeWordsFile(c.totals.TotalWordList());
    return c;
}

// The child saves the two contents in turn, beginning with the one the files
// do not hold, until it is killed. It says when it begins, so that the kill
// is timed from the first save and not from the start of the process.
[[noreturn]] void saveForever(const fs::path& folder, Content* first, Content* second, int ready) {
    try {
        if (::write(ready, "s", 1) != 1)
            ::_exit(3);
        for (;;) {
            first->totals.SaveTotals(folder);
            std::swap(first, second);
        }
    } catch (...) {
        ::_exit(2);
    }
}

} // namespace

TEST(CrashSafety, EveryKillLeavesEachStatisticsFileWholeOldOrWholeNew) {
    constexpr int Kills = 1000;
    TempFolder folder{inMemoryIfAny()};
    Content a = contentFor(1, 300);
    Content b = contentFor(2, 550);
    ASSERT_NE(a.characters, b.characters);
    ASSERT_NE(a.words, b.words);

    a.totals.SaveTotals(folder.path());
    const fs::path chars = charactersFilePath(folder.path());
    const fs::path words = wordsFilePath(folder.path());
    ASSERT_EQ(contentOf(chars), a.characters);
    ASSERT_EQ(contentOf(words), a.words);

    std::mt19937 random(20261215);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    int oldChars = 0, newChars = 0, oldWords = 0, newWords = 0;
    std::string charsBefore = a.characters;
    std::string wordsBefore = a.words;
    for (int kill = 0; kill < Kills; ++kill) {
        const bool holdsA = charsBefore == a.characters;

        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            saveForever(folder.path(), holdsA ? &b : &a, holdsA ? &a : &b, ready[1]);
        char started = 0;
        const bool began = ::read(ready[0], &started, 1) == 1;
        ::close(ready[0]);
        ::close(ready[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(began);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child stopped by itself";

        std::string charsAfter = contentOf(chars);
        std::string wordsAfter = contentOf(words);
        ASSERT_TRUE(charsAfter == a.characters || charsAfter == b.characters)
            << "kill " << kill << ": \"písmená.dat\" is torn, " << charsAfter.size() << " bytes";
        ASSERT_TRUE(wordsAfter == a.words || wordsAfter == b.words)
            << "kill " << kill << ": \"slová.dat\" is torn, " << wordsAfter.size() << " bytes";
        (charsAfter == charsBefore ? oldChars : newChars) += 1;
        (wordsAfter == wordsBefore ? oldWords : newWords) += 1;
        charsBefore = std::move(charsAfter);
        wordsBefore = std::move(wordsAfter);
    }
    std::printf("%d kills: písmená.dat old %d new %d, slová.dat old %d new %d\n", Kills, oldChars, newChars,
                oldWords, newWords);
    RecordProperty("characters_old", oldChars);
    RecordProperty("characters_new", newChars);
    RecordProperty("words_old", oldWords);
    RecordProperty("words_new", newWords);
    // The kills must have landed both before and after saves completed, or the
    // run showed nothing about a save cut short.
    EXPECT_GT(oldChars, 0);
    EXPECT_GT(newChars, 0);
    EXPECT_GT(oldWords, 0);
    EXPECT_GT(newWords, 0);
}
