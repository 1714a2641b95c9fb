#pragma once

#include "core/Calculation.h"

// The program's designed colours, written once for whatever draws: the windows, the documents
// and the charts. The calculation judges; what colour a judgement is shown in is decided here.
struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline constexpr Rgb clGreen{0, 128, 0};        // a condition that holds
inline constexpr Rgb clRed{255, 0, 0};          // a condition that fails, a fault said in words
inline constexpr Rgb clInputError{205, 92, 92}; // the face of an input refused by a run
inline constexpr Rgb clWarning{176, 88, 0};     // warnings below the advice: dark orange

// The colour a verdict is shown in: green when its condition holds, red when it fails.
constexpr Rgb VerdictColour(bool pass) {
    return pass ? clGreen : clRed;
}
inline Rgb VerdictColour(const Verdict& verdict) {
    return VerdictColour(verdict.pass);
}
