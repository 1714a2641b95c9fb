#pragma once

#include "core/Extended.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the core says, without words: a message's identifier and its arguments. The layer above
// the core (texts/CoreTexts.h) turns a message into the words of the chosen language and writes
// its numbers, so the core keeps no language of its own.
enum class MessageId : unsigned short {
    None,     // no message: an empty text
    Verbatim, // "%1": its one argument as it is
    List,     // its arguments one after the other, ", " between them

    // Units and results.
    Millimetres,          // "%1 мм"
    PlusMinusMillimetres, // "± %1 мм"
    ResultMillimetres,    // "= %1 мм" (a result as shown beside its formula)
    ResultPlusMinusMillimetres,

    // Verdicts of the two conditions.
    QualityPass,
    QualityFail,
    AccuracyPass,
    AccuracyFail,

    // Input marks and messages.
    EmptyField,
    EmptyUser,
    LimitsOutOfOrder,
    NotPositiveDiameter,
    NegativeDivisionValue,
    NoSelection,
    StaleResults,
    NumberIncomplete,
    NumberTooLarge,
    NumberStrayCharacter, // %1 the character, %2 its position
    AllDiametersEqual,
    NumbersOutOfRange,

    // The worked solution's formulas and notes.
    FormulaT,
    FormulaS, // %1 the share 0,1
    FormulaEVym,
    FormulaEReg,
    FormulaERozr,
    FormulaTNalag,
    FormulaDNalagInternal, // %1 the half 0,5
    FormulaDNalagExternal, // %1 the half 0,5
    FormulaDSer,
    FormulaQuality,
    FormulaSFakt,
    FormulaTRozr,
    FormulaTTeor, // %1 n
    FormulaAccuracy,
    NoteFromTable,             // %1 the method
    NoteFromTableWithDivision, // %1 the method, %2 the division
    NoteFactorK,               // %1 the factor 1,1
    NoteStudentTable,
    NoteToleranceCode, // %1 the grade, %2 the code (verbatim)
    NoteRounding,

    // Typing slips.
    PartValue,      // "D%1 = %2 мм"
    SuspectPart,    // %1 the part's value, %2 the drawing, %3 T
    InputCheckOne,  // %1 the parts' values, %2 the drawing, %3 T
    InputCheckMany, // the same for several parts
    Drawing,        // "%1…%2 мм"
    CorrectOrConfirm,

    // Advice.
    SetupAccepted,
    SetupAcceptedButSpread, // %1 Cp, %2 Cpk, %3 share, %4 D̄, %5 S факт, %6 n
    ShareBelow,             // "менше %1 %"
    SharePercent,           // "%1 %"
    MoveCutterAway,         // %1 Δ, %2 |Δ| / 2
    MoveCutterTowards,
    MoveCutter,      // Δ = 0
    OneDivisionDial, // %1 the division's travel
    OneDivisionIndicator,
    BelowHalfDivisionDial, // %1 OneDivision…
    BelowHalfDivisionIndicator,
    DivisionsDial, // %n the count, %1 OneDivision…
    DivisionsIndicator,
    TurnNewParts,

    // Warnings.
    OutsideDrawing,      // %1 the part's values, %2 the drawing
    PartsOutsideAll,     // %1 the drawing, %2 n, %3 the parts' values
    PartsOutsideSomeOne, // %1 the drawing, %2 the count, %3 n, %4 the parts' values
    PartsOutsideSomeMany,
    CapabilityCp, // "Cp = T / (6·S факт) = %1"
    CapabilityCpk,
    CapabilityWarning,     // %1 Cp, %2 Cpk, %3 6·S факт, %4 T
    SetupOutsideDrawing,   // %1 D налаг, %2 the drawing
    SetupToleranceTooWide, // %1 T налаг, %2 T − 6S
    InstrumentNotPositive, // %1 c
    InstrumentTooCoarse,   // %1 c, %2 T налаг

    // The chart's legend and marks.
    LegendSetupSize, // %1 D налаг
    LegendParts,     // %1 n
    LegendTolerance, // %1 T, %2 D нм, %3 D нб
    LegendSetupBand, // %1 T налаг
    MarkSetupSize,   // %1 D налаг
    MarkPart,        // %1 the part's number, %2 D
    MarkLowerLimit,
    MarkUpperLimit,
    MarkSetupBand, // %1 T налаг, %2 from, %3 to
    MarkTolerance, // %1 T, %2 D нм, %3 D нб

    // Control charts: the run rules and why a chart cannot be drawn.
    RuleBeyondLimit,
    RuleTwoOfThree,
    RuleFourOfFive,
    RuleEightOnOneSide,
    RuleNineOnOneSide,
    RuleSixTrending,
    RuleFourteenAlternating,
    RuleFifteenNearCentre,
    RuleEightAwayFromCentre,
    RuleSpreadBeyondLimit,
    ChartTooFewSetups,
    ChartSetupTooSmall,   // %1 the set-up's number
    ChartBaselineTooLong, // %1 the baseline's set-ups
    ChartBaselineTooShort,
    ChartNoSpread,  // %1 the phase's number
    ChartNotFinite, // %1 the set-up's number

    // Limits from a drawing's notation: refusals, and what the limits are.
    LimitsAtPosition,        // %1 the refusal (a message), %2 the 1-based position
    LimitsNominalRange,      // the nominal size above 0 and up to 3150 mm
    LimitsGradeRange,        // grades IT01 … IT18
    LimitsUnknownLetter,     // %1 the letter
    LimitsGradesOnly,        // %1 the letter, %2 the first IT number (… up to IT8)
    LimitsSizesUpTo,         // %1 the letter or code, %2 the largest size in mm
    LimitsSizesAbove,        // %1 the letter, %2 the size in mm it starts above
    LimitsSizesBetween,      // %1 the letter, %2 above, %3 up to (mm)
    LimitsNotUsedUpTo,       // %1 the letter, grade or code, %2 the size in mm
    LimitsIncomplete,        // the text ends where more is needed
    LimitsStrayCharacter,    // %1 the character
    LimitsNumberMissing,     // no number at the end
    LimitsNumberExpected,    // %1 the character found instead
    LimitsNoDecimals,        // a comma without digits after it
    LimitsTooManyDecimals,   // %1 the smallest step, "0,000001"
    LimitsNoGrade,           // %1 the letter
    LimitsNoSuchGrade,       // %1 the digits typed
    LimitsSignNeeded,        // a deviation without its sign
    LimitsPlusMinusAlone,    // ± before one of two deviations
    LimitsUpperFirst,        // the second deviation larger than the first
    LimitsZeroTolerance,     // both deviations equal
    LimitsLowerNotPositive,  // the smallest limit not above 0
    LimitsNoZone,            // a size with nothing after it
    LimitsShaft,             // "вал"
    LimitsHole,              // "отвір"
    LimitsGrade,             // %1 the grade's name, %2 IT in µm
    LimitsShaftDeviations,   // %1 es, %2 ei (µm)
    LimitsHoleDeviations,    // %1 ES, %2 EI (µm)
    LimitsTolerance,         // %1 T in mm
    LimitsWrittenDeviations, // %1 upper, %2 lower (mm, with their signs)
    LimitsLimits,            // %1 D нм, %2 D нб (mm)

    // Exercise variants: which condition fails, and why options cannot be met.
    FailingQuality,
    FailingAccuracy,
    FailingBoth,
    FailingNone,
    VariantsCountRange, // %1 the most variants
    VariantsPartsRange, // %1 the fewest parts, %2 the most
    VariantsShareRange, // shares 0 … 1000
    VariantsNoShare,    // every share zero
    VariantsNotACode,   // %1 the text given as a code
    VariantsImpossible, // %1 the codes, %2 the fewest parts, %3 the most, %4 the failing text

    // Lines from a measuring instrument: why a line is not a reading (%1 the line, quoted).
    InstrumentNotANumber,
    InstrumentEmptyLine,
    InstrumentNoDigits,
    InstrumentReportedError,
    InstrumentInches,
    InstrumentUnknownUnit, // %2 the unit
    InstrumentLineTooLong, // %2 the most bytes of a line

    // A list item the input files and the journal store as its Ukrainian text, shown in the
    // run's language: %1 its index in the list.
    SurfaceItem, // зовнішня, внутрішня
    MethodItem, // за лімбом, за індикаторним упором, за жорстким упором
};

struct Message;

// One argument of a message: a number with the way it is written, a text written as it is (what
// the user typed, a tolerance code, a list's item text), or another message.
struct Argument {
    enum class Kind : unsigned char {
        Fixed,    // `digits` decimals (FormatFixed)
        Shortest, // the shortest text that reads back as the same double, as typed numbers are
        Integer,  // a whole number (also the count of a message with a plural)
        Exact,    // `nanometres` as an exact decimal of `digits` 6 (mm) or 3 (µm), shortest form
        Text,
        Nested,
    };
    Kind kind = Kind::Text;
    Extended number = 0;
    int digits = 0;
    bool minusSign = true;       // a negative number written with "−" (U+2212), else "-"
    std::int64_t nanometres = 0; // of Kind::Exact
    bool plusSign = false;       // a positive Kind::Exact number written with "+"
    std::string text;
    std::vector<Message> nested; // the one message of Kind::Nested

    static Argument Fixed(Extended value, int digits, bool minusSign = true);
    static Argument Shortest(double value);
    static Argument Integer(long long value);
    // A size from a drawing, exact to the nanometre: "39,84" mm, "−160" µm, "+0,021" mm.
    static Argument Millimetres(std::int64_t nanometres, bool plusSign = false);
    static Argument Micrometres(std::int64_t nanometres);
    static Argument Verbatim(std::string text);
    static Argument Of(Message message);

    double Value() const; // the number as a double
    bool operator==(const Argument& other) const;
};

struct Message {
    MessageId id = MessageId::None;
    std::vector<Argument> args;

    Message() = default;
    Message(MessageId messageId, std::vector<Argument> arguments = {});

    bool empty() const { return id == MessageId::None; }
    bool operator==(const Message& other) const;
};
