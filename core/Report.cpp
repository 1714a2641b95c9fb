#include "core/Report.h"

#include "core/LimitsNotation.h"

#include "core/Normal.h"
#include "core/Numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace {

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

// Cutter travel of one division of the positioning device, mm, for the method and the division
// index; 0 when the method has no usable division (the coarse dial, the rigid stop).
double DivisionValue(std::string_view method, int divisionIndex) {
    static constexpr std::array<double, 2> dial{0.03, 0.05};
    static constexpr std::array<double, 2> indicator{0.01, 0.002};
    if (method == kMethodDial && divisionIndex >= 0 && divisionIndex < int(dial.size()))
        return dial[divisionIndex];
    if (method == kMethodIndicator && divisionIndex >= 0 && divisionIndex < int(indicator.size()))
        return indicator[divisionIndex];
    return 0;
}

// "поділка", "поділки" or "поділок" for a count.
std::string_view DivisionsWord(long long count) {
    const long long lastTwo = count % 100;
    const long long last = count % 10;
    if (lastTwo >= 11 && lastTwo <= 14)
        return "поділок";
    if (last == 1)
        return "поділка";
    if (last >= 2 && last <= 4)
        return "поділки";
    return "поділок";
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
    if (input.division.visible && input.method.itemText != kMethodRigid)
        in.division = input.division.itemText;
    return in;
}

// "IT11, 40 h11" when the limits are exactly those of a tolerance code of the surface's kind (a
// shaft for the external surface, a hole for the internal one); empty otherwise.
std::string ToleranceCodeNote(const ReportInputs& in, int surfaceKind) {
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
    return iso286::GradeName(code->grade) + ", " + code->codeText();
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
    const std::string mm = " мм";
    const std::string half = "0" + std::string(sep) + "5";

    std::vector<ReportStep> steps;
    steps.push_back({"T",
                     "T = D нб − D нм",
                     dNb + " − " + dNm,
                     T + mm,
                     ToleranceCodeNote(in, input.surface.index),
                     {}});
    steps.push_back({"S",
                     "S = 0" + std::string(sep) + "1·T",
                     "0" + std::string(sep) + "1·" + T,
                     S + mm,
                     "",
                     {}});
    steps.push_back({"E_vym", "ε вим = ± c", "", "± " + E_vym + mm, "", {}});
    std::string table = "з таблиці: " + input.method.itemText;
    if (!in.division.empty())
        table += ", ціна поділки " + in.division;
    steps.push_back({"E_reg", "ε рег", "", E_reg + mm, table, {}});
    steps.push_back({"E_rozr", "ε розр = S / √n", S + " / √" + n, E_rozr + mm, "", {}});
    steps.push_back(
        {"T_nalag",
         "T налаг = K·√(ε вим² + ε рег² + ε розр²)",
         "1" + std::string(sep) + "1·√(" + E_vym + "² + " + E_reg + "² + " + E_rozr + "²)",
         T_nalag + mm,
         "K = 1" + std::string(sep) + "1",
         {}});
    if (input.surface.index == SurfaceInternal)
        steps.push_back({"D_nalag",
                         "D налаг = D нб − 3S − " + half + "·T налаг",
                         dNb + " − 3·" + S + " − " + half + "·" + T_nalag,
                         Fixed(r.D_nalag, 3, sep) + mm,
                         "",
                         {}});
    else
        steps.push_back({"D_nalag",
                         "D налаг = D нм + 3S + " + half + "·T налаг",
                         dNm + " + 3·" + S + " + " + half + "·" + T_nalag,
                         Fixed(r.D_nalag, 3, sep) + mm,
                         "",
                         {}});
    steps.push_back({"D_ser",
                     "D̄ = ΣDi / n",
                     "(" + Join(parts, " + ") + ") / " + n,
                     Fixed(r.D_ser, 3, sep) + mm,
                     "",
                     {}});
    steps.push_back({"quality", "D налаг − T налаг ≤ D̄ ≤ D налаг + T налаг", "", out.qualityLine,
                     "", out.quality});
    steps.push_back(
        {"S_fakt", "S факт = √(Σ(Di − D̄)² / (n − 1))", "", Fixed(r.S_fakt, 4, sep) + mm, "", {}});
    steps.push_back(
        {"t_rozr", "t = (1 / S факт)·|D налаг − D̄|·√n", "", Fixed(r.t_rozr, 3, sep), "", {}});
    steps.push_back(
        {"t_teor", "tα(n = " + n + ")", "", Fixed(r.t_teor, 3, sep), "з таблиці Стьюдента", {}});
    steps.push_back({"accuracy", "t < tα", "", out.accuracyLine, "", out.accuracy});
    return steps;
}

std::string Drawing(const ReportInputs& in) {
    return Signed(in.dNm) + "…" + Signed(in.dNb) + " мм";
}

// Parts farther than T from the nearer limit of the drawing. A real part so far off would mean a
// broken tool or a wrong drawing; a typed 397,7 for 39,77 is far more likely, and advice computed
// from it (a move of tens of millimetres) must not be the first thing read.
void FindSuspects(const TSetupData& r, const ReportInputs& in, std::string_view sep,
                  Report& report) {
    const Extended T = r.T;
    std::string named;
    for (int i = 0; i < r.N && i < kMaxParts; ++i) {
        if (!(Extended(r.D[i]) < Extended(r.D_nm) - T || Extended(r.D[i]) > Extended(r.D_nb) + T))
            continue;
        std::string value = "D";
        value += std::to_string(i + 1);
        value += " = ";
        value += Signed(in.d[std::size_t(i)]);
        value += " мм";
        if (!named.empty())
            named += ", ";
        named += value;
        std::string text = "Перевірте введення: ";
        text += value;
        text += " лежить далеко за межами креслення ";
        text += Drawing(in);
        text += " (далі ніж на T = ";
        text += Fixed(T, 3, sep);
        text += " мм від ближчої межі), найімовірніше, це помилка набору. Доки значення не "
                "перевірено, налагодження оцінити не можна.";
        report.suspects.push_back({i, std::move(text)});
    }
    if (report.suspects.empty())
        return;
    const bool one = report.suspects.size() == 1;
    report.inputCheck =
        "Перевірте введення: " + named + (one ? " лежить" : " лежать") +
        " далеко за межами креслення " + Drawing(in) + " (далі ніж на T = " + Fixed(T, 3, sep) +
        " мм від ближчої межі), найімовірніше, " + (one ? "це помилка" : "це помилки") +
        " набору. Доки значення не перевірено, налагодження оцінити не можна: переміщення різця не "
        "визначено.";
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
std::string ShareText(Extended share, std::string_view sep) {
    const Extended percent = share * 100;
    if (percent < Extended(0.05))
        return "менше 0" + std::string(sep) + "1 %";
    return Fixed(percent, percent < Extended(9.95) ? 1 : 0, sep) + " %";
}

void Advise(const CalculationInput& input, const TSetupData& r, const Capability& capability,
            std::string_view sep, Report& report) {
    const Extended delta = Extended(r.D_nalag) - r.D_ser;
    report.delta = ToDouble(delta);
    report.radialMove = ToDouble(delta / 2);
    if (!report.suspects.empty()) {
        report.accepted = false;
        report.advice.push_back(report.inputCheck);
        report.advice.push_back("Виправте значення або підтвердьте його вимірюванням і виконайте "
                                "розрахунок знову.");
        return;
    }
    report.accepted = report.complete && r.Sign1 != '>' && r.Sign2 != '>' && r.t_rozr < r.t_teor;
    if (report.accepted) {
        std::string line = "Налагодження прийнято: можна обробляти партію.";
        // Accepted is about where the set-up lies; a spread wider than the tolerance still puts
        // parts of the batch outside it, and the same line says so.
        if (capability.known && (capability.cp < 1 || capability.cpk < 1)) {
            line +=
                " Але розкид верстата (Cp = " + Fixed(capability.cp, 2, sep) +
                ", Cpk = " + Fixed(capability.cpk, 2, sep) + ") виведе за допуск близько " +
                ShareText(capability.share, sep) +
                " деталей партії: оцінка за нормальним розподілом з D̄ = " + Fixed(r.D_ser, 3, sep) +
                " мм і S факт = " + Fixed(r.S_fakt, 4, sep) + " мм, за " + std::to_string(r.N) +
                " пробними деталями лише приблизна.";
        }
        report.advice.push_back(line);
        return;
    }

    // The move is written with as many decimals as the difference it halves.
    const Extended move = Abs(delta / 2);
    std::string where;
    if (delta > 0)
        where = " від осі деталі";
    else if (delta < 0)
        where = " до осі деталі";
    report.advice.push_back("Δ = D налаг − D̄ = " + Fixed(delta, 3, sep) +
                            " мм на діаметр: перемістіть різець на |Δ| / 2 = " +
                            Fixed(move, 3, sep) + " мм по радіусу" + where + ".");
    const double division = DivisionValue(input.method.itemText, input.division.index);
    if (division > 0) {
        const std::string device = input.method.itemText == kMethodDial ? "лімба" : "індикатора";
        const std::string one = "одна поділка " + device + " = " + FormatInput(division, sep) +
                                " мм переміщення різця по радіусу";
        if (move < Extended(division) / 2) {
            report.divisions = 0;
            report.advice.push_back("Це менше половини поділки " + device + " (" + one +
                                    "): цим способом таке переміщення не встановити, потрібен "
                                    "точніший спосіб налагодження.");
        } else {
            const Extended quotient = move / division;
            const long long count =
                quotient < Extended(1e9) ? std::llround(ToDouble(quotient)) : 1000000000;
            report.divisions = int(std::min<long long>(count, 1 << 30));
            report.advice.push_back("Це " + std::to_string(count) + " " +
                                    std::string(DivisionsWord(count)) + " " + device + " (" + one +
                                    ").");
        }
    }
    report.advice.push_back(
        "Потім обточіть новий комплект пробних деталей і виконайте розрахунок знову.");
}

void Warn(const TSetupData& r, const ReportInputs& in, const Capability& capability,
          std::string_view sep, Report& report) {
    const std::string drawing = Drawing(in);
    const Extended T = r.T;

    // A measured size far outside the drawing is more likely a typing slip than a real part.
    std::vector<std::string> slips;
    for (const ReportSuspect& suspect : report.suspects) {
        std::string value = "D";
        value += std::to_string(suspect.part + 1);
        value += " = ";
        value += Signed(in.d[std::size_t(suspect.part)]);
        value += " мм";
        report.warnings.push_back({"outside_drawing", value + " далеко за межами креслення " +
                                                          drawing + ": перевірте введення."});
        slips.push_back(std::move(value));
    }
    if (!slips.empty())
        report.slipsLine =
            Join(slips, ", ") + " далеко за межами креслення " + drawing + ": перевірте введення.";

    // Parts outside the drawing that are not slips: real parts, and scrap.
    std::vector<std::string> outside;
    for (int i = 0; i < r.N && i < kMaxParts; ++i) {
        const bool slip = std::any_of(report.suspects.begin(), report.suspects.end(),
                                      [i](const ReportSuspect& s) { return s.part == i; });
        if (slip || !(r.D[i] < r.D_nm || r.D[i] > r.D_nb))
            continue;
        outside.push_back("D" + std::to_string(i + 1) + " = " + Signed(in.d[std::size_t(i)]) +
                          " мм");
    }
    if (!outside.empty()) {
        const bool all = int(outside.size()) == r.N;
        const bool one = outside.size() == 1;
        report.warnings.push_back(
            {"parts_outside_drawing", "Поза межами креслення " + drawing + " — " +
                                          (all ? "усі " + std::to_string(r.N) + " пробних деталей"
                                               : std::to_string(outside.size()) + " з " +
                                                     std::to_string(r.N) + " пробних деталей") +
                                          ": " + Join(outside, ", ") +
                                          (one ? "; ця деталь — брак." : "; ці деталі — брак.")});
    }

    if (capability.known) {
        const Extended cp = capability.cp;
        const Extended cpk = capability.cpk;
        report.capabilityLines = {"Cp = T / (6·S факт) = " + Fixed(cp, 2, sep),
                                  "Cpk = min(D̄ − D нм, D нб − D̄) / (3·S факт) = " +
                                      Fixed(cpk, 2, sep)};
        // Not from a spread that a typing slip makes: the slip is the message then.
        if (cp < 1 && report.suspects.empty()) {
            report.warnings.push_back(
                {"capability", "Cp = T / (6·S факт) = " + Fixed(cp, 2, sep) + ", Cpk = " +
                                   Fixed(cpk, 2, sep) + ": розкид пробних деталей 6·S факт = " +
                                   Fixed(6 * Extended(r.S_fakt), 3, sep) +
                                   " мм ширший за допуск T = " + Fixed(T, 3, sep) +
                                   " мм, тож частина деталей партії вийде за допуск за будь-якого "
                                   "налагодження. За 5–10 деталями це лише приблизна оцінка."});
        }
    }

    if (r.D_nalag < r.D_nm || r.D_nalag > r.D_nb) {
        report.warnings.push_back(
            {"setup_outside_drawing", "Розмір налагодження D налаг = " + Fixed(r.D_nalag, 3, sep) +
                                          " мм лежить за межами креслення " + drawing +
                                          ": деталі, налагоджені на нього, будуть браком."});
    }

    const Extended room = T - 6 * Extended(r.S);
    if (r.T_nalag > room) {
        report.warnings.push_back(
            {"setup_tolerance",
             "Допуск налагодження не вміщується: T налаг = " + Fixed(r.T_nalag, 3, sep) +
                 " мм > T − 6S = " + Fixed(room, 3, sep) +
                 " мм (смуга налагодження разом з очікуваним розкидом ширша за допуск). "
                 "Оберіть точніший спосіб налагодження або точніший вимірювальний інструмент."});
    }

    if (r.C <= 0) {
        report.warnings.push_back(
            {"instrument", "Ціна поділки вимірювального інструмента c = " + in.c +
                               " мм має бути більшою за нуль: перевірте введення."});
    } else if (r.C >= r.T_nalag) {
        report.warnings.push_back(
            {"instrument", "Ціна поділки вимірювального інструмента c = " + in.c +
                               " мм не менша за T налаг = " + Fixed(r.T_nalag, 3, sep) +
                               " мм: інструмент не розрізняє розмірів у межах допуску "
                               "налагодження; візьміть точніший."});
    }
}

std::vector<std::string> Legend(const TSetupData& r, const ReportInputs& in, std::string_view sep) {
    const std::string n = std::to_string(r.N);
    return {"червона точка — налагоджувальний розмір D налаг = " + Fixed(r.D_nalag, 3, sep) +
                " мм;",
            "чорні точки — діаметри пробних деталей D1…D" + n + ", униз — більші;",
            "темно-сіре поле — допуск T = " + Fixed(r.T, 3, sep) +
                " мм між D нм = " + Signed(in.dNm) + " мм і D нб = " + Signed(in.dNb) + " мм;",
            "заштрихована смуга — допуск на налагодження T налаг = " + Fixed(r.T_nalag, 3, sep) +
                " мм, навпіл по обидва боки від D налаг."};
}

} // namespace

std::vector<ChartMark> ChartMarks(const TSetupData& r, std::string_view sep) {
    const Extended half = Extended(r.T_nalag) / 2;
    const double low = ToDouble(Extended(r.D_nalag) - half);
    const double high = ToDouble(Extended(r.D_nalag) + half);
    std::vector<ChartMark> marks;
    marks.push_back({ChartMark::SetupSize, -1, r.D_nalag, r.D_nalag,
                     "Налагоджувальний розмір D налаг = " + Fixed(r.D_nalag, 3, sep) + " мм"});
    for (int i = 0; i < r.N && i < kMaxParts; ++i) {
        std::string text = "Деталь ";
        text += std::to_string(i + 1);
        text += ": D = ";
        text += Signed(FormatInput(r.D[i], sep));
        text += " мм";
        marks.push_back({ChartMark::Part, i, r.D[i], r.D[i], std::move(text)});
    }
    marks.push_back(
        {ChartMark::LowerLimit, -1, r.D_nm, r.D_nm,
         "Найменший граничний розмір D нм = " + Signed(FormatInput(r.D_nm, sep)) + " мм"});
    marks.push_back(
        {ChartMark::UpperLimit, -1, r.D_nb, r.D_nb,
         "Найбільший граничний розмір D нб = " + Signed(FormatInput(r.D_nb, sep)) + " мм"});
    marks.push_back({ChartMark::SetupBand, -1, low, high,
                     "Допуск на налагодження T налаг = " + Fixed(r.T_nalag, 3, sep) + " мм: від " +
                         Fixed(low, 3, sep) + " до " + Fixed(high, 3, sep) + " мм"});
    marks.push_back({ChartMark::Tolerance, -1, r.D_nm, r.D_nb,
                     "Допуск T = " + Fixed(r.T, 3, sep) +
                         " мм: від D нм = " + Signed(FormatInput(r.D_nm, sep)) +
                         " до D нб = " + Signed(FormatInput(r.D_nb, sep)) + " мм"});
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

std::string ReportStep::Text() const {
    if (verdict)
        return formula + ": " + result + " — " + verdict->text;
    std::string text = formula;
    if (!substituted.empty())
        text += " = " + substituted;
    text += " = " + result;
    if (!note.empty())
        text += " (" + note + ")";
    return text;
}

std::string Report::WorkedText() const {
    std::string text;
    for (const ReportStep& step : steps)
        text += step.Text() + "\n";
    if (!note.empty())
        text += note + "\n";
    if (!inputCheck.empty())
        text += inputCheck + "\n";
    return text;
}

std::vector<std::string> Report::WarningLines() const {
    std::vector<std::string> lines;
    const auto said = [&](const std::string& text) {
        return std::find(advice.begin(), advice.end(), text) != advice.end() ||
               std::find(lines.begin(), lines.end(), text) != lines.end();
    };
    for (const ReportWarning& warning : warnings) {
        const std::string& text =
            warning.id == "outside_drawing" && !slipsLine.empty() ? slipsLine : warning.text;
        if (!said(text))
            lines.push_back(text);
    }
    return lines;
}

std::string Report::AdviceText() const {
    std::string text;
    for (const std::string& line : advice)
        text += line + "\n";
    for (const std::string& line : WarningLines())
        text += line + "\n";
    return text;
}

std::string Report::SummaryText() const {
    std::string text;
    for (const ReportStep& step : steps) {
        if (step.verdict)
            text += step.Text() + "\n";
    }
    return text + AdviceText();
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
    report.inputs = ReadInputs(input, r, decimalSeparator);
    report.steps = Steps(input, outcome, report.inputs, decimalSeparator);
    report.note = "Проміжні значення показано з тією ж кількістю знаків, що й у головному вікні; "
                  "кожен результат обчислено з неокруглених значень. Умову точності записано "
                  "так, як її перевіряє програма, t < tα: за t = tα точність не вважається "
                  "достатньою (у вікні результатів умову записано як t ≤ tα).";
    FindSuspects(r, report.inputs, decimalSeparator, report);
    const Capability capability = FindCapability(r, report);
    Advise(input, r, capability, decimalSeparator, report);
    Warn(r, report.inputs, capability, decimalSeparator, report);
    report.chartLegend = Legend(r, report.inputs, decimalSeparator);
    return report;
}
