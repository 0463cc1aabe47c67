#include "gauge_widget.h"

#include <QPainter>
#include <algorithm>

GaugeWidget::GaugeWidget(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation) {}

// The window sets every gauge after every keystroke and clock tick; only a
// gauge whose look changes is painted again.
template <typename T> void GaugeWidget::change(T& field, const T& value) {
    if (field == value)
        return;
    field = value;
    update();
}

void GaugeWidget::setMaxValue(int max) {
    const int progress = progress_;
    change(max_, std::max(0, max));
    change(progress_, std::clamp(progress, 0, max_));
}

void GaugeWidget::setProgress(int progress) {
    change(progress_, std::clamp(progress, 0, max_));
}

void GaugeWidget::setBarColor(const QColor& colour) {
    change(bar_, colour);
}

void GaugeWidget::setBackColor(const QColor& colour) {
    change(back_, colour);
}

void GaugeWidget::setShowText(bool show) {
    change(showText_, show);
}

int GaugeWidget::percentDone() const {
    if (max_ <= 0)
        return 0;
    return static_cast<int>(100LL * progress_ / max_);
}

void GaugeWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(inner, back_);

    const long long range = max_ > 0 ? max_ : 1;
    QRect barRect = inner;
    if (orientation_ == Qt::Horizontal) {
        barRect.setWidth(static_cast<int>(inner.width() * static_cast<long long>(progress_) / range));
    } else {
        const int height = static_cast<int>(inner.height() * static_cast<long long>(progress_) / range);
        barRect.setTop(inner.bottom() - height + 1);
    }
    if (max_ > 0 && progress_ > 0)
        painter.fillRect(barRect, bar_);

    painter.setPen(QColor(64, 64, 64));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    if (showText_) {
        // Readable over both the bar and the background.
        const QString text = QString::number(percentDone()) + QLatin1Char('%');
        const QRegion barRegion = max_ > 0 && progress_ > 0 ? QRegion(barRect) : QRegion();
        painter.setClipRegion(barRegion);
        painter.setPen(bar_.lightness() < 128 ? Qt::white : Qt::black);
        painter.drawText(inner, Qt::AlignCenter, text);
        painter.setClipRegion(QRegion(inner).subtracted(barRegion));
        painter.setPen(back_.lightness() < 128 ? Qt::white : Qt::black);
        painter.drawText(inner, Qt::AlignCenter, text);
    }
}
