#pragma once

#include "practice/exercise_model.h"

#include <string_view>

// Feeds expected characters through the word tracking as keystroke checking
// does; every character counts one keystroke of `delay` ms.
inline void typeExpected(ExerciseModel& m, std::string_view text, std::uint32_t delay = 200) {
    for (char e : text) {
        const auto c = static_cast<unsigned char>(e);
        if (m.WordList.empty())
            m.StartWordList();
        if (e == ' ') {
            if (m.CurrentWord() && !m.CurrentWord()->word.empty())
                m.FinishWord(' ');
        } else {
            m.AddLetter(e);
        }
        m.CharCount[c] += 1;
        m.CharDelay[c] += delay;
    }
}

// An ended exercise: "ab ab cd" typed with one wrong key (x for a) and one
// slow keystroke, stopped by a limit inside its last word.
inline ExerciseModel endedExercise() {
    ExerciseModel m;
    typeExpected(m, "ab ab cd");
    m.CharErrors['a'] = 1;
    m.CharWrongKeys['a'] = ShortText("x");
    m.CharSlow['b'] = 1;
    m.WordList[0].errors = 1;
    m.WordList[0].slow = 1;
    m.TypingEnabled = false;
    return m;
}
