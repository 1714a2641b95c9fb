// Fuzz target for fixed-point formatting. The input's first 8 bytes are a double, the next one
// picks the number of decimals and the separator. Invariants, beyond not crashing:
// - the text is an optional minus, digits, the separator and exactly `digits` decimals (or, for an
//   integer part of more than 8 digits, a mantissa with an exponent);
// - no minus on a text of zeros;
// - read back, it lies within half a unit of the last digit kept (the last decimal, or the 8th
//   significant digit when that is coarser) of the value, give or take the 18-digit step.
#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
void Check(bool condition, const char* what, double value, const std::string& text) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s (value %.17g, text \"%s\")\n", what, value,
                     text.c_str());
        std::abort();
    }
}

bool AllDigits(const std::string& s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 9)
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value))
        return 0; // the calculation never hands over an infinity or a NaN
    const int digits = data[8] % 7;
    const std::string separator = data[8] & 0x80 ? "." : ",";

    const std::string text = FormatFixed(value, digits, separator);
    const bool negative = !text.empty() && text[0] == '-';
    const std::string body = negative ? text.substr(1) : text;

    if (body.find('E') != std::string::npos) {
        // Scientific: only for an integer part of more than 8 digits.
        Check(std::fabs(value) >= 99999999.5, "scientific only for large values", value, text);
        return 0;
    }

    const std::size_t sep = digits > 0 ? body.find(separator) : std::string::npos;
    const std::string integer = digits > 0 ? body.substr(0, sep) : body;
    Check(AllDigits(integer), "integer part is digits", value, text);
    Check(integer.size() <= 8, "at most 8 integer digits", value, text);
    if (digits > 0) {
        Check(sep != std::string::npos, "separator present", value, text);
        const std::string fraction = body.substr(sep + separator.size());
        Check(AllDigits(fraction) && fraction.size() == static_cast<std::size_t>(digits),
              "exactly `digits` decimals", value, text);
    }
    Check(!negative || body.find_first_not_of("0.,") != std::string::npos, "no minus on a zero",
          value, text);

    const ParsedNumber back = ParseNumber(text);
    Check(back.ok(), "the text reads back", value, text);
    const double magnitude = std::fabs(value);
    const int exponent = magnitude > 0 ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
    const double unit = std::max(std::pow(10.0, -digits), std::pow(10.0, exponent - 7));
    const double slack = unit / 2 + magnitude * 1e-15 + 1e-300;
    Check(std::fabs(back.value - value) <= slack, "within half a unit of the last digit kept",
          value, text);
    return 0;
}
