#include "chart/Trend.h"

#include "chart/ChartStyle.h"
#include "chart/Palette.h"
#include "core/Calculation.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <set>

namespace {

// The parts of a selection are several when their names differ, or when one name's set-up sizes
// or limits do: then only deviations from each set-up's own size compare.
bool SeveralParts(const std::vector<TrendPoint>& points) {
    if (points.empty())
        return false;
    const TrendPoint& a = points.front();
    return std::any_of(points.begin(), points.end(), [&](const TrendPoint& p) {
        return p.part != a.part || p.dNm != a.dNm || p.dNb != a.dNb;
    });
}

bool Failed(const TrendPoint& p) {
    return !p.qualityPass || !p.accuracyPass;
}

} // namespace

AxisTicks RoundTicks(double low, double high, int most) {
    AxisTicks ticks;
    most = std::max(2, most);
    if (!std::isfinite(low) || !std::isfinite(high) || !(high > low))
        return ticks;
    const double span = high - low;
    int power = int(std::floor(std::log10(span / most)));
    static const int kMantissas[] = {1, 2, 5};
    for (int guard = 0; guard < 8 && ticks.step == 0; ++power, ++guard) {
        for (int m : kMantissas) {
            const double step = m * std::pow(10.0, power);
            const double first = std::ceil(low / step - 1e-9);
            const double last = std::floor(high / step + 1e-9);
            if (last - first + 1 <= most) {
                ticks.step = step;
                ticks.decimals = std::max(0, -power);
                for (double n = first; n <= last; n += 1)
                    ticks.values.push_back(n * step);
                break;
            }
        }
    }
    return ticks;
}

QColor SeriesColour(int n) {
    const int count = int(std::size(chart_style::kSeries));
    return chart_style::kSeries[((n % count) + count) % count];
}

double TrendModel::Value(int k) const {
    const TrendPoint& p = points[size_t(k)];
    return deviation ? p.dSer - p.dNalag : p.dSer;
}

double TrendModel::BandLow(int k) const {
    const TrendPoint& p = points[size_t(k)];
    return (deviation ? 0 : p.dNalag) - p.tNalag;
}

double TrendModel::BandHigh(int k) const {
    const TrendPoint& p = points[size_t(k)];
    return (deviation ? 0 : p.dNalag) + p.tNalag;
}

QString TrendModel::AxisTitle() const {
    return deviation ? QCoreApplication::translate("Trend", "D̄ − D налаг, мм")
                     : QCoreApplication::translate("Trend", "D̄, мм");
}

TrendModel MakeTrendModel(std::vector<TrendPoint> points) {
    TrendModel model;
    // A point whose numbers are not finite cannot be placed; it is left out of the chart.
    points.erase(std::remove_if(points.begin(), points.end(),
                                [](const TrendPoint& p) {
                                    return !std::isfinite(p.dSer) || !std::isfinite(p.dNalag) ||
                                           !std::isfinite(p.dNm) || !std::isfinite(p.dNb) ||
                                           !std::isfinite(p.tNalag);
                                }),
                 points.end());
    std::stable_sort(points.begin(), points.end(),
                     [](const TrendPoint& a, const TrendPoint& b) { return a.when < b.when; });
    model.points = std::move(points);
    model.deviation = SeveralParts(model.points);
    for (int k = 0; k < int(model.points.size()); ++k) {
        const QString& machine = model.points[size_t(k)].machine;
        auto it = std::find_if(model.series.begin(), model.series.end(),
                               [&](const TrendSeries& s) { return s.machine == machine; });
        if (it == model.series.end()) {
            model.series.push_back({machine, SeriesColour(int(model.series.size())), {}});
            it = model.series.end() - 1;
        }
        it->points.push_back(k);
    }
    if (model.points.empty())
        return model;
    // T налаг alike to a ten-thousandth of a micrometre is the same band: the sizes' own rounding
    // differs below that.
    const double t = model.points.front().tNalag;
    model.bandPerPoint = model.deviation && std::any_of(model.points.begin(), model.points.end(),
                                                        [&](const TrendPoint& p) {
                                                            return std::abs(p.tNalag - t) > 1e-7;
                                                        });
    double low = model.Value(0), high = low;
    for (int k = 0; k < int(model.points.size()); ++k) {
        low = std::min({low, model.Value(k), model.BandLow(k)});
        high = std::max({high, model.Value(k), model.BandHigh(k)});
        if (!model.deviation) {
            low = std::min(low, model.points[size_t(k)].dNm);
            high = std::max(high, model.points[size_t(k)].dNb);
        }
    }
    if (!(high > low)) {
        low -= 0.01;
        high += 0.01;
    }
    const double pad = (high - low) * 0.06;
    model.low = low - pad;
    model.high = high + pad;
    return model;
}

TrendChart::TrendChart(const TrendModel& model, const QRectF& area, const QFontMetricsF& metrics,
                       const QString& separator)
    : model_(model), area_(area), separator_(separator) {
    line_ = metrics.height();
    ascent_ = metrics.ascent();
    if (model.points.empty())
        return;
    first_ = model.points.front().when.toMSecsSinceEpoch();
    last_ = model.points.back().when.toMSecsSinceEpoch();
    PlaceLegend(metrics);
    PlacePlot(metrics);
    ThinPoints();
}

void TrendChart::PlaceLegend(const QFontMetricsF& metrics) {
    // The machines, then the band, the limits and the failed mark, flowing into at most three
    // lines; machines beyond them are counted in one entry. Three lines hold no more entries than
    // this, however short their names: only those are measured.
    const int machines = int(model_.series.size());
    const int mostEntries = int(std::clamp<qreal>(3 * area_.width() / (line_ * 2.7) + 1, 1, 1000));
    std::vector<std::pair<int, QString>> rows;
    for (int s = 0; s < std::min(machines, mostEntries); ++s) {
        const QString name = model_.series[size_t(s)].machine.isEmpty()
                                 ? QCoreApplication::translate("Trend", "(верстат не названо)")
                                 : model_.series[size_t(s)].machine;
        rows.push_back({s, metrics.elidedText(name, Qt::ElideRight, line_ * 12)});
    }
    const std::pair<int, QString> fixed[] = {
        {-2, model_.deviation ? QCoreApplication::translate("Trend", "±T налаг")
                              : QCoreApplication::translate("Trend", "D налаг ± T налаг")},
        {-3, QCoreApplication::translate("Trend", "D нм, D нб")},
        {-4, QCoreApplication::translate("Trend", "з вадою (не якісне чи не точне)")}};
    auto flow = [&](const std::vector<std::pair<int, QString>>& entries) {
        std::vector<QRectF> places;
        qreal x = area_.left(), y = area_.top();
        for (const auto& [kind, text] : entries) {
            const qreal w = line_ * 1.9 + metrics.horizontalAdvance(text) + line_ * 0.8;
            if (x > area_.left() && x + w > area_.right()) {
                x = area_.left();
                y += line_ * 1.2;
            }
            places.push_back(QRectF(x, y, w, line_ * 1.2));
            x += w;
        }
        return places;
    };
    for (size_t keep = rows.size();; --keep) { // at most `mostEntries` times
        std::vector<std::pair<int, QString>> entries(rows.begin(), rows.begin() + long(keep));
        if (int(keep) < machines)
            entries.push_back({-1, QCoreApplication::translate("Trend", "ще верстатів: %1")
                                       .arg(machines - int(keep))});
        for (const auto& f : fixed) {
            if (f.first != -3 || !model_.deviation)
                entries.push_back(f);
        }
        std::vector<QRectF> places = flow(entries);
        if (keep == 0 || places.back().bottom() <= area_.top() + line_ * 1.2 * 3 + 0.5) {
            legendRows_ = std::move(entries);
            legendPlaces_ = std::move(places);
            break;
        }
    }
}

void TrendChart::PlacePlot(const QFontMetricsF& metrics) {
    // Under the legend; the axis's title turned along the left edge, the values' labels beside
    // it, the time's labels below.
    const qreal legendBottom = legendPlaces_.empty() ? area_.top() : legendPlaces_.back().bottom();
    const qreal top = legendBottom + line_ * 0.6;
    const qreal height = std::max<qreal>(line_, area_.bottom() - line_ * 1.6 - top);
    ticks_ = RoundTicks(model_.low, model_.high, std::max(2, int(height / (line_ * 1.8))));
    qreal labelWidth = 0;
    for (double v : ticks_.values)
        labelWidth = std::max(
            labelWidth, metrics.horizontalAdvance(ChartNumber(v, ticks_.decimals, separator_)));
    const qreal left = area_.left() + line_ * 1.3 + labelWidth + line_ * 0.4;
    plot_ = QRectF(left, top, std::max<qreal>(line_, area_.right() - line_ * 0.8 - left), height);
}

void TrendChart::ThinPoints() {
    // Evenly, to about two points a pixel.
    const int n = int(model_.points.size());
    const int most = int(std::max<qreal>(2, plot_.width() * 2));
    if (n > most) {
        for (int k = 0; k < most; ++k)
            drawn_.push_back(int(qint64(k) * (n - 1) / (most - 1)));
    } else {
        for (int k = 0; k < n; ++k)
            drawn_.push_back(k);
    }
}

qreal TrendChart::X(const QDateTime& when) const {
    if (last_ == first_)
        return plot_.center().x();
    // The first and the last set-up stand a little inside the frame, their dots whole.
    const qreal inset = std::min(line_ * 0.6, plot_.width() / 4);
    return plot_.left() + inset +
           (plot_.width() - 2 * inset) * double(when.toMSecsSinceEpoch() - first_) /
               double(last_ - first_);
}

qreal TrendChart::Y(double value) const {
    return plot_.bottom() - plot_.height() * (value - model_.low) / (model_.high - model_.low);
}

QPointF TrendChart::Place(int k) const {
    return QPointF(X(model_.points[size_t(k)].when), Y(model_.Value(k)));
}

int TrendChart::PointAt(const QPointF& at, qreal radius) const {
    int best = -1;
    qreal bestDistance = radius * radius;
    // The newest drawn point wins among equals: it is drawn on top.
    for (int k : drawn_) {
        const QPointF d = Place(k) - at;
        const qreal distance = d.x() * d.x() + d.y() * d.y();
        if (distance <= bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

void TrendChart::Paint(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (model_.points.empty()) {
        painter.setPen(chart_style::kInk);
        painter.drawText(area_, Qt::AlignCenter,
                         QCoreApplication::translate("Trend", "Немає записів для графіка"));
        painter.restore();
        return;
    }
    const qreal hair = std::max<qreal>(1, line_ / 16); // one pixel on screen, as thin on paper
    painter.setClipRect(area_);
    PaintValueScale(painter, hair);
    PaintTimeScale(painter, hair);
    painter.setClipRect(plot_.adjusted(-line_, -line_, line_, line_));
    PaintBand(painter, hair);
    PaintDrawingLimits(painter, hair);
    PaintSeries(painter, hair);
    painter.setClipping(false);
    painter.setPen(QPen(chart_style::kInk, hair));
    painter.drawRect(plot_);
    PaintLegend(painter, hair);
    painter.restore();
}

void TrendChart::PaintValueScale(QPainter& painter, qreal hair) const {
    // The grid and the values' labels.
    for (double v : ticks_.values) {
        painter.setPen(QPen(chart_style::kTrendGrid, hair));
        painter.drawLine(QPointF(plot_.left(), Y(v)), QPointF(plot_.right(), Y(v)));
        painter.setPen(chart_style::kInk);
        painter.drawText(QRectF(area_.left() + line_ * 1.3, Y(v) - line_ / 2,
                                plot_.left() - line_ * 0.4 - area_.left() - line_ * 1.3, line_),
                         Qt::AlignRight | Qt::AlignVCenter,
                         ChartNumber(v, ticks_.decimals, separator_));
    }
    // The axis's title, turned along the left edge.
    painter.save();
    painter.translate(area_.left(), plot_.center().y());
    painter.rotate(-90);
    const QString title =
        QFontMetricsF(painter.font(), painter.device())
            .elidedText(model_.AxisTitle(), Qt::ElideRight, plot_.height() + line_);
    painter.drawText(QRectF(-plot_.height() / 2 - line_, 0, plot_.height() + line_ * 2, line_),
                     Qt::AlignCenter, title);
    painter.restore();
}

void TrendChart::PaintTimeScale(QPainter& painter, qreal hair) const {
    const bool shortSpan = last_ - first_ < qint64(2) * 24 * 3600 * 1000;
    const QString format = shortSpan ? QStringLiteral("dd.MM HH:mm") : QStringLiteral("dd.MM.yyyy");
    const QFontMetricsF metrics(painter.font(), painter.device());
    const int timeTicks = std::max(1, std::min(5, int(plot_.width() / (line_ * 7))));
    for (int k = 0; k <= timeTicks; ++k) {
        const qint64 ms = first_ + (last_ - first_) * k / timeTicks;
        const QDateTime when =
            QDateTime::fromMSecsSinceEpoch(ms, model_.points.front().when.timeZone());
        const qreal px = X(when);
        painter.setPen(QPen(chart_style::kTrendGrid, hair));
        painter.drawLine(QPointF(px, plot_.top()), QPointF(px, plot_.bottom()));
        painter.setPen(chart_style::kInk);
        const QString text = when.toString(format);
        const qreal w = metrics.horizontalAdvance(text) + line_;
        painter.drawText(QRectF(std::clamp(px - w / 2, area_.left(), area_.right() - w),
                                plot_.bottom() + line_ * 0.3, w, line_),
                         Qt::AlignCenter, text);
        if (last_ == first_)
            break;
    }
}

void TrendChart::PaintBand(QPainter& painter, qreal hair) const {
    const TrendModel& m = model_;
    const int n = int(m.points.size());
    // A bar at each point when the set-ups' bands differ.
    if (m.bandPerPoint) {
        painter.setPen(QPen(chart_style::kBandEdge, std::max<qreal>(hair, line_ / 5), Qt::SolidLine,
                            Qt::FlatCap));
        for (int k : drawn_) {
            const qreal x = X(m.points[size_t(k)].when);
            painter.drawLine(QPointF(x, Y(m.BandLow(k))), QPointF(x, Y(m.BandHigh(k))));
        }
        return;
    }
    // Else steps from one set-up to the next.
    QPainterPath band, centre;
    QPolygonF upper, lower;
    for (int k = 0; k < n; ++k) {
        const qreal start = k == 0 ? plot_.left() : X(m.points[size_t(k)].when);
        const qreal end = k + 1 < n ? X(m.points[size_t(k) + 1].when) : plot_.right();
        upper << QPointF(start, Y(m.BandHigh(k))) << QPointF(end, Y(m.BandHigh(k)));
        lower << QPointF(start, Y(m.BandLow(k))) << QPointF(end, Y(m.BandLow(k)));
        const double middle = (m.BandLow(k) + m.BandHigh(k)) / 2;
        if (k == 0)
            centre.moveTo(start, Y(middle));
        else
            centre.lineTo(start, Y(middle));
        centre.lineTo(end, Y(middle));
    }
    QPolygonF outline = upper;
    for (auto it = lower.rbegin(); it != lower.rend(); ++it)
        outline << *it;
    band.addPolygon(outline);
    painter.setPen(Qt::NoPen);
    painter.setBrush(chart_style::kBand);
    painter.drawPath(band);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(chart_style::kBandEdge, hair));
    painter.drawPolyline(upper);
    painter.drawPolyline(lower);
    painter.setPen(QPen(chart_style::kBandEdge, hair, Qt::DashLine));
    painter.drawPath(centre);
}

void TrendChart::PaintDrawingLimits(QPainter& painter, qreal hair) const {
    const TrendModel& m = model_;
    if (m.deviation)
        return;
    const int n = int(m.points.size());
    QPolygonF lower, upper;
    for (int k = 0; k < n; ++k) {
        const qreal start = k == 0 ? plot_.left() : X(m.points[size_t(k)].when);
        const qreal end = k + 1 < n ? X(m.points[size_t(k) + 1].when) : plot_.right();
        lower << QPointF(start, Y(m.points[size_t(k)].dNm))
              << QPointF(end, Y(m.points[size_t(k)].dNm));
        upper << QPointF(start, Y(m.points[size_t(k)].dNb))
              << QPointF(end, Y(m.points[size_t(k)].dNb));
    }
    painter.setPen(QPen(chart_style::kTrendLimit, hair * 1.5, Qt::DashLine));
    painter.drawPolyline(lower);
    painter.drawPolyline(upper);
}

void TrendChart::PaintSeries(QPainter& painter, qreal hair) const {
    const TrendModel& m = model_;
    std::vector<char> shown(m.points.size(), 0);
    for (int k : drawn_)
        shown[size_t(k)] = 1;
    const qreal r = drawn_.size() > 200 ? std::max<qreal>(1.5, line_ / 10) : line_ / 5;
    for (const TrendSeries& s : m.series) {
        QPolygonF polyline;
        for (int k : s.points) {
            if (shown[size_t(k)])
                polyline << Place(k);
        }
        painter.setPen(QPen(s.colour, hair * 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(polyline);
        painter.setPen(Qt::NoPen);
        painter.setBrush(s.colour);
        for (const QPointF& at : polyline)
            painter.drawEllipse(at, r, r);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(chart_style::kFailed, std::max<qreal>(hair * 1.5, r / 2)));
    for (int k : drawn_) {
        if (Failed(m.points[size_t(k)]))
            painter.drawEllipse(Place(k), r * 1.9, r * 1.9);
    }
}

void TrendChart::PaintLegend(QPainter& painter, qreal hair) const {
    for (size_t e = 0; e < legendRows_.size(); ++e) {
        const auto& [kind, text] = legendRows_[e];
        const QRectF place = legendPlaces_[e];
        const qreal y = place.center().y();
        const QRectF mark(place.left(), y - line_ * 0.35, line_ * 1.5, line_ * 0.7);
        if (kind >= 0) {
            const QColor c = model_.series[size_t(kind)].colour;
            painter.setPen(QPen(c, hair * 1.5));
            painter.drawLine(QPointF(mark.left(), y), QPointF(mark.right(), y));
            painter.setPen(Qt::NoPen);
            painter.setBrush(c);
            painter.drawEllipse(QPointF(mark.center().x(), y), line_ / 5, line_ / 5);
        } else if (kind == -2) {
            painter.setPen(QPen(chart_style::kBandEdge, hair));
            painter.setBrush(chart_style::kBand);
            painter.drawRect(mark);
        } else if (kind == -3) {
            painter.setPen(QPen(chart_style::kTrendLimit, hair * 1.5, Qt::DashLine));
            painter.drawLine(QPointF(mark.left(), y), QPointF(mark.right(), y));
        } else if (kind == -4) {
            painter.setBrush(Qt::NoBrush);
            painter.setPen(QPen(chart_style::kFailed, std::max<qreal>(hair * 1.5, line_ / 10)));
            painter.drawEllipse(QPointF(mark.center().x(), y), line_ / 3, line_ / 3);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(chart_style::kInk);
        painter.drawText(QPointF(place.left() + line_ * 1.9, y + ascent_ / 2 - line_ / 16), text);
    }
}

void PaintTrend(QPainter& painter, const QRectF& area, std::vector<TrendPoint> points,
                const QString& separator) {
    const TrendModel model = MakeTrendModel(std::move(points));
    TrendChart(model, area, QFontMetricsF(painter.font(), painter.device()), separator)
        .Paint(painter);
}
