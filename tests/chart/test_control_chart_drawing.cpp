// The control chart's drawing read back from its pixels: flagged points red at their place, the
// others dark; the zones shaded around the centre; a tooltip's hit test finds the point drawn.

#include "chart/CarriedFonts.h"
#include "chart/ControlChartDrawing.h"

#include <QFont>
#include <QTimeZone>
#include <QtTest>

namespace {

// Twenty set-ups a day apart; the 15th far above the others (rule 1 on the X̄ chart), the 18th
// with a spread far above the others (rule 1 on the S chart).
ControlChartData Sample() {
    std::vector<control::Subgroup> groups;
    ControlChartData d;
    const QDateTime start(QDate(2026, 3, 1), QTime(8, 0), QTimeZone(7200));
    for (int i = 0; i < 20; ++i) {
        const double mean = 40.0 + (i % 2 == 0 ? 0.002 : -0.002) + (i == 14 ? 0.05 : 0.0);
        groups.push_back({6, mean, i == 17 ? 0.05 : 0.01, false});
        d.when.push_back(start.addDays(i));
        d.dNm.push_back(39.9);
        d.dNb.push_back(40.1);
        d.dNalag.push_back(40.0);
    }
    const control::ChartOutcome o = control::Compute(groups, 10, control::RuleSet::Nelson);
    d.chart = o.chart;
    return d;
}

QFont Font() {
    RegisterCarriedFonts();
    QFont font(CarriedFontFamily());
    font.setPixelSize(12);
    return font;
}

bool Reddish(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60;
}

} // namespace

class TestControlChartDrawing : public QObject {
    Q_OBJECT
private slots:
    void flaggedPointsAreRed() {
        const ControlChartData d = Sample();
        QVERIFY(!d.chart.points[14].rulesMean.empty());
        QVERIFY(!d.chart.points[17].rulesS.empty());
        QVERIFY(d.chart.points[3].rulesMean.empty());
        const QSize size(800, 500);
        const QImage image = ControlChartPicture(d, size, QStringLiteral(","));
        const QRectF area = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(4, 4, -4, -4);
        const QPointF flagged = ControlChartPointPosition(Font(), area, d, 14);
        QVERIFY(Reddish(image.pixel(flagged.toPoint())));
        const QPointF plain = ControlChartPointPosition(Font(), area, d, 3);
        const QRgb c = image.pixel(plain.toPoint());
        QVERIFY2(qRed(c) < 100 && qGreen(c) < 100 && qBlue(c) < 100,
                 qPrintable(QString::number(c, 16)));
        // The hit test finds the point under the pixel, and nothing far from every point.
        QCOMPARE(ControlChartPointAt(Font(), area, d, flagged + QPointF(1, 1)), 14);
        QCOMPARE(ControlChartPointAt(Font(), area, d, QPointF(area.left() + 2, area.top() + 2)),
                 -1);
        // The zone within 1σ is shaded beside a point's centre line, between the points.
        const QPointF a = ControlChartPointPosition(Font(), area, d, 5);
        const QPointF b = ControlChartPointPosition(Font(), area, d, 6);
        const QRgb zone =
            image.pixel(QPoint(int((a.x() + b.x()) / 2) + 3, int((a.y() + b.y()) / 2) - 0));
        QVERIFY2(zone != qRgb(255, 255, 255), "no zone shading between the points");
    }
};

QTEST_MAIN(TestControlChartDrawing)
#include "test_control_chart_drawing.moc"
