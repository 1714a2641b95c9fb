// The drawing primitives, pixel by pixel.

#include "chart/Canvas.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(127, 127, 127);
const QRgb kRed = qRgb(255, 0, 0);

using Pixels = QSet<QPoint>;

QImage Blank(int w, int h, QRgb colour = kWhite) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

Pixels PixelsOf(const QImage& image, QRgb colour) {
    Pixels out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u))
                out.insert(QPoint(x, y));
    return out;
}

Pixels VerticalRun(int x, int fromY, int toY) {
    Pixels out;
    for (int y = fromY; y <= toY; ++y)
        out.insert(QPoint(x, y));
    return out;
}

Pixels LinePixels(int x1, int y1, int x2, int y2, int w = 40, int h = 40) {
    QImage image = Blank(w, h);
    TCanvas canvas(image);
    canvas.Pen.Color = kBlack;
    DrawLine(canvas, x1, y1, x2, y2);
    return PixelsOf(image, kBlack);
}

QString Describe(const Pixels& pixels) {
    QList<QPoint> list(pixels.begin(), pixels.end());
    std::sort(list.begin(), list.end(), [](const QPoint& a, const QPoint& b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    QStringList parts;
    for (const QPoint& p : list)
        parts << QStringLiteral("(%1,%2)").arg(p.x()).arg(p.y());
    return parts.join(QLatin1Char(' '));
}

} // namespace

class TestGraphic : public QObject {
    Q_OBJECT
private slots:
    void lineEndPixels_data();
    void lineEndPixels();
    void lineRulesHoldEverywhere();
    void lineFarOutsideIsClipped();

    void arrowHeads_data();
    void arrowHeads();
    void zeroLengthDimensionLineHasNoArrowHeads();

    void markerExample();
    void markerPenAndBrushColours();
    void propertiesLeftChanged();

    void fillStaysInsideItsRegion();
    void fillDoesNotCrossDiagonalWall();
    void fillDoesNothing_data();
    void fillDoesNothing();
    void fillOfWholeLargeBitmap();
    void hatchPattern();
};

void TestGraphic::lineEndPixels_data() {
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QList<QPoint>>("expected");
    // Exact halves: shallow lines take the upper pixel, steep lines the left one.
    QTest::newRow("shallow right-down, halves up")
        << QPoint(10, 10) << QPoint(14, 12)
        << QList<QPoint>{{10, 10}, {11, 10}, {12, 11}, {13, 11}};
    QTest::newRow("shallow left-up, halves up")
        << QPoint(14, 12) << QPoint(10, 10)
        << QList<QPoint>{{14, 12}, {13, 11}, {12, 11}, {11, 10}};
    QTest::newRow("shallow right-up, halves up")
        << QPoint(10, 12) << QPoint(14, 10)
        << QList<QPoint>{{10, 12}, {11, 11}, {12, 11}, {13, 10}};
    QTest::newRow("shallow left-down, halves up")
        << QPoint(14, 10) << QPoint(10, 12)
        << QList<QPoint>{{14, 10}, {13, 10}, {12, 11}, {11, 11}};
    QTest::newRow("steep down-right, halves left")
        << QPoint(10, 10) << QPoint(12, 14)
        << QList<QPoint>{{10, 10}, {10, 11}, {11, 12}, {11, 13}};
    QTest::newRow("steep up-left, halves left")
        << QPoint(12, 14) << QPoint(10, 10)
        << QList<QPoint>{{12, 14}, {11, 13}, {11, 12}, {10, 11}};
    QTest::newRow("steep down-left, halves left")
        << QPoint(12, 10) << QPoint(10, 14)
        << QList<QPoint>{{12, 10}, {11, 11}, {11, 12}, {10, 13}};
    QTest::newRow("steep up-right, halves left")
        << QPoint(10, 14) << QPoint(12, 10)
        << QList<QPoint>{{10, 14}, {10, 13}, {11, 12}, {11, 11}};
    QTest::newRow("shallow without halves")
        << QPoint(0, 0) << QPoint(5, 2) << QList<QPoint>{{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}};
    QTest::newRow("horizontal leftwards")
        << QPoint(5, 3) << QPoint(1, 3) << QList<QPoint>{{5, 3}, {4, 3}, {3, 3}, {2, 3}};
    QTest::newRow("vertical downwards")
        << QPoint(2, 1) << QPoint(2, 4) << QList<QPoint>{{2, 1}, {2, 2}, {2, 3}};
    QTest::newRow("diagonal up-left")
        << QPoint(4, 4) << QPoint(1, 1) << QList<QPoint>{{4, 4}, {3, 3}, {2, 2}};
    QTest::newRow("single step") << QPoint(7, 7) << QPoint(8, 7) << QList<QPoint>{{7, 7}};
    QTest::newRow("zero length") << QPoint(7, 7) << QPoint(7, 7) << QList<QPoint>{};
}

void TestGraphic::lineEndPixels() {
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QList<QPoint>, expected);
    const Pixels got = LinePixels(from.x(), from.y(), to.x(), to.y());
    const Pixels want(expected.begin(), expected.end());
    QCOMPARE(Describe(got), Describe(want));
}

void TestGraphic::lineRulesHoldEverywhere() {
    // Random lines in every octant: one pixel per step along the longer axis, start in, end out,
    // and the reversed line differs only in which end it includes.
    QRandomGenerator random(20240611);
    for (int n = 0; n < 400; ++n) {
        const int x1 = random.bounded(5, 75), y1 = random.bounded(5, 75);
        const int x2 = random.bounded(5, 75), y2 = random.bounded(5, 75);
        if (x1 == x2 && y1 == y2)
            continue;
        const Pixels forward = LinePixels(x1, y1, x2, y2, 80, 80);
        const Pixels backward = LinePixels(x2, y2, x1, y1, 80, 80);
        const QString what = QStringLiteral("(%1,%2)-(%3,%4)").arg(x1).arg(y1).arg(x2).arg(y2);
        QVERIFY2(forward.contains(QPoint(x1, y1)), qPrintable(what));
        QVERIFY2(!forward.contains(QPoint(x2, y2)), qPrintable(what));
        QCOMPARE(forward.size(), std::max(std::abs(x2 - x1), std::abs(y2 - y1)));
        Pixels a = forward;
        a.insert(QPoint(x2, y2));
        Pixels b = backward;
        b.insert(QPoint(x1, y1));
        QVERIFY2(a == b, qPrintable(what));
    }
}

void TestGraphic::lineFarOutsideIsClipped() {
    QImage image = Blank(50, 50);
    TCanvas canvas(image);
    canvas.Pen.Color = kBlack;
    DrawLine(canvas, -2000000000, 25, 2000000000, 25);
    DrawLine(canvas, 10, -2000000000, 10, 2000000000);
    DrawLine(canvas, -100, -100, -10, -300);
    const Pixels black = PixelsOf(image, kBlack);
    QCOMPARE(black.size(), 50 + 49);
    QVERIFY(black.contains(QPoint(0, 25)) && black.contains(QPoint(49, 25)));
    QVERIFY(black.contains(QPoint(10, 0)) && black.contains(QPoint(10, 49)));
    QCOMPARE(canvas.PenPos, QPoint(-10, -300));
    // Extreme ends: nothing overflows, the visible part is still drawn.
    DrawDimensionLine(canvas, -2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647, true);
    QCOMPARE(canvas.Pixel(20, 20), kBlack);
    canvas.Ellipse(-2147483647 - 1, -5, 2147483647, 5);
}

void TestGraphic::arrowHeads_data() {
    QTest::addColumn<bool>("bothEnds");
    QTest::addColumn<QList<QPoint>>("barbs");
    // Barb lines run from the tip to the barb end, the end itself left out.
    const QList<QPoint> lower{{304, 300}, {304, 299}, {303, 298}, {303, 297}, {303, 296},
                              {302, 295}, {302, 294}, {302, 293}, {302, 292}, {301, 291},
                              {305, 298}, {305, 297}, {305, 296}, {305, 295}, {306, 294},
                              {306, 293}, {306, 292}, {307, 291}};
    const QList<QPoint> upper{{304, 51}, {305, 52}, {305, 53}, {305, 54}, {305, 55}, {306, 56},
                              {306, 57}, {306, 58}, {307, 59}, {303, 52}, {303, 53}, {303, 54},
                              {302, 55}, {302, 56}, {302, 57}, {302, 58}, {301, 59}};
    QTest::newRow("arrow at the lower end only") << false << lower;
    QTest::newRow("arrows at both ends") << true << (lower + upper);
}

void TestGraphic::arrowHeads() {
    QFETCH(bool, bothEnds);
    QFETCH(QList<QPoint>, barbs);
    QImage image = Blank(400, 400);
    TCanvas canvas(image);
    canvas.Pen.Color = kBlack;
    DrawDimensionLine(canvas, 304, 50, 304, 300, bothEnds);
    Pixels want = VerticalRun(304, 50, 299);
    for (const QPoint& p : barbs)
        want.insert(p);
    QCOMPARE(Describe(PixelsOf(image, kBlack)), Describe(want));
    // The barbs end at (301, 290) and (307, 290), and at (307, 60) and (301, 60) for the upper
    // arrow; being line ends those pixels are not painted.
    QCOMPARE(image.pixel(301, 290) | 0xff000000u, kWhite);
    QCOMPARE(image.pixel(307, 290) | 0xff000000u, kWhite);
    QCOMPARE(canvas.PenPos, QPoint(307, 290)); // the last barb drawn
}

void TestGraphic::zeroLengthDimensionLineHasNoArrowHeads() {
    QImage image = Blank(100, 100);
    TCanvas canvas(image);
    canvas.Pen.Color = kBlack;
    DrawDimensionLine(canvas, 27, 40, 27, 40, true);
    QVERIFY(PixelsOf(image, kBlack).isEmpty());
    DrawArrowHead(canvas, 10, 10, 10, 10);
    QVERIFY(PixelsOf(image, kBlack).isEmpty());
}

void TestGraphic::markerExample() {
    // A marker at (264, 400): the circle of the box (258, 394)-(270, 406), right and bottom
    // exclusive, a 3-pixel pen on its outline reaching one pixel outside, filled inside.
    QImage image = Blank(400, 500);
    TCanvas canvas(image);
    canvas.Pen.Color = kBlack;
    canvas.Brush.Color = kBlack;
    DrawMarker(canvas, 264, 400);
    const QList<std::pair<int, int>> spans{
        {261, 266}, {259, 268}, {258, 269}, {258, 269}, {257, 270}, {257, 270}, {257, 270},
        {257, 270}, {257, 270}, {257, 270}, {258, 269}, {258, 269}, {259, 268}, {261, 266}};
    Pixels want;
    for (int i = 0; i < spans.size(); ++i)
        for (int x = spans[i].first; x <= spans[i].second; ++x)
            want.insert(QPoint(x, 393 + i));
    QCOMPARE(Describe(PixelsOf(image, kBlack)), Describe(want));
}

void TestGraphic::markerPenAndBrushColours() {
    // Outline in the pen's colour, inside in the brush's.
    QImage image = Blank(60, 60);
    TCanvas canvas(image);
    canvas.Pen.Color = kBlack;
    canvas.Brush.Color = kRed;
    DrawMarker(canvas, 30, 30);
    // The box is (24, 24)-(36, 36): outline through columns 24..35, the pen reaching 23..36.
    QCOMPARE(canvas.Pixel(29, 29), kRed);
    QCOMPARE(canvas.Pixel(26, 29), kRed);
    QCOMPARE(canvas.Pixel(24, 29), kBlack);
    QCOMPARE(canvas.Pixel(23, 29), kBlack);
    QCOMPARE(canvas.Pixel(35, 29), kBlack);
    QCOMPARE(canvas.Pixel(36, 29), kBlack);
    QCOMPARE(canvas.Pixel(22, 29), kWhite);
    QCOMPARE(canvas.Pixel(37, 29), kWhite);
    QCOMPARE(canvas.Pixel(29, 23), kBlack);
    QCOMPARE(canvas.Pixel(29, 22), kWhite);
}

void TestGraphic::propertiesLeftChanged() {
    QImage image = Blank(100, 100);
    TCanvas canvas(image);
    canvas.Pen.Width = 5;
    canvas.Pen.Style = TPenStyle::psClear;
    canvas.Brush.Style = TBrushStyle::bsFDiagonal;

    // The dimension line sets the width but not the style: with a clear pen it paints nothing.
    DrawDimensionLine(canvas, 10, 10, 10, 60, true);
    QCOMPARE(canvas.Pen.Width, 1);
    QCOMPARE(canvas.Pen.Style, TPenStyle::psClear);
    QVERIFY(PixelsOf(image, kBlack).isEmpty());

    DrawSolidLine(canvas, 20, 10, 20, 60);
    QCOMPARE(canvas.Pen.Width, 1);
    QCOMPARE(canvas.Pen.Style, TPenStyle::psSolid);
    QCOMPARE(canvas.Brush.Style, TBrushStyle::bsFDiagonal);
    QCOMPARE(PixelsOf(image, kBlack).size(), 50);

    canvas.Pen.Style = TPenStyle::psClear;
    DrawMarker(canvas, 50, 50);
    QCOMPARE(canvas.Pen.Width, 3);
    QCOMPARE(canvas.Pen.Style, TPenStyle::psSolid);
    QCOMPARE(canvas.Brush.Style, TBrushStyle::bsSolid);

    DrawLine(canvas, 70, 10, 70, 20); // a plain line keeps the 3-pixel pen
    QCOMPARE(canvas.Pixel(69, 15), kBlack);
    QCOMPARE(canvas.Pixel(71, 15), kBlack);
}

void TestGraphic::fillStaysInsideItsRegion() {
    QImage image = Blank(60, 40);
    TCanvas canvas(image);
    canvas.Pen.Color = kBlack;
    DrawLine(canvas, 10, 10, 40, 10);
    DrawLine(canvas, 40, 10, 40, 30);
    DrawLine(canvas, 40, 30, 10, 30);
    DrawLine(canvas, 10, 30, 10, 10);
    canvas.Brush.Color = kRed;
    canvas.FloodFill(20, 20, kWhite);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) {
            const bool inside = x > 10 && x < 40 && y > 10 && y < 30;
            const bool edge = (x >= 10 && x <= 40 && (y == 10 || y == 30)) ||
                              (y >= 10 && y <= 30 && (x == 10 || x == 40));
            const QRgb want = inside ? kRed : (edge ? kBlack : kWhite);
            QVERIFY2(canvas.Pixel(x, y) == want, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
}

void TestGraphic::fillDoesNotCrossDiagonalWall() {
    // Regions that touch only at corners are separate.
    QImage image = Blank(30, 30);
    TCanvas canvas(image);
    canvas.Pen.Color = kBlack;
    DrawLine(canvas, 0, 0, 30, 30);
    canvas.Brush.Color = kGrey;
    canvas.FloodFill(20, 5, kWhite);
    QCOMPARE(canvas.Pixel(29, 0), kGrey);
    QCOMPARE(canvas.Pixel(1, 0), kGrey);
    QCOMPARE(canvas.Pixel(0, 1), kWhite);
    QCOMPARE(canvas.Pixel(5, 20), kWhite);
    QCOMPARE(PixelsOf(image, kGrey).size(), (30 * 30 - 30) / 2);
}

void TestGraphic::fillDoesNothing_data() {
    QTest::addColumn<QPoint>("seed");
    QTest::newRow("seed of another colour") << QPoint(5, 5);
    QTest::newRow("seed left of the image") << QPoint(-1, 20);
    QTest::newRow("seed below the image") << QPoint(20, 40);
    QTest::newRow("seed far outside") << QPoint(2147483647, -2147483647 - 1);
}

void TestGraphic::fillDoesNothing() {
    QFETCH(QPoint, seed);
    QImage image = Blank(40, 40);
    TCanvas canvas(image);
    canvas.Pen.Color = kBlack;
    canvas.Pen.Width = 3;
    DrawLine(canvas, 5, 5, 30, 5);
    const QImage before = image.copy();
    canvas.Brush.Color = kRed;
    canvas.FloodFill(seed.x(), seed.y(), kWhite);
    QCOMPARE(image, before);
}

void TestGraphic::fillOfWholeLargeBitmap() {
    QImage image = Blank(3000, 3000);
    TCanvas canvas(image);
    canvas.Brush.Color = kGrey;
    canvas.FloodFill(1500, 1500, kWhite);
    QCOMPARE(canvas.Pixel(0, 0), kGrey);
    QCOMPARE(canvas.Pixel(2999, 2999), kGrey);
    QCOMPARE(PixelsOf(image, kWhite).size(), 0);
    // A second fill of the same canvas finds its region afresh.
    canvas.Brush.Color = kRed;
    canvas.FloodFill(0, 2999, kGrey);
    QCOMPARE(canvas.Pixel(1234, 77), kRed);
}

void TestGraphic::hatchPattern() {
    // Forward diagonal hatch over grey: only the hatch lines are painted, the ground stays; the
    // pattern is counted from the bitmap's (0, 0), also where x < y.
    QImage image = Blank(50, 40, kGrey);
    TCanvas canvas(image);
    canvas.Pen.Color = kBlack;
    DrawLine(canvas, 0, 30, 50, 30); // the region is rows 0..29
    canvas.Brush.Style = TBrushStyle::bsFDiagonal;
    canvas.Brush.Color = kBlack;
    canvas.FloodFill(3, 20, kGrey);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) {
            QRgb want = kGrey;
            if (y == 30 || (y < 30 && ((x - y) % 8 + 8) % 8 == 0))
                want = kBlack;
            QVERIFY2(canvas.Pixel(x, y) == want, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        }
}

QTEST_APPLESS_MAIN(TestGraphic)
#include "test_graphic.moc"
