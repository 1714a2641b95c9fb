#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>

#include <cstdint>
#include <vector>

// A small canvas over a QImage with the drawing rules the chart depends on: lines that paint their
// start pixel and not their end pixel, circles in a bounding box whose right and bottom edges are
// exclusive, and a surface flood fill. Every pixel write is clipped to the image. Coordinates are
// pixels of the bitmap.

enum class TPenStyle { psSolid, psClear };
enum class TBrushStyle { bsSolid, bsClear, bsFDiagonal };

struct TPen {
    QRgb Color = qRgb(0, 0, 0);
    TPenStyle Style = TPenStyle::psSolid;
    int Width = 1;
};

// A hatch brush is always used with a transparent ground: only its lines are painted.
struct TBrush {
    QRgb Color = qRgb(255, 255, 255);
    TBrushStyle Style = TBrushStyle::bsSolid;
};

class TCanvas {
public:
    // The image is converted to 32-bit RGB if it is in another format.
    explicit TCanvas(QImage& image);

    TPen Pen;
    TBrush Brush;
    QPoint PenPos;

    void MoveTo(int x, int y) { PenPos = QPoint(x, y); }
    // Draws from PenPos to (x, y) with the pen, leaving (x, y) as the new PenPos.
    void LineTo(int x, int y);
    // Circle or ellipse in the box (x1, y1)-(x2, y2), right and bottom exclusive, outlined with the
    // pen and filled with the brush.
    void Ellipse(int x1, int y1, int x2, int y2);
    // Paints with the brush the 4-connected region of pixels of `color` that holds (x, y); does
    // nothing when (x, y) is outside the image or not of that colour.
    void FloodFill(int x, int y, QRgb color);

    QImage& Image() { return image_; }
    QRgb Pixel(int x, int y) const;

private:
    void PenDot(int x, int y);
    void BrushPixel(int x, int y);
    void SetPixel(int x, int y, QRgb color) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            reinterpret_cast<QRgb*>(image_.scanLine(y))[x] = color | 0xff000000u;
    }

    QImage& image_;
    int width_ = 0;
    int height_ = 0;
    struct Span {
        int y, left, right;
    };
    std::vector<Span> spans_;
    std::vector<QPoint> seeds_;
};

// The chart's drawing routines. Each draws with the canvas's current pen and brush and changes
// only the properties named.

// Moves to (x1, y1) and draws a line to (x2, y2).
void DrawLine(TCanvas& canvas, int x1, int y1, int x2, int y2);
// Pen style solid, pen width 1, then DrawLine.
void DrawSolidLine(TCanvas& canvas, int x1, int y1, int x2, int y2);
// Pen style solid, pen width 3; circle in the box (x - 6, y - 6)-(x + 6, y + 6); then brush style
// solid.
void DrawMarker(TCanvas& canvas, int x, int y);
// An open arrowhead with its tip at (x1, y1) and barbs 10 pixels back towards (x2, y2), 3 pixels
// either side of the line. Draws nothing when the two points coincide (no direction).
void DrawArrowHead(TCanvas& canvas, int x1, int y1, int x2, int y2);
// Pen width 1; the line, an arrowhead at (x1, y1) when bothEnds, always one at (x2, y2).
void DrawDimensionLine(TCanvas& canvas, int x1, int y1, int x2, int y2, bool bothEnds);
