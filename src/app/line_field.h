#pragma once

#include <QImage>
#include <QLineEdit>

class QStyleOptionFrame;

// A one-line field of the practice (the practice line and the typing field)
// that keeps a picture of itself, frame and text, between paints. The typing
// field is painted at every keystroke; laying out and drawing its whole line
// and frame again each time cost more than the rest of the keystroke. A
// character added at the end of the text is drawn into the picture on its
// own. The picture looks as the line edit paints itself, without its text
// cursor; the few states it does not cover (a selection, text wider than the
// field, another alignment or direction), and a field that has not shown any
// text yet, are painted by the line edit.
class LineField : public QLineEdit {
    Q_OBJECT
public:
    explicit LineField(QWidget* parent = nullptr);

    // The x of the left edge of the first character, in the field's pixels.
    int textLeft() const;

protected:
    void paintEvent(QPaintEvent* event) override;

    // Where the text stands: the rectangle the line edit clips it to, the
    // top of its line, its baseline and its line height.
    struct TextPlace {
        QRect clip;
        int top = 0;
        int baseline = 0;
        int lineHeight = 0;
    };
    TextPlace textPlace() const;
    // The x just after the last character of the text as painted last.
    qreal textEnd() const { return drawnEnd_; }
    // Whether the picture painted the field at its last paint.
    bool paintedFromPicture() const { return fromPicture_; }

private:
    bool pictureCovers() const;
    void updatePicture(const QStyleOptionFrame& option, const TextPlace& place);
    void drawText(QPainter& painter, const TextPlace& place, qsizetype from);

    QImage frame_;
    QImage picture_;
    QString drawnText_;
    qreal drawnEnd_ = 0;
    bool fromPicture_ = false;
    // What the picture was drawn for, beside the text.
    QSize drawnSize_;
    qreal drawnRatio_ = 0;
    int drawnState_ = 0;
    qint64 drawnPalette_ = 0;
    int drawnColourGroup_ = 0;
    QFont drawnFont_;
};
