/*
 * Describes line edits to assistive tools: as editable text, or as spin boxes with a value and a
 * range where markAsNumberField has put the bounds into properties of the edit. Once
 * installLineEditAccessibility has registered the factory, Qt gets a LineEditAccessible when it
 * asks for a QLineEdit's interface; that object keeps no copy of the text but reads the widget
 * when called. An edit has to be marked before its interface is made, since the role is chosen in
 * the constructor.
 */
#include "ui/line_edit_accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

namespace {

const char* const MinimumProperty = "klepotnikMinimum";
const char* const MaximumProperty = "klepotnikMaximum";

// The minimum stands for both bounds, as markAsNumberField sets them together.
bool isNumberField(const QLineEdit* edit) {
    return edit->property(MinimumProperty).isValid();
}

class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleValueInterface {
public:
    explicit LineEditAccessible(QLineEdit* edit)
        : QAccessibleWidget(edit, isNumberField(edit) ? QAccessible::SpinBox : QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The casts matter: with several base classes each interface lies at its own address, and
        // the caller gets only a void pointer.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::ValueInterface && isNumberField(edit()))
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // The value interface of a number field.
    QVariant currentValue() const override {
        // A text such as "" or "-" is no number and gives an invalid QVariant instead of a
        // misleading 0.
        bool number = false;
        const int value = edit()->text().toInt(&number);
        return number ? QVariant(value) : QVariant();
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return edit()->property(MaximumProperty); }
    QVariant minimumValue() const override { return edit()->property(MinimumProperty); }
    QVariant minimumStepSize() const override { return 1; }

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(which);
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit()->isReadOnly();
        s.editable = !edit()->isReadOnly();
        s.selectableText = true;
        return s;
    }

    // The text interface.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // A line edit has one selection at most, so an index other than 0 reports the empty range
        // 0 to 0.
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int) override { edit()->deselect(); }
    void setSelection(int, int startOffset, int endOffset) override {
        // QLineEdit wants a length in place of the end: offsets 2 and 5 select 3 characters from
        // 2.
        edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    QString text(int startOffset, int endOffset) const override {
        // The end offset is exclusive: 1 and 4 of "12345" give "234".
        return shown().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(shown().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }
    // At the end of the text (or at -1, which means the end) a word or a
    // sentence is the last one.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                         int* endOffset) const override {
        // In "ab cd" the offsets -1 and 5 both become 4, the "d" of the last word. With an empty
        // text the offset is left alone, as count - 1 would be -1.
        const int count = characterCount();
        const bool byItem = type == QAccessible::WordBoundary || type == QAccessible::SentenceBoundary;
        if (byItem && count > 0 && (offset < 0 || offset >= count))
            offset = count - 1;
        return QAccessibleTextInterface::textAtOffset(offset, type, startOffset, endOffset);
    }

private:
    QLineEdit* edit() const { return static_cast<QLineEdit*>(widget()); }
    // What the field shows: a password field would show no text.
    QString shown() const { return edit()->echoMode() == QLineEdit::Normal ? edit()->text() : QString(); }
};

QAccessibleInterface* lineEditAccessible(const QString&, QObject* object) {
    if (auto* edit = qobject_cast<QLineEdit*>(object))
        return new LineEditAccessible(edit);
    // Null lets Qt go on to other factories.
    return nullptr;
}

} // namespace

void markAsNumberField(QLineEdit& edit, int minimum, int maximum) {
    edit.setProperty(MinimumProperty, minimum);
    edit.setProperty(MaximumProperty, maximum);
}

void numberStepped(QLineEdit& edit) {
    if (!QAccessible::isActive())
        return;
    // The edit must already show the new number, since the event takes its value from there.
    QAccessibleValueChangeEvent event(&edit, edit.text().toInt());
    QAccessible::updateAccessibility(&event);
}

void installLineEditAccessibility() {
    static const bool installed = (QAccessible::installFactory(lineEditAccessible), true);
    (void)installed;
}
