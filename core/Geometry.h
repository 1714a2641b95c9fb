#pragma once

// Which pixels the chart's lines and arrowheads take, in plain integer and working-precision
// arithmetic with no Qt, so that every build draws the same pixels. Coordinates are pixels.

#include <cstdint>

// The offset across a line's main direction at `step` of `count` steps for a line that moves
// `delta` pixels across: the integer nearest to step·delta/count, an exact half going to the
// smaller one (the upper pixel of a shallow line, the left pixel of a steep one). For
// 0 <= step <= count, |delta| <= count and 0 < count <= 2^33 (the span of two ints).
std::int64_t LineOffset(std::int64_t step, std::int64_t delta, std::int64_t count);

// The two barb ends of an open arrowhead with its tip at (x1, y1) pointing away from (x2, y2):
// 10 pixels back along the line, 3 pixels either side, rounded to the nearest pixel (ties to
// even). `drawn` is false when the two points coincide (no direction).
struct ArrowBarbs {
    bool drawn = false;
    int px = 0, py = 0; // the barb on the left of the direction from (x1, y1) to (x2, y2)
    int qx = 0, qy = 0;
};
ArrowBarbs ArrowHeadBarbs(int x1, int y1, int x2, int y2);
