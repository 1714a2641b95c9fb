/*
 * Tests an extended-precision number by taking it apart into a sign, an integer mantissa and a
 * power of two, so that 1.0 is 0x8000000000000000 · 2^-63. The arithmetic table composes its
 * operands from such parts, runs one operation through Apply and compares the decomposed result
 * with SameParts, so an error in the last bit fails. Conversion to double is checked both from the
 * parts and from a composed value. On x86 Linux random operands go through long double and the
 * software type side by side, and the hardware's answer is the expected one.
 */
#include "core/Extended.h"
#include "core/SetupData.h"
#include "core/WorkingConstants.h"

#include <doctest/doctest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>

// The working precision, operation by operation: known results to the bit on every platform, and
// on x86 Linux the software type against the x87 hardware over many random operands.

namespace {

// Any letter without a case of its own, such as the table's 's', takes the square root of a and
// ignores b.
Extended Apply(char op, const Extended& a, const Extended& b) {
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    case '/':
        return a / b;
    default:
        return Sqrt(a);
    }
}

// Compares the representation, not the value: -0 differs from +0, and 1 · 2^0 differs from
// 0x8000000000000000 · 2^-63. Expected results must therefore be written with the top mantissa bit
// set. The exponent is skipped for a zero mantissa, since zero times any power of two is zero.
bool SameParts(const ExtendedParts& a, const ExtendedParts& b) {
    return a.negative == b.negative && a.mantissa == b.mantissa &&
           (a.mantissa == 0 || a.exponent == b.exponent);
}

std::string Show(const ExtendedParts& p) {
    char text[64];
    // The longest text is 33 characters (sign, 0x, 16 digits, *2^ and an exponent of up to 11), so
    // it fits the buffer. The cast makes the argument match %llX.
    std::snprintf(text, sizeof text, "%s0x%016llX*2^%d", p.negative ? "-" : "",
                  static_cast<unsigned long long>(p.mantissa), p.exponent);
    return text;
}

} // namespace

TEST_CASE("operations round once, to nearest with ties to even") {
    struct Row {
        const char* name;
        char op; // + - * / and s for the square root of the first operand
        ExtendedParts a, b, result;
    };
    // Below 1.0 the spacing is 2^-64, half of that above it. Taking away 0xC000000000000000 ·
    // 2^-128, which is 0.75 of that spacing, gives 1 - 2^-64, while 2^-65 is an exact tie and
    // returns to the even 1.0. In the product tie, 0x100000001 squared is 2^64 + 2^33 + 1, one bit
    // too long; halved it ends in .5 and goes to the even 0x8000000100000000 with exponent 1.
    const Row rows[] = {
        {"one third",
         '/',
         {false, 0x8000000000000000u, -63},
         {false, 0xC000000000000000u, -62},
         {false, 0xAAAAAAAAAAAAAAABu, -65}},
        {"two thirds",
         '/',
         {false, 0x8000000000000000u, -62},
         {false, 0xC000000000000000u, -62},
         {false, 0xAAAAAAAAAAAAAAABu, -64}},
        {"a tenth",
         '/',
         {false, 0x8000000000000000u, -63},
         {false, 0xA000000000000000u, -60},
         {false, 0xCCCCCCCCCCCCCCCDu, -67}},
        {"root of two",
         's',
         {false, 0x8000000000000000u, -62},
         {false, 0x0000000000000000u, 0},
         {false, 0xB504F333F9DE6484u, -63}},
        {"root of three",
         's',
         {false, 0xC000000000000000u, -62},
         {false, 0x0000000000000000u, 0},
         {false, 0xDDB3D742C265539Eu, -63}},
        {"root of six",
         's',
         {false, 0xC000000000000000u, -61},
         {false, 0x0000000000000000u, 0},
         {false, 0x9CC470A0490973E8u, -62}},
        {"sum tie goes to even",
         '+',
         {false, 0x8000000000000001u, 0},
         {false, 0x8000000000000000u, -64},
         {false, 0x8000000000000002u, 0}},
        {"sum tie stays even",
         '+',
         {false, 0x8000000000000002u, 0},
         {false, 0x8000000000000000u, -64},
         {false, 0x8000000000000002u, 0}},
        {"far smaller addend is lost",
         '-',
         {false, 0x8000000000000000u, -63},
         {false, 0x8000000000000000u, -133},
         {false, 0x8000000000000000u, -63}},
        {"subtrahend under half a unit below one",
         '-',
         {false, 0x8000000000000000u, -63},
         {false, 0xC000000000000000u, -129},
         {false, 0x8000000000000000u, -63}},
        {"subtrahend over half a unit below one",
         '-',
         {false, 0x8000000000000000u, -63},
         {false, 0xC000000000000000u, -128},
         {false, 0xFFFFFFFFFFFFFFFFu, -64}},
        {"subtrahend of half a unit below one",
         '-',
         {false, 0x8000000000000000u, -63},
         {false, 0x8000000000000000u, -128},
         {false, 0x8000000000000000u, -63}},
        {"far smaller addend of the other sign",
         '+',
         {true, 0xA1BE620DFAF03653u, -39},
         {false, 0x88869D3650A4DEA1u, -104},
         {true, 0xA1BE620DFAF03653u, -39}},
        {"cancellation",
         '-',
         {false, 0xFFFFFFFFFFFFFFFFu, 0},
         {false, 0xFFFFFFFFFFFFFFFEu, 0},
         {false, 0x8000000000000000u, -63}},
        {"product tie",
         '*',
         {false, 0x0000000100000001u, 0},
         {false, 0x0000000100000001u, 0},
         {false, 0x8000000100000000u, 1}},
        {"product above the tie",
         '*',
         {false, 0x0000000100000003u, 0},
         {false, 0x0000000100000001u, 0},
         {false, 0x8000000200000002u, 1}},
        {"quotient of the default example",
         '/',
         {false, 0x83126E978D4CD000u, -69},
         {false, 0x9CC470A0490973E8u, -62},
         {false, 0xD60A287313D40701u, -71}},
        {"set-up tolerance squares",
         '+',
         {false, 0xA3D70A3D70A3DC29u, -72},
         {false, 0x84B5DCC63F140F42u, -74},
         {false, 0xC504816F0068DFFAu, -72}},
        {"tolerance from the limits",
         '-',
         {false, 0xA000000000000000u, -58},
         {false, 0x9F5C28F5C28F6000u, -58},
         {false, 0xA3D70A3D70A00000u, -66}},
        {"negative product",
         '*',
         {true, 0xCCCCCCCCCCCCD000u, -67},
         {false, 0xC000000000000000u, -62},
         {true, 0x9999999999999C00u, -65}},
        {"root of a tiny square",
         's',
         {false, 0xDEADBEEFDEADBEEFu, -1100},
         {false, 0x0000000000000000u, 0},
         {false, 0xEEC23E257164F60Fu, -582}},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        // The second operand is composed for roots too, which is why those rows carry a zero
        // there.
        const Extended result = Apply(row.op, ComposeExtended(row.a), ComposeExtended(row.b));
        CAPTURE(Show(Decompose(result)));
        CHECK(SameParts(Decompose(result), row.result));
    }
}

TEST_CASE("to a double: nearest, ties to even, gradual underflow, overflow to infinity") {
    struct Row {
        const char* name;
        ExtendedParts value;
        double expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // A double keeps 53 of the 64 mantissa bits, so in the normal range the low 11 are rounded
    // away and 0x400 is exactly half a unit. 0xC00 is one and a half units and goes to the even
    // two, 1 + 2^-51. Subnormals have the fixed unit 2^-1074: 0xA000000000000000 · 2^-1136 is 2.5
    // units and becomes 2, and 0xE000000000000000 · 2^-1136 is 3.5 and becomes 4.
    const Row rows[] = {
        {"exact", {false, 0xA000000000000000u, -61}, 5.0},
        {"tie to the even one below", {false, 0x8000000000000400u, -63}, 1.0},
        {"tie to the even one above", {false, 0x8000000000000C00u, -63}, 1.0000000000000004},
        {"just above the tie", {false, 0x8000000000000401u, -63}, 1.0000000000000002},
        {"just below the tie", {true, 0x80000000000003FFu, -63}, -1.0},
        {"largest double", {false, 0xFFFFFFFFFFFFF800u, 960}, std::numeric_limits<double>::max()},
        {"below the tie past the largest",
         {false, 0xFFFFFFFFFFFFFBFFu, 960},
         std::numeric_limits<double>::max()},
        {"tie past the largest overflows", {false, 0xFFFFFFFFFFFFFC00u, 960}, inf},
        {"far beyond", {true, 0x8000000000000000u, 2000}, -inf},
        {"smallest subnormal", {false, 0x8000000000000000u, -1137}, 0x1p-1074},
        {"half the smallest subnormal ties to zero", {false, 0x8000000000000000u, -1138}, 0.0},
        {"above half the smallest subnormal", {false, 0x8000000000000001u, -1138}, 0x1p-1074},
        {"three quarters of the smallest subnormal",
         {false, 0xC000000000000000u, -1138},
         0x1p-1074},
        {"subnormal tie to the even one below", {false, 0xA000000000000000u, -1136}, 0x1p-1073},
        {"subnormal tie to the even one above", {false, 0xE000000000000000u, -1136}, 0x1p-1072},
        {"far below", {false, 0xFFFFFFFFFFFFFFFFu, -1200}, 0.0},
        {"negative zero", {true, 0, 0}, -0.0},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        const double converted = PartsToDouble(row.value);
        CHECK(converted == row.expected);
        // The check with == takes -0.0 and 0.0 as equal, so the sign needs a check of its own.
        CHECK(std::signbit(converted) == std::signbit(row.expected));
        if (row.value.exponent > -16000 && row.value.exponent < 16000) {
            const double viaExtended = ToDouble(ComposeExtended(row.value));
            CHECK(viaExtended == row.expected);
        }
    }
}

TEST_CASE("comparisons, signs and special values") {
    const Extended zero = 0.0;
    const Extended negativeZero = -0.0;
    CHECK(zero == negativeZero);
    CHECK_FALSE(zero < negativeZero);
    CHECK(SignBit(negativeZero));
    const Extended nan = zero / zero;
    CHECK(IsNan(nan));
    // A NaN is unordered: ==, < and > are all false, even against itself.
    CHECK_FALSE(nan == nan);
    CHECK_FALSE(nan < Extended(1.0));
    CHECK_FALSE(nan > Extended(1.0));
    CHECK(IsNan(Sqrt(Extended(-1.0))));
    const Extended inf = Extended(1.0) / zero;
    CHECK_FALSE(IsFinite(inf));
    CHECK_FALSE(IsNan(inf));
    CHECK(Extended(-2.0) < Extended(-1.0));
    CHECK(Extended(-1.0) < zero);
    CHECK(Extended(1.0) < inf);
    CHECK(Abs(Extended(-2.5)) == Extended(2.5));
    // Beyond the extended range: infinity, never a wrapped exponent.
    const Extended huge = ComposeExtended({false, 0x8000000000000000u, 16320});
    // huge is 2^63 · 2^16320 = 2^16383, in the topmost binade of the extended format, so its
    // square, 2^32766, cannot be represented.
    CHECK_FALSE(IsFinite(huge * huge));
}

#if defined(__linux__) && (defined(__x86_64__) || defined(__i386__))
TEST_CASE("the method's constants are the compiler's x87 constants") {
    // Compared bit for bit, because a tolerance would hide a constant that is off in its last
    // place.
    CHECK(SameParts(Decompose(SigmaShare()), Decompose(kSigmaShare)));
    CHECK(SameParts(Decompose(SetupFactor()), Decompose(kSetupFactor)));
}

// x87 long double is the reference for the software type: the same bits for every operation.
TEST_CASE("software arithmetic against the x87 hardware") {
    // The comparison means something only if long double has the 64-bit mantissa; with another
    // format the build stops here.
    static_assert(kLongDoubleIsExtended);
    // A fixed seed lets a failing run be repeated with the same build.
    std::mt19937_64 random(20261215);
    // Each call advances the shared generator; kind modulo 4 picks the family of operands.
    const auto operand = [&](int kind) {
        switch (kind % 4) {
        case 0: // any double
            for (;;) {
                // Random bits give either sign and every magnitude, subnormals included.
                // Infinities and NaNs, about one pattern in 2048, are drawn again.
                const std::uint64_t bits = random();
                double d;
                std::memcpy(&d, &bits, sizeof d);
                if (std::isfinite(d))
                    return static_cast<long double>(d);
            }
        case 1: // millimetres: near each other, so sums cancel
            // Values run from 39.8 to 40.1999 in steps of 0.0001, so a difference loses most of
            // its leading bits.
            return static_cast<long double>(39.8 + static_cast<double>(random() % 4000) / 10000);
        case 2: // full 64-bit mantissas
            // Setting the top bit makes all 64 bits significant; the exponent runs from -140 to
            // 19.
            return std::ldexp(static_cast<long double>(random() | (std::uint64_t(1) << 63)),
                              static_cast<int>(random() % 160) - 140);
        default: // far apart exponents
            // The low bit is set so that the operand is never zero.
            return std::ldexp(static_cast<long double>(random() | 1),
                              static_cast<int>(random() % 400) - 200);
        }
    };
    // NaNs match whatever their sign or payload, infinities by sign, and finite values by their
    // parts, which includes the sign of a zero.
    const auto same = [](long double hardware, const SoftExtended& software) {
        if (std::isnan(hardware))
            return IsNan(software);
        if (!std::isfinite(hardware))
            return !IsFinite(software) && !IsNan(software) &&
                   std::signbit(hardware) == SignBit(software);
        return IsFinite(software) && SameParts(Decompose(hardware), Decompose(software));
    };
    int failures = 0;
    // Stops early once ten failures are counted, so that a broken operation does not flood the
    // output.
    for (int i = 0; i < 400000 && failures < 10; ++i) {
        long double a = operand(i);
        // The random term makes the kind of b independent of that of a, so every pairing of
        // families can occur.
        long double b = operand(i / 4 + static_cast<int>(random() % 4));
        // Three of the four families are positive only; flipping b makes sums cancel and gives
        // negative products and quotients.
        if (random() & 1)
            b = -b;
        const SoftExtended sa(a);
        const SoftExtended sb(b);
        // Both arrays must list the operations in the same order, since k pairs them. The root
        // takes the absolute value, as a negative operand would only yield NaN.
        const long double hardware[] = {a + b, a - b, a * b, a / b, std::sqrt(std::fabs(a))};
        const SoftExtended software[] = {sa + sb, sa - sb, sa * sb, sa / sb, Sqrt(Abs(sa))};
        for (int k = 0; k < 5; ++k) {
            // Tested with a plain if first, so that the captures and the CHECK run only on a
            // mismatch and not for each of two million results.
            if (!same(hardware[k], software[k])) {
                ++failures;
                CAPTURE(k);
                CAPTURE(Show(Decompose(a)));
                CAPTURE(Show(Decompose(b)));
                CHECK(same(hardware[k], software[k]));
            }
            // NaN is left out because it is unequal even to itself, and two agreeing NaNs would
            // count as a failure.
            if (static_cast<double>(hardware[k]) != ToDouble(software[k]) &&
                !std::isnan(hardware[k])) {
                ++failures;
                CAPTURE(k);
                CHECK(static_cast<double>(hardware[k]) == ToDouble(software[k]));
            }
        }
        CHECK((a < b) == (sa < sb));
    }
    CHECK(failures == 0);
}
#endif
