#pragma once

// The published tables of ISO 286 as data (Iso286Tables.cpp). Sizes are in millimetres, a size on
// a boundary belonging to the lower step; read through Iso286.h.

#include <array>

namespace iso286 {

inline constexpr int N = -1000000;    // no value in the table
inline constexpr int kSizeSteps = 41; // the intermediate size steps up to 3150 mm
inline constexpr int kRanges = 21;    // the main size ranges up to 3150 mm
inline constexpr int kRangesTo500 = 13;
inline constexpr int kGrades = 20; // IT01, IT0, IT1 … IT18
inline constexpr int kShaftColumns = 26;

// Column order of kShaftDeviationUm.
inline constexpr std::array<const char*, kShaftColumns> kShaftLetters = {
    "a", "b", "c", "cd", "d", "e", "ef", "f", "fg", "g", "h",  "k",  "m",
    "n", "p", "r", "s",  "t", "u", "v",  "x", "y",  "z", "za", "zb", "zc"};
inline constexpr int kFirstLowerColumn = 11; // "k": from here on the columns hold ei

extern const std::array<int, kSizeSteps> kStepUpToMm;
extern const std::array<int, kRanges> kRangeUpToMm;
extern const std::array<std::array<int, kGrades>, kRanges> kStandardToleranceTenths;
extern const std::array<std::array<int, kShaftColumns>, kSizeSteps> kShaftDeviationUm;
extern const std::array<std::array<int, 6>, kRangesTo500> kJDeviationUm;
extern const std::array<std::array<int, 6>, kRangesTo500> kDeltaTenths;

} // namespace iso286
