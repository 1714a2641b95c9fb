// Fuzz target for reading typed numbers, against independent references (References.h):
// - acceptance and the error position follow the grammar's regular expression: the position is
//   that of the first character that cannot continue a number, length + 1 when the text stops
//   too early, and the position of the number's first character when its value is beyond the
//   largest double;
// - the value is the C library's reading of the same text (strtold, exact into the x87 format,
//   then to a double), to the bit;
// - an accepted text followed by a blank fails at length + 1;
// - FormatFixed of the value matches the integer-arithmetic reference at every number of
//   decimals the program uses.
#include "core/Numbers.h"
#include "tests/fuzz/References.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ParsedNumber parsed = ParseNumber(text);
    const int grammarPosition = reference::GrammarErrorPosition(text);

    if (grammarPosition != 0) {
        reference::Check(parsed.errorPosition == grammarPosition,
                         "error position: the first character that cannot continue a number",
                         "\"" + text + "\" gives " + std::to_string(parsed.errorPosition) +
                             ", expected " + std::to_string(grammarPosition));
        return 0;
    }

    const long double exact = reference::CLibraryValue(text);
    const double expected = static_cast<double>(exact);
    if (!std::isfinite(expected)) {
        const int blanks = static_cast<int>(text.find_first_not_of(' '));
        reference::Check(parsed.errorPosition == blanks + 1,
                         "a value beyond the largest double is marked at the number",
                         "\"" + text + "\" gives " + std::to_string(parsed.errorPosition));
        return 0;
    }
    reference::Check(parsed.ok(), "a text of the grammar is accepted", "\"" + text + "\"");
    reference::CheckSameBits(parsed.value, expected, "the value is the C library's",
                             "\"" + text + "\"");

    const ParsedNumber blank = ParseNumber(text + " ");
    reference::Check(blank.errorPosition == static_cast<int>(size) + 1,
                     "an accepted text plus a blank fails at length + 1", "\"" + text + "\"");

    const ExtendedParts parts = Decompose(Extended(parsed.value));
    for (int digits = 0; digits <= 4; ++digits) {
        const std::string formatted = FormatFixed(parsed.value, digits, ",");
        const std::string wanted =
            reference::FormatFixed(parts.negative, parts.mantissa, parts.exponent, digits, ",");
        reference::Check(formatted == wanted, "FormatFixed of a read value",
                         "\"" + text + "\" with " + std::to_string(digits) + " decimals gives \"" +
                             formatted + "\", expected \"" + wanted + "\"");
    }
    return 0;
}
