#pragma once

#include "app/line_field.h"

#include <QBasicTimer>
#include <cstdint>
#include <functional>
#include <string>

// The typing field Edit2. Every keystroke runs the three handlers in order:
// key-down with the key's virtual-key code, then for each character it
// yields key-press with its Windows-1250 byte, then, once the character has
// landed at the end of the typed line, change. A handler swallows a key or a
// character by setting it to 0.
//
// The field composes dead keys itself, like a Windows keyboard: the dead key
// goes down as a key of its own (so the guide can react to it) and the letter
// after it yields the composed character as one keystroke. Nothing but typed
// characters ever changes the text: no deleting, moving the insertion point,
// pasting, cutting, undoing, dragging or selecting. The insertion point
// stands after the last character and blinks while the field has the focus.
class TypingField : public LineField {
    Q_OBJECT
public:
    explicit TypingField(QWidget* parent = nullptr);

    std::function<void(std::uint16_t& key)> onKeyDown;
    std::function<void(char& ch)> onKeyPress;
    std::function<void()> onChange;
    // Runs each time the field takes the focus.
    std::function<void()> onFocusIn;

    // The typed line as Windows-1250 bytes.
    const std::string& typedLine() const { return typed_; }
    // Shows another typed line (the engine empties it at a line end); runs no handler.
    void setTypedLine(const std::string& cp1250Bytes);
    // A dead key waits for the next key only while nothing else happens: a
    // command, another line or the focus going elsewhere forgets it.
    void forgetDeadKey() { pendingDeadKey_ = 0; }
    // The hint a letter of the wrong case shows under the field.
    static QString capsLockHint();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool keyDown(std::uint16_t& key);
    // A letter in the case Shift does not ask for tells that Caps Lock is
    // on: a hint under the field says so until a letter comes right again.
    void noticeCapsLock(const QString& text, Qt::KeyboardModifiers modifiers);
    void deliver(const QString& characters);
    void deliverOne(char32_t codePoint);
    void showTyped();
    void showCursor();
    qreal cursorX() const;
    QRect cursorArea() const;

    std::string typed_;
    int pendingDeadKey_ = 0;
    bool capsLockHinted_ = false;
    QBasicTimer blink_;
    bool cursorOn_ = false;
};
