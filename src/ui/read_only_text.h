#pragma once

class QWidget;

// A letter made with a dead key (é, ť, ô) reaches the focused widget from
// the desktop's compose support as an input method commit, and Qt's text
// views insert such a commit even when they are read-only but let the user
// select text. Installed on such a view (a QPlainTextEdit, QTextEdit or
// QTextBrowser), this refuses input method text while the view is read-only,
// as the view already refuses every other key that would change its text.
void refuseComposedText(QWidget* view);
