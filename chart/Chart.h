#pragma once

#include "chart/Canvas.h"
#include "core/Report.h"
#include "core/SetupData.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <array>
#include <string>
#include <vector>

// The drawing of a set-up over the workpiece picture. Coordinates are pixels of the background
// bitmap unless said to be window coordinates (window = bitmap + 8 in x, the same in y).

inline constexpr int AxisX = 264; // column of the machined edge: markers are centred on it
inline constexpr int BaseY = 228; // row of the smallest plotted value

// The chart window's layout, in window coordinates: the picture control showing the bitmap lies
// at ChartBitmapOrigin and shows ChartViewSize pixels of it; the cutters' columns are fixed.
inline constexpr QPoint ChartBitmapOrigin(8, 0);
inline constexpr QSize ChartViewSize(1012, 641);
inline constexpr int ExternalCutterLeft = 482;
inline constexpr int InternalCutterLeft = 552;

// The chart's working values, filled afresh at every opening.
struct TChartValues {
    // V[1..13] at indices 0..12: D нб, D нм, D налаг, then the measurements D1..D10.
    std::array<double, 13> ChartValues{};
    int ValueCount = 0;
    double Min = 0;
    double Max = 0;
    double ChartScale = 0; // pixels per millimetre

    // Row of a value: larger values lie lower. Evaluated in extended precision.
    int ValueRow(long double v) const;
};

// Fills the working values from the record. ValueCount is 3 + N, so a measurement of exactly 0
// still counts. Throws FloatingPointError when the plotted range is empty (division by zero) or
// too small to give a finite scale, before anything is drawn.
TChartValues ComputeChartValues(const TSetupData& data, int surfaceKind);

// Where the drawing puts the window's pictures (window coordinates).
struct TChartPlacement {
    QPoint Img_T;
    QPoint Img_T_nalag;
    QPoint Img_D_nm;
    QPoint Img_D_nalag;
    QPoint Img_D_nb;
    int Img_riz_zovn_Top = 0;
    int Img_riz_vnutr_Top = 0;
    bool ExternalCutterVisible = false;
    bool InternalCutterVisible = false;
};

// What lies under a point of the bitmap, for a tooltip: the messages of the markers under it (the
// set-up size, then the parts in their order), else of the first limit line, the set-up band or
// the tolerance field there; nothing elsewhere. `marks` is ChartMarks of the drawn record.
std::vector<Message> ChartMarkTexts(const TChartValues& values, const std::vector<ChartMark>& marks,
                                    int surfaceKind, QPoint at);

// Draws the tolerance field, the set-up band, the dimension lines, the test parts, the set-up
// size and the workpiece shading onto the canvas, and says where the pictures go. The surface
// kind is the surface list's index: 0 external, anything else is drawn as internal.
TChartPlacement DrawChart(TCanvas& canvas, const TChartValues& values, const TSetupData& data,
                          int surfaceKind);

// A picture as a transparent picture control shows it: every pixel of the colour of its
// bottom-left pixel is clear, so that what lies below shows through. A null picture stays null.
QImage TransparentPicture(const QImage& picture);

// The chart of a run as the chart window shows it, on the whole 1200 x 650 pixel bitmap: the
// drawing over the background picture, with the marker pictures and the transparent cutter
// picture placed where the window places them. Throws FloatingPointError as DrawChart's
// opening does, when the chart cannot be drawn.
QImage ComposeChart(const TSetupData& data, int surfaceKind);

// The resource path of one of the chart's pictures by its file name ("chart_D_nb.png"): the one
// lettered in the language of the texts where there is one (the chart's catalogue names the
// folder of each language's pictures), else the designed one under ":/chart/".
QString ChartPicture(const QString& name);

// The part of a composed chart that the chart window's picture control shows.
QImage ChartView(const QImage& composed);
