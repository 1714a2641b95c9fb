#include "core/Calculation.h"

#include "core/FloatingPointError.h"
#include "core/Numbers.h"
#include "core/WorkingConstants.h"

#include "core/Extended.h"

// Every formula is evaluated in the working precision (a 64-bit mantissa, see Extended.h) and
// rounded to a double when stored.

namespace {

const Extended kSigma = SigmaShare();
const Extended kFactor = SetupFactor();
const Extended kHalf = 0.5;

// Rounds an extended result to the double it is stored as; a value a double cannot hold is an
// overflow, never an infinity.
double Store(Extended value) {
    if (IsNan(value))
        throw FloatingPointError::invalidOperation();
    const double stored = ToDouble(value);
    if (!IsFinite(Extended(stored)))
        throw FloatingPointError::overflow();
    return stored;
}

Extended Divide(Extended numerator, Extended denominator) {
    if (denominator == 0) {
        if (numerator == 0)
            throw FloatingPointError::invalidOperation();
        throw FloatingPointError::divisionByZero();
    }
    const Extended quotient = numerator / denominator;
    if (!IsFinite(quotient))
        throw FloatingPointError::overflow();
    return quotient;
}

char Compare(Extended left, Extended right) {
    if (left < right)
        return '<';
    if (left > right)
        return '>';
    return '=';
}

int ReadNumber(const TypedInput& field, double& target) {
    const ParsedNumber parsed = ParseNumber(field.text);
    target = parsed.value;
    return parsed.errorPosition;
}

// A diameter is a length across a part: a number of 0 or less is none.
RangeFault DiameterRange(int mark, double value) {
    return mark == 0 && !(value > 0) ? RangeFault::NotPositive : RangeFault::None;
}

int ReadSelection(const ChoiceInput& choice) {
    return choice.index < 0 ? 1 : 0;
}

Message ResultText(Extended value, int digits) {
    return {MessageId::ResultMillimetres, {Argument::Fixed(value, digits, false)}};
}

// Validation: reads every input into the record and marks each bad one; all inputs are examined
// even after a failure so that one press shows every bad input.
void ReadInputs(const CalculationInput& input, TSetupData& record, InputMarks& marks) {
    marks = InputMarks{};
    marks.user = input.user.empty() ? 1 : 0;

    record.N = kMinParts;
    for (int i = kMinParts; i < kMaxParts; ++i) {
        if (input.d[i].enabled)
            record.N = i + 1;
    }

    marks.surface = ReadSelection(input.surface);
    marks.dNm = ReadNumber(input.dNm, record.D_nm);
    marks.dNb = ReadNumber(input.dNb, record.D_nb);
    marks.dNmRange = DiameterRange(marks.dNm, record.D_nm);
    marks.dNbRange = DiameterRange(marks.dNb, record.D_nb);
    for (int i = 0; i < kMaxParts; ++i) {
        const bool optional = i >= kMinParts;
        if (optional && !input.d[i].enabled) {
            record.D[i] = 0;
            continue;
        }
        marks.dExamined[i] = true;
        marks.d[i] = ReadNumber(input.d[i], record.D[i]);
        marks.dRange[i] = DiameterRange(marks.d[i], record.D[i]);
    }
    marks.method = ReadSelection(input.method);
    if (input.division.visible) {
        marks.divisionExamined = true;
        marks.division = ReadSelection(input.division);
    }
    marks.c = ReadNumber(input.c, record.C);
    // A division value is a step of the instrument's scale: it may be 0 (the error of measurement
    // is then left out), never below. -0 reads as 0 and is shown as 0.
    if (marks.c == 0 && record.C < 0)
        marks.cRange = RangeFault::Negative;

    // Both limits read as diameters, but the largest is not above the smallest: the tolerance
    // would be zero or negative and every result after it meaningless. A limit out of its own
    // range is marked for that alone.
    const bool limitsRead = marks.dNm == 0 && marks.dNb == 0 &&
                            marks.dNmRange == RangeFault::None &&
                            marks.dNbRange == RangeFault::None;
    marks.limitsOutOfOrder = limitsRead && !(record.D_nb > record.D_nm);
}

void Compute(const CalculationInput& input, std::string_view separator, CalculationOutcome& out) {
    TSetupData& r = out.record;
    const Extended n = r.N;

    r.T = Store(Extended(r.D_nb) - r.D_nm);
    out.toleranceText = ResultText(r.T, 3);

    r.S = Store(kSigma * r.T);
    out.standardDeviationText = ResultText(r.S, 4);

    r.E_vym = r.C;
    out.measurementErrorText = {MessageId::ResultPlusMinusMillimetres,
                                {Argument::Fixed(r.C, 3, false)}};

    ToolPositionErrorTable(input.method.index, input.division.index, r.E_reg);

    r.E_rozr = Store(Divide(r.S, Sqrt(n)));
    out.calculationErrorText = ResultText(r.E_rozr, 4);

    r.T_nalag = Store(Sqrt(Extended(r.E_vym) * r.E_vym + Extended(r.E_reg) * r.E_reg +
                           Extended(r.E_rozr) * r.E_rozr) *
                      kFactor);
    out.setupToleranceText = ResultText(r.T_nalag, 3);

    if (input.surface.index == SurfaceInternal)
        r.D_nalag = Store(Extended(r.D_nb) - 3 * Extended(r.S) - kHalf * r.T_nalag);
    else
        r.D_nalag = Store(3 * Extended(r.S) + r.D_nm + kHalf * r.T_nalag);
    out.setupSizeText = ResultText(r.D_nalag, 3);

    Extended sum = 0;
    for (double d : r.D)
        sum += d;
    r.D_ser = Store(Divide(sum, n));
    out.meanSizeText = ResultText(r.D_ser, 3);

    // Quality: the mean within the set-up tolerance on either side of the set-up size.
    const Extended low = Extended(r.D_nalag) - r.T_nalag;
    const Extended high = Extended(r.D_nalag) + r.T_nalag;
    r.Sign1 = Compare(low, r.D_ser);
    r.Sign2 = Compare(r.D_ser, high);
    out.qualityLine = FormatFixed(low, 3, separator) + " " + r.Sign1 + " " +
                      FormatFixed(r.D_ser, 3, separator) + " " + r.Sign2 + " " +
                      FormatFixed(high, 3, separator);
    const bool qualityPass = low <= r.D_ser && r.D_ser <= high;
    out.quality = {Condition::Quality,
                   qualityPass,
                   {qualityPass ? MessageId::QualityPass : MessageId::QualityFail}};

    StudentTable(r.N, r.t_teor);

    // Student's test. The sum of squares is kept as a double after every addition.
    double squares = 0;
    for (int i = 0; i < r.N; ++i) {
        const Extended deviation = Extended(r.D[i]) - r.D_ser;
        squares = Store(squares + deviation * deviation);
    }
    r.S_fakt = Store(Sqrt(Divide(squares, n - 1)));
    r.t_rozr = Store(Divide(Abs(Extended(r.D_nalag) - r.D_ser) * Sqrt(n), r.S_fakt));

    r.Sign3 = Compare(r.t_rozr, r.t_teor);
    out.accuracyLine = FormatFixed(r.t_rozr, 3, separator) + " " + r.Sign3 + " " +
                       FormatFixed(r.t_teor, 3, separator);
    const bool accuracyPass = r.t_rozr < r.t_teor;
    out.accuracy = {Condition::Accuracy,
                    accuracyPass,
                    {accuracyPass ? MessageId::AccuracyPass : MessageId::AccuracyFail}};
}

} // namespace

bool InputMarks::anyError() const {
    if (user || surface || dNmError() || dNbError() || method || division || cError())
        return true;
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (dError(i))
            return true;
    }
    return false;
}

CalculationOutcome RunCalculation(const TSetupData& previous, const CalculationInput& input,
                                  std::string_view decimalSeparator) {
    CalculationOutcome out;
    out.record = previous;
    ReadInputs(input, out.record, out.marks);
    out.go = !out.marks.anyError();
    if (out.go)
        Compute(input, decimalSeparator, out);
    return out;
}
