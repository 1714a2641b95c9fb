#include "core/Iso286.h"

#include "core/Iso286Tables.h"

#include <array>

namespace iso286 {

namespace {

constexpr std::int64_t kNmPerUm = 1000;
constexpr std::int64_t kNmPerTenth = 100;

// Which step or range a size falls in: a size on a boundary belongs to the lower one.
template <std::size_t Count>
int IndexOf(const std::array<int, Count>& upTo, std::int64_t nominalNm) {
    for (std::size_t i = 0; i < Count; ++i) {
        if (nominalNm <= upTo[i] * kNanometresPerMm)
            return static_cast<int>(i);
    }
    return -1;
}

// The grade's IT number: IT01 → -1, IT0 → 0, ITn → n.
int ItNumber(int grade) {
    return grade - 1;
}

ZoneOutcome Refused(MessageId id, std::vector<Argument> arguments = {}) {
    return {std::nullopt, Message(id, std::move(arguments))};
}

// The letter's column in the shaft table (by its lower-case spelling), or -1.
int ShaftColumn(std::string_view lower) {
    for (int i = 0; i < kShaftColumns; ++i) {
        if (lower == kShaftLetters[static_cast<std::size_t>(i)])
            return i;
    }
    return -1;
}

std::string LowerCase(std::string_view letter) {
    std::string text(letter);
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

// Why a column has no value at a size: the sizes it is defined for.
ZoneOutcome UndefinedSize(std::string_view letter, int column) {
    int first = -1;
    int last = -1;
    for (int step = 0; step < kSizeSteps; ++step) {
        if (kShaftDeviationUm[static_cast<std::size_t>(step)][static_cast<std::size_t>(column)] !=
            N) {
            if (first < 0)
                first = step;
            last = step;
        }
    }
    const Argument name = Argument::Verbatim(std::string(letter));
    auto upTo = [](int step) {
        return Argument::Integer(kStepUpToMm[static_cast<std::size_t>(step)]);
    };
    if (first > 0 && last < kSizeSteps - 1)
        return Refused(MessageId::LimitsSizesBetween, {name, upTo(first - 1), upTo(last)});
    if (first > 0)
        return Refused(MessageId::LimitsSizesAbove, {name, upTo(first - 1)});
    return Refused(MessageId::LimitsSizesUpTo, {name, upTo(last < 0 ? kSizeSteps - 1 : last)});
}

std::int64_t Half(std::int64_t value) {
    return value / 2; // every tolerance in nanometres is even: tenths of a micrometre
}

} // namespace

std::string GradeName(int grade) {
    if (grade == kIT01)
        return "IT01";
    return "IT" + std::to_string(ItNumber(grade));
}

std::optional<int> GradeFromDigits(std::string_view digits) {
    if (digits == "01")
        return kIT01;
    if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0'))
        return std::nullopt;
    int value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > 18)
        return std::nullopt;
    return value + 1;
}

std::optional<Kind> KindOfLetter(std::string_view letter) {
    if (letter.empty() || letter.size() > 2)
        return std::nullopt;
    const bool upper = letter[0] >= 'A' && letter[0] <= 'Z';
    for (char c : letter) {
        const bool isUpper = c >= 'A' && c <= 'Z';
        const bool isLower = c >= 'a' && c <= 'z';
        if ((!isUpper && !isLower) || isUpper != upper)
            return std::nullopt;
    }
    const std::string lower = LowerCase(letter);
    if (lower != "js" && lower != "j" && ShaftColumn(lower) < 0)
        return std::nullopt;
    return upper ? Kind::Hole : Kind::Shaft;
}

ZoneOutcome StandardTolerance(int grade, std::int64_t nominalNm) {
    if (nominalNm <= 0 || nominalNm > kLargestNominalNm)
        return Refused(MessageId::LimitsNominalRange);
    if (grade < 0 || grade > kLastGrade)
        return Refused(MessageId::LimitsGradeRange);
    const int range = IndexOf(kRangeUpToMm, nominalNm);
    const int tenths =
        kStandardToleranceTenths[static_cast<std::size_t>(range)][static_cast<std::size_t>(grade)];
    if (tenths == N)
        return Refused(MessageId::LimitsSizesUpTo,
                       {Argument::Verbatim(GradeName(grade)), Argument::Integer(500)});
    if (ItNumber(grade) >= 14 && nominalNm <= kNanometresPerMm)
        return Refused(MessageId::LimitsNotUsedUpTo,
                       {Argument::Verbatim(GradeName(grade)), Argument::Integer(1)});
    Zone zone;
    zone.toleranceNm = tenths * kNmPerTenth;
    return {zone, {}};
}

std::int64_t DeltaNm(int grade, std::int64_t nominalNm) {
    const int it = ItNumber(grade);
    if (it < 3 || it > 8 || nominalNm <= 0)
        return 0;
    const int range = IndexOf(kRangeUpToMm, nominalNm);
    if (range < 0 || range >= kRangesTo500)
        return 0;
    return kDeltaTenths[static_cast<std::size_t>(range)][static_cast<std::size_t>(it - 3)] *
           kNmPerTenth;
}

ZoneOutcome ToleranceZone(std::string_view letter, int grade, std::int64_t nominalNm) {
    const std::optional<Kind> kind = KindOfLetter(letter);
    if (!kind)
        return Refused(MessageId::LimitsUnknownLetter, {Argument::Verbatim(std::string(letter))});
    ZoneOutcome outcome = StandardTolerance(grade, nominalNm);
    if (!outcome.zone)
        return outcome;
    Zone zone = *outcome.zone;
    zone.kind = *kind;
    const std::int64_t it = zone.toleranceNm;
    const int itNumber = ItNumber(grade);
    const std::string code =
        std::string(letter) + (itNumber < 0 ? std::string("01") : std::to_string(itNumber));
    const std::string lower = LowerCase(letter);
    const bool hole = *kind == Kind::Hole;
    const bool upTo1 = nominalNm <= kNanometresPerMm;
    const bool upTo3 = nominalNm <= 3 * kNanometresPerMm;
    const bool upTo500 = nominalNm <= 500 * kNanometresPerMm;

    if (lower == "js") {
        zone.upperNm = Half(it);
        zone.lowerNm = -Half(it);
        return {zone, {}};
    }
    const int range = IndexOf(kRangeUpToMm, nominalNm);
    if (lower == "j") {
        const int first = hole ? 6 : 5;
        if (itNumber < first || itNumber > 8)
            return Refused(MessageId::LimitsGradesOnly,
                           {Argument::Verbatim(std::string(letter)), Argument::Integer(first)});
        if (!upTo500)
            return Refused(MessageId::LimitsSizesUpTo,
                           {Argument::Verbatim(std::string(letter)), Argument::Integer(500)});
        const auto& row = kJDeviationUm[static_cast<std::size_t>(range)];
        if (hole) {
            zone.upperNm = row[static_cast<std::size_t>(3 + itNumber - 6)] * kNmPerUm;
            zone.lowerNm = zone.upperNm - it;
        } else {
            const int value = row[static_cast<std::size_t>(itNumber <= 6 ? 0 : itNumber - 6)];
            if (value == N)
                return Refused(MessageId::LimitsSizesUpTo,
                               {Argument::Verbatim(code), Argument::Integer(3)});
            zone.lowerNm = value * kNmPerUm;
            zone.upperNm = zone.lowerNm + it;
        }
        return {zone, {}};
    }

    const int column = ShaftColumn(lower);
    const int step = IndexOf(kStepUpToMm, nominalNm);
    const int value =
        kShaftDeviationUm[static_cast<std::size_t>(step)][static_cast<std::size_t>(column)];
    if (value == N)
        return UndefinedSize(letter, column);
    if ((lower == "a" || lower == "b") && upTo1)
        return Refused(MessageId::LimitsNotUsedUpTo,
                       {Argument::Verbatim(std::string(letter)), Argument::Integer(1)});

    if (!hole) {
        if (column < kFirstLowerColumn) {
            zone.upperNm = value * kNmPerUm;
            zone.lowerNm = zone.upperNm - it;
        } else {
            // k: the tabulated value holds for IT4 to IT7 only; every other grade has ei = 0.
            const bool kOutside = lower == "k" && (itNumber < 4 || itNumber > 7);
            zone.lowerNm = kOutside ? 0 : value * kNmPerUm;
            zone.upperNm = zone.lowerNm + it;
        }
        return {zone, {}};
    }

    if (column < kFirstLowerColumn) {
        zone.lowerNm = -value * kNmPerUm;
        zone.upperNm = zone.lowerNm + it;
        return {zone, {}};
    }
    const std::int64_t delta = DeltaNm(grade, nominalNm);
    std::int64_t upper = -value * kNmPerUm;
    if (lower == "k") {
        if (itNumber > 8) {
            if (!upTo3)
                return Refused(MessageId::LimitsSizesUpTo,
                               {Argument::Verbatim(code), Argument::Integer(3)});
            upper = 0;
        } else {
            upper += delta;
        }
    } else if (lower == "m") {
        if (itNumber <= 8)
            upper += delta;
        // The standard's special case: M6 from 250 to 315 mm has ES = −9 µm.
        if (itNumber == 6 && nominalNm > 250 * kNanometresPerMm &&
            nominalNm <= 315 * kNanometresPerMm)
            upper = -9 * kNmPerUm;
    } else if (lower == "n") {
        if (itNumber <= 8) {
            upper += delta;
        } else {
            if (upTo1)
                return Refused(MessageId::LimitsNotUsedUpTo,
                               {Argument::Verbatim(code), Argument::Integer(1)});
            if (!upTo3 && upTo500)
                upper = 0;
        }
    } else if (itNumber <= 7) {
        upper += delta;
    }
    zone.upperNm = upper;
    zone.lowerNm = upper - it;
    return {zone, {}};
}

} // namespace iso286
