#pragma once

#include "core/Calculation.h"

// The program's designed colours, written once for whatever draws: the windows, the documents
// and the charts. The calculation judges; what colour a judgement is shown in is decided here.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// A condition that holds.
inline constexpr Rgb clGreen{0, 128, 0};
// A condition that fails; also what has gone wrong (a withdrawn record, a point out of limits, an
// instrument's error).
inline constexpr Rgb clRed{255, 0, 0};
// The face of an input that a run refused.
inline constexpr Rgb clInputError{205, 92, 92};
// The warnings below the advice: dark orange, apart from the verdicts' green and red.
inline constexpr Rgb clWarning{176, 88, 0};

// The colour a verdict is shown in: green when its condition holds, red when it fails.
constexpr Rgb VerdictColour(bool pass) {
    return pass ? clGreen : clRed;
}
inline Rgb VerdictColour(const Verdict& verdict) {
    return VerdictColour(verdict.pass);
}
