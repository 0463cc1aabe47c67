/*
 * Turns the overall statistics into practice texts. Each writer collects the characters or words
 * that the problem rules pick out and gives replaceDrill a maker, which is called only when there
 * is something to drill and the file is not marked read-only. The makers draw with repetition from
 * one shared DrillRandom, so the order of the replaceDrill calls decides which draws each drill
 * gets. A file that fails does not stop the next one; failures gather in a DrillOutcome, from
 * which drillFailureMessage makes the text.
 */
#include "evaluation/drills.h"

#include "evaluation/problem_rules.h"
#include "evaluation/totals.h"
#include "practice/messages.h"

namespace fs = std::filesystem;

const char* const CharDrillsMessage =
    "Boli vygenerované súbory \"!chybnéz.txt\", \"!nerovnomernéz.txt\", \"!pomaléz.txt\". Dostanete sa k nim "
    "cez "
    "\"Nastavenie\" v menu hlavnej obrazovky(alebo pomocou F9). Sú zaradené na začiatok zoznamu.";
const char* const WordDrillsMessage =
    "Boli vygenerované súbory \"!chybnés.txt\", \"!nerovnomernés.txt\". Dostanete sa k nim cez "
    "\"Nastavenie\" v "
    "menu hlavnej obrazovky(alebo pomocou F9). Sú zaradené na začiatok zoznamu.";

namespace {

void removeIfPresent(const fs::path& path) {
    // With an error code, remove does not throw: a missing file is no error, and a removal that
    // fails is not listed in the outcome.
    std::error_code ignored;
    fs::remove(path, ignored);
}

// The new drill replaces the old one at once, so a drill that cannot be
// written leaves the old one whole; with nothing to drill the old one goes.
template <typename Make>
void replaceDrill(const fs::path& path, bool anything, Make&& make, FileOps& ops, DrillOutcome& outcome) {
    if (!anything) {
        removeIfPresent(path);
        return;
    }
    // Checked before make() runs, so nothing is drawn from the generator for a file that will not
    // be written.
    if (markedReadOnly(path)) {
        outcome.failed.push_back({.path = path, .fault = FileFault::ReadOnly});
        return;
    }
    SafeFileWriter out(path, ops);
    // commit runs only after a complete write; if either fails, the writer's fault gives the
    // cause.
    if (!(out.write(make()) && out.commit()))
        outcome.failed.push_back({.path = path, .fault = out.fault()});
}

// The list must not be empty: RandomBelow gives 0 for a size of 0, and index 0 would lie outside
// it.
std::string pick(const std::vector<unsigned char>& list, DrillRandom& random) {
    return std::string(1, static_cast<char>(list[random.RandomBelow(static_cast<int>(list.size()))]));
}

// A faulty character followed by one of the keys typed in its place. A
// character with no wrong keys on record (only a damaged file has one) stands
// alone in its group.
std::string faultyDrill(const std::vector<unsigned char>& faulty, const Totals& t, DrillRandom& random) {
    std::string text;
    const int n = static_cast<int>(faulty.size());
    // 33 groups for each faulty character on average: two characters give 66 groups.
    for (int g = 0; g < 33 * n; ++g) {
        const unsigned char c = faulty[random.RandomBelow(n)];
        text += static_cast<char>(c);
        const std::string_view keys = t.TotalCharWrongKeys[c].view();
        const int at = random.RandomBelow(static_cast<int>(keys.size()));
        // RandomBelow gives 0 for an empty `keys` too, so `at` is a valid index only behind this
        // check.
        if (!keys.empty())
            text += keys[at];
        text += ' ';
    }
    return text;
}

// Groups of growing length: the first n of one character, the last n of ten.
std::string unevenDrill(const std::vector<unsigned char>& uneven, DrillRandom& random) {
    std::string text;
    const int n = static_cast<int>(uneven.size());
    for (int g = 0; g < 10 * n; ++g) {
        // The whole-number division sets the length: with 3 characters, groups 0 to 2 get one draw
        // each, groups 3 to 5 two, and groups 27 to 29 ten. Each place is a new draw, so a group
        // can mix characters.
        for (int i = 0; i < g / n + 1; ++i)
            text += pick(uneven, random);
        text += ' ';
    }
    return text;
}

std::string slowDrill(const std::vector<unsigned char>& slow, DrillRandom& random) {
    std::string text;
    for (std::size_t g = 0; g < 50 * slow.size(); ++g)
        text += pick(slow, random) + ' ';
    return text;
}

// Adds no separator: writeWordDrills lets through only words that end in a space.
std::string wordDrill(const std::vector<const sslova*>& words, DrillRandom& random) {
    std::string text;
    const int n = static_cast<int>(words.size());
    for (int g = 0; g < 10 * n; ++g)
        text += words[random.RandomBelow(n)]->word.view();
    return text;
}

} // namespace

fs::path drillFolder(const fs::path& exerciseDir) {
    // The u8 literal is read as UTF-8 whatever narrow encoding the platform uses.
    return exerciseDir / u8"Cvičenia";
}

DrillOutcome writeCharDrills(const Totals& t, const fs::path& exerciseDir, int ErrorPercent,
                             int StrokesPerMinute, DrillRandom& random, FileOps& ops) {
    const fs::path folder = drillFolder(exerciseDir);
    const fs::path faultyFile = folder / u8"!chybnéz.txt";
    const fs::path slowFile = folder / u8"!pomaléz.txt";
    const fs::path unevenFile = folder / u8"!nerovnomernéz.txt";
    const CharStats s = totalCharStats(t);
    std::vector<unsigned char> faulty, uneven, slow;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and never end the
    // loop.
    for (int code = 0; code < 256; ++code) {
        const auto c = static_cast<unsigned char>(code);
        if (s.Count[c] == 0)
            continue;
        // The three tests are independent, so one character can go into several drills.
        if (FaultyChar(s, c, ErrorPercent))
            faulty.push_back(c);
        if (UnevenChar(s, c, ErrorPercent))
            uneven.push_back(c);
        if (SlowChar(s, c, StrokesPerMinute))
            slow.push_back(c);
    }

    DrillOutcome outcome;
    replaceDrill(
        faultyFile, !faulty.empty(), [&] { return faultyDrill(faulty, t, random); }, ops, outcome);
    replaceDrill(
        unevenFile, !uneven.empty(), [&] { return unevenDrill(uneven, random); }, ops, outcome);
    replaceDrill(
        slowFile, !slow.empty(), [&] { return slowDrill(slow, random); }, ops, outcome);
    return outcome;
}

DrillOutcome writeWordDrills(const Totals& t, const fs::path& exerciseDir, int ErrorPercent,
                             DrillRandom& random, FileOps& ops) {
    const fs::path folder = drillFolder(exerciseDir);
    const fs::path faultyFile = folder / u8"!chybnés.txt";
    const fs::path unevenFile = folder / u8"!nerovnomernés.txt";
    // Pointers, not copies: the word list must stay unchanged until the drills are made.
    std::vector<const sslova*> faulty, uneven;
    for (const sslova& w : t.TotalWordList()) {
        if (w.word.empty() || w.word.view().back() != ' ')
            continue;
        if (FaultyWord(w, ErrorPercent))
            faulty.push_back(&w);
        if (UnevenWord(w, ErrorPercent))
            uneven.push_back(&w);
    }

    DrillOutcome outcome;
    replaceDrill(
        faultyFile, !faulty.empty(), [&] { return wordDrill(faulty, random); }, ops, outcome);
    replaceDrill(
        unevenFile, !uneven.empty(), [&] { return wordDrill(uneven, random); }, ops, outcome);
    return outcome;
}

std::string drillFailureMessage(const DrillOutcome& outcome) {
    std::string message;
    for (const DrillFailure& failure : outcome.failed) {
        if (!message.empty())
            message += '\n';
        message += messages::drillNotWritten(utf8Path(failure.path), failure.fault);
    }
    return message;
}
