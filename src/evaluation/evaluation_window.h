#pragma once

#include "evaluation/char_table.h"
#include "evaluation/core_rows_model.h"
#include "evaluation/drill_random.h"
#include "evaluation/progress_page.h"
#include "evaluation/totals.h"
#include "evaluation/verdict.h"
#include "evaluation/word_table.h"
#include "practice/exercise_model.h"
#include "practice/practice_ports.h"

#include <QDialog>
#include <filesystem>
#include <functional>

class QButtonGroup;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;

using CharTableModel = CoreRowsModel<CharRow, CharTableColumns>;
using WordTableModel = CoreRowsModel<WordRow, WordTableColumns>;

// The evaluation window "Vyhodnotenie": the verdict, the figures of the
// exercise, the keystroke table and the problem words table, and the drills.
// It is created once and shown modally at the end of every exercise, or from
// the menu during one (InterimEvaluation). Every showing reloads the totals
// from the statistics files and adds the ended exercise; closing writes them
// back unless the showing was interim.
class TForm3 : public QDialog {
    Q_OBJECT
public:
    TForm3(ExerciseModel& exercise, Totals& totals, std::filesystem::path exerciseDir,
           const PracticeSettings& settings, QWidget* parent = nullptr);

    // Edit10, Edit2, Edit1, Edit7 and Edit5 as the start of an exercise hands
    // them over; they hold until the next start.
    void setStartFigures(const StartFigures& figures);
    const StartFigures& startFigures() const { return start_; }

    // After drills were written: the settings window reads its exercise list again.
    void setExerciseListChanged(std::function<void()> callback) {
        exerciseListChanged_ = std::move(callback);
    }
    // After "OK": the main window draws its practice line and marks again.
    void setRepaintMainWindow(std::function<void()> callback) { repaintMainWindow_ = std::move(callback); }

    // The page "Pokrok" reads the history of results through this; it is
    // built when it is first shown.
    void setProgressSource(ProgressSource source) { progressSource_ = std::move(source); }
    ProgressPage* progressPage() const { return progressPage_; }

    const CharTableModel& charTable() const { return *charModel_; }
    const WordTableModel& wordTable() const { return *wordModel_; }

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button6Click();
    void TabSheet3Show();
    void TabSheet4Show();
    void TabSheet5Show();

protected:
    void showEvent(QShowEvent* event) override;
    // Every way of closing (OK, the close box, Escape) ends here.
    void done(int result) override;

private:
    void buildStatementPage(QWidget* page);
    void buildStatisticsPage(QWidget* page);
    void buildCharTablePage(QWidget* page);
    void buildWordTablePage(QWidget* page);
    void layTablePage(QWidget* page, QTableView* table, std::initializer_list<QRadioButton*> views,
                      std::initializer_list<QRadioButton*> filters, QPushButton* reset,
                      std::function<void()> fill);
    QTableView* makeTable(QWidget* page, const char* name, QAbstractItemModel* model,
                          std::initializer_list<int> widths);

    void showFigures(const EvaluationFigures& figures);
    void fillCharTable(bool focusTable);
    void fillWordTable(bool focusTable);
    CharFilter charFilter() const;
    WordFilter wordFilter() const;
    char decimalSeparator() const;
    void showDrillsDone(const char* message, const std::string& failures);
    void FormClose();
    bool askToRetrySave(const std::string& failure);

    ExerciseModel& exercise_;
    Totals& totals_;
    std::filesystem::path exerciseDir_;
    const PracticeSettings& settings_;
    DrillRandom random_;
    StartFigures start_;
    bool shown_ = false;
    std::function<void()> exerciseListChanged_;
    std::function<void()> repaintMainWindow_;

    CharTableModel* charModel_ = nullptr;
    WordTableModel* wordModel_ = nullptr;
    ProgressSource progressSource_;
    ProgressPage* progressPage_ = nullptr;

    QTabWidget* PageControl1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    std::array<QLineEdit*, 13> Edit{}; // Edit[1] to Edit[12]
    QTableView* StringGrid1 = nullptr;
    QTableView* StringGrid2 = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // "Toto cvičenie", keystrokes
    QRadioButton* RadioButton2 = nullptr;  // "Celkové hodnotenie", keystrokes
    QRadioButton* RadioButton3 = nullptr;  // "Toto cvičenie", words
    QRadioButton* RadioButton4 = nullptr;  // "Celkové hodnotenie", words
    QRadioButton* RadioButton5 = nullptr;  // "Všetky znaky"
    QRadioButton* RadioButton6 = nullptr;  // "Chybné znaky"
    QRadioButton* RadioButton7 = nullptr;  // "Pomalé znaky"
    QRadioButton* RadioButton8 = nullptr;  // "Nerovnomerné znaky"
    QRadioButton* RadioButton9 = nullptr;  // "Všetky slová"
    QRadioButton* RadioButton11 = nullptr; // "Slová s chybami"
    QRadioButton* RadioButton12 = nullptr; // "Nerovnomerné slová"
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button6 = nullptr;
};
