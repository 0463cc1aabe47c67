#include "evaluation/statistics_files.h"
#include "evaluation/totals.h"
#include "fuzz_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <sstream>

namespace {

bool sameRecords(const WordListType& a, const WordListType& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!(a[i].word == b[i].word) || a[i].occurrences != b[i].occurrences ||
            a[i].letters != b[i].letters || a[i].slow != b[i].slow || a[i].errors != b[i].errors)
            return false;
    return true;
}

WordListType read(std::string_view bytes, std::size_t claimedSize) {
    std::istringstream in{std::string(bytes)};
    return readWordsFile(in, claimedSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const WordListType words = read(bytes, size);
    FUZZ_CHECK(words.size() <= (size < 4 ? 0 : (size - 4) / StatisticsRecordSize));

    // A file that shrank after its size was taken gives the records that arrived.
    const WordListType shrunk = read(bytes, size + 3 * StatisticsRecordSize);
    FUZZ_CHECK(shrunk.size() >= words.size());
    FUZZ_CHECK(shrunk.size() <= (size < 4 ? 0 : (size - 4) / StatisticsRecordSize));

    const std::string encoded = encodeWordsFile(words);
    FUZZ_CHECK(sameRecords(read(encoded, encoded.size()), words));

    // Merging words the totals already hold adds to them and lists none of
    // them again. An exercise holds a bounded number of words.
    Totals totals;
    totals.setTotalWordList(words);
    ExerciseModel exercise;
    exercise.WordList.assign(
        words.begin(), words.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(words.size(), 64)));
    totals.MergeExercise(exercise);
    FUZZ_CHECK(totals.TotalWordList().size() == words.size());
    return 0;
}
