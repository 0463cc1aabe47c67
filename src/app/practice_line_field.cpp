#include "practice_line_field.h"

#include "qt_text.h"

#include <QStyle>
#include <QStyleOptionFrame>

namespace {
// QLineEdit keeps this gap between its contents rectangle and the text.
constexpr int kLineEditTextMargin = 2;
} // namespace

PracticeLineField::PracticeLineField(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void PracticeLineField::showLine(const std::string& cp1250Line) {
    setText(toQt(cp1250Line));
    home(false);
}

int PracticeLineField::textLeft() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    return contents.x() + textMargins().left() + kLineEditTextMargin;
}
