/*
 * Keeps a QLineEdit and its SpinField in step in both directions. A change of the edit's text goes
 * through its textChanged signal into the field and then out as this widget's own signal. Stepping
 * and leaving change the field first, and showField brings the result back into the edit, which
 * sends it along the same path. Wheel turns, keys and focus changes are caught in eventFilter
 * before the child widgets see them.
 */
#include "setup/spin_edit.h"

#include "practice/cp1250.h"
#include "setup/spin_field.h"
#include "ui/line_edit_accessibility.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

namespace {

constexpr int ButtonWidth = 16;

// Only the kind of character counts, not its place: "5-" passes and stays as text until the
// SpinField reads it.
bool isNumberCharacter(QChar c) {
    return c.isDigit() || c == u'+' || c == u'-';
}

QString fieldText(const SpinField& field) {
    return QString::fromUtf8(cp1250::toUtf8(field.text()));
}

} // namespace

SpinEdit::SpinEdit(SpinField& field, QWidget* parent)
    : QWidget(parent), field_(field), edit_(new QLineEdit(fieldText(field), this)),
      up_(new QToolButton(this)), down_(new QToolButton(this)) {
    edit_->installEventFilter(this);
    markAsNumberField(*edit_, field.minValue(), field.maxValue());
    setFocusProxy(edit_);
    setFocusPolicy(Qt::StrongFocus);
    for (QToolButton* button : {up_, down_}) {
        button->installEventFilter(this);
        // A click must not take the focus from the edit, or its FocusOut would run leaveField
        // before the step.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setAccessibleName(QStringLiteral("Viac"));
    down_->setAccessibleName(QStringLiteral("Menej"));
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
    // Connected after the edit got its first text, so building the widget emits nothing. The field
    // is set before the signal goes out, so listeners find the new text in it.
    connect(edit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        field_.setText(cp1250::fromUtf8(text.toStdString()));
        emit textChanged(text);
    });
}

QString SpinEdit::text() const {
    return edit_->text();
}

void SpinEdit::setText(const QString& text) {
    edit_->setText(text);
}

void SpinEdit::showField() {
    const QString text = fieldText(field_);
    // Setting an equal text would still move the cursor to the end and clear the undo history.
    if (edit_->text() != text)
        edit_->setText(text);
}

void SpinEdit::stepBy(int steps) {
    if (!isEnabled())
        return;
    field_.step(steps);
    showField();
    // Reads the number out of the edit, so it has to follow showField.
    numberStepped(*edit_);
}

void SpinEdit::leaveField() {
    field_.leaveField();
    showField();
}

bool SpinEdit::eventFilter(QObject* watched, QEvent* event) {
    // The wheel over the text or a button turns the whole field.
    if (event->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(event));
        return true;
    }
    if (watched != edit_)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            stepBy(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        const QString typed = key->text();
        // Backspace, Tab and the like carry no printable text and pass, as do Ctrl shortcuts; an
        // "x" is swallowed.
        const bool printable = !typed.isEmpty() && typed.at(0).isPrint();
        if (printable && !(key->modifiers() & Qt::ControlModifier) &&
            !std::all_of(typed.begin(), typed.end(), isNumberCharacter))
            return true;
    } else if (event->type() == QEvent::FocusOut) {
        // Focus lost to another window (a message box, the open dialog) does
        // not leave the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            leaveField();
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

// A notch of the wheel (15 degrees) steps once, as the arrow keys do.
void SpinEdit::wheelEvent(QWheelEvent* event) {
    event->accept();
    wheelEighths_ += event->angleDelta().y();
    const int notch = 120;
    const int steps = wheelEighths_ / notch;
    // The rest is carried over: a turn of 180 steps once and keeps 60, and a further 60 makes the
    // next step. The division truncates towards zero, so -180 gives -1 and keeps -60.
    wheelEighths_ -= steps * notch;
    if (steps != 0)
        stepBy(steps);
}
