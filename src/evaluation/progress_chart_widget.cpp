/*
 * Paints a ProgressChart as a line chart of results above a bar chart of days. setChart stores the
 * data and asks for a repaint; paintEvent then lets layout() work out areas, scales and columns
 * from the current size, font and data, and hands that one Layout to drawResults and drawDays. No
 * layout is kept between paints, so nothing has to be refreshed after a resize. Measuring and
 * drawing use the same label functions and the same averaged runs, so a change to one side has to
 * reach the other.
 */
#include "evaluation/progress_chart_widget.h"

#include "evaluation/history_result.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace {

// A line, its legend and its scale's labels share one colour; that is how the reader tells which
// side's scale belongs to which line.
const QColor StrokesColour(0, 0, 200);
const QColor ErrorsColour(200, 0, 0);
const QColor DaysColour(0, 128, 0);
const QColor GridColour(210, 210, 210);

// The scales' grid lines: at most this many parts above and below.
constexpr int ResultParts = 5;
constexpr int DayParts = 3;

// A result's dot reaches its radius and half its 2 px outline from its
// centre; the first and the last result stand this far in from the sides,
// and the dates this far below the foot, so that no dot touches a label.
constexpr int DotRadius = 3;
constexpr int DotReach = DotRadius + 1;
constexpr int DotRoom = DotReach + 2;

// Used both by widestLabel to measure and by the drawing code, so the room reserved fits the text
// drawn.
QString numberLabel(std::int64_t value) {
    return QString::number(value);
}

// The second % stands for itself: arg() replaces only a % followed by a digit.
QString errorsLabel(std::int64_t value) {
    return QStringLiteral("%1 %").arg(value);
}

// The widest label of a scale in `metrics`.
template <typename Label> int widestLabel(const QFontMetrics& metrics, const ChartScale& scale, Label label) {
    int widest = 0;
    // Both ends count: a scale of 5 parts has 6 labels, 0 included.
    for (int i = 0; i <= scale.parts; ++i)
        widest = std::max(widest, metrics.horizontalAdvance(label(scale.step * i)));
    return widest;
}

// One figure of every result: &Point::strokesPerMinute or &Point::errorPercent.
std::vector<std::int32_t> valuesOf(const ProgressChart& chart, std::int32_t ProgressChart::Point::*figure) {
    std::vector<std::int32_t> values;
    values.reserve(chart.points.size());
    for (const ProgressChart::Point& p : chart.points)
        values.push_back(p.*figure);
    return values;
}

// layout() and drawResults pick their figures through these same pointers, so a scale is made from
// the values its line draws.
const auto Strokes = &ProgressChart::Point::strokesPerMinute;
const auto Errors = &ProgressChart::Point::errorPercent;

// The largest of the averaged runs a line draws, rounded up.
std::int64_t drawnMaximum(const std::vector<std::int32_t>& values, int columns) {
    const std::vector<double> runs = averagedRuns(values, columns);
    const auto top = std::max_element(runs.begin(), runs.end());
    // No results give 0, as max_element returns end() then; rounding up turns an average of 41.2
    // into 42, so the scale is not made for less than the line reaches.
    return top == runs.end() ? 0 : static_cast<std::int64_t>(std::ceil(*top));
}

// Spreads the values evenly from the plot's left to its right side and measures their height from
// its foot. `top` is a divisor and must be above zero. With three values on a plot 200 pixels
// wide, the points stand 0, 100 and 200 pixels from the left.
QPolygonF polyline(const std::vector<double>& values, const QRect& plot, double top) {
    QPolygonF line;
    const auto n = static_cast<double>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A single value would divide by n - 1 = 0; it goes to the middle instead.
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
    // Qt no longer clears the background before a paint, so paintEvent must itself fill the whole
    // widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(400, 260);
}

void ProgressChartWidget::setChart(ProgressChart chart) {
    chart_ = std::move(chart);
    // Taken from chart_, since the parameter has been moved from by now.
    setAccessibleDescription(QString::fromStdString(chartSummary(chart_)));
    update();
}

ProgressChartWidget::Layout ProgressChartWidget::layout() const {
    Layout l;
    // One result far above thousands of others is lost in the averages: the
    // scale follows the line drawn, not the single result.
    l.columns = std::max(1, width() / 2);
    // The floors of 40 strokes, 4 % and 10 minutes keep the scales usable with no results or tiny
    // ones, and keep their tops, which the drawing code divides by, above zero.
    l.strokes = chartScale(std::max<std::int64_t>(drawnMaximum(valuesOf(chart_, Strokes), l.columns), 40),
                           ResultParts);
    l.errors = chartScale(std::max<std::int64_t>(drawnMaximum(valuesOf(chart_, Errors), l.columns), 4),
                          l.strokes.parts);
    // chartScale may need fewer parts than it was allowed; the strokes' count is forced so that
    // one set of grid lines serves both scales. With 5 parts and an error maximum of 7, the step
    // is 2 and the top becomes 10 %.
    l.errors.parts = l.strokes.parts;
    // Seconds are rounded up to whole minutes, 61 s to 2, so that the scale covers the longest
    // day.
    l.minutes = chartScale(std::max<std::int64_t>((chart_.maxDaySeconds + 59) / 60, 10), DayParts);

    const QFontMetrics metrics = fontMetrics();
    const int line = metrics.height();
    // The wider of the two left scales decides for both plots; the 8 pixels leave a gap of 4 on
    // each side of the label.
    const int left =
        std::max(widestLabel(metrics, l.strokes, numberLabel), widestLabel(metrics, l.minutes, numberLabel)) +
        8;
    const int right = widestLabel(metrics, l.errors, errorsLabel) + 8;
    const int split = height() * 62 / 100;
    l.resultsArea = QRect(0, 0, width(), split);
    l.daysArea = QRect(0, split, width(), height() - split);
    // Above the results their caption and room for a dot on the top grid
    // line, a pixel over the plot; below, room for a dot on the foot, then
    // the dates.
    l.results = l.resultsArea.adjusted(left, 2 + line + DotRoom + 2, -right, -(DotRoom + line + 2));
    l.days = l.daysArea.adjusted(left, line + 10, -right, -(line + 6));
    return l;
}

void ProgressChartWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Has to come first: it covers whatever the last paint left.
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    const Layout l = layout();
    drawResults(painter, l);
    drawDays(painter, l);
}

void ProgressChartWidget::drawResults(QPainter& painter, const Layout& l) const {
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    const QRect& area = l.resultsArea;
    const QRect& plot = l.results;
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left() + 4, area.top() + 2, area.width() - 8, line), Qt::AlignLeft,
                     QStringLiteral("Výsledky podľa poradia (%1)").arg(chart_.points.size()));
    const QString legendStrokes = QStringLiteral("úderov za minútu");
    const QString legendErrors = QStringLiteral("chyby v %");
    // The legend is laid out from the right edge leftwards, errors first, then strokes 16 pixels
    // before them. This drawText takes the text's baseline, hence the ascent added to the top.
    int x = area.right() - 4 - metrics.horizontalAdvance(legendErrors);
    painter.setPen(ErrorsColour);
    painter.drawText(x, area.top() + 2 + metrics.ascent(), legendErrors);
    x -= metrics.horizontalAdvance(legendStrokes) + 16;
    painter.setPen(StrokesColour);
    painter.drawText(x, area.top() + 2 + metrics.ascent(), legendStrokes);

    const int parts = l.strokes.parts;
    for (int i = 0; i <= parts; ++i) {
        // Multiplying before dividing keeps the rounding from adding up: 103 pixels in 5 parts
        // give 20, 41, 61, 82 and 103, so the last line meets the top.
        const int y = plot.bottom() - plot.height() * i / parts;
        painter.setPen(GridColour);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(StrokesColour);
        painter.drawText(QRect(area.left(), y - line / 2, plot.left() - area.left() - 4, line),
                         Qt::AlignRight | Qt::AlignVCenter, numberLabel(l.strokes.step * i));
        painter.setPen(ErrorsColour);
        painter.drawText(QRect(plot.right() + 4, y - line / 2, area.right() - plot.right(), line),
                         Qt::AlignLeft | Qt::AlignVCenter, errorsLabel(l.errors.step * i));
    }
    painter.setPen(Qt::black);
    painter.drawRect(plot);
    // Scales and frame are drawn even without results; front() and back() below need at least one.
    if (chart_.points.empty()) {
        painter.drawText(plot, Qt::AlignCenter, QStringLiteral("Zatiaľ tu nie je žiadny výsledok."));
        return;
    }
    const ProgressChart::Point& first = chart_.points.front();
    const ProgressChart::Point& last = chart_.points.back();
    const QRect dates(plot.left(), plot.bottom() + DotRoom, plot.width(), line);
    if (chart_.points.size() == 1) {
        // The one result's date under its dot.
        painter.drawText(dates, Qt::AlignHCenter,
                         QString::fromStdString(slovakDate(last.finishedAt, last.utcOffset)));
    } else {
        painter.drawText(dates, Qt::AlignLeft,
                         QString::fromStdString(slovakDate(first.finishedAt, first.utcOffset)));
        painter.drawText(dates, Qt::AlignRight,
                         QString::fromStdString(slovakDate(last.finishedAt, last.utcOffset)));
    }

    const QRect span = plot.adjusted(DotRoom, 0, -DotRoom, 0);
    const auto draw = [&](const std::vector<std::int32_t>& values, double top, const QColor& colour) {
        // The column count must be the one layout() took the maximum from; other runs could rise
        // above the top and be cut flat by polyline.
        const QPolygonF points = polyline(averagedRuns(values, l.columns), span, top);
        painter.setPen(QPen(colour, 2));
        painter.drawPolyline(points);
        // Counts the points drawn, not the results. A lone result is visible only by its dot, as a
        // polyline of one point draws nothing.
        if (points.size() <= 60) {
            painter.setBrush(colour);
            for (const QPointF& p : points)
                painter.drawEllipse(p, DotRadius, DotRadius);
            painter.setBrush(Qt::NoBrush);
        }
    };
    // Strokes come second and so lie over the errors where the lines cross.
    draw(valuesOf(chart_, Errors), static_cast<double>(l.errors.top()), ErrorsColour);
    draw(valuesOf(chart_, Strokes), static_cast<double>(l.strokes.top()), StrokesColour);
}

void ProgressChartWidget::drawDays(QPainter& painter, const Layout& l) const {
    const QFontMetrics metrics = painter.fontMetrics();
    const int line = metrics.height();
    const QRect& area = l.daysArea;
    const QRect& plot = l.days;
    painter.setPen(Qt::black);
    painter.drawText(QRect(area.left() + 4, area.top() + 4, area.width() - 8, line), Qt::AlignLeft,
                     QStringLiteral("Minúty cvičenia za posledných 30 dní"));
    const auto minutesTop = static_cast<double>(l.minutes.top());
    for (int i = 0; i <= l.minutes.parts; ++i) {
        const int y = plot.bottom() - plot.height() * i / l.minutes.parts;
        painter.setPen(GridColour);
        painter.drawLine(plot.left(), y, plot.right(), y);
        painter.setPen(DaysColour);
        painter.drawText(QRect(area.left(), y - line / 2, plot.left() - area.left() - 4, line),
                         Qt::AlignRight | Qt::AlignVCenter, numberLabel(l.minutes.step * i));
    }
    // Kept as a fraction, so that the 30 slots fill the plot's width: 500 pixels give 16.67 each,
    // not 16 with 20 left over.
    const double slot = plot.width() / static_cast<double>(ProgressChart::DayCount);
    for (int i = 0; i < ProgressChart::DayCount; ++i) {
        const ProgressChart::Day& day = chart_.days[static_cast<std::size_t>(i)];
        const double left = plot.left() + slot * i;
        // Uses the seconds, not the rounded minutes(), so even 20 seconds of practice leave a thin
        // bar. With a top of 20 minutes, 900 s fill 0.75 of the height.
        const double h = plot.height() * std::min(1.0, static_cast<double>(day.seconds) / 60.0 / minutesTop);
        if (day.seconds > 0)
            painter.fillRect(QRectF(left + slot * 0.15, plot.bottom() - h, slot * 0.7, h), DaysColour);
        // Labels stand under days 4, 9, 14, 19, 24 and 29, counted from 0; the last is today and
        // reads "dnes" in place of a date.
        if (i % 5 == 4 || i == ProgressChart::DayCount - 1) {
            painter.setPen(Qt::black);
            painter.drawText(QRectF(left + slot / 2 - 30, plot.bottom() + 3, 60, line), Qt::AlignHCenter,
                             i == ProgressChart::DayCount - 1
                                 ? QStringLiteral("dnes")
                                 : QString::fromStdString(slovakDayAndMonth(day.date)));
        }
    }
    // Drawn after the bars, so that the black foot line is not covered by them.
    painter.setPen(Qt::black);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
}
