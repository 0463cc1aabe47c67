#pragma once

#include "practice/colour.h"
#include "practice/cp1250_text.h"
#include "practice/exercise_model.h"

#include <optional>
#include <string>
#include <vector>

// The five figures the start of an exercise hands to the page "Štatistika";
// they keep their texts until the next start.
struct StartFigures {
    cp1250::Text Edit10{"-"}; // strokes per minute; "-" without a time limit
    cp1250::Text Edit2{"-"};  // seconds allowed; "-" without a time limit
    cp1250::Text Edit1{"-"};  // "0" with a time limit, "-" without
    cp1250::Text Edit7{"-"};  // error percentage; "-" without an error limit
    cp1250::Text Edit5{"0"};  // characters of the exercise
};

// One figure as its field shows it.
struct FigureField {
    cp1250::Text text;
    // The font colour a showing sets; none leaves the field's colour as it was.
    std::optional<Rgb> colour;
};

// What a showing puts on the pages "Slovné hodnotenie" and "Štatistika",
// each figure named by what it counts (the field that shows it after it).
struct EvaluationFigures {
    FigureField strokesPerMinuteLimit; // Edit10, handed over by the start
    FigureField speed;                 // Edit11, strokes per minute now
    FigureField slowKeystrokes;        // Edit12
    FigureField errorPercentLimit;     // Edit7, handed over by the start
    FigureField errorPercent;          // Edit8
    FigureField errors;                // Edit9
    FigureField timeLeftPercent;       // Edit1
    FigureField secondsAllowed;        // Edit2, handed over by the start
    FigureField secondsLeft;           // Edit3
    FigureField typedPercent;          // Edit4
    FigureField exerciseChars;         // Edit5, handed over by the start
    FigureField typedChars;            // Edit6
    std::vector<std::string> verdict;  // the lines of Memo1, UTF-8
    // "Celkové hodnotenie" can be chosen on both table pages.
    bool overallViewEnabled = false;
};

// The verdict's lines, letter for letter.
namespace verdict_text {
inline constexpr const char* Done = "Gratulujem, podarilo sa Vám dokončiť cvičenie.";
inline constexpr const char* NotDone = "Bohužial, cvičenie sa Vám nepodarilo dokončiť, ";
inline constexpr const char* TimeOut = "pretože uplinul časový limit.";
inline constexpr const char* TimeLeft = "Zostala Vám dokonca viac ako štvrtina času.";
inline constexpr const char* Faster = "Môžete si nastaviť viac úderov za minútu.";
inline constexpr const char* ErrorLimit = "pretože počet chýb dosiahol stanovený limit.";
// Ends the sentence of NotDone while the exercise can still be typed.
inline constexpr const char* StillRunning = "pretože ste ho ešte nedopísali.";
inline constexpr const char* NoErrors = "Neurobili ste ani jednu chybu!";
inline constexpr const char* FewerErrors = "Aj vaša chybovosť sa zlepšila.";
inline constexpr const char* LowerLimit = "Môžete si nastaviť menší limit chýb.";
} // namespace verdict_text

// The figures, their colours and the verdict of a showing. "Not done" is
// followed by what ended the exercise (the time limit, the error limit) or by
// the note that it is still under way; the lines of the time limit and of the
// error limit appear only when that limit ended it, and the error percentage
// is red when the error limit ended it. A percentage of an exercise of 0
// characters (or of 0 seconds) has no base: it shows "-" like a limit that is
// off and takes part in no comparison, so such an exercise is judged "not
// done" and nothing else. Throws UserError when a handed-over figure is
// neither a number nor "-".
EvaluationFigures computeFigures(const ExerciseModel& exercise, const StartFigures& start);
