#pragma once

#include "evaluation/drill_random.h"
#include "evaluation/safe_file.h"

#include <filesystem>
#include <string>
#include <vector>

class Totals;

// The messages shown after each kind of drill, UTF-8.
extern const char* const CharDrillsMessage;
extern const char* const WordDrillsMessage;

// A drill file that had something to drill but could not be written.
struct DrillFailure {
    std::filesystem::path path;
    FileFault fault = FileFault::Other;
};

struct DrillOutcome {
    std::vector<DrillFailure> failed;
};

// The folder the drills go to: "Cvičenia" in the exercise directory.
std::filesystem::path drillFolder(const std::filesystem::path& exerciseDir);

// "!chybnéz.txt", "!pomaléz.txt", "!nerovnomernéz.txt" from the overall
// per-character statistics: a drill with nothing to drill removes its old
// file, the others replace theirs at once, and one that cannot be written
// keeps its old file and is named in the outcome with the cause.
DrillOutcome writeCharDrills(const Totals& totals, const std::filesystem::path& exerciseDir, int ErrorPercent,
                             int StrokesPerMinute, DrillRandom& random, FileOps& ops = systemFileOps());
// "!chybnés.txt", "!nerovnomernés.txt" from the overall word list.
DrillOutcome writeWordDrills(const Totals& totals, const std::filesystem::path& exerciseDir, int ErrorPercent,
                             DrillRandom& random, FileOps& ops = systemFileOps());

// What the window tells the user about drills that could not be written, UTF-8.
std::string drillFailureMessage(const DrillOutcome& outcome);
