#pragma once

#include "evaluation/history_store.h"

#include <QWidget>
#include <functional>
#include <optional>

class QPushButton;
class QRadioButton;
class ProgressChartWidget;

// Where the page "Pokrok" takes its results from: the store, the exercise
// the evaluation is about and the present moment.
struct ProgressSource {
    HistoryStore* store = nullptr;
    std::function<std::optional<ExerciseKey>()> thisExercise;
    std::function<std::int64_t()> now;
};

// The page "Pokrok" of the evaluation window: the progress charts for this
// exercise or for all ("Toto cvičenie" / "Celkové hodnotenie"), and
// "Exportovať…", which saves the whole history as CSV and says where.
class ProgressPage : public QWidget {
    Q_OBJECT
public:
    ProgressPage(ProgressSource source, QWidget* parent = nullptr);

    // Picks the CSV file to save; an empty text when the user cancels.
    // Defaults to the save dialog.
    void setFileChooser(std::function<QString(QWidget*)> chooser) { chooseFile_ = std::move(chooser); }

    // Reads the results again for the choice on the page.
    void reload();
    // Gives the keys to the page's first control: the chosen view, or the export.
    void takeFocus();
    void exportClick();

    const ProgressChartWidget& chartWidget() const { return *chart_; }

private:
    QString chooseCsvFile();
    QString proposedFolder() const;

    ProgressSource source_;
    std::function<QString(QWidget*)> chooseFile_;
    ProgressChartWidget* chart_ = nullptr;
    QRadioButton* thisExercise_ = nullptr;
    QRadioButton* allExercises_ = nullptr;
    QPushButton* export_ = nullptr;
    // The folder of the last export, where the next one is proposed.
    QString lastFolder_;
};
