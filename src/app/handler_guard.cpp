/*
 * Sends an error's text to the box given to setErrorBox or, while that is empty, to a modal
 * QMessageBox.
 */
#include "handler_guard.h"

#include <QMessageBox>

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
    if (currentBox()) {
        currentBox()(parent, text);
        return;
    }
    QMessageBox::critical(parent, QStringLiteral("Klepotnik"), text);
}
