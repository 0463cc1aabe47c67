#include "app/gauge_widget.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// What a screen reader gets of a gauge: a progress bar with its value (the
// percentage it shows, or its figure when it shows none) and its range.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit GaugeAccessible(GaugeWidget* gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text which) const override {
        if (which != QAccessible::Value)
            return QAccessibleWidget::text(which);
        const GaugeWidget* g = gauge();
        return g->showText() ? QStringLiteral("%1 %").arg(g->percentDone()) : QString::number(g->progress());
    }
    QVariant currentValue() const override { return gauge()->progress(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return gauge()->maxValue(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 0; }

private:
    GaugeWidget* gauge() const { return static_cast<GaugeWidget*>(widget()); }
};

QAccessibleInterface* gaugeAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("GaugeWidget") && object && object->isWidgetType())
        return new GaugeAccessible(static_cast<GaugeWidget*>(object));
    return nullptr;
}

} // namespace

GaugeWidget::GaugeWidget(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation) {
    static const bool accessible = (QAccessible::installFactory(gaugeAccessible), true);
    (void)accessible;
}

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
    // The maximum settles first, since the progress is clamped to it: with 70 of 100, a new
    // maximum of 40 leaves 40 of 40.
    change(max_, std::max(0, max));
    change(progress_, std::clamp(progress, 0, max_));
}

// A screen reader reads the value when asked; a change is not sent, since
// Orca would speak each of them over the echo of the keys typed.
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
    // 100LL makes the product 64-bit, so a large progress cannot overflow it; 2 of 3 gives 66.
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
        // QRect's bottom is the last row inside, hence the + 1: in 100 rows ending at row 100, a
        // bar 50 high starts at row 51.
        barRect.setTop(inner.bottom() - height + 1);
    }
    if (max_ > 0 && progress_ > 0)
        painter.fillRect(barRect, bar_);

    // The frame as four lines: stroking a rectangle costs many times more.
    const QColor frame(64, 64, 64);
    painter.fillRect(0, 0, width(), 1, frame);
    painter.fillRect(0, height() - 1, width(), 1, frame);
    painter.fillRect(0, 0, 1, height(), frame);
    painter.fillRect(width() - 1, 0, 1, height(), frame);

    if (showText_) {
        // Laid out once per percentage, not at every paint.
        const int percent = percentDone();
        if (percent != textPercent_ || text_.text().isEmpty()) {
            textPercent_ = percent;
            text_.setText(QString::number(percent) + QLatin1Char('%'));
            text_.prepare(QTransform(), font());
        }
        const QSizeF size = text_.size();
        const QPointF at(inner.x() + std::round((inner.width() - size.width()) / 2),
                         inner.y() + std::round((inner.height() - size.height()) / 2));
        painter.setFont(font());
        // Readable over both the bar and the background.
        const QRegion barRegion = max_ > 0 && progress_ > 0 ? QRegion(barRect) : QRegion();
        // An empty region clips everything away, so without a bar this first pass draws nothing
        // and the second draws the whole text.
        painter.setClipRegion(barRegion);
        painter.setPen(bar_.lightness() < 128 ? Qt::white : Qt::black);
        painter.drawStaticText(at, text_);
        painter.setClipRegion(QRegion(inner).subtracted(barRegion));
        painter.setPen(back_.lightness() < 128 ? Qt::white : Qt::black);
        painter.drawStaticText(at, text_);
    }
}

void GaugeWidget::changeEvent(QEvent* event) {
    // An empty text makes the next paint lay it out in the new font even at the same percentage.
    if (event->type() == QEvent::FontChange)
        text_.setText(QString());
    QWidget::changeEvent(event);
}
