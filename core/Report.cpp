#include "core/Report.h"

#include "core/LimitsNotation.h"

#include "core/Normal.h"
#include "core/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

using Id = MessageId;

// A number of the program's own texts: the minus sign "−" for the hyphen-minus.
std::string Signed(std::string text) {
    for (std::size_t at = text.find('-'); at != std::string::npos; at = text.find('-', at + 3))
        text.replace(at, 1, "\u2212");
    return text;
}

std::string Fixed(Extended value, int digits, std::string_view separator) {
    return Signed(FormatFixed(value, digits, separator));
}

std::string ReplacePoint(std::string text, std::string_view separator) {
    const std::size_t point = text.find('.');
    if (point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

Argument Number(Extended value, int digits) {
    return Argument::Fixed(value, digits);
}

Argument Typed(double value) {
    return Argument::Shortest(value);
}

// Cutter travel of one division of the positioning device, mm, for the method and the division
// index; 0 when the method has no usable division (the coarse dial, the rigid stop).
double DivisionValue(int method, int divisionIndex) {
    static constexpr std::array<double, 2> dial{0.03, 0.05};
    static constexpr std::array<double, 2> indicator{0.01, 0.002};
    if (method == MethodDial && divisionIndex >= 0 && divisionIndex < int(dial.size()))
        return dial[divisionIndex];
    if (method == MethodIndicator && divisionIndex >= 0 && divisionIndex < int(indicator.size()))
        return indicator[divisionIndex];
    return 0;
}

std::string Join(const std::vector<std::string>& parts, std::string_view between) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += between;
        text += parts[i];
    }
    return text;
}

constexpr int kSurfaceItems = 2; // external, internal
constexpr int kMethodItems = 3;  // the dial, the indicator stop, the rigid stop

// A list's item as shown: by its index while it names one of the list's `count` items, else its
// text as it is.
Message ItemName(MessageId id, const ChoiceInput& item, int count) {
    if (item.index >= 0 && item.index < count)
        return {id, {Argument::Integer(item.index)}};
    return {Id::Verbatim, {Argument::Verbatim(item.itemText)}};
}

ReportInputs ReadInputs(const CalculationInput& input, const TSetupData& r,
                        std::string_view separator) {
    ReportInputs in;
    in.user = input.user;
    in.surface = input.surface.itemText;
    in.dNm = FormatInput(r.D_nm, separator);
    in.dNb = FormatInput(r.D_nb, separator);
    for (int i = 0; i < r.N && i < kMaxParts; ++i)
        in.d.push_back(FormatInput(r.D[i], separator));
    in.c = FormatInput(r.C, separator);
    in.method = input.method.itemText;
    in.surfaceName = ItemName(Id::SurfaceItem, input.surface, kSurfaceItems);
    in.methodName = ItemName(Id::MethodItem, input.method, kMethodItems);
    if (input.division.visible && input.method.index != MethodRigid)
        in.division = input.division.itemText;
    return in;
}

// "IT11, 40 h11" when the limits are exactly those of a tolerance code of the surface's kind (a
// shaft for the external surface, a hole for the internal one); empty otherwise.
Message ToleranceCodeNote(const ReportInputs& in, int surfaceKind) {
    if (surfaceKind != SurfaceExternal && surfaceKind != SurfaceInternal)
        return {};
    const std::optional<std::int64_t> lower = ExactNanometres(in.dNm);
    const std::optional<std::int64_t> upper = ExactNanometres(in.dNb);
    if (!lower || !upper)
        return {};
    const std::optional<DrawingLimits> code = MatchingCode(
        surfaceKind == SurfaceExternal ? iso286::Kind::Shaft : iso286::Kind::Hole, *lower, *upper);
    if (!code)
        return {};
    return {
        Id::NoteToleranceCode,
        {Argument::Verbatim(iso286::GradeName(code->grade)), Argument::Verbatim(code->codeText())}};
}

// The method as the table names it.
Message TableNote(const ReportInputs& in) {
    if (in.division.empty())
        return {Id::NoteFromTable, {Argument::Of(in.methodName)}};
    return {Id::NoteFromTableWithDivision,
            {Argument::Of(in.methodName), Argument::Verbatim(in.division)}};
}

Message Mm(Argument value) {
    return {Id::Millimetres, {std::move(value)}};
}

std::vector<ReportStep> Steps(const CalculationInput& input, const CalculationOutcome& out,
                              const ReportInputs& in, std::string_view sep) {
    const TSetupData& r = out.record;
    const std::string dNm = Signed(in.dNm);
    const std::string dNb = Signed(in.dNb);
    std::vector<std::string> parts;
    for (const std::string& d : in.d)
        parts.push_back(Signed(d));
    const std::string n = std::to_string(r.N);
    const std::string T = Fixed(r.T, 3, sep);
    const std::string S = Fixed(r.S, 4, sep);
    const std::string E_vym = Fixed(r.E_vym, 3, sep);
    const std::string E_reg = Fixed(r.E_reg, 4, sep);
    const std::string E_rozr = Fixed(r.E_rozr, 4, sep);
    const std::string T_nalag = Fixed(r.T_nalag, 3, sep);
    const std::string half = "0" + std::string(sep) + "5";
    const Argument halfArgument = Number(0.5, 1);

    std::vector<ReportStep> steps;
    steps.push_back({"T",
                     {Id::FormulaT},
                     dNb + " − " + dNm,
                     Mm(Number(r.T, 3)),
                     ToleranceCodeNote(in, input.surface.index),
                     {}});
    steps.push_back({"S",
                     {Id::FormulaS, {Number(0.1, 1)}},
                     "0" + std::string(sep) + "1·" + T,
                     Mm(Number(r.S, 4)),
                     {},
                     {}});
    steps.push_back(
        {"E_vym", {Id::FormulaEVym}, "", {Id::PlusMinusMillimetres, {Number(r.E_vym, 3)}}, {}, {}});
    steps.push_back({"E_reg", {Id::FormulaEReg}, "", Mm(Number(r.E_reg, 4)), TableNote(in), {}});
    steps.push_back(
        {"E_rozr", {Id::FormulaERozr}, S + " / √" + n, Mm(Number(r.E_rozr, 4)), {}, {}});
    steps.push_back(
        {"T_nalag",
         {Id::FormulaTNalag},
         "1" + std::string(sep) + "1·√(" + E_vym + "² + " + E_reg + "² + " + E_rozr + "²)",
         Mm(Number(r.T_nalag, 3)),
         {Id::NoteFactorK, {Number(1.1, 1)}},
         {}});
    if (input.surface.index == SurfaceInternal)
        steps.push_back({"D_nalag",
                         {Id::FormulaDNalagInternal, {halfArgument}},
                         dNb + " − 3·" + S + " − " + half + "·" + T_nalag,
                         Mm(Number(r.D_nalag, 3)),
                         {},
                         {}});
    else
        steps.push_back({"D_nalag",
                         {Id::FormulaDNalagExternal, {halfArgument}},
                         dNm + " + 3·" + S + " + " + half + "·" + T_nalag,
                         Mm(Number(r.D_nalag, 3)),
                         {},
                         {}});
    steps.push_back({"D_ser",
                     {Id::FormulaDSer},
                     "(" + Join(parts, " + ") + ") / " + n,
                     Mm(Number(r.D_ser, 3)),
                     {},
                     {}});
    steps.push_back({"quality",
                     {Id::FormulaQuality},
                     "",
                     {Id::Verbatim, {Argument::Verbatim(out.qualityLine)}},
                     {},
                     out.quality});
    steps.push_back({"S_fakt", {Id::FormulaSFakt}, "", Mm(Number(r.S_fakt, 4)), {}, {}});
    steps.push_back(
        {"t_rozr", {Id::FormulaTRozr}, "", {Id::Verbatim, {Number(r.t_rozr, 3)}}, {}, {}});
    steps.push_back({"t_teor",
                     {Id::FormulaTTeor, {Argument::Integer(r.N)}},
                     "",
                     {Id::Verbatim, {Number(r.t_teor, 3)}},
                     {Id::NoteStudentTable},
                     {}});
    steps.push_back({"accuracy",
                     {Id::FormulaAccuracy},
                     "",
                     {Id::Verbatim, {Argument::Verbatim(out.accuracyLine)}},
                     {},
                     out.accuracy});
    return steps;
}

Message Drawing(const TSetupData& r) {
    return {Id::Drawing, {Typed(r.D_nm), Typed(r.D_nb)}};
}

// "D3 = 397,7 мм".
Message PartValue(const TSetupData& r, int i) {
    return {Id::PartValue, {Argument::Integer(i + 1), Typed(r.D[i])}};
}

// Several parts' values, "D2 = 399,5 мм, D9 = 0,3992 мм".
Message PartValues(const std::vector<Message>& values) {
    Message list{Id::List};
    for (const Message& value : values)
        list.args.push_back(Argument::Of(value));
    return list;
}

// Parts farther than T from the nearer limit of the drawing. A real part so far off would mean a
// broken tool or a wrong drawing; a typed 397,7 for 39,77 is far more likely, and advice computed
// from it (a move of tens of millimetres) must not be the first thing read.
void FindSuspects(const TSetupData& r, Report& report) {
    const Extended T = r.T;
    std::vector<Message> named;
    for (int i = 0; i < r.N && i < kMaxParts; ++i) {
        if (!(Extended(r.D[i]) < Extended(r.D_nm) - T || Extended(r.D[i]) > Extended(r.D_nb) + T))
            continue;
        named.push_back(PartValue(r, i));
        report.suspects.push_back(
            {i,
             {Id::SuspectPart,
              {Argument::Of(PartValue(r, i)), Argument::Of(Drawing(r)), Number(T, 3)}}});
    }
    if (report.suspects.empty())
        return;
    const bool one = report.suspects.size() == 1;
    report.inputCheck = {one ? Id::InputCheckOne : Id::InputCheckMany,
                         {Argument::Of(PartValues(named)), Argument::Of(Drawing(r)), Number(T, 3)}};
}

// The spread of the test parts against the tolerance, unrounded: Cp, Cpk and the share of a batch
// that a normal distribution with the parts' mean D̄ and spread S факт puts outside the drawing.
struct Capability {
    bool known = false;
    Extended cp = 0;
    Extended cpk = 0;
    Extended share = 0; // 0…1
};

Capability FindCapability(const TSetupData& r, Report& report) {
    Capability capability;
    if (!(r.S_fakt > 0) || !std::isfinite(r.S_fakt))
        return capability;
    const Extended s = r.S_fakt;
    const Extended cp = Extended(r.T) / (6 * s);
    const Extended cpk = std::min(Extended(r.D_ser) - r.D_nm, Extended(r.D_nb) - r.D_ser) / (3 * s);
    if (!IsFinite(cp) || !IsFinite(cpk))
        return capability;
    capability.known = true;
    capability.cp = cp;
    capability.cpk = cpk;
    const Extended below = NormalUpperTail((Extended(r.D_ser) - r.D_nm) / s);
    const Extended above = NormalUpperTail((Extended(r.D_nb) - r.D_ser) / s);
    capability.share = std::min(Extended(1), below + above);
    report.capabilityKnown = true;
    report.cp = ToDouble(cp);
    report.cpk = ToDouble(cpk);
    report.outOfToleranceShare = ToDouble(capability.share);
    return capability;
}

// "5,2 %", "23 %", "менше 0,1 %": a share as a percentage with the digits an estimate has.
Message ShareText(Extended share) {
    const Extended percent = share * 100;
    if (percent < Extended(0.05))
        return {Id::ShareBelow, {Number(0.1, 1)}};
    return {Id::SharePercent, {Number(percent, percent < Extended(9.95) ? 1 : 0)}};
}

void Advise(const CalculationInput& input, const TSetupData& r, const Capability& capability,
            Report& report) {
    const Extended delta = Extended(r.D_nalag) - r.D_ser;
    report.delta = ToDouble(delta);
    report.radialMove = ToDouble(delta / 2);
    if (!report.suspects.empty()) {
        report.accepted = false;
        report.advice.push_back(report.inputCheck);
        report.advice.push_back({Id::CorrectOrConfirm});
        return;
    }
    report.accepted = report.complete && r.Sign1 != '>' && r.Sign2 != '>' && r.t_rozr < r.t_teor;
    if (report.accepted) {
        // Accepted is about where the set-up lies; a spread wider than the tolerance still puts
        // parts of the batch outside it, and the same line says so.
        if (capability.known && (capability.cp < 1 || capability.cpk < 1)) {
            report.advice.push_back({Id::SetupAcceptedButSpread,
                                     {Number(capability.cp, 2), Number(capability.cpk, 2),
                                      Argument::Of(ShareText(capability.share)), Number(r.D_ser, 3),
                                      Number(r.S_fakt, 4), Argument::Integer(r.N)}});
        } else {
            report.advice.push_back({Id::SetupAccepted});
        }
        return;
    }

    // The move is written with as many decimals as the difference it halves.
    const Extended move = Abs(delta / 2);
    const Id where = delta > 0   ? Id::MoveCutterAway
                     : delta < 0 ? Id::MoveCutterTowards
                                 : Id::MoveCutter;
    report.advice.push_back({where, {Number(delta, 3), Number(move, 3)}});
    const double division = DivisionValue(input.method.index, input.division.index);
    if (division > 0) {
        const bool dial = input.method.index == MethodDial;
        const Message one{dial ? Id::OneDivisionDial : Id::OneDivisionIndicator, {Typed(division)}};
        if (move < Extended(division) / 2) {
            report.divisions = 0;
            report.advice.push_back(
                {dial ? Id::BelowHalfDivisionDial : Id::BelowHalfDivisionIndicator,
                 {Argument::Of(one)}});
        } else {
            const Extended quotient = move / division;
            const long long count =
                quotient < Extended(1e9) ? std::llround(ToDouble(quotient)) : 1000000000;
            report.divisions = int(std::min<long long>(count, 1 << 30));
            report.advice.push_back({dial ? Id::DivisionsDial : Id::DivisionsIndicator,
                                     {Argument::Integer(count), Argument::Of(one)}});
        }
    }
    report.advice.push_back({Id::TurnNewParts});
}

void Warn(const TSetupData& r, const ReportInputs& in, const Capability& capability,
          Report& report) {
    const Extended T = r.T;

    // A measured size far outside the drawing is more likely a typing slip than a real part.
    std::vector<Message> slips;
    for (const ReportSuspect& suspect : report.suspects) {
        report.warnings.push_back(
            {"outside_drawing",
             {Id::OutsideDrawing,
              {Argument::Of(PartValue(r, suspect.part)), Argument::Of(Drawing(r))}}});
        slips.push_back(PartValue(r, suspect.part));
    }
    if (!slips.empty())
        report.slipsLine = {Id::OutsideDrawing,
                            {Argument::Of(PartValues(slips)), Argument::Of(Drawing(r))}};

    // Parts outside the drawing that are not slips: real parts, and scrap.
    std::vector<Message> outside;
    for (int i = 0; i < r.N && i < kMaxParts; ++i) {
        const bool slip = std::any_of(report.suspects.begin(), report.suspects.end(),
                                      [i](const ReportSuspect& s) { return s.part == i; });
        if (slip || !(r.D[i] < r.D_nm || r.D[i] > r.D_nb))
            continue;
        outside.push_back(PartValue(r, i));
    }
    if (!outside.empty()) {
        const bool all = int(outside.size()) == r.N;
        const bool one = outside.size() == 1;
        if (all)
            report.warnings.push_back({"parts_outside_drawing",
                                       {Id::PartsOutsideAll,
                                        {Argument::Of(Drawing(r)), Argument::Integer(r.N),
                                         Argument::Of(PartValues(outside))}}});
        else
            report.warnings.push_back(
                {"parts_outside_drawing",
                 {one ? Id::PartsOutsideSomeOne : Id::PartsOutsideSomeMany,
                  {Argument::Of(Drawing(r)), Argument::Integer((long long)outside.size()),
                   Argument::Integer(r.N), Argument::Of(PartValues(outside))}}});
    }

    if (capability.known) {
        const Extended cp = capability.cp;
        const Extended cpk = capability.cpk;
        report.capabilityLines = {{Id::CapabilityCp, {Number(cp, 2)}},
                                  {Id::CapabilityCpk, {Number(cpk, 2)}}};
        // Not from a spread that a typing slip makes: the slip is the message then.
        if (cp < 1 && report.suspects.empty()) {
            report.warnings.push_back({"capability",
                                       {Id::CapabilityWarning,
                                        {Number(cp, 2), Number(cpk, 2),
                                         Number(6 * Extended(r.S_fakt), 3), Number(T, 3)}}});
        }
    }

    if (r.D_nalag < r.D_nm || r.D_nalag > r.D_nb) {
        report.warnings.push_back(
            {"setup_outside_drawing",
             {Id::SetupOutsideDrawing, {Number(r.D_nalag, 3), Argument::Of(Drawing(r))}}});
    }

    const Extended room = T - 6 * Extended(r.S);
    if (r.T_nalag > room) {
        report.warnings.push_back(
            {"setup_tolerance",
             {Id::SetupToleranceTooWide, {Number(r.T_nalag, 3), Number(room, 3)}}});
    }

    if (r.C <= 0) {
        report.warnings.push_back(
            {"instrument", {Id::InstrumentNotPositive, {Argument::Verbatim(in.c)}}});
    } else if (r.C >= r.T_nalag) {
        report.warnings.push_back(
            {"instrument",
             {Id::InstrumentTooCoarse, {Argument::Verbatim(in.c), Number(r.T_nalag, 3)}}});
    }
}

std::vector<Message> Legend(const TSetupData& r) {
    return {{Id::LegendSetupSize, {Number(r.D_nalag, 3)}},
            {Id::LegendParts, {Argument::Integer(r.N)}},
            {Id::LegendTolerance, {Number(r.T, 3), Typed(r.D_nm), Typed(r.D_nb)}},
            {Id::LegendSetupBand, {Number(r.T_nalag, 3)}}};
}

} // namespace

std::vector<ChartMark> ChartMarks(const TSetupData& r) {
    const Extended half = Extended(r.T_nalag) / 2;
    const double low = ToDouble(Extended(r.D_nalag) - half);
    const double high = ToDouble(Extended(r.D_nalag) + half);
    std::vector<ChartMark> marks;
    marks.push_back({ChartMark::SetupSize,
                     -1,
                     r.D_nalag,
                     r.D_nalag,
                     {Id::MarkSetupSize, {Number(r.D_nalag, 3)}}});
    for (int i = 0; i < r.N && i < kMaxParts; ++i)
        marks.push_back({ChartMark::Part,
                         i,
                         r.D[i],
                         r.D[i],
                         {Id::MarkPart, {Argument::Integer(i + 1), Typed(r.D[i])}}});
    marks.push_back(
        {ChartMark::LowerLimit, -1, r.D_nm, r.D_nm, {Id::MarkLowerLimit, {Typed(r.D_nm)}}});
    marks.push_back(
        {ChartMark::UpperLimit, -1, r.D_nb, r.D_nb, {Id::MarkUpperLimit, {Typed(r.D_nb)}}});
    marks.push_back({ChartMark::SetupBand,
                     -1,
                     low,
                     high,
                     {Id::MarkSetupBand, {Number(r.T_nalag, 3), Number(low, 3), Number(high, 3)}}});
    marks.push_back({ChartMark::Tolerance,
                     -1,
                     r.D_nm,
                     r.D_nb,
                     {Id::MarkTolerance, {Number(r.T, 3), Typed(r.D_nm), Typed(r.D_nb)}}});
    return marks;
}

std::string FormatInput(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value))
        return "?";
    // The shortest text that reads back as the same double; plain digits unless very large or
    // very small.
    std::array<char, 64> buffer{};
    const bool plain = value == 0 || (std::fabs(value) >= 1e-6 && std::fabs(value) < 1e15);
    const auto result = plain ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                              std::chars_format::fixed)
                              : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), result.ptr);
    if (text == "-0")
        text = "0";
    return ReplacePoint(text, decimalSeparator);
}

std::vector<Message> Report::WarningLines() const {
    std::vector<Message> lines;
    const auto said = [&](const Message& text) {
        return std::find(advice.begin(), advice.end(), text) != advice.end() ||
               std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    for (const ReportWarning& warning : warnings) {
        const Message& text =
            warning.id == "outside_drawing" && !slipsLine.empty() ? slipsLine : warning.text;
        if (!said(text))
            lines.push_back(text);
    }
    return lines;
}

Report BuildReport(const CalculationInput& input, const CalculationOutcome& outcome,
                   std::string_view decimalSeparator) {
    Report report;
    if (!outcome.go)
        return report;
    report.complete = true;
    const TSetupData& r = outcome.record;
    report.record = r;
    report.surfaceKind = input.surface.index;
    report.decimalSeparator = std::string(decimalSeparator);
    report.inputs = ReadInputs(input, r, decimalSeparator);
    report.steps = Steps(input, outcome, report.inputs, decimalSeparator);
    report.note = {MessageId::NoteRounding};
    FindSuspects(r, report);
    const Capability capability = FindCapability(r, report);
    Advise(input, r, capability, report);
    Warn(r, report.inputs, capability, report);
    report.chartLegend = Legend(r);
    return report;
}
