#include "core/ControlChart.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using control::ChartFault;
using control::RuleSet;
using control::Subgroup;

namespace {

// n = 5 subgroups whose means sit at the given z from a centre of 0, each with s = 1. The first
// two are the baseline (K = 2) and must be 0: their pooled s̄ is 1 and their x̿ 0, so that σ of
// every point is A3(5)/3 and a point's z is exactly what the test gives.
std::vector<Subgroup> AtZ(const std::vector<double>& z) {
    const double sigma = control::FactorsFor(5).a3 / 3.0;
    std::vector<Subgroup> out;
    for (double v : z)
        out.push_back({5, v * sigma, 1.0, false});
    return out;
}

bool LastHasRule(const std::vector<double>& z, RuleSet rules, int rule) {
    const control::ChartOutcome o = control::Compute(AtZ(z), 2, rules);
    REQUIRE(o.fault == ChartFault::None);
    const std::vector<int>& r = o.chart.points.back().rulesMean;
    return std::find(r.begin(), r.end(), rule) != r.end();
}

std::vector<double> Repeat(std::vector<double> head, double value, int times) {
    for (int i = 0; i < times; ++i)
        head.push_back(value);
    return head;
}

std::string Text(const std::vector<double>& z) {
    std::string text;
    for (double v : z)
        text += (text.empty() ? "" : " ") + std::to_string(v);
    return text;
}

std::vector<double> Alternating(std::vector<double> head, int times) {
    for (int i = 0; i < times; ++i)
        head.push_back(i % 2 == 0 ? 1.5 : -1.5);
    return head;
}

} // namespace

TEST_CASE("the factors are those of the published table for n = 2 to 10") {
    struct Row {
        int n;
        double c4, a3, b3, b4;
    };
    // Montgomery, Introduction to Statistical Quality Control, Appendix VI (factors for
    // constructing variables control charts); ASTM E2587 prints the same digits.
    const Row table[] = {
        {2, 0.7979, 2.659, 0, 3.267},      {3, 0.8862, 1.954, 0, 2.568},
        {4, 0.9213, 1.628, 0, 2.266},      {5, 0.9400, 1.427, 0, 2.089},
        {6, 0.9515, 1.287, 0.030, 1.970},  {7, 0.9594, 1.182, 0.118, 1.882},
        {8, 0.9650, 1.099, 0.185, 1.815},  {9, 0.9693, 1.032, 0.239, 1.761},
        {10, 0.9727, 0.975, 0.284, 1.716},
    };
    for (const Row& row : table) {
        CAPTURE(row.n);
        const control::Factors f = control::FactorsFor(row.n);
        CHECK(std::fabs(f.c4 - row.c4) <= 0.00005);
        CHECK(std::fabs(f.a3 - row.a3) <= 0.0005);
        CHECK(std::fabs(f.b3 - row.b3) <= 0.0005);
        CHECK(std::fabs(f.b4 - row.b4) <= 0.0005);
    }
}

TEST_CASE("each run rule fires just inside and not just outside") {
    struct Case {
        const char* name;
        RuleSet rules;
        int rule;
        std::vector<double> z;
        bool fires;
    };
    const RuleSet we = RuleSet::WesternElectric;
    const RuleSet ne = RuleSet::Nelson;
    const Case cases[] = {
        {"beyond 3σ above", we, 1, {0, 0, 3.05}, true},
        {"beyond 3σ below", we, 1, {0, 0, -3.05}, true},
        {"just inside 3σ", we, 1, {0, 0, 2.95}, false},
        {"Nelson 1 beyond", ne, 1, {0, 0, -3.05}, true},
        {"2 of 3 beyond 2σ", we, 2, {0, 0, 2.1, 0, 2.1}, true},
        {"2 of 3 beyond 2σ, adjacent", we, 2, {0, 0, -2.1, -2.1}, true},
        {"2 of 4 is not 2 of 3", we, 2, {0, 0, 2.1, 0, 0, 2.1}, false},
        {"the last point not beyond 2σ", we, 2, {0, 0, 2.1, 2.1, 1.9}, false},
        {"2 beyond 2σ on opposite sides", we, 2, {0, 0, 2.1, -2.1}, false},
        {"Nelson 5 is 2 of 3", ne, 5, {0, 0, 2.1, 0, 2.1}, true},
        {"4 of 5 beyond 1σ", we, 3, {0, 0, 1.1, 1.1, 0, 1.1, 1.1}, true},
        {"3 of 5 beyond 1σ", we, 3, {0, 0, 1.1, 0, 0, 1.1, 1.1}, false},
        {"4 of 5 but the last inside", we, 3, {0, 0, 1.1, 1.1, 1.1, 1.1, 0.9}, false},
        {"4 of 5 on mixed sides", we, 3, {0, 0, -1.1, 1.1, -1.1, 1.1, 1.1}, false},
        {"Nelson 6 is 4 of 5", ne, 6, {0, 0, -1.1, -1.1, 0, -1.1, -1.1}, true},
        {"8 in a row above", we, 4, Repeat({0, 0}, 0.1, 8), true},
        {"8 in a row below", we, 4, Repeat({0, 0}, -0.1, 8), true},
        {"7 in a row above", we, 4, Repeat({0, 0}, 0.1, 7), false},
        {"8 with one on the other side", we, 4, Repeat({0, 0, 0.1, -0.1}, 0.1, 6), false},
        {"9 in a row", ne, 2, Repeat({0, 0}, 0.1, 9), true},
        {"8 in a row is not Nelson 2", ne, 2, Repeat({0, 0}, 0.1, 8), false},
        {"6 rising", ne, 3, {0, 0, 2, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6}, true},
        {"6 falling", ne, 3, {0, 0, -2, -0.1, -0.2, -0.3, -0.4, -0.5, -0.6}, true},
        {"5 rising", ne, 3, {0, 0, 2, 0.1, 0.2, 0.3, 0.4, 0.5}, false},
        {"6 with a tie", ne, 3, {0, 0, 2, 0.1, 0.2, 0.2, 0.3, 0.4, 0.5}, false},
        // 14 points: the last baseline point and 13 more, 13 alternating differences.
        {"14 alternating", ne, 4, Alternating({0, 0}, 13), true},
        // 13 points after the first baseline point: the two baseline points differ by 0.
        {"13 alternating", ne, 4, Alternating({0, 0}, 12), false},
        {"14 with a repeated direction", ne, 4, Alternating({0, 0, 0.5, 1.0}, 11), false},
        {"15 within 1σ", ne, 7, Repeat({0, 0}, 0.5, 13), true},
        {"14 within 1σ", ne, 7, Repeat({0, 0, 1.5}, 0.5, 14), false},
        {"15 with one beyond 1σ", ne, 7, Repeat({0, 0, 0.5, 0.5, -1.1}, 0.5, 10), false},
        {"8 beyond 1σ, both sides", ne, 8, Alternating({0, 0}, 8), true},
        {"7 beyond 1σ", ne, 8, Alternating({0, 0}, 7), false},
        {"8 with one within 1σ", ne, 8, Alternating({0, 0, 0.9}, 7), false},
    };
    for (const Case& c : cases) {
        SUBCASE(c.name) {
            CHECK(LastHasRule(c.z, c.rules, c.rule) == c.fires);
        }
    }
}

// Every rule of both sets at the length of its window: a pattern that just fits in the window
// fires, the same pattern one point longer does not, above and below the centre. So a rule that
// looked one point further back, or one point less, fails here.
TEST_CASE("every rule's window: just inside fires, one point longer does not") {
    enum Kind { KOfN, SameSide, Trend, Alternate, Near, Away };
    struct Rule {
        RuleSet rules;
        int rule;
        Kind kind;
        int k;    // the points beyond the limit (k of n)
        int n;    // the window's length
        double z; // the limit (k of n)
    };
    const RuleSet we = RuleSet::WesternElectric;
    const RuleSet ne = RuleSet::Nelson;
    const Rule table[] = {
        {we, 2, KOfN, 2, 3, 2},     {we, 3, KOfN, 4, 5, 1},  {we, 4, SameSide, 0, 8, 0},
        {ne, 2, SameSide, 0, 9, 0}, {ne, 3, Trend, 0, 6, 0}, {ne, 4, Alternate, 0, 14, 0},
        {ne, 5, KOfN, 2, 3, 2},     {ne, 6, KOfN, 4, 5, 1},  {ne, 7, Near, 0, 15, 0},
        {ne, 8, Away, 0, 8, 0},
    };
    // The pattern spread over `length` points, after the two baseline points at 0 and a point
    // that breaks every run.
    auto pattern = [](const Rule& r, int length, double side) {
        std::vector<double> z{0, 0};
        switch (r.kind) {
        case KOfN: {
            // The first and the last of `length` points beyond the limit, k in all; the rest at 0.
            const double beyond = side * (r.z + 0.1);
            z.push_back(beyond);
            for (int i = 0; i < length - r.k; ++i)
                z.push_back(0);
            for (int i = 0; i < r.k - 1; ++i)
                z.push_back(beyond);
            break;
        }
        case SameSide:
            z.push_back(-side * 0.5);
            for (int i = 0; i < length; ++i)
                z.push_back(side * 0.5);
            break;
        case Trend:
            z.push_back(side * 2.5);
            for (int i = 0; i < length; ++i)
                z.push_back(side * (0.1 * i - 1));
            break;
        case Alternate:
            // `length` points with length − 1 alternating steps; the step before them repeats
            // the direction of the first.
            z.push_back(side * -2.5);
            z.push_back(side * -1.5);
            for (int i = 1; i < length; ++i)
                z.push_back(side * (i % 2 == 1 ? 1.5 : -1.5));
            break;
        case Near:
            z.push_back(side * 1.5);
            for (int i = 0; i < length; ++i)
                z.push_back(side * 0.5);
            break;
        case Away:
            z.push_back(side * 0.5);
            for (int i = 0; i < length; ++i)
                z.push_back((i % 2 == 0 ? side : -side) * 1.5);
            break;
        }
        return z;
    };
    for (const Rule& r : table) {
        for (const double side : {1.0, -1.0}) {
            CAPTURE(control::RuleSetName(r.rules));
            CAPTURE(r.rule);
            CAPTURE(side);
            // k of n spread over n + 1 points has only k − 1 in the window; a run of n − 1
            // points after the breaking one is one short.
            const std::vector<double> inside = pattern(r, r.n, side);
            const std::vector<double> outside =
                pattern(r, r.kind == KOfN ? r.n + 1 : r.n - 1, side);
            const std::string insideText = Text(inside);
            const std::string outsideText = Text(outside);
            CAPTURE(insideText);
            CAPTURE(outsideText);
            CHECK(LastHasRule(inside, r.rules, r.rule));
            CHECK_FALSE(LastHasRule(outside, r.rules, r.rule));
        }
    }
}

TEST_CASE("the S chart flags a spread outside its limits only") {
    struct Case {
        const char* name;
        int n;
        double s;
        bool fires;
    };
    // The baseline: two subgroups of 5 with s = 1, so s̄ = 1 and the limits are B3(n), B4(n).
    const Case cases[] = {
        {"above B4(5) = 2.089", 5, 2.10, true},
        {"below B4(5)", 5, 2.07, false},
        {"above B4(10) = 1.716", 10, 1.73, true},
        {"below B3(10) = 0.284", 10, 0.27, true},
        {"above B3(10)", 10, 0.30, false},
        {"a spread of 0 with n = 5 (B3 = 0)", 5, 0.0, false},
    };
    for (const Case& c : cases) {
        SUBCASE(c.name) {
            std::vector<Subgroup> g = AtZ({0, 0});
            g.push_back({c.n, 0.0, c.s, false});
            const control::ChartOutcome o = control::Compute(g, 2, RuleSet::WesternElectric);
            REQUIRE(o.fault == ChartFault::None);
            CHECK(o.chart.points.back().rulesS.empty() == !c.fires);
            CHECK(o.chart.points.back().rulesMean.empty());
        }
    }
}

TEST_CASE("the baseline's limits are frozen and a phase starts a new one") {
    // Baseline of three: x̿ = (5·10 + 5·10.2 + 10·10.1)/20 = 10.1,
    // s̄ = √((4·0.01 + 4·0.04 + 9·0.01)/17) = √(0.29/17).
    std::vector<Subgroup> g = {
        {5, 10.0, 0.1, false}, {5, 10.2, 0.2, false}, {10, 10.1, 0.1, false},
        {5, 11.0, 0.5, false},                       // far away: must not move the limits
        {8, 10.3, 0.3, false}, {6, 20.0, 1.0, true}, // a new phase: a repaired machine
        {6, 20.4, 1.0, false}, {6, 20.2, 2.0, false}, {5, 20.1, 1.0, false},
    };
    const control::ChartOutcome o = control::Compute(g, 3, RuleSet::WesternElectric);
    REQUIRE(o.fault == ChartFault::None);
    const control::Chart& c = o.chart;
    REQUIRE(c.phases.size() == 2);
    const double sBar = std::sqrt(0.29 / 17);
    CHECK(c.phases[0].grandMean == doctest::Approx(10.1).epsilon(1e-14));
    CHECK(c.phases[0].sPooled == doctest::Approx(sBar).epsilon(1e-14));
    CHECK(c.phases[0].baseline == 3);
    // The later points of the first phase keep the baseline's centre; their limits follow their
    // own n (A3(5) = 1.427, A3(8) = 1.099 from the table).
    CHECK(c.points[3].meanCentre == c.phases[0].grandMean);
    CHECK(c.points[3].meanUcl == doctest::Approx(10.1 + 1.427 * sBar).epsilon(0.0005 * sBar));
    CHECK(c.points[4].meanLcl == doctest::Approx(10.1 - 1.099 * sBar).epsilon(0.0005 * sBar));
    CHECK(c.points[4].sUcl == doctest::Approx(1.815 * sBar).epsilon(0.0005 * sBar));
    CHECK(c.points[4].sLcl == doctest::Approx(0.185 * sBar).epsilon(0.0005 * sBar));
    CHECK_FALSE(c.points[3].inBaseline);
    CHECK(c.points[3].rulesMean == std::vector<int>{1});
    // The second phase: its own baseline of three (6·20 + 6·20.4 + 6·20.2)/18 = 20.2,
    // s̄ = √((5 + 5 + 5·4)/15) = √2; the first phase's points are untouched.
    CHECK(c.phases[1].first == 5);
    CHECK(c.phases[1].grandMean == doctest::Approx(20.2).epsilon(1e-14));
    CHECK(c.phases[1].sPooled == doctest::Approx(std::sqrt(2.0)).epsilon(1e-14));
    CHECK(c.points[5].phase == 1);
    CHECK(c.points[5].inBaseline);
    CHECK(c.points[8].meanCentre == c.phases[1].grandMean);
    CHECK(c.points[8].rulesMean.empty());

    SUBCASE("a run does not reach back across the start of a phase") {
        // Seven points above the centre at the end of phase one and one more above it at the
        // start of phase two: eight in a row on the chart, but not within one phase.
        std::vector<Subgroup> h = AtZ(Repeat({0, 0}, 0.5, 7));
        h.push_back({5, 0.1, 1.0, true});
        h.push_back({5, -0.1, 1.0, false});
        const control::ChartOutcome p = control::Compute(h, 2, RuleSet::WesternElectric);
        REQUIRE(p.fault == ChartFault::None);
        CHECK(p.chart.points[9].rulesMean.empty());
        // Without the mark the same point completes 8 in a row above the centre.
        h[9].phaseStart = false;
        const control::ChartOutcome q = control::Compute(h, 2, RuleSet::WesternElectric);
        REQUIRE(q.fault == ChartFault::None);
        CHECK(q.chart.points[9].rulesMean == std::vector<int>{4});
    }
    SUBCASE("a later phase shorter than the baseline takes all its points") {
        std::vector<Subgroup> h = g;
        h.resize(7);
        const control::ChartOutcome p = control::Compute(h, 3, RuleSet::WesternElectric);
        REQUIRE(p.fault == ChartFault::None);
        CHECK(p.chart.phases[1].baseline == 2);
        CHECK(p.chart.phases[1].grandMean == doctest::Approx(20.2).epsilon(1e-14));
    }
    SUBCASE("no baseline chosen: every point of a phase") {
        const control::ChartOutcome p = control::Compute(g, 0, RuleSet::WesternElectric);
        REQUIRE(p.fault == ChartFault::None);
        CHECK(p.chart.phases[0].baseline == 5);
        CHECK(p.chart.phases[1].baseline == 4);
    }
}

TEST_CASE("a chart that cannot be drawn is refused, never computed with inf or NaN") {
    struct Case {
        const char* name;
        std::vector<Subgroup> g;
        int baseline;
        ChartFault fault;
    };
    const Case cases[] = {
        {"one subgroup", {{5, 1, 0.1, false}}, 0, ChartFault::TooFewSubgroups},
        {"a baseline longer than the selection",
         {{5, 1, 0.1, false}, {5, 1, 0.1, false}},
         3,
         ChartFault::BaselineTooLong},
        {"a baseline longer than the first phase",
         {{5, 1, 0.1, false}, {5, 1, 0.1, false}, {5, 1, 0.1, true}},
         3,
         ChartFault::BaselineTooLong},
        {"a baseline of one",
         {{5, 1, 0.1, false}, {5, 1, 0.1, false}},
         1,
         ChartFault::BaselineTooShort},
        {"no spread in the baseline",
         {{5, 1, 0, false}, {5, 1, 0, false}, {5, 2, 0.1, false}},
         2,
         ChartFault::NoSpread},
        {"a subgroup of one part",
         {{5, 1, 0.1, false}, {1, 1, 0, false}},
         0,
         ChartFault::SubgroupTooSmall},
        {"a mean that is not finite",
         {{5, 1, 0.1, false}, {5, NAN, 0.1, false}},
         0,
         ChartFault::NotFinite},
    };
    for (const Case& c : cases) {
        SUBCASE(c.name) {
            const control::ChartOutcome o =
                control::Compute(c.g, c.baseline, RuleSet::WesternElectric);
            CHECK(o.fault == c.fault);
            CHECK_FALSE(control::FaultWords(o, c.baseline).empty());
        }
    }
}

TEST_CASE("a worked example with variable subgroup size") {
    // Montgomery, Introduction to Statistical Quality Control (6th ed., Wiley, 2009), Example 6.4:
    // x̄ and s charts with variable sample size, Table 6.4 (inside diameter of automobile engine
    // piston rings, mm, samples of 3 to 5). Table 6.4 is the 25 samples of 5 of Table 6.3 with
    // twelve observations taken out: the data set `pistonrings` of the R package qcc (its first
    // 25 samples, the trial ones) without the observations `out <- c(9, 10, 30, 35, 45, 64, 65,
    // 74, 75, 85, 99, 100)` of the package's demo of variable control limits. The rows below are
    // the table's samples 1 to 25 with the mean and standard deviation it prints for each.
    struct Row {
        std::vector<double> x;
        double mean, s;
    };
    const Row rows[] = {
        {{74.030, 74.002, 74.019, 73.992, 74.008}, 74.010, 0.0148},
        {{73.995, 73.992, 74.001}, 73.996, 0.0046},
        {{73.988, 74.024, 74.021, 74.005, 74.002}, 74.008, 0.0147},
        {{74.002, 73.996, 73.993, 74.015, 74.009}, 74.003, 0.0091},
        {{73.992, 74.007, 74.015, 73.989, 74.014}, 74.003, 0.0122},
        {{74.009, 73.994, 73.997, 73.985}, 73.996, 0.0099},
        {{73.995, 74.006, 73.994, 74.000}, 73.999, 0.0055},
        {{73.985, 74.003, 73.993, 74.015, 73.988}, 73.997, 0.0123},
        {{74.008, 73.995, 74.009, 74.005}, 74.004, 0.0064},
        {{73.998, 74.000, 73.990, 74.007, 73.995}, 73.998, 0.0063},
        {{73.994, 73.998, 73.994, 73.995, 73.990}, 73.994, 0.0029},
        {{74.004, 74.000, 74.007, 74.000, 73.996}, 74.001, 0.0042},
        {{73.983, 74.002, 73.998}, 73.994, 0.0100},
        {{74.006, 73.967, 73.994, 74.000, 73.984}, 73.990, 0.0153},
        {{74.012, 74.014, 73.998}, 74.008, 0.0087},
        {{74.000, 73.984, 74.005, 73.998, 73.996}, 73.997, 0.0078},
        {{73.994, 74.012, 73.986, 74.005}, 73.999, 0.0115},
        {{74.006, 74.010, 74.018, 74.003, 74.000}, 74.007, 0.0070},
        {{73.984, 74.002, 74.003, 74.005, 73.997}, 73.998, 0.0085},
        {{74.000, 74.010, 74.013}, 74.008, 0.0068},
        {{73.982, 74.001, 74.015, 74.005, 73.996}, 74.000, 0.0122},
        {{74.004, 73.999, 73.990, 74.006, 74.009}, 74.002, 0.0074},
        {{74.010, 73.989, 73.990, 74.009, 74.014}, 74.002, 0.0119},
        {{74.015, 74.008, 73.993, 74.000, 74.010}, 74.005, 0.0087},
        {{73.982, 73.984, 73.995, 74.017, 74.013}, 73.998, 0.0162},
    };
    std::vector<Subgroup> groups;
    for (const Row& row : rows) {
        const Subgroup g = control::Summarise(row.x);
        CAPTURE(groups.size() + 1);
        CHECK(std::fabs(g.mean - row.mean) <= 0.0005);
        CHECK(std::fabs(g.s - row.s) <= 0.00005);
        groups.push_back(g);
    }
    const control::ChartOutcome o = control::Compute(groups, 0, RuleSet::WesternElectric);
    REQUIRE(o.fault == ChartFault::None);
    REQUIRE(o.chart.points.size() == 25);
    const control::Phase& ph = o.chart.phases[0];
    CHECK(ph.baseline == 25);
    // The centre lines as printed: x̿ = 74.001 (Σ nᵢ = 113) and s̄ = 0.0103 (Σ (nᵢ − 1) = 88).
    CHECK(std::fabs(ph.grandMean - 74.001) <= 0.0005);
    CHECK(std::fabs(ph.sPooled - 0.0103) <= 0.00005);
    // Weighted by the sizes: the sum of the table's 113 observations over 113 (the mean of the 25
    // means, 74.000764, would print the same digits).
    CHECK(ph.grandMean == doctest::Approx(8362.085 / 113).epsilon(1e-12));
    // The limits the example prints for a sample of 5 (the first) and of 3 (the second), with
    // the factors it takes from its table. The book multiplies the rounded x̿ and s̄; the same
    // arithmetic on the program's x̿ and s̄ gives every printed digit, and the program's own
    // limits, from the unrounded values, differ from the printed ones by less than one unit of
    // their last digit.
    const auto rounded = [](double v, double unit) { return std::round(v / unit) * unit; };
    const struct {
        int n;
        double a3, b4, ucl, lcl, sUcl;
    } printed[] = {{5, 1.427, 2.089, 74.016, 73.986, 0.022},
                   {3, 1.954, 2.568, 74.021, 73.981, 0.026}};
    for (const auto& book : printed) {
        CAPTURE(book.n);
        const control::Factors f = control::FactorsFor(book.n);
        CHECK(rounded(f.a3, 0.001) == doctest::Approx(book.a3));
        CHECK(rounded(f.b4, 0.001) == doctest::Approx(book.b4));
        const double mean = rounded(ph.grandMean, 0.001), s = rounded(ph.sPooled, 0.0001);
        const double a3 = rounded(f.a3, 0.001), b4 = rounded(f.b4, 0.001);
        CHECK(rounded(mean + a3 * s, 0.001) == doctest::Approx(book.ucl));
        CHECK(rounded(mean - a3 * s, 0.001) == doctest::Approx(book.lcl));
        CHECK(rounded(b4 * s, 0.001) == doctest::Approx(book.sUcl));
        const control::Point& p = o.chart.points[book.n == 5 ? 0 : 1];
        REQUIRE(p.n == book.n);
        CHECK(std::fabs(p.meanUcl - book.ucl) < 0.001);
        CHECK(std::fabs(p.meanLcl - book.lcl) < 0.001);
        CHECK(std::fabs(p.sUcl - book.sUcl) < 0.001);
        CHECK(p.sLcl == 0);
        CHECK(p.meanCentre == ph.grandMean);
        CHECK(p.sCentre == ph.sPooled);
    }
    // Every point of a size has that size's limits: A3 and B4 of the table for n = 3, 4 and 5.
    const struct {
        int n;
        double a3, b4;
    } sizes[] = {{3, 1.954, 2.568}, {4, 1.628, 2.266}, {5, 1.427, 2.089}};
    for (const auto& size : sizes) {
        for (const control::Point& p : o.chart.points) {
            if (p.n != size.n)
                continue;
            CAPTURE(size.n);
            CHECK(p.meanUcl - p.meanCentre ==
                  doctest::Approx(size.a3 * ph.sPooled).epsilon(0.0005));
            CHECK(p.meanCentre - p.meanLcl ==
                  doctest::Approx(size.a3 * ph.sPooled).epsilon(0.0005));
            CHECK(p.sUcl == doctest::Approx(size.b4 * ph.sPooled).epsilon(0.0005));
            CHECK(p.sLcl == 0);
        }
    }
    // The example finds the process in control: no sample outside the limits of either chart.
    for (const control::Point& p : o.chart.points) {
        CAPTURE(&p - o.chart.points.data() + 1);
        CHECK(std::find(p.rulesMean.begin(), p.rulesMean.end(), 1) == p.rulesMean.end());
        CHECK(p.rulesS.empty());
    }
}
