#include "core/Extended.h"

#include <algorithm>
#include <cmath>
#include <optional>

// The software arithmetic works on exact 128-bit intermediate results and rounds once, to nearest
// with ties to even, with a sticky flag for any bits lost on the way. The exponent range is the
// x87 one; there is no gradual underflow below 2^-16382 (a result that small becomes zero), far
// under anything a double can hold.

namespace {

constexpr int kTopBit = 63;
constexpr std::uint64_t kTop = std::uint64_t(1) << kTopBit;
// Weight of the mantissa's top bit: 2^-16382 .. 2^16383, as in the x87 format.
constexpr int kMinTop = -16382;
constexpr int kMaxTop = 16383;

struct U128 {
    std::uint64_t hi = 0, lo = 0;
};

bool IsZero(const U128& x) {
    return x.hi == 0 && x.lo == 0;
}

int Compare(const U128& a, const U128& b) {
    if (a.hi != b.hi)
        return a.hi < b.hi ? -1 : 1;
    if (a.lo != b.lo)
        return a.lo < b.lo ? -1 : 1;
    return 0;
}

U128 Add(const U128& a, const U128& b, bool& carry) {
    U128 r;
    r.lo = a.lo + b.lo;
    const std::uint64_t c1 = r.lo < a.lo;
    r.hi = a.hi + b.hi;
    const bool c2 = r.hi < a.hi;
    r.hi += c1;
    carry = c2 || (c1 && r.hi == 0);
    return r;
}

U128 Sub(const U128& a, const U128& b) { // a >= b
    U128 r;
    r.lo = a.lo - b.lo;
    r.hi = a.hi - b.hi - (a.lo < b.lo);
    return r;
}

// Shifts right by n bits; `sticky` collects every bit shifted out.
U128 ShiftRight(const U128& x, int n, bool& sticky) {
    if (n <= 0)
        return x;
    if (n >= 128) {
        sticky = sticky || !IsZero(x);
        return {};
    }
    U128 r;
    if (n >= 64) {
        const int m = n - 64;
        sticky = sticky || x.lo != 0 || (m > 0 && (x.hi << (64 - m)) != 0);
        r.lo = m == 0 ? x.hi : x.hi >> m;
        r.hi = 0;
    } else {
        sticky = sticky || (x.lo << (64 - n)) != 0;
        r.lo = (x.lo >> n) | (x.hi << (64 - n));
        r.hi = x.hi >> n;
    }
    return r;
}

U128 ShiftLeft(const U128& x, int n) { // 0 <= n < 128
    if (n == 0)
        return x;
    if (n >= 64)
        return {x.lo << (n - 64), 0};
    return {(x.hi << n) | (x.lo >> (64 - n)), x.lo << n};
}

int LeadingZeros(std::uint64_t x) {
    int n = 0;
    while (!(x & kTop)) {
        x <<= 1;
        ++n;
    }
    return n;
}

U128 Multiply(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    U128 r;
    r.lo = (middle << 32) | (p00 & 0xffffffffu);
    r.hi = p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32);
    return r;
}

} // namespace

struct SoftArithmetic {
    using Kind = SoftExtended::Kind;

    static SoftExtended Zero(bool negative) { return SoftExtended::Special(Kind::Zero, negative); }
    static SoftExtended Infinity(bool negative) {
        return SoftExtended::Special(Kind::Infinity, negative);
    }
    static SoftExtended NaN() { return SoftExtended::Special(Kind::NaN, false); }

    // A NaN, an infinity or a zero of a built-in type as it is (sign kept); nothing for a finite
    // value other than zero.
    template <typename Float> static std::optional<SoftExtended> SpecialValue(Float value) {
        if (std::isnan(value))
            return NaN();
        if (std::isinf(value))
            return Infinity(std::signbit(value));
        if (value == 0)
            return Zero(std::signbit(value));
        return std::nullopt;
    }

    // Rounds the exact value (x + a fraction below 1 when sticky)·2^e to 64 bits.
    static SoftExtended Round(bool negative, U128 x, bool sticky, long long e) {
        if (IsZero(x))
            return Zero(negative);
        const int shift = x.hi != 0 ? LeadingZeros(x.hi) : 64 + LeadingZeros(x.lo);
        x = ShiftLeft(x, shift);
        e -= shift;
        std::uint64_t m = x.hi;
        const std::uint64_t rest = x.lo;
        if (rest > kTop || (rest == kTop && (sticky || (m & 1)))) {
            if (++m == 0) {
                m = kTop;
                ++e;
            }
        }
        e += 64;
        const long long top = e + kTopBit;
        if (top > kMaxTop)
            return Infinity(negative);
        if (top < kMinTop)
            return Zero(negative);
        SoftExtended r;
        r.kind_ = Kind::Normal;
        r.negative_ = negative;
        r.mantissa_ = m;
        r.exponent_ = static_cast<std::int32_t>(e);
        return r;
    }

    static SoftExtended AddSigned(const SoftExtended& a, const SoftExtended& b, bool negateB) {
        const bool bNegative = b.negative_ != negateB;
        if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
            return NaN();
        if (a.kind_ == Kind::Infinity || b.kind_ == Kind::Infinity) {
            if (a.kind_ == Kind::Infinity && b.kind_ == Kind::Infinity)
                return a.negative_ == bNegative ? a : NaN();
            return a.kind_ == Kind::Infinity ? a : Infinity(bNegative);
        }
        if (b.kind_ == Kind::Zero) {
            if (a.kind_ == Kind::Zero)
                return Zero(a.negative_ && bNegative);
            return a;
        }
        if (a.kind_ == Kind::Zero) {
            SoftExtended r = b;
            r.negative_ = bNegative;
            return r;
        }
        // |x| >= |y|
        const bool aLarger =
            a.exponent_ > b.exponent_ || (a.exponent_ == b.exponent_ && a.mantissa_ >= b.mantissa_);
        const SoftExtended& x = aLarger ? a : b;
        const SoftExtended& y = aLarger ? b : a;
        const bool xNegative = aLarger ? a.negative_ : bNegative;
        const bool yNegative = aLarger ? bNegative : a.negative_;
        const long long distance = static_cast<long long>(x.exponent_) - y.exponent_;
        const U128 big{x.mantissa_, 0};
        bool sticky = false;
        const U128 small = ShiftRight(U128{y.mantissa_, 0},
                                      static_cast<int>(std::min<long long>(distance, 128)), sticky);
        const long long e = static_cast<long long>(x.exponent_) - 64;
        if (xNegative == yNegative) {
            bool carry = false;
            U128 sum = Add(big, small, carry);
            long long se = e;
            if (carry) {
                sum = ShiftRight(sum, 1, sticky);
                sum.hi |= kTop;
                ++se;
            }
            return Round(xNegative, sum, sticky, se);
        }
        if (distance == 0 && x.mantissa_ == y.mantissa_)
            return Zero(false);
        U128 difference = Sub(big, small);
        if (sticky) // the true smaller value lies just above `small`
            difference = Sub(difference, U128{0, 1});
        return Round(xNegative, difference, sticky, e);
    }

    static SoftExtended Multiply(const SoftExtended& a, const SoftExtended& b) {
        const bool negative = a.negative_ != b.negative_;
        if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
            return NaN();
        if (a.kind_ == Kind::Infinity || b.kind_ == Kind::Infinity) {
            if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero)
                return NaN();
            return Infinity(negative);
        }
        if (a.kind_ == Kind::Zero || b.kind_ == Kind::Zero)
            return Zero(negative);
        return Round(negative, ::Multiply(a.mantissa_, b.mantissa_), false,
                     static_cast<long long>(a.exponent_) + b.exponent_);
    }

    static SoftExtended Divide(const SoftExtended& a, const SoftExtended& b) {
        const bool negative = a.negative_ != b.negative_;
        if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
            return NaN();
        if (a.kind_ == Kind::Infinity)
            return b.kind_ == Kind::Infinity ? NaN() : Infinity(negative);
        if (b.kind_ == Kind::Infinity)
            return Zero(negative);
        if (b.kind_ == Kind::Zero)
            return a.kind_ == Kind::Zero ? NaN() : Infinity(negative);
        if (a.kind_ == Kind::Zero)
            return Zero(negative);
        // 66 quotient bits of a.mantissa·2^65 / b.mantissa, one bit at a time; the remainder
        // stays below 2·b.mantissa, so its 65th bit is carried separately.
        std::uint64_t remainder = a.mantissa_;
        bool remainderHigh = false;
        U128 quotient;
        for (int i = 0; i < 66; ++i) {
            quotient = ShiftLeft(quotient, 1);
            if (remainderHigh || remainder >= b.mantissa_) {
                remainder -= b.mantissa_;
                quotient.lo |= 1;
            }
            remainderHigh = (remainder & kTop) != 0;
            remainder <<= 1;
        }
        return Round(negative, quotient, remainder != 0 || remainderHigh,
                     static_cast<long long>(a.exponent_) - b.exponent_ - 65);
    }

    static SoftExtended SquareRoot(const SoftExtended& a) {
        if (a.kind_ == Kind::NaN)
            return NaN();
        if (a.kind_ == Kind::Zero)
            return a;
        if (a.negative_)
            return NaN();
        if (a.kind_ == Kind::Infinity)
            return a;
        // m·2^e = M·2^(e - shift) with M in [2^126, 2^128) and an even power of two.
        const int shift = (a.exponent_ - 63) % 2 == 0 ? 63 : 64;
        const U128 m = ShiftLeft(U128{0, a.mantissa_}, shift);
        std::uint64_t root = 0;
        for (int bit = 63; bit >= 0; --bit) {
            const std::uint64_t trial = root | (std::uint64_t(1) << bit);
            if (Compare(::Multiply(trial, trial), m) <= 0)
                root = trial;
        }
        // The root is never a tie: round up when M - root² > root.
        const U128 remainder = Sub(m, ::Multiply(root, root));
        const bool up = Compare(remainder, U128{0, root}) > 0;
        const long long e = (static_cast<long long>(a.exponent_) - shift) / 2;
        // The root with one more bit below it, set when the true root lies above root + 1/2, and
        // the sticky flag when the root is not exact: Round then goes up exactly when it should.
        U128 doubled{root >> 63, (root << 1) | (up ? 1 : 0)};
        return Round(false, doubled, !IsZero(remainder), e - 1);
    }

    static int Compare3(const SoftExtended& a, const SoftExtended& b) {
        if (a.kind_ == Kind::NaN || b.kind_ == Kind::NaN)
            return 2;
        const auto sign = [](const SoftExtended& x) {
            return x.kind_ == Kind::Zero ? 0 : (x.negative_ ? -1 : 1);
        };
        const int sa = sign(a), sb = sign(b);
        if (sa != sb)
            return sa < sb ? -1 : 1;
        if (sa == 0)
            return 0;
        // Same sign: compare magnitudes, then flip for negatives.
        int magnitude = 0;
        if (a.kind_ == Kind::Infinity || b.kind_ == Kind::Infinity)
            magnitude = a.kind_ == b.kind_ ? 0 : (a.kind_ == Kind::Infinity ? 1 : -1);
        else if (a.exponent_ != b.exponent_)
            magnitude = a.exponent_ < b.exponent_ ? -1 : 1;
        else if (a.mantissa_ != b.mantissa_)
            magnitude = a.mantissa_ < b.mantissa_ ? -1 : 1;
        return sa > 0 ? magnitude : -magnitude;
    }

    static SoftExtended FromParts(const ExtendedParts& parts) {
        return Round(parts.negative, U128{0, parts.mantissa}, false, parts.exponent);
    }
};

SoftExtended::SoftExtended(double value) {
    if (const std::optional<SoftExtended> special = SoftArithmetic::SpecialValue(value)) {
        *this = *special;
        return;
    }
    const bool negative = std::signbit(value);
    int e = 0;
    const double fraction = std::frexp(std::fabs(value), &e); // [0.5, 1)
    *this = SoftArithmetic::FromParts(
        {negative, static_cast<std::uint64_t>(std::ldexp(fraction, 53)), e - 53});
}

SoftExtended::SoftExtended(long double value) {
    if (const std::optional<SoftExtended> special = SoftArithmetic::SpecialValue(value)) {
        *this = *special;
        return;
    }
    const bool negative = std::signbit(value);
    int e = 0;
    const long double scaled = std::ldexp(std::frexp(std::fabs(value), &e), 64); // [2^63, 2^64)
    const long double whole = std::floor(scaled);
    const std::uint64_t m = static_cast<std::uint64_t>(whole);
    const long double rest = scaled - whole; // exact, in [0, 1)
    // The fraction as a 64-bit tail below the mantissa (ties and the sticky part kept).
    const long double tail = std::ldexp(rest, 64);
    const std::uint64_t tailBits = static_cast<std::uint64_t>(std::floor(tail));
    *this = SoftArithmetic::Round(negative, U128{m, tailBits}, tail != std::floor(tail),
                                  static_cast<long long>(e) - 128);
}

SoftExtended SoftExtended::FromParts(const ExtendedParts& parts) {
    return SoftArithmetic::FromParts(parts);
}

ExtendedParts SoftExtended::Parts() const {
    if (kind_ != Kind::Normal)
        return {negative_, 0, 0};
    return {negative_, mantissa_, exponent_};
}

SoftExtended::operator double() const {
    switch (kind_) {
    case Kind::Zero:
        return negative_ ? -0.0 : 0.0;
    case Kind::Infinity:
        return negative_ ? -HUGE_VAL : HUGE_VAL;
    case Kind::NaN:
        return std::nan("");
    case Kind::Normal:
        break;
    }
    return PartsToDouble(Parts());
}

SoftExtended operator+(const SoftExtended& a, const SoftExtended& b) {
    return SoftArithmetic::AddSigned(a, b, false);
}

SoftExtended operator-(const SoftExtended& a, const SoftExtended& b) {
    return SoftArithmetic::AddSigned(a, b, true);
}

SoftExtended operator*(const SoftExtended& a, const SoftExtended& b) {
    return SoftArithmetic::Multiply(a, b);
}

SoftExtended operator/(const SoftExtended& a, const SoftExtended& b) {
    return SoftArithmetic::Divide(a, b);
}

SoftExtended Sqrt(const SoftExtended& a) {
    return SoftArithmetic::SquareRoot(a);
}

int Compare3(const SoftExtended& a, const SoftExtended& b) {
    return SoftArithmetic::Compare3(a, b);
}

double PartsToDouble(const ExtendedParts& parts) {
    std::uint64_t m = parts.mantissa;
    if (m == 0)
        return parts.negative ? -0.0 : 0.0;
    long long e = parts.exponent;
    const int shift = LeadingZeros(m);
    m <<= shift;
    e -= shift;
    // The value is m·2^e with m in [2^63, 2^64): its top bit weighs 2^(e + 63). A double keeps 53
    // bits, fewer below 2^-1022, down to the bit that weighs 2^-1074.
    const long long top = e + kTopBit;
    long long drop = 11; // bits of m below the double's last bit
    if (top < -1022)
        drop += -1022 - top;
    std::uint64_t kept = 0;
    bool up = false;
    if (drop > 64) {
        up = false; // below half the smallest subnormal
    } else if (drop == 64) {
        up = m > kTop; // m is the half exactly when it equals 2^63: ties go to the even 0
    } else {
        kept = m >> drop;
        const std::uint64_t rest = m & ((std::uint64_t(1) << drop) - 1);
        const std::uint64_t half = std::uint64_t(1) << (drop - 1);
        up = rest > half || (rest == half && (kept & 1));
    }
    if (up)
        ++kept; // a carry to 2^53 is still exact in a double
    // Beyond the largest double ldexp gives infinity.
    const double result =
        std::ldexp(static_cast<double>(kept), static_cast<int>(std::min(e + drop, 4096LL)));
    return parts.negative ? -result : result;
}

ExtendedParts Decompose(long double x) {
    ExtendedParts parts;
    parts.negative = std::signbit(x);
    if (x == 0 || !std::isfinite(x))
        return parts;
    int e = 0;
    const long double fraction = std::frexp(std::fabs(x), &e);
    parts.mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    parts.exponent = e - 64;
    return parts;
}

Extended ComposeExtended(const ExtendedParts& parts) {
#ifdef KELVORN_EXTENDED_IS_SOFT
    return SoftExtended::FromParts(parts);
#else
    const long double magnitude =
        std::ldexp(static_cast<long double>(parts.mantissa), parts.exponent);
    return parts.negative ? -magnitude : magnitude;
#endif
}
