#pragma once

#include <QDateTime>
#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// One set-up on the trend chart of a period: its moment, the mean of its test parts, its set-up
// size and the drawing's limits, and the quality verdict that colours the mean's dot.
struct TrendPoint {
    QDateTime when;
    double dSer = 0;
    double dNalag = 0;
    double dNm = 0;
    double dNb = 0;
    bool qualityPass = false;
};

// Draws D̄ and D налаг of the set-ups over time, oldest on the left, against the drawing's limits
// D нм and D нб (a step line, since the part may change), with the axes, their labels and a
// legend, in `area`. Numbers use the decimal separator. More points than the width holds are
// thinned evenly, keeping the first and the last.
void PaintTrend(QPainter& painter, const QRectF& area, std::vector<TrendPoint> points,
                const QString& decimalSeparator);

// The same on a white picture of the size.
QImage TrendPicture(const std::vector<TrendPoint>& points, const QSize& size,
                    const QString& decimalSeparator);
