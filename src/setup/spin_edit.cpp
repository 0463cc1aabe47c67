#include "spin_edit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <optional>

namespace {

constexpr int ButtonWidth = 16;

bool isNumberCharacter(QChar c) {
    return c.isDigit() || c == u'+' || c == u'-';
}

std::optional<int> parseInteger(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace

SpinEdit::SpinEdit(int minValue, int maxValue, QWidget* parent)
    : QWidget(parent), min_(minValue), max_(maxValue), edit_(new QLineEdit(this)), up_(new QToolButton(this)),
      down_(new QToolButton(this)) {
    edit_->installEventFilter(this);
    setFocusProxy(edit_);
    setFocusPolicy(Qt::StrongFocus);
    for (QToolButton* button : {up_, down_}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
    connect(edit_, &QLineEdit::textChanged, this, &SpinEdit::textChanged);
}

QString SpinEdit::text() const {
    return edit_->text();
}

void SpinEdit::setText(const QString& text) {
    edit_->setText(text);
}

int SpinEdit::value() {
    const std::optional<int> parsed = parseInteger(text());
    if (!parsed) {
        setText(QString::number(min_));
        return min_;
    }
    return *parsed;
}

void SpinEdit::setValue(int value) {
    setText(QString::number(clamp(value)));
}

void SpinEdit::stepBy(int steps) {
    if (!isEnabled())
        return;
    setValue(value() + steps);
}

void SpinEdit::enforceRange() {
    const int current = value();
    if (clamp(current) != current)
        setValue(current);
}

int SpinEdit::clamp(int value) const {
    return std::clamp(value, min_, max_);
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            stepBy(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        const QString typed = key->text();
        const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
        if (printable && !(key->modifiers() & Qt::ControlModifier) &&
            !std::all_of(typed.begin(), typed.end(), isNumberCharacter))
            return true;
    } else if (event->type() == QEvent::FocusOut) {
        // A focus lost to another window (a message box) is not leaving the field.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::ActiveWindowFocusReason &&
            static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            enforceRange();
    }
    return QWidget::eventFilter(watched, event);
}

void SpinEdit::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        up_->setEnabled(isEnabled());
        down_->setEnabled(isEnabled());
    }
    QWidget::changeEvent(event);
}

void SpinEdit::resizeEvent(QResizeEvent* event) {
    const int half = height() / 2;
    edit_->setGeometry(0, 0, width() - ButtonWidth, height());
    up_->setGeometry(width() - ButtonWidth, 0, ButtonWidth, half);
    down_->setGeometry(width() - ButtonWidth, half, ButtonWidth, height() - half);
    QWidget::resizeEvent(event);
}
