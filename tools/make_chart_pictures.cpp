// Draws the chart window's eight pictures: the workpiece background, the five turned text labels
// and the two cutters; and the five labels again with English subscripts (min, max, set) in the
// folder en/ of the output folder. Run by hand with the output folder as its argument (resources/
// of the source tree); the PNGs it writes are kept there and built into the program.
//
// All sizes and positions are pixels of each picture.

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QString>
#include <QTransform>

#include <cstdio>
#include <vector>

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kToolBody(89, 89, 89);
const QColor kToolEdge(195, 195, 195);

// A smooth path through the points (Catmull-Rom curve turned into cubic segments).
QPainterPath SmoothPath(const std::vector<QPointF>& p) {
    QPainterPath path(p.front());
    for (std::size_t i = 0; i + 1 < p.size(); ++i) {
        const QPointF p0 = i == 0 ? p[i] : p[i - 1];
        const QPointF p1 = p[i];
        const QPointF p2 = p[i + 1];
        const QPointF p3 = i + 2 < p.size() ? p[i + 2] : p[i + 1];
        path.cubicTo(p1 + (p2 - p0) / 6.0, p2 - (p3 - p1) / 6.0, p2);
    }
    return path;
}

// Pixel (x, y) of our coordinates is the square whose centre QPainter calls (x + 0.5, y + 0.5).
std::vector<QPointF> Centres(std::initializer_list<QPoint> points) {
    std::vector<QPointF> out;
    for (const QPoint& p : points)
        out.emplace_back(p.x() + 0.5, p.y() + 0.5);
    return out;
}

void Stroke(QPainter& painter, const std::vector<QPointF>& points, int width) {
    QPen pen(kBlack, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(SmoothPath(points));
}

void Bar(QPainter& painter, int left, int top, int right, int bottom) {
    painter.fillRect(QRect(QPoint(left, top), QPoint(right, bottom)), kBlack);
}

// The workpiece: a fragment broken out of a longer part, the end near the axis above and the
// machined wall below. Pure black on white, no antialiasing, so that the chart's flood fills meet
// closed white regions.
QImage Background() {
    QImage image(1200, 650, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);

    // Upper piece. Right edge straight at columns 263-265 from row 41 to 102.
    Stroke(painter, Centres({{264, 60},  {264, 41},  {263, 33},  {259, 26},  {252, 22},  {240, 22},
                             {225, 25},  {205, 29},  {185, 31},  {165, 28},  {145, 24},  {130, 23},
                             {121, 26},  {118, 30},  {115, 35},  {114, 40},  {115, 55},  {118, 70},
                             {120, 85},  {124, 100}, {130, 104}, {150, 108}, {170, 112}, {185, 113},
                             {200, 112}, {220, 109}, {240, 106}, {254, 105}, {261, 103}, {264, 98},
                             {264, 80},  {264, 60}}),
           3);
    Bar(painter, 263, 41, 265, 102);

    // Dash-dot centre line at rows 69-70.
    for (auto [from, to] : {std::pair{103, 138},
                            {155, 181},
                            {198, 224},
                            {241, 278},
                            {146, 147},
                            {189, 190},
                            {232, 233}})
        Bar(painter, from, 69, to, 70);

    // Lower piece: wavy top edge (a break line), wavy left edge with two bulges, straight bottom
    // and right edges; the right edge is the machined surface at column 264.
    Stroke(painter,
           Centres({{124, 141},
                    {130, 139},
                    {140, 139},
                    {150, 142},
                    {165, 145},
                    {180, 147},
                    {190, 147},
                    {205, 145},
                    {222, 140},
                    {236, 137},
                    {244, 137},
                    {252, 139},
                    {256, 142},
                    {260, 146},
                    {263, 151},
                    {264, 157},
                    {264, 160}}),
           3);
    Stroke(painter, Centres({{124, 141}, {121, 160}, {116, 180}, {108, 200}, {105, 220}, {103, 240},
                             {102, 260}, {103, 280}, {105, 300}, {108, 320}, {116, 340}, {121, 360},
                             {123, 380}, {124, 400}, {124, 420}, {122, 440}, {119, 460}, {111, 480},
                             {106, 500}, {103, 520}, {102, 540}, {102, 560}, {104, 580}, {106, 600},
                             {113, 618}, {121, 625}, {128, 628}, {140, 628}}),
           3);
    Bar(painter, 128, 627, 265, 629);
    Bar(painter, 263, 157, 265, 629);
    painter.end();
    return image;
}

// A label written as a symbol with a subscript (the subscript may be empty), near-black on white,
// then turned 90 degrees anticlockwise so that it reads from bottom to top. width x height is the
// size of the turned picture.
QImage TurnedLabel(const QString& symbol, const QString& subscript, int width, int height) {
    // Before turning, the text runs along the picture's height.
    QImage flat(height, width, QImage::Format_RGB32);
    int symbolSize = 14;
    int subSize = 10;
    QFont symbolFont(QStringLiteral("DejaVu Sans"));
    QFont subFont(QStringLiteral("DejaVu Sans"));
    for (;; --symbolSize, subSize = std::max(6, subSize - 1)) {
        symbolFont.setPixelSize(symbolSize);
        subFont.setPixelSize(subSize);
        const int textWidth = QFontMetrics(symbolFont).horizontalAdvance(symbol) +
                              QFontMetrics(subFont).horizontalAdvance(subscript);
        if ((textWidth <= height - 1 && QFontMetrics(symbolFont).capHeight() + 5 <= width) ||
            symbolSize <= 6)
            break;
    }
    flat.fill(kWhite);
    {
        QPainter painter(&flat);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        painter.setPen(kBlack);
        const QFontMetrics sm(symbolFont);
        const QFontMetrics bm(subFont);
        const int textWidth = sm.horizontalAdvance(symbol) + bm.horizontalAdvance(subscript);
        const int x = (height - textWidth) / 2;
        const int baseline =
            subscript.isEmpty() ? (width + sm.capHeight()) / 2 : (width + sm.capHeight()) / 2 - 1;
        painter.setFont(symbolFont);
        painter.drawText(x, baseline, symbol);
        painter.setFont(subFont);
        painter.drawText(x + sm.horizontalAdvance(symbol), baseline + 3, subscript);
    }
    // The lettering keeps grey levels 2..27 on a pure white ground.
    for (int y = 0; y < flat.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(flat.scanLine(y));
        for (int x = 0; x < flat.width(); ++x) {
            const int level = qGray(row[x]);
            const int ink = level < 150 ? 2 + level * 25 / 149 : 255;
            row[x] = qRgb(ink, ink, ink);
        }
    }
    return flat.transformed(QTransform().rotate(-90));
}

void ToolPolygon(QPainter& painter, const QPolygon& polygon, const QColor& fill) {
    painter.setPen(QPen(kBlack, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(fill);
    painter.drawPolygon(QPolygonF(polygon).translated(0.5, 0.5));
}

void ToolLine(QPainter& painter, std::initializer_list<QPoint> points, int width) {
    std::vector<QPointF> p;
    for (const QPoint& q : points)
        p.emplace_back(q.x() + 0.5, q.y() + 0.5);
    painter.setPen(QPen(kBlack, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(SmoothPath(p));
}

// Leaves only the given pixels black on one row or column at the picture's border, so that the
// cutter's extreme points are exactly where the chart expects them.
void KeepOnRow(QImage& image, int y, int fromX, int toX) {
    for (int x = 0; x < image.width(); ++x)
        image.setPixelColor(x, y, x >= fromX && x <= toX ? kBlack : kWhite);
}
void KeepOnColumn(QImage& image, int x, int fromY, int toY) {
    for (int y = 0; y < image.height(); ++y)
        image.setPixelColor(x, y, y >= fromY && y <= toY ? kBlack : kWhite);
}

// External turning tool: comes from the lower right; its cutting tip is the topmost point
// (column 410 of row 0), its square end runs from there down to the leftmost point (column 0,
// rows 410-411); the shank is broken off by a wavy line.
QImage ExternalCutter() {
    QImage image(589, 714, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Body: the end face from the tip to the leftmost point, the flank down to the shank's upper
    // edge, the shank running down to the right, and the break line across it.
    const QPolygon body({{410, 1},
                         {470, 95},
                         {520, 160},
                         {587, 228},
                         {587, 420},
                         {560, 450},
                         {548, 490},
                         {520, 520},
                         {505, 560},
                         {478, 590},
                         {466, 630},
                         {440, 660},
                         {428, 700},
                         {420, 712},
                         {300, 712},
                         {1, 411},
                         {1, 410}});
    ToolPolygon(painter, body, kToolBody);
    // The light strip along the cutting edge, just inside the end face near the tip.
    const QPolygon strip({{405, 22}, {420, 40}, {60, 400}, {40, 384}});
    ToolPolygon(painter, strip, kToolEdge);
    // The edge where the head meets the shank.
    ToolLine(painter, {{470, 95}, {180, 385}}, 3);
    painter.end();
    KeepOnRow(image, 0, 410, 410);
    KeepOnColumn(image, 0, 410, 411);
    return image;
}

// Internal (boring) tool: a bar coming from the upper right, bent down into a head whose cutting
// tip is the lowest point (columns 191-194 of the last row).
QImage InternalCutter() {
    QImage image(489, 432, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QPolygon body({{488, 20},
                         {300, 20},
                         {160, 40},
                         {140, 70},
                         {150, 200},
                         {170, 330},
                         {191, 430},
                         {194, 430},
                         {250, 340},
                         {268, 250},
                         {290, 160},
                         {330, 140},
                         {488, 140},
                         {478, 120},
                         {484, 100},
                         {474, 80},
                         {486, 60},
                         {476, 40}});
    ToolPolygon(painter, body, kToolBody);
    const QPolygon strip({{176, 320}, {192, 405}, {200, 395}, {236, 330}, {226, 325}, {195, 380}});
    ToolPolygon(painter, strip, kToolEdge);
    ToolLine(painter, {{160, 180}, {280, 175}}, 3);
    painter.end();
    KeepOnRow(image, 431, 191, 194);
    return image;
}

bool Save(const QImage& image, const QString& folder, const char* name) {
    const QString path = folder + QLatin1Char('/') + QLatin1String(name);
    if (!image.convertToFormat(QImage::Format_RGB888).save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_chart_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString nalag = QStringLiteral("налаг");
    bool ok = Save(Background(), folder, "chart_background.png");
    ok = Save(TurnedLabel(QStringLiteral("D"), nalag, 17, 40), folder, "chart_D_nalag.png") && ok;
    ok = Save(TurnedLabel(QStringLiteral("T"), nalag, 17, 41), folder, "chart_T_nalag.png") && ok;
    ok = Save(TurnedLabel(QStringLiteral("D"), QStringLiteral("нб"), 17, 23), folder,
              "chart_D_nb.png") &&
         ok;
    ok = Save(TurnedLabel(QStringLiteral("D"), QStringLiteral("нм"), 17, 25), folder,
              "chart_D_nm.png") &&
         ok;
    ok = Save(TurnedLabel(QStringLiteral("T"), QString(), 14, 11), folder, "chart_T.png") && ok;
    ok = Save(ExternalCutter(), folder, "chart_cutter_external.png") && ok;
    ok = Save(InternalCutter(), folder, "chart_cutter_internal.png") && ok;
    // The same labels lettered in English at the same places; "max" and "min" are wider than
    // their Ukrainian, so their pictures are longer (they run on along their dimension line).
    const QString english = folder + QStringLiteral("/en");
    if (!QDir().mkpath(english)) {
        std::fprintf(stderr, "cannot make %s\n", qPrintable(english));
        return 1;
    }
    const QString set = QStringLiteral("set");
    ok = Save(TurnedLabel(QStringLiteral("D"), set, 17, 40), english, "chart_D_nalag.png") && ok;
    ok = Save(TurnedLabel(QStringLiteral("T"), set, 17, 41), english, "chart_T_nalag.png") && ok;
    ok = Save(TurnedLabel(QStringLiteral("D"), QStringLiteral("max"), 17, 32), english,
              "chart_D_nb.png") &&
         ok;
    ok = Save(TurnedLabel(QStringLiteral("D"), QStringLiteral("min"), 17, 32), english,
              "chart_D_nm.png") &&
         ok;
    ok = Save(TurnedLabel(QStringLiteral("T"), QString(), 14, 11), english, "chart_T.png") && ok;
    return ok ? 0 : 1;
}
