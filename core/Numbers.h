#pragma once

#include "core/Extended.h"

#include <concepts>
#include <string>
#include <string_view>

struct ParsedNumber {
    double value = 0;
    // 1-based position of the first character that does not fit, or the length + 1 when the text
    // ends too early; 0 when the whole text is a number.
    int errorPosition = 0;
    bool ok() const { return errorPosition == 0; }
};

// Reads a typed number (UTF-8). Commas count as decimal points. Grammar: leading spaces, an
// optional sign, digits with at most one point (digits may be absent on one side of it, but at
// least one digit is needed), an optional exponent "E"/"e" with an optional sign and at least one
// digit, nothing after. A text with no digit before the exponent is marked where the first digit
// was needed: "." at 2, "E5" at 1, "-e2" at 2, "+." at 3. A value outside the range of a double is
// an error too. The value is the text's exact value rounded to the working precision (64-bit
// mantissa), then to a double, both to nearest with ties to even; neither the C library nor the
// process locale is involved.
ParsedNumber ParseNumber(std::string_view text);

// Nearest integer, ties to the even one: the rounding of every real to a pixel or a count. Values
// beyond ±limit are held at ±limit and a NaN gives 0, so the result always fits an int.
int RoundEven(Extended value, int limit = 1 << 30);

// Fixed-point text with exactly `digits` decimals and the given decimal separator: the value is
// taken to 18 significant digits (exactly, ties to even), then rounded half away from zero to at
// most 8 significant digits and at most `digits` decimals. No minus on a result that rounds to
// zero. A value whose integer part needs more than 8 digits is written in scientific notation.
std::string FormatFixed(Extended value, int digits, std::string_view decimalSeparator);

// The same for a double (exact in the working precision) and other arithmetic types.
std::string FormatFixed(double value, int digits, std::string_view decimalSeparator);
template <std::integral Integer>
std::string FormatFixed(Integer value, int digits, std::string_view decimalSeparator) {
    return FormatFixed(static_cast<double>(value), digits, decimalSeparator);
}

#ifdef KELVORN_EXTENDED_IS_SOFT
// Where the working precision is the software type, a long double (a quad on aarch64, a double
// with MSVC, the x87 format with MinGW) is first rounded to it.
std::string FormatFixed(long double value, int digits, std::string_view decimalSeparator);
int RoundEven(double value, int limit = 1 << 30);
#endif

// The digits of a finite value to 18 significant decimal digits, rounded exactly with ties to
// even: digits[0..17] and the decimal exponent of the first digit. Zero has all digits '0' and
// exponent 0.
struct Decimal18 {
    char digits[18];
    int exponent = 0;
    bool negative = false;
};
Decimal18 ToDecimal18(Extended value);
