#pragma once

#include <QChar>
#include <QColor>
#include <QFont>
#include <QString>

// The look the journal's charts share, the trend and the control charts, on the screen and on
// paper: the way they write a number, their colours and the face of a picture drawn with no
// window.

// The minus sign a negative number is written with, on the charts and in the texts beside them
// (tooltips, the checked answers): U+2212, not the hyphen-minus.
inline constexpr QChar kMinusSign{0x2212};

// The text with every hyphen-minus written as the minus sign.
QString WithMinusSign(QString text);

// A number as the program writes it on a chart: `digits` decimals, the given decimal separator
// and the minus sign for a negative one.
QString ChartNumber(double value, int digits, const QString& separator);

// The carried face at a pixel size, for a chart drawn on a picture.
QFont ChartFont(int pixelSize);

namespace chart_style {

// A chart's frame, ticks and texts.
inline const QColor kInk(0, 0, 0);

// The trend of set-ups.
inline const QColor kBand(215, 230, 250);       // the set-up band D налаг ± T налаг
inline const QColor kBandEdge(120, 160, 215);   // its edges and centre line
inline const QColor kTrendLimit(120, 120, 120); // D нм and D нб
inline const QColor kTrendGrid(225, 225, 225);
inline const QColor kFailed(255, 0, 0); // the ring around a set-up that failed a condition
// The machines' series, told apart from each other and from the verdicts' green and red, also
// when printed.
inline const QColor kSeries[] = {QColor(0, 90, 200),  QColor(230, 120, 0), QColor(140, 50, 170),
                                 QColor(0, 150, 150), QColor(120, 80, 30), QColor(200, 0, 130),
                                 QColor(90, 90, 90),  QColor(110, 150, 0)};

// The control charts.
inline const QColor kZoneA(250, 222, 214); // 2σ to 3σ
inline const QColor kZoneB(252, 243, 210); // 1σ to 2σ
inline const QColor kZoneC(226, 242, 226); // within 1σ
inline const QColor kControlLimit(200, 40, 40);
inline const QColor kCentre(0, 120, 0);
inline const QColor kDrawing(90, 90, 90); // D нм and D нб
inline const QColor kSetup(0, 70, 200);   // D налаг
inline const QColor kPoint(40, 40, 40);
inline const QColor kFlag(230, 0, 0); // a point a rule flags
inline const QColor kPhase(120, 0, 160);
inline const QColor kControlGrid(230, 230, 230);
inline const QColor kBaseline(150, 150, 150); // the set-ups a phase's limits are computed from

// The control chart's picture, drawn with no window: its face's size in pixels.
inline constexpr int kPicturePixels = 12;

} // namespace chart_style
