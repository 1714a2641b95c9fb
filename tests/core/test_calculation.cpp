/*
 * Runs RunCalculation from start to finish on typed text and checks what comes back: the go flag,
 * the marks on the inputs, the result labels and the numeric record. Most cases take
 * DefaultInput(), change a few fields, run once and compare, so the default example's numbers are
 * the baseline for the others. The previous record is passed in as the first argument, which
 * matters when a run stops: its results survive there while the new labels stay empty. Stored
 * numbers are compared bit for bit, labels as rounded text. Arithmetic failures are expected as a
 * FloatingPointError exception, not as marks.
 */
#include "core/Calculation.h"
#include "core/Extended.h"
#include "core/FloatingPointError.h"
#include "core/Numbers.h"
#include "tests/support/DefaultExample.h"

#include <doctest/doctest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The record must match to the bit, not within a tolerance.
std::uint64_t Bits(double value) {
    // Copying the bytes reads the representation without breaking aliasing rules. Comparing the
    // integers also tells -0.0 from 0.0, which == on doubles would not.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
// A macro and not a function, so that doctest reports the line of the failing check in the test
// case.
#define CHECK_BITS(actual, expected) CHECK(Bits(actual) == Bits(expected))

// A result label's number as the label writes it ("0,160" of "= 0,160 мм"), or "?" when the label
// is not the message `id` of one number with a hyphen-minus.
std::string Shown(const Message& label, MessageId id = MessageId::ResultMillimetres) {
    // The size is tested before args[0] is touched, so a label without arguments, as after a
    // stopped run, gives "?" instead of an out-of-range read.
    if (label.id != id || label.args.size() != 1 || label.args[0].kind != Argument::Kind::Fixed ||
        label.args[0].minusSign)
        return "?";
    // The comma is fixed here and does not follow the separator given to RunCalculation; only the
    // ready-made lines, qualityLine and accuracyLine, show that one.
    return FormatFixed(label.args[0].number, label.args[0].digits, ",");
}

} // namespace

TEST_CASE("the default example") {
    const CalculationOutcome out = RunCalculation(TSetupData{}, DefaultInput(), ",");
    // REQUIRE ends the test case here: after a stopped run the labels are empty and the checks
    // below would only add noise.
    REQUIRE(out.go);
    CHECK_FALSE(out.marks.anyError());

    CHECK(Shown(out.toleranceText) == "0,160");
    CHECK(Shown(out.standardDeviationText) == "0,0160");
    CHECK(Shown(out.measurementErrorText, MessageId::ResultPlusMinusMillimetres) == "0,050");
    CHECK(Shown(out.calculationErrorText) == "0,0065");
    CHECK(Shown(out.setupToleranceText) == "0,061");
    CHECK(Shown(out.setupSizeText) == "39,918");
    CHECK(Shown(out.meanSizeText) == "39,925");
    // The outer numbers are the set-up size minus and plus the set-up tolerance: 39.9184 - 0.0607
    // = 39.858 and 39.9184 + 0.0607 = 39.979. The middle one is the mean of the readings.
    CHECK(out.qualityLine == "39,858 < 39,925 < 39,979");
    CHECK(out.accuracyLine == "0,397 < 2,570");
    CHECK(out.quality.pass);
    CHECK(out.quality.text.id == MessageId::QualityPass);
    CHECK(out.quality.condition == Condition::Quality);
    CHECK(out.accuracy.pass);
    CHECK(out.accuracy.text.id == MessageId::AccuracyPass);
    CHECK(out.accuracy.condition == Condition::Accuracy);

    // The record to the last bit: every formula in the working precision, rounded when stored.
    const TSetupData& r = out.record;
    CHECK(r.N == 6);
    CHECK_BITS(r.D_nm, 39.84);
    CHECK_BITS(r.D_nb, 40.0);
    CHECK_BITS(r.C, 0.05);
    // 40.0 - 39.84 is not the double nearest to 0.16, because 39.84 is itself rounded. The
    // difference has to be stored as it comes out, and the next check makes sure nobody rounds it
    // to a neat 0.16.
    CHECK_BITS(r.T, 0.15999999999999659);
    CHECK(r.T != 0.16);
    CHECK_BITS(r.S, 0.01599999999999966);
    CHECK_BITS(r.E_vym, 0.05);
    CHECK_BITS(r.E_reg, 0.0225);
    // Agrees with S / sqrt(N): 0.016 / 2.4495 = 0.00653.
    CHECK_BITS(r.E_rozr, 0.0065319726474216697);
    // Agrees with 1.1 times the root of the summed squares of the three errors: sqrt(0.05² +
    // 0.0225² + 0.00653²) = 0.05522, times 1.1 = 0.06074.
    CHECK_BITS(r.T_nalag, 0.060738695793263991);
    // Agrees with the smallest limit plus 3 S plus half the set-up tolerance: 39.84 + 0.048 +
    // 0.03037 = 39.91837.
    CHECK_BITS(r.D_nalag, 39.918369347896636);
    CHECK_BITS(r.D_ser, 39.924999999999997);
    // The sample deviation, divided by N - 1: the squared distances from 39.925 add up to 0.00835,
    // and sqrt(0.00835 / 5) = 0.04087.
    CHECK_BITS(r.S_fakt, 0.040865633483406182);
    // Agrees with the distance of the mean from the set-up size, times sqrt(N), over S_fakt:
    // 0.00663 * 2.4495 / 0.04087 = 0.397.
    CHECK_BITS(r.t_rozr, 0.39744188284127679);
    CHECK_BITS(r.t_teor, 2.57);
    CHECK(r.Sign1 == '<');
    CHECK(r.Sign2 == '<');
    CHECK(r.Sign3 == '<');
    // Six fields are enabled, so the last four slots must be exactly 0, not leftovers.
    const std::array<double, 10> d{39.87, 39.95, 39.91, 39.89, 39.97, 39.96, 0, 0, 0, 0};
    CHECK(r.D == d);
    // Printed in full for the logs of every platform's run.
    char record[512];
    // 17 significant digits are enough to restore a double exactly, so a logged value can be
    // compared to the last bit. The temporary strings behind c_str() live until the end of this
    // full expression, which covers the call.
    std::snprintf(record, sizeof record,
                  "default example: T = %.16g, S = %.16g, E_rozr = %.17g, T_nalag = %.17g, "
                  "D_nalag = %.17g, D_ser = %.17g, S_fakt = %.17g, t_rozr = %.17g; %s, %s",
                  r.T, r.S, r.E_rozr, r.T_nalag, r.D_nalag, r.D_ser, r.S_fakt, r.t_rozr,
                  Shown(out.setupSizeText).c_str(), out.accuracyLine.c_str());
    MESSAGE(record);
}

TEST_CASE("an internal surface") {
    CalculationInput in = DefaultInput();
    // For this surface the set-up size is counted down from the largest limit instead of up from
    // the smallest: 40 - 0.048 - 0.03037 = 39.92163. The tolerance stays the same, so the band
    // only shifts with the size, and the mean lies closer to it, which lowers the accuracy ratio
    // from 0.397 to 0.202.
    in.surface = {SurfaceInternal, "внутрішня", true};
    const CalculationOutcome out = RunCalculation(TSetupData{}, in, ",");
    REQUIRE(out.go);
    CHECK(Shown(out.setupSizeText) == "39,922");
    CHECK_BITS(out.record.D_nalag, 39.921630652103367);
    CHECK(out.accuracyLine == "0,202 < 2,570");
    CHECK(out.qualityLine == "39,861 < 39,925 < 39,982");
}

TEST_CASE("the tool positioning error per method and division") {
    struct Row {
        const char* name;
        int method;
        int division;
        bool divisionVisible;
        double E_reg;
    };
    const Row rows[] = {
        {"dial 0,03", 0, 0, true, 0.02},
        {"dial 0,05", 0, 1, true, 0.0225},
        {"dial 0,1 - 0,5", 0, 2, true, 0.05},
        {"indicator 0,01", 1, 0, true, 0.0125},
        {"indicator 0,002", 1, 1, true, 0.004},
        // The division list is hidden for the rigid stop: an empty list neither stops the run
        // nor matters for the error.
        {"rigid stop, hidden empty list", 2, -1, false, 0.035},
        {"rigid stop, hidden list with a leftover index", 2, 2, false, 0.035},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        CalculationInput in = DefaultInput();
        // The list is read by its index: its item text, in whatever language, does not matter.
        in.method = {row.method, "by the dial", true};
        in.division = {row.division, "", row.divisionVisible};
        const CalculationOutcome out = RunCalculation(TSetupData{}, in, ",");
        REQUIRE(out.go);
        // A hidden list must not be examined at all; otherwise the index -1 of the rigid stop row
        // would stop the run.
        CHECK(out.marks.divisionExamined == row.divisionVisible);
        CHECK_BITS(out.record.E_reg, row.E_reg);
    }
}

TEST_CASE("the number of parts follows the enabled fields") {
    struct Row {
        int enabled;
        double t_teor;
        double D_ser; // the mean of the enabled readings, as the x87 build stores it
    };
    const Row rows[] = {
        {5, 2.78, 39.917999999999999}, {6, 2.57, 39.924999999999997},
        {7, 2.45, 39.925714285714285}, {8, 2.36, 39.922499999999999},
        {9, 2.31, 39.924444444444447}, {10, 2.26, 39.923999999999999},
    };
    for (const Row& row : rows) {
        CAPTURE(row.enabled);
        CalculationInput in = DefaultInput();
        // Only entries 5 to 9 are used, since the loop below starts at 5. Entry 5 repeats the
        // default sixth reading, so the row with 6 enabled gives the default example's mean.
        const char* extra[10] = {"", "", "", "", "", "39,96", "39,93", "39,90", "39,94", "39,92"};
        for (int i = 5; i < 10; ++i)
            in.d[i] = {extra[i], i < row.enabled};
        // A switched-off field with text left in it is ignored and counts as 0.
        if (row.enabled < 10)
            in.d[9] = {"junk", false};

        // A count left over from the previous record must not leak into the new one: N has to be
        // counted afresh from the enabled fields.
        TSetupData previous;
        previous.N = 10;
        const CalculationOutcome out = RunCalculation(previous, in, ",");
        REQUIRE(out.go);
        CHECK(out.record.N == row.enabled);
        CHECK_BITS(out.record.t_teor, row.t_teor);
        for (int i = row.enabled; i < 10; ++i) {
            CHECK_BITS(out.record.D[i], 0.0);
            CHECK_FALSE(out.marks.dExamined[i]);
        }
        // The sum is built in the working precision and rounded to double once, after the
        // division. Summing in double would round at each step and could miss the stored mean in
        // the last bit.
        Extended sum = 0.0;
        for (int i = 0; i < row.enabled; ++i)
            sum += out.record.D[i];
        CHECK_BITS(out.record.D_ser, ToDouble(sum / Extended(row.enabled)));
        // The literal guards against the sum above and the calculation drifting together, for
        // instance if Extended changed on some platform.
        CHECK_BITS(out.record.D_ser, row.D_ser);
    }
}

TEST_CASE("every bad input is marked in one press") {
    // The marks are 1-based positions of the first character that cannot be read: in "39,,84" the
    // second comma is the 4th, in "39,87 " the trailing blank is the 6th. An empty field and a
    // list with nothing selected give 1, and 0 means no reading error.
    CalculationInput in = DefaultInput();
    in.user = "";
    in.surface = {-1, "", true};
    in.dNm = {"39,,84"};
    in.d[0] = {"39,87 "};
    in.d[5] = {"abc", true};
    in.method = {-1, "", true};
    in.division = {-1, "", true};
    in.c = {""};

    const CalculationOutcome out = RunCalculation(TSetupData{}, in, ",");
    CHECK_FALSE(out.go);
    CHECK(out.marks.user == 1);
    CHECK(out.marks.surface == 1);
    CHECK(out.marks.dNm == 4);
    CHECK(out.marks.dNmError());
    CHECK(out.marks.dNb == 0);
    CHECK_FALSE(out.marks.dNbError());
    CHECK(out.marks.d[0] == 6);
    CHECK(out.marks.d[5] == 1);
    for (int i : {1, 2, 3, 4})
        CHECK(out.marks.d[i] == 0);
    CHECK(out.marks.method == 1);
    CHECK(out.marks.divisionExamined);
    CHECK(out.marks.division == 1);
    CHECK(out.marks.c == 1);
}

TEST_CASE("a field with no digit stops the run instead of reading as 0") {
    // Read as 0, "." in the c field would give D налаг 39,901 with both verdicts green.
    struct Row {
        const char* text;
        int position;
    };
    // When the text ends before a digit is found, the position is one past its end: "." gives 2
    // and "  ." gives 4, so leading blanks are counted but accepted. An exponent letter without
    // digits before it is itself the bad character, as in "-e2" at 2.
    const Row rows[] = {{".", 2}, {",", 2}, {"E5", 1}, {"-e2", 2}, {"+.", 3}, {"  .", 4}};
    for (const Row& row : rows) {
        CAPTURE(row.text);
        CalculationInput in = DefaultInput();
        in.c = {row.text};
        in.d[3] = {row.text};
        const CalculationOutcome out = RunCalculation(TSetupData{}, in, ",");
        CHECK_FALSE(out.go);
        CHECK(out.marks.c == row.position);
        CHECK(out.marks.d[3] == row.position);
        CHECK(out.setupSizeText.empty());
        // The expected marks are cleared in a copy; if anyError() still holds, some other field
        // was marked by mistake.
        InputMarks others = out.marks;
        others.c = 0;
        others.d[3] = 0;
        CHECK_FALSE(others.anyError());
    }
}

TEST_CASE("a stopped run keeps the previous results") {
    const CalculationOutcome first = RunCalculation(TSetupData{}, DefaultInput(), ",");
    CalculationInput in = DefaultInput();
    // The limit is readable and the third measurement is not. The new 41 therefore reaches the
    // record, while T keeps the previous 0.16 and does not become 1.16.
    in.dNb = {"41"};
    in.d[2] = {"x"};
    const CalculationOutcome second = RunCalculation(first.record, in, ",");
    CHECK_FALSE(second.go);
    // The readings of the stopped run are kept, the results are the previous run's.
    CHECK_BITS(second.record.D_nb, 41.0);
    CHECK_BITS(second.record.T, first.record.T);
    CHECK_BITS(second.record.D_nalag, first.record.D_nalag);
    CHECK(second.toleranceText.empty());
    CHECK(second.qualityLine.empty());
}

TEST_CASE("the user field") {
    struct Row {
        const char* name;
        const char* user;
        bool go;
    };
    // Only an empty string stops the run; the text is not trimmed first.
    const Row rows[] = {
        {"empty stops", "", false},
        {"blanks count as filled", "   ", true},
        {"name", "Іваненко І. І.", true},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        CalculationInput in = DefaultInput();
        in.user = row.user;
        const CalculationOutcome out = RunCalculation(TSetupData{}, in, ",");
        CHECK(out.go == row.go);
        CHECK(out.marks.user == (row.go ? 0 : 1));
        // Nothing else is marked.
        InputMarks others = out.marks;
        others.user = 0;
        CHECK_FALSE(others.anyError());
    }
}

TEST_CASE("limits out of order") {
    struct Row {
        const char* name;
        const char* dNm;
        const char* dNb;
        bool bothMarked;
    };
    // The limits are compared as numbers, so "40" and "40,0" are equal, and equal limits are
    // refused too because they leave no tolerance. In the last row "4o" ends in a letter, so there
    // is no pair to compare.
    const Row rows[] = {
        {"swapped", "40", "39,84", true},
        {"equal", "40", "40,0", true},
        {"in order", "39,84", "40", false},
        // When one limit is not a number only that one is marked.
        {"smallest unreadable", "4o", "39", false},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        CalculationInput in = DefaultInput();
        in.dNm = {row.dNm};
        in.dNb = {row.dNb};
        const CalculationOutcome out = RunCalculation(TSetupData{}, in, ",");
        CHECK(out.marks.limitsOutOfOrder == row.bothMarked);
        if (row.bothMarked) {
            CHECK_FALSE(out.go);
            CHECK(out.marks.dNmError());
            CHECK(out.marks.dNbError());
        }
        CHECK(out.marks.dNbError() == row.bothMarked);
    }
}

TEST_CASE("numbers that their quantities cannot have stop the run") {
    // Read as numbers, a negative c gave "ε вим = ± -0,050 мм" with both verdicts green, and a
    // diameter of 0 or less went into every formula.
    enum Field { C, DNm, DNb, D1, D3, D6 };
    struct Row {
        const char* name;
        Field field;
        const char* text;
        RangeFault fault; // None: accepted
    };
    // The check is made on the value as read, without rounding: -1e-300 is refused for c and
    // 1e-300 is accepted. Minus zero is not below 0, so c takes it, but it is not above 0 either,
    // so a measurement refuses it.
    const Row rows[] = {
        {"c = -0,01", C, "-0,01", RangeFault::Negative},
        {"c = -1e-300", C, "-1e-300", RangeFault::Negative},
        {"c = 0 is allowed", C, "0", RangeFault::None},
        {"c = -0 reads as 0", C, "-0", RangeFault::None},
        {"c = 1e-300", C, "1e-300", RangeFault::None},
        {"D1 = 0", D1, "0", RangeFault::NotPositive},
        {"D3 = -5", D3, "-5", RangeFault::NotPositive},
        {"D3 = -0", D3, "-0,0", RangeFault::NotPositive},
        {"D6 = 0", D6, "0", RangeFault::NotPositive},
        {"D3 = 1e-300", D3, "1e-300", RangeFault::None},
        {"D нм = 0", DNm, "0", RangeFault::NotPositive},
        {"D нм = -39,84", DNm, "-39,84", RangeFault::NotPositive},
        {"D нб = -1", DNb, "-1", RangeFault::NotPositive},
        {"D нб = 0", DNb, "0", RangeFault::NotPositive},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        CalculationInput in = DefaultInput();
        // Must pick the same field as the selection of the fault further down; a new Field value
        // needs a branch in both, or it falls through to the sixth measurement.
        TypedInput* edit = row.field == C     ? &in.c
                           : row.field == DNm ? &in.dNm
                           : row.field == DNb ? &in.dNb
                           : row.field == D1  ? &in.d[0]
                           : row.field == D3  ? &in.d[2]
                                              : &in.d[5];
        edit->text = row.text;
        if (row.field == DNm) // the largest limit above the smallest, so only the range is at fault
            in.dNb = {"40"};
        const CalculationOutcome out = RunCalculation(TSetupData{}, in, ",");
        const bool refused = row.fault != RangeFault::None;
        CHECK(out.go == !refused);
        // The text is a number: no reading error, the range alone refuses it.
        InputMarks others = out.marks;
        // Points into the copy, so clearing it afterwards leaves out.marks intact for the checks
        // that follow.
        RangeFault* fault = row.field == C     ? &others.cRange
                            : row.field == DNm ? &others.dNmRange
                            : row.field == DNb ? &others.dNbRange
                            : row.field == D1  ? &others.dRange[0]
                            : row.field == D3  ? &others.dRange[2]
                                               : &others.dRange[5];
        CHECK(*fault == row.fault);
        *fault = RangeFault::None;
        // Nothing else is marked: a limit out of range does not also put the pair out of order.
        CHECK_FALSE(others.anyError());
        // With D нб = -1 the largest limit is also below the smallest, 39.84, yet only the range
        // fault may be reported.
        CHECK(out.marks.limitsOutOfOrder == false);
        if (refused) {
            CHECK(out.marks.anyError());
            CHECK(out.measurementErrorText.empty());
        }
    }

    // c = 0: no error of measurement, shown without a sign.
    CalculationInput zero = DefaultInput();
    zero.c = {"-0"};
    const CalculationOutcome out = RunCalculation(TSetupData{}, zero, ",");
    REQUIRE(out.go);
    CHECK(Shown(out.measurementErrorText, MessageId::ResultPlusMinusMillimetres) == "0,000");

    // A switched-off optional field is not read, whatever it holds.
    CalculationInput off = DefaultInput();
    off.d[6] = {"-5", false};
    CHECK(RunCalculation(TSetupData{}, off, ",").go);

    // Every bad field of one press is marked, a reading error before a range.
    CalculationInput all = DefaultInput();
    all.dNm = {"0"};
    all.dNb = {"-1"};
    all.d[1] = {"-39,9"};
    all.d[4] = {"x"};
    all.c = {"-0,05"};
    const CalculationOutcome marked = RunCalculation(TSetupData{}, all, ",");
    CHECK_FALSE(marked.go);
    CHECK(marked.marks.dNmRange == RangeFault::NotPositive);
    CHECK(marked.marks.dNbRange == RangeFault::NotPositive);
    // The text "0" is read without error, so this holds only because dNmError() covers the range
    // fault as well as the position.
    CHECK(marked.marks.dNmError());
    CHECK(marked.marks.dNbError());
    CHECK_FALSE(marked.marks.limitsOutOfOrder);
    CHECK(marked.marks.dRange[1] == RangeFault::NotPositive);
    CHECK(marked.marks.d[4] == 1);
    // A field carries one kind of fault: "x" has a position and no range fault, while the c field
    // below has a range fault and position 0.
    CHECK(marked.marks.dRange[4] == RangeFault::None);
    CHECK(marked.marks.cRange == RangeFault::Negative);
    CHECK(marked.marks.c == 0);
}

TEST_CASE("arithmetic that would divide by zero or overflow stops with its error") {
    struct Row {
        const char* name;
        std::vector<std::string> measured;
        const char* dNm;
        const char* dNb;
        const char* c;
        const char* message;
    };
    // Every text here is a valid number within its range, so the marks cannot stop the run and the
    // arithmetic itself must. Equal measurements have no spread, and the accuracy ratio divides by
    // it. The value 1,7e308 still fits a double, whose largest is about 1.797e308, but 1.1 times
    // it does not, and neither do the squares of such readings.
    const Row rows[] = {
        {"equal measurements",
         {"39,9", "39,9", "39,9", "39,9", "39,9", "39,9"},
         "39,84",
         "40",
         "0,05",
         "Floating point division by zero"},
        {"a division value too large for a double",
         {"1", "2", "3", "4", "5", "6"},
         "1",
         "2",
         "1,7e308",
         "Floating point overflow"},
        {"squares too large for a double",
         {"1e300", "1,7e308", "1e300", "1,7e308", "1e300", "1,7e308"},
         "39,84",
         "40",
         "0,05",
         "Floating point overflow"},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        CalculationInput in = DefaultInput();
        // Only the text is replaced, so the enabled flag of the sixth field stays as
        // DefaultInput() set it.
        for (std::size_t i = 0; i < row.measured.size(); ++i)
            in.d[i].text = row.measured[i];
        in.dNm = {row.dNm};
        in.dNb = {row.dNb};
        in.c = {row.c};
        // Stays empty when nothing is thrown, so a run that quietly finishes fails the comparison
        // below.
        std::string message;
        try {
            RunCalculation(TSetupData{}, in, ",");
        } catch (const FloatingPointError& error) {
            message = error.what();
        }
        CHECK(message == row.message);
    }
}

TEST_CASE("failing verdicts") {
    // The mean far above the set-up size: the set-up is neither good nor accurate.
    CalculationInput in = DefaultInput();
    // The mean is 40.00, above the band's upper end of 39.979. The readings lie close together,
    // with a deviation of about 0.0141, so the ratio is about 14, far over 2.57, and both verdicts
    // fail.
    const char* measured[6] = {"39,99", "40,01", "40,00", "39,98", "40,02", "40,00"};
    for (int i = 0; i < 6; ++i)
        in.d[i].text = measured[i];
    const CalculationOutcome out = RunCalculation(TSetupData{}, in, ",");
    REQUIRE(out.go);
    CHECK(out.record.Sign1 == '<');
    CHECK(out.record.Sign2 == '>');
    CHECK_FALSE(out.quality.pass);
    CHECK(out.quality.text.id == MessageId::QualityFail);
    CHECK(out.quality.condition == Condition::Quality);
    CHECK(out.record.Sign3 == '>');
    CHECK_FALSE(out.accuracy.pass);
    CHECK(out.accuracy.text.id == MessageId::AccuracyFail);
    CHECK(out.accuracy.condition == Condition::Accuracy);

    // The mean below the band.
    const char* low[6] = {"39,84", "39,85", "39,84", "39,86", "39,85", "39,84"};
    for (int i = 0; i < 6; ++i)
        in.d[i].text = low[i];
    // The point is the separator for output only: the fields still hold decimal commas and must be
    // read as before.
    const CalculationOutcome below = RunCalculation(TSetupData{}, in, ".");
    CHECK(below.record.Sign1 == '>');
    CHECK(below.record.Sign2 == '<');
    CHECK_FALSE(below.quality.pass);
    CHECK(below.qualityLine.find('.') != std::string::npos);
}
