// Fuzz target for reading typed numbers. Invariants, beyond not crashing:
// - an accepted text gives a finite value;
// - a rejected text gives a position within 1..length + 1;
// - commas and points read alike;
// - leading blanks shift an error position by their count and never change a value.
#include "Numbers.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {
void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const ParsedNumber parsed = ParseNumber(text);
    if (parsed.ok()) {
        Check(std::isfinite(parsed.value), "accepted text gives a finite value");
    } else {
        Check(parsed.errorPosition >= 1 &&
                  static_cast<std::size_t>(parsed.errorPosition) <= size + 1,
              "error position within the text");
    }

    std::string swapped = text;
    for (char& c : swapped) {
        if (c == ',')
            c = '.';
    }
    const ParsedNumber same = ParseNumber(swapped);
    Check(same.errorPosition == parsed.errorPosition, "comma and point give the same position");
    Check(!parsed.ok() || same.value == parsed.value, "comma and point give the same value");

    const ParsedNumber padded = ParseNumber("  " + text);
    Check(padded.ok() == parsed.ok(), "leading blanks do not change acceptance");
    if (parsed.ok())
        Check(padded.value == parsed.value, "leading blanks do not change the value");
    else
        Check(padded.errorPosition == parsed.errorPosition + 2,
              "leading blanks shift the error position");
    return 0;
}
