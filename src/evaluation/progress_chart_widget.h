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

    QSize sizeHint() const override { return {600, 330}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawResults(QPainter& painter, const QRect& area) const;
    void drawDays(QPainter& painter, const QRect& area) const;

    ProgressChart chart_;
};
