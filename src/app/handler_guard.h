#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <utility>

class QWidget;

// Shows the text of an error that ended a handler: a critical message box
// captioned "Klepotnik". Tests replace it to read the text without a modal box.
using ErrorBox = std::function<void(QWidget* parent, const QString& text)>;
void setErrorBox(ErrorBox box);
void showError(QWidget* parent, const QString& text);

// Runs one handler so that no exception crosses Qt's event loop: the error
// ends the handler, the user sees its text and the program goes on in the
// state the handler left. Returns whether the handler ran to its end.
template <typename Body> bool runHandler(QWidget* parent, Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& e) {
        showError(parent, QString::fromUtf8(e.what()));
    } catch (...) {
        showError(parent, QStringLiteral("Unknown error"));
    }
    return false;
}
