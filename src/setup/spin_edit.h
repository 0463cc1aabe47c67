#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

// A number field with up and down buttons that keeps whatever text it is
// given: a value from the settings file outside the range stays as it is
// until the user steps it or leaves the field, which brings it to the nearer
// bound. Only digits and signs can be typed.
class SpinEdit : public QWidget {
    Q_OBJECT
public:
    SpinEdit(int minValue, int maxValue, QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    int minValue() const { return min_; }
    int maxValue() const { return max_; }

    // The integer the text holds; a text that is not an integer reads as the
    // minimum and the field is set to it.
    int value();
    void setValue(int value);
    void stepBy(int steps);
    // What leaving the field does: a value outside the range goes to the
    // nearer bound.
    void enforceRange();

    QLineEdit* lineEdit() const { return edit_; }

signals:
    void textChanged(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int clamp(int value) const;

    int min_;
    int max_;
    QLineEdit* edit_;
    QToolButton* up_;
    QToolButton* down_;
};
