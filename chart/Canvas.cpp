#include "chart/Canvas.h"

#include "core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Marks of the flood fill: kept from fill to fill (every canvas of the one drawing thread shares
// them) and cleared span by span after each fill, so a fill never clears a whole bitmap's worth.
std::vector<std::uint8_t>& FillMarks() {
    static thread_local std::vector<std::uint8_t> marks;
    return marks;
}

} // namespace

TCanvas::TCanvas(QImage& image) : image_(image) {
    if (image_.format() != QImage::Format_RGB32)
        image_ = image_.convertToFormat(QImage::Format_RGB32);
    width_ = image_.width();
    height_ = image_.height();
}

QRgb TCanvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x] | 0xff000000u;
}

void TCanvas::PenDot(int x, int y) {
    const int w = Pen.Width < 1 ? 1 : (Pen.Width > 64 ? 64 : Pen.Width);
    if (w == 1) {
        SetPixel(x, y, Pen.Color);
        return;
    }
    // A wide pen paints a w x w square centred on the 1-pixel path.
    const int from = -(w - 1) / 2;
    for (int dy = from; dy < from + w; ++dy)
        for (int dx = from; dx < from + w; ++dx)
            SetPixel(x + dx, y + dy, Pen.Color);
}

void TCanvas::BrushPixel(int x, int y) {
    switch (Brush.Style) {
    case TBrushStyle::bsSolid:
        SetPixel(x, y, Brush.Color);
        break;
    case TBrushStyle::bsFDiagonal:
        // Lines running down to the right, every 8 pixels, counted from the bitmap's (0, 0).
        if (((x - y) & 7) == 0)
            SetPixel(x, y, Brush.Color);
        break;
    case TBrushStyle::bsClear:
        break;
    }
}

void TCanvas::LineTo(int x2, int y2) {
    const int x1 = PenPos.x();
    const int y1 = PenPos.y();
    PenPos = QPoint(x2, y2);
    if (Pen.Style == TPenStyle::psClear)
        return;
    const std::int64_t dx = std::int64_t(x2) - x1;
    const std::int64_t dy = std::int64_t(y2) - y1;
    const std::int64_t adx = std::llabs(dx);
    const std::int64_t ady = std::llabs(dy);
    // Steps far outside the image paint nothing; only the part that can be seen is walked.
    auto visibleSteps = [](std::int64_t from, std::int64_t sign, std::int64_t count,
                           std::int64_t size, std::int64_t& first, std::int64_t& last) {
        const std::int64_t lo = -64;
        const std::int64_t hi = size + 64;
        if (sign > 0) {
            first = std::max<std::int64_t>(0, lo - from);
            last = std::min<std::int64_t>(count, hi - from);
        } else {
            first = std::max<std::int64_t>(0, from - hi + 1);
            last = std::min<std::int64_t>(count, from - lo + 1);
        }
    };
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (adx >= ady) {
        const std::int64_t sx = dx > 0 ? 1 : -1;
        visibleSteps(x1, sx, adx, width_, first, last);
        for (std::int64_t i = first; i < last; ++i) {
            const std::int64_t y = y1 + LineOffset(i, dy, adx);
            PenDot(static_cast<int>(x1 + sx * i),
                   static_cast<int>(std::clamp<std::int64_t>(y, -1000000, 1000000)));
        }
    } else {
        const std::int64_t sy = dy > 0 ? 1 : -1;
        visibleSteps(y1, sy, ady, height_, first, last);
        for (std::int64_t i = first; i < last; ++i) {
            const std::int64_t x = x1 + LineOffset(i, dx, ady);
            PenDot(static_cast<int>(std::clamp<std::int64_t>(x, -1000000, 1000000)),
                   static_cast<int>(y1 + sy * i));
        }
    }
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const std::int64_t w = std::int64_t(x2) - x1;
    const std::int64_t h = std::int64_t(y2) - y1;
    if (w < 1 || h < 1)
        return;
    // Skip boxes that cannot touch the image.
    if (x2 < -64 || y2 < -64 || x1 > width_ + 64 || y1 > height_ + 64)
        return;
    // Work in doubled coordinates: pixel (x, y) has its centre at 2x + 1 - (x1 + x2), which is
    // an odd or even integer; the shape is the set of pixel centres inside the ellipse that
    // touches the box's edges.
    const double rx = double(w);
    const double ry = double(h);
    auto inside = [&](std::int64_t x, std::int64_t y) {
        if (x < x1 || x >= x2 || y < y1 || y >= y2)
            return false;
        const double u = double(2 * x + 1 - std::int64_t(x1) - x2) / rx;
        const double v = double(2 * y + 1 - std::int64_t(y1) - y2) / ry;
        return u * u + v * v <= 1.0;
    };
    auto outline = [&](std::int64_t x, std::int64_t y) {
        return inside(x, y) &&
               (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1));
    };
    // Only the rows and columns that can reach the image are visited.
    const std::int64_t fromX = std::max<std::int64_t>(x1, -64);
    const std::int64_t toX = std::min<std::int64_t>(x2, width_ + 64);
    const std::int64_t fromY = std::max<std::int64_t>(y1, -64);
    const std::int64_t toY = std::min<std::int64_t>(y2, height_ + 64);
    const bool pen = Pen.Style != TPenStyle::psClear;
    for (std::int64_t y = fromY; y < toY; ++y)
        for (std::int64_t x = fromX; x < toX; ++x)
            if (inside(x, y) && !(pen && outline(x, y)))
                BrushPixel(int(x), int(y));
    if (!pen)
        return;
    for (std::int64_t y = fromY; y < toY; ++y)
        for (std::int64_t x = fromX; x < toX; ++x)
            if (outline(x, y))
                PenDot(int(x), int(y));
}

void TCanvas::FloodFill(int x, int y, QRgb color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    color |= 0xff000000u;
    if (Pixel(x, y) != color)
        return;
    std::vector<std::uint8_t>& fillMarks = FillMarks();
    const std::size_t size = std::size_t(width_) * std::size_t(height_);
    if (fillMarks.size() != size)
        fillMarks.assign(size, 0); // all clear again after every fill
    auto matches = [&](const QRgb* row, const std::uint8_t* marks, int cx) {
        return (row[cx] | 0xff000000u) == color && marks[cx] == 0;
    };

    // First find the region, span by span, then paint it: a hatch brush leaves most pixels in the
    // colour being filled, so the region cannot be told by the new colour.
    spans_.clear();
    seeds_.clear();
    seeds_.push_back(QPoint(x, y));
    while (!seeds_.empty()) {
        const QPoint seed = seeds_.back();
        seeds_.pop_back();
        const int sy = seed.y();
        const QRgb* row = reinterpret_cast<const QRgb*>(image_.constScanLine(sy));
        std::uint8_t* marks = fillMarks.data() + std::size_t(sy) * width_;
        if (!matches(row, marks, seed.x()))
            continue;
        int left = seed.x();
        while (left > 0 && matches(row, marks, left - 1))
            --left;
        int right = seed.x();
        while (right + 1 < width_ && matches(row, marks, right + 1))
            ++right;
        for (int cx = left; cx <= right; ++cx)
            marks[cx] = 1;
        spans_.push_back(Span{sy, left, right});
        for (int ny : {sy - 1, sy + 1}) {
            if (ny < 0 || ny >= height_)
                continue;
            const QRgb* nrow = reinterpret_cast<const QRgb*>(image_.constScanLine(ny));
            const std::uint8_t* nmarks = fillMarks.data() + std::size_t(ny) * width_;
            int cx = left;
            while (cx <= right) {
                if (matches(nrow, nmarks, cx)) {
                    seeds_.push_back(QPoint(cx, ny));
                    while (cx <= right && matches(nrow, nmarks, cx))
                        ++cx;
                } else {
                    ++cx;
                }
            }
        }
    }
    for (const Span& span : spans_) {
        std::uint8_t* marks = fillMarks.data() + std::size_t(span.y) * width_;
        std::fill(marks + span.left, marks + span.right + 1, std::uint8_t(0));
        QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(span.y));
        const QRgb paint = Brush.Color | 0xff000000u;
        switch (Brush.Style) {
        case TBrushStyle::bsSolid:
            std::fill(row + span.left, row + span.right + 1, paint);
            break;
        case TBrushStyle::bsFDiagonal: {
            // First column of the span on a hatch line, then every 8th.
            int cx = span.left + ((span.y - span.left) % 8 + 8) % 8;
            for (; cx <= span.right; cx += 8)
                row[cx] = paint;
            break;
        }
        case TBrushStyle::bsClear:
            break;
        }
    }
}

void DrawLine(TCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
}

void DrawSolidLine(TCanvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.Pen.Style = TPenStyle::psSolid;
    canvas.Pen.Width = 1;
    DrawLine(canvas, x1, y1, x2, y2);
}

void DrawMarker(TCanvas& canvas, int x, int y) {
    canvas.Pen.Style = TPenStyle::psSolid;
    canvas.Pen.Width = 3;
    canvas.Ellipse(x - 6, y - 6, x + 6, y + 6);
    canvas.Brush.Style = TBrushStyle::bsSolid;
}

void DrawArrowHead(TCanvas& canvas, int x1, int y1, int x2, int y2) {
    const ArrowBarbs barbs = ArrowHeadBarbs(x1, y1, x2, y2);
    if (!barbs.drawn)
        return;
    canvas.MoveTo(x1, y1);
    canvas.LineTo(barbs.px, barbs.py);
    canvas.MoveTo(x1, y1);
    canvas.LineTo(barbs.qx, barbs.qy);
}

void DrawDimensionLine(TCanvas& canvas, int x1, int y1, int x2, int y2, bool bothEnds) {
    canvas.Pen.Width = 1;
    DrawLine(canvas, x1, y1, x2, y2);
    if (bothEnds)
        DrawArrowHead(canvas, x1, y1, x2, y2);
    DrawArrowHead(canvas, x2, y2, x1, y1);
}
