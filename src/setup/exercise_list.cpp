/*
 * Turns the exercise folder into a sorted vector that callers address by position. reread()
 * replaces the whole vector, so a position or reference taken from it earlier must not be used
 * afterwards. indexOf() turns a name into a position, and at() turns a position back into its
 * entry.
 */
#include "setup/exercise_list.h"

#include "practice/cp1250.h"
#include "practice/messages.h"
#include "practice/user_error.h"
#include "setup/cp1250_case.h"
#include "setup/slovak_order.h"

#include <algorithm>

namespace fs = std::filesystem;

ExerciseList::ExerciseList(fs::path programFolder) : directory_(std::move(programFolder)) {}

fs::path ExerciseList::exerciseFolder() const {
    return directory_ / fs::path(u8"Cvičenia");
}

void ExerciseList::reread() {
    entries_.clear();
    std::vector<std::pair<std::string, ExerciseEntry>> keyed;
    // With the error code, a failing step ends the loop instead of throwing, and the entries
    // gathered until then are still sorted and kept.
    std::error_code ec;
    for (fs::directory_iterator it(exerciseFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string fileName = it->path().filename().string();
        // The length test comes first because size() - 4 would wrap around for a shorter name.
        if (fileName.size() < 4 || fileName.front() == '.' ||
            !equalsIgnoringCase(fileName.substr(fileName.size() - 4), ".txt"))
            continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        std::string name = cp1250::fromUtf8(fileName);
        // The key has to be made before the next line moves the name away.
        std::string key = slovakSortKey(name);
        keyed.emplace_back(std::move(key), ExerciseEntry{std::move(name), it->path()});
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    entries_.reserve(keyed.size());
    for (auto& [key, entry] : keyed)
        entries_.push_back(std::move(entry));
}

const ExerciseEntry& ExerciseList::at(std::int32_t index) const {
    if (index < 0 || index >= size())
        throw UserError(messages::noExerciseChosen());
    return entries_[static_cast<std::size_t>(index)];
}

std::int32_t ExerciseList::indexOf(const std::string& name) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].name == name)
            return static_cast<std::int32_t>(i);
    return -1;
}
