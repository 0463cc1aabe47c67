#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;
class SpinField;

// The number field with up and down buttons over its SpinField: it shows the
// field's text and keeps whatever text it is given, so a value from the
// settings file outside the range stays until the user steps it or leaves
// the field. Only digits and signs can be typed.
class SpinEdit : public QWidget {
    Q_OBJECT
public:
    SpinEdit(SpinField& field, QWidget* parent = nullptr);

    SpinField& field() const { return field_; }
    QString text() const;
    // As if the user had typed it.
    void setText(const QString& text);
    // Shows the field's text as the program left it.
    void showField();
    void stepBy(int steps);
    // Leaving the field brings a value outside the range to the nearer bound.
    void leaveField();

    QLineEdit* lineEdit() const { return edit_; }

signals:
    // Every change of the text, typed, stepped or set.
    void textChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    SpinField& field_;
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
    // What the wheel turned short of a whole step (a touchpad's small turns).
    int wheelEighths_ = 0;
};
