#include "chart/ControlChartDrawing.h"

#include "chart/CarriedFonts.h"
#include "chart/ChartStyle.h"
#include "chart/Trend.h"
#include "core/Numbers.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

// Where everything goes: both plots, the time scale and each chart's value scale.
struct Layout {
    QRectF meanPlot, sPlot;
    qreal line = 0;
    qreal labelWidth = 0;
    qint64 first = 0, last = 0;
    double meanLow = 0, meanHigh = 1, sLow = 0, sHigh = 1;
    AxisTicks meanTicks, sTicks; // round values on each chart's value scale
    std::vector<qreal> xs;

    qreal X(size_t i) const { return xs[i]; }
    qreal MeanY(double v) const {
        return meanPlot.bottom() - meanPlot.height() * (v - meanLow) / (meanHigh - meanLow);
    }
    qreal SY(double v) const {
        return sPlot.bottom() - sPlot.height() * (v - sLow) / (sHigh - sLow);
    }
};

Layout Lay(const QFontMetricsF& metrics, const QRectF& area, const ControlChartData& data) {
    Layout l;
    l.line = metrics.height();
    const auto& pts = data.chart.points;
    if (pts.empty())
        return l;
    double low = pts.front().meanLcl, high = pts.front().meanUcl, sHigh = pts.front().sUcl;
    for (size_t i = 0; i < pts.size(); ++i) {
        const control::Point& p = pts[i];
        low = std::min({low, p.mean, p.meanLcl});
        high = std::max({high, p.mean, p.meanUcl});
        if (i < data.dNm.size())
            low = std::min({low, data.dNm[i], data.dNalag[i]});
        if (i < data.dNb.size())
            high = std::max({high, data.dNb[i], data.dNalag[i]});
        sHigh = std::max({sHigh, p.s, p.sUcl});
    }
    if (!(high > low)) {
        low -= 0.01;
        high += 0.01;
    }
    const double pad = (high - low) * 0.05;
    l.meanLow = low - pad;
    l.meanHigh = high + pad;
    l.sLow = 0;
    l.sHigh = sHigh > 0 ? sHigh * 1.08 : 1;
    const qreal top = area.top() + l.line * 1.8;
    const qreal bottom = area.bottom() - l.line * 1.6;
    const qreal gap = l.line * 1.6;
    const qreal total = std::max<qreal>(10, bottom - top - gap);
    const qreal meanHeight = total * 0.62;
    // Round ticks no closer than 1.8 lines, labelled with the digits that show each exactly.
    const auto most = [&](qreal height) { return std::max(2, int(height / (l.line * 1.8))); };
    l.meanTicks = RoundTicks(l.meanLow, l.meanHigh, most(meanHeight));
    l.sTicks = RoundTicks(l.sLow, l.sHigh, most(total - meanHeight));
    qreal labels = metrics.horizontalAdvance(QStringLiteral("0,000"));
    for (const AxisTicks* ticks : {&l.meanTicks, &l.sTicks})
        for (double v : ticks->values)
            labels = std::max(labels, metrics.horizontalAdvance(
                                          ChartNumber(v, ticks->decimals, QStringLiteral(","))));
    l.labelWidth = labels + l.line;
    const qreal left = area.left() + l.labelWidth;
    const qreal width = std::max<qreal>(10, area.width() - l.labelWidth - l.line * 0.5);
    l.meanPlot = QRectF(left, top, width, meanHeight);
    l.sPlot = QRectF(left, top + meanHeight + gap, width, total - meanHeight);
    l.first = data.when.empty() ? 0 : data.when.front().toMSecsSinceEpoch();
    l.last = data.when.empty() ? 0 : data.when.back().toMSecsSinceEpoch();
    l.xs.resize(pts.size());
    // A little room inside the frame, so that the first and last points are not on it.
    const qreal inset = std::min<qreal>(l.line * 0.5, width / 10);
    const qreal span = width - 2 * inset;
    for (size_t i = 0; i < pts.size(); ++i) {
        if (l.last == l.first || i >= data.when.size()) {
            l.xs[i] = pts.size() == 1 ? left + width / 2
                                      : left + inset + span * double(i) / double(pts.size() - 1);
        } else {
            l.xs[i] = left + inset +
                      span * double(data.when[i].toMSecsSinceEpoch() - l.first) /
                          double(l.last - l.first);
        }
    }
    return l;
}

// Which extreme a step line keeps where several points share a pixel column.
enum class Keep { Top, Bottom, Last };

// A step line through per-point values: each value holds from halfway to the point before to
// halfway to the point after. Points closer than a pixel are drawn as one step holding the extreme
// that `keep` names (the outer edge of a band, the last value of a centre line), so that a chart
// of many thousands of set-ups draws as fast as one of a few hundred and looks the same.
template <typename Value, typename Y>
QPolygonF Steps(const Layout& l, const std::vector<control::Point>& pts, const QRectF& plot,
                Value value, Y y, Keep keep = Keep::Last) {
    QPolygonF out;
    const size_t n = pts.size();
    out.reserve(int(std::min<qreal>(qreal(n), plot.width() + 2) * 2));
    qreal from = plot.left();
    size_t i = 0;
    while (i < n) {
        const qreal column = std::floor(l.X(i));
        qreal v = y(value(pts[i], i));
        size_t j = i + 1;
        for (; j < n && std::floor(l.X(j)) == column; ++j) {
            const qreal w = y(value(pts[j], j));
            v = keep == Keep::Top ? std::min(v, w) : keep == Keep::Bottom ? std::max(v, w) : w;
        }
        const qreal to = j == n ? plot.right() : (l.X(j - 1) + l.X(j)) / 2;
        out.append(QPointF(from, v));
        out.append(QPointF(to, v));
        from = to;
        i = j;
    }
    return out;
}

// The line through the points; points closer than a pixel become one column from their lowest to
// their highest, entered and left where the line is.
template <typename Y> QPolygonF Line(const Layout& l, const std::vector<control::Point>& pts, Y y) {
    QPolygonF out;
    const size_t n = pts.size();
    size_t i = 0;
    while (i < n) {
        const qreal column = std::floor(l.X(i));
        const qreal first = y(pts[i], i);
        qreal low = first, high = first, last = first;
        size_t j = i + 1;
        for (; j < n && std::floor(l.X(j)) == column; ++j) {
            last = y(pts[j], j);
            low = std::min(low, last);
            high = std::max(high, last);
        }
        const qreal x = l.X(i);
        out.append(QPointF(x, first));
        if (j > i + 1) {
            out.append(QPointF(x, low));
            out.append(QPointF(x, high));
            out.append(QPointF(x, last));
        }
        i = j;
    }
    return out;
}

// The value scale's round ticks: a grid line across the plot, a mark outside its left edge and
// the value beside it.
void ValueTicks(QPainter& painter, const Layout& l, const QRectF& plot, const AxisTicks& ticks,
                const QString& separator, auto y) {
    for (double v : ticks.values) {
        const qreal at = y(v);
        painter.setPen(QPen(chart_style::kControlGrid, 0));
        painter.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
        painter.setPen(QPen(chart_style::kInk, 0));
        painter.drawLine(QPointF(plot.left() - l.line * 0.3, at), QPointF(plot.left(), at));
        painter.drawText(QRectF(plot.left() - l.labelWidth, at - l.line / 2,
                                l.labelWidth - l.line * 0.45, l.line),
                         Qt::AlignRight | Qt::AlignVCenter,
                         ChartNumber(v, ticks.decimals, separator));
    }
}

int NearestPoint(const Layout& l, const ControlChartData& data, const QPointF& position) {
    const auto& pts = data.chart.points;
    int best = -1;
    qreal bestDistance = std::max<qreal>(6, l.line * 0.6);
    for (size_t i = 0; i < pts.size(); ++i) {
        const qreal dx = std::fabs(l.X(i) - position.x());
        if (dx > bestDistance)
            continue;
        for (qreal y : {l.MeanY(pts[i].mean), l.SY(pts[i].s)}) {
            const qreal d = std::hypot(dx, y - position.y());
            if (d < bestDistance) {
                bestDistance = d;
                best = int(i);
            }
        }
    }
    return best;
}

using Points = std::vector<control::Point>;

// The value scales' places of a layout, as functions of a value.
struct Scales {
    const Layout& l;
    auto Mean() const {
        return [this](double v) { return l.MeanY(v); };
    }
    auto S() const {
        return [this](double v) { return l.SY(v); };
    }
};

// The zones: 3σ, 2σ and 1σ bands around the centre, each a polygon of steps; then both value
// scales.
void PaintZones(QPainter& painter, const Layout& l, const Points& pts, const QString& separator) {
    const Scales y{l};
    painter.setPen(Qt::NoPen);
    for (const auto& [k, colour] : {std::pair{3.0, chart_style::kZoneA},
                                    {2.0, chart_style::kZoneB},
                                    {1.0, chart_style::kZoneC}}) {
        const double kk = k;
        QPolygonF upper = Steps(
            l, pts, l.meanPlot,
            [kk](const control::Point& p, size_t) { return p.meanCentre + kk * p.sigma; }, y.Mean(),
            Keep::Top);
        const QPolygonF lower = Steps(
            l, pts, l.meanPlot,
            [kk](const control::Point& p, size_t) { return p.meanCentre - kk * p.sigma; }, y.Mean(),
            Keep::Bottom);
        for (int j = lower.size() - 1; j >= 0; --j)
            upper.append(lower[j]);
        painter.setBrush(colour);
        painter.drawPolygon(upper);
    }
    painter.setBrush(Qt::NoBrush);
    ValueTicks(painter, l, l.meanPlot, l.meanTicks, separator, y.Mean());
    ValueTicks(painter, l, l.sPlot, l.sTicks, separator, y.S());
}

// The baselines, shaded on the time scale's edge, and the starts of phases.
void PaintPhases(QPainter& painter, const Layout& l, const ControlChartData& data,
                 const QFontMetricsF& metrics) {
    const Points& pts = data.chart.points;
    for (size_t k = 0; k < data.chart.phases.size(); ++k) {
        const control::Phase& ph = data.chart.phases[k];
        const size_t a = size_t(ph.first), b = size_t(ph.first + ph.baseline - 1);
        const qreal from = a == 0 ? l.meanPlot.left() : (l.X(a - 1) + l.X(a)) / 2;
        const qreal to = b + 1 >= pts.size() ? l.meanPlot.right() : (l.X(b) + l.X(b + 1)) / 2;
        const QRectF bar(from, l.meanPlot.top() - l.line * 0.35, to - from, l.line * 0.3);
        painter.fillRect(bar, chart_style::kBaseline);
        if (k > 0) {
            painter.setPen(QPen(chart_style::kPhase, 1.5, Qt::DashLine));
            for (const QRectF& plot : {l.meanPlot, l.sPlot})
                painter.drawLine(QPointF(from, plot.top()), QPointF(from, plot.bottom()));
            painter.drawText(
                QPointF(from + 3, l.meanPlot.top() + metrics.ascent() + 2),
                QCoreApplication::translate("ControlChartDrawing", "фаза %1").arg(k + 1));
        }
    }
}

// The drawing's limits and the set-up size, when every set-up has them.
void PaintDrawingLimits(QPainter& painter, const Layout& l, const ControlChartData& data) {
    const Points& pts = data.chart.points;
    if (data.dNm.size() != pts.size() || data.dNb.size() != pts.size() ||
        data.dNalag.size() != pts.size())
        return;
    const Scales y{l};
    auto at = [](const std::vector<double>& v) {
        return [&v](const control::Point&, size_t i) { return v[i]; };
    };
    painter.setPen(QPen(chart_style::kDrawing, 1.5, Qt::DashLine));
    painter.drawPolyline(Steps(l, pts, l.meanPlot, at(data.dNm), y.Mean(), Keep::Bottom));
    painter.drawPolyline(Steps(l, pts, l.meanPlot, at(data.dNb), y.Mean(), Keep::Top));
    painter.setPen(QPen(chart_style::kSetup, 1.5, Qt::DashDotLine));
    painter.drawPolyline(Steps(l, pts, l.meanPlot, at(data.dNalag), y.Mean()));
}

// The control limits and the centre lines.
void PaintControlLimits(QPainter& painter, const Layout& l, const Points& pts) {
    const Scales y{l};
    painter.setPen(QPen(chart_style::kControlLimit, 1.2));
    painter.drawPolyline(Steps(
        l, pts, l.meanPlot, [](const control::Point& p, size_t) { return p.meanUcl; }, y.Mean(),
        Keep::Top));
    painter.drawPolyline(Steps(
        l, pts, l.meanPlot, [](const control::Point& p, size_t) { return p.meanLcl; }, y.Mean(),
        Keep::Bottom));
    painter.drawPolyline(Steps(
        l, pts, l.sPlot, [](const control::Point& p, size_t) { return p.sUcl; }, y.S(), Keep::Top));
    bool anyLowerS = false;
    for (const control::Point& p : pts)
        anyLowerS = anyLowerS || p.sLcl > 0;
    if (anyLowerS)
        painter.drawPolyline(Steps(
            l, pts, l.sPlot, [](const control::Point& p, size_t) { return p.sLcl; }, y.S(),
            Keep::Bottom));
    painter.setPen(QPen(chart_style::kCentre, 1.2));
    painter.drawPolyline(Steps(
        l, pts, l.meanPlot, [](const control::Point& p, size_t) { return p.meanCentre; },
        y.Mean()));
    painter.drawPolyline(Steps(
        l, pts, l.sPlot, [](const control::Point& p, size_t) { return p.sCentre; }, y.S()));
}

// The points: a line through them, a dot each where there is room, flagged ones always.
void PaintPoints(QPainter& painter, const Layout& l, const Points& pts) {
    QPolygonF means, spreads;
    means.reserve(int(pts.size()));
    spreads.reserve(int(pts.size()));
    for (size_t i = 0; i < pts.size(); ++i) {
        means.append(QPointF(l.X(i), l.MeanY(pts[i].mean)));
        spreads.append(QPointF(l.X(i), l.SY(pts[i].s)));
    }
    painter.setPen(QPen(chart_style::kPoint, 1));
    painter.drawPolyline(
        Line(l, pts, [&](const control::Point& p, size_t) { return l.MeanY(p.mean); }));
    painter.drawPolyline(Line(l, pts, [&](const control::Point& p, size_t) { return l.SY(p.s); }));
    const bool room = qreal(pts.size()) * 4 < l.meanPlot.width();
    const qreal r = room ? 2.5 : 1.5;
    painter.setPen(Qt::NoPen);
    if (room) {
        painter.setBrush(chart_style::kPoint);
        for (size_t i = 0; i < pts.size(); ++i) {
            if (pts[i].rulesMean.empty())
                painter.drawEllipse(means[int(i)], r, r);
            if (pts[i].rulesS.empty())
                painter.drawEllipse(spreads[int(i)], r, r);
        }
    }
    // Flagged points, each pixel once: of many thousands of set-ups, hundreds may share one.
    painter.setBrush(chart_style::kFlag);
    QSet<qint64> drawn;
    auto flag = [&](const QPointF& at) {
        const qint64 key = (qint64(std::lround(at.x())) << 32) ^ qint64(std::lround(at.y()));
        if (room || !drawn.contains(key)) {
            drawn.insert(key);
            painter.drawEllipse(at, r + 1, r + 1);
        }
    };
    for (size_t i = 0; i < pts.size(); ++i) {
        if (!pts[i].rulesMean.empty())
            flag(means[int(i)]);
        if (!pts[i].rulesS.empty())
            flag(spreads[int(i)]);
    }
    painter.setBrush(Qt::NoBrush);
}

// The frames, the S chart's title and the time scale.
void PaintFramesAndTimeScale(QPainter& painter, const Layout& l, const ControlChartData& data,
                             const QFontMetricsF& metrics, const QRectF& area) {
    const Points& pts = data.chart.points;
    painter.setPen(QPen(chart_style::kInk, 0));
    painter.drawRect(l.meanPlot);
    painter.drawRect(l.sPlot);
    painter.drawText(QPointF(l.sPlot.left() + 4, l.sPlot.top() + metrics.ascent() + 1),
                     QCoreApplication::translate("ControlChartDrawing", "s, мм"));
    const bool shortSpan = l.last - l.first < qint64(2) * 24 * 3600 * 1000;
    const QString format = shortSpan ? QStringLiteral("dd.MM HH:mm") : QStringLiteral("dd.MM.yyyy");
    const int timeTicks =
        l.last == l.first ? 0 : std::max(1, std::min(5, int(l.sPlot.width() / (l.line * 8))));
    for (int k = 0; k <= timeTicks && !data.when.empty(); ++k) {
        const qint64 ms = l.first + (l.last - l.first) * k / std::max(1, timeTicks);
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(ms, data.when.front().timeZone());
        const qreal px = l.X(0) + (l.X(pts.size() - 1) - l.X(0)) * k / std::max(1, timeTicks);
        const QString text = when.toString(format);
        const qreal w = metrics.horizontalAdvance(text) + l.line;
        painter.drawText(QRectF(std::clamp(px - w / 2, area.left(), area.right() - w),
                                l.sPlot.bottom() + l.line * 0.3, w, l.line),
                         Qt::AlignCenter, text);
    }
}

// The legend, above the X̄ chart.
void PaintLegend(QPainter& painter, const Layout& l, const QFontMetricsF& metrics,
                 const QRectF& area) {
    qreal lx = l.meanPlot.left();
    const qreal ly = area.top() + l.line * 0.6;
    auto legend = [&](const QPen& pen, const QColor& fill, const QString& text) {
        if (fill.isValid()) {
            painter.fillRect(QRectF(lx, ly - l.line * 0.3, l.line * 1.2, l.line * 0.6), fill);
        } else {
            painter.setPen(pen);
            painter.drawLine(QPointF(lx, ly), QPointF(lx + l.line * 1.2, ly));
        }
        painter.setPen(chart_style::kInk);
        painter.drawText(QPointF(lx + l.line * 1.5, ly + metrics.ascent() / 2 - 1), text);
        lx += l.line * 2.1 + metrics.horizontalAdvance(text);
    };
    legend(QPen(chart_style::kPoint, 1), QColor(), QStringLiteral("x̄"));
    legend(QPen(chart_style::kCentre, 1.2), QColor(), QStringLiteral("x̿, s̄"));
    legend(QPen(chart_style::kControlLimit, 1.2), QColor(),
           QCoreApplication::translate("ControlChartDrawing", "межі ±3σ"));
    legend(QPen(), chart_style::kZoneB,
           QCoreApplication::translate("ControlChartDrawing", "зони 1σ, 2σ"));
    legend(QPen(chart_style::kDrawing, 1.5, Qt::DashLine), QColor(),
           QCoreApplication::translate("ControlChartDrawing", "D нм, D нб"));
    legend(QPen(chart_style::kSetup, 1.5, Qt::DashDotLine), QColor(),
           QCoreApplication::translate("ControlChartDrawing", "D налаг"));
    legend(QPen(), chart_style::kFlag,
           QCoreApplication::translate("ControlChartDrawing", "позначено"));
    legend(QPen(), chart_style::kBaseline,
           QCoreApplication::translate("ControlChartDrawing", "база"));
}

} // namespace

void PaintControlChart(QPainter& painter, const QRectF& area, const ControlChartData& data,
                       const QString& separator) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Measured on the painter's own device: a PDF page's units are not the screen's.
    const QFontMetricsF metrics(painter.font(), painter.device());
    const Points& pts = data.chart.points;
    if (pts.empty()) {
        painter.setPen(chart_style::kInk);
        painter.drawText(
            area, Qt::AlignCenter,
            QCoreApplication::translate("ControlChartDrawing", "Немає налагоджень для карти"));
        painter.restore();
        return;
    }
    const Layout l = Lay(metrics, area, data);
    PaintZones(painter, l, pts, separator);
    PaintPhases(painter, l, data, metrics);
    PaintDrawingLimits(painter, l, data);
    PaintControlLimits(painter, l, pts);
    PaintPoints(painter, l, pts);
    PaintFramesAndTimeScale(painter, l, data, metrics, area);
    PaintLegend(painter, l, metrics, area);
    painter.restore();
}

int ControlChartPointAt(const QFont& font, const QRectF& area, const ControlChartData& data,
                        const QPointF& position) {
    if (data.chart.points.empty())
        return -1;
    return NearestPoint(Lay(QFontMetricsF(font), area, data), data, position);
}

int ControlChartPointAt(const QPainter& painter, const QRectF& area, const ControlChartData& data,
                        const QPointF& position) {
    return ControlChartPointAt(painter.font(), area, data, position);
}

QPointF ControlChartPointPosition(const QFont& font, const QRectF& area,
                                  const ControlChartData& data, int index) {
    if (index < 0 || size_t(index) >= data.chart.points.size())
        return {};
    const Layout l = Lay(QFontMetricsF(font), area, data);
    return QPointF(l.X(size_t(index)), l.MeanY(data.chart.points[size_t(index)].mean));
}

ControlChartScales ControlChartValueScales(const QFont& font, const QRectF& area,
                                           const ControlChartData& data) {
    ControlChartScales out;
    if (data.chart.points.empty())
        return out;
    const Layout l = Lay(QFontMetricsF(font), area, data);
    out.mean = {l.meanPlot, l.meanTicks, {}};
    for (double v : l.meanTicks.values)
        out.mean.ys.push_back(l.MeanY(v));
    out.s = {l.sPlot, l.sTicks, {}};
    for (double v : l.sTicks.values)
        out.s.ys.push_back(l.SY(v));
    return out;
}

QImage ControlChartPicture(const ControlChartData& data, const QSize& size,
                           const QString& decimalSeparator) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(ChartFont(chart_style::kPicturePixels));
    PaintControlChart(painter, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(4, 4, -4, -4), data,
                      decimalSeparator);
    return image;
}
