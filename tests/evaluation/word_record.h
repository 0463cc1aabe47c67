/*
 * Builds a word record for the tests from its text and four counts, given by position.
 */
#pragma once

#include "practice/exercise_model.h"

#include <string_view>

inline sslova makeWord(std::string_view text, int occurrences, int letters, int slow, int errors) {
    sslova w;
    w.word = ShortText(text);
    w.occurrences = occurrences;
    w.letters = letters;
    w.slow = slow;
    w.errors = errors;
    return w;
}
