// The control chart's drawing read back from its pixels: flagged points red at their place, the
// others dark; the zones shaded around the centre; a tooltip's hit test finds the point drawn.

#include "chart/CarriedFonts.h"
#include "chart/ControlChartDrawing.h"

#include <QFont>
#include <QTimeZone>
#include <QtTest>

#include <tuple>

namespace {

// Twenty set-ups a day apart; the 15th far above the others (rule 1 on the X̄ chart), the 18th
// with a spread far above the others (rule 1 on the S chart). The others' means `wobble` either
// side of 40 mm with s = `spread`; the drawing's limits 40 ± 0.1 mm drawn when `drawing` is.
ControlChartData Sample(double wobble = 0.002, double spread = 0.01, bool drawing = true) {
    std::vector<control::Subgroup> groups;
    ControlChartData d;
    const QDateTime start(QDate(2026, 3, 1), QTime(8, 0), QTimeZone(7200));
    for (int i = 0; i < 20; ++i) {
        const double mean = 40.0 + (i % 2 == 0 ? wobble : -wobble) + (i == 14 ? 5 * spread : 0.0);
        groups.push_back({6, mean, i == 17 ? 5 * spread : spread, false});
        d.when.push_back(start.addDays(i));
        if (!drawing)
            continue;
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

    // Both value scales are labelled at round values: 1, 2 or 5 times a power of ten millimetres,
    // each tick a mark left of the plot at its height, nothing between the ticks.
    void valueScalesAreRound_data() {
        QTest::addColumn<double>("wobble");
        QTest::addColumn<double>("spread");
        QTest::addColumn<bool>("drawing");
        QTest::addColumn<QList<double>>("meanTicks");
        QTest::addColumn<int>("meanDecimals");
        QTest::addColumn<QList<double>>("sTicks");
        QTest::addColumn<int>("sDecimals");
        QTest::newRow("допуск 40 ± 0,1")
            << 0.002 << 0.01 << true << QList<double>{39.90, 39.95, 40.00, 40.05, 40.10} << 2
            << QList<double>{0.0, 0.01, 0.02, 0.03, 0.04, 0.05} << 2;
        QTest::newRow("мікрометри, без креслення")
            << 0.0004 << 0.0008 << false
            << QList<double>{39.999, 40.000, 40.001, 40.002, 40.003, 40.004} << 3
            << QList<double>{0.0, 0.001, 0.002, 0.003, 0.004} << 3;
    }
    void valueScalesAreRound() {
        QFETCH(double, wobble);
        QFETCH(double, spread);
        QFETCH(bool, drawing);
        QFETCH(QList<double>, meanTicks);
        QFETCH(int, meanDecimals);
        QFETCH(QList<double>, sTicks);
        QFETCH(int, sDecimals);
        const ControlChartData d = Sample(wobble, spread, drawing);
        const QSize size(800, 500);
        const QRectF area = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(4, 4, -4, -4);
        const ControlChartScales scales = ControlChartValueScales(Font(), area, d);
        const QImage image = ControlChartPicture(d, size, QStringLiteral(","));
        const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 128; };
        for (const auto& [scale, expected, decimals] :
             {std::tuple{scales.mean, meanTicks, meanDecimals}, {scales.s, sTicks, sDecimals}}) {
            QCOMPARE(int(scale.ticks.values.size()), int(expected.size()));
            for (int k = 0; k < expected.size(); ++k)
                QVERIFY2(std::abs(scale.ticks.values[size_t(k)] - expected[k]) < 1e-9,
                         qPrintable(QString::number(scale.ticks.values[size_t(k)], 'g', 17)));
            QCOMPARE(scale.ticks.decimals, decimals);
            // A mark at each tick's height, just left of the plot, and a label left of it.
            const int markX = int(scale.plot.left()) - 2;
            for (qreal y : scale.ys) {
                QVERIFY(y >= scale.plot.top() && y <= scale.plot.bottom());
                const int row = int(y);
                QVERIFY2(dark(markX, row - 1) || dark(markX, row) || dark(markX, row + 1),
                         qPrintable(QStringLiteral("no tick mark at %1").arg(y)));
                bool label = false;
                for (int x = int(area.left()); x < markX - 4 && !label; ++x)
                    for (int dy = -3; dy <= 3 && !label; ++dy)
                        label = dark(x, row + dy);
                QVERIFY2(label, qPrintable(QStringLiteral("no label at %1").arg(y)));
            }
            // Nothing left of the plot halfway between two ticks: no mark, no label.
            for (size_t k = 1; k < scale.ys.size(); ++k) {
                const int row = int((scale.ys[k - 1] + scale.ys[k]) / 2);
                for (int x = int(area.left()); x < int(scale.plot.left()); ++x)
                    QVERIFY2(!dark(x, row),
                             qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(row)));
            }
        }
    }
};

QTEST_MAIN(TestControlChartDrawing)
#include "test_control_chart_drawing.moc"
