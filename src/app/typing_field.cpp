#include "app/typing_field.h"

#include "app/dead_keys.h"
#include "app/qt_virtual_keys.h"
#include "ui/handler_guard.h"
#include "ui/qt_text.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleHints>
#include <QToolTip>
#include <cmath>

TypingField::TypingField(QWidget* parent) : LineField(parent) {
    // Input methods would swallow the dead key's own key event; the field
    // composes by itself instead.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setDragEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void TypingField::setTypedLine(const std::string& cp1250Bytes) {
    forgetDeadKey();
    typed_ = cp1250Bytes;
    showTyped();
}

QVariant TypingField::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (query == Qt::ImEnabled)
        return false;
    return QLineEdit::inputMethodQuery(query);
}

// An error ends the key-down handler only: the character still goes on to
// the key-press and change handlers, unless key-down swallowed the key first.
bool TypingField::keyDown(std::uint16_t& key) {
    runHandler(this, [&] {
        if (onKeyDown)
            onKeyDown(key);
    });
    return key != 0;
}

void TypingField::keyPressEvent(QKeyEvent* event) {
    event->accept();
    // A key held down is one keystroke: the repeats the keyboard sends while
    // a finger rests on it are no keys the learner pressed.
    if (event->isAutoRepeat())
        return;
    std::uint16_t key = virtualKeyFor(*event);
    // Backspace and Delete never edit the typed line, whatever the handler
    // says; with Escape they take back a dead key pressed by mistake.
    const bool editingKey = key == vk::Back || key == vk::Delete;
    if (editingKey || key == vk::Escape)
        pendingDeadKey_ = 0;
    if (!keyDown(key) || editingKey)
        return;

    if (dead_keys::isDeadKey(event->key())) {
        // A second dead key lets the first one's accent stand alone.
        if (pendingDeadKey_ != 0)
            deliver(dead_keys::spacingAccent(pendingDeadKey_));
        pendingDeadKey_ = event->key();
        return;
    }

    // As on Windows: Alt with a key is a menu key and Ctrl with a key a control
    // character, neither of them typed; Ctrl+Alt stands for AltGr.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers.testFlag(Qt::AltModifier) != modifiers.testFlag(Qt::ControlModifier))
        return;
    const QString text = event->text();
    if (text.isEmpty())
        return;
    noticeCapsLock(text, modifiers);
    if (pendingDeadKey_ != 0) {
        const int deadKey = pendingDeadKey_;
        pendingDeadKey_ = 0;
        // Tab or Enter after a dead key drops it and is itself.
        if (text.at(0) < QChar(0x20))
            deliver(text);
        else
            deliver(dead_keys::compose(deadKey, text));
        return;
    }
    deliver(text);
}

QString TypingField::capsLockHint() {
    return QStringLiteral("Caps Lock je zapnutý");
}

void TypingField::noticeCapsLock(const QString& text, Qt::KeyboardModifiers modifiers) {
    const QChar letter = text.at(0);
    if (text.size() != 1 || letter.toUpper() == letter.toLower())
        return;
    if (letter.isUpper() != modifiers.testFlag(Qt::ShiftModifier)) {
        capsLockHinted_ = true;
        QToolTip::showText(mapToGlobal(QPoint(0, height())), capsLockHint(), this);
    } else if (capsLockHinted_) {
        capsLockHinted_ = false;
        QToolTip::hideText();
    }
}

// The line edit would restart its own insertion point's blinking here and
// paint the field again at every key release: the release goes on to the
// parent, as a plain widget's does.
void TypingField::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}

void TypingField::inputMethodEvent(QInputMethodEvent* event) {
    event->accept();
    const QString commit = event->commitString();
    if (commit.isEmpty())
        return;
    std::uint16_t key = vk::ProcessKey;
    if (keyDown(key))
        deliver(commit);
}

void TypingField::deliver(const QString& characters) {
    for (const char32_t codePoint : characters.toUcs4())
        deliverOne(codePoint);
}

void TypingField::deliverOne(char32_t codePoint) {
    // Of the control characters only Enter reaches the handler, as on Windows;
    // nothing but printable characters ever lands.
    if (codePoint < 0x20 && codePoint != '\r')
        return;
    if (codePoint == 0x7F)
        return;
    // AltGr with the space bar types a no-break space on the Slovak layout;
    // it looks like a space and no exercise has one: it is the space.
    if (codePoint == 0xA0)
        codePoint = ' ';
    const std::optional<char> byte = cp1250Char(codePoint);
    if (!byte) {
        QApplication::beep();
        return;
    }
    char ch = *byte;
    if (!runHandler(this, [&] {
            if (onKeyPress)
                onKeyPress(ch);
        }))
        return;
    if (ch == 0 || static_cast<unsigned char>(ch) < 0x20)
        return;
    typed_ += ch;
    showTyped();
    runHandler(this, [&] {
        if (onChange)
            onChange();
    });
}

void TypingField::showTyped() {
    setText(toQt(typed_));
    deselect();
    setCursorPosition(static_cast<int>(text().size()));
    if (hasFocus())
        showCursor();
}

// The field draws its insertion point itself, over its picture; the line
// edit's own blinking would paint the whole field twice a second. So its
// focus handlers are not called: the field repaints as a plain widget does.
void TypingField::focusInEvent(QFocusEvent*) {
    update();
    deselect();
    end(false);
    showCursor();
    if (onFocusIn)
        onFocusIn();
}

void TypingField::focusOutEvent(QFocusEvent*) {
    forgetDeadKey();
    update();
    blink_.stop();
    cursorOn_ = false;
    update(cursorArea());
}

void TypingField::changeEvent(QEvent* event) {
    LineField::changeEvent(event);
    if (event->type() == QEvent::EnabledChange && hasFocus())
        showCursor();
}

// Shown at once, then blinking with the desktop's rhythm.
void TypingField::showCursor() {
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (flashTime > 0)
        blink_.start(flashTime / 2, this);
    else
        blink_.stop();
    if (!cursorOn_) {
        cursorOn_ = true;
        update(cursorArea());
    }
}

void TypingField::timerEvent(QTimerEvent* event) {
    if (event->timerId() != blink_.timerId()) {
        LineField::timerEvent(event);
        return;
    }
    cursorOn_ = !cursorOn_;
    update(cursorArea());
}

qreal TypingField::cursorX() const {
    return text().isEmpty() ? textLeft() : textEnd();
}

QRect TypingField::cursorArea() const {
    const TextPlace place = textPlace();
    return QRect(static_cast<int>(std::floor(cursorX())) - 1, place.top, 3, place.lineHeight);
}

void TypingField::paintEvent(QPaintEvent* event) {
    LineField::paintEvent(event);
    if (!cursorOn_ || !hasFocus() || !isEnabled() || !(paintedFromPicture() || text().isEmpty()))
        return;
    const TextPlace place = textPlace();
    QPainter painter(this);
    painter.fillRect(QRectF(cursorX(), place.top, 1, place.lineHeight), palette().color(QPalette::Text));
}

void TypingField::mousePressEvent(QMouseEvent* event) {
    event->accept();
    setFocus(Qt::MouseFocusReason);
}

void TypingField::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
}
void TypingField::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}
void TypingField::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}
void TypingField::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}
void TypingField::dragEnterEvent(QDragEnterEvent* event) {
    event->ignore();
}
void TypingField::dropEvent(QDropEvent* event) {
    event->ignore();
}
