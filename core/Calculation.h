#pragma once

#include "core/Message.h"
#include "core/SetupData.h"

#include <array>
#include <cstddef>
#include <string>

// A snapshot of the main window's inputs at the moment "Розрахувати" is pressed. Texts are UTF-8.
struct EditInput {
    std::string text;
    bool enabled = true;
};

struct ComboInput {
    int index = -1;       // selected index, -1 for none
    std::string itemText; // text of the selected item
    bool visible = true;
};

struct CalculationInput {
    std::string user;            // Edit6
    ComboInput surface;          // ComboBox4
    EditInput dNm;               // Edit17
    EditInput dNb;               // Edit18
    std::array<EditInput, 10> d; // Edit1..Edit5, Edit10, Edit13..Edit16 (D1..D10)
    ComboInput method;           // ComboBox2
    ComboInput division;         // ComboBox3
    EditInput c;                 // Edit12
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

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};
inline constexpr Rgb clGreen{0, 128, 0};
inline constexpr Rgb clRed{255, 0, 0};
inline constexpr Rgb clInputError{205, 92, 92};

struct Verdict {
    bool pass = false;
    Message text; // QualityPass, QualityFail, AccuracyPass or AccuracyFail
    Rgb colour;
};

// What the window side needs after a run.
struct CalculationOutcome {
    InputMarks marks;
    bool go = false;
    // The record after the run: on stop it holds the readings of this run and the previous
    // results; on go, everything.
    TSetupData record;

    // Only on go:
    Message resultT;          // Lbl_result_T
    Message resultS;          // Lbl_result_S
    Message resultTcina;      // Lbl_result_tcina
    Message resultE_rozr;     // Lbl_result_E_rozr
    Message resultT_nalag;    // Lbl_result_T_nalag
    Message resultD_nalag;    // Lbl_result_D_nalag
    Message resultD_ser;      // Lbl_result_D_ser
    std::string qualityLine;  // Label107 of the results window
    std::string accuracyLine; // Label108 of the results window
    Verdict quality;          // Label16
    Verdict accuracy;         // Label106
};

// Reads and validates the inputs, and on go computes the set-up. `previous` is the record before
// the run. Throws FloatingPointError when the arithmetic would divide by zero, take 0/0 or
// overflow; the run then has no effect at all.
CalculationOutcome RunCalculation(const TSetupData& previous, const CalculationInput& input,
                                  std::string_view decimalSeparator);
