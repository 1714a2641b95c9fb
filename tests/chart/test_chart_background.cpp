// The shipped workpiece picture has what the chart's fills and placements rely on.

#include "tests/chart/ChartTestData.h"

#include <QList>
#include <QTest>

#include <vector>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);

// The 4-connected white region holding a seed, found independently of the program's fill.
struct Region {
    std::vector<bool> in;
    int width = 0;
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
    bool touchesBorder = false;
    bool contains(int x, int y) const { return in[std::size_t(y) * width + x]; }
};

Region WhiteRegion(const QImage& image, QPoint seed) {
    Region r;
    r.width = image.width();
    r.in.assign(std::size_t(image.width()) * image.height(), false);
    auto white = [&](int x, int y) { return (image.pixel(x, y) | 0xff000000u) == kWhite; };
    if (!white(seed.x(), seed.y()))
        return r;
    QList<QPoint> stack{seed};
    r.in[std::size_t(seed.y()) * r.width + seed.x()] = true;
    while (!stack.isEmpty()) {
        const QPoint p = stack.takeLast();
        r.minX = std::min(r.minX, p.x());
        r.maxX = std::max(r.maxX, p.x());
        r.minY = std::min(r.minY, p.y());
        r.maxY = std::max(r.maxY, p.y());
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint n = p + d;
            if (n.x() < 0 || n.y() < 0 || n.x() >= image.width() || n.y() >= image.height()) {
                r.touchesBorder = true;
                continue;
            }
            std::size_t k = std::size_t(n.y()) * r.width + n.x();
            if (!r.in[k] && white(n.x(), n.y())) {
                r.in[k] = true;
                stack.append(n);
            }
        }
    }
    return r;
}

} // namespace

class TestChartBackground : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        image = ShippedBackground();
        QVERIFY(!image.isNull());
    }

    void sizeAndColours() {
        QCOMPARE(image.size(), QSize(1200, 650));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y) | 0xff000000u;
                QVERIFY2(c == kWhite || c == kBlack,
                         qPrintable(QStringLiteral("%1,%2 is neither").arg(x).arg(y)));
            }
    }

    void lowerPieceIsOneClosedRegion() {
        const Region lower = WhiteRegion(image, QPoint(189, 152));
        QVERIFY(!lower.touchesBorder);
        for (int y = 152; y <= 626; ++y) {
            QVERIFY2(lower.contains(189, y), qPrintable(QString::number(y)));
            QVERIFY2(lower.contains(190, y), qPrintable(QString::number(y)));
        }
        QVERIFY(lower.contains(164, 623));
        // The band lines start at column 62 and must cross the left edge.
        QVERIFY(lower.minX > 63);
        // The right edge is the machined surface at column 264.
        QCOMPARE(lower.maxX, 262);
        // Rows 228..628 lie within the piece's height; row 628 is on its bottom edge.
        QVERIFY(lower.minY < 228);
        QCOMPARE(lower.maxY, 626);
    }

    void machinedEdgeAndBottomEdge() {
        for (int y = 152; y <= 629; ++y)
            QVERIFY2(image.pixel(264, y) == kBlack, qPrintable(QString::number(y)));
        for (int x = 128; x <= 264; ++x) {
            QVERIFY2(image.pixel(x, 627) == kBlack, qPrintable(QString::number(x)));
            QVERIFY2(image.pixel(x, 628) == kBlack, qPrintable(QString::number(x)));
            QVERIFY2(image.pixel(x, 629) == kBlack, qPrintable(QString::number(x)));
        }
        // Below the bottom edge the picture is white again.
        QCOMPARE(image.pixel(189, 630) | 0xff000000u, kWhite);
    }

    void upperPieceIsAnotherClosedRegion() {
        const Region upper = WhiteRegion(image, QPoint(189, 50));
        QVERIFY(upper.contains(189, 50));
        QVERIFY(!upper.touchesBorder);
        // The centre line's gaps join the halves above and below it.
        QVERIFY(upper.contains(150, 90));
        QVERIFY(upper.maxY < 136);
        QVERIFY(upper.minX >= 113 && upper.maxX <= 265);
        const Region lower = WhiteRegion(image, QPoint(189, 152));
        QVERIFY(!lower.contains(189, 50));
    }

    void centreLine() {
        for (int x : {103, 138, 146, 147, 155, 181, 189, 190, 198, 224, 232, 233, 241, 278}) {
            QVERIFY2(image.pixel(x, 69) == kBlack, qPrintable(QString::number(x)));
            QVERIFY2(image.pixel(x, 70) == kBlack, qPrintable(QString::number(x)));
        }
        for (int x : {143, 151, 186, 194, 228, 237})
            QVERIFY2((image.pixel(x, 69) | 0xff000000u) == kWhite, qPrintable(QString::number(x)));
    }

private:
    QImage image;
};

QTEST_APPLESS_MAIN(TestChartBackground)
#include "test_chart_background.moc"
