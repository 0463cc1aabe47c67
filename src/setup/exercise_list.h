#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One exercise file of the list.
struct ExerciseEntry {
    std::string name;           // the bare file name as the program shows and stores it, Windows-1250
    std::filesystem::path file; // the file on disk
};

// The exercise files "*.txt" in the folder "Cvičenia" under the program's
// folder, in Slovak alphabetical order, the drills ("!...") first.
class ExerciseList {
public:
    // `programFolder` is the working directory at start-up; it becomes ExerciseDir.
    explicit ExerciseList(std::filesystem::path programFolder);

    const std::filesystem::path& directory() const { return directory_; }
    std::filesystem::path exerciseFolder() const;

    // Reads the folder again; a missing folder gives an empty list. The
    // extension matches in any letter case; hidden files (".name") are left out.
    void reread();

    std::int32_t size() const { return static_cast<std::int32_t>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    // Throws UserError "List index out of bounds (%d)" outside the list.
    const ExerciseEntry& at(std::int32_t index) const;
    const std::vector<ExerciseEntry>& entries() const { return entries_; }
    // The position of the entry of that name (exact, letter case counts); -1 for none.
    std::int32_t indexOf(const std::string& name) const;

private:
    std::filesystem::path directory_;
    std::vector<ExerciseEntry> entries_;
};
