/*
 * Converts each Windows-1250 practice line for display in a field without focus, then returns the
 * cursor to its start.
 */
#include "app/practice_line_field.h"

#include "ui/qt_text.h"

PracticeLineField::PracticeLineField(QWidget* parent) : LineField(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void PracticeLineField::showLine(const std::string& cp1250Line) {
    setText(toQt(cp1250Line));
    home(false);
}
