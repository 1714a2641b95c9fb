#pragma once

#include "core/Message.h"
#include "core/SetupData.h"

#include <array>
#include <cstddef>
#include <string>

// The inputs of a run as the user typed and chose them. Texts are UTF-8.
// A typed number, and whether it takes part (an optional diameter may be switched off).
struct TypedInput {
    std::string text;
    bool enabled = true;
};

// A choice from a list, and whether the list is offered at all (the division is not, for the
// rigid stop).
struct ChoiceInput {
    int index = -1;       // selected index, -1 for none
    std::string itemText; // text of the selected item
    bool visible = true;
};

struct CalculationInput {
    std::string user;             // who ran the set-up
    ChoiceInput surface;          // external or internal (SurfaceKind)
    TypedInput dNm;               // D нм, the smallest diameter of the drawing
    TypedInput dNb;               // D нб, the largest diameter of the drawing
    std::array<TypedInput, 10> d; // D1..D10, the measured test parts
    ChoiceInput method;           // how the tool is positioned (MethodKind)
    ChoiceInput division;         // the division of the dial or the indicator stop
    TypedInput c;                 // c, the division value of the measuring instrument
};

// A number field whose text reads as a number that its quantity cannot have.
enum class RangeFault : unsigned char {
    None,
    NotPositive, // a diameter (D нм, D нб, D1..D10) of 0 or less
    Negative,    // a division value c below 0 (c = 0 is allowed)
};

// Error marks of one run: a number field's mark is its error position, a list's mark is 1 when
// nothing is selected; 0 means accepted. A mark of a control that was not examined (a disabled
// optional field, a hidden division list) is 0 and its `examined` flag is false. A number field
// that reads but is out of its range keeps the mark 0 and has its range fault set instead.
struct InputMarks {
    int user = 0;
    int surface = 0;
    int dNm = 0;
    int dNb = 0;
    std::array<int, 10> d{};
    std::array<bool, 10> dExamined{};
    int method = 0;
    int division = 0;
    bool divisionExamined = false;
    int c = 0;
    RangeFault dNmRange = RangeFault::None;
    RangeFault dNbRange = RangeFault::None;
    std::array<RangeFault, 10> dRange{};
    RangeFault cRange = RangeFault::None;
    // Both limits are numbers above zero but D нб is not above D нм: both fields are in error.
    bool limitsOutOfOrder = false;

    bool anyError() const;
    bool dNmError() const { return dNm != 0 || dNmRange != RangeFault::None || limitsOutOfOrder; }
    bool dNbError() const { return dNb != 0 || dNbRange != RangeFault::None || limitsOutOfOrder; }
    bool dError(std::size_t i) const { return d[i] != 0 || dRange[i] != RangeFault::None; }
    bool cError() const { return c != 0 || cRange != RangeFault::None; }
};

// The two conditions a complete run judges.
enum class Condition : unsigned char {
    Quality,  // the mean within the set-up tolerance around the set-up size
    Accuracy, // Student's test: the mean not significantly away from the set-up size
};

struct Verdict {
    Condition condition = Condition::Quality;
    bool pass = false;
    Message text; // QualityPass, QualityFail, AccuracyPass or AccuracyFail
};

// What a run comes to.
struct CalculationOutcome {
    InputMarks marks;
    bool go = false;
    // The record after the run: on stop it holds the readings of this run and the previous
    // results; on go, everything.
    TSetupData record;

    // Only on go: the results as they are shown, "= 0,160 мм" ...
    Message toleranceText;         // T
    Message standardDeviationText; // S
    Message measurementErrorText;  // ε вим, "= ± 0,050 мм"
    Message calculationErrorText;  // ε розр
    Message setupToleranceText;    // T налаг
    Message setupSizeText;         // D налаг
    Message meanSizeText;          // D̄
    // The conditions with their numbers and signs, "39,858 < 39,925 < 39,979" and
    // "0,397 < 2,570", written with the run's decimal separator.
    std::string qualityLine;
    std::string accuracyLine;
    Verdict quality;
    Verdict accuracy;
};

// Reads and validates the inputs, and on go computes the set-up. `previous` is the record before
// the run. Throws FloatingPointError when the arithmetic would divide by zero, take 0/0 or
// overflow; the run then has no effect at all.
CalculationOutcome RunCalculation(const TSetupData& previous, const CalculationInput& input,
                                  std::string_view decimalSeparator);
