#include "core/ControlChart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace control {

namespace {

// Γ(n/2)/Γ((n−1)/2), exactly from its first two values: each step of two multiplies by n/(n−1).
double GammaRatio(int n) {
    double r = n % 2 == 0 ? 1.0 / std::sqrt(std::numbers::pi) : std::sqrt(std::numbers::pi) / 2.0;
    for (int k = n % 2 == 0 ? 2 : 3; k < n; k += 2)
        r *= static_cast<double>(k) / static_cast<double>(k - 1);
    return r;
}

// One chart's points of a phase, from `first` to `last` (excluded): which rules each completes.
// The windows reach back to `first`, never before it.
void ApplyRules(std::vector<Point>& pts, int first, int last, RuleSet rules) {
    auto count = [&](int end, int len, auto pred) {
        int c = 0;
        for (int j = end - len + 1; j <= end; ++j)
            c += pred(pts[j].z) ? 1 : 0;
        return c;
    };
    auto all = [&](int end, int len, auto pred) { return count(end, len, pred) == len; };
    // k of the `len` points ending at i beyond `limit` on one side, point i among them.
    auto kOfN = [&](int i, int k, int len, double limit) {
        if (i - len + 1 < first)
            return false;
        const double z = pts[i].z;
        if (z > limit)
            return count(i, len, [&](double v) { return v > limit; }) >= k;
        if (z < -limit)
            return count(i, len, [&](double v) { return v < -limit; }) >= k;
        return false;
    };
    auto sameSide = [&](int i, int len) {
        if (i - len + 1 < first)
            return false;
        return all(i, len, [](double v) { return v > 0; }) ||
               all(i, len, [](double v) { return v < 0; });
    };
    // Each of the `len` points ending at i strictly above (or each below) the one before it.
    auto trend = [&](int i, int len) {
        if (i - len + 1 < first)
            return false;
        bool up = true, down = true;
        for (int j = i - len + 2; j <= i; ++j) {
            up = up && pts[j].mean > pts[j - 1].mean;
            down = down && pts[j].mean < pts[j - 1].mean;
        }
        return up || down;
    };
    auto alternating = [&](int i, int len) {
        if (i - len + 1 < first)
            return false;
        int previous = 0;
        for (int j = i - len + 2; j <= i; ++j) {
            const double d = pts[j].mean - pts[j - 1].mean;
            const int sign = d > 0 ? 1 : (d < 0 ? -1 : 0);
            if (sign == 0 || sign == previous)
                return false;
            previous = sign;
        }
        return true;
    };
    auto run = [&](int i, int len, auto pred) { return i - len + 1 >= first && all(i, len, pred); };

    for (int i = first; i < last; ++i) {
        Point& p = pts[i];
        std::vector<int>& r = p.rulesMean;
        const bool beyond3 = std::fabs(p.z) > 3;
        if (rules == RuleSet::WesternElectric) {
            if (beyond3)
                r.push_back(1);
            if (kOfN(i, 2, 3, 2))
                r.push_back(2);
            if (kOfN(i, 4, 5, 1))
                r.push_back(3);
            if (sameSide(i, 8))
                r.push_back(4);
        } else {
            if (beyond3)
                r.push_back(1);
            if (sameSide(i, 9))
                r.push_back(2);
            if (trend(i, 6))
                r.push_back(3);
            if (alternating(i, 14))
                r.push_back(4);
            if (kOfN(i, 2, 3, 2))
                r.push_back(5);
            if (kOfN(i, 4, 5, 1))
                r.push_back(6);
            if (run(i, 15, [](double v) { return std::fabs(v) < 1; }))
                r.push_back(7);
            if (run(i, 8, [](double v) { return std::fabs(v) > 1; }))
                r.push_back(8);
        }
        if (p.s > p.sUcl || p.s < p.sLcl)
            p.rulesS.push_back(1);
    }
}

} // namespace

Factors FactorsFor(int n) {
    Factors f;
    if (n < 2)
        return f;
    const double dn = static_cast<double>(n);
    f.c4 = std::sqrt(2.0 / (dn - 1.0)) * GammaRatio(n);
    f.a3 = 3.0 / (f.c4 * std::sqrt(dn));
    const double spread = 3.0 * std::sqrt(1.0 - f.c4 * f.c4) / f.c4;
    f.b3 = std::max(0.0, 1.0 - spread);
    f.b4 = 1.0 + spread;
    return f;
}

Subgroup Summarise(const std::vector<double>& values) {
    Subgroup g;
    g.n = static_cast<int>(values.size());
    if (values.empty())
        return g;
    double sum = 0;
    for (double v : values)
        sum += v;
    g.mean = sum / static_cast<double>(values.size());
    if (values.size() < 2)
        return g;
    double squares = 0;
    for (double v : values)
        squares += (v - g.mean) * (v - g.mean);
    g.s = std::sqrt(squares / static_cast<double>(values.size() - 1));
    return g;
}

ChartOutcome Compute(const std::vector<Subgroup>& subgroups, int baseline, RuleSet rules) {
    ChartOutcome out;
    out.chart.rules = rules;
    const int total = static_cast<int>(subgroups.size());
    if (total < 2) {
        out.fault = ChartFault::TooFewSubgroups;
        return out;
    }
    if (baseline < 0 || baseline == 1) {
        out.fault = ChartFault::BaselineTooShort;
        return out;
    }
    if (baseline > total) {
        out.fault = ChartFault::BaselineTooLong;
        return out;
    }
    for (int i = 0; i < total; ++i) {
        const Subgroup& g = subgroups[i];
        if (g.n < 2) {
            out.fault = ChartFault::SubgroupTooSmall;
            out.faultIndex = i;
            return out;
        }
        if (!std::isfinite(g.mean) || !std::isfinite(g.s) || g.s < 0) {
            out.fault = ChartFault::NotFinite;
            out.faultIndex = i;
            return out;
        }
    }
    // The phases.
    std::vector<Phase>& phases = out.chart.phases;
    for (int i = 0; i < total; ++i) {
        if (i == 0 || subgroups[i].phaseStart) {
            Phase p;
            p.first = i;
            phases.push_back(p);
        }
        ++phases.back().count;
    }
    if (baseline > phases.front().count) {
        out.fault = ChartFault::BaselineTooLong;
        out.faultIndex = 0;
        return out;
    }
    std::vector<Point>& pts = out.chart.points;
    pts.resize(total);
    for (int k = 0; k < static_cast<int>(phases.size()); ++k) {
        Phase& ph = phases[k];
        ph.baseline = baseline == 0 ? ph.count : std::min(baseline, ph.count);
        double weighted = 0, weights = 0, squares = 0, freedom = 0;
        for (int i = ph.first; i < ph.first + ph.baseline; ++i) {
            const Subgroup& g = subgroups[i];
            weighted += g.n * g.mean;
            weights += g.n;
            squares += (g.n - 1) * g.s * g.s;
            freedom += g.n - 1;
        }
        ph.grandMean = weighted / weights;
        ph.sPooled = std::sqrt(squares / freedom);
        if (!(ph.sPooled > 0) || !std::isfinite(ph.sPooled) || !std::isfinite(ph.grandMean)) {
            const bool flat = ph.sPooled == 0;
            out.fault = flat ? ChartFault::NoSpread : ChartFault::NotFinite;
            out.faultIndex = flat ? k : ph.first;
            return out;
        }
        for (int i = ph.first; i < ph.first + ph.count; ++i) {
            const Subgroup& g = subgroups[i];
            const Factors f = FactorsFor(g.n);
            Point& p = pts[i];
            p.n = g.n;
            p.mean = g.mean;
            p.s = g.s;
            p.phase = k;
            p.inBaseline = i < ph.first + ph.baseline;
            p.meanCentre = ph.grandMean;
            p.meanLcl = ph.grandMean - f.a3 * ph.sPooled;
            p.meanUcl = ph.grandMean + f.a3 * ph.sPooled;
            p.sCentre = ph.sPooled;
            p.sLcl = f.b3 * ph.sPooled;
            p.sUcl = f.b4 * ph.sPooled;
            p.sigma = f.a3 * ph.sPooled / 3.0;
            p.z = (g.mean - ph.grandMean) / p.sigma;
            if (!std::isfinite(p.z)) {
                out.fault = ChartFault::NotFinite;
                out.faultIndex = i;
                return out;
            }
        }
        ApplyRules(pts, ph.first, ph.first + ph.count, rules);
    }
    return out;
}

std::vector<int> RuleNumbers(RuleSet rules) {
    if (rules == RuleSet::WesternElectric)
        return {1, 2, 3, 4};
    return {1, 2, 3, 4, 5, 6, 7, 8};
}

Message RuleWords(RuleSet rules, int number) {
    using Id = MessageId;
    if (rules == RuleSet::WesternElectric) {
        switch (number) {
        case 1:
            return {Id::RuleBeyondLimit};
        case 2:
            return {Id::RuleTwoOfThree};
        case 3:
            return {Id::RuleFourOfFive};
        case 4:
            return {Id::RuleEightOnOneSide};
        default:
            return {};
        }
    }
    switch (number) {
    case 1:
        return {Id::RuleBeyondLimit};
    case 2:
        return {Id::RuleNineOnOneSide};
    case 3:
        return {Id::RuleSixTrending};
    case 4:
        return {Id::RuleFourteenAlternating};
    case 5:
        return {Id::RuleTwoOfThree};
    case 6:
        return {Id::RuleFourOfFive};
    case 7:
        return {Id::RuleFifteenNearCentre};
    case 8:
        return {Id::RuleEightAwayFromCentre};
    default:
        return {};
    }
}

Message SRuleWords(int number) {
    return number == 1 ? Message{MessageId::RuleSpreadBeyondLimit} : Message{};
}

std::string RuleSetName(RuleSet rules) {
    return rules == RuleSet::WesternElectric ? "western-electric" : "nelson";
}

bool RuleSetFromName(const std::string& name, RuleSet& rules) {
    if (name == "western-electric") {
        rules = RuleSet::WesternElectric;
        return true;
    }
    if (name == "nelson") {
        rules = RuleSet::Nelson;
        return true;
    }
    return false;
}

Message FaultWords(const ChartOutcome& outcome, int baseline) {
    using Id = MessageId;
    const Argument number = Argument::Integer(outcome.faultIndex + 1);
    switch (outcome.fault) {
    case ChartFault::None:
        return {};
    case ChartFault::TooFewSubgroups:
        return {Id::ChartTooFewSetups};
    case ChartFault::SubgroupTooSmall:
        return {Id::ChartSetupTooSmall, {number}};
    case ChartFault::BaselineTooLong:
        return {Id::ChartBaselineTooLong, {Argument::Integer(baseline)}};
    case ChartFault::BaselineTooShort:
        return {Id::ChartBaselineTooShort};
    case ChartFault::NoSpread:
        return {Id::ChartNoSpread, {number}};
    case ChartFault::NotFinite:
        return {Id::ChartNotFinite, {number}};
    }
    return {};
}

} // namespace control
