#pragma once

#include <QMargins>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <Qt>

// Where the program's title bar puts its parts on a window's surface (the
// window with the frame around it): the title, the buttons from the right
// (close, then maximise, then minimise) and, on a window that can change its
// size, the borders that resize it. A window of fixed size gets no maximise
// button and no resizing borders: maximised, it would have to take the
// screen's size, which it cannot, and the compositor would end the program.
class TitleBarLayout {
public:
    enum class Part { Content, Title, Border, Close, Maximise, Minimise };

    // The frame around the window's contents: the title bar and thin borders.
    static constexpr QMargins kFrame{3, 30, 3, 3};

    // `surface` is the size of the window with its frame; `resizable` whether
    // its least and greatest sizes differ.
    TitleBarLayout(QSize surface, Qt::WindowFlags flags, bool resizable);

    bool hasMaximise() const { return maximise_; }
    bool hasMinimise() const { return minimise_; }
    // The buttons' squares; an empty one for a button the window does not
    // have.
    QRectF closeButton() const { return button(0); }
    QRectF maximiseButton() const;
    QRectF minimiseButton() const;
    // The part of the title bar left for the title, from `left` on.
    QRectF titleArea(qreal left) const;

    Part partAt(QPointF point) const;
    // The edges a press at `point` moves: none on a window of fixed size or
    // away from the borders.
    Qt::Edges edgesAt(QPointF point) const;

private:
    QRectF button(int slot) const;
    // Where a press reaches the button of the slot: its square and the space
    // around it, over the title bar's height.
    QRectF reach(int slot) const;

    QSize surface_;
    bool resizable_;
    bool maximise_;
    bool minimise_;
};
