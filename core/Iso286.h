#pragma once

// The ISO system of limits and fits (ISO 286-1, ISO 286-2) for nominal sizes above 0 up to
// 3150 mm: standard tolerances IT01 … IT18 and the fundamental deviations of shafts a … zc and
// holes A … ZC, with the standard's own rules. Exact integer arithmetic in nanometres; the tables
// are in Iso286Tables.cpp. Refusals are messages that say why (texts/CoreTexts.h words them).

#include "core/Message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace iso286 {

inline constexpr std::int64_t kNanometresPerMm = 1000000;
inline constexpr std::int64_t kLargestNominalNm = 3150 * kNanometresPerMm;

// A grade is an index: 0 is IT01, 1 is IT0, n + 1 is ITn (n = 1 … 18).
inline constexpr int kIT01 = 0;
inline constexpr int kLastGrade = 19;
std::string GradeName(int grade); // "IT01", "IT0", "IT7"
// The grade written after a letter ("01", "0", "7", "18"); nullopt for anything else.
std::optional<int> GradeFromDigits(std::string_view digits);

enum class Kind { Shaft, Hole };

// Whether `letter` is one of the standard's letters (case decides the kind: a … zc shafts, A … ZC
// holes, js and JS included).
std::optional<Kind> KindOfLetter(std::string_view letter);

struct Zone {
    Kind kind = Kind::Shaft;
    std::int64_t toleranceNm = 0; // the standard tolerance IT
    std::int64_t upperNm = 0;     // es or ES
    std::int64_t lowerNm = 0;     // ei or EI
};

struct ZoneOutcome {
    std::optional<Zone> zone;
    Message error; // why the combination is not defined, when zone is empty
};

// The standard tolerance of a grade for a nominal size, or why there is none.
ZoneOutcome StandardTolerance(int grade, std::int64_t nominalNm);

// The tolerance zone of letter + grade (e.g. "h", 11) for a nominal size in nanometres.
ZoneOutcome ToleranceZone(std::string_view letter, int grade, std::int64_t nominalNm);

// Δ for a hole deviation of a grade at a nominal size (0 where the table has none).
std::int64_t DeltaNm(int grade, std::int64_t nominalNm);

} // namespace iso286
