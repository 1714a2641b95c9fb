#pragma once

// The program's working precision: a binary floating-point number with a 64-bit mantissa (the
// x87 extended format), rounded to nearest, ties to even, after every operation, with a correctly
// rounded square root. Every formula of the calculation, the reading of typed numbers and the
// formatting of results go through it, so that every build gives the same digits.
//
// Where the compiler's long double is that format (GCC and clang on x86 and x86-64 Linux), Extended
// is long double. Elsewhere Extended is SoftExtended, the same format in software: on aarch64
// long double is a 128-bit quad, with MSVC it is a double, and on Windows the x87 unit's precision
// is a per-thread setting that the system and loaded libraries may lower to 53 bits, so MinGW's
// x87 long double would not give the same digits there. Defining
// KELVORN_SOFT_EXTENDED selects the software type everywhere, which lets the x87 build test it
// against the hardware.

#include <cmath>
#include <cstdint>
#include <limits>

// A finite value ±mantissa·2^exponent. A non-zero mantissa has its top bit (bit 63) set.
struct ExtendedParts {
    bool negative = false;
    std::uint64_t mantissa = 0;
    int exponent = 0;
};

// The double nearest to a finite value (ties to even, with gradual underflow), or ±infinity when
// it rounds beyond the largest double. The exponent may lie outside the extended range.
double PartsToDouble(const ExtendedParts& parts);

class SoftExtended {
public:
    SoftExtended() = default;
    SoftExtended(double value); // exact
    SoftExtended(int value) : SoftExtended(static_cast<double>(value)) {}
    // Rounds a long double to 64 bits where it has more (a quad); exact otherwise.
    explicit SoftExtended(long double value);

    // Exact, for a value inside the extended exponent range.
    static SoftExtended FromParts(const ExtendedParts& parts);
    // Only for a finite value.
    ExtendedParts Parts() const;

    // Nearest double, ties to even.
    explicit operator double() const;

    bool isNan() const { return kind_ == Kind::NaN; }
    bool isFinite() const { return kind_ == Kind::Zero || kind_ == Kind::Normal; }
    bool isNegative() const { return negative_; }

    friend SoftExtended operator+(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator-(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator*(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended operator/(const SoftExtended& a, const SoftExtended& b);
    friend SoftExtended Sqrt(const SoftExtended& a);
    SoftExtended operator-() const {
        SoftExtended r = *this;
        r.negative_ = !r.negative_;
        return r;
    }
    SoftExtended& operator+=(const SoftExtended& b) { return *this = *this + b; }
    SoftExtended& operator-=(const SoftExtended& b) { return *this = *this - b; }
    SoftExtended& operator*=(const SoftExtended& b) { return *this = *this * b; }
    SoftExtended& operator/=(const SoftExtended& b) { return *this = *this / b; }

    // -1, 0 or 1; 2 when either is a NaN (unordered).
    friend int Compare3(const SoftExtended& a, const SoftExtended& b);
    friend bool operator==(const SoftExtended& a, const SoftExtended& b) {
        return Compare3(a, b) == 0;
    }
    friend bool operator<(const SoftExtended& a, const SoftExtended& b) {
        return Compare3(a, b) == -1;
    }
    friend bool operator>(const SoftExtended& a, const SoftExtended& b) {
        return Compare3(a, b) == 1;
    }
    friend bool operator<=(const SoftExtended& a, const SoftExtended& b) {
        const int c = Compare3(a, b);
        return c == -1 || c == 0;
    }
    friend bool operator>=(const SoftExtended& a, const SoftExtended& b) {
        const int c = Compare3(a, b);
        return c == 1 || c == 0;
    }

private:
    enum class Kind : std::uint8_t { Zero, Normal, Infinity, NaN };
    std::uint64_t mantissa_ = 0; // top bit set when Normal
    std::int32_t exponent_ = 0;  // value = mantissa·2^exponent
    Kind kind_ = Kind::Zero;
    bool negative_ = false;

    static SoftExtended Special(Kind kind, bool negative) {
        SoftExtended x;
        x.kind_ = kind;
        x.negative_ = negative;
        return x;
    }
    friend struct SoftArithmetic;
};

inline bool IsNan(const SoftExtended& x) {
    return x.isNan();
}
inline bool IsFinite(const SoftExtended& x) {
    return x.isFinite();
}
inline bool SignBit(const SoftExtended& x) {
    return x.isNegative();
}
inline SoftExtended Abs(const SoftExtended& x) {
    return SignBit(x) ? -x : x;
}
inline double ToDouble(const SoftExtended& x) {
    return static_cast<double>(x);
}
inline ExtendedParts Decompose(const SoftExtended& x) {
    return x.Parts();
}

// The x87 extended format as the compiler's long double.
inline constexpr bool kLongDoubleIsExtended =
    std::numeric_limits<long double>::radix == 2 &&
    std::numeric_limits<long double>::digits == 64 &&
    std::numeric_limits<long double>::max_exponent == 16384;

inline long double Sqrt(long double x) {
    return std::sqrt(x);
}
inline bool IsNan(long double x) {
    return std::isnan(x);
}
inline bool IsFinite(long double x) {
    return std::isfinite(x);
}
inline bool SignBit(long double x) {
    return std::signbit(x);
}
inline long double Abs(long double x) {
    return std::fabs(x);
}
inline double ToDouble(long double x) {
    return static_cast<double>(x);
}
// Only for a finite value of the x87 format.
ExtendedParts Decompose(long double x);

#if defined(KELVORN_SOFT_EXTENDED) || !(defined(__x86_64__) || defined(__i386__)) || defined(_WIN32)
#define KELVORN_EXTENDED_IS_SOFT 1
using Extended = SoftExtended;
#else
static_assert(kLongDoubleIsExtended, "x86 long double is expected to be the x87 format");
using Extended = long double;
#endif

// Exact: ±mantissa·2^exponent, for a value inside the extended exponent range.
Extended ComposeExtended(const ExtendedParts& parts);
