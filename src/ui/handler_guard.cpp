/*
 * Words errors for the user and shows them through one replaceable, program-wide ErrorBox, and
 * asks yes/no questions. runHandler passes a caught exception through errorText to showError.
 */
#include "ui/handler_guard.h"

#include "practice/user_error.h"

#include <QMessageBox>
#include <new>

namespace {

ErrorBox& currentBox() {
    static ErrorBox box;
    return box;
}

} // namespace

void setErrorBox(ErrorBox box) {
    currentBox() = std::move(box);
}

void showError(QWidget* parent, const QString& text) {
    // An empty ErrorBox selects the message box, so setErrorBox({}) brings it back.
    if (currentBox()) {
        currentBox()(parent, text);
        return;
    }
    QMessageBox::critical(parent, QStringLiteral("Klepotnik"), text);
}

QString errorText(const std::exception& error) {
    // The dynamic type decides, since the caller catches everything as std::exception; other types
    // fall through to the general text.
    if (dynamic_cast<const UserError*>(&error))
        return QString::fromUtf8(error.what());
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return QString::fromUtf8(messages::outOfMemory().c_str());
    return QString::fromUtf8(messages::unexpected(error.what()).c_str());
}

bool askYesNo(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Klepotnik"), question,
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}
