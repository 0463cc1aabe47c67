#pragma once

#include "keyboard/keyboard_guide.h"
#include "practice/colour.h"

#include <QImage>
#include <QWidget>
#include <vector>

// The keyboard picture of the main window (Image1) at its natural size, with
// the guide's marks on it. A refresh of the guide puts back the picture under
// the marks it drew last, draws the new ones and paints only those squares, so
// a keystroke neither copies nor repaints the whole picture.
class KeyboardImage : public QWidget {
public:
    explicit KeyboardImage(QWidget* parent = nullptr);

    // Shows the picture without marks and takes its size.
    void setPicture(const QImage& picture);
    // Shows `clean` with the marks drawn on it; `clean` is the unmarked
    // picture of the layout, which may have changed since the last call.
    void showMarks(const QImage& clean, const std::vector<GuideMark>& marks, Rgb fill);

    // What is shown, marks included.
    const QImage& image() const { return shown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect squareOf(GuideMark mark) const;

    QImage source_;
    QImage clean_;
    QImage shown_;
    std::vector<GuideMark> marks_;
};
