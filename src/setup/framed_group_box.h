#pragma once

#include <QGroupBox>

// A group box whose caption sits on its frame line, as on Windows, so the
// controls inside keep their places measured from the top of the box.
class FramedGroupBox : public QGroupBox {
    Q_OBJECT
public:
    FramedGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

protected:
    void paintEvent(QPaintEvent* event) override;
};
