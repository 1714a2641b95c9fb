#include "core/Geometry.h"

#include <doctest/doctest.h>

#include <cstdint>

namespace {

// step·delta/count to the nearest integer, an exact half down, by counting: the reference for
// values small enough to multiply directly.
std::int64_t NearestHalfDown(std::int64_t step, std::int64_t delta, std::int64_t count) {
    const std::int64_t twice = 2 * step * delta; // compare 2·num with (2k ± 1)·count
    std::int64_t k = step * delta / count - 2;
    while ((2 * k + 1) * count < twice)
        ++k;
    return k;
}

} // namespace

TEST_CASE("line offsets: every step of every small line, against counting") {
    for (std::int64_t count = 1; count <= 48; ++count)
        for (std::int64_t delta = -count; delta <= count; ++delta)
            for (std::int64_t step = 0; step <= count; ++step) {
                CAPTURE(count);
                CAPTURE(delta);
                CAPTURE(step);
                REQUIRE(LineOffset(step, delta, count) == NearestHalfDown(step, delta, count));
            }
}

TEST_CASE("line offsets of lines as long as two ints reach") {
    // step·delta needs up to 67 bits here.
    struct Row {
        std::int64_t step, delta, count, offset;
    };
    const Row rows[] = {
        {0LL, 0LL, 1LL, 0LL},
        {1LL, 1LL, 2LL, 0LL},   // a half goes to the smaller
        {1LL, -1LL, 2LL, -1LL}, // ... also below zero
        {3LL, 1LL, 6LL, 0LL},
        {3LL, -1LL, 6LL, -1LL},
        {5LL, 2LL, 5LL, 2LL},
        {7LL, 3LL, 10LL, 2LL},
        {4294967295LL, -4294967295LL, 4294967295LL, -4294967295LL},
        {8589934591LL, 8589934591LL, 8589934591LL, 8589934591LL},
        {8589934590LL, 8589934591LL, 8589934591LL, 8589934590LL},
        {4294967295LL, 8589934591LL, 8589934591LL, 4294967295LL},
        {4294967296LL, -8589934584LL, 8589934591LL, -4294967292LL},
        {6000000000LL, -8000000001LL, 8589934591LL, -5587935449LL},
        {123456789LL, 98765432LL, 4000000000LL, 3048316LL},
    };
    for (const Row& row : rows) {
        CAPTURE(row.step);
        CAPTURE(row.delta);
        CAPTURE(row.count);
        CHECK(LineOffset(row.step, row.delta, row.count) == row.offset);
    }
}

TEST_CASE("arrowhead barbs: 10 pixels back, 3 either side") {
    struct Row {
        int x1, y1, x2, y2, px, py, qx, qy;
    };
    const Row rows[] = {
        {100, 50, 200, 50, 110, 47, 110, 53}, // pointing left
        {200, 50, 100, 50, 190, 53, 190, 47}, // pointing right
        {50, 100, 50, 300, 53, 110, 47, 110}, // pointing up
        {50, 300, 50, 100, 47, 290, 53, 290}, // pointing down
        {0, 0, 7, 3, 10, 1, 8, 7},
        {10, 10, 13, 14, 18, 16, 14, 20},
        {10, 10, 7, 6, 2, 4, 6, 0},
        {-5, 3, 2, -20, -5, -7, 1, -6},
        {320, 164, 321, 0, 317, 154, 323, 154},
        {0, 0, 1000000, 1, 10, -3, 10, 3},
        {37, 91, 38, 91, 47, 88, 47, 94},
        {500, 500, 471, 523, 494, 509, 490, 504},
        // Far outside any bitmap the ends are held a million pixels out.
        {2147483647, -2147483647 - 1, -2147483647 - 1, 2147483647, 1000000, -1000000, 1000000,
         -1000000},
    };
    for (const Row& row : rows) {
        CAPTURE(row.x1);
        CAPTURE(row.y1);
        CAPTURE(row.x2);
        CAPTURE(row.y2);
        const ArrowBarbs barbs = ArrowHeadBarbs(row.x1, row.y1, row.x2, row.y2);
        CHECK(barbs.drawn);
        CHECK(barbs.px == row.px);
        CHECK(barbs.py == row.py);
        CHECK(barbs.qx == row.qx);
        CHECK(barbs.qy == row.qy);
    }
}

TEST_CASE("an arrowhead on a line of no length is not drawn") {
    CHECK_FALSE(ArrowHeadBarbs(5, 5, 5, 5).drawn);
}
