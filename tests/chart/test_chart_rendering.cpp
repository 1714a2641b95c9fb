// The drawing of a set-up over the shipped workpiece picture, compared pixel by pixel.

#include "chart/Chart.h"
#include "core/FloatingPointError.h"
#include "tests/chart/ChartTestData.h"

#include <QTest>

namespace {

const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kDarkGrey = qRgb(127, 127, 127);
const QRgb kLightGrey = qRgb(195, 195, 195);
const QRgb kRed = qRgb(255, 0, 0);

struct Drawn {
    QImage image;
    TChartValues values;
    TChartPlacement placement;
    QRgb at(int x, int y) const { return image.pixel(x, y) | 0xff000000u; }
};

Drawn Draw(const TSetupData& record, int kind) {
    Drawn d;
    d.image = ShippedBackground();
    d.values = ComputeChartValues(record, kind);
    TCanvas canvas(d.image);
    d.placement = DrawChart(canvas, d.values, record, kind);
    return d;
}

QString At(int x, int y) {
    return QStringLiteral("pixel %1,%2").arg(x).arg(y);
}

} // namespace

Q_DECLARE_METATYPE(TSetupData)

class TestChartRendering : public QObject {
    Q_OBJECT
private slots:
    void defaultRecordIsTheProgramsOwn();
    void rows_data();
    void rows();
    void externalDefault();
    void externalMarkers();
    void externalPicturePositions();
    void internalDefault();
    void measurementAboveLargestSize();
    void secondDrawingIsIdentical();
    void emptyRangeFailsBeforeDrawing_data();
    void emptyRangeFailsBeforeDrawing();
    void zeroLengthDimensionLinesDoNotStopTheDrawing();
    void zeroMeasurementKeepsLaterMarkers();
    void setUpBelowLargestSizeGetsNoHatching();
    void absurdValuesDoNotCrash();
};

void TestChartRendering::defaultRecordIsTheProgramsOwn() {
    const TSetupData r = DefaultRecord(SurfaceExternal);
    QCOMPARE(r.N, 6);
    // The calculation stores exactly these.
    QCOMPARE(r.T_nalag, 0.060738695793263991);
    QCOMPARE(r.D_nalag, 39.918369347896636);
}

void TestChartRendering::rows_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("named"); // D нм, D нб, D налаг, low, high
    QTest::addColumn<QList<int>>("markers");
    QTest::newRow("external") << int(SurfaceExternal) << QList<int>{228, 628, 424, 348, 500}
                              << QList<int>{303, 503, 403, 353, 553, 528};
    // 300 pixels over the same range; D налаг is measured from D нб for a bore.
    QTest::newRow("internal") << int(SurfaceInternal) << QList<int>{228, 528, 381, 324, 438}
                              << QList<int>{284, 434, 359, 322, 472, 453};
}

void TestChartRendering::rows() {
    QFETCH(int, kind);
    QFETCH(QList<int>, named);
    QFETCH(QList<int>, markers);
    const TSetupData r = DefaultRecord(kind);
    const TChartValues v = ComputeChartValues(r, kind);
    QCOMPARE(v.ValueCount, 9);
    QCOMPARE(v.Min, 39.84);
    QCOMPARE(v.Max, 40.0);
    const long double half = static_cast<long double>(r.T_nalag) / 2;
    QCOMPARE((QList<int>{v.ValueRow(r.D_nm), v.ValueRow(r.D_nb), v.ValueRow(r.D_nalag),
                         v.ValueRow(r.D_nalag - half), v.ValueRow(r.D_nalag + half)}),
             named);
    QList<int> got;
    for (int j = 0; j < r.N; ++j)
        got << v.ValueRow(r.D[j]);
    QCOMPARE(got, markers);
}

void TestChartRendering::externalDefault() {
    const Drawn d = Draw(DefaultRecord(SurfaceExternal), SurfaceExternal);
    // Tolerance field lines from column 22 to the machined edge, the end pixel left out.
    for (int y : {228, 628}) {
        QCOMPARE(d.at(22, y), kBlack);
        QCOMPARE(d.at(21, y), kWhite);
        QCOMPARE(d.at(90, y), kBlack);
    }
    // Its dimension line at column 27, arrows at both ends.
    QCOMPARE(d.at(27, 400), kBlack);
    QCOMPARE(d.at(28, 231), kBlack);
    QCOMPARE(d.at(26, 231), kBlack);
    QCOMPARE(d.at(28, 625), kBlack);
    QCOMPARE(d.at(26, 625), kBlack);
    // Band lines from column 62.
    for (int y : {348, 500}) {
        QCOMPARE(d.at(62, y), kBlack);
        QCOMPARE(d.at(61, y), kWhite);
        QCOMPARE(d.at(67, y + (y == 348 ? 5 : -5)), kBlack);
    }
    // Dark grey field outside the band, black hatching over grey inside it.
    QCOMPARE(d.at(189, 300), kDarkGrey);
    QCOMPARE(d.at(150, 560), kDarkGrey);
    for (int y = 360; y < 380; ++y)
        for (int x = 150; x < 200; ++x)
            QVERIFY2(d.at(x, y) == (((x - y) % 8 + 8) % 8 == 0 ? kBlack : kDarkGrey),
                     qPrintable(At(x, y)));
    // Light grey above the field and in the upper piece; the fill below D нб finds no white.
    QCOMPARE(d.at(189, 200), kLightGrey);
    QCOMPARE(d.at(189, 50), kLightGrey);
    QCOMPARE(d.at(150, 95), kLightGrey);
    QCOMPARE(d.at(189, 629), kBlack);
    QCOMPARE(d.at(189, 640), kWhite);
    // Outside the workpiece nothing is shaded.
    QCOMPARE(d.at(80, 300), kWhite);
    QCOMPARE(d.at(500, 300), kWhite);
    // Leaders: D нм to column 308, D налаг to 883, D нб to 388; vertical dimension lines from
    // row 50 with an arrow at the lower end only.
    QCOMPARE(d.at(308, 228), kBlack);
    QCOMPARE(d.at(309, 228), kWhite);
    QCOMPARE(d.at(883, 424), kBlack);
    QCOMPARE(d.at(884, 424), kWhite);
    QCOMPARE(d.at(388, 628), kBlack);
    QCOMPARE(d.at(389, 628), kWhite);
    for (int x : {304, 344, 384}) {
        QCOMPARE(d.at(x, 50), kBlack);
        QCOMPARE(d.at(x, 49), kWhite);
        QCOMPARE(d.at(x + 1, 52), kWhite); // no arrow at the upper end
    }
    QCOMPARE(d.at(302, 222), kBlack);
    QCOMPARE(d.at(306, 222), kBlack);
}

void TestChartRendering::externalMarkers() {
    const Drawn d = Draw(DefaultRecord(SurfaceExternal), SurfaceExternal);
    for (int row : {303, 503, 403, 353, 553, 528}) {
        // A black disc 14 pixels across around (264, row), the machined edge through it.
        for (int x = 258; x <= 269; ++x)
            QVERIFY2(d.at(x, row - 1) == kBlack, qPrintable(At(x, row - 1)));
        QCOMPARE(d.at(257, row), kBlack);
        QCOMPARE(d.at(270, row), kBlack);
        QCOMPARE(d.at(264, row - 7), kBlack);
        QCOMPARE(d.at(271, row), kWhite);
        QVERIFY(d.at(255, row) != kBlack);
    }
    // The set-up size in red, drawn last, over its own line.
    for (int x = 258; x <= 269; ++x)
        QVERIFY2(d.at(x, 423) == kRed, qPrintable(At(x, 423)));
    QCOMPARE(d.at(264, 424), kRed);
    QCOMPARE(d.at(271, 424), kBlack);
}

void TestChartRendering::externalPicturePositions() {
    const Drawn d = Draw(DefaultRecord(SurfaceExternal), SurfaceExternal);
    const TChartPlacement& p = d.placement;
    QCOMPARE(p.Img_T, QPoint(14, 423));
    QCOMPARE(p.Img_T_nalag, QPoint(55, 404));
    QCOMPARE(p.Img_D_nm, QPoint(292, 108));
    QCOMPARE(p.Img_D_nalag, QPoint(332, 93));
    QCOMPARE(p.Img_D_nb, QPoint(372, 110));
    QCOMPARE(p.Img_riz_zovn_Top, 424);
    QCOMPARE(p.Img_riz_vnutr_Top, 424 - 432);
    QVERIFY(p.ExternalCutterVisible);
    QVERIFY(!p.InternalCutterVisible);
}

void TestChartRendering::internalDefault() {
    const Drawn d = Draw(DefaultRecord(SurfaceInternal), SurfaceInternal);
    // The set-up line ends where the boring tool's tip sits.
    QCOMPARE(d.at(736, 381), kBlack);
    QCOMPARE(d.at(737, 381), kWhite);
    QCOMPARE(d.at(300, 528), kBlack); // D нб leader
    // Only the wall below the lowest line is shaded; above the field and the upper piece stay.
    QCOMPARE(d.at(164, 623), kLightGrey);
    QCOMPARE(d.at(189, 560), kLightGrey);
    QCOMPARE(d.at(189, 200), kWhite);
    QCOMPARE(d.at(189, 50), kWhite);
    QCOMPARE(d.at(189, 300), kDarkGrey);
    QCOMPARE(d.at(264, 380), kRed);
    const TChartPlacement& p = d.placement;
    QVERIFY(p.InternalCutterVisible);
    QVERIFY(!p.ExternalCutterVisible);
    QCOMPARE(p.Img_riz_vnutr_Top, 381 - 432);
    QCOMPARE(p.Img_T, QPoint(14, 373));
    QCOMPARE(p.Img_T_nalag, QPoint(55, 361));
}

void TestChartRendering::measurementAboveLargestSize() {
    TSetupData r = DefaultRecord(SurfaceExternal);
    r.D[1] = 40.04; // the second part came out above D нб
    const Drawn d = Draw(r, SurfaceExternal);
    QCOMPARE(d.values.Max, 40.04);
    const int rowNb = d.values.ValueRow(r.D_nb);
    QCOMPARE(rowNb, 548);
    QCOMPARE(d.values.ValueRow(40.04), 628);
    // The field ends at D нб; below it the wall is shaded light grey down to the bottom edge.
    QCOMPARE(d.at(189, 547), kDarkGrey);
    QCOMPARE(d.at(189, 548), kBlack);
    QCOMPARE(d.at(189, 549), kLightGrey);
    QCOMPARE(d.at(189, 626), kLightGrey);
    QCOMPARE(d.at(264, 627), kBlack); // its marker, on the bottom edge
    QCOMPARE(d.at(270, 627), kBlack);
}

void TestChartRendering::secondDrawingIsIdentical() {
    // Each opening draws on a copy of the clean picture, so two openings give the same bitmap.
    const QImage clean = ShippedBackground();
    QImage shown = clean;
    const TSetupData r = DefaultRecord(SurfaceExternal);
    QImage copy = shown;
    {
        TCanvas canvas(shown);
        DrawChart(canvas, ComputeChartValues(r, SurfaceExternal), r, SurfaceExternal);
    }
    const QImage first = shown.copy();
    shown = copy;
    QCOMPARE(shown, clean);
    TCanvas canvas(shown);
    canvas.Pen.Color = qRgb(255, 0, 0); // the pen and brush left by the previous drawing
    canvas.Pen.Width = 3;
    canvas.Brush.Color = qRgb(195, 195, 195);
    DrawChart(canvas, ComputeChartValues(r, SurfaceExternal), r, SurfaceExternal);
    QCOMPARE(shown, first);
    QVERIFY(first != clean);
}

void TestChartRendering::emptyRangeFailsBeforeDrawing_data() {
    QTest::addColumn<TSetupData>("record");
    TSetupData allEqual = DefaultRecord(SurfaceExternal);
    allEqual.D_nb = allEqual.D_nm = allEqual.D_nalag = 40;
    allEqual.D = {40, 40, 40, 40, 40, 40, 0, 0, 0, 0};
    QTest::newRow("every value equal") << allEqual;
    TSetupData nothing;
    QTest::newRow("record before any run") << nothing;
}

void TestChartRendering::emptyRangeFailsBeforeDrawing() {
    QFETCH(TSetupData, record);
    try {
        ComputeChartValues(record, SurfaceExternal);
        QFAIL("no error");
    } catch (const FloatingPointError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Floating point division by zero"));
    }
}

void TestChartRendering::zeroLengthDimensionLinesDoNotStopTheDrawing() {
    // A mistyped measurement stretches the range so far that D нм, D нб and the band all fall
    // on row 228: the dimension lines have no length, get no arrowheads, and the drawing goes
    // on to the markers, the set-up size and the shading.
    TSetupData r = DefaultRecord(SurfaceExternal);
    r.D[5] = 400;
    const Drawn d = Draw(r, SurfaceExternal);
    const TSetupData& s = r;
    QCOMPARE(d.values.ValueRow(s.D_nm), 228);
    QCOMPARE(d.values.ValueRow(s.D_nb), 228);
    const long double half = static_cast<long double>(s.T_nalag) / 2;
    QCOMPARE(d.values.ValueRow(s.D_nalag - half), d.values.ValueRow(s.D_nalag + half));
    for (int y = 229; y < 245; ++y)
        for (int x = 20; x < 75; ++x)
            QVERIFY2(d.at(x, y) != kBlack, qPrintable(At(x, y)));
    QCOMPARE(d.at(270, 628), kBlack);     // the 400 mm part at the bottom
    QCOMPARE(d.at(264, 227), kRed);       // the set-up size, drawn after the markers
    QCOMPARE(d.at(189, 200), kLightGrey); // shading done
    QVERIFY(d.placement.ExternalCutterVisible);
}

void TestChartRendering::zeroMeasurementKeepsLaterMarkers() {
    // The count of plotted values comes from N, not from the first zero among them.
    TSetupData r = DefaultRecord(SurfaceExternal);
    r.D[1] = 0;
    const Drawn d = Draw(r, SurfaceExternal);
    QCOMPARE(d.values.ValueCount, 9);
    QCOMPARE(d.values.Min, 0.0);
    QCOMPARE(d.values.ValueRow(0.0), 228);
    // The zero part's marker at the top, the others at the bottom of the range.
    QCOMPARE(d.at(264, 227), kBlack);
    QCOMPARE(d.at(257, 228), kBlack);
    QCOMPARE(d.values.ValueRow(r.D[5]), 628);
    QCOMPARE(d.at(264, 634), kBlack);
}

void TestChartRendering::setUpBelowLargestSizeGetsNoHatching() {
    // A tight tolerance against a coarse instrument: D налаг lies below D нб, the hatch seed is
    // not in the grey field, and the shading below D нб covers the white part of the band.
    const TSetupData r = ComputedRecord(39.84, 39.86, {39.85, 39.851, 39.852, 39.853, 39.854}, 0.05,
                                        0.0225, SurfaceExternal);
    const Drawn d = Draw(r, SurfaceExternal);
    const int rowNb = d.values.ValueRow(r.D_nb);
    const int rowNalag = d.values.ValueRow(r.D_nalag);
    const int lowRow = d.values.ValueRow(r.D_nalag - static_cast<long double>(r.T_nalag) / 2);
    QVERIFY(rowNalag > rowNb);
    QVERIFY(lowRow < rowNb);
    int black = 0;
    for (int y = lowRow + 1; y < rowNb; ++y)
        for (int x = 150; x < 200; ++x)
            black += d.at(x, y) == kBlack;
    QCOMPARE(black, 0);
    QCOMPARE(d.at(189, rowNb + 3), kLightGrey);
}

void TestChartRendering::absurdValuesDoNotCrash() {
    TSetupData r = DefaultRecord(SurfaceExternal);
    r.D_nalag = 1e300;
    r.T_nalag = -1e300;
    r.D[0] = -1e300;
    Drawn d = Draw(r, SurfaceExternal);
    QCOMPARE(d.image.size(), QSize(1200, 650));
    r.N = 1000;
    d = Draw(r, SurfaceInternal);
    QCOMPARE(d.values.ValueCount, 13);
    r.D[3] = std::numeric_limits<double>::quiet_NaN();
    QVERIFY_THROWS_EXCEPTION(FloatingPointError, ComputeChartValues(r, SurfaceExternal));
}

QTEST_APPLESS_MAIN(TestChartRendering)
#include "test_chart_rendering.moc"
