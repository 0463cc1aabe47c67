#pragma once

#include "setup/exercise_start_port.h"

// The windows of an exercise start that show nothing: every question is
// answered no and every message is closed without OK. A test double overrides
// only what its test watches.
class IdleStartPort : public ExerciseStartPort {
public:
    void showPauseLabel() override {}
    bool askYesNo(const std::string&) override { return false; }
    bool showMessage(const std::string&, const std::string&) override { return false; }
    void showNotice(const std::string&) override {}
    void Button2Click() override {}
    void loadInstructions(const std::vector<cp1250::Text>&) override {}
    void showInstructions() override {}
    void hideSettings() override {}
    void setMainCaption(const cp1250::Text&) override {}
    void LoadKeyboardPicture(const std::filesystem::path&, const cp1250::Text&) override {}
    void LoadKeyTable(const std::filesystem::path&, const cp1250::Text&) override {}
    void setLabel5(const cp1250::Text&) override {}
    void setLabel21(const cp1250::Text&) override {}
    void setBeatInterval(std::int32_t) override {}
    void setPracticeLine(const cp1250::Text&) override {}
    void setGaugeMaximum(MainGauge, std::int32_t) override {}
    void showMainWindow() override {}
    void setEvaluationText(EvaluationField, const cp1250::Text&) override {}
    void Znova1Click() override {}
    void closeSettings() override {}
};
