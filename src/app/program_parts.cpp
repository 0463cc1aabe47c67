#include "app/program_parts.h"

#include "app/finger_strip.h"
#include "keyboard/keyboard_guide.h"
#include "practice/cp1250.h"
#include "setup/keyboard_layouts.h"
#include "setup/settings_file.h"
#include "ui/handler_guard.h"
#include "ui/qt_text.h"

#include <QMessageBox>
#include <QTimer>

namespace {

std::filesystem::path toPath(const QString& s) {
    return std::filesystem::path(s.toStdString());
}

// The engine's gauge that each gauge of the start names.
struct GaugeRow {
    // `member` points to a field of the class, not of an object; it yields a gauge once applied to
    // `engine`.
    MainGauge gauge;
    Gauge PracticeEngine::*member;
};
constexpr GaugeRow gauges[] = {
    {.gauge = MainGauge::CGauge1, .member = &PracticeEngine::CGauge1},
    {.gauge = MainGauge::CGauge2, .member = &PracticeEngine::CGauge2},
    {.gauge = MainGauge::CGauge3, .member = &PracticeEngine::CGauge3},
    {.gauge = MainGauge::CGauge5, .member = &PracticeEngine::CGauge5},
};

// The start figure that each field of the evaluation names.
struct FigureRow {
    EvaluationField field;
    cp1250::Text StartFigures::*member;
};
// Both setEvaluationText() and this table must know a field: text for a field without a row here
// is dropped without a message.
constexpr FigureRow figures[] = {
    {.field = EvaluationField::Edit10, .member = &StartFigures::Edit10},
    {.field = EvaluationField::Edit2, .member = &StartFigures::Edit2},
    {.field = EvaluationField::Edit1, .member = &StartFigures::Edit1},
    {.field = EvaluationField::Edit7, .member = &StartFigures::Edit7},
    {.field = EvaluationField::Edit5, .member = &StartFigures::Edit5},
};

} // namespace

// Members are made in the order of the header, not of this list. `sounds` has to stand before
// form1 there: makeSounds() fills it while form1 is being made, and a later null initialiser would
// wipe the pointer out. The engine takes form1's clocks, so form1 must exist before it.
Program::Parts::Parts(const QString& dir, const QString& executable)
    : programDir(dir), settingsForm(toPath(dir), SettingsFile::besideExecutable(toPath(executable)), model),
      settingsView(settingsForm.settings), form1(makeSounds()),
      engine(model, form1.Timer1, form1.Timer2, form1.Timer3, form1.sounds(), settingsView, form1),
      binding(form1, engine), form2(settingsForm, &form1) {
    // The handlers are set only here, when every member exists, since they reach startFigures and
    // history, which are made after form2.
    wireMainWindow();
    wireSettingsWindow();
}

TAboutBox& Program::Parts::aboutBox() {
    if (!aboutBox_)
        aboutBox_ = std::make_unique<TAboutBox>(programDir, &form1);
    return *aboutBox_;
}

TForm3& Program::Parts::form3() {
    if (!form3_) {
        form3_ = std::make_unique<TForm3>(model, totals, toPath(programDir), settingsView, &form1);
        // Figures that arrived before this window existed are kept in startFigures and handed over
        // now; later ones reach it through setEvaluationText().
        form3_->setStartFigures(startFigures);
        form3_->setExerciseListChanged([this] { form2.rereadExerciseList(); });
        form3_->setRepaintMainWindow([this] { form1.redrawMarks(); });
        // The window gets a pointer to the store and callbacks into history. Both stay valid for
        // its whole life, because form3_ is declared after history and so is destroyed first.
        form3_->setProgressSource({&history.store(), [this] { return history.startedExercise(); },
                                   [this] { return history.now(); }});
    }
    return *form3_;
}

TOKDlg& Program::Parts::okDlg() {
    if (!okDlg_)
        okDlg_ = std::make_unique<TOKDlg>(&form1);
    return *okDlg_;
}

// A window of its own, not one kept above the main window: the learner reads
// it beside the exercise, and clicking the main window brings that in front.
HelpWindow& Program::Parts::help() {
    if (!help_)
        help_ = std::make_unique<HelpWindow>(&form1);
    return *help_;
}

// Asks the pointer instead of calling help(), which would make the window just to answer.
bool Program::Parts::helpShown() const {
    return help_ && help_->isVisible();
}

void Program::Parts::wireMainWindow() {
    TForm1::Handlers& h = form1.handlers();
    h.Obsah1Click = [this] { help().showTopic(QStringLiteral("Pomoc")); };
    h.Oprograme1Click = [this] {
        if (!aboutBox().logoProblem().isEmpty())
            showError(&form1, aboutBox().logoProblem());
        aboutBox().exec();
    };
    h.showSettings = [this] {
        form2.show();
        form2.raise();
        form2.activateWindow();
    };
    // The main window behind the evaluation shows the exercise as it ended.
    // When it closes, the keys go to the main window again, F2 included,
    // whether or not a window manager hands the activation back.
    h.showEvaluation = [this] {
        binding.refresh();
        // exec() returns only when the evaluation closes, so the result has to be offered to the
        // history before it.
        keepResult();
        form3().exec();
        binding.refresh();
        form1.activateWindow();
    };
    h.updateKeyboardGuide = [this] { UpdateKeyboardGuide(); };
    h.browseOwnFile = [this] { form2.Button2Click(); };
    h.tickOwnFile = [this] { form2.tickOwnFile(); };
}

void Program::Parts::wireSettingsWindow() {
    // The settings window keeps this object as its port, and the callbacks here capture `this`, so
    // Parts must stay at one address while the windows live.
    form2.setStartPort(this);
    form2.setHelpHandler([this] { help().showTopic(QStringLiteral("Popis")); });
    form2.setMainCommandsHandler([this](bool enabled) { form1.setCommandsEnabled(enabled); });
    form2.setEndProgramHandler([this] { form1.close(); });
    form2.setHistoryLines([this] { return historyPaneLines(); });
}

// An exercise that ended adds its result to the history; a store that
// cannot take it is told, and the practice goes on.
void Program::Parts::keepResult() {
    if (const std::string notice = history.exerciseEnded(model); !notice.empty())
        showError(&form1, QString::fromStdString(notice));
}

// The callback holds its own copy of the notice, as the local string is gone by the time the timer
// fires. With form2 as its context, the timer drops the call if that window is destroyed first.
QStringList Program::Parts::historyPaneLines() {
    QStringList lines;
    for (const std::string& line : history.paneLines())
        lines << QString::fromStdString(line);
    // Told once the settings window is up, not in the middle of its showing.
    if (const std::string notice = history.store().takeNotice(); !notice.empty())
        QTimer::singleShot(0, &form2,
                           [this, text = QString::fromStdString(notice)] { showError(&form2, text); });
    return lines;
}

std::string Program::Parts::chosenLayoutUtf8() const {
    return cp1250::toUtf8(keyboardLayoutName(settingsForm.settings.KeyboardIndex));
}

// The guide starts every refresh from the unmarked picture of the layout
// chosen at that moment; the key table is the one the start loaded.
// The finger labels are reset only when the refresh fails: every label
// that keeps its colour is then left unpainted.
void Program::Parts::UpdateKeyboardGuide() {
    try {
        const QImage& clean = picture.load(settingsForm.ExerciseDir, chosenLayoutUtf8());
        // The picture and the decision are both ready before anything is painted, so a failure in
        // either leaves the picture in the window as it was.
        const KeyboardGuideView view =
            decideKeyboardGuide(keyTable, model.PracticeLine, model.CaretPos, model.KeyDownFlash);
        form1.showKeyboardGuide(clean, view.marks, view.fill);
        form1.Panel1->setTextColours(view.labelColours);
    } catch (...) {
        form1.Panel1->ResetFingerLabels();
        // Only the labels are settled here; the failure itself still goes to the caller.
        throw;
    }
}

// Ownership goes to the caller, while `sounds` keeps a plain pointer of the concrete type for
// openSoundCard() and startNotice(), which QtSounds itself declares.
std::unique_ptr<Sounds> Program::Parts::makeSounds() {
    auto made = std::make_unique<QtSounds>();
    sounds = made.get();
    return made;
}

// The flag is set in the engine, not on the label: a refresh shows the engine's state, so a change
// made to the label alone would not last.
void Program::Parts::showPauseLabel() {
    engine.Label22Visible = true;
    binding.refresh();
}

bool Program::Parts::askYesNo(const std::string& question) {
    // The leading :: reaches the free function, which the member of the same name hides.
    return ::askYesNo(&form2, QString::fromStdString(question));
}

bool Program::Parts::showMessage(const std::string& message, const std::string& detail) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Klepotnik"), QString::fromStdString(message),
                    QMessageBox::Ok, &form2);
    box.setInformativeText(QString::fromStdString(detail));
    return box.exec() == QMessageBox::Ok;
}

void Program::Parts::showNotice(const std::string& message) {
    QMessageBox::information(&form2, QStringLiteral("Klepotnik"), QString::fromStdString(message));
}

void Program::Parts::Button2Click() {
    form2.Button2Click();
}

// Fills the dialog without showing it; the lines stay there until showInstructions() runs it.
void Program::Parts::loadInstructions(const std::vector<cp1250::Text>& lines) {
    QStringList text;
    for (const cp1250::Text& line : lines)
        text << toQt(line);
    okDlg().setLines(text);
}

void Program::Parts::showInstructions() {
    okDlg().exec();
}

void Program::Parts::hideSettings() {
    form2.hide();
}

void Program::Parts::setMainCaption(const cp1250::Text& caption) {
    form1.setWindowTitle(toQt(caption));
}

void Program::Parts::LoadKeyboardPicture(const std::filesystem::path& exerciseDir,
                                         const cp1250::Text& layoutName) {
    form1.setKeyboardPicture(picture.load(exerciseDir, cp1250::toUtf8(layoutName)));
}

// Fills the one key table that UpdateKeyboardGuide() reads at each refresh. The :: is needed here
// too, to get past the member's own name.
void Program::Parts::LoadKeyTable(const std::filesystem::path& exerciseDir, const cp1250::Text& layoutName) {
    ::LoadKeyTable(keyTable, exerciseDir, cp1250::toUtf8(layoutName));
}

void Program::Parts::setLabel5(const cp1250::Text& text) {
    engine.Label5 = text.bytes();
    binding.refresh();
}

void Program::Parts::setLabel21(const cp1250::Text& text) {
    engine.Label21 = text.bytes();
    binding.refresh();
}

void Program::Parts::setBeatInterval(std::int32_t ms) {
    engine.Timer2.setInterval(ms);
}

void Program::Parts::setPracticeLine(const cp1250::Text& line) {
    engine.setPracticeLine(line.view());
    binding.refresh();
}

// The row found picks the engine's gauge: MainGauge::CGauge5 matches the fourth row, which leads
// to engine.CGauge5. A gauge without a row changes no maximum, though the window is still
// refreshed.
void Program::Parts::setGaugeMaximum(MainGauge gauge, std::int32_t maximum) {
    for (const GaugeRow& row : gauges)
        if (row.gauge == gauge)
            (engine.*row.member).setMaxValue(maximum);
    binding.refresh();
}

void Program::Parts::showMainWindow() {
    history.exerciseStarted();
    // Each start may call this, since only the first call opens anything. The opening happens on
    // the sound thread, so the window does not wait for it.
    sounds->openSoundCard();
    form1.show();
    form1.raise();
    form1.activateWindow();
}

void Program::Parts::setEvaluationText(EvaluationField field, const cp1250::Text& text) {
    for (const FigureRow& row : figures)
        if (row.field == field)
            startFigures.*row.member = text;
    // Tests the pointer because form3() would make the evaluation window at every start; a window
    // made later takes the figures in form3().
    if (form3_)
        form3_->setStartFigures(startFigures);
}

// The engine is called directly here, not through the binding's handlers, so the refresh has to
// follow explicitly.
void Program::Parts::Znova1Click() {
    engine.Znova1Click();
    binding.refresh();
}

void Program::Parts::closeSettings() {
    form2.close();
}
