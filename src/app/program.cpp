#include "app/program.h"

#include "app/program_parts.h"
#include "practice/messages.h"
#include "ui/handler_guard.h"

#include <QDir>
#include <QMessageBox>
#include <QTimer>

QString workingFolder(const QString& startedIn, const QString& programFolder) {
    const QString exercises = QStringLiteral("Cvičenia");
    if (!QDir(startedIn).exists(exercises) && QDir(programFolder).exists(exercises))
        return programFolder;
    return startedIn;
}

Program::Program(const QString& programDir, const QString& executable)
    : parts_(std::make_unique<Parts>(programDir, executable)) {}

Program::~Program() = default;

namespace {

// Shows `notice` over the settings window once it is up (it comes at the
// main window's first paint and holds itself in front, so a box shown
// before it would end up hidden behind it).
void tellOverSettings(Program::Parts& parts, const QString& notice, int triesLeft) {
    if (!parts.form2.isVisible() && triesLeft > 0) {
        QTimer::singleShot(20, &parts.form1,
                           [&parts, notice, triesLeft] { tellOverSettings(parts, notice, triesLeft - 1); });
        return;
    }
    showError(parts.form2.isVisible() ? static_cast<QWidget*>(&parts.form2) : &parts.form1, notice);
}

} // namespace

void Program::finish(bool ask) {
    HistoryStore& store = parts_->history.store();
    while (!store.writeWaiting() && ask) {
        const QString question =
            QString::fromStdString(messages::historyWaitingAtEnd(utf8Path(store.file()), store.waiting()));
        if (QMessageBox::warning(nullptr, QStringLiteral("Klepotnik"), question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) != QMessageBox::Yes)
            break;
    }
}

// Sounds that cannot play are told once, when the windows are up: the
// program goes on without them.
void Program::show() {
    parts_->form1.show();
    const std::string notice = parts_->sounds->startNotice();
    if (!notice.empty())
        tellOverSettings(*parts_, QString::fromUtf8(notice), 100);
}
