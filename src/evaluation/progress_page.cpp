/*
 * Joins the progress chart to the history store and to the export. The constructor only builds and
 * connects the controls; the chart stays empty until reload() is called, which reads the store for
 * the chosen view and hands the result to the chart widget. A click on either view runs reload()
 * again, while exportClick asks for a file and writes the history there whatever view is chosen.
 * source_.store and source_.now must be set before reload(), and the store before an export.
 */
#include "evaluation/progress_page.h"

#include "evaluation/history_csv.h"
#include "evaluation/history_result.h"
#include "evaluation/progress_chart_widget.h"
#include "evaluation/safe_file.h"
#include "ui/handler_guard.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

ProgressPage::ProgressPage(ProgressSource source, QWidget* parent)
    : QWidget(parent), source_(std::move(source)) {
    setObjectName("TabSheet5");
    chart_ = new ProgressChartWidget(this);
    thisExercise_ = new QRadioButton(QStringLiteral("Toto cvičenie"), this);
    thisExercise_->setObjectName("RadioButton13");
    allExercises_ = new QRadioButton(QStringLiteral("Celkové hodnotenie"), this);
    allExercises_->setObjectName("RadioButton14");
    thisExercise_->setChecked(true);
    export_ = new QPushButton(QStringLiteral("&Exportovať…"), this);
    export_->setObjectName("Button7");
    // In a dialog, an auto-default button with the focus is pressed by Enter; this keeps Enter
    // from starting an export.
    export_->setAutoDefault(false);
    export_->setToolTip(QStringLiteral("Uložiť celú históriu výsledkov ako súbor CSV"));

    auto* viewBox = new QGroupBox(this);
    auto* viewLayout = new QVBoxLayout(viewBox);
    auto* viewGroup = new QButtonGroup(viewBox);
    for (QRadioButton* b : {thisExercise_, allExercises_}) {
        viewLayout->addWidget(b);
        viewGroup->addButton(b);
    }
    // buttonClicked answers to clicks, not to setChecked, so reload() can switch the choice itself
    // without being called again.
    connect(viewGroup, &QButtonGroup::buttonClicked, this,
            [this] { runHandler(this, [this] { reload(); }); });
    connect(export_, &QPushButton::clicked, this, &ProgressPage::exportClick);

    auto* controls = new QHBoxLayout;
    controls->addWidget(viewBox);
    controls->addStretch();
    controls->addWidget(export_, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chart_, 1);
    layout->addLayout(controls);
}

// An empty key means all exercises, whether the user chose that, thisExercise is not set or it
// returns nothing. The key is therefore already right when the choice is moved to "all" below. An
// exercise started later enables its button again, but the choice stays on "all" until the user
// changes it.
void ProgressPage::reload() {
    const std::optional<ExerciseKey> key =
        thisExercise_->isChecked() && source_.thisExercise ? source_.thisExercise() : std::nullopt;
    // Without an exercise started there is no "this exercise": all are shown.
    thisExercise_->setEnabled(source_.thisExercise && source_.thisExercise());
    if (!thisExercise_->isEnabled())
        allExercises_->setChecked(true);
    // Read once, so that the days and the UTC offset are worked out for the same moment.
    const std::int64_t now = source_.now();
    chart_->setChart(progressChart(*source_.store, key, now, localUtcOffset(now)));
    // Asked for after progressChart has used the store, with the new chart already set.
    if (const std::string notice = source_.store->takeNotice(); !notice.empty())
        showError(this, QString::fromStdString(notice));
}

// The folder of the last export, else the user's documents, else the home
// folder: the program folder, hidden in the home folder once the program
// is installed, is no place to look for an export.
QString ProgressPage::proposedFolder() const {
    // The folder may have been removed since the last export.
    if (!lastFolder_.isEmpty() && QDir(lastFolder_).exists())
        return lastFolder_;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}

QString ProgressPage::chooseCsvFile() {
    // A chooser given to setFileChooser replaces the dialog entirely, the proposed folder and the
    // added extension included.
    if (chooseFile_)
        return chooseFile_(this);
    const QString proposed = QDir(proposedFolder()).filePath(QStringLiteral("história.csv"));
    QFileDialog dialog(this, QStringLiteral("Uložiť históriu výsledkov"), proposed,
                       QStringLiteral("Súbor CSV (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension becomes a CSV file; one with its own keeps it.
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void ProgressPage::exportClick() {
    runHandler(this, [this] {
        const QString file = chooseCsvFile();
        // An empty name is how chooseCsvFile reports a cancel; nothing is written and lastFolder_
        // stays.
        if (file.isEmpty())
            return;
        const std::filesystem::path path(file.toStdString());
        const std::size_t results = exportHistoryCsv(*source_.store, path);
        // Reached only when exportHistoryCsv returns: an exception from it skips the message and
        // leaves the former folder as the next proposal.
        lastFolder_ = QFileInfo(file).absolutePath();
        QMessageBox::information(this, QStringLiteral("Klepotnik"),
                                 QString::fromStdString(historyExported(utf8Path(path), results)));
    });
}

void ProgressPage::takeFocus() {
    for (QWidget* control : {static_cast<QWidget*>(thisExercise_), static_cast<QWidget*>(allExercises_)})
        if (control->isEnabled() && static_cast<QRadioButton*>(control)->isChecked()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    // Reached when neither view is both enabled and checked.
    export_->setFocus(Qt::TabFocusReason);
}
