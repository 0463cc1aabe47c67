#include "app/program_style.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <gtest/gtest.h>

namespace {

// The pixels of `colour` in `marked` that `plain` has not, as a count, and
// whether any of them lies outside `inside`.
struct Mark {
    int pixels = 0;
    bool outside = false;
};

Mark markOf(const QImage& marked, const QImage& plain, const QColor& colour, const QRect& inside) {
    Mark mark;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != plain.pixel(x, y) && marked.pixelColor(x, y) == colour) {
                ++mark.pixels;
                mark.outside = mark.outside || !inside.contains(x, y);
            }
    return mark;
}

// The windows' "OK" is a default button, and the style draws its frame as it
// draws a focused button's: the focus must still be seen on it, whether it
// came there by Tab or as the window opened.
TEST(ProgramStyle, AFocusedPushButtonShowsADottedMarkInside) {
    ProgramStyle style;
    const struct {
        bool isDefault;
        Qt::FocusReason reason;
    } cases[] = {
        {.isDefault = true, .reason = Qt::OtherFocusReason},
        {.isDefault = true, .reason = Qt::TabFocusReason},
        {.isDefault = false, .reason = Qt::OtherFocusReason},
        {.isDefault = false, .reason = Qt::TabFocusReason},
    };
    for (const auto& c : cases) {
        QDialog dialog;
        auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
        auto* other = new QPushButton(QStringLiteral("Pomoc"), &dialog);
        auto* layout = new QHBoxLayout(&dialog);
        layout->addWidget(ok);
        layout->addWidget(other);
        ok->setDefault(c.isDefault);
        ok->setStyle(&style);
        ok->setFixedSize(92, 31);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        other->setFocus(c.reason);
        const QImage plain = ok->grab().toImage();
        ok->setFocus(c.reason);
        ASSERT_TRUE(ok->hasFocus());
        const QImage focused = ok->grab().toImage();

        const QColor text = ok->palette().color(QPalette::ButtonText);
        const Mark mark = markOf(focused, plain, text, ok->rect().adjusted(2, 2, -2, -2));
        // A dotted line round the label, at least a third of its length drawn.
        EXPECT_GT(mark.pixels, (ok->width() + ok->height()) * 2 / 6)
            << "default " << c.isDefault << " reason " << c.reason;
        EXPECT_FALSE(mark.outside) << "default " << c.isDefault << " reason " << c.reason;
    }
}

// The current cell of a table gets the same mark, in the cell's text colour,
// over whatever the cell is painted with.
TEST(ProgramStyle, TheCurrentCellShowsADottedMarkInItsTextColour) {
    ProgramStyle style;
    for (const QColor& paint : {QColor(255, 0, 0), QColor(0, 255, 0)}) {
        QImage plain(60, 24, QImage::Format_RGB32);
        plain.fill(paint);
        QImage marked = plain;
        QStyleOptionFocusRect focus;
        focus.rect = QRect(5, 2, 50, 20);
        focus.state = QStyle::State_Enabled | QStyle::State_HasFocus | QStyle::State_Item |
                      QStyle::State_KeyboardFocusChange;
        focus.palette.setColor(QPalette::Text, Qt::black);
        focus.backgroundColor = paint;
        QPainter painter(&marked);
        style.drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter);
        painter.end();

        const Mark mark = markOf(marked, plain, Qt::black, focus.rect);
        EXPECT_GT(mark.pixels, (50 + 20) * 2 / 3) << paint.name().toStdString();
        EXPECT_FALSE(mark.outside) << paint.name().toStdString();
        EXPECT_EQ(marked.pixelColor(30, 12), paint) << "the mark covers the cell's paint";
    }
}

} // namespace
