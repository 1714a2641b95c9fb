#include "chart/Trend.h"

#include "core/Calculation.h"
#include "core/Numbers.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

QColor Colour(const Rgb& rgb) {
    return QColor(rgb.r, rgb.g, rgb.b);
}

const QColor kSetupColour(0, 70, 200);
const QColor kLimitColour(120, 120, 120);

QString Number(double value, int digits, const QString& separator) {
    return QString::fromStdString(FormatFixed(value, digits, separator.toStdString()));
}

} // namespace

void PaintTrend(QPainter& painter, const QRectF& area, std::vector<TrendPoint> points,
                const QString& separator) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font());
    const qreal line = metrics.height();
    if (points.empty()) {
        painter.setPen(Qt::black);
        painter.drawText(area, Qt::AlignCenter, QStringLiteral("Немає записів для графіка"));
        painter.restore();
        return;
    }
    std::stable_sort(points.begin(), points.end(),
                     [](const TrendPoint& a, const TrendPoint& b) { return a.when < b.when; });
    // Thinned evenly to about two points a pixel.
    const size_t most = size_t(std::max<qreal>(2, area.width() * 2));
    if (points.size() > most) {
        std::vector<TrendPoint> kept;
        kept.reserve(most);
        for (size_t k = 0; k < most; ++k)
            kept.push_back(points[k * (points.size() - 1) / (most - 1)]);
        points.swap(kept);
    }

    double low = points.front().dNm, high = points.front().dNb;
    for (const TrendPoint& p : points) {
        low = std::min({low, p.dNm, p.dSer, p.dNalag});
        high = std::max({high, p.dNb, p.dSer, p.dNalag});
    }
    if (!(high > low)) {
        low -= 0.01;
        high += 0.01;
    }
    const double pad = (high - low) * 0.08;
    low -= pad;
    high += pad;
    const qint64 first = points.front().when.toMSecsSinceEpoch();
    const qint64 last = points.back().when.toMSecsSinceEpoch();

    // The plot: labels of the diameter on the left, of the time below, the legend above.
    const qreal labelWidth = metrics.horizontalAdvance(Number(high, 3, separator)) + line;
    const QRectF plot(area.left() + labelWidth, area.top() + line * 1.8,
                      area.width() - labelWidth - line, area.height() - line * 4.2);
    auto x = [&](const QDateTime& when) {
        if (last == first)
            return plot.center().x();
        return plot.left() +
               plot.width() * double(when.toMSecsSinceEpoch() - first) / double(last - first);
    };
    auto y = [&](double d) { return plot.bottom() - plot.height() * (d - low) / (high - low); };

    painter.setPen(QPen(QColor(220, 220, 220), 0));
    painter.setFont(painter.font());
    const int ticks = 5;
    for (int k = 0; k <= ticks; ++k) {
        const double d = low + (high - low) * k / ticks;
        painter.setPen(QPen(QColor(225, 225, 225), 0));
        painter.drawLine(QPointF(plot.left(), y(d)), QPointF(plot.right(), y(d)));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(area.left(), y(d) - line / 2, labelWidth - line / 3, line),
                         Qt::AlignRight | Qt::AlignVCenter, Number(d, 3, separator));
    }
    const bool shortSpan = last - first < qint64(2) * 24 * 3600 * 1000;
    const QString format = shortSpan ? QStringLiteral("dd.MM HH:mm") : QStringLiteral("dd.MM.yyyy");
    const int timeTicks = std::max(1, std::min(5, int(plot.width() / (line * 7))));
    for (int k = 0; k <= timeTicks; ++k) {
        const qint64 ms = first + (last - first) * k / timeTicks;
        const QDateTime when = QDateTime::fromMSecsSinceEpoch(ms, points.front().when.timeZone());
        const qreal px =
            last == first ? plot.center().x() : plot.left() + plot.width() * k / timeTicks;
        painter.setPen(QPen(QColor(225, 225, 225), 0));
        painter.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
        painter.setPen(Qt::black);
        const QString text = when.toString(format);
        const qreal w = metrics.horizontalAdvance(text) + line;
        painter.drawText(QRectF(std::clamp(px - w / 2, area.left(), area.right() - w),
                                plot.bottom() + line * 0.3, w, line),
                         Qt::AlignCenter, text);
        if (last == first)
            break;
    }
    painter.setPen(QPen(Qt::black, 0));
    painter.drawRect(plot);

    // The drawing's limits, as steps from one set-up to the next.
    QPainterPath lower, upper;
    for (size_t k = 0; k < points.size(); ++k) {
        const qreal px = x(points[k].when);
        const qreal nextX = k + 1 < points.size() ? x(points[k + 1].when) : plot.right();
        const qreal startX = k == 0 ? plot.left() : px;
        if (k == 0) {
            lower.moveTo(startX, y(points[k].dNm));
            upper.moveTo(startX, y(points[k].dNb));
        } else {
            lower.lineTo(startX, y(points[k].dNm));
            upper.lineTo(startX, y(points[k].dNb));
        }
        lower.lineTo(nextX, y(points[k].dNm));
        upper.lineTo(nextX, y(points[k].dNb));
    }
    painter.setPen(QPen(kLimitColour, 1.5, Qt::DashLine));
    painter.drawPath(lower);
    painter.drawPath(upper);

    QPolygonF setup, mean;
    for (const TrendPoint& p : points) {
        setup.append(QPointF(x(p.when), y(p.dNalag)));
        mean.append(QPointF(x(p.when), y(p.dSer)));
    }
    painter.setPen(QPen(kSetupColour, 1.5));
    painter.drawPolyline(setup);
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.drawPolyline(mean);
    const qreal r = points.size() > 200 ? 1.5 : 3;
    painter.setPen(Qt::NoPen);
    for (size_t k = 0; k < points.size(); ++k) {
        painter.setBrush(Colour(points[k].qualityPass ? clGreen : clRed));
        painter.drawEllipse(mean[int(k)], r, r);
    }

    // The legend, above the plot.
    qreal lx = plot.left();
    const qreal ly = area.top() + line * 0.8;
    auto legend = [&](const QPen& pen, bool dot, const QString& text) {
        painter.setPen(pen);
        painter.drawLine(QPointF(lx, ly), QPointF(lx + line * 1.5, ly));
        if (dot) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(Colour(clGreen));
            painter.drawEllipse(QPointF(lx + line * 0.75, ly), 3, 3);
        }
        painter.setPen(Qt::black);
        painter.drawText(QPointF(lx + line * 1.8, ly + metrics.ascent() / 2 - 1), text);
        lx += line * 2.4 + metrics.horizontalAdvance(text);
    };
    legend(QPen(QColor(60, 60, 60), 1), true,
           QStringLiteral("D̄ (зелений — якісне, червоний — ні)"));
    legend(QPen(kSetupColour, 1.5), false, QStringLiteral("D налаг"));
    legend(QPen(kLimitColour, 1.5, Qt::DashLine), false, QStringLiteral("D нм, D нб"));
    painter.restore();
}

QImage TrendPicture(const std::vector<TrendPoint>& points, const QSize& size,
                    const QString& decimalSeparator) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintTrend(painter, QRectF(QPointF(0, 0), QSizeF(size)).adjusted(4, 4, -4, -4), points,
               decimalSeparator);
    return image;
}
