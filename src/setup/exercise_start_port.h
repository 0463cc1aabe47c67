#pragma once

#include "practice/cp1250_text.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// What the start of an exercise needs from the windows and the other
// subsystems. The application implements it with its windows; the tests fake
// it. Texts shown in controls are Windows-1250 (cp1250::Text), the texts of
// message boxes UTF-8.

enum class MainGauge { CGauge1, CGauge2, CGauge3, CGauge5 };

// The fields of the evaluation window that the start fills.
enum class EvaluationField { Edit10, Edit2, Edit1, Edit7, Edit5 };

class ExerciseStartPort {
public:
    virtual ~ExerciseStartPort() = default;

    // The main window's pause label Label22 "Pauza !!!".
    virtual void showPauseLabel() = 0;
    // A confirmation with the answers yes and no; true for yes.
    virtual bool askYesNo(const std::string& question) = 0;
    // An error message with a single OK button, `detail` under it; true when
    // answered with the button.
    virtual bool showMessage(const std::string& message, const std::string& detail) = 0;
    // A message for the user's information, with a single OK button.
    virtual void showNotice(const std::string& message) = 0;
    // The settings window's browse for an own file.
    virtual void Button2Click() = 0;

    // The instructions dialog: its lines replaced, then shown modally.
    virtual void loadInstructions(const std::vector<cp1250::Text>& lines) = 0;
    virtual void showInstructions() = 0;
    virtual void hideSettings() = 0;

    virtual void setMainCaption(const cp1250::Text& caption) = 0;
    // May throw UserError (a picture that cannot be read or is not valid).
    virtual void LoadKeyboardPicture(const std::filesystem::path& exerciseDir,
                                     const cp1250::Text& layoutName) = 0;
    // May throw UserError for a layout file that is missing or cannot be read.
    virtual void LoadKeyTable(const std::filesystem::path& exerciseDir, const cp1250::Text& layoutName) = 0;

    // Label5 "Zostávajúce znaky" and Label21 "Zostávajúci čas".
    virtual void setLabel5(const cp1250::Text& text) = 0;
    virtual void setLabel21(const cp1250::Text& text) = 0;
    // The metronome clock Timer2.
    virtual void setBeatInterval(std::int32_t ms) = 0;
    // The main window's Edit1; it reacts as to any change of the practice line.
    virtual void setPracticeLine(const cp1250::Text& line) = 0;
    virtual void setGaugeMaximum(MainGauge gauge, std::int32_t maximum) = 0;
    virtual void showMainWindow() = 0;
    virtual void setEvaluationText(EvaluationField field, const cp1250::Text& text) = 0;

    // The restart of the exercise.
    virtual void Znova1Click() = 0;
    // Closes the settings window, which runs its close handling.
    virtual void closeSettings() = 0;
};
