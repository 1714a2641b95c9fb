#include "core/Normal.h"

#include <doctest/doctest.h>

#include <cmath>
#include <limits>

// The normal model behind the share of a batch out of tolerance: the upper tail and the
// exponential it rests on, against values computed to 30 digits elsewhere.

namespace {

double Relative(double value, double reference) {
    return std::fabs(value - reference) / std::fabs(reference);
}

} // namespace

TEST_CASE("the normal upper tail against 30-digit values") {
    struct Case {
        double z;
        double tail;
    };
    // Each side of the switch from the series to the continued fraction (3), far tails, and
    // negative arguments through the symmetry.
    const Case cases[] = {
        {0, 0.5},
        {0.5, 0.30853753872598689636},
        {1, 0.15865525393145705141},
        {1.96, 0.024997895148220434137},
        {2, 0.0227501319481792072},
        {2.9, 0.0018658133003840379503},
        {3, 0.0013498980316300945267},
        {3.1, 0.00096760321321835689212},
        {5, 2.8665157187919391167e-7},
        {8, 6.2209605742717841235e-16},
        {10, 7.619853024160526066e-24},
        {20, 2.7536241186062336951e-89},
        {37, 5.7255712225245768227e-300},
        {-1, 0.84134474606854294859},
        {-3, 0.99865010196836990547},
    };
    for (const Case& c : cases) {
        CAPTURE(c.z);
        const double tail = ToDouble(NormalUpperTail(Extended(c.z)));
        CHECK(Relative(tail, c.tail) < 1e-14);
    }
}

TEST_CASE("the normal upper tail never gives infinity or NaN") {
    const double infinity = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double z;
        double tail;
    };
    const Case cases[] = {{151, 0},    {1e300, 0},     {infinity, 0},
                          {-1e300, 1}, {-infinity, 1}, {nan, 0.5}};
    for (const Case& c : cases) {
        CAPTURE(c.z);
        const Extended tail = NormalUpperTail(Extended(c.z));
        CHECK(IsFinite(tail));
        CHECK(ToDouble(tail) == c.tail);
    }
    // Decreasing across the switch between the two methods.
    CHECK(NormalUpperTail(Extended(2.999999)) > NormalUpperTail(Extended(3)));
    CHECK(NormalUpperTail(Extended(3)) > NormalUpperTail(Extended(3.000001)));
}

TEST_CASE("the exponential of a non-positive number") {
    struct Case {
        double x;
        double value;
    };
    const Case cases[] = {
        {0, 1},
        {-0.001, 0.99900049983337499167},
        {-1, 0.3678794411714423216},
        {-10, 0.000045399929762484851536},
        {-100, 3.720075976020835963e-44},
        {-700, 9.8596765437597708567e-305},
    };
    for (const Case& c : cases) {
        CAPTURE(c.x);
        CHECK(Relative(ToDouble(ExpOfNonPositive(Extended(c.x))), c.value) < 1e-14);
    }
    CHECK(ToDouble(ExpOfNonPositive(Extended(-20000))) == 0);
    CHECK(ToDouble(ExpOfNonPositive(Extended(std::numeric_limits<double>::quiet_NaN()))) == 1);
}
