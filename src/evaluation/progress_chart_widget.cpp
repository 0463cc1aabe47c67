/*
 * Paints the two progress charts from the ProgressChart last given to setChart. paintEvent clears
 * the widget and shares its height between drawResults and drawDays, which compute their own plot
 * rectangles and scales. Both take the scale's top from scaleTop and measure upwards from the
 * plot's bottom, so curves, bars and grid lines agree. Result series pass through averagedRuns and
 * then polyline before they are drawn.
 */
#include "evaluation/progress_chart_widget.h"

#include "evaluation/history_result.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

const QColor StrokesColour(0, 0, 200);
const QColor ErrorsColour(200, 0, 0);
const QColor DaysColour(0, 128, 0);
const QColor GridColour(210, 210, 210);

// A scale's top above `value` whose `parts` equal parts are round numbers.
int scaleTop(std::int64_t value, int parts) {
    // Takes the first listed step whose `parts` multiples reach `value`: for 130 in 4 parts, 25
    // reaches only 100, so 50 is taken and the top is 200.
    for (const int step : {1, 2, 3, 5, 10, 20, 25, 50, 100, 150, 200, 250, 500, 1000, 2500, 5000})
        if (static_cast<std::int64_t>(step) * parts >= value)
            return step * parts;
    // Beyond the list the value is rounded up to a multiple of `parts`, so the labels stay whole:
    // 20001 in 4 parts gives 20004.
    return static_cast<int>((value + parts - 1) / parts * parts);
}

QString shortDate(const std::string& isoDay) {
    // "2026-12-16" reads "16.12."
    if (isoDay.size() != 10)
        return QString::fromStdString(isoDay);
    // Going through toInt drops leading zeros: "2026-03-05" reads "5.3."
    return QStringLiteral("%1.%2.")
        .arg(QString::fromStdString(isoDay.substr(8, 2)).toInt())
        .arg(QString::fromStdString(isoDay.substr(5, 2)).toInt());
}

// Spreads the values evenly from the plot's left edge to its right and scales them so that `top`
// reaches full height; with a top of 200, a value of 50 stands a quarter of the way up. A single
// value is centred, because n - 1 would make the division 0 / 0. Values over `top` are held at the
// upper edge. `top` must not be 0.
QPolygonF polyline(const std::vector<double>& values, const QRect& plot, double top) {
    QPolygonF line;
    const auto n = static_cast<double>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double x = values.size() == 1 ? plot.center().x()
                                            : plot.left() + plot.width() * static_cast<double>(i) / (n - 1);
        line << QPointF(x, plot.bottom() - plot.height() * std::min(values[i], top) / top);
    }
    return line;
}

} // namespace

ProgressChartWidget::ProgressChartWidget(QWidget* parent) : QWidget(parent) {
    setObjectName("ProgressChart1");
    setAccessibleName(QStringLiteral("Graf pokroku"));
    // Qt does not clear the background of an opaque widget, so paintEvent has to fill the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(400, 260);
}

void ProgressChartWidget::setChart(ProgressChart chart) {
    chart_ = std::move(chart);
    // Only schedules a repaint; the new chart is drawn when control returns to the event loop.
    update();
}

void ProgressChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    // At a height of 330 the results get 204 pixels and the days the remaining 126. Subtracting
    // the split, rather than taking 38 percent, leaves no unpainted row after rounding.
    const int split = height() * 62 / 100;
    drawResults(painter, QRect(0, 0, width(), split));
    drawDays(painter, QRect(0, split, width(), height() - split));
}

void ProgressChartWidget::drawResults(QPainter& painter, const QRect& area) const {
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    // The margins hold the stroke labels on the left, the percentages on the right, the title
    // above and the dates below. drawDays uses the same side margins, which keeps the two plots
    // aligned.
    const QRect plot = area.adjusted(metrics.horizontalAdvance("0000") + 8, line + 8,
                                     -(metrics.horizontalAdvance("100 %") + 8), -(line + 6));
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left() + 4, area.top() + 2, area.width() - 8, line), Qt::AlignLeft,
                     QStringLiteral("Výsledky podľa poradia (%1)").arg(chart_.points.size()));
    const QString legendStrokes = QStringLiteral("úderov za minútu");
    const QString legendErrors = QStringLiteral("chyby v %");
    // The legend is set from right to left: the error text ends near the right edge, and the
    // stroke text goes before it with a gap of 16 pixels.
    int x = area.right() - 4 - metrics.horizontalAdvance(legendErrors);
    painter.setPen(ErrorsColour);
    painter.drawText(x, area.top() + 2 + metrics.ascent(), legendErrors);
    x -= metrics.horizontalAdvance(legendStrokes) + 16;
    painter.setPen(StrokesColour);
    painter.drawText(x, area.top() + 2 + metrics.ascent(), legendStrokes);

    // The lower limits of 40 and 4 give an empty or very low chart a readable scale and keep both
    // tops above 0, as polyline divides by them.
    const int strokesTop = scaleTop(std::max(chart_.maxStrokes, 40), 4);
    const int errorsTop = scaleTop(std::max(chart_.maxErrorPercent, 4), 4);
    for (int i = 0; i <= 4; ++i) {
        const int y = plot.bottom() - plot.height() * i / 4;
        painter.setPen(GridColour);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(StrokesColour);
        painter.drawText(QRect(area.left(), y - line / 2, plot.left() - area.left() - 4, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(strokesTop * i / 4));
        painter.setPen(ErrorsColour);
        painter.drawText(QRect(plot.right() + 4, y - line / 2, area.right() - plot.right(), line),
                         Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1 %").arg(errorsTop * i / 4));
    }
    painter.setPen(Qt::black);
    painter.drawRect(plot);
    // The frame and scales are already drawn here; the return also keeps front() and back() from
    // being called on an empty vector.
    if (chart_.points.empty()) {
        painter.drawText(plot, Qt::AlignCenter, QStringLiteral("Zatiaľ tu nie je žiadny výsledok."));
        return;
    }
    const ProgressChart::Point& first = chart_.points.front();
    const ProgressChart::Point& last = chart_.points.back();
    const QRect dates(plot.left(), plot.bottom() + 3, plot.width(), line);
    painter.drawText(dates, Qt::AlignLeft,
                     QString::fromStdString(slovakDate(first.finishedAt, first.utcOffset)));
    painter.drawText(dates, Qt::AlignRight,
                     QString::fromStdString(slovakDate(last.finishedAt, last.utcOffset)));

    std::vector<std::int32_t> strokes;
    std::vector<std::int32_t> errors;
    strokes.reserve(chart_.points.size());
    errors.reserve(chart_.points.size());
    for (const ProgressChart::Point& p : chart_.points) {
        strokes.push_back(p.strokesPerMinute);
        errors.push_back(p.errorPercent);
    }
    // One averaged value for every two pixels: a plot 500 wide gets 250 columns. At least one is
    // asked for, since averagedRuns returns the whole series unthinned for 0 columns.
    const int columns = std::max(1, plot.width() / 2);
    const auto draw = [&](const std::vector<std::int32_t>& values, double top, const QColor& colour) {
        const QPolygonF points = polyline(averagedRuns(values, columns), plot, top);
        painter.setPen(QPen(colour, 2));
        painter.drawPolyline(points);
        // Dots are drawn only while there are few enough points to tell apart. The brush is reset
        // afterwards because the painter is shared with what is drawn next.
        if (points.size() <= 60) {
            painter.setBrush(colour);
            for (const QPointF& p : points)
                painter.drawEllipse(p, 3, 3);
            painter.setBrush(Qt::NoBrush);
        }
    };
    // Errors go first, so the stroke curve lies on top where the two cross.
    draw(errors, errorsTop, ErrorsColour);
    draw(strokes, strokesTop, StrokesColour);
}

void ProgressChartWidget::drawDays(QPainter& painter, const QRect& area) const {
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    const QRect plot = area.adjusted(metrics.horizontalAdvance("0000") + 8, line + 10,
                                     -(metrics.horizontalAdvance("100 %") + 8), -(line + 6));
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left() + 4, area.top() + 4, area.width() - 8, line), Qt::AlignLeft,
                     QStringLiteral("Minúty cvičenia za posledných 30 dní"));
    // Seconds are rounded up to whole minutes so that the longest day fits: 1510 s make 26
    // minutes, and in 2 parts the top becomes 40. The minimum of 10 keeps the divisor below above
    // 0.
    const int minutesTop = scaleTop(std::max<std::int64_t>((chart_.maxDaySeconds + 59) / 60, 10), 2);
    for (int i = 0; i <= 2; ++i) {
        const int y = plot.bottom() - plot.height() * i / 2;
        painter.setPen(GridColour);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(DaysColour);
        painter.drawText(QRect(area.left(), y - line / 2, plot.left() - area.left() - 4, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(minutesTop * i / 2));
    }
    // A fractional slot width lets the 30 slots fill the plot exactly, where whole pixels would
    // leave a rest at the right.
    const double slot = plot.width() / static_cast<double>(ProgressChart::DayCount);
    for (int i = 0; i < ProgressChart::DayCount; ++i) {
        const ProgressChart::Day& day = chart_.days[static_cast<std::size_t>(i)];
        const double left = plot.left() + slot * i;
        // The height comes from the seconds and not from rounded minutes, so even a practice under
        // half a minute has a bar of its true height.
        const double h = plot.height() * std::min(1.0, static_cast<double>(day.seconds) / 60.0 / minutesTop);
        if (day.seconds > 0)
            painter.fillRect(QRectF(left + slot * 0.15, plot.bottom() - h, slot * 0.7, h), DaysColour);
        // Every fifth day is labelled, counted so that the last one, today, falls on a label too.
        if (i % 5 == 4 || i == ProgressChart::DayCount - 1) {
            painter.setPen(Qt::black);
            painter.drawText(QRectF(left + slot / 2 - 30, plot.bottom() + 3, 60, line), Qt::AlignHCenter,
                             i == ProgressChart::DayCount - 1 ? QStringLiteral("dnes") : shortDate(day.date));
        }
    }
    // The base line comes last, over the feet of the bars and the grey grid line.
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}
