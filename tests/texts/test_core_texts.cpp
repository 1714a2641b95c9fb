#include "core/Message.h"
#include "core/Report.h"
#include "tests/support/DefaultExample.h"
#include "texts/CoreTexts.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

Q_DECLARE_METATYPE(Message)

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

} // namespace

class TestCoreTexts : public QObject {
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void englishReport();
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

QTEST_GUILESS_MAIN(TestCoreTexts)
#include "test_core_texts.moc"
