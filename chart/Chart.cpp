#include "chart/Chart.h"

#include "core/FloatingPointError.h"
#include "core/Numbers.h"

#include <QCoreApplication>
#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kDarkGrey = qRgb(127, 127, 127);  // the drawing's tolerance field
const QRgb kLightGrey = qRgb(195, 195, 195); // shading of the workpiece
const QRgb kRed = qRgb(255, 0, 0);           // the set-up size
const QRgb kWhite = qRgb(255, 255, 255);

// Rows far outside the bitmap are held at a distance that still draws the same visible pixels,
// so that no coordinate overflows.
constexpr int kRowLimit = 16384;

int Round(long double v) {
    return RoundEven(v, kRowLimit);
}

} // namespace

int TChartValues::ValueRow(long double v) const {
    return Round((v - Min) * static_cast<long double>(ChartScale)) + BaseY;
}

TChartValues ComputeChartValues(const TSetupData& data, int surfaceKind) {
    TChartValues values;
    values.ChartValues[0] = data.D_nb;
    values.ChartValues[1] = data.D_nm;
    values.ChartValues[2] = data.D_nalag;
    for (int i = 0; i < 10; ++i)
        values.ChartValues[3 + i] = data.D[i];
    values.ValueCount = 3 + std::clamp<int>(data.N, 0, 10);
    for (int i = 0; i < values.ValueCount; ++i)
        if (!std::isfinite(values.ChartValues[i]))
            throw FloatingPointError::invalidOperation();
    values.Min = values.ChartValues[0];
    values.Max = values.ChartValues[0];
    for (int i = 1; i < values.ValueCount; ++i) {
        values.Min = std::min(values.Min, values.ChartValues[i]);
        values.Max = std::max(values.Max, values.ChartValues[i]);
    }
    const double pixels = surfaceKind == SurfaceExternal ? 400.0 : 300.0;
    const double range = values.Max - values.Min;
    if (std::isnan(range))
        throw FloatingPointError::invalidOperation();
    if (range == 0)
        throw FloatingPointError::divisionByZero();
    values.ChartScale = pixels / range;
    if (!std::isfinite(values.ChartScale))
        throw FloatingPointError::overflow();
    return values;
}

TChartPlacement DrawChart(TCanvas& canvas, const TChartValues& values, const TSetupData& data,
                          int surfaceKind) {
    const bool external = surfaceKind == SurfaceExternal;
    const int rowNm = values.ValueRow(data.D_nm);
    const int rowNb = values.ValueRow(data.D_nb);
    const int rowNalag = values.ValueRow(data.D_nalag);
    const long double nalag = data.D_nalag;
    const long double halfBand = static_cast<long double>(data.T_nalag) / 2;
    const int lowRow = values.ValueRow(nalag - halfBand);
    const int highRow = values.ValueRow(nalag + halfBand);
    TChartPlacement placement;

    canvas.Pen.Color = kBlack;

    // The drawing's tolerance field between D нм and D нб, dark grey.
    DrawSolidLine(canvas, 22, rowNm, AxisX, rowNm);
    DrawSolidLine(canvas, 22, rowNb, AxisX, rowNb);
    DrawDimensionLine(canvas, 27, rowNm, 27, rowNb, true);
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = kDarkGrey;
    canvas.FloodFill(189, rowNm + 1, kWhite);
    placement.Img_T = QPoint(14, Round((rowNm + rowNb) / 2.0L) - 5);

    // The set-up band, half the set-up tolerance either side of D налаг, hatched over the grey.
    DrawSolidLine(canvas, 62, lowRow, AxisX, lowRow);
    DrawSolidLine(canvas, 62, highRow, AxisX, highRow);
    DrawDimensionLine(canvas, 67, lowRow, 67, highRow, true);
    canvas.Brush.Style = TBrushStyle::bsFDiagonal;
    canvas.Brush.Color = kBlack;
    canvas.FloodFill(190, rowNalag, kDarkGrey);
    placement.Img_T_nalag = QPoint(55, Round((lowRow + highRow) / 2.0L) - 20);

    // Leaders of D нм, D налаг and D нб with their labels above the workpiece.
    DrawSolidLine(canvas, AxisX, rowNm, 309, rowNm);
    DrawDimensionLine(canvas, 304, 50, 304, rowNm, false);
    placement.Img_D_nm = QPoint(292, 108);

    DrawSolidLine(canvas, AxisX, rowNalag, external ? 884 : 737, rowNalag);
    DrawDimensionLine(canvas, 344, 50, 344, rowNalag, false);
    placement.Img_D_nalag = QPoint(332, 93);

    DrawSolidLine(canvas, AxisX, rowNb, 389, rowNb);
    DrawDimensionLine(canvas, 384, 50, 384, rowNb, false);
    placement.Img_D_nb = QPoint(372, 110);

    // The measured test parts, in their order, then the set-up size in red.
    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = kBlack;
    for (int j = 0; j < values.ValueCount - 3; ++j)
        DrawMarker(canvas, AxisX, values.ValueRow(data.D[j]));
    canvas.Pen.Color = kRed;
    canvas.Brush.Color = kRed;
    DrawMarker(canvas, AxisX, rowNalag);

    // The cutter touches the set-up size line: the external one from below, the internal one
    // from above.
    placement.Img_riz_zovn_Top = rowNalag;
    placement.Img_riz_vnutr_Top = rowNalag - 432;

    canvas.Brush.Style = TBrushStyle::bsSolid;
    canvas.Brush.Color = kLightGrey;
    if (external) {
        placement.ExternalCutterVisible = true;
        canvas.FloodFill(189, rowNm - 1, kWhite);
        canvas.FloodFill(189, 50, kWhite);
        canvas.FloodFill(189, rowNb + 1, kWhite);
    } else {
        placement.InternalCutterVisible = true;
        canvas.FloodFill(164, 623, kWhite);
    }
    return placement;
}

std::vector<Message> ChartMarkTexts(const TChartValues& values, const std::vector<ChartMark>& marks,
                                    int surfaceKind, QPoint at) {
    std::vector<Message> markers;
    const ChartMark* other = nullptr;
    const auto within = [&](int left, int right, int top, int bottom) {
        return at.x() >= left && at.x() <= right && at.y() >= top && at.y() <= bottom;
    };
    for (const ChartMark& mark : marks) {
        const int low = values.ValueRow(mark.low);
        const int high = values.ValueRow(mark.high);
        switch (mark.kind) {
        case ChartMark::SetupSize:
        case ChartMark::Part:
            // A marker is a disc of 13 pixels drawn with a 3-pixel pen, centred on the axis.
            if (within(AxisX - 8, AxisX + 8, low - 8, low + 8))
                markers.push_back(mark.text);
            break;
        case ChartMark::LowerLimit:
        case ChartMark::UpperLimit: {
            // The limit line from the tolerance field to its leader.
            const int right = mark.kind == ChartMark::LowerLimit ? 309 : 389;
            if (!other && within(22, right, low - 2, low + 2))
                other = &mark;
            break;
        }
        case ChartMark::SetupBand:
            if (!other && within(62, AxisX, std::min(low, high), std::max(low, high)))
                other = &mark;
            break;
        case ChartMark::Tolerance:
            if (!other && within(22, AxisX, std::min(low, high), std::max(low, high)))
                other = &mark;
            break;
        }
    }
    // The set-up size line runs on to the cutter's tip.
    if (markers.empty() && !other && !marks.empty()) {
        const int row = values.ValueRow(marks.front().low);
        if (within(AxisX, surfaceKind == SurfaceExternal ? 884 : 737, row - 2, row + 2))
            other = &marks.front();
    }
    if (markers.empty() && other)
        markers.push_back(other->text);
    return markers;
}

QImage TransparentPicture(const QImage& picture) {
    if (picture.isNull())
        return QImage();
    QImage shown = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = shown.pixel(0, shown.height() - 1) | 0xff000000u;
    for (int y = 0; y < shown.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(shown.scanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if ((row[x] | 0xff000000u) == key)
                row[x] = 0;
        }
    }
    return shown;
}

QString ChartPicture(const QString& name) {
    const QString designed = QStringLiteral(":/chart/");
    //: The resource folder of the chart's pictures lettered in this language: ":/chart/" holds the
    //: Ukrainian ones, ":/chart/en/" the English ones.
    const QString folder = QCoreApplication::translate("ChartPictures", ":/chart/");
    if (folder != designed && folder.startsWith(designed) && QFile::exists(folder + name))
        return folder + name;
    return designed + name;
}

QImage ComposeChart(const TSetupData& data, int surfaceKind) {
    QImage bitmap = QImage(QStringLiteral(":/chart/chart_background.png"))
                        .convertToFormat(QImage::Format_RGB32);
    const TChartValues values = ComputeChartValues(data, surfaceKind);
    TCanvas canvas(bitmap);
    const TChartPlacement place = DrawChart(canvas, values, data, surfaceKind);

    // The pictures are placed in window coordinates, in the window's order from bottom to top.
    QPainter painter(&bitmap);
    const auto put = [&](const char* file, QPoint at, bool transparent) {
        const QImage picture(ChartPicture(QString::fromLatin1(file)));
        painter.drawImage(at - ChartBitmapOrigin,
                          transparent ? TransparentPicture(picture) : picture);
    };
    put("chart_D_nalag.png", place.Img_D_nalag, false);
    put("chart_T_nalag.png", place.Img_T_nalag, false);
    put("chart_D_nb.png", place.Img_D_nb, false);
    put("chart_D_nm.png", place.Img_D_nm, false);
    put("chart_T.png", place.Img_T, false);
    if (place.ExternalCutterVisible) {
        put("chart_cutter_external.png", QPoint(ExternalCutterLeft, place.Img_riz_zovn_Top), true);
    }
    if (place.InternalCutterVisible) {
        put("chart_cutter_internal.png", QPoint(InternalCutterLeft, place.Img_riz_vnutr_Top), true);
    }
    painter.end();
    return bitmap;
}

QImage ChartView(const QImage& composed) {
    return composed.copy(QRect(QPoint(0, 0), ChartViewSize));
}
