/*
 * Turns the core's messages, each an id with typed arguments, into text for the user, in Ukrainian
 * unless an installed translator supplies other words. Text() is the centre: it renders the
 * arguments, takes the pattern for the id from Source() and fills it through Substitute(), and a
 * nested message goes through Text() again. StepText() joins the messages of one calculation step,
 * and the report functions join steps, notes, advice and warnings into lines. Words are looked up
 * anew on each call, so a change of translator shows in the next text. The decimal separator comes
 * from the caller or the report and is handed down to the number formatting.
 */
#include "texts/CoreTexts.h"
#include "texts/Terms.h"

#include "core/LimitsNotation.h"
#include "core/Numbers.h"

#include <QCoreApplication>

#include <cmath>

namespace CoreTexts {
namespace {

using Id = MessageId;

// A message's words: the text of the catalogue; for a text with a count (%n), also the source's
// Ukrainian forms, used while no catalogue gives this text.
struct Words {
    // May still hold %1 … %9: these are filled later by Substitute(), never by QString::arg().
    QString text;
    // The three forms point to string literals, so nothing is owned or freed. Source() fills them
    // by position in the order many, one, few; swapping two of them compiles and gives wrong
    // grammar. They stay null for a message without a count.
    const char* many = nullptr;
    const char* one = nullptr;
    const char* few = nullptr;
};

// The catalogue of the core's words: one case a message, read as a table, so longer than a function
// of steps may be.
// NOLINTNEXTLINE(readability-function-size)
Words Source(Id id, int count) {
    // There is no default case, so a compiler that checks enum switches can report an id that has
    // no words here. The catalogue is searched by the context "CoreTexts" and the exact source
    // text: editing a literal loses its translation until the catalogue has the new text. Texts
    // must stay literals inside the calls, since lupdate collects them from the source. Only the
    // two messages with %n use count.
    switch (id) {
    case Id::None:
    case Id::Verbatim:
    case Id::List:
    case Id::SurfaceItem:
    case Id::MethodItem:
        break;
    // The placeholder itself is passed as the number, so the shared wording of Terms comes back as
    // a pattern that Substitute() can fill like the others.
    case Id::Millimetres:
        return {Terms::Millimetres(QStringLiteral("%1"))};
    case Id::PlusMinusMillimetres:
        return {QCoreApplication::translate("CoreTexts", "± %1 мм")};
    case Id::ResultMillimetres:
        return {QCoreApplication::translate("CoreTexts", "= %1 мм")};
    case Id::ResultPlusMinusMillimetres:
        return {QCoreApplication::translate("CoreTexts", "= ± %1 мм")};
    // Both quality verdicts start with "Унова" (not "Умова") as designed; kept exactly.
    case Id::QualityPass:
        return {QCoreApplication::translate("CoreTexts",
                                            "Унова виконується, отже налагоджування якісне!")};
    case Id::QualityFail:
        return {QCoreApplication::translate(
            "CoreTexts", "Унова не виконується, тому треба виконати підналагоджування!")};
    case Id::AccuracyPass:
        return {QCoreApplication::translate(
            "CoreTexts", "Умова виконується, отже точність налагоджування достатня!")};
    case Id::AccuracyFail:
        return {QCoreApplication::translate(
            "CoreTexts", "Умова не виконується, тому точність налагоджування не достатня!")};
    case Id::EmptyField:
        return {QCoreApplication::translate("CoreTexts", "Порожнє поле")};
    case Id::EmptyUser:
        return {QCoreApplication::translate("CoreTexts", "Порожнє поле: уведіть ім'я виконавця")};
    case Id::LimitsOutOfOrder:
        return {QCoreApplication::translate("CoreTexts", "D нб має бути більшим за D нм")};
    case Id::NotPositiveDiameter:
        return {QCoreApplication::translate("CoreTexts", "Діаметр має бути більшим за нуль")};
    case Id::NegativeDivisionValue:
        return {QCoreApplication::translate("CoreTexts", "Ціна поділки c не може бути від'ємною")};
    case Id::NoSelection:
        return {QCoreApplication::translate("CoreTexts", "Виберіть значення зі списку")};
    case Id::StaleResults:
        return {QCoreApplication::translate("CoreTexts", "Дані змінено: натисніть «Розрахувати»")};
    case Id::NumberIncomplete:
        return {QCoreApplication::translate("CoreTexts",
                                            "Не число: неповний запис, бракує цифри в кінці")};
    case Id::NumberTooLarge:
        return {QCoreApplication::translate("CoreTexts", "Число завелике")};
    // The position is an argument like any other and is printed as given; nothing here shifts it
    // between counting from 0 and from 1.
    case Id::NumberStrayCharacter:
        return {
            QCoreApplication::translate("CoreTexts", "Не число: зайвий символ «%1» у позиції %2")};
    // Equal diameters make S факт zero, and the formula of FormulaTRozr divides by S факт, so no t
    // can be given for such parts.
    case Id::AllDiametersEqual:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Усі виміряні діаметри однакові, тому розкид розмірів пробних деталей оцінити "
            "неможливо. Виміряйте деталі точнішим інструментом або перевірте введені значення.")};
    case Id::NumbersOutOfRange:
        return {QCoreApplication::translate("CoreTexts",
                                            "Введені числа не придатні для розрахунку: результат "
                                            "виходить за межі чисел. Перевірте введені значення.")};
    case Id::FormulaT:
        return {QCoreApplication::translate("CoreTexts", "T = D нб − D нм")};
    case Id::FormulaS:
        return {QCoreApplication::translate("CoreTexts", "S = %1·T")};
    case Id::FormulaEVym:
        return {QCoreApplication::translate("CoreTexts", "ε вим = ± c")};
    case Id::FormulaEReg:
        return {QCoreApplication::translate("CoreTexts", "ε рег")};
    case Id::FormulaERozr:
        return {QCoreApplication::translate("CoreTexts", "ε розр = S / √n")};
    case Id::FormulaTNalag:
        return {
            QCoreApplication::translate("CoreTexts", "T налаг = K·√(ε вим² + ε рег² + ε розр²)")};
    // The two setup size formulas mirror each other: the internal one goes down from the largest
    // limit, the external one up from the smallest. For an external surface with D нм = 39.84, S =
    // 0.02, a factor %1 of 0.5 and T налаг = 0.04, the size is 39.84 + 0.06 + 0.02 = 39.92.
    case Id::FormulaDNalagInternal:
        return {QCoreApplication::translate("CoreTexts", "D налаг = D нб − 3S − %1·T налаг")};
    case Id::FormulaDNalagExternal:
        return {QCoreApplication::translate("CoreTexts", "D налаг = D нм + 3S + %1·T налаг")};
    case Id::FormulaDSer:
        return {QCoreApplication::translate("CoreTexts", "D̄ = ΣDi / n")};
    // Both ends belong to the band in this condition, unlike the strict sign in FormulaAccuracy.
    // With D налаг = 39.92 and T налаг = 0.04, a mean of exactly 39.88 or 39.96 still meets it.
    case Id::FormulaQuality:
        return {
            QCoreApplication::translate("CoreTexts", "D налаг − T налаг ≤ D̄ ≤ D налаг + T налаг")};
    case Id::FormulaSFakt:
        return {QCoreApplication::translate("CoreTexts", "S факт = √(Σ(Di − D̄)² / (n − 1))")};
    case Id::FormulaTRozr:
        return {QCoreApplication::translate("CoreTexts", "t = (1 / S факт)·|D налаг − D̄|·√n")};
    case Id::FormulaTTeor:
        return {QCoreApplication::translate("CoreTexts", "tα(n = %1)")};
    case Id::FormulaAccuracy:
        return {QCoreApplication::translate("CoreTexts", "t < tα")};
    case Id::NoteFromTable:
        return {QCoreApplication::translate("CoreTexts", "з таблиці: %1")};
    case Id::NoteFromTableWithDivision:
        return {QCoreApplication::translate("CoreTexts", "з таблиці: %1, ціна поділки %2")};
    case Id::NoteFactorK:
        return {QCoreApplication::translate("CoreTexts", "K = %1")};
    case Id::NoteStudentTable:
        return {QCoreApplication::translate("CoreTexts", "з таблиці Стьюдента")};
    case Id::NoteToleranceCode:
        return {QCoreApplication::translate("CoreTexts", "%1, %2")};
    // Tied to how the conditions are checked and how numbers are shown: a change to the strict
    // comparison t < tα or to the rounding of shown values makes this note untrue. It also
    // explains why a reader who recalculates from the printed values can get another last digit.
    case Id::NoteRounding:
        return {QCoreApplication::translate(
            "CoreTexts", "Проміжні значення показано з тією ж кількістю знаків, що й у головному "
                         "вікні; кожен результат обчислено з неокруглених значень. Умову точності "
                         "записано так, як її перевіряє програма, t < tα: за t = tα точність не "
                         "вважається достатньою (у вікні результатів умову записано як t ≤ tα).")};
    case Id::PartValue:
        return {QCoreApplication::translate("CoreTexts", "D%1 = %2 мм")};
    // The same finding as InputCheckOne, but without the closing clause about the cutter's
    // movement. The wording they share has to be changed in each of them.
    case Id::SuspectPart:
        return {QCoreApplication::translate(
            "CoreTexts", "Перевірте введення: %1 лежить далеко за межами креслення %2 (далі ніж на "
                         "T = %3 мм від ближчої межі), найімовірніше, це помилка набору. Доки "
                         "значення не перевірено, налагодження оцінити не можна.")};
    // One and many are separate ids rather than %n forms, because no count is printed: only the
    // verb and the word for the mistake change. The sender chooses the id, and %1 then holds one
    // value or a whole list.
    case Id::InputCheckOne:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Перевірте введення: %1 лежить далеко за межами креслення %2 (далі ніж на T = %3 мм "
            "від ближчої межі), найімовірніше, це помилка набору. Доки значення не перевірено, "
            "налагодження оцінити не можна: переміщення різця не визначено.")};
    case Id::InputCheckMany:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Перевірте введення: %1 лежать далеко за межами креслення %2 (далі ніж на T = %3 мм "
            "від ближчої межі), найімовірніше, це помилки набору. Доки значення не перевірено, "
            "налагодження оцінити не можна: переміщення різця не визначено.")};
    case Id::Drawing:
        return {QCoreApplication::translate("CoreTexts", "%1…%2 мм")};
    case Id::CorrectOrConfirm:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Виправте значення або підтвердьте його вимірюванням і виконайте розрахунок знову.")};
    case Id::SetupAccepted:
        return {QCoreApplication::translate("CoreTexts",
                                            "Налагодження прийнято: можна обробляти партію.")};
    // The arguments are, in order, Cp, Cpk, the share of parts, the mean, S факт and the number of
    // trial parts. No percent sign follows %3, so the share must bring its own, as the texts of
    // ShareBelow and SharePercent do.
    case Id::SetupAcceptedButSpread:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Налагодження прийнято: можна обробляти партію. Але розкид верстата (Cp = %1, Cpk = "
            "%2) виведе за допуск близько %3 деталей партії: оцінка за нормальним розподілом з D̄ = "
            "%4 мм і S факт = %5 мм, за %6 пробними деталями лише приблизна.")};
    // The last percent sign is meant to be printed. Substitute() replaces a percent sign only when
    // a digit from 1 to 9 follows it directly, so this one stays; in a translation too it must not
    // stand right before such a digit.
    case Id::ShareBelow:
        return {QCoreApplication::translate("CoreTexts", "менше %1 %")};
    case Id::SharePercent:
        return {QCoreApplication::translate("CoreTexts", "%1 %")};
    // Both numbers are arguments and nothing is halved here: the sender must pass Δ on the
    // diameter as %1 and half its size as %2. For D налаг = 39.92 and a mean of 39.82, Δ is 0.10
    // and the cutter moves 0.05 on the radius. The sender also picks the direction through the id;
    // MoveCutter names none.
    case Id::MoveCutterAway:
        return {QCoreApplication::translate(
            "CoreTexts", "Δ = D налаг − D̄ = %1 мм на діаметр: перемістіть різець на |Δ| / 2 = %2 "
                         "мм по радіусу від осі деталі.")};
    case Id::MoveCutterTowards:
        return {QCoreApplication::translate("CoreTexts",
                                            "Δ = D налаг − D̄ = %1 мм на діаметр: перемістіть "
                                            "різець на |Δ| / 2 = %2 мм по радіусу до осі деталі.")};
    case Id::MoveCutter:
        return {QCoreApplication::translate("CoreTexts",
                                            "Δ = D налаг − D̄ = %1 мм на діаметр: перемістіть "
                                            "різець на |Δ| / 2 = %2 мм по радіусу.")};
    // Dial and indicator have separate messages throughout, since the noun takes a different case
    // in each sentence and could not be passed as one argument.
    case Id::OneDivisionDial:
        return {QCoreApplication::translate(
            "CoreTexts", "одна поділка лімба = %1 мм переміщення різця по радіусу")};
    case Id::OneDivisionIndicator:
        return {QCoreApplication::translate(
            "CoreTexts", "одна поділка індикатора = %1 мм переміщення різця по радіусу")};
    // For a division of 0.05 mm of cutter movement, a move of 0.02 mm is 0.4 of a division and
    // would round to none, so there is no count of divisions to advise.
    case Id::BelowHalfDivisionDial:
        return {QCoreApplication::translate(
            "CoreTexts", "Це менше половини поділки лімба (%1): цим способом таке переміщення не "
                         "встановити, потрібен точніший спосіб налагодження.")};
    case Id::BelowHalfDivisionIndicator:
        return {QCoreApplication::translate(
            "CoreTexts", "Це менше половини поділки індикатора (%1): цим способом таке переміщення "
                         "не встановити, потрібен точніший спосіб налагодження.")};
    // The "many" form is written twice on purpose: once as the key for the catalogue and once for
    // UkrainianForm(), which compares the two to see whether a translation was found. If they
    // differ by a single character, the comparison fails and the form for 1 or 3 is no longer
    // chosen.
    case Id::DivisionsDial:
        return {
            QCoreApplication::translate("CoreTexts", "Це %n поділок лімба (%1).", nullptr, count),
            "Це %n поділок лімба (%1).", "Це %n поділка лімба (%1).", "Це %n поділки лімба (%1)."};
    // Follows the same rule as DivisionsDial. An id with %n needs three things together: all its
    // forms here, an entry in Counted(), and the count as its first argument.
    case Id::DivisionsIndicator:
        return {QCoreApplication::translate("CoreTexts", "Це %n поділок індикатора (%1).", nullptr,
                                            count),
                "Це %n поділок індикатора (%1).", "Це %n поділка індикатора (%1).",
                "Це %n поділки індикатора (%1)."};
    case Id::TurnNewParts:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Потім обточіть новий комплект пробних деталей і виконайте розрахунок знову.")};
    case Id::OutsideDrawing:
        return {QCoreApplication::translate(
            "CoreTexts", "%1 далеко за межами креслення %2: перевірте введення.")};
    // The argument order differs from the two messages below: here %2 is the number of all trial
    // parts and %3 the list of sizes. In the "some" messages %2 is the number outside, %3 the
    // total and %4 the list, so switching the id means passing other arguments.
    case Id::PartsOutsideAll:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Поза межами креслення %1 — усі %2 пробних деталей: %3; ці деталі — брак.")};
    // The ending agrees with the number of parts outside, not with the total: one part outside out
    // of seven takes this singular text.
    case Id::PartsOutsideSomeOne:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Поза межами креслення %1 — %2 з %3 пробних деталей: %4; ця деталь — брак.")};
    case Id::PartsOutsideSomeMany:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Поза межами креслення %1 — %2 з %3 пробних деталей: %4; ці деталі — брак.")};
    // Cp compares only widths, while Cpk below also sees where the mean lies. With limits 39.84
    // and 40.00, S факт = 0.02 and a mean of 39.90, Cp = 0.16 / 0.12 = 1.33, but Cpk = 0.06 / 0.06
    // = 1.
    case Id::CapabilityCp:
        return {QCoreApplication::translate("CoreTexts", "Cp = T / (6·S факт) = %1")};
    case Id::CapabilityCpk:
        return {QCoreApplication::translate("CoreTexts",
                                            "Cpk = min(D̄ − D нм, D нб − D̄) / (3·S факт) = %1")};
    // The sentence holds only when Cp is below 1, and the sender has to make sure of that. With S
    // факт = 0.03 and T = 0.16, the spread 6·S факт is 0.18, wider than the tolerance, and Cp is
    // about 0.89; moving the mean cannot help then.
    case Id::CapabilityWarning:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Cp = T / (6·S факт) = %1, Cpk = %2: розкид пробних деталей 6·S факт = %3 мм ширший за "
            "допуск T = %4 мм, тож частина деталей партії вийде за допуск за будь-якого "
            "налагодження. За 5–10 деталями це лише приблизна оцінка.")};
    case Id::SetupOutsideDrawing:
        return {QCoreApplication::translate(
            "CoreTexts", "Розмір налагодження D налаг = %1 мм лежить за межами креслення %2: "
                         "деталі, налагоджені на нього, будуть браком.")};
    // What remains of the tolerance after the expected spread must hold the setup band. With T =
    // 0.16 and S = 0.02, T − 6S is 0.04, so T налаг = 0.05 does not fit.
    case Id::SetupToleranceTooWide:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Допуск налагодження не вміщується: T налаг = %1 мм > T − 6S = %2 мм (смуга "
            "налагодження разом з очікуваним розкидом ширша за допуск). Оберіть точніший спосіб "
            "налагодження або точніший вимірювальний інструмент.")};
    case Id::InstrumentNotPositive:
        return {QCoreApplication::translate("CoreTexts",
                                            "Ціна поділки вимірювального інструмента c = %1 мм має "
                                            "бути більшою за нуль: перевірте введення.")};
    // The wording covers equality as well: with T налаг = 0.04, an instrument with c = 0.04 is
    // already too coarse.
    case Id::InstrumentTooCoarse:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Ціна поділки вимірювального інструмента c = %1 мм не менша за T налаг = %2 мм: "
            "інструмент не розрізняє розмірів у межах допуску налагодження; візьміть точніший.")};
    case Id::LegendSetupSize:
        return {QCoreApplication::translate(
            "CoreTexts", "червона точка — налагоджувальний розмір D налаг = %1 мм;")};
    case Id::LegendParts:
        return {QCoreApplication::translate(
            "CoreTexts", "чорні точки — діаметри пробних деталей D1…D%1, униз — більші;")};
    case Id::LegendTolerance:
        return {QCoreApplication::translate(
            "CoreTexts", "темно-сіре поле — допуск T = %1 мм між D нм = %2 мм і D нб = %3 мм;")};
    // T налаг is described here as the full width of the band, half on each side of D налаг.
    case Id::LegendSetupBand:
        return {QCoreApplication::translate("CoreTexts",
                                            "заштрихована смуга — допуск на налагодження T налаг = "
                                            "%1 мм, навпіл по обидва боки від D налаг.")};
    case Id::MarkSetupSize:
        return {
            QCoreApplication::translate("CoreTexts", "Налагоджувальний розмір D налаг = %1 мм")};
    case Id::MarkPart:
        return {QCoreApplication::translate("CoreTexts", "Деталь %1: D = %2 мм")};
    case Id::MarkLowerLimit:
        return {
            QCoreApplication::translate("CoreTexts", "Найменший граничний розмір D нм = %1 мм")};
    case Id::MarkUpperLimit:
        return {
            QCoreApplication::translate("CoreTexts", "Найбільший граничний розмір D нб = %1 мм")};
    case Id::MarkSetupBand:
        return {QCoreApplication::translate(
            "CoreTexts", "Допуск на налагодження T налаг = %1 мм: від %2 до %3 мм")};
    case Id::MarkTolerance:
        return {QCoreApplication::translate("CoreTexts",
                                            "Допуск T = %1 мм: від D нм = %2 до D нб = %3 мм")};
    // The run lengths and sigma limits of the chart rules are part of the words, not arguments. If
    // a rule is checked with another number, its text must be changed too.
    case Id::RuleBeyondLimit:
        return {QCoreApplication::translate("CoreTexts",
                                            "точка за контрольною межею (далі ніж 3σ від центру)")};
    case Id::RuleTwoOfThree:
        return {QCoreApplication::translate("CoreTexts",
                                            "2 з 3 точок поспіль далі ніж 2σ з одного боку")};
    case Id::RuleFourOfFive:
        return {QCoreApplication::translate("CoreTexts",
                                            "4 з 5 точок поспіль далі ніж 1σ з одного боку")};
    // Runs of eight and of nine points are two ids with two texts, so the id must match the run
    // length that was actually checked.
    case Id::RuleEightOnOneSide:
        return {QCoreApplication::translate("CoreTexts",
                                            "8 точок поспіль з одного боку від центральної лінії")};
    case Id::RuleNineOnOneSide:
        return {QCoreApplication::translate("CoreTexts",
                                            "9 точок поспіль з одного боку від центральної лінії")};
    case Id::RuleSixTrending:
        return {QCoreApplication::translate("CoreTexts",
                                            "6 точок поспіль неухильно зростають або спадають")};
    case Id::RuleFourteenAlternating:
        return {
            QCoreApplication::translate("CoreTexts", "14 точок поспіль почергово вгору й униз")};
    case Id::RuleFifteenNearCentre:
        return {QCoreApplication::translate("CoreTexts",
                                            "15 точок поспіль ближче ніж 1σ до центральної лінії")};
    case Id::RuleEightAwayFromCentre:
        return {QCoreApplication::translate(
            "CoreTexts", "8 точок поспіль далі ніж 1σ від центру, з обох боків")};
    case Id::RuleSpreadBeyondLimit:
        return {QCoreApplication::translate("CoreTexts", "розкид s за контрольною межею карти S")};
    // The minimum of 2 is fixed in the sentence, and again in ChartBaselineTooShort; a new minimum
    // in the check has to be carried into both.
    case Id::ChartTooFewSetups:
        return {QCoreApplication::translate(
            "CoreTexts", "Для контрольної карти потрібно щонайменше 2 налагодження у вибірці.")};
    case Id::ChartSetupTooSmall:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Налагодження №%1 має менше двох виміряних деталей: його розкид не визначено.")};
    case Id::ChartBaselineTooLong:
        return {QCoreApplication::translate(
            "CoreTexts", "База з %1 налагоджень довша за вибірку (або за першу фазу).")};
    case Id::ChartBaselineTooShort:
        return {QCoreApplication::translate("CoreTexts",
                                            "База має містити щонайменше 2 налагодження.")};
    // With no spread inside any setup of the baseline there is nothing from which to derive a
    // distance between the centre line and the limits.
    case Id::ChartNoSpread:
        return {QCoreApplication::translate("CoreTexts",
                                            "У базі фази №%1 усі деталі кожного налагодження "
                                            "однакові: розкид 0, контрольних меж немає.")};
    case Id::ChartNotFinite:
        return {QCoreApplication::translate("CoreTexts",
                                            "Значення налагодження №%1 не є скінченним числом.")};
    // A wrapper: %1 can take a complete message through a nested argument, so one text can place
    // any complaint about the notation at a position.
    case Id::LimitsAtPosition:
        return {QCoreApplication::translate("CoreTexts", "%1 у позиції %2")};
    // The bounds of this text and the next are written out rather than passed, so they must be
    // kept equal to the bounds the core checks.
    case Id::LimitsNominalRange:
        return {QCoreApplication::translate(
            "CoreTexts", "Номінальний розмір має бути більшим за 0 і не більшим за 3150 мм")};
    case Id::LimitsGradeRange:
        return {QCoreApplication::translate("CoreTexts", "Квалітети — від IT01 до IT18")};
    case Id::LimitsUnknownLetter:
        return {QCoreApplication::translate("CoreTexts", "Невідоме основне відхилення «%1»")};
    // Only the lower grade is an argument; the upper one, IT8, is fixed in the words. The message
    // therefore suits only deviations whose range ends at IT8.
    case Id::LimitsGradesOnly:
        return {
            QCoreApplication::translate("CoreTexts", "%1 визначено лише для квалітетів IT%2–IT8")};
    case Id::LimitsSizesUpTo:
        return {
            QCoreApplication::translate("CoreTexts", "%1 визначено лише для розмірів до %2 мм")};
    case Id::LimitsSizesAbove:
        return {
            QCoreApplication::translate("CoreTexts", "%1 визначено лише для розмірів понад %2 мм")};
    case Id::LimitsSizesBetween:
        return {QCoreApplication::translate(
            "CoreTexts", "%1 визначено лише для розмірів понад %2 мм і до %3 мм")};
    case Id::LimitsNotUsedUpTo:
        return {
            QCoreApplication::translate("CoreTexts", "%1 не застосовують для розмірів до %2 мм")};
    case Id::LimitsIncomplete:
        return {
            QCoreApplication::translate("CoreTexts", "Неповний запис: бракує продовження в кінці")};
    case Id::LimitsStrayCharacter:
        return {QCoreApplication::translate("CoreTexts", "Зайвий символ «%1»")};
    case Id::LimitsNumberMissing:
        return {QCoreApplication::translate("CoreTexts", "Бракує числа")};
    case Id::LimitsNumberExpected:
        return {QCoreApplication::translate("CoreTexts", "Очікується число, а не «%1»")};
    case Id::LimitsNoDecimals:
        return {QCoreApplication::translate("CoreTexts", "Після коми бракує цифр")};
    case Id::LimitsTooManyDecimals:
        return {QCoreApplication::translate("CoreTexts",
                                            "Забагато знаків після коми: найменша частка — %1 мм")};
    case Id::LimitsNoGrade:
        return {QCoreApplication::translate("CoreTexts", "Після «%1» бракує квалітету")};
    case Id::LimitsNoSuchGrade:
        return {QCoreApplication::translate("CoreTexts",
                                            "Квалітету IT%1 немає: квалітети — від IT01 до IT18")};
    case Id::LimitsSignNeeded:
        return {
            QCoreApplication::translate("CoreTexts", "Перед відхиленням потрібен знак + або −")};
    case Id::LimitsPlusMinusAlone:
        return {QCoreApplication::translate("CoreTexts",
                                            "Знак ± стоїть лише перед єдиним відхиленням")};
    case Id::LimitsUpperFirst:
        return {QCoreApplication::translate(
            "CoreTexts", "Верхнє відхилення пишуть першим: друге має бути меншим")};
    case Id::LimitsZeroTolerance:
        return {
            QCoreApplication::translate("CoreTexts", "Відхилення однакові: допуск дорівнює нулю")};
    case Id::LimitsLowerNotPositive:
        return {QCoreApplication::translate("CoreTexts",
                                            "Найменший граничний розмір має бути більшим за 0")};
    case Id::LimitsNoZone:
        return {QCoreApplication::translate(
            "CoreTexts", "Після розміру бракує поля допуску (h11, H7) або відхилень (-0,16)")};
    case Id::LimitsShaft:
        return {QCoreApplication::translate("CoreTexts", "вал")};
    case Id::LimitsHole:
        return {QCoreApplication::translate("CoreTexts", "отвір")};
    case Id::LimitsGrade:
        return {QCoreApplication::translate("CoreTexts", "%1 = %2 мкм")};
    // Letter case carries meaning in ISO 286: es and ei are the deviations of a shaft, ES and EI
    // those of a hole. A translation must keep it.
    case Id::LimitsShaftDeviations:
        return {QCoreApplication::translate("CoreTexts", "es = %1 мкм, ei = %2 мкм")};
    case Id::LimitsHoleDeviations:
        return {QCoreApplication::translate("CoreTexts", "ES = %1 мкм, EI = %2 мкм")};
    case Id::LimitsTolerance:
        return {QCoreApplication::translate("CoreTexts", "T = %1 мм")};
    case Id::LimitsWrittenDeviations:
        return {QCoreApplication::translate("CoreTexts", "верхнє %1 мм, нижнє %2 мм")};
    // Placeholders go in place of the two limits, as for Millimetres, so the shared wording
    // returns as a pattern with %1 and %2 still open.
    case Id::LimitsLimits:
        return {Terms::Limits(QStringLiteral("%1"), QStringLiteral("%2"))};
    // The four Failing texts are clauses without a capital letter or full stop, so that they fit
    // into a longer sentence, such as after "у якому" at %4 of VariantsImpossible.
    case Id::FailingQuality:
        return {QCoreApplication::translate("CoreTexts", "не виконується умова якості")};
    case Id::FailingAccuracy:
        return {QCoreApplication::translate("CoreTexts", "не виконується умова точності")};
    case Id::FailingBoth:
        return {QCoreApplication::translate("CoreTexts", "не виконуються обидві умови")};
    case Id::FailingNone:
        return {QCoreApplication::translate("CoreTexts", "обидві умови виконуються")};
    // The upper bound is an argument here, while the 0 to 1000 of VariantsShareRange is fixed in
    // its text and has to follow any change of the check.
    case Id::VariantsCountRange:
        return {
            QCoreApplication::translate("CoreTexts", "Кількість варіантів має бути від 1 до %1.")};
    case Id::VariantsPartsRange:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Кількість пробних деталей має бути від %1 до %2, найменша не більша за найбільшу.")};
    case Id::VariantsShareRange:
        return {QCoreApplication::translate(
            "CoreTexts", "Частки варіантів мають бути цілими числами від 0 до 1000.")};
    case Id::VariantsNoShare:
        return {QCoreApplication::translate(
            "CoreTexts", "Хоча б одна частка варіантів має бути більшою за нуль.")};
    case Id::VariantsNotACode:
        return {QCoreApplication::translate(
            "CoreTexts",
            "«%1» не є позначенням поля допуску ISO 286 (наприклад, «40 h11» або «25 H7»).")};
    case Id::VariantsImpossible:
        return {QCoreApplication::translate(
            "CoreTexts",
            "З позначеннями %1 і %2–%3 деталями не вдається скласти варіант, у якому %4, без "
            "попереджень програми; додайте позначення з ширшим допуском або змініть частки.")};
    // The quoted %1 in these instrument messages can hold arbitrary characters. A percent sign and
    // digit inside it are not taken for a placeholder, because Substitute() never rereads what it
    // has inserted.
    case Id::InstrumentNotANumber:
        return {QCoreApplication::translate("CoreTexts", "«%1»: не число")};
    case Id::InstrumentEmptyLine:
        return {QCoreApplication::translate("CoreTexts", "«%1»: порожній рядок")};
    case Id::InstrumentNoDigits:
        return {QCoreApplication::translate("CoreTexts", "«%1»: значення без жодної цифри")};
    case Id::InstrumentReportedError:
        return {QCoreApplication::translate("CoreTexts", "«%1»: прилад повідомив про помилку")};
    case Id::InstrumentInches:
        return {QCoreApplication::translate(
            "CoreTexts",
            "«%1»: значення в дюймах; програма приймає лише міліметри — перемкніть прилад на мм")};
    case Id::InstrumentUnknownUnit:
        return {QCoreApplication::translate("CoreTexts",
                                            "«%1»: невідома одиниця «%2»; очікуються міліметри")};
    case Id::InstrumentLineTooLong:
        return {QCoreApplication::translate("CoreTexts",
                                            "«%1»: рядок довший за %2 байтів без кінця рядка")};
    }
    // Reached by the ids that have no pattern of their own. Text() deals with all five before it
    // calls Source(), so the empty result does not show up as a missing text there.
    return {};
}

// The position in the table is the identity of an item: SurfaceItem messages and SurfaceName()
// carry only the index, so new entries belong at the end. QT_TRANSLATE_NOOP marks the words for
// lupdate without translating them, as translators are not yet installed when static data is set
// up. Its context must equal the one used in Names() and Name().
const char* const kSurfaces[] = {
    QT_TRANSLATE_NOOP("CoreTexts", "зовнішня"),
    QT_TRANSLATE_NOOP("CoreTexts", "внутрішня"),
};
// Follows the same rules as kSurfaces: index as identity, translation only at the time of reading.
const char* const kMethods[] = {
    QT_TRANSLATE_NOOP("CoreTexts", "за лімбом"),
    QT_TRANSLATE_NOOP("CoreTexts", "за індикаторним упором"),
    QT_TRANSLATE_NOOP("CoreTexts", "за жорстким упором"),
};

// Gives the source words untranslated, so the result is the same in every interface language.
// Count is deduced from the array, and a new table entry is included without further changes.
template <std::size_t Count> QStringList Values(const char* const (&items)[Count]) {
    QStringList values;
    for (const char* item : items)
        values.append(QString::fromUtf8(item));
    return values;
}

// The translated counterpart of Values(), in the same order: item i of one list and item i of the
// other mean the same thing.
template <std::size_t Count> QStringList Names(const char* const (&items)[Count]) {
    QStringList names;
    for (const char* item : items)
        names.append(QCoreApplication::translate("CoreTexts", item));
    return names;
}

// An index outside the table gives an empty string instead of reading past the array. Text()
// relies on this when it passes -1 for a message without an argument. Count is cast to a signed
// type because a comparison with an unsigned one would turn -1 into a huge number.
template <std::size_t Count> QString Name(const char* const (&items)[Count], long long index) {
    if (index < 0 || index >= static_cast<long long>(Count))
        return {};
    return QCoreApplication::translate("CoreTexts", items[index]);
}

// Whether a message has a count: its first argument, written in place of %n.
bool Counted(Id id) {
    // Must list exactly the ids whose pattern in Source() has %n. An id left out would keep a
    // literal %n in its text, and one added without its forms would have none to choose from.
    return id == Id::DivisionsDial || id == Id::DivisionsIndicator;
}

// The Ukrainian form for a count when no catalogue has the text (the source has the "many" form).
QString UkrainianForm(const Words& words, long long count) {
    const QString number = QString::number(count);
    // Without a translation, Qt returns the source text with %n already replaced, which is the
    // "many" form with the number in it. Any other text came from a catalogue, where Qt has
    // already chosen the plural form, and is kept.
    if (words.text != QString::fromUtf8(words.many).replace(QStringLiteral("%n"), number))
        return words.text;
    // Ukrainian grammar looks at the last digit, except that 11 to 14 take the "many" form. So 1
    // and 21 give "поділка", 3 and 24 give "поділки", and 5, 12 and 112 give "поділок"; 112 is
    // caught because its last two digits are 12.
    const long long lastTwo = count % 100;
    const long long last = count % 10;
    const char* form = words.many;
    if (!(lastTwo >= 11 && lastTwo <= 14)) {
        if (last == 1)
            form = words.one;
        else if (last >= 2 && last <= 4)
            form = words.few;
    }
    return QString::fromUtf8(form).replace(QStringLiteral("%n"), number);
}

// A number of the program's own texts: the minus sign "−" for the hyphen-minus.
std::string Signed(std::string text) {
    // The minus sign takes three bytes in UTF-8, so the search goes on three bytes further, just
    // after the inserted sign. Each hyphen-minus in the text is replaced, not only a leading one,
    // so this is for numbers and not for names.
    for (std::size_t at = text.find('-'); at != std::string::npos; at = text.find('-', at + 3))
        text.replace(at, 1, "\u2212");
    return text;
}

QString ArgumentText(const Argument& argument, std::string_view separator) {
    // Each kind reads its own fields of the argument. The separator reaches Fixed, Shortest, Exact
    // and Nested; Integer has no fraction and Text is passed on as it stands.
    switch (argument.kind) {
    case Argument::Kind::Fixed: {
        std::string text = FormatFixed(argument.number, argument.digits, separator);
        return QString::fromStdString(argument.minusSign ? Signed(text) : text);
    }
    case Argument::Kind::Shortest: {
        std::string text = FormatInput(argument.Value(), separator);
        return QString::fromStdString(argument.minusSign ? Signed(text) : text);
    }
    case Argument::Kind::Integer:
        // Rounds to the nearest whole number, with halves away from zero: 2.5 gives 3. The
        // minusSign flag is not looked at here, so a negative integer keeps the plain
        // hyphen-minus.
        return QString::number(std::llround(argument.Value()));
    case Argument::Kind::Exact: {
        // For exact values, digits serves as a switch between units: 3 selects micrometres and
        // anything else millimetres. The same 160000 nanometres are 160 micrometres or 0.16
        // millimetres, so the unit in the message's pattern must match this choice.
        std::string text = argument.digits == 3 ? MicrometresText(argument.nanometres, separator)
                                                : MillimetresText(argument.nanometres, separator);
        // Only a value above zero gets the plus: zero stays unsigned and a negative one already
        // has its sign. Signed() leaves the plus alone, so the order of the two steps does not
        // matter.
        if (argument.plusSign && argument.nanometres > 0)
            text.insert(0, "+");
        return QString::fromStdString(argument.minusSign ? Signed(text) : text);
    }
    case Argument::Kind::Text:
        return QString::fromStdString(argument.text);
    case Argument::Kind::Nested:
        // Only the first nested message is used, rendered with the same separator. An argument
        // with none gives an empty string, since front() of an empty container is undefined.
        return argument.nested.empty() ? QString() : Text(argument.nested.front(), separator);
    }
    return {};
}

// The pattern with %1 … %9 replaced by the arguments in one pass, so that an argument's own "%2"
// (in a name the user typed) stays as it is.
QString Substitute(const QString& pattern, const QStringList& arguments) {
    QString text;
    // The extra 32 characters only save reallocations for short arguments; longer ones still fit,
    // as the string grows.
    text.reserve(pattern.size() + 32);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // A placeholder is exactly one digit, so "%12" is read as %1 followed by the character 2.
        // The check of i + 1 keeps a percent sign at the very end from being read past.
        if (c == QLatin1Char('%') && i + 1 < pattern.size() &&
            pattern.at(i + 1) >= QLatin1Char('1') && pattern.at(i + 1) <= QLatin1Char('9')) {
            const int index = pattern.at(i + 1).unicode() - '1';
            // A placeholder without a matching argument is copied as it stands: with two
            // arguments, "%3" remains visible in the text.
            if (index < arguments.size()) {
                text += arguments.at(index);
                // Steps over the digit; the loop's own increment then leaves the placeholder
                // behind.
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

} // namespace

QString Text(const Message& message, std::string_view decimalSeparator) {
    // Returns before the arguments are rendered, so an empty message gives empty text whatever
    // arguments it carries.
    if (message.id == Id::None)
        return {};
    QStringList arguments;
    // Arguments are rendered in order, and this order is the numbering of the placeholders: the
    // first one becomes %1, except in a message with a count.
    for (const Argument& argument : message.args)
        arguments.append(ArgumentText(argument, decimalSeparator));
    // value(0) returns an empty string when there is no argument, where at(0) would fail.
    if (message.id == Id::Verbatim)
        return arguments.value(0);
    if (message.id == Id::List)
        return arguments.join(QStringLiteral(", "));
    if (message.id == Id::SurfaceItem || message.id == Id::MethodItem) {
        // The index travels as a number argument and is rounded rather than cut off, so 0.9999
        // would still mean item 1. Without an argument, -1 makes Name() return an empty string.
        const long long index =
            message.args.empty() ? -1 : std::llround(message.args.front().Value());
        return message.id == Id::SurfaceItem ? Name(kSurfaces, index) : Name(kMethods, index);
    }
    // The check for arguments protects front() and removeFirst() below, neither of which may be
    // called on an empty list.
    if (Counted(message.id) && !message.args.empty()) {
        const long long count = std::llround(message.args.front().Value());
        // translate() takes an int, so the count is capped at 1073741824 before the conversion,
        // which would not keep a larger value. The shift binds more tightly than the comparison,
        // so no brackets are needed.
        const int n = count > 1 << 30 ? 1 << 30 : int(count);
        Words words = Source(message.id, n);
        // The count has already gone into the text in place of %n, so the next argument must
        // become %1. With the arguments 3 and X, DivisionsDial without a catalogue gives "Це 3
        // поділки лімба (X)."
        arguments.removeFirst();
        return Substitute(UkrainianForm(words, count), arguments);
    }
    // The count -1 tells translate() that the text has no number, so it does not look for %n.
    return Substitute(Source(message.id, -1).text, arguments);
}

QString Text(const Message& message) {
    // The comma is the decimal separator of Ukrainian texts; callers with another setting have to
    // use the overload above.
    return Text(message, ",");
}

std::string Utf8(const Message& message, std::string_view decimalSeparator) {
    // Gives the same text as Text() as UTF-8 bytes, for callers that work with std::string.
    return Text(message, decimalSeparator).toStdString();
}

QStringList Texts(const std::vector<Message>& messages, std::string_view decimalSeparator) {
    QStringList texts;
    // Each message gives one entry, an empty message an empty string, so positions in the result
    // match those in the input.
    for (const Message& message : messages)
        texts.append(Text(message, decimalSeparator));
    return texts;
}

QString StepText(const ReportStep& step, std::string_view decimalSeparator) {
    const QString formula = Text(step.formula, decimalSeparator);
    const QString result = Text(step.result, decimalSeparator);
    // A step with a verdict is a checked condition and reads "formula: result — verdict"; its
    // substituted numbers and note are not printed. Other steps read "formula = substituted
    // numbers = result (note)", where the middle part and the note drop out when empty.
    if (step.verdict)
        return formula + QStringLiteral(": ") + result + QStringLiteral(" — ") +
               Text(step.verdict->text, decimalSeparator);
    QString text = formula;
    // The substituted expression is finished text and is added unchanged. Its numbers must have
    // been written with the same decimal separator already, or one line would mix two.
    if (!step.substituted.empty())
        text += QStringLiteral(" = ") + QString::fromStdString(step.substituted);
    text += QStringLiteral(" = ") + result;
    if (!step.note.empty())
        text += QStringLiteral(" (") + Text(step.note, decimalSeparator) + QLatin1Char(')');
    return text;
}

QString WorkedText(const Report& report) {
    // A view of the report's own separator, which stays valid because the report outlives this
    // call. All lines use it, so they agree with the numbers already substituted in the steps.
    const std::string_view sep = report.decimalSeparator;
    QString text;
    // Every line ends with a line break, the last one too, so another block can be appended
    // directly. The note and the input check follow the steps and leave no blank line when empty;
    // advice and warnings are not part of this text.
    for (const ReportStep& step : report.steps)
        text += StepText(step, sep) + QLatin1Char('\n');
    if (!report.note.empty())
        text += Text(report.note, sep) + QLatin1Char('\n');
    if (!report.inputCheck.empty())
        text += Text(report.inputCheck, sep) + QLatin1Char('\n');
    return text;
}

QStringList Advice(const Report& report) {
    return Texts(report.advice, report.decimalSeparator);
}

QStringList WarningLines(const Report& report) {
    // The messages come from the report's method of the same name; only the turning into words
    // happens here.
    return Texts(report.WarningLines(), report.decimalSeparator);
}

QString AdviceText(const Report& report) {
    QString text;
    // Advice comes before warnings, and each line is closed with a line break. A report with
    // neither gives an empty string, so SummaryText() can append the result without a check.
    for (const QString& line : Advice(report))
        text += line + QLatin1Char('\n');
    for (const QString& line : WarningLines(report))
        text += line + QLatin1Char('\n');
    return text;
}

QString SummaryText(const Report& report) {
    QString text;
    for (const ReportStep& step : report.steps) {
        // Keeps only the steps that end in a verdict, in the report's order, and leaves out the
        // intermediate calculations that WorkedText() shows.
        if (step.verdict)
            text += StepText(step, report.decimalSeparator) + QLatin1Char('\n');
    }
    return text + AdviceText(report);
}

QStringList SurfaceValues() {
    // Source words that do not depend on the language; use SurfaceNames() for what the user reads.
    return Values(kSurfaces);
}

QStringList MethodValues() {
    // Independent of the language like SurfaceValues(), and in the same order as MethodNames().
    return Values(kMethods);
}

QStringList SurfaceNames() {
    // Translated at the moment of the call, so a list kept by the caller has to be fetched again
    // after a change of language.
    return Names(kSurfaces);
}

QStringList MethodNames() {
    return Names(kMethods);
}

QString SurfaceName(int index) {
    // An index outside the table, such as -1 for no selection, gives an empty string.
    return Name(kSurfaces, index);
}

QString MethodName(int index) {
    // Treats an index outside its table as SurfaceName() does; the two tables differ in length, so
    // an index valid for a method may be none for a surface.
    return Name(kMethods, index);
}

} // namespace CoreTexts
