#include "core/Geometry.h"

#include "core/Extended.h"
#include "core/Numbers.h"

namespace {

// Floor of a / b and the matching remainder in [0, b), for b > 0.
void FloorDivide(std::int64_t a, std::int64_t b, std::int64_t& quotient, std::int64_t& remainder) {
    quotient = a / b;
    remainder = a % b;
    if (remainder < 0) {
        --quotient;
        remainder += b;
    }
}

} // namespace

std::int64_t LineOffset(std::int64_t step, std::int64_t delta, std::int64_t count) {
    // step·delta can need 67 bits; split step = high·2^16 + low so that every partial product
    // fits 64 bits: step·delta = (q·count + r)·2^16 + low·delta with 0 <= r < count.
    const std::int64_t high = step >> 16;
    const std::int64_t low = step & 0xffff;
    std::int64_t q = 0;
    std::int64_t r = 0;
    FloorDivide(high * delta, count, q, r);
    std::int64_t q2 = 0;
    std::int64_t r2 = 0;
    FloorDivide(r * 65536 + low * delta, count, q2, r2);
    // step·delta = quotient·count + r2 exactly; the fraction r2/count rounds up only above a half.
    const std::int64_t quotient = q * 65536 + q2;
    return quotient + (2 * r2 > count ? 1 : 0);
}

ArrowBarbs ArrowHeadBarbs(int x1, int y1, int x2, int y2) {
    const std::int64_t dx = std::int64_t(x2) - x1;
    const std::int64_t dy = std::int64_t(y2) - y1;
    if (dx == 0 && dy == 0)
        return {}; // a line of no length has no direction to point the barbs along
    // In the working precision, as the rest of the program's arithmetic.
    const Extended ex = static_cast<double>(dx);
    const Extended ey = static_cast<double>(dy);
    const Extended length = Sqrt(ex * ex + ey * ey);
    const Extended ux = ex / length;
    const Extended uy = ey / length;
    const Extended bx = Extended(x1) + 10 * ux;
    const Extended by = Extended(y1) + 10 * uy;
    constexpr int kLimit = 1000000; // far outside any bitmap, well inside int
    ArrowBarbs barbs;
    barbs.drawn = true;
    barbs.px = RoundEven(bx + 3 * uy, kLimit);
    barbs.py = RoundEven(by - 3 * ux, kLimit);
    barbs.qx = RoundEven(bx - 3 * uy, kLimit);
    barbs.qy = RoundEven(by + 3 * ux, kLimit);
    return barbs;
}
