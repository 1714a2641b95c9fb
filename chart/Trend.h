#pragma once

#include <QColor>
#include <QDateTime>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <vector>

class QFontMetricsF;
class QPainter;

// One set-up on the trend chart of a period: its moment, machine and part, the mean of its test
// parts, its set-up size and tolerance, the drawing's limits and its verdicts; `id` names its
// record.
struct TrendPoint {
    QDateTime when;
    double dSer = 0;
    double dNalag = 0;
    double dNm = 0;
    double dNb = 0;
    bool qualityPass = false;
    double tNalag = 0;
    bool accuracyPass = false;
    QString machine;
    QString part;
    QString id;
};

// The round steps of an axis: 1, 2 or 5 times a power of ten, the smallest that puts at most
// `most` ticks (at least 2) between `low` and `high`; the ticks are the step's multiples in that
// range. An empty or reversed range, or one that is not finite, has no ticks.
struct AxisTicks {
    double step = 0;
    std::vector<double> values;
    int decimals = 0; // the digits after the separator that show every tick exactly
};
AxisTicks RoundTicks(double low, double high, int most);

// What the chart shows of the points, before anything is placed: the points oldest first, one
// series per machine (in the order the machines first appear) with its colour, and whether the
// chart plots each set-up's deviation D̄ − D налаг (the points are of several parts) rather than
// D̄ itself. The set-up band is D налаг ± T налаг around each point's value, or ±T налаг around
// zero for deviations; it is one band when every point has the same one, else a bar at each
// point.
struct TrendSeries {
    QString machine;
    QColor colour;
    std::vector<int> points; // indices into TrendModel::points, oldest first
};
struct TrendModel {
    std::vector<TrendPoint> points; // oldest first
    std::vector<TrendSeries> series;
    bool deviation = false;
    bool bandPerPoint = false;
    double low = 0, high = 0;  // the plotted range, every value and band inside
    double Value(int k) const; // the plotted value of point k
    double BandLow(int k) const;
    double BandHigh(int k) const;
    QString AxisTitle() const;
};
TrendModel MakeTrendModel(std::vector<TrendPoint> points);

// The colour of the n-th machine's series; the same machine keeps its colour in every chart of a
// selection as long as the machines come in the same order.
QColor SeriesColour(int n);

// The chart placed in an area with a font: the plot's rectangle and every drawn point's place.
// Points more than the width holds are thinned evenly, keeping the first and the last.
class TrendChart {
public:
    TrendChart(const TrendModel& model, const QRectF& area, const QFontMetricsF& metrics,
               const QString& decimalSeparator);

    // Draws the chart with the painter's font: the set-up band, D нм and D нб (one part), each
    // machine's series with a legend, the failed set-ups ringed in red, the axes with round ticks
    // and the axis's title.
    void Paint(QPainter& painter) const;
    // The point drawn nearest to `at` within `radius`, as an index into the model's points; -1
    // when none.
    int PointAt(const QPointF& at, qreal radius) const;
    QPointF Place(int k) const;
    QRectF Plot() const { return plot_; }

private:
    // The steps of the placing, in this order.
    void PlaceLegend(const QFontMetricsF& metrics); // above the plot
    void PlacePlot(const QFontMetricsF& metrics);
    void ThinPoints(); // the points drawn

    // The steps of Paint(), in the order they are drawn.
    void PaintValueScale(QPainter& painter, qreal hair) const; // grid, labels, axis's title
    void PaintTimeScale(QPainter& painter, qreal hair) const;
    void PaintBand(QPainter& painter, qreal hair) const;          // the set-up band
    void PaintDrawingLimits(QPainter& painter, qreal hair) const; // D нм and D нб, one part only
    void PaintSeries(QPainter& painter, qreal hair) const;        // each machine's, failures ringed
    void PaintLegend(QPainter& painter, qreal hair) const;

    qreal X(const QDateTime& when) const;
    qreal Y(double value) const;

    const TrendModel& model_;
    QRectF area_, plot_;
    QString separator_;
    AxisTicks ticks_;
    std::vector<int> drawn_; // the points drawn, after thinning
    qreal line_ = 0, ascent_ = 0;
    std::vector<std::pair<int, QString>> legendRows_; // series index (-1: others) and its text
    std::vector<QRectF> legendPlaces_;
    qint64 first_ = 0, last_ = 0;
};

// Draws the trend of the points in `area` with the painter's font. Numbers use the decimal
// separator.
void PaintTrend(QPainter& painter, const QRectF& area, std::vector<TrendPoint> points,
                const QString& decimalSeparator);
