#include "program.h"

#include "program_parts.h"

#include <QTimer>

Program::Program(const QString& programDir, const QString& executable)
    : parts_(std::make_unique<Parts>(programDir, executable)) {}

Program::~Program() = default;

// Sounds that cannot play are told once, when the windows are up: the
// program goes on without them.
void Program::show() {
    parts_->form1.show();
    const std::string notice = parts_->sounds->startNotice();
    if (!notice.empty())
        QTimer::singleShot(0, &parts_->form1,
                           [this, notice] { showError(&parts_->form1, QString::fromUtf8(notice)); });
}
