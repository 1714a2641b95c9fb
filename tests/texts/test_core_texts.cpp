#include "core/InstrumentReading.h"
#include "core/LimitsNotation.h"
#include "core/Message.h"
#include "core/Report.h"
#include "core/Variants.h"
#include "tests/core/InstrumentLines.h"
#include "tests/core/LimitsRefusals.h"
#include "tests/support/DefaultExample.h"
#include "texts/CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>

Q_DECLARE_METATYPE(Message)
Q_DECLARE_METATYPE(variants::Options)
Q_DECLARE_METATYPE(CalculationInput)

namespace {

using Id = MessageId;

// The numbers of a text in their order, as written ("0,160", "−0,068", "5,2").
QStringList Numbers(const QString& text) {
    static const QRegularExpression number(QStringLiteral("[−-]?\\d+(?:[.,]\\d+)?"));
    QStringList numbers;
    for (auto match = number.globalMatch(text); match.hasNext();)
        numbers << match.next().captured();
    return numbers;
}

const QRegularExpression& Cyrillic() {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return cyrillic;
}

// The English catalogue, installed while it lives.
class English {
public:
    English() {
        loaded = translator.load(QStringLiteral(KELVORN_TEXTS_EN_QM));
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    ~English() { QCoreApplication::removeTranslator(&translator); }
    bool loaded = false;

private:
    QTranslator translator;
};

Message Refusal(const char* text) {
    return ReadDrawingLimits(text).error;
}

Message Description(const char* text) {
    const LimitsReading reading = ReadDrawingLimits(text);
    return reading.ok() ? DescribeLimits(*reading.limits).oneLine() : reading.error;
}

variants::Options Refused(void (*change)(variants::Options&)) {
    variants::Options options;
    change(options);
    return options;
}

} // namespace

class TestCoreTexts : public QObject {
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void englishReport();
    void limitsRefusals();
    void instrumentRefusals();
    void variantsRefusals_data();
    void variantsRefusals();
    void englishWords_data();
    void englishWords();
    void englishSaysTheSame_data();
    void englishSaysTheSame();
};

void TestCoreTexts::words_data() {
    QTest::addColumn<Message>("message");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");

    QTest::newRow("no message") << Message{} << ","
                                << "";
    QTest::newRow("a verdict") << Message{Id::QualityPass} << ","
                               << "Унова виконується, отже налагоджування якісне!";
    QTest::newRow("a result label keeps the hyphen-minus")
        << Message{Id::ResultMillimetres, {Argument::Fixed(-0.0685, 3, false)}} << ","
        << "= -0,069 мм";
    QTest::newRow("the report's own numbers take the minus sign")
        << Message{Id::Millimetres, {Argument::Fixed(-0.0685, 3)}} << ","
        << "−0,069 мм";
    QTest::newRow("the decimal separator is the caller's")
        << Message{Id::Millimetres, {Argument::Fixed(39.918, 3)}} << "."
        << "39.918 мм";
    QTest::newRow("a typed number, shortest")
        << Message{Id::MarkPart, {Argument::Integer(3), Argument::Shortest(39.93)}} << ","
        << "Деталь 3: D = 39,93 мм";
    QTest::newRow("a typed text is put in as it is, its %2 too")
        << Message{Id::NumberStrayCharacter, {Argument::Verbatim("%2"), Argument::Integer(4)}}
        << ","
        << "Не число: зайвий символ «%2» у позиції 4";
    QTest::newRow("nested messages and a list")
        << Message{Id::OutsideDrawing,
                   {Argument::Of(
                        {Id::List,
                         {Argument::Of(
                              {Id::PartValue, {Argument::Integer(2), Argument::Shortest(399.5)}}),
                          Argument::Of({Id::PartValue,
                                        {Argument::Integer(9), Argument::Shortest(0.3992)}})}}),
                    Argument::Of(
                        {Id::Drawing, {Argument::Shortest(39.84), Argument::Shortest(40)}})}}
        << ","
        << "D2 = 399,5 мм, D9 = 0,3992 мм далеко за межами креслення 39,84…40 мм: перевірте "
           "введення.";
    // Ukrainian counts without a catalogue: 1, 21 поділка; 2–4, 22 поділки; 5–20, 111 поділок.
    const Message one{Id::OneDivisionDial, {Argument::Shortest(0.05)}};
    const auto divisions = [&](long long count) {
        return Message{Id::DivisionsDial, {Argument::Integer(count), Argument::Of(one)}};
    };
    const QString travel =
        QStringLiteral("(одна поділка лімба = 0,05 мм переміщення різця по радіусу).");
    QTest::newRow("1 division") << divisions(1) << ","
                                << "Це 1 поділка лімба " + travel;
    QTest::newRow("3 divisions") << divisions(3) << ","
                                 << "Це 3 поділки лімба " + travel;
    QTest::newRow("5 divisions") << divisions(5) << ","
                                 << "Це 5 поділок лімба " + travel;
    QTest::newRow("12 divisions") << divisions(12) << ","
                                  << "Це 12 поділок лімба " + travel;
    QTest::newRow("21 divisions") << divisions(21) << ","
                                  << "Це 21 поділка лімба " + travel;
    QTest::newRow("22 divisions") << divisions(22) << ","
                                  << "Це 22 поділки лімба " + travel;
    QTest::newRow("111 divisions") << divisions(111) << ","
                                   << "Це 111 поділок лімба " + travel;

    // Limits from a drawing's notation: what they are, and refusals with their positions.
    QTest::newRow("a shaft's code described")
        << Description("40 h11") << ","
        << "вал, IT11 = 160 мкм, es = 0 мкм, ei = −160 мкм, D нм = 39,84 мм, D нб = 40 мм";
    QTest::newRow("a hole's code described with a point")
        << Description("25 H7") << "."
        << "отвір, IT7 = 21 мкм, ES = 21 мкм, EI = 0 мкм, D нм = 25 мм, D нб = 25.021 мм";
    QTest::newRow("written deviations described")
        << Description("40 +0,021/-0,005") << "."
        << "T = 0.026 мм, верхнє +0.021 мм, нижнє −0.005 мм, D нм = 39.995 мм, D нб = 40.021 мм";
    QTest::newRow("a Cyrillic letter refused where it stands") << Refusal("40 Н7Д") << ","
                                                               << "Зайвий символ «Д» у позиції 6";
    QTest::newRow("a letter defined between two sizes")
        << Message{Id::LimitsSizesBetween,
                   {Argument::Verbatim("za"), Argument::Integer(3), Argument::Integer(500)}}
        << ","
        << "za визначено лише для розмірів понад 3 мм і до 500 мм";

    // Exercise variants and instrument lines.
    QTest::newRow("variants that cannot be made name the failing condition")
        << Message{Id::VariantsImpossible,
                   {Argument::Verbatim("10 h6"), Argument::Integer(5), Argument::Integer(10),
                    Argument::Of(variants::FailingText(variants::Failing::Both))}}
        << ","
        << "З позначеннями 10 h6 і 5–10 деталями не вдається скласти варіант, у якому не "
           "виконуються обидві умови, без попереджень програми; додайте позначення з ширшим "
           "допуском або змініть частки.";
    QTest::newRow("an instrument's line quoted") << ReadInstrumentLine("ab\xff\x01"
                                                                       "c")
                                                        .refusal
                                                 << ","
                                                 << "«ab??c»: не число";
    QTest::newRow("an instrument's line cut short")
        << ReadInstrumentLine(std::string(100, 'x')).refusal << ","
        << "«" + QString(40, QLatin1Char('x')) + "…»: не число";
    QTest::newRow("an endless instrument line")
        <<
        [] {
            InstrumentLineReader reader;
            const std::vector<InstrumentReading> refused =
                reader.Feed(std::string(InstrumentLineReader::kMaxLine + 1, '~'));
            return refused.empty() ? Message{} : refused.front().refusal;
        }()
        << ","
        << "«" + QString(40, QLatin1Char('~')) + "…»: рядок довший за 256 байтів без кінця рядка";

    // The lists' items by index; an index out of range gives no words.
    QTest::newRow("the internal surface") << Message{Id::SurfaceItem, {Argument::Integer(1)}} << ","
                                          << "внутрішня";
    QTest::newRow("the rigid stop in a note")
        << Message{Id::NoteFromTable,
                   {Argument::Of(Message{Id::MethodItem, {Argument::Integer(2)}})}}
        << ","
        << "з таблиці: за жорстким упором";
    QTest::newRow("a method out of range") << Message{Id::MethodItem, {Argument::Integer(3)}} << ","
                                           << "";
}

void TestCoreTexts::words() {
    QFETCH(Message, message);
    QFETCH(QString, separator);
    QFETCH(QString, text);
    QCOMPARE(CoreTexts::Text(message, separator.toStdString()), text);
}

// With the English catalogue the report of the typed example reads in English with the same
// numbers, in the same order.
void TestCoreTexts::englishReport() {
    CalculationInput input = DefaultInput();
    input.method.itemText = "by the dial"; // the list's item, as an English window shows it
    const CalculationOutcome outcome = RunCalculation(TSetupData{}, input, ",");
    QVERIFY(outcome.go);
    const Report report = BuildReport(input, outcome, ",");
    const QString worked = CoreTexts::WorkedText(report);
    const QString advice = CoreTexts::AdviceText(report);
    // Parts below the set-up band with the dial-indicator stop: a move of many divisions.
    CalculationInput low = DefaultInput({"39,84", "39,85", "39,86", "39,85", "39,84", "39,86"});
    low.method = {MethodIndicator, "against a dial-indicator stop", true};
    low.division = {1, "0,002", true};
    const CalculationOutcome moved = RunCalculation(TSetupData{}, low, ",");
    const Report moveReport = BuildReport(low, moved, ",");
    const QString moveAdvice = CoreTexts::AdviceText(moveReport);
    QVERIFY(moveReport.divisions > 1);

    QTranslator english;
    QVERIFY2(english.load(QStringLiteral(KELVORN_TEXTS_EN_QM)), KELVORN_TEXTS_EN_QM);
    QCoreApplication::installTranslator(&english);
    const QString englishWorked = CoreTexts::WorkedText(report);
    const QString englishAdvice = CoreTexts::AdviceText(report);
    const QString englishMove = CoreTexts::AdviceText(moveReport);
    QCoreApplication::removeTranslator(&english);

    QVERIFY2(englishWorked.startsWith(
                 QStringLiteral("T = D max − D min = 40 − 39,84 = 0,160 mm (IT11, 40 h11)\n")),
             qPrintable(englishWorked));
    QVERIFY(englishWorked.contains(
        QStringLiteral("ε pos = 0,0225 mm (from the table: by the dial, division value 0,05)")));
    QVERIFY(
        englishAdvice.startsWith(QStringLiteral("Set-up accepted: the batch can be machined.")));
    QVERIFY2(englishMove.contains(
                 QStringLiteral("This is %1 indicator divisions (one indicator division = "
                                "0,002 mm of radial cutter travel).")
                     .arg(moveReport.divisions)),
             qPrintable(englishMove));
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    for (const QString& text : {englishWorked, englishAdvice, englishMove})
        QVERIFY2(!text.contains(cyrillic), qPrintable(text));
    QCOMPARE(Numbers(englishWorked), Numbers(worked));
    QCOMPARE(Numbers(englishAdvice), Numbers(advice));
    QCOMPARE(Numbers(englishMove), Numbers(moveAdvice));
    // Without the catalogue the words are Ukrainian again.
    QCOMPARE(CoreTexts::WorkedText(report), worked);
}

// Every refused notation: its Ukrainian words exactly; in English, the same position and no
// Ukrainian word left.
void TestCoreTexts::limitsRefusals() {
    for (const LimitsRefusalCase& c : kLimitsRefusals) {
        const Message error = ReadDrawingLimits(c.text).error;
        QCOMPARE(CoreTexts::Text(error), QString::fromUtf8(c.error));
        English english;
        QVERIFY(english.loaded);
        const QString words = CoreTexts::Text(error);
        QVERIFY2(!words.isEmpty() && !words.contains(Cyrillic()), qPrintable(words));
        if (c.position > 0)
            QVERIFY2(words.endsWith(QStringLiteral(" at position %1").arg(c.position)),
                     qPrintable(words));
    }
}

// Every refused instrument line: the reason in Ukrainian; in English no Ukrainian word unless the
// line itself has one.
void TestCoreTexts::instrumentRefusals() {
    for (const InstrumentLineCase& line : kInstrumentLines) {
        if (line.value)
            continue;
        const InstrumentReading reading = ReadInstrumentLine(line.line);
        const QString words = CoreTexts::Text(reading.refusal);
        QVERIFY2(words.contains(QString::fromUtf8(line.because)), qPrintable(words));
        QVERIFY2(words.startsWith(QStringLiteral("«")), qPrintable(words));
        English english;
        QVERIFY(english.loaded);
        const QString englishWords = CoreTexts::Text(reading.refusal);
        QVERIFY2(englishWords.startsWith(QStringLiteral("“")), qPrintable(englishWords));
        if (!QString::fromUtf8(line.line).contains(Cyrillic()))
            QVERIFY2(!englishWords.contains(Cyrillic()), qPrintable(englishWords));
    }
}

void TestCoreTexts::variantsRefusals_data() {
    QTest::addColumn<variants::Options>("options");
    QTest::addColumn<QString>("fragment");
    using variants::Options;
    QTest::newRow("no variants") << Refused([](Options& o) { o.count = 0; })
                                 << "Кількість варіантів має бути від 1 до ";
    QTest::newRow("too few parts") << Refused([](Options& o) { o.minParts = 4; })
                                   << "Кількість пробних деталей має бути від 5 до 10";
    QTest::newRow("no share") << Refused([](Options& o) {
        o.mix = {0, 0, 0, 0};
    }) << "Хоча б одна частка";
    QTest::newRow("a negative share") << Refused([](Options& o) {
        o.mix = {1, -1, 1, 1};
    }) << "Частки варіантів мають бути цілими";
    QTest::newRow("written deviations") << Refused([](Options& o) {
        o.codes = {"40 h11", "40 -0,16"};
    }) << "«40 -0,16» не є позначенням поля допуску ISO 286";
    QTest::newRow("no room for a set-up")
        << Refused([](Options& o) { o.codes = {"10 h6"}; })
        << "З позначеннями 10 h6 і 5–10 деталями не вдається скласти варіант, у якому ";
}

// Options that cannot be met: the reason in Ukrainian, and in English with no Ukrainian word.
void TestCoreTexts::variantsRefusals() {
    QFETCH(variants::Options, options);
    QFETCH(QString, fragment);
    const variants::Generated generated = variants::Generate(options);
    QVERIFY(!generated.ok());
    const QString words = CoreTexts::Text(generated.error);
    QVERIFY2(words.startsWith(fragment), qPrintable(words));
    English english;
    QVERIFY(english.loaded);
    const QString englishWords = CoreTexts::Text(generated.error);
    QVERIFY2(!englishWords.isEmpty() && !englishWords.contains(Cyrillic()),
             qPrintable(englishWords));
}

void TestCoreTexts::englishWords_data() {
    QTest::addColumn<Message>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("a shaft's code described")
        << Description("40 h11")
        << "shaft, IT11 = 160 µm, es = 0 µm, ei = −160 µm, D min = 39,84 mm, D max = 40 mm";
    QTest::newRow("written deviations described")
        << Description("40 ±0,05")
        << "T = 0,1 mm, upper +0,05 mm, lower −0,05 mm, D min = 39,95 mm, D max = 40,05 mm";
    QTest::newRow("a grade's sizes, with the position")
        << Refusal("600 h01") << "IT01 is defined only for sizes up to 500 mm at position 5";
    QTest::newRow("a letter's sizes above a step") << Refusal("20 t6")
                                                   << "t is defined only for sizes above 24 mm "
                                                      "at position 4";
    QTest::newRow("the smallest step keeps its comma")
        << Refusal("40,0000001 h7")
        << "Too many decimals: the smallest step is 0,000001 mm at position 10";
    QTest::newRow("an instrument in inches")
        << ReadInstrumentLine("1.5 in").refusal
        << "“1.5 in”: a value in inches; the program accepts millimetres only — switch the "
           "instrument to mm";
    QTest::newRow("a variant's failing condition")
        << variants::FailingText(variants::Failing::Accuracy)
        << "the accuracy condition is not met";
    QTest::newRow("the external surface")
        << Message{Id::SurfaceItem, {Argument::Integer(0)}} << "external";
    QTest::newRow("the indicator stop in a note")
        << Message{Id::NoteFromTableWithDivision,
                   {Argument::Of(Message{Id::MethodItem, {Argument::Integer(1)}}),
                    Argument::Verbatim("0,002")}}
        << "from the table: against a dial-indicator stop, division value 0,002";
}

// Words in English with the English catalogue, numbers as the core writes them.
void TestCoreTexts::englishWords() {
    QFETCH(Message, message);
    QFETCH(QString, text);
    English english;
    QVERIFY(english.loaded);
    QCOMPARE(CoreTexts::Text(message), text);
}

QTEST_GUILESS_MAIN(TestCoreTexts)
#include "test_core_texts.moc"

// What the advice and the warnings say, in Ukrainian and with the English catalogue, for runs that
// need the cutter moved away from the part axis and towards it, on a shaft and in a bore, and for
// runs with parts outside the drawing: the same direction of the move, the same Δ and the same
// move, each part named with its own number and value. The direction is also the one the numbers
// ask for: D̄ below D налаг (Δ > 0) means a larger diameter, the cutter away from the axis.
void TestCoreTexts::englishSaysTheSame_data() {
    QTest::addColumn<CalculationInput>("input");
    QTest::addColumn<QString>("direction"); // "away", "towards" or "" (no move advised)
    QTest::addColumn<int>("named");         // the parts named by their number and value
    auto run = [](int surface, std::vector<const char*> parts) {
        CalculationInput in = DefaultInput(parts);
        if (surface == SurfaceInternal)
            in.surface = {SurfaceInternal, "внутрішня", true};
        return in;
    };
    const int shaft = SurfaceExternal;
    const int bore = SurfaceInternal;
    QTest::newRow("shaft, parts small: away")
        << run(shaft, {"39,84", "39,85", "39,86", "39,85", "39,84", "39,86"}) << "away" << 0;
    QTest::newRow("shaft, parts large: towards")
        << run(shaft, {"39,99", "39,98", "40", "39,99", "39,98", "39,99"}) << "towards" << 0;
    QTest::newRow("bore, parts small: away")
        << run(bore, {"39,85", "39,86", "39,85", "39,86", "39,85"}) << "away" << 0;
    QTest::newRow("bore, parts large: towards")
        << run(bore, {"39,99", "39,98", "39,99", "39,99", "39,98", "39,99", "39,98"}) << "towards"
        << 0;
    QTest::newRow("shaft, two parts below the drawing: away")
        << run(shaft, {"39,83", "39,85", "39,82", "39,85", "39,86"}) << "away" << 2;
    QTest::newRow("bore, a part above the drawing: towards")
        << run(bore, {"40,01", "39,99", "39,98", "39,99", "39,99"}) << "towards" << 1;
    QTest::newRow("a typing slip: no move")
        << run(shaft, {"39,87", "3995", "39,91", "39,89", "39,97", "39,96"}) << "" << 1;
}

void TestCoreTexts::englishSaysTheSame() {
    QFETCH(CalculationInput, input);
    QFETCH(QString, direction);
    QFETCH(int, named);
    const CalculationOutcome outcome = RunCalculation(TSetupData{}, input, ",");
    QVERIFY(outcome.go);
    const Report report = BuildReport(input, outcome, ",");
    const QString ukrainian = CoreTexts::AdviceText(report);
    QString english;
    {
        English catalogue;
        QVERIFY(catalogue.loaded);
        english = CoreTexts::AdviceText(report);
    }
    QVERIFY2(!english.contains(Cyrillic()), qPrintable(english));

    // The move: its direction in words, Δ and |Δ| / 2 in their places.
    static const QRegularExpression ukrainianMove(
        QStringLiteral("Δ = D налаг − D̄ = (\\S+) мм на діаметр: перемістіть різець на \\|Δ\\| / "
                       "2 = (\\S+) мм по радіусу (від|до) осі деталі\\."));
    static const QRegularExpression englishMove(
        QStringLiteral("Δ = D set − D̄ = (\\S+) mm on the diameter: move the cutter by \\|Δ\\| / "
                       "2 = (\\S+) mm radially, (away from|towards) the part axis\\."));
    const QRegularExpressionMatch uk = ukrainianMove.match(ukrainian);
    const QRegularExpressionMatch en = englishMove.match(english);
    QCOMPARE(uk.hasMatch(), !direction.isEmpty());
    QCOMPARE(en.hasMatch(), !direction.isEmpty());
    if (!direction.isEmpty()) {
        const QString ukDirection = uk.captured(3) == QStringLiteral("від") ? "away" : "towards";
        const QString enDirection =
            en.captured(3) == QStringLiteral("away from") ? "away" : "towards";
        QCOMPARE(ukDirection, direction);
        QCOMPARE(enDirection, ukDirection);
        QCOMPARE(en.captured(1), uk.captured(1)); // Δ
        QCOMPARE(en.captured(2), uk.captured(2)); // the move
        // Δ's sign agrees with the direction.
        QCOMPARE(uk.captured(1).startsWith(QStringLiteral("−")), direction == "towards");
    }

    // Every part named: "D2 = 3995 мм" / "D2 = 3995 mm", the part's number and its typed value.
    auto parts = [](const QString& text, const QString& unit) {
        const QRegularExpression partValue(QStringLiteral("D(\\d+) = ([−-]?[\\d,.]+) ") + unit);
        QList<std::pair<int, QString>> found;
        for (auto m = partValue.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch next = m.next();
            found.append({next.captured(1).toInt(), next.captured(2)});
        }
        return found;
    };
    const auto ukParts = parts(ukrainian, QStringLiteral("мм"));
    const auto enParts = parts(english, QStringLiteral("mm"));
    QCOMPARE(enParts, ukParts);
    for (const auto& [number, value] : ukParts) {
        QVERIFY(number >= 1 && number <= 10);
        const QString typed = QString::fromStdString(input.d[size_t(number - 1)].text);
        QCOMPARE(value.toStdString(), typed.toStdString());
    }
    QSet<int> numbers;
    for (const auto& part : ukParts)
        numbers.insert(part.first);
    QVERIFY2(numbers.size() == named, qPrintable(ukrainian));
}
