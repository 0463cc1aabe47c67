#pragma once

#include <QLineEdit>

// The read-only practice line Edit1. It tells where its characters stand so
// that the marks under it sit under their characters.
class PracticeLineField : public QLineEdit {
    Q_OBJECT
public:
    explicit PracticeLineField(QWidget* parent = nullptr);

    // The x of the left edge of the first character, in the field's pixels.
    int textLeft() const;
};
