// Fuzz target for fixed-point formatting, against independent references (References.h). The
// input picks a value of the working precision (any 64-bit mantissa, not only a double's 53
// bits), the number of decimals and the separator:
// - the text equals the integer-arithmetic reference of the rounding (18 digits ties to even,
//   then half away from zero to 8 significant digits or the decimals, scientific beyond 8 integer
//   digits);
// - the text, and the value's 18 digits written with a negative exponent, read back as the C
//   library reads them, and followed by a blank fail at length + 1.
//
// Input: 8 bytes of mantissa, 2 of exponent, 1 of decimals, sign and separator.
#include "core/Numbers.h"
#include "tests/fuzz/References.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

void CheckReading(const std::string& text, const std::string& context) {
    const ParsedNumber parsed = ParseNumber(text);
    const double expected = static_cast<double>(reference::CLibraryValue(text));
    if (!std::isfinite(expected)) {
        reference::Check(!parsed.ok(), "a value beyond the largest double is refused",
                         context + ": \"" + text + "\"");
        return;
    }
    reference::Check(parsed.ok(), "the text reads back", context + ": \"" + text + "\"");
    reference::CheckSameBits(parsed.value, expected, "read back as the C library reads it",
                             context + ": \"" + text + "\"");
    reference::Check(ParseNumber(text + " ").errorPosition == static_cast<int>(text.size()) + 1,
                     "a read-back text plus a blank fails at length + 1",
                     context + ": \"" + text + "\"");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 11)
        return 0;
    std::uint64_t mantissa = 0;
    std::memcpy(&mantissa, data, sizeof mantissa);
    std::uint16_t exponentBits = 0;
    std::memcpy(&exponentBits, data + 8, sizeof exponentBits);
    const std::uint8_t flags = data[10];
    const int digits = flags % 7;
    const bool negative = (flags & 0x10) != 0;
    const std::string separator = (flags & 0x20) ? "." : ",";
    // Exponents from far below to far above any double, weighted to the millimetre range.
    int exponent = 0;
    if (flags & 0x40)
        exponent = static_cast<int>(exponentBits % 2300) - 1200;
    else
        exponent = static_cast<int>(exponentBits % 160) - 100;
    if (flags & 0x80)
        mantissa &= ~std::uint64_t(0x7ff); // a double's 53 bits
    if (mantissa != 0) {
        while (!(mantissa >> 63)) {
            mantissa <<= 1;
            --exponent;
        }
    }
    const Extended value = ComposeExtended({negative, mantissa, exponent});
    const ExtendedParts parts = Decompose(value);

    const std::string text = FormatFixed(value, digits, separator);
    const std::string expected =
        reference::FormatFixed(parts.negative, parts.mantissa, parts.exponent, digits, separator);
    reference::Check(text == expected, "FormatFixed equals the reference",
                     "\"" + text + "\", expected \"" + expected + "\"");

    CheckReading(text, "the formatted text");
    // The value's leading digits with a negative exponent, "1.2345E-7" style, read as the C
    // library reads them.
    if (parts.mantissa != 0) {
        const reference::ExactDecimal exact =
            reference::ExactDigits(parts.mantissa, parts.exponent);
        const std::string shown = exact.digits.substr(0, 1 + flags % 24);
        const long long power =
            exact.firstExponent < 0 ? -exact.firstExponent : exact.firstExponent;
        const std::string scientific = std::string(negative ? "-" : "") + shown.substr(0, 1) +
                                       separator + shown.substr(1) + "E-" + std::to_string(power);
        CheckReading(scientific, "a negative exponent");
    }
    return 0;
}
