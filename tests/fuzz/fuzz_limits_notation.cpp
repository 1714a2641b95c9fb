// Fuzz target for a drawing's notation of limits ("40 h11", "Ø25 H7", "40 +0,021/-0,005"), the
// reader behind --limits, the limits dialog and the input file's key. Beyond not crashing:
// - a refusal says why and names a position within the text (or 0 for the whole text);
// - accepted limits have a positive lower limit below the upper one (never D min > D max), and the
//   tolerance is the difference of the deviations;
// - parse → describe → parse: the notation written from the description (the code as the
//   description names it, or the nominal size with the described deviations) reads back to the
//   same limits, and the described limits are the limits;
// - a code's limits are matched back to a code with exactly the same limits.
#include "core/LimitsNotation.h"
#include "tests/fuzz/References.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

using reference::Check;

int Characters(std::string_view text) {
    int characters = 0;
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters;
}

std::string Signed(std::int64_t nanometres) {
    if (nanometres < 0)
        return "-" + MillimetresText(-nanometres);
    return "+" + MillimetresText(nanometres);
}

bool SameLimits(const DrawingLimits& a, const DrawingLimits& b) {
    return a.nominalNm == b.nominalNm && a.kind == b.kind && a.letter == b.letter &&
           a.grade == b.grade && a.toleranceNm == b.toleranceNm &&
           a.upperDeviationNm == b.upperDeviationNm && a.lowerDeviationNm == b.lowerDeviationNm;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const LimitsReading reading = ReadDrawingLimits(text);
    if (!reading.ok()) {
        Check(!reading.error.empty(), "a refusal says why", text);
        Check(reading.errorPosition >= 0 && reading.errorPosition <= Characters(text) + 1,
              "a refusal names a position within the text", text);
        return 0;
    }
    const DrawingLimits& limits = *reading.limits;
    Check(limits.lowerLimitNm() > 0, "the lower limit is positive", text);
    Check(limits.lowerLimitNm() < limits.upperLimitNm(), "D min is below D max", text);
    Check(limits.toleranceNm == limits.upperDeviationNm - limits.lowerDeviationNm,
          "the tolerance is the difference of the deviations", text);

    const LimitsDescription description = DescribeLimits(limits);
    // The described limits, D min then D max, are the limits.
    Check(description.limits.args.size() == 2 &&
              description.limits.args[0].nanometres == limits.lowerLimitNm() &&
              description.limits.args[1].nanometres == limits.upperLimitNm(),
          "the description's limits are the limits", text);

    std::string written;
    if (limits.isCode()) {
        Check(description.code == limits.codeText() && !description.code.empty(),
              "a code is described by its text", text);
        written = description.code;
    } else {
        Check(description.code.empty() && description.deviations.args.size() == 2,
              "written deviations are described by the two deviations", text);
        written = MillimetresText(limits.nominalNm) + " " +
                  Signed(description.deviations.args[0].nanometres) + " " +
                  Signed(description.deviations.args[1].nanometres);
    }
    const LimitsReading again = ReadDrawingLimits(written);
    Check(again.ok(), "the described notation is accepted", text + " -> " + written);
    Check(SameLimits(*again.limits, limits), "the described notation gives the same limits",
          text + " -> " + written);

    if (limits.isCode()) {
        const std::optional<DrawingLimits> match =
            MatchingCode(*limits.kind, limits.lowerLimitNm(), limits.upperLimitNm());
        Check(match.has_value(), "a code's limits match a code", text);
        Check(match->lowerLimitNm() == limits.lowerLimitNm() &&
                  match->upperLimitNm() == limits.upperLimitNm() && match->kind == limits.kind,
              "the matching code has the same limits", text + " -> " + match->codeText());
    }
    return 0;
}
