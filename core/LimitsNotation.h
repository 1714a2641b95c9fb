#pragma once

// Limits as a drawing gives them: a nominal size with an ISO 286 tolerance code ("40 h11",
// "Ø25 H7", "6,35 js6") or with its deviations in millimetres ("40 -0,16", "40 +0,021/-0,005",
// "40 ±0,05", "40 +0,1 +0,05"). Exact: every size is an integer number of nanometres.

#include "core/Iso286.h"
#include "core/Message.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct DrawingLimits {
    std::int64_t nominalNm = 0;
    // From a tolerance code: the kind, letter and grade; absent for written deviations.
    std::optional<iso286::Kind> kind;
    std::string letter;
    int grade = -1;
    std::int64_t toleranceNm = 0; // upper − lower deviation (the IT for a code)
    std::int64_t upperDeviationNm = 0;
    std::int64_t lowerDeviationNm = 0;

    bool isCode() const { return kind.has_value(); }
    std::int64_t lowerLimitNm() const { return nominalNm + lowerDeviationNm; }
    std::int64_t upperLimitNm() const { return nominalNm + upperDeviationNm; }
    // The code as a drawing writes it: "40 h11", "6,35 js6" (decimal comma); empty for deviations.
    std::string codeText() const;
};

struct LimitsReading {
    std::optional<DrawingLimits> limits;
    // 1-based character position the refusal names (0 when the whole text is at fault), and why.
    int errorPosition = 0;
    Message error;
    bool ok() const { return limits.has_value(); }
};

// Reads a drawing's notation. Either decimal separator; the diameter sign (Ø, ø, ⌀) and blanks
// are optional; deviations need a sign (+, -, − or ±) and may be separated by a blank or "/".
LimitsReading ReadDrawingLimits(std::string_view text);

// A size in millimetres as a user types it: the exact decimal in its shortest form ("39,84",
// "40", "6,3425").
std::string MillimetresText(std::int64_t nanometres, std::string_view decimalSeparator = ",");
// The same in micrometres ("160", "7,5", "-0,15").
std::string MicrometresText(std::int64_t nanometres, std::string_view decimalSeparator = ",");

// Reads a decimal text exactly into nanometres (a number field's text: optional blanks and sign,
// digits with at most one comma or point). nullopt when it is not such a number or needs more
// than six decimals.
std::optional<std::int64_t> ExactNanometres(std::string_view millimetresText);

// The tolerance code whose limits are exactly [lowerNm, upperNm], for a shaft (external surface)
// or a hole (internal one): of several, the one whose nominal size has the fewest decimals, then
// the one whose fundamental deviation is nearest zero. Empty when none matches.
std::optional<DrawingLimits> MatchingCode(iso286::Kind kind, std::int64_t lowerNm,
                                          std::int64_t upperNm);

// What the limits of a notation are, as messages the windows and the command line word: one
// model for both. Sizes are exact numbers of nanometres, written as the nanometres give.
struct LimitsDescription {
    std::string code;   // the code as read ("40 H7", Latin letters); empty for deviations
    Message kind;       // "вал", "отвір"; none for written deviations
    Message grade;      // "IT11 = 160 мкм"; for written deviations "T = 0,026 мм"
    Message deviations; // "es = 0 мкм, ei = −160 мкм" (ES, EI for a hole; "−" U+2212)
    Message limits;     // "D нм = 39,84 мм, D нб = 40 мм"
    Message oneLine() const; // kind, grade, deviations and limits joined by ", "
};
LimitsDescription DescribeLimits(const DrawingLimits& limits);

// One JSON object for a notation as typed: {"code", "kind", "nominal_mm", "grade", "it_um",
// "upper_deviation_um", "lower_deviation_um", "lower_mm", "upper_mm"} in that order, exact
// decimals as JSON numbers in their shortest form (kind, grade and it_um null for written
// deviations), or {"code", "error"} for a refused one, with `errorText` the refusal's words.
std::string LimitsJson(std::string_view text, const LimitsReading& reading,
                       std::string_view errorText);
