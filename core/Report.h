#pragma once

#include "core/Calculation.h"
#include "core/Message.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the program says after a complete run: the worked solution, what to do next and the
// warnings, as messages (core/Message.h) that texts/CoreTexts.h turns into words. Whatever shows a
// run (a window, the protocol, the command line) shows these texts and nothing else, so every
// number appears with the same digits everywhere.
//
// Formula texts use the quantities' workshop names, with a blank between a letter and its subscript
// ("D нм", "T налаг", "ε вим", "S факт", "tα"), "D̄" (D with a combining overline) for the mean,
// "Di" for the i-th measured diameter, "·" for a product, "−" for a minus, "√" and "²". Negative
// numbers in these texts carry the minus sign "−" too; only the conditions' value lines, which are
// shown as they are, keep the hyphen-minus.

// One line of the worked solution: "formula = substituted = result (note)"; the substituted part
// and the note may be empty. A condition's result is its value line and it carries its verdict.
struct ReportStep {
    std::string id; // the record's name of the quantity: "T", "S", "E_vym", ..., "quality"
    Message formula;
    std::string substituted; // numbers and signs only, written with the run's decimal separator
    Message result;
    Message note;
    std::optional<Verdict> verdict; // conditions only
};

// A measured diameter so far outside the drawing that it is almost surely a typing slip: farther
// than the tolerance T from the nearer limit (below D нм − T or above D нб + T).
struct ReportSuspect {
    int part = 0; // 0 for D1
    Message text; // what is said at the part's input: the value, the drawing, the consequence
    bool operator==(const ReportSuspect&) const = default;
};

struct ReportWarning {
    std::string id; // outside_drawing, parts_outside_drawing, capability, setup_outside_drawing,
                    // setup_tolerance, instrument
    Message text;
    bool operator==(const ReportWarning&) const = default;
};

// The inputs of the run as read, for a document that lists them.
struct ReportInputs {
    std::string user;
    std::string surface; // the surface list's item text
    std::string dNm;     // numbers as read, with the user's decimal separator
    std::string dNb;
    std::vector<std::string> d; // D1..Dn
    std::string c;
    std::string method;   // the method's item text
    std::string division; // the division's item text; empty for the rigid stop
    // The surface and the method as a document shows them: their list items by index, in the
    // run's language (the item text as it is when the index names no item).
    Message surfaceName;
    Message methodName;
};

struct Report {
    bool complete = false; // false when the run stopped on bad input: everything below is empty
    // The run's record and surface kind, for the chart of a document that shows one.
    TSetupData record;
    int surfaceKind = SurfaceNone;
    ReportInputs inputs;
    // The decimal separator of the run: the messages' numbers are written with it.
    std::string decimalSeparator;
    std::vector<ReportStep> steps;
    Message note; // how the intermediate values are rounded

    // Parts that are almost surely typing slips. While there is any, the set-up is not judged:
    // accepted is false, the advice starts with inputCheck and names no cutter move and no
    // divisions, and the worked solution closes with inputCheck.
    std::vector<ReportSuspect> suspects;
    Message inputCheck;

    // What to do next. delta = D налаг − D̄ on the diameter, mm; the cutter moves by delta / 2
    // radially, away from the axis when delta > 0 (advised only when suspects is empty).
    bool accepted = false;
    double delta = 0;
    double radialMove = 0;
    // Whole divisions of the positioning device for the move; -1 when the method has no such
    // division ("0,1 - 0,5" of the dial, the rigid stop) or the set-up is accepted.
    int divisions = -1;
    std::vector<Message> advice;

    // Process capability of the test parts; meaningful when capabilityKnown.
    bool capabilityKnown = false;
    double cp = 0;
    double cpk = 0;
    // The share of a batch (0…1) outside D нм … D нб estimated from a normal distribution with the
    // parts' D̄ and S факт; meaningful when capabilityKnown. When Cp or Cpk is below 1, the advice
    // of an accepted set-up gives it.
    double outOfToleranceShare = 0;

    // Cp and Cpk with their formulas, when capabilityKnown: "Cp = T / (6·S факт) = 0,65".
    std::vector<Message> capabilityLines;

    std::vector<ReportWarning> warnings;
    // The outside_drawing warnings as one line, for WarningLines(); empty without slips.
    Message slipsLine;

    // What the chart's marks stand for, one line each, for a legend under the chart.
    std::vector<Message> chartLegend;

    bool Judged() const { return complete && suspects.empty(); }

    // What a window shows below the advice: the warnings' messages, with every typing slip's
    // outside_drawing warning in one line ("D2 = 399,5 мм, D9 = 0,3992 мм далеко за межами…"), and
    // no line that the advice or an earlier warning already says.
    std::vector<Message> WarningLines() const;
};

// One mark of the chart and what it stands for: a point (low == high) or a band between two sizes,
// in millimetres on the diameter.
struct ChartMark {
    enum Kind { SetupSize, Part, LowerLimit, UpperLimit, SetupBand, Tolerance };
    Kind kind = SetupSize;
    int part = -1; // 0 for D1; -1 for the others
    double low = 0;
    double high = 0;
    Message text; // "Деталь 3: D = 39,93 мм"
};

// The chart's marks of a record, the set-up size first, then the parts D1..Dn, the two limits, the
// set-up band and the tolerance field.
std::vector<ChartMark> ChartMarks(const TSetupData& record);

// Builds the report of a run from its inputs and outcome. A run that did not go gives a report
// with complete == false.
Report BuildReport(const CalculationInput& input, const CalculationOutcome& outcome,
                   std::string_view decimalSeparator);

// A number as read from the user's text, written back shortest ("40", "39,84") with the given
// decimal separator.
std::string FormatInput(double value, std::string_view decimalSeparator);
