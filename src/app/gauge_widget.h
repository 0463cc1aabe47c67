#pragma once

#include <QColor>
#include <QStaticText>
#include <QWidget>

// A progress gauge between 0 and its maximum: a bar in the bar colour over the
// background colour, horizontal (filling from the left) or vertical (filling
// from the bottom), with an optional percentage text.
class GaugeWidget : public QWidget {
    Q_OBJECT
public:
    explicit GaugeWidget(Qt::Orientation orientation, QWidget* parent = nullptr);

    int maxValue() const { return max_; }
    int progress() const { return progress_; }
    QColor barColor() const { return bar_; }
    QColor backColor() const { return back_; }
    bool showText() const { return showText_; }

    void setMaxValue(int max);
    // Held within 0 and the maximum.
    void setProgress(int progress);
    void setBarColor(const QColor& colour);
    void setBackColor(const QColor& colour);
    void setShowText(bool show);

    // trunc(100 × progress ÷ maximum); 0 for an empty range.
    int percentDone() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    template <typename T> void change(T& field, const T& value);

    Qt::Orientation orientation_;
    int max_ = 100;
    int progress_ = 0;
    QColor bar_ = Qt::black;
    QColor back_ = Qt::white;
    bool showText_ = true;
    QStaticText text_;
    int textPercent_ = -1;
};
