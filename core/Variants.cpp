#include "core/Variants.h"

#include "core/FloatingPointError.h"
#include "core/LimitsNotation.h"
#include "core/Report.h"
#include "core/SetupData.h"

#include <algorithm>
#include <cmath>

namespace variants {

namespace {

constexpr std::int64_t kMicrometre = 1000; // nanometres

// Attempts at one variant before the options are called impossible.
constexpr int kAttempts = 20000;

// The positioning methods with their divisions: (method index, division index).
struct Positioning {
    int method;
    int division;
};
constexpr std::array<Positioning, 6> kPositionings{
    {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {2, -1}}};

std::uint64_t SquareRoot(std::uint64_t value) {
    if (value < 2)
        return value;
    std::uint64_t root = value;
    std::uint64_t next = (root + 1) / 2;
    while (next < root) {
        root = next;
        next = (root + value / root) / 2;
    }
    return root;
}

// a / b rounded to the nearest integer, halves away from zero; b > 0.
std::int64_t RoundedQuotient(std::int64_t a, std::int64_t b) {
    return a >= 0 ? (a + b / 2) / b : -((-a + b / 2) / b);
}

// What a variant's set-up looks like before its readings are drawn, all in nanometres.
struct Plan {
    DrawingLimits limits;
    int parts = kMinParts;
    Positioning positioning{};
    std::int64_t c = 0;
    std::int64_t T = 0;
    std::int64_t setupTolerance = 0; // T налаг, estimated
    std::int64_t setupSize = 0;      // D налаг, estimated
    std::int64_t student100 = 0;     // tα · 100
    std::int64_t rootN100 = 0;       // √n · 100
};

// The estimate of T налаг and D налаг the calculation will give (it is checked afterwards).
void Estimate(Plan& plan) {
    double E_reg = 0;
    ToolPositionErrorTable(plan.positioning.method, plan.positioning.division, E_reg);
    const std::int64_t reg = std::llround(E_reg * 1e6);
    const std::int64_t T = plan.T;
    const std::uint64_t squares = std::uint64_t(plan.c * plan.c + reg * reg) +
                                  std::uint64_t(T * T / (100 * std::int64_t(plan.parts)));
    plan.setupTolerance = std::int64_t(SquareRoot(squares)) * 11 / 10;
    const bool hole = plan.limits.kind == iso286::Kind::Hole;
    plan.setupSize = hole ? plan.limits.upperLimitNm() - 3 * T / 10 - plan.setupTolerance / 2
                          : plan.limits.lowerLimitNm() + 3 * T / 10 + plan.setupTolerance / 2;
    double t = 0;
    StudentTable(plan.parts, t);
    plan.student100 = std::llround(t * 100);
    plan.rootN100 = std::int64_t(SquareRoot(std::uint64_t(plan.parts) * 10000));
}

// The largest spread of the parts that keeps Cp above 1, with a margin.
std::int64_t SpreadLimit(const Plan& plan) {
    return plan.T * 9 / 60;
}

// The spread below which the accuracy check fails for a mean `offset` away from D налаг.
std::int64_t AccuracySpread(const Plan& plan, std::int64_t offset) {
    return offset * plan.rootN100 / plan.student100;
}

// Whether the set-up can give a variant of the kind at all: no warning about the set-up tolerance,
// an instrument finer than the tolerance and, for a quality-only failure, a spread wide enough to
// pass the accuracy check yet narrow enough for Cp.
bool Feasible(const Plan& plan, Failing failing) {
    if (plan.c * 4 > plan.T || plan.setupTolerance * 100 > plan.T * 38)
        return false;
    if (failing == Failing::Quality)
        return AccuracySpread(plan, plan.setupTolerance * 13 / 10 + 2 * kMicrometre) * 13 / 10 <
               SpreadLimit(plan);
    return true;
}

// A pseudo-normal deviate with a standard deviation of about 1000.
std::int64_t Deviate(Random& random) {
    std::int64_t sum = 0;
    for (int i = 0; i < 3; ++i)
        sum += random.Between(-1000, 1000);
    return sum;
}

// The mean offset from D налаг and the spread of the readings for the kind, or false when the
// plan leaves no room for them.
bool Targets(const Plan& plan, Failing failing, Random& random, std::int64_t& offset,
             std::int64_t& spread) {
    const std::int64_t tn = plan.setupTolerance;
    const std::int64_t sMax = SpreadLimit(plan);
    const std::int64_t sMin = std::max<std::int64_t>(plan.c / 3, 1);
    std::int64_t magnitude = 0;
    std::int64_t low = 0;
    std::int64_t high = 0;
    switch (failing) {
    case Failing::None: {
        if (sMax < sMin)
            return false;
        spread = random.Between(sMin, sMax);
        const std::int64_t room = std::min(tn, spread * plan.student100 / plan.rootN100) * 6 / 10;
        magnitude = random.Between(0, room);
        break;
    }
    case Failing::Accuracy:
        magnitude = random.Between(tn * 3 / 10, tn * 8 / 10);
        low = sMin;
        high = std::min(AccuracySpread(plan, magnitude) * 7 / 10, sMax);
        if (high < low)
            return false;
        spread = random.Between(low, high);
        break;
    case Failing::Both:
        magnitude = random.Between(tn * 13 / 10 + 2 * kMicrometre, tn * 25 / 10 + plan.c);
        low = sMin;
        high = std::min(AccuracySpread(plan, magnitude) * 7 / 10, sMax);
        if (high < low)
            return false;
        spread = random.Between(low, high);
        break;
    case Failing::Quality:
        magnitude = random.Between(tn * 12 / 10 + 2 * kMicrometre, tn * 15 / 10 + 2 * kMicrometre);
        low = AccuracySpread(plan, magnitude) * 13 / 10;
        high = sMax;
        if (high < low)
            return false;
        spread = random.Between(low, high);
        break;
    }
    offset = random.Below(2) == 0 ? magnitude : -magnitude;
    return true;
}

// Whether a complete run is of the kind, far enough from either check's boundary for a student's
// rounding not to turn a verdict, and gives no warning of any kind.
bool Acceptable(const CalculationInput& input, const CalculationOutcome& outcome, Failing failing) {
    if (!outcome.go || FailingOf(outcome) != failing)
        return false;
    const TSetupData& r = outcome.record;
    const double gap = std::fabs(std::fabs(r.D_ser - r.D_nalag) - r.T_nalag);
    if (!(gap >= 0.0015))
        return false;
    if (!(r.t_rozr <= 0.9 * r.t_teor || r.t_rozr >= 1.1 * r.t_teor))
        return false;
    const Report report = BuildReport(input, outcome, ",");
    return report.complete && report.suspects.empty() && report.warnings.empty();
}

std::optional<DrawingLimits> ReadCode(const std::string& code) {
    const LimitsReading reading = ReadDrawingLimits(code);
    if (!reading.ok() || !reading.limits->isCode())
        return std::nullopt;
    return reading.limits;
}

} // namespace

std::uint64_t Random::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint64_t Random::Below(std::uint64_t bound) {
    // Values above the last whole multiple of the bound are drawn again.
    const std::uint64_t limit = ~std::uint64_t(0) - (~std::uint64_t(0) % bound + 1) % bound;
    std::uint64_t value = Next();
    while (value > limit)
        value = Next();
    return value % bound;
}

std::int64_t Random::Between(std::int64_t low, std::int64_t high) {
    if (high <= low)
        return low;
    return low + std::int64_t(Below(std::uint64_t(high - low) + 1));
}

std::string_view FailingName(Failing failing) {
    switch (failing) {
    case Failing::Quality:
        return "q";
    case Failing::Accuracy:
        return "a";
    case Failing::Both:
        return "both";
    case Failing::None:
        break;
    }
    return "none";
}

Message FailingText(Failing failing) {
    switch (failing) {
    case Failing::Quality:
        return Message(MessageId::FailingQuality);
    case Failing::Accuracy:
        return Message(MessageId::FailingAccuracy);
    case Failing::Both:
        return Message(MessageId::FailingBoth);
    case Failing::None:
        break;
    }
    return Message(MessageId::FailingNone);
}

std::vector<std::string> DefaultCodes() {
    return {"12 h11", "16 f7",  "20 h9",   "25 e8",  "32 h11", "40 h11", "45 d9", "50 h8",
            "63 f7",  "80 h9",  "100 h11", "110 d9", "12 H11", "18 H9",  "25 H8", "30 H11",
            "40 H9",  "50 H11", "63 H8",   "80 H11", "100 H9", "120 H11"};
}

std::vector<std::int64_t> InstrumentDivisionsNm() {
    // Calipers (0,1, 0,05, 0,02), a micrometer (0,01), a lever micrometer (0,002), a dial
    // comparator (0,001).
    return {100000, 50000, 20000, 10000, 2000, 1000};
}

std::array<int, kFailingKinds> MixCounts(int count, const std::array<int, kFailingKinds>& shares) {
    std::array<int, kFailingKinds> counts{};
    long long total = 0;
    for (int share : shares)
        total += share;
    if (total <= 0 || count <= 0)
        return counts;
    std::array<long long, kFailingKinds> remainders{};
    int given = 0;
    for (int i = 0; i < kFailingKinds; ++i) {
        const long long product = (long long)count * shares[i];
        counts[i] = int(product / total);
        remainders[i] = product % total;
        given += counts[i];
    }
    while (given < count) {
        int best = 0;
        for (int i = 1; i < kFailingKinds; ++i) {
            if (remainders[i] > remainders[best])
                best = i;
        }
        ++counts[best];
        remainders[best] = -1;
        ++given;
    }
    return counts;
}

Message CheckOptions(const Options& options) {
    if (options.count < 1 || options.count > kMaxVariants)
        return Message(MessageId::VariantsCountRange, {Argument::Integer(kMaxVariants)});
    if (options.minParts < kMinParts || options.maxParts > kMaxParts ||
        options.minParts > options.maxParts)
        return Message(MessageId::VariantsPartsRange,
                       {Argument::Integer(kMinParts), Argument::Integer(kMaxParts)});
    int total = 0;
    for (int share : options.mix) {
        if (share < 0 || share > 1000)
            return Message(MessageId::VariantsShareRange);
        total += share;
    }
    if (total == 0)
        return Message(MessageId::VariantsNoShare);
    for (const std::string& code : options.codes) {
        if (!ReadCode(code))
            return Message(MessageId::VariantsNotACode, {Argument::Verbatim(code)});
    }
    return {};
}

CalculationInput VariantInput(const Variant& v, std::string_view user) {
    CalculationInput in;
    in.user = std::string(user);
    in.surface = {v.surfaceKind, std::string(), true};
    in.dNm = {v.dNm, true};
    in.dNb = {v.dNb, true};
    for (int i = 0; i < kMaxParts; ++i) {
        if (i < int(v.parts.size()))
            in.d[std::size_t(i)] = {v.parts[std::size_t(i)], true};
        else
            in.d[std::size_t(i)] = {std::string(), i < kMinParts};
    }
    in.method = {v.methodIndex, std::string(), true};
    in.division = {v.divisionIndex, std::string(), v.methodIndex != 2};
    in.c = {v.c, true};
    return in;
}

Failing FailingOf(const CalculationOutcome& outcome) {
    const bool quality = outcome.quality.pass;
    const bool accuracy = outcome.accuracy.pass;
    if (quality && accuracy)
        return Failing::None;
    if (quality)
        return Failing::Accuracy;
    if (accuracy)
        return Failing::Quality;
    return Failing::Both;
}

Generated Generate(const Options& options) {
    Generated generated;
    generated.error = CheckOptions(options);
    if (!generated.ok())
        return generated;
    std::vector<DrawingLimits> codes;
    for (const std::string& code : options.codes.empty() ? DefaultCodes() : options.codes)
        codes.push_back(*ReadCode(code));
    const std::vector<std::int64_t> divisions = InstrumentDivisionsNm();

    Random random(options.seed);
    // The kinds in a shuffled order, so that neighbours do not share one.
    std::vector<Failing> kinds;
    const std::array<int, kFailingKinds> counts = MixCounts(options.count, options.mix);
    for (int kind = 0; kind < kFailingKinds; ++kind)
        kinds.insert(kinds.end(), std::size_t(counts[std::size_t(kind)]), Failing(kind));
    for (std::size_t i = kinds.size(); i > 1; --i)
        std::swap(kinds[i - 1], kinds[random.Below(i)]);

    for (std::size_t index = 0; index < kinds.size(); ++index) {
        const Failing failing = kinds[index];
        bool made = false;
        for (int attempt = 0; attempt < kAttempts && !made; ++attempt) {
            Plan plan;
            plan.limits = codes[random.Below(codes.size())];
            plan.parts = int(random.Between(options.minParts, options.maxParts));
            plan.positioning = kPositionings[random.Below(kPositionings.size())];
            plan.c = divisions[random.Below(divisions.size())];
            plan.T = plan.limits.upperLimitNm() - plan.limits.lowerLimitNm();
            Estimate(plan);
            if (!Feasible(plan, failing))
                continue;
            std::int64_t offset = 0;
            std::int64_t spread = 0;
            if (!Targets(plan, failing, random, offset, spread))
                continue;

            Variant v;
            v.number = int(index) + 1;
            v.code = plan.limits.codeText();
            v.surfaceKind =
                plan.limits.kind == iso286::Kind::Hole ? SurfaceInternal : SurfaceExternal;
            v.dNm = MillimetresText(plan.limits.lowerLimitNm());
            v.dNb = MillimetresText(plan.limits.upperLimitNm());
            v.methodIndex = plan.positioning.method;
            v.divisionIndex = plan.positioning.division;
            v.c = MillimetresText(plan.c);
            v.failing = failing;
            const std::int64_t centre = plan.setupSize + offset;
            for (int part = 0; part < plan.parts; ++part) {
                const std::int64_t size = centre + spread * Deviate(random) / 1000;
                v.parts.push_back(MillimetresText(RoundedQuotient(size, plan.c) * plan.c));
            }

            const CalculationInput input = VariantInput(v, "variant");
            try {
                TSetupData fresh;
                const CalculationOutcome outcome = RunCalculation(fresh, input, ",");
                made = Acceptable(input, outcome, failing);
            } catch (const FloatingPointError&) {
                made = false; // equal readings: the student's calculation would fail too
            }
            if (made)
                generated.variants.push_back(std::move(v));
        }
        if (!made) {
            generated.variants.clear();
            std::string codesText;
            for (const DrawingLimits& code : codes)
                codesText += (codesText.empty() ? "" : ", ") + code.codeText();
            generated.error =
                Message(MessageId::VariantsImpossible,
                        {Argument::Verbatim(codesText), Argument::Integer(options.minParts),
                         Argument::Integer(options.maxParts), Argument::Of(FailingText(failing))});
            return generated;
        }
    }
    return generated;
}

} // namespace variants
