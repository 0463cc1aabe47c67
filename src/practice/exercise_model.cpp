#include "practice/exercise_model.h"

namespace {

// Folds the finished tail word into an earlier record with the same text, if
// there is one; the tail's predecessor then becomes the current word.
void mergeTailIntoEarlier(ExerciseModel& m) {
    sslova& tail = m.WordList.back();
    const std::size_t last = m.WordList.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        sslova& w = m.WordList[i];
        if (w.word == tail.word) {
            w.occurrences += 1;
            w.slow += tail.slow;
            w.errors += tail.errors;
            m.WordList.pop_back();
            return;
        }
    }
}

} // namespace

void ExerciseModel::StartWordList() {
    WordList.clear();
    WordList.emplace_back();
    HasCurrentWord = true;
}

void ExerciseModel::FinishWord(char separator) {
    WordList.back().word.append(separator);
    mergeTailIntoEarlier(*this);
    WordList.emplace_back();
    HasCurrentWord = true;
}

void ExerciseModel::AddLetter(char c) {
    sslova& w = WordList.back();
    w.word.append(c);
    w.letters += 1;
}

void ExerciseModel::FinishLastWord() {
    if (HasCurrentWord && !WordList.back().word.empty()) {
        WordList.back().word.append(' ');
        mergeTailIntoEarlier(*this);
        return;
    }
    HasCurrentWord = false;
}
