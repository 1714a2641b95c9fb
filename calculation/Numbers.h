#pragma once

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
// optional sign, digits with at most one point (digits may be absent on either side, or
// altogether when an exponent follows), an optional exponent "E"/"e" with an optional sign and at
// least one digit, nothing after. A value outside the range of a double is an error too.
ParsedNumber ParseNumber(std::string_view text);

// Nearest integer, ties to the even one: the rounding of every real to a pixel or a count. Values
// beyond ±limit are held at ±limit and a NaN gives 0, so the result always fits an int.
int RoundEven(long double value, int limit = 1 << 30);

// Fixed-point text with exactly `digits` decimals and the given decimal separator: the value is
// taken to 18 significant digits, then rounded half away from zero to at most 8 significant digits
// and at most `digits` decimals. No minus on a result that rounds to zero. A value whose integer
// part needs more than 8 digits is written in scientific notation.
std::string FormatFixed(long double value, int digits, std::string_view decimalSeparator);
