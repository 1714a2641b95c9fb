#pragma once

// Exercise variants for a class: complete, different input sets made from a seed, each checked by
// the real calculation. The same options and seed give the same variants on every platform: the
// generator is a fixed integer one (SplitMix64), every size is an integer number of nanometres,
// and every decision is taken from the program's own calculation.

#include "core/Calculation.h"
#include "core/Iso286.h"
#include "core/Message.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace variants {

// Which of the two checks a variant's set-up fails.
enum class Failing : unsigned char { Quality = 0, Accuracy = 1, Both = 2, None = 3 };
inline constexpr int kFailingKinds = 4;

// The kind's word on the command line ("q", "a", "both", "none") and in the class list.
std::string_view FailingName(Failing failing);
Message FailingText(Failing failing); // "не виконується умова якості", ...

// SplitMix64: a seeded generator whose every step is fixed integer arithmetic.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next();
    // Uniform in [0, bound), bound > 0, without the modulo's bias.
    std::uint64_t Below(std::uint64_t bound);
    // Uniform in [low, high], low <= high.
    std::int64_t Between(std::int64_t low, std::int64_t high);

private:
    std::uint64_t state_;
};

inline constexpr int kMaxVariants = 999;

struct Options {
    int count = 30;
    std::uint64_t seed = 1;
    // ISO 286 codes ("40 h11", "25 H7"); empty for DefaultCodes().
    std::vector<std::string> codes;
    int minParts = kMinParts;
    int maxParts = kMaxParts;
    // Shares of the variants that fail the quality check, the accuracy check, both, neither.
    std::array<int, kFailingKinds> mix{1, 1, 1, 1};
};

// Common shaft and hole fits from 10 to 120 mm.
std::vector<std::string> DefaultCodes();

// The measuring instruments' division values c that variants use, in nanometres.
std::vector<std::int64_t> InstrumentDivisionsNm();

// How many variants of each kind a count gets for the shares: the largest remainders, ties to the
// kind listed first.
std::array<int, kFailingKinds> MixCounts(int count, const std::array<int, kFailingKinds>& shares);

// One variant: the inputs of a run, numbers as texts with a decimal comma.
struct Variant {
    int number = 0;                    // 1-based
    std::string code;                  // as a drawing writes it: "40 h11"
    int surfaceKind = SurfaceExternal; // implied by the code: a shaft is external, a hole internal
    std::string dNm;
    std::string dNb;
    std::vector<std::string> parts; // D1..Dn
    int methodIndex = 0;            // 0 dial, 1 indicator stop, 2 rigid stop
    int divisionIndex = -1;         // in the method's division list; -1 for the rigid stop
    std::string c;
    Failing failing = Failing::None;

    bool operator==(const Variant&) const = default;
};

struct Generated {
    std::vector<Variant> variants;
    Message error; // why the options cannot be met; then variants is empty
    bool ok() const { return error.empty(); }
};

// Refuses options out of range (count, parts, shares, codes that are not ISO 286 codes) with a
// message that says why; an empty message when they are usable.
Message CheckOptions(const Options& options);

// Makes the variants, or says why it cannot.
Generated Generate(const Options& options);

// The calculation's inputs of a variant, as the user would type them with `user` as the name.
// The surface's item text is left empty (the calculation reads its index).
CalculationInput VariantInput(const Variant& variant, std::string_view user);

// Which checks a complete run fails.
Failing FailingOf(const CalculationOutcome& outcome);

} // namespace variants
