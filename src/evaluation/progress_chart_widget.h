#pragma once

#include "evaluation/progress_chart.h"

#include <QWidget>

// The charts of the page "Pokrok", drawn with QPainter: above, strokes per
// minute (left scale) and error percentage (right scale) of the results in
// the order they were kept; below, the minutes practised on each of the
// last 30 days.
class ProgressChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ProgressChartWidget(QWidget* parent = nullptr);

    void setChart(ProgressChart chart);
    const ProgressChart& chart() const { return chart_; }

    // Where the two charts are drawn at the widget's size and in its font
    // (each area with its caption and labels, the plot within it), and their
    // scales. Beside the plots is room for the widest label, the same on
    // both, so that the plots stand one above the other.
    struct Layout {
        QRect resultsArea;
        QRect results;
        QRect daysArea;
        QRect days;
        ChartScale strokes;
        ChartScale errors;
        ChartScale minutes;
        // The results are drawn as this many averaged runs (one per two
        // pixel columns), and the scales reach what is drawn.
        int columns = 1;
    };
    Layout layout() const;

    QSize sizeHint() const override { return {600, 330}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawResults(QPainter& painter, const Layout& layout) const;
    void drawDays(QPainter& painter, const Layout& layout) const;

    ProgressChart chart_;
};
