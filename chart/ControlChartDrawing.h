#pragma once

#include "chart/Trend.h"
#include "core/ControlChart.h"

#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// What the control chart of a machine and part shows besides the chart itself: each set-up's
// moment, the drawing's limits and its set-up size (a set-up can be in control and still out of
// tolerance: both are drawn).
struct ControlChartData {
    control::Chart chart;
    std::vector<QDateTime> when; // one per point, oldest first
    std::vector<double> dNm, dNb, dNalag;
};

// Draws in `area` the X̄ chart (x̿, the limits x̿ ± 3σᵢ, the zones ±1σ and ±2σ shaded, the drawing's
// limits and the set-up size as lines of their own) and below it the S chart (s̄ and its limits)
// on the same time axis; the baselines and the starts of phases marked; flagged points in red.
// With QPainter only, so that it draws on screen and into a PDF as vectors. Numbers use the
// decimal separator.
void PaintControlChart(QPainter& painter, const QRectF& area, const ControlChartData& data,
                       const QString& decimalSeparator);

// The point drawn nearest to `position` (within a few pixels), or −1: for tooltips and clicks.
int ControlChartPointAt(const QPainter& painter, const QRectF& area, const ControlChartData& data,
                        const QPointF& position);
// The same, measured with a font of the given metrics (a widget's, without a painter).
int ControlChartPointAt(const QFont& font, const QRectF& area, const ControlChartData& data,
                        const QPointF& position);
// Where the point is drawn on the X̄ chart.
QPointF ControlChartPointPosition(const QFont& font, const QRectF& area,
                                  const ControlChartData& data, int index);

// The value scales as drawn: each chart's plot, its round ticks (1, 2 or 5 times a power of ten
// millimetres) and the height at which each is drawn.
struct ControlChartScale {
    QRectF plot;
    AxisTicks ticks;
    std::vector<qreal> ys;
};
struct ControlChartScales {
    ControlChartScale mean, s;
};
ControlChartScales ControlChartValueScales(const QFont& font, const QRectF& area,
                                           const ControlChartData& data);

// The same on a white picture of the size, drawn with the carried face.
QImage ControlChartPicture(const ControlChartData& data, const QSize& size,
                           const QString& decimalSeparator);
