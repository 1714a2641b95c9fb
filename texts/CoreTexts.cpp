#include "texts/CoreTexts.h"

#include "core/Numbers.h"

#include <QCoreApplication>

#include <cmath>

namespace CoreTexts {
namespace {

using Id = MessageId;

// A message's words: the text of the catalogue; for a text with a count (%n), also the source's
// Ukrainian forms, used while no catalogue gives this text.
struct Words {
    QString text;
    const char* many = nullptr;
    const char* one = nullptr;
    const char* few = nullptr;
};

Words Source(Id id, int count) {
    switch (id) {
    case Id::None:
    case Id::Verbatim:
    case Id::List:
        break;
    case Id::Millimetres:
        return {QCoreApplication::translate("CoreTexts", "%1 мм")};
    case Id::PlusMinusMillimetres:
        return {QCoreApplication::translate("CoreTexts", "± %1 мм")};
    case Id::ResultMillimetres:
        return {QCoreApplication::translate("CoreTexts", "= %1 мм")};
    case Id::ResultPlusMinusMillimetres:
        return {QCoreApplication::translate("CoreTexts", "= ± %1 мм")};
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
    case Id::NumberStrayCharacter:
        return {
            QCoreApplication::translate("CoreTexts", "Не число: зайвий символ «%1» у позиції %2")};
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
    case Id::FormulaDNalagInternal:
        return {QCoreApplication::translate("CoreTexts", "D налаг = D нб − 3S − %1·T налаг")};
    case Id::FormulaDNalagExternal:
        return {QCoreApplication::translate("CoreTexts", "D налаг = D нм + 3S + %1·T налаг")};
    case Id::FormulaDSer:
        return {QCoreApplication::translate("CoreTexts", "D̄ = ΣDi / n")};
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
    case Id::NoteRounding:
        return {QCoreApplication::translate(
            "CoreTexts", "Проміжні значення показано з тією ж кількістю знаків, що й у головному "
                         "вікні; кожен результат обчислено з неокруглених значень. Умову точності "
                         "записано так, як її перевіряє програма, t < tα: за t = tα точність не "
                         "вважається достатньою (у вікні результатів умову записано як t ≤ tα).")};
    case Id::PartValue:
        return {QCoreApplication::translate("CoreTexts", "D%1 = %2 мм")};
    case Id::SuspectPart:
        return {QCoreApplication::translate(
            "CoreTexts", "Перевірте введення: %1 лежить далеко за межами креслення %2 (далі ніж на "
                         "T = %3 мм від ближчої межі), найімовірніше, це помилка набору. Доки "
                         "значення не перевірено, налагодження оцінити не можна.")};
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
    case Id::SetupAcceptedButSpread:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Налагодження прийнято: можна обробляти партію. Але розкид верстата (Cp = %1, Cpk = "
            "%2) виведе за допуск близько %3 деталей партії: оцінка за нормальним розподілом з D̄ = "
            "%4 мм і S факт = %5 мм, за %6 пробними деталями лише приблизна.")};
    case Id::ShareBelow:
        return {QCoreApplication::translate("CoreTexts", "менше %1 %")};
    case Id::SharePercent:
        return {QCoreApplication::translate("CoreTexts", "%1 %")};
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
    case Id::OneDivisionDial:
        return {QCoreApplication::translate(
            "CoreTexts", "одна поділка лімба = %1 мм переміщення різця по радіусу")};
    case Id::OneDivisionIndicator:
        return {QCoreApplication::translate(
            "CoreTexts", "одна поділка індикатора = %1 мм переміщення різця по радіусу")};
    case Id::BelowHalfDivisionDial:
        return {QCoreApplication::translate(
            "CoreTexts", "Це менше половини поділки лімба (%1): цим способом таке переміщення не "
                         "встановити, потрібен точніший спосіб налагодження.")};
    case Id::BelowHalfDivisionIndicator:
        return {QCoreApplication::translate(
            "CoreTexts", "Це менше половини поділки індикатора (%1): цим способом таке переміщення "
                         "не встановити, потрібен точніший спосіб налагодження.")};
    case Id::DivisionsDial:
        return {
            QCoreApplication::translate("CoreTexts", "Це %n поділок лімба (%1).", nullptr, count),
            "Це %n поділок лімба (%1).", "Це %n поділка лімба (%1).", "Це %n поділки лімба (%1)."};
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
    case Id::PartsOutsideAll:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Поза межами креслення %1 — усі %2 пробних деталей: %3; ці деталі — брак.")};
    case Id::PartsOutsideSomeOne:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Поза межами креслення %1 — %2 з %3 пробних деталей: %4; ця деталь — брак.")};
    case Id::PartsOutsideSomeMany:
        return {QCoreApplication::translate(
            "CoreTexts",
            "Поза межами креслення %1 — %2 з %3 пробних деталей: %4; ці деталі — брак.")};
    case Id::CapabilityCp:
        return {QCoreApplication::translate("CoreTexts", "Cp = T / (6·S факт) = %1")};
    case Id::CapabilityCpk:
        return {QCoreApplication::translate("CoreTexts",
                                            "Cpk = min(D̄ − D нм, D нб − D̄) / (3·S факт) = %1")};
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
    case Id::RuleBeyondLimit:
        return {QCoreApplication::translate("CoreTexts",
                                            "точка за контрольною межею (далі ніж 3σ від центру)")};
    case Id::RuleTwoOfThree:
        return {QCoreApplication::translate("CoreTexts",
                                            "2 з 3 точок поспіль далі ніж 2σ з одного боку")};
    case Id::RuleFourOfFive:
        return {QCoreApplication::translate("CoreTexts",
                                            "4 з 5 точок поспіль далі ніж 1σ з одного боку")};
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
    case Id::ChartNoSpread:
        return {QCoreApplication::translate("CoreTexts",
                                            "У базі фази №%1 усі деталі кожного налагодження "
                                            "однакові: розкид 0, контрольних меж немає.")};
    case Id::ChartNotFinite:
        return {QCoreApplication::translate("CoreTexts",
                                            "Значення налагодження №%1 не є скінченним числом.")};
    }
    return {};
}

// Whether a message has a count: its first argument, written in place of %n.
bool Counted(Id id) {
    return id == Id::DivisionsDial || id == Id::DivisionsIndicator;
}

// The Ukrainian form for a count when no catalogue has the text (the source has the "many" form).
QString UkrainianForm(const Words& words, long long count) {
    const QString number = QString::number(count);
    if (words.text != QString::fromUtf8(words.many).replace(QStringLiteral("%n"), number))
        return words.text;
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
    for (std::size_t at = text.find('-'); at != std::string::npos; at = text.find('-', at + 3))
        text.replace(at, 1, "\u2212");
    return text;
}

QString ArgumentText(const Argument& argument, std::string_view separator) {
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
        return QString::number(std::llround(argument.Value()));
    case Argument::Kind::Text:
        return QString::fromStdString(argument.text);
    case Argument::Kind::Nested:
        return argument.nested.empty() ? QString() : Text(argument.nested.front(), separator);
    }
    return {};
}

// The pattern with %1 … %9 replaced by the arguments in one pass, so that an argument's own "%2"
// (in a name the user typed) stays as it is.
QString Substitute(const QString& pattern, const QStringList& arguments) {
    QString text;
    text.reserve(pattern.size() + 32);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('%') && i + 1 < pattern.size() &&
            pattern.at(i + 1) >= QLatin1Char('1') && pattern.at(i + 1) <= QLatin1Char('9')) {
            const int index = pattern.at(i + 1).unicode() - '1';
            if (index < arguments.size()) {
                text += arguments.at(index);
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
    if (message.id == Id::None)
        return {};
    QStringList arguments;
    for (const Argument& argument : message.args)
        arguments.append(ArgumentText(argument, decimalSeparator));
    if (message.id == Id::Verbatim)
        return arguments.value(0);
    if (message.id == Id::List)
        return arguments.join(QStringLiteral(", "));
    if (Counted(message.id) && !message.args.empty()) {
        const long long count = std::llround(message.args.front().Value());
        const int n = count > 1 << 30 ? 1 << 30 : int(count);
        Words words = Source(message.id, n);
        arguments.removeFirst();
        return Substitute(UkrainianForm(words, count), arguments);
    }
    return Substitute(Source(message.id, -1).text, arguments);
}

QString Text(const Message& message) {
    return Text(message, ",");
}

std::string Utf8(const Message& message, std::string_view decimalSeparator) {
    return Text(message, decimalSeparator).toStdString();
}

QStringList Texts(const std::vector<Message>& messages, std::string_view decimalSeparator) {
    QStringList texts;
    for (const Message& message : messages)
        texts.append(Text(message, decimalSeparator));
    return texts;
}

QString StepText(const ReportStep& step, std::string_view sep) {
    const QString formula = Text(step.formula, sep);
    const QString result = Text(step.result, sep);
    if (step.verdict)
        return formula + QStringLiteral(": ") + result + QStringLiteral(" — ") +
               Text(step.verdict->text, sep);
    QString text = formula;
    if (!step.substituted.empty())
        text += QStringLiteral(" = ") + QString::fromStdString(step.substituted);
    text += QStringLiteral(" = ") + result;
    if (!step.note.empty())
        text += QStringLiteral(" (") + Text(step.note, sep) + QLatin1Char(')');
    return text;
}

QString WorkedText(const Report& report) {
    const std::string_view sep = report.decimalSeparator;
    QString text;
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
    return Texts(report.WarningLines(), report.decimalSeparator);
}

QString AdviceText(const Report& report) {
    QString text;
    for (const QString& line : Advice(report))
        text += line + QLatin1Char('\n');
    for (const QString& line : WarningLines(report))
        text += line + QLatin1Char('\n');
    return text;
}

QString SummaryText(const Report& report) {
    QString text;
    for (const ReportStep& step : report.steps) {
        if (step.verdict)
            text += StepText(step, report.decimalSeparator) + QLatin1Char('\n');
    }
    return text + AdviceText(report);
}

} // namespace CoreTexts
