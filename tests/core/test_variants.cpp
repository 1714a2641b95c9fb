/*
 * Checks the generator of exercise variants, from its random numbers up to whole sets. Sets made
 * from fixed seeds are compared with known values and with each other, and the kind each variant
 * records is tested against what the real calculation finds for it. The number of variants of each
 * kind must equal what MixCounts gives, and MixCounts has its own table of worked cases. Options
 * that cannot be met must give a reason and no variants.
 */
#include "core/Variants.h"

#include "core/LimitsNotation.h"
#include "core/Report.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

using namespace variants;

namespace {

// Default set-up data and a decimal comma, as BuildReport is given below, so that the outcome and
// the report describe the same run.
CalculationOutcome Run(const Variant& v) {
    return RunCalculation(TSetupData{}, VariantInput(v, "Студент"), ",");
}

} // namespace

TEST_CASE("the generator's sequence is fixed") {
    // SplitMix64's published first outputs for the seed 1234567.
    Random random(1234567);
    CHECK(random.Next() == 6457827717110365317u);
    CHECK(random.Next() == 3203168211198807973u);
    Random bounded(7);
    // The draws test the limits alone: both ends belong to the range, and how evenly the values
    // fall is not checked.
    for (int i = 0; i < 1000; ++i) {
        const std::int64_t value = bounded.Between(-3, 3);
        REQUIRE(value >= -3);
        REQUIRE(value <= 3);
    }
}

TEST_CASE("the same seed gives the same variants; the first variant of seed 2026 is fixed") {
    Options options;
    options.count = 12;
    options.seed = 2026;
    const Generated first = Generate(options);
    const Generated second = Generate(options);
    REQUIRE(first.ok());
    REQUIRE(first.variants.size() == 12);
    // The four-iterator form compares the lengths too, so a second set that failed and came back
    // empty would be caught here.
    CHECK(std::equal(first.variants.begin(), first.variants.end(), second.variants.begin(),
                     second.variants.end()));

    // Pinned values: a change in the order or number of random draws is likely to alter them, and
    // with them the set that a given seed reproduces.
    const Variant& v = first.variants.front();
    CHECK(v.number == 1);
    CHECK(v.code == "100 h11");
    CHECK(v.dNm == "99,78");
    CHECK(v.dNb == "100");
    CHECK(v.parts == std::vector<std::string>{"99,852", "99,854", "99,848", "99,848", "99,85",
                                              "99,846", "99,846"});
    CHECK(v.methodIndex == 0);   // the dial
    CHECK(v.divisionIndex == 0); // 0,03
    CHECK(v.c == "0,002");
    CHECK(v.failing == Failing::Accuracy);

    options.seed = 2027;
    const Generated other = Generate(options);
    REQUIRE(other.ok());
    CHECK_FALSE(std::equal(first.variants.begin(), first.variants.end(), other.variants.begin(),
                           other.variants.end()));
}

// Each class's set has its own order of outcomes: the kinds are shuffled by the set's seed, so
// that no two seeds give every class the same pattern (which students would pass on).
TEST_CASE("different seeds give different orders of outcomes") {
    // Vectors compare element by element, so two seeds clash only if all sixteen outcomes stand in
    // the same order.
    std::set<std::vector<Failing>> patterns;
    const std::uint64_t seeds[] = {1, 2, 3, 2026, 2027, 0x9E3779B97F4A7C15u};
    for (const std::uint64_t seed : seeds) {
        CAPTURE(seed);
        Options options;
        options.count = 16;
        options.seed = seed;
        const Generated generated = Generate(options);
        REQUIRE(generated.ok());
        std::vector<Failing> pattern;
        for (const Variant& v : generated.variants)
            pattern.push_back(v.failing);
        // Four of each kind, whatever the order.
        for (int kind = 0; kind < kFailingKinds; ++kind)
            CHECK(std::count(pattern.begin(), pattern.end(), Failing(kind)) == 4);
        // The second member is false if the pattern is already in the set, so a repeat is reported
        // together with the seed that caused it.
        CHECK(patterns.insert(pattern).second);
    }
    CHECK(patterns.size() == std::size(seeds));
}

TEST_CASE("the shares become counts by the largest remainders") {
    struct Case {
        int count;
        std::array<int, kFailingKinds> shares;
        std::array<int, kFailingKinds> counts;
    };
    // Each kind first gets the whole part of its quota, then the largest remainders take what is
    // left. For 7 and {2, 1, 1, 0} the quotas are 3.5, 1.75, 1.75 and 0: the whole parts make 5,
    // and the two left go to the 0.75s, giving {3, 2, 2, 0}. With equal remainders the earlier
    // kinds come first, as in {8, 8, 7, 7}. Shares that are all zero give zero counts.
    const Case cases[] = {
        {30, {1, 1, 1, 1}, {8, 8, 7, 7}},  {4, {1, 1, 1, 1}, {1, 1, 1, 1}},
        {10, {1, 0, 0, 0}, {10, 0, 0, 0}}, {7, {2, 1, 1, 0}, {3, 2, 2, 0}},
        {1, {0, 0, 1, 3}, {0, 0, 0, 1}},   {5, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.count);
        CHECK(MixCounts(c.count, c.shares) == c.counts);
    }
}

TEST_CASE("every variant is of its kind by the real calculation, the mix is exact and nothing is "
          "suspicious") {
    struct Case {
        std::uint64_t seed;
        int count;
        std::array<int, kFailingKinds> mix;
        int minParts;
        int maxParts;
        std::vector<std::string> codes;
    };
    // The rows cover the ends of the options: the largest 64-bit seed, kinds with no share, equal
    // least and greatest part counts, and given codes for both shafts and holes. An empty code
    // list means the default codes.
    const Case cases[] = {
        {1, 30, {1, 1, 1, 1}, 5, 10, {}},
        {99, 17, {1, 1, 1, 1}, 5, 10, {}},
        {18446744073709551615u, 9, {3, 0, 1, 2}, 6, 8, {}},
        {42, 11, {0, 1, 1, 0}, 10, 10, {"40 h11", "25 H8"}},
        {7, 8, {1, 1, 1, 1}, 5, 5, {"63 f7", "100 H9"}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.seed);
        CAPTURE(c.count);
        Options options;
        options.seed = c.seed;
        options.count = c.count;
        options.mix = c.mix;
        options.minParts = c.minParts;
        options.maxParts = c.maxParts;
        options.codes = c.codes;
        const Generated generated = Generate(options);
        REQUIRE_MESSAGE(generated.ok(), int(generated.error.id));
        REQUIRE(int(generated.variants.size()) == c.count);
        const std::vector<std::string> allowed = c.codes.empty() ? DefaultCodes() : c.codes;
        std::array<int, kFailingKinds> counts{};
        for (const Variant& v : generated.variants) {
            CAPTURE(v.number);
            const CalculationOutcome outcome = Run(v);
            REQUIRE(outcome.go);
            // The kind is worked out afresh from the outcome and counted from there, so a wrong
            // label in the variant cannot hide a wrong mix.
            const Failing failing = FailingOf(outcome);
            CHECK(failing == v.failing);
            ++counts[std::size_t(failing)];

            const Report report = BuildReport(VariantInput(v, "Студент"), outcome, ",");
            CHECK(report.suspects.empty());
            CHECK(report.warnings.empty());

            CHECK(std::find(allowed.begin(), allowed.end(), v.code) != allowed.end());
            const LimitsReading limits = ReadDrawingLimits(v.code);
            // Must hold before the limits are dereferenced below.
            REQUIRE(limits.ok());
            CHECK(v.dNm == MillimetresText(limits.limits->lowerLimitNm()));
            CHECK(v.dNb == MillimetresText(limits.limits->upperLimitNm()));
            CHECK(v.surfaceKind ==
                  (limits.limits->kind == iso286::Kind::Hole ? SurfaceInternal : SurfaceExternal));
            CHECK(int(v.parts.size()) >= c.minParts);
            CHECK(int(v.parts.size()) <= c.maxParts);
            // Readings at the instrument's resolution, and not all one.
            const std::int64_t step = *ExactNanometres(v.c);
            // Guards the remainder below against division by zero. With c of 0,002 mm the step is
            // 2000 nm, and a reading of 99,852 mm is 99852000 nm, which it divides exactly.
            REQUIRE(step > 0);
            for (const std::string& part : v.parts)
                CHECK(*ExactNanometres(part) % step == 0);
            // A set drops duplicates, so more than one element means at least two different
            // readings.
            CHECK(std::set<std::string>(v.parts.begin(), v.parts.end()).size() > 1);
            // Holds both ways: method 2 has no division index, and the other methods must have
            // one.
            CHECK((v.methodIndex == 2) == (v.divisionIndex == -1));
        }
        CHECK(counts == MixCounts(c.count, c.mix));
    }
}

TEST_CASE("options that cannot be met are refused with the reason") {
    struct Case {
        Options options;
        MessageId why;
        const char* code; // the code the refusal names, if any
    };
    // Starts from the default options and changes only what the row is about, so the refusal can
    // be put down to that change.
    auto with = [](auto change) {
        Options options;
        change(options);
        return options;
    };
    const Case cases[] = {
        {with([](Options& o) { o.count = 0; }), MessageId::VariantsCountRange, nullptr},
        {with([](Options& o) { o.count = kMaxVariants + 1; }), MessageId::VariantsCountRange,
         nullptr},
        {with([](Options& o) { o.minParts = 4; }), MessageId::VariantsPartsRange, nullptr},
        {with([](Options& o) { o.minParts = 8, o.maxParts = 7; }), MessageId::VariantsPartsRange,
         nullptr},
        {with([](Options& o) {
             o.mix = {0, 0, 0, 0};
         }),
         MessageId::VariantsNoShare, nullptr},
        {with([](Options& o) {
             o.mix = {1, -1, 1, 1};
         }),
         MessageId::VariantsShareRange, nullptr},
        {with([](Options& o) {
             // The first code is a good one, so the refusal has to name the entry at fault and not
             // simply the first in the list.
             o.codes = {"40 h11", "40 -0,16"};
         }),
         MessageId::VariantsNotACode, "40 -0,16"},
        {with([](Options& o) { o.codes = {"40 q11"}; }), MessageId::VariantsNotACode, "40 q11"},
        // A sixth grade at 10 mm leaves no room for the set-up tolerance of any method.
        {with([](Options& o) { o.codes = {"10 h6"}; }), MessageId::VariantsImpossible, nullptr},
    };
    for (const Case& c : cases) {
        CAPTURE(int(c.why));
        const Generated generated = Generate(c.options);
        CHECK_FALSE(generated.ok());
        // A refusal leaves no partial set behind.
        CHECK(generated.variants.empty());
        CHECK(generated.error.id == c.why);
        if (c.code) {
            // The argument list must not be empty before its first element is read.
            REQUIRE_FALSE(generated.error.args.empty());
            CHECK(generated.error.args[0].text == c.code);
        }
    }
}
