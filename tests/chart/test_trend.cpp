// The journal's trend chart: round ticks, the series per machine, the deviations of several
// parts, the set-up band, and the pixels of a picture of it.

#include "chart/CarriedFonts.h"
#include "chart/Trend.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>
#include <QTimeZone>

#include <cmath>

namespace {

TrendPoint Point(int minutes, const QString& machine, const QString& part, double dSer,
                 double dNalag = 39.918, double tNalag = 0.061, bool pass = true) {
    TrendPoint p;
    p.when =
        QDateTime(QDate(2026, 3, 1), QTime(8, 0), QTimeZone(7200)).addSecs(qint64(minutes) * 60);
    p.machine = machine;
    p.part = part;
    p.dSer = dSer;
    p.dNalag = dNalag;
    p.tNalag = tNalag;
    p.dNm = dNalag - 0.08;
    p.dNb = dNalag + 0.08;
    p.qualityPass = pass;
    p.accuracyPass = pass;
    p.id = QStringLiteral("id-%1").arg(minutes);
    return p;
}

// Three machines set up in turn on one part, given newest first.
std::vector<TrendPoint> ThreeMachines() {
    std::vector<TrendPoint> points;
    const QString machines[] = {"16К20 №1", "16К20 №2", "1К62"};
    for (int i = 8; i >= 0; --i)
        points.push_back(Point(i * 60, machines[i % 3], "Вал", 39.90 + 0.005 * i));
    return points;
}

int Count(const QImage& image, const QColor& colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

QImage Picture(const std::vector<TrendPoint>& points) {
    QImage image(QSize(800, 400), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(QFont(CarriedFontFamily(), 9));
    PaintTrend(painter, QRectF(4, 4, 792, 392), points, QStringLiteral(","));
    return image;
}

} // namespace

class TestTrend : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(RegisterCarriedFonts()); }

    void roundTicks_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<int>("most");
        QTest::addColumn<double>("step");
        QTest::addColumn<double>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("decimals");
        QTest::newRow("0…1, до 5") << 0.0 << 1.0 << 5 << 0.5 << 0.0 << 3 << 1;
        QTest::newRow("0…1, до 6") << 0.0 << 1.0 << 6 << 0.2 << 0.0 << 6 << 1;
        QTest::newRow("межі деталі 39,84…40") << 39.84 << 40.0 << 6 << 0.05 << 39.85 << 4 << 2;
        QTest::newRow("відхилення −0,07…0,05") << -0.07 << 0.05 << 7 << 0.02 << -0.06 << 6 << 2;
        QTest::newRow("28…52 мм") << 28.0 << 52.0 << 5 << 5.0 << 30.0 << 5 << 0;
        QTest::newRow("вузький 1234…1236") << 1234.0 << 1236.0 << 3 << 1.0 << 1234.0 << 3 << 0;
        QTest::newRow("мікрометри") << 0.0012 << 0.0031 << 4 << 0.0005 << 0.0015 << 4 << 4;
        QTest::newRow("до 1 — як до 2") << 0.0 << 10.0 << 1 << 10.0 << 0.0 << 2 << 0;
    }
    void roundTicks() {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(int, most);
        QFETCH(double, step);
        QFETCH(double, first);
        QFETCH(int, count);
        QFETCH(int, decimals);
        const AxisTicks ticks = RoundTicks(low, high, most);
        QCOMPARE(ticks.step, step);
        QCOMPARE(int(ticks.values.size()), count);
        QCOMPARE(ticks.decimals, decimals);
        QVERIFY(std::abs(ticks.values.front() - first) < step * 1e-9);
        for (double v : ticks.values) {
            QVERIFY(v >= low - step * 1e-9 && v <= high + step * 1e-9);
            QVERIFY(std::abs(v / step - std::round(v / step)) < 1e-9);
        }
    }

    void noTicksForNoRange_data() {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::newRow("порожній") << 1.0 << 1.0;
        QTest::newRow("навпаки") << 2.0 << 1.0;
        QTest::newRow("NaN") << std::nan("") << 1.0;
        QTest::newRow("нескінченність") << 0.0 << HUGE_VAL;
    }
    void noTicksForNoRange() {
        QFETCH(double, low);
        QFETCH(double, high);
        const AxisTicks ticks = RoundTicks(low, high, 5);
        QVERIFY(ticks.values.empty());
        QCOMPARE(ticks.step, 0.0);
    }

    // One series per machine, the machines in the order they first set up, each series oldest
    // first; D̄ itself is plotted for one part, with the band D налаг ± T налаг.
    void seriesPerMachine() {
        const TrendModel m = MakeTrendModel(ThreeMachines());
        QVERIFY(!m.deviation);
        QCOMPARE(m.series.size(), size_t(3));
        const QStringList order{"16К20 №1", "16К20 №2", "1К62"};
        for (int s = 0; s < 3; ++s) {
            const TrendSeries& series = m.series[size_t(s)];
            QCOMPARE(series.machine, order[s]);
            QCOMPARE(series.colour, SeriesColour(s));
            QCOMPARE(series.points.size(), size_t(3));
            for (size_t k = 0; k < series.points.size(); ++k) {
                const TrendPoint& p = m.points[size_t(series.points[k])];
                QCOMPARE(p.machine, series.machine);
                if (k > 0)
                    QVERIFY(m.points[size_t(series.points[k - 1])].when < p.when);
            }
        }
        QCOMPARE(m.Value(0), 39.90);
        QCOMPARE(m.BandLow(0), 39.918 - 0.061);
        QCOMPARE(m.BandHigh(0), 39.918 + 0.061);
        QVERIFY(m.low < 39.918 - 0.08 && m.high > 39.918 + 0.08);
        QCOMPARE(m.AxisTitle(), QStringLiteral("D̄, мм"));
        QVERIFY(SeriesColour(0) != SeriesColour(1) && SeriesColour(1) != SeriesColour(2));
    }

    // Several parts: each set-up's deviation from its own set-up size, against ±T налаг around
    // zero, one band when all the parts have the same T налаг, else a bar at each point.
    void deviationForSeveralParts_data() {
        QTest::addColumn<std::vector<TrendPoint>>("points");
        QTest::addColumn<bool>("deviation");
        QTest::addColumn<bool>("bandPerPoint");
        QTest::newRow("одна деталь")
            << std::vector<TrendPoint>{Point(0, "А", "Вал", 39.93), Point(60, "Б", "Вал", 39.91)}
            << false << false;
        QTest::newRow("три деталі, однаковий T налаг")
            << std::vector<TrendPoint>{Point(0, "А", "Вал 30", 29.93, 29.918),
                                       Point(60, "А", "Вал 40", 39.91, 39.918),
                                       Point(120, "А", "Вал 50", 49.95, 49.918)}
            << true << false;
        QTest::newRow("дві деталі, різні T налаг")
            << std::vector<TrendPoint>{Point(0, "А", "Вал 30", 29.93, 29.918, 0.05),
                                       Point(60, "А", "Вал 40", 39.91, 39.918, 0.061)}
            << true << true;
        QTest::newRow("одна назва, інші межі")
            << std::vector<TrendPoint>{Point(0, "А", "Вал", 39.93, 39.918),
                                       Point(60, "А", "Вал", 40.03, 40.018)}
            << true << false;
    }
    void deviationForSeveralParts() {
        QFETCH(std::vector<TrendPoint>, points);
        QFETCH(bool, deviation);
        QFETCH(bool, bandPerPoint);
        const TrendModel m = MakeTrendModel(points);
        QCOMPARE(m.deviation, deviation);
        QCOMPARE(m.bandPerPoint, bandPerPoint);
        for (int k = 0; k < int(m.points.size()); ++k) {
            const TrendPoint& p = m.points[size_t(k)];
            const double centre = deviation ? 0 : p.dNalag;
            QCOMPARE(m.Value(k), deviation ? p.dSer - p.dNalag : p.dSer);
            QCOMPARE(m.BandLow(k), centre - p.tNalag);
            QCOMPARE(m.BandHigh(k), centre + p.tNalag);
            QVERIFY(m.low <= m.Value(k) && m.Value(k) <= m.high);
            QVERIFY(m.low <= m.BandLow(k) && m.BandHigh(k) <= m.high);
        }
        QCOMPARE(m.AxisTitle().startsWith(QStringLiteral("D̄ − D налаг, мм")), deviation);
        if (deviation)
            QVERIFY(m.high - m.low < 1); // not 30 to 50 mm on one axis
    }

    // A point whose numbers are not finite is left out, the others drawn.
    void notFinitePointsLeftOut() {
        std::vector<TrendPoint> points = ThreeMachines();
        points[2].dSer = std::nan("");
        points[4].tNalag = HUGE_VAL;
        const TrendModel m = MakeTrendModel(points);
        QCOMPARE(m.points.size(), size_t(7));
        QVERIFY(std::isfinite(m.low) && std::isfinite(m.high));
    }

    // The points are placed inside the plot, higher for a larger value, and found again where
    // they are drawn.
    void placesAndHits() {
        const TrendModel m = MakeTrendModel(ThreeMachines());
        QFont font(CarriedFontFamily(), 9);
        QImage image(600, 300, QImage::Format_RGB32);
        const TrendChart chart(m, QRectF(0, 0, 600, 300), QFontMetricsF(font, &image),
                               QStringLiteral(","));
        for (int k = 0; k < int(m.points.size()); ++k) {
            QVERIFY(chart.Plot().contains(chart.Place(k)));
            QCOMPARE(chart.PointAt(chart.Place(k) + QPointF(2, -2), 6), k);
            if (k > 0)
                QVERIFY(chart.Place(k).y() < chart.Place(k - 1).y()); // the values rise
        }
        QCOMPARE(chart.PointAt(chart.Plot().topLeft() + QPointF(1, 1), 6), -1);
    }

    // Many machines: the legend takes at most three lines, the plot keeps most of the height.
    void manyMachinesKeepThePlot() {
        std::vector<TrendPoint> points;
        for (int i = 0; i < 2000; ++i)
            points.push_back(
                Point(i * 60, QStringLiteral("Токарний верстат №%1").arg(i), "Вал", 39.92));
        const TrendModel m = MakeTrendModel(points);
        QCOMPARE(m.series.size(), size_t(2000));
        QFont font(CarriedFontFamily(), 9);
        QImage image(600, 300, QImage::Format_RGB32);
        const QFontMetricsF metrics(font, &image);
        const TrendChart chart(m, QRectF(0, 0, 600, 300), metrics, QStringLiteral(","));
        QVERIFY(chart.Plot().top() <= metrics.height() * 1.2 * 3 + metrics.height());
        QVERIFY(chart.Plot().height() >= 150);
    }

    // A set-up that fails either condition is ringed in red, one that fails neither is not: the
    // red around each point, for each of the four outcomes of the middle set-up.
    void failedSetupsRinged_data() {
        QTest::addColumn<bool>("qualityPass");
        QTest::addColumn<bool>("accuracyPass");
        QTest::newRow("neither fails") << true << true;
        QTest::newRow("quality fails") << false << true;
        QTest::newRow("accuracy fails") << true << false;
        QTest::newRow("both fail") << false << false;
    }
    void failedSetupsRinged() {
        QFETCH(bool, qualityPass);
        QFETCH(bool, accuracyPass);
        std::vector<TrendPoint> points;
        for (int i = 0; i < 5; ++i)
            points.push_back(Point(i * 120, "16К20 №1", "Вал", 39.90 + 0.01 * (i % 2)));
        points[2].qualityPass = qualityPass;
        points[2].accuracyPass = accuracyPass;
        points[4].qualityPass = false; // a set-up that fails both, to compare with
        points[4].accuracyPass = false;
        const TrendModel m = MakeTrendModel(points);
        QImage image(QSize(800, 400), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(QFont(CarriedFontFamily(), 9));
        const TrendChart chart(m, QRectF(4, 4, 792, 392), QFontMetricsF(painter.font(), &image),
                               QStringLiteral(","));
        chart.Paint(painter);
        painter.end();
        // Red pixels within a few dots' radius of a point's place.
        auto redAround = [&](int k) {
            const QPoint at = chart.Place(k).toPoint();
            int red = 0;
            for (int y = at.y() - 12; y <= at.y() + 12; ++y) {
                for (int x = at.x() - 12; x <= at.x() + 12; ++x) {
                    const QColor c = image.pixelColor(x, y);
                    red += c.red() > 200 && c.green() < 90 && c.blue() < 90;
                }
            }
            return red;
        };
        int shown = -1;
        for (int k = 0; k < int(m.points.size()); ++k) {
            if (m.points[size_t(k)].id == points[2].id)
                shown = k;
        }
        QVERIFY(shown >= 0);
        QVERIFY2(redAround(int(m.points.size()) - 1) > 10, "the failed set-up is not ringed");
        QCOMPARE(redAround(0), 0);
        const bool failed = !qualityPass || !accuracyPass;
        QVERIFY2(failed ? redAround(shown) > 10 : redAround(shown) == 0,
                 qPrintable(QStringLiteral("red pixels: %1").arg(redAround(shown))));
    }

    // The picture: each machine's colour, the band's; one machine shows no second colour.
    void pictureShowsEachMachine() {
        const QImage three = Picture(ThreeMachines());
        for (int s = 0; s < 3; ++s)
            QVERIFY2(Count(three, SeriesColour(s)) > 40, qPrintable(SeriesColour(s).name()));
        QVERIFY(Count(three, QColor(215, 230, 250)) > 1000); // the band
        std::vector<TrendPoint> one = ThreeMachines();
        for (TrendPoint& p : one)
            p.machine = "16К20 №1";
        const QImage single = Picture(one);
        QVERIFY(Count(single, SeriesColour(0)) > 40);
        QCOMPARE(Count(single, SeriesColour(1)), 0);
        QCOMPARE(Count(single, SeriesColour(2)), 0);
    }
};

QTEST_MAIN(TestTrend)
#include "test_trend.moc"
