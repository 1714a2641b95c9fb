#pragma once

#include "core/Message.h"

#include <string>
#include <vector>

// X̄ and S control charts of set-ups: one subgroup per set-up (its n measured diameters), the
// subgroup size varying from point to point. Montgomery's method for variable subgroup size:
// over a baseline of K subgroups the weighted grand mean x̿ = Σ nᵢ·x̄ᵢ / Σ nᵢ and the pooled
// s̄ = √(Σ (nᵢ − 1)·sᵢ² / Σ (nᵢ − 1)); every point gets its own limits for its own nᵢ:
// x̿ ± A3(nᵢ)·s̄ on the X̄ chart, B3(nᵢ)·s̄ and B4(nᵢ)·s̄ around s̄ on the S chart.
//
// Phases: a subgroup marked as the start of a phase (after a repair, a new tool holder, a
// re-levelled machine) starts a new baseline; the limits computed on a baseline stay frozen for
// the rest of its phase. The run rules look back across the baseline but never across the start
// of a phase: a repair starts the machine's history again.

namespace control {

// The bias-correction and limit factors for a subgroup of n values (n ≥ 2), computed:
// c4 = √(2/(n−1))·Γ(n/2)/Γ((n−1)/2) with the ratio of gammas taken exactly from
// Γ(1)/Γ(1/2) = 1/√π and Γ(3/2)/Γ(1) = √π/2 by Γ(x+1) = x·Γ(x); A3 = 3/(c4·√n);
// B3 = max(0, 1 − 3·√(1−c4²)/c4); B4 = 1 + 3·√(1−c4²)/c4.
struct Factors {
    double c4 = 0, a3 = 0, b3 = 0, b4 = 0;
};
Factors FactorsFor(int n);

enum class RuleSet { WesternElectric, Nelson };

// One subgroup: its size, mean and sample standard deviation (divisor n − 1).
struct Subgroup {
    int n = 0;
    double mean = 0;
    double s = 0;
    bool phaseStart = false; // a new phase starts here (ignored on the first subgroup)
};
// The subgroup of the values (at least two).
Subgroup Summarise(const std::vector<double>& values);

struct Phase {
    int first = 0;    // index of its first point
    int count = 0;    // its points
    int baseline = 0; // how many of its first points make its baseline
    double grandMean = 0;
    double sPooled = 0;
};

struct Point {
    int n = 0;
    double mean = 0, s = 0;
    int phase = 0; // index into ControlChart::phases
    bool inBaseline = false;
    double meanCentre = 0, meanLcl = 0, meanUcl = 0;
    double sCentre = 0, sLcl = 0, sUcl = 0;
    double sigma = 0;           // σᵢ = A3(nᵢ)·s̄ / 3
    double z = 0;               // (x̄ᵢ − x̿)/σᵢ
    std::vector<int> rulesMean; // numbers of the chosen set's rules this point completes
    std::vector<int> rulesS;    // 1 when s is outside the S chart's limits
    bool Flagged() const { return !rulesMean.empty() || !rulesS.empty(); }
};

struct Chart {
    RuleSet rules = RuleSet::WesternElectric;
    std::vector<Phase> phases;
    std::vector<Point> points;
};

// Why a chart cannot be computed.
enum class ChartFault {
    None,
    TooFewSubgroups,  // fewer than 2 subgroups
    SubgroupTooSmall, // a subgroup of fewer than 2 values
    BaselineTooLong,  // the chosen baseline is longer than the selection
    BaselineTooShort, // a chosen baseline of fewer than 2 subgroups
    NoSpread,         // a baseline whose pooled standard deviation is 0: no limits
    NotFinite,        // a mean or deviation that is not a finite number
};

struct ChartOutcome {
    ChartFault fault = ChartFault::None;
    int faultIndex = -1; // the subgroup or phase at fault, when there is one
    Chart chart;
};

// The chart of the subgroups, oldest first. `baseline` is K, the number of subgroups of each
// phase's baseline; 0 means all of them. A later phase shorter than K takes all of its points as
// its baseline; the first phase must hold K.
ChartOutcome Compute(const std::vector<Subgroup>& subgroups, int baseline, RuleSet rules);

// The rules of a set, in order, and their words (Ukrainian, UTF-8).
std::vector<int> RuleNumbers(RuleSet rules);
Message RuleWords(RuleSet rules, int number);
Message SRuleWords(int number);
// "western-electric" or "nelson", and back (false for an unknown name).
std::string RuleSetName(RuleSet rules);
bool RuleSetFromName(const std::string& name, RuleSet& rules);
// The fault in words (Ukrainian, UTF-8).
Message FaultWords(const ChartOutcome& outcome, int baseline);

} // namespace control
