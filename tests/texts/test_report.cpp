#include "core/Report.h"
#include "texts/CoreTexts.h"

#include <QRegularExpression>
#include <QTest>

#include <cmath>
#include <vector>

Q_DECLARE_METATYPE(CalculationInput)

namespace {

struct Setup {
    int surface = SurfaceExternal;
    int method = 0; // 0 dial, 1 indicator stop, 2 rigid stop
    int division = 1;
    const char* c = "0,05";
    const char* dNm = "39,84";
    const char* dNb = "40";
    std::vector<const char*> parts{"39,87", "39,95", "39,91", "39,89", "39,97", "39,96"};
};

// The main window's inputs for a set-up, as the window reads them.
CalculationInput Input(const Setup& s) {
    static const char* methods[] = {"за лімбом", "за індикаторним упором", "за жорстким упором"};
    static const std::vector<std::vector<const char*>> divisions{
        {"0,03", "0,05", "0,1 - 0,5"}, {"0,01", "0,002"}, {}};
    CalculationInput in;
    in.user = "Петренко";
    in.surface = {s.surface, s.surface == SurfaceInternal ? "внутрішня" : "зовнішня", true};
    in.dNm = {s.dNm};
    in.dNb = {s.dNb};
    for (int i = 0; i < 10; ++i) {
        const bool used = i < int(s.parts.size());
        in.d[i] = {used ? s.parts[i] : "", used || i < 5};
    }
    in.method = {s.method, methods[s.method], true};
    const bool hasDivision = s.method != 2;
    in.division = {hasDivision ? s.division : -1,
                   hasDivision ? divisions[s.method][s.division] : "", hasDivision};
    in.c = {s.c};
    return in;
}

QStringList Lines(const std::vector<std::string>& texts) {
    QStringList lines;
    for (const std::string& text : texts)
        lines << QString::fromStdString(text);
    return lines;
}

QStringList WarningIds(const Report& report) {
    QStringList ids;
    for (const ReportWarning& warning : report.warnings)
        ids << QString::fromStdString(warning.id);
    return ids;
}

} // namespace

class TestReport : public QObject {
    Q_OBJECT
private slots:
    void wholeRuns_data();
    void wholeRuns();
    void defaultExampleStructure();
    void slipsAreNotJudged_data();
    void slipsAreNotJudged();
    void stepLines_data();
    void stepLines();
    void stoppedRunHasNoReport();
    void acceptedLineSaysWhatTheSpreadDoes_data();
    void acceptedLineSaysWhatTheSpreadDoes();
    void partsOutsideTheDrawing_data();
    void partsOutsideTheDrawing();
    void inputsWrittenAsRead_data();
    void inputsWrittenAsRead();
};

void TestReport::wholeRuns_data() {
    QTest::addColumn<CalculationInput>("input");
    QTest::addColumn<QStringList>("worked"); // every line, or empty when not checked
    QTest::addColumn<QStringList>("advice");
    QTest::addColumn<QStringList>("warningIds");
    QTest::addColumn<QStringList>("warningParts"); // texts found in the warnings, in order
    QTest::addColumn<int>("divisions");

    const QString accepted = "Налагодження прийнято: можна обробляти партію.";
    // Accepted, and in the same line what the spread does to the batch: a normal model of the six
    // parts puts about 5,2 % of the batch outside 39,84…40.
    const QString acceptedWithShare =
        accepted + " Але розкид верстата (Cp = 0,65, Cpk = 0,61) виведе за допуск близько 5,2 % "
                   "деталей партії: оцінка за нормальним розподілом з D̄ = 39,925 мм і S факт = "
                   "0,0409 мм, за 6 пробними деталями лише приблизна.";
    const QString lowOutside = "Поза межами креслення 39,84…40 мм — усі 6 пробних деталей: D1 = "
                               "39,74 мм, D2 = 39,78 мм, D3 = 39,75 мм, D4 = 39,77 мм, D5 = 39,76 "
                               "мм, D6 = 39,76 мм; ці деталі — брак.";
    const QString again =
        "Потім обточіть новий комплект пробних деталей і виконайте розрахунок знову.";

    QTest::newRow("default example")
        << Input({}) <<
        QStringList{
            "T = D нб − D нм = 40 − 39,84 = 0,160 мм (IT11, 40 h11)",
            "S = 0,1·T = 0,1·0,160 = 0,0160 мм",
            "ε вим = ± c = ± 0,050 мм",
            "ε рег = 0,0225 мм (з таблиці: за лімбом, ціна поділки 0,05)",
            "ε розр = S / √n = 0,0160 / √6 = 0,0065 мм",
            "T налаг = K·√(ε вим² + ε рег² + ε розр²) = 1,1·√(0,050² + 0,0225² + 0,0065²) = "
            "0,061 мм (K = 1,1)",
            "D налаг = D нм + 3S + 0,5·T налаг = 39,84 + 3·0,0160 + 0,5·0,061 = 39,918 мм",
            "D̄ = ΣDi / n = (39,87 + 39,95 + 39,91 + 39,89 + 39,97 + 39,96) / 6 = 39,925 мм",
            "D налаг − T налаг ≤ D̄ ≤ D налаг + T налаг: 39,858 < 39,925 < 39,979 — Унова "
            "виконується, отже налагоджування якісне!",
            "S факт = √(Σ(Di − D̄)² / (n − 1)) = 0,0409 мм",
            "t = (1 / S факт)·|D налаг − D̄|·√n = 0,397",
            "tα(n = 6) = 2,570 (з таблиці Стьюдента)",
            "t < tα: 0,397 < 2,570 — Умова виконується, отже точність налагоджування достатня!",
            "Проміжні значення показано з тією ж кількістю знаків, що й у головному вікні; кожен "
            "результат обчислено з неокруглених значень. Умову точності записано так, як її "
            "перевіряє програма, t < tα: за t = tα точність не вважається достатньою (у вікні "
            "результатів умову записано як t ≤ tα).",
        } << QStringList{acceptedWithShare}
        << QStringList{"capability"}
        << QStringList{"Cp = T / (6·S факт) = 0,65, Cpk = 0,61: розкид пробних деталей 6·S факт "
                       "= 0,245 мм ширший за допуск T = 0,160 мм"}
        << -1;

    // Mean 39,76 against a set-up size of 39,918: the cutter goes out by 0,079 mm, about 1,6
    // divisions of 0,05 mm.
    const std::vector<const char*> low{"39,74", "39,78", "39,75", "39,77", "39,76", "39,76"};
    QTest::newRow("quality fails, dial divisions")
        << Input({.parts = low}) << QStringList{}
        << QStringList{"Δ = D налаг − D̄ = 0,158 мм на діаметр: перемістіть різець на |Δ| / 2 = "
                       "0,079 мм по радіусу від осі деталі.",
                       "Це 2 поділки лімба (одна поділка лімба = 0,05 мм переміщення різця по "
                       "радіусу).",
                       again}
        << QStringList{"parts_outside_drawing"} << QStringList{lowOutside} << 2;

    QTest::newRow("quality fails, dial 0,03")
        << Input({.division = 0, .parts = low}) << QStringList{}
        << QStringList{"Δ = D налаг − D̄ = 0,158 мм на діаметр: перемістіть різець на |Δ| / 2 = "
                       "0,079 мм по радіусу від осі деталі.",
                       "Це 3 поділки лімба (одна поділка лімба = 0,03 мм переміщення різця по "
                       "радіусу).",
                       again}
        << QStringList{"parts_outside_drawing"} << QStringList{lowOutside} << 3;

    // Quality holds but the parts lie tightly 0,028 mm under the set-up size: Student's test fails
    // and the move of 0,014 mm is under half a division of 0,05 mm.
    QTest::newRow("accuracy fails, move under half a division")
        << Input({.parts = {"39,885", "39,89", "39,895", "39,89", "39,885", "39,895"}})
        << QStringList{}
        << QStringList{"Δ = D налаг − D̄ = 0,028 мм на діаметр: перемістіть різець на |Δ| / 2 = "
                       "0,014 мм по радіусу від осі деталі.",
                       "Це менше половини поділки лімба (одна поділка лімба = 0,05 мм "
                       "переміщення різця по радіусу): цим способом таке переміщення не "
                       "встановити, потрібен точніший спосіб налагодження.",
                       again}
        << QStringList{} << QStringList{} << 0;

    QTest::newRow("indicator stop 0,002, divisions")
        << Input({.method = 1, .division = 1, .c = "0,002", .parts = low}) << QStringList{}
        << QStringList{"Δ = D налаг − D̄ = 0,132 мм на діаметр: перемістіть різець на |Δ| / 2 = "
                       "0,066 мм по радіусу від осі деталі.",
                       "Це 33 поділки індикатора (одна поділка індикатора = 0,002 мм переміщення "
                       "різця по радіусу).",
                       again}
        << QStringList{"parts_outside_drawing"} << QStringList{lowOutside} << 33;

    QTest::newRow("rigid stop, millimetres only")
        << Input({.method = 2, .parts = low}) << QStringList{}
        << QStringList{"Δ = D налаг − D̄ = 0,162 мм на діаметр: перемістіть різець на |Δ| / 2 = "
                       "0,081 мм по радіусу від осі деталі.",
                       again}
        << QStringList{"parts_outside_drawing", "setup_tolerance"}
        << QStringList{lowOutside, "T налаг = 0,068 мм > T − 6S = 0,064 мм"} << -1;

    QTest::newRow("coarse dial, millimetres only")
        << Input({.division = 2, .parts = low}) << QStringList{}
        << QStringList{"Δ = D налаг − D̄ = 0,167 мм на діаметр: перемістіть різець на |Δ| / 2 = "
                       "0,084 мм по радіусу від осі деталі.",
                       again}
        << QStringList{"parts_outside_drawing", "setup_tolerance"}
        << QStringList{lowOutside, "T налаг = 0,078 мм > T − 6S = 0,064 мм"} << -1;

    // A bore turned too large: the mean lies above the set-up size, the cutter goes in.
    QTest::newRow("internal surface, towards the axis")
        << Input({.surface = SurfaceInternal,
                  .parts = {"39,98", "40,00", "39,99", "39,99", "39,98", "40,00"}})
        << QStringList{}
        << QStringList{"Δ = D налаг − D̄ = −0,068 мм на діаметр: перемістіть різець на |Δ| / 2 = "
                       "0,034 мм по радіусу до осі деталі.",
                       "Це 1 поділка лімба (одна поділка лімба = 0,05 мм переміщення різця по "
                       "радіусу).",
                       again}
        << QStringList{} << QStringList{} << 1;

    // A slip is the message: no move, no divisions, no capability drawn from its spread.
    QTest::newRow("slip outside the drawing")
        << Input({.parts = {"39,87", "39,95", "39,91", "398,9", "39,97", "39,96"}}) << QStringList{}
        << QStringList{"Перевірте введення: D4 = 398,9 мм лежить далеко за межами креслення "
                       "39,84…40 мм (далі ніж на T = 0,160 мм від ближчої межі), найімовірніше, "
                       "це помилка набору. Доки значення не перевірено, налагодження оцінити не "
                       "можна: переміщення різця не визначено.",
                       "Виправте значення або підтвердьте його вимірюванням і виконайте "
                       "розрахунок знову."}
        << QStringList{"outside_drawing"}
        << QStringList{"D4 = 398,9 мм далеко за межами креслення 39,84…40 мм: перевірте введення."}
        << -1;

    // 39,84…39,86 measured with c = 0,05: the set-up band alone is three times the tolerance.
    QTest::newRow("set-up tolerance does not fit")
        << Input({.dNb = "39,86", .parts = {"39,85", "39,85", "39,86", "39,84", "39,85", "39,85"}})
        << QStringList{} << QStringList{}
        << QStringList{"capability", "setup_outside_drawing", "setup_tolerance"}
        << QStringList{"Cp = T / (6·S факт) = 0,53",
                       "Розмір налагодження D налаг = 39,876 мм лежить за межами креслення "
                       "39,84…39,86 мм",
                       "T налаг = 0,060 мм > T − 6S = 0,008 мм"}
        << 0;

    QTest::newRow("c = 0")
        << Input({.c = "0"}) << QStringList{} << QStringList{acceptedWithShare}
        << QStringList{"capability", "instrument"}
        << QStringList{"Cp", "Ціна поділки вимірювального інструмента c = 0 мм має бути більшою "
                             "за нуль"}
        << -1;
}

void TestReport::wholeRuns() {
    QFETCH(CalculationInput, input);
    QFETCH(QStringList, worked);
    QFETCH(QStringList, advice);
    QFETCH(QStringList, warningIds);
    QFETCH(QStringList, warningParts);
    QFETCH(int, divisions);

    const CalculationOutcome outcome = RunCalculation(TSetupData{}, input, ",");
    QVERIFY(outcome.go);
    const Report report = BuildReport(input, outcome, ",");
    QVERIFY(report.complete);

    if (!worked.isEmpty()) {
        QCOMPARE(CoreTexts::WorkedText(report).split('\n', Qt::SkipEmptyParts), worked);
    }
    if (!advice.isEmpty()) {
        QCOMPARE(CoreTexts::Advice(report), advice);
    }
    QCOMPARE(report.accepted,
             report.suspects.empty() && outcome.quality.pass && outcome.accuracy.pass);
    QCOMPARE(WarningIds(report), warningIds);
    QCOMPARE(warningParts.size(), qsizetype(report.warnings.size()));
    for (qsizetype i = 0; i < warningParts.size(); ++i) {
        const QString text = CoreTexts::Text(report.warnings[i].text, ",");
        QVERIFY2(text.contains(warningParts[i]), qPrintable(text));
    }
    QCOMPARE(report.divisions, divisions);
    // The advice text lists the advice, then every warning.
    const QStringList adviceLines = CoreTexts::AdviceText(report).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(adviceLines.size(), qsizetype(report.advice.size() + report.warnings.size()));

    // The program's own texts write a negative number with the minus sign; only the conditions'
    // value lines keep the hyphen.
    static const QRegularExpression hyphenNumber(QStringLiteral("-\\d"));
    QStringList own = CoreTexts::Advice(report);
    for (const ReportWarning& warning : report.warnings)
        own << CoreTexts::Text(warning.text, ",");
    for (const ReportStep& step : report.steps) {
        if (!step.verdict)
            own << CoreTexts::StepText(step, ",");
    }
    for (const QString& text : own)
        QVERIFY2(!text.contains(hyphenNumber), qPrintable(text));
}

void TestReport::slipsAreNotJudged_data() {
    QTest::addColumn<CalculationInput>("input");
    QTest::addColumn<QList<int>>("parts");    // the suspected fields, 0 for D1
    QTest::addColumn<QString>("named");       // how the advice names them
    QTest::addColumn<bool>("conditionsPass"); // both conditions hold on the numbers as typed

    const std::vector<const char*> base{"39,87", "39,95", "39,91", "39,89", "39,97", "39,96"};
    auto with = [&](std::vector<const char*> parts, int at, const char* value) {
        parts[std::size_t(at)] = value;
        return parts;
    };
    QTest::newRow("397,7 typed for 39,77") << Input({.parts = with(base, 1, "397,7")})
                                           << QList<int>{1} << "D2 = 397,7 мм лежить" << false;
    QTest::newRow("a digit lost: 3,991") << Input({.parts = with(base, 4, "3,991")})
                                         << QList<int>{4} << "D5 = 3,991 мм лежить" << false;
    // 39,84 − 0,16 = 39,68: just below counts, just above (and the limit itself) does not.
    QTest::newRow("just farther than T below") << Input({.parts = with(base, 0, "39,679")})
                                               << QList<int>{0} << "D1 = 39,679 мм лежить" << true;
    QTest::newRow("two slips, the ninth part too")
        << Input({.parts = {"39,87", "399,5", "39,91", "39,89", "39,97", "39,96", "39,9", "39,92",
                            "0,3992"}})
        << QList<int>{1, 8} << "D2 = 399,5 мм, D9 = 0,3992 мм лежать" << false;
    // Nine good parts and one just past D нб + T: the mean and the spread still pass both
    // conditions, yet the set-up must not be accepted on a typing slip.
    QTest::newRow("a slip that the conditions would pass")
        << Input({.parts = {"39,92", "39,91", "39,93", "39,92", "39,91", "39,92", "39,93", "39,92",
                            "39,91", "40,17"}})
        << QList<int>{9} << "D10 = 40,17 мм лежить" << true;
    QTest::newRow("within T is judged")
        << Input({.parts = with(base, 0, "39,69")}) << QList<int>{} << "" << true;
}

void TestReport::slipsAreNotJudged() {
    QFETCH(CalculationInput, input);
    QFETCH(QList<int>, parts);
    QFETCH(QString, named);
    QFETCH(bool, conditionsPass);
    const CalculationOutcome outcome = RunCalculation(TSetupData{}, input, ",");
    QVERIFY(outcome.go);
    QCOMPARE(outcome.quality.pass && outcome.accuracy.pass, conditionsPass);
    const Report report = BuildReport(input, outcome, ",");

    QList<int> suspected;
    for (const ReportSuspect& suspect : report.suspects) {
        suspected << suspect.part;
        // The field's own text names it and says the same as the advice.
        const QString text = CoreTexts::Text(suspect.text, ",");
        QVERIFY2(
            text.startsWith(QStringLiteral("Перевірте введення: D%1 = ").arg(suspect.part + 1)),
            qPrintable(text));
        QVERIFY(text.endsWith(QStringLiteral("Доки значення не перевірено, налагодження оцінити "
                                             "не можна.")));
    }
    QCOMPARE(suspected, parts);
    QCOMPARE(report.Judged(), parts.isEmpty());
    if (parts.isEmpty()) {
        QVERIFY(report.inputCheck.empty());
        QVERIFY(CoreTexts::Text(report.advice.front(), ",").startsWith(QStringLiteral("Δ = ")) ||
                report.accepted);
        return;
    }
    // The advice starts with the check, moves nothing and counts no divisions.
    QVERIFY(!report.accepted);
    QCOMPARE(report.divisions, -1);
    QVERIFY(report.advice.front() == report.inputCheck);
    const QString advice = CoreTexts::AdviceText(report);
    QVERIFY2(advice.startsWith(QStringLiteral("Перевірте введення: ") + named), qPrintable(advice));
    QVERIFY(!advice.contains(QStringLiteral("перемістіть")));
    QVERIFY(!advice.contains(QStringLiteral("поділ")));
    QVERIFY(!advice.contains(QStringLiteral("прийнято")));
    // Every slip is also a warning, each a sentence of its own.
    QCOMPARE(WarningIds(report).count(QStringLiteral("outside_drawing")), parts.size());
    for (const ReportWarning& warning : report.warnings)
        QVERIFY(CoreTexts::Text(warning.text, ",").endsWith(QLatin1Char('.')));
    // Shown, the slips' warnings are one line that names each of them, and no line comes twice.
    const QStringList shown = CoreTexts::WarningLines(report);
    const QStringList far = shown.filter(QStringLiteral("далеко за межами креслення"));
    QCOMPARE(far.size(), 1);
    for (const ReportSuspect& suspect : report.suspects)
        QVERIFY(far.first().contains(QStringLiteral("D%1 = ").arg(suspect.part + 1)));
    const QStringList all = CoreTexts::AdviceText(report).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), all.size());
    // The worked solution closes with the same words.
    const QStringList worked = CoreTexts::WorkedText(report).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(worked.last(), CoreTexts::Text(report.inputCheck, ","));
}

void TestReport::defaultExampleStructure() {
    const CalculationInput input = Input({});
    const CalculationOutcome outcome = RunCalculation(TSetupData{}, input, ",");
    const Report report = BuildReport(input, outcome, ",");

    // The protocol sets the parts of each step apart; the line is their join.
    const ReportStep& t = report.steps.front();
    QCOMPARE(t.id, std::string("T"));
    QCOMPARE(CoreTexts::Utf8(t.formula, ","), std::string("T = D нб − D нм"));
    QCOMPARE(t.substituted, std::string("40 − 39,84"));
    QCOMPARE(CoreTexts::Utf8(t.result, ","), std::string("0,160 мм"));
    // 39,84 … 40 on the external surface are exactly the limits of 40 h11.
    QCOMPARE(CoreTexts::Utf8(t.note, ","), std::string("IT11, 40 h11"));

    // The conditions carry the calculation's own value lines and verdicts.
    QStringList ids;
    for (const ReportStep& step : report.steps)
        ids << QString::fromStdString(step.id);
    QCOMPARE(ids, (QStringList{"T", "S", "E_vym", "E_reg", "E_rozr", "T_nalag", "D_nalag", "D_ser",
                               "quality", "S_fakt", "t_rozr", "t_teor", "accuracy"}));
    const ReportStep& quality = report.steps[8];
    QCOMPARE(CoreTexts::Utf8(quality.result, ","), outcome.qualityLine);
    QVERIFY(quality.verdict.has_value());
    QVERIFY(quality.verdict->pass);
    QCOMPARE(CoreTexts::Utf8(report.steps[12].result, ","), outcome.accuracyLine);

    // The numbers behind the advice, unrounded.
    QCOMPARE(report.delta, outcome.record.D_nalag - outcome.record.D_ser);
    QCOMPARE(report.radialMove, report.delta / 2);
    QVERIFY(report.capabilityKnown);
    QVERIFY(qAbs(report.cp - 0.16 / (6 * outcome.record.S_fakt)) < 1e-12);
    QVERIFY(qAbs(report.cpk - (40 - outcome.record.D_ser) / (3 * outcome.record.S_fakt)) < 1e-12);

    // The inputs as read, for the protocol's table.
    QCOMPARE(report.inputs.user, std::string("Петренко"));
    QCOMPARE(report.inputs.surface, std::string("зовнішня"));
    QCOMPARE(Lines(report.inputs.d),
             (QStringList{"39,87", "39,95", "39,91", "39,89", "39,97", "39,96"}));
    QCOMPARE(report.inputs.c, std::string("0,05"));
    QCOMPARE(report.inputs.division, std::string("0,05"));

    // A point locale writes points everywhere.
    const Report point = BuildReport(input, RunCalculation(TSetupData{}, input, "."), ".");
    QCOMPARE(CoreTexts::StepText(point.steps[1], ".").toStdString(),
             std::string("S = 0.1·T = 0.1·0.160 = 0.0160 мм"));
}

void TestReport::acceptedLineSaysWhatTheSpreadDoes_data() {
    QTest::addColumn<CalculationInput>("input");
    QTest::addColumn<QString>("share"); // as the line writes it; "" for a line without one
    QTest::newRow("default example: Cp and Cpk below 1") << Input({}) << "близько 5,2 %";
    QTest::newRow("c = 0: the same parts") << Input({.c = "0"}) << "близько 5,2 %";
    // Tight parts round the set-up size: Cp ≈ 4,8, nothing to add to "accepted".
    QTest::newRow("a capable spread")
        << Input({.parts = {"39,91", "39,92", "39,915", "39,92", "39,925", "39,915"}}) << "";
}

void TestReport::acceptedLineSaysWhatTheSpreadDoes() {
    QFETCH(CalculationInput, input);
    QFETCH(QString, share);
    const CalculationOutcome outcome = RunCalculation(TSetupData{}, input, ",");
    const Report report = BuildReport(input, outcome, ",");
    QVERIFY(report.accepted);
    QVERIFY(report.capabilityKnown);
    const QString line = CoreTexts::Text(report.advice.front(), ",");
    QVERIFY(line.startsWith(QStringLiteral("Налагодження прийнято: можна обробляти партію.")));
    QCOMPARE(report.advice.size(), std::size_t(1));
    // The share from the normal model with D̄ and S факт, checked against the C library's erfc.
    const TSetupData& r = outcome.record;
    const double expected = 0.5 * std::erfc((r.D_ser - r.D_nm) / r.S_fakt / std::sqrt(2.0)) +
                            0.5 * std::erfc((r.D_nb - r.D_ser) / r.S_fakt / std::sqrt(2.0));
    QVERIFY2(std::fabs(report.outOfToleranceShare - expected) < 1e-12,
             qPrintable(QString::number(report.outOfToleranceShare, 'g', 17)));
    QCOMPARE(report.cp < 1 || report.cpk < 1, !share.isEmpty());
    if (share.isEmpty()) {
        QCOMPARE(line, QStringLiteral("Налагодження прийнято: можна обробляти партію."));
        return;
    }
    // Both things in one line: accepted, and a share of the batch out of tolerance, with the
    // caveat of a few parts.
    QVERIFY2(line.contains(QStringLiteral("виведе за допуск ") + share + " деталей партії"),
             qPrintable(line));
    QVERIFY(line.contains(QStringLiteral("за нормальним розподілом")));
    QVERIFY(line.contains(QStringLiteral("за %1 пробними деталями лише приблизна").arg(r.N)));
    QVERIFY(!line.contains(QStringLiteral("inf")) && !line.contains(QStringLiteral("nan")));
}

void TestReport::partsOutsideTheDrawing_data() {
    QTest::addColumn<CalculationInput>("input");
    QTest::addColumn<QString>("warning"); // the parts_outside_drawing text; "" for none
    // Every part above D нб = 39,9, none farther than T = 0,1 from it: real parts, all scrap.
    QTest::newRow("39,8…39,9, seven parts 39,95–39,99")
        << Input({.dNm = "39,8",
                  .dNb = "39,9",
                  .parts = {"39,95", "39,96", "39,97", "39,98", "39,99", "39,96", "39,97"}})
        << "Поза межами креслення 39,8…39,9 мм — усі 7 пробних деталей: D1 = 39,95 мм, D2 = "
           "39,96 мм, D3 = 39,97 мм, D4 = 39,98 мм, D5 = 39,99 мм, D6 = 39,96 мм, D7 = 39,97 мм; "
           "ці деталі — брак.";
    QTest::newRow("one of six")
        << Input({.parts = {"39,87", "39,95", "39,91", "39,89", "40,01", "39,96"}})
        << "Поза межами креслення 39,84…40 мм — 1 з 6 пробних деталей: D5 = 40,01 мм; ця деталь "
           "— брак.";
    QTest::newRow("on the limits is inside")
        << Input({.parts = {"39,84", "39,95", "39,91", "39,89", "40", "39,96"}}) << "";
    // A slip is told as a slip, not counted again as scrap.
    QTest::newRow("a slip beside a part outside")
        << Input({.parts = {"39,87", "397,7", "39,91", "39,89", "40,01", "39,96"}})
        << "Поза межами креслення 39,84…40 мм — 1 з 6 пробних деталей: D5 = 40,01 мм; ця деталь "
           "— брак.";
}

void TestReport::partsOutsideTheDrawing() {
    QFETCH(CalculationInput, input);
    QFETCH(QString, warning);
    const CalculationOutcome outcome = RunCalculation(TSetupData{}, input, ",");
    QVERIFY(outcome.go);
    const Report report = BuildReport(input, outcome, ",");
    QStringList texts;
    for (const ReportWarning& w : report.warnings) {
        if (w.id == "parts_outside_drawing")
            texts << CoreTexts::Text(w.text, ",");
    }
    QCOMPARE(texts, warning.isEmpty() ? QStringList{} : QStringList{warning});
    // Scrap among the test parts is never accepted silently.
    if (!warning.isEmpty() && report.accepted)
        QVERIFY(CoreTexts::AdviceText(report).contains(warning));
}

void TestReport::stepLines_data() {
    QTest::addColumn<CalculationInput>("input");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("line");
    QTest::newRow("internal set-up size")
        << Input({.surface = SurfaceInternal}) << "D_nalag"
        << "D налаг = D нб − 3S − 0,5·T налаг = 40 − 3·0,0160 − 0,5·0,061 = 39,922 мм";
    QTest::newRow("rigid stop has no division")
        << Input({.method = 2}) << "E_reg"
        << "ε рег = 0,0350 мм (з таблиці: за жорстким упором)";
    QTest::newRow("indicator stop division")
        << Input({.method = 1, .division = 0}) << "E_reg"
        << "ε рег = 0,0125 мм (з таблиці: за індикаторним упором, ціна поділки 0,01)";
    QTest::newRow("five parts") << Input({.parts = {"39,87", "39,95", "39,91", "39,89", "39,97"}})
                                << "t_teor"
                                << "tα(n = 5) = 2,780 (з таблиці Стьюдента)";
    QTest::newRow("limits typed with points and zeros")
        << Input({.dNm = "39.840", .dNb = "40.00"}) << "T"
        << "T = D нб − D нм = 40 − 39,84 = 0,160 мм (IT11, 40 h11)";
    QTest::newRow("limits of no code") << Input({.dNm = "39,85"}) << "T"
                                       << "T = D нб − D нм = 40 − 39,85 = 0,150 мм";
    QTest::newRow("a hole's code on the internal surface")
        << Input({.surface = SurfaceInternal, .dNm = "25", .dNb = "25,021"}) << "T"
        << "T = D нб − D нм = 25,021 − 25 = 0,021 мм (IT7, 25 H7)";
    QTest::newRow("c = 0") << Input({.c = "0"}) << "E_vym"
                           << "ε вим = ± c = ± 0,000 мм";
}

void TestReport::stepLines() {
    QFETCH(CalculationInput, input);
    QFETCH(QString, id);
    QFETCH(QString, line);
    const CalculationOutcome outcome = RunCalculation(TSetupData{}, input, ",");
    QVERIFY(outcome.go);
    const Report report = BuildReport(input, outcome, ",");
    for (const ReportStep& step : report.steps) {
        if (QString::fromStdString(step.id) == id) {
            QCOMPARE(CoreTexts::StepText(step, ","), line);
            return;
        }
    }
    QFAIL("no such step");
}

void TestReport::stoppedRunHasNoReport() {
    CalculationInput input = Input({});
    input.d[2].text = "39,9x";
    const CalculationOutcome outcome = RunCalculation(TSetupData{}, input, ",");
    QVERIFY(!outcome.go);
    const Report report = BuildReport(input, outcome, ",");
    QVERIFY(!report.complete);
    QVERIFY(report.steps.empty());
    QVERIFY(report.advice.empty());
    QVERIFY(report.warnings.empty());
    QVERIFY(CoreTexts::WorkedText(report).isEmpty());
}

void TestReport::inputsWrittenAsRead_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 40.0 << "40";
    QTest::newRow("typed with a point") << 39.84 << "39,84";
    QTest::newRow("trailing zeros dropped") << 0.050 << "0,05";
    QTest::newRow("negative") << -1.5 << "-1,5";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("tiny") << 1e-9 << "1e-09";
    QTest::newRow("huge") << 1e300 << "1e+300";
}

void TestReport::inputsWrittenAsRead() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatInput(value, ",")), text);
}

QTEST_APPLESS_MAIN(TestReport)
#include "test_report.moc"
