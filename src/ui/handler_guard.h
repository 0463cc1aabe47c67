#pragma once

#include "practice/messages.h"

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
// The text of an error that ended a handler: a UserError says its own, the
// library's errors are put in the user's words.
QString errorText(const std::exception& error);

// A question captioned "Klepotnik" with the answers "Áno" and "Nie". Enter,
// Escape and closing the box all answer "Nie": only a deliberate "Áno" gives
// true, since the questions asked this way lose the user's data on yes.
bool askYesNo(QWidget* parent, const QString& question);

// Runs one handler so that no exception crosses Qt's event loop: the error
// ends the handler, the user sees its text and the program goes on in the
// state the handler left. Returns whether the handler ran to its end.
template <typename Body> bool runHandler(QWidget* parent, Body&& body) {
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& e) {
        showError(parent, errorText(e));
    } catch (...) {
        showError(parent, QString::fromUtf8(messages::unexpected({}).c_str()));
    }
    return false;
}
