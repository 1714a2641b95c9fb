// The program run as a process with no display: --batch with text and JSON output, bad inputs,
// the floating-point error, refused files, several files, --help and --version, and the exit
// statuses.

#include "cli/CommandLine.h"
#include "core/FloatingPointError.h"
#include "core/InputMessages.h"
#include "files/InputFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/HeadlessRun.h"
#include "tests/support/PinnedLanguage.h"
#include "texts/CoreTexts.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <vector>

namespace {

// The directory comes in as a macro joined to the literal at compile time, so the path does not
// depend on where the test is started.
QString Example() {
    return QStringLiteral(KELVORN_EXAMPLES_DIR "/example.kelvorn.json");
}

// Returns the data without looking at the read's ok flag; initTestCase has already required the
// same file to load. The copy belongs to the caller, so a test may spoil one field of it without
// touching the next test.
InputFileData ExampleData() {
    const InputFileRead read = LoadInputFile(Example());
    return read.data;
}

// Saves the data under the shared temporary directory and hands back the full path, ready to be
// put on a command line. Two tests using one name would overwrite each other's file, so the names
// differ: equal, equal5 and equal-h are separate files.
QString Write(const QTemporaryDir& dir, const QString& name, const InputFileData& data) {
    const QString path = dir.filePath(name);
    SaveInputFile(path, data, nullptr);
    return path;
}

// Output that is not JSON, or whose top level is an array, becomes an empty object here. Lookups
// then give default values and the comparisons in the test fail, with no crash. A run over several
// files prints an array, so severalFiles parses that itself.
QJsonObject Json(const QByteArray& out) {
    return QJsonDocument::fromJson(out).object();
}

// A file that cannot be opened gives a marker instead of an empty array, so a deleted file does
// not compare equal to one that was merely emptied.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// The bytes are on disk when this returns, because the local QFile closes at the end of the
// function; a program started afterwards sees the full content. QVERIFY and QCOMPARE return from
// this helper, not from the test that called it, though the failure is still recorded.
void Put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

// QtTest runs the private slots in the order of declaration. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row. Nearly all of them start the
// program as a child process and judge its exit status, standard output and standard error; the
// last pair calls NeedsNoWindow directly.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void defaultExampleAsJson();
    void defaultExampleAsText();
    void decimalSeparatorOfTheLocale();
    void badInputs();
    void equalParts();
    void slipIsCheckedNotMoved();
    void refusedFile();
    void severalFiles();
    void usageErrors_data();
    void usageErrors();
    void commandRefusals_data();
    void commandRefusals();
    void helpAndVersion();
    void helpHeadings_data();
    void helpHeadings();
    void outputsOnAFullDisk_data();
    void outputsOnAFullDisk();
    void outputOverAnInput_data();
    void outputOverAnInput();
    void standardOutputErrors_data();
    void standardOutputErrors();
    void highestStatusWins();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void noDisplay_data();
    void noDisplay();
    void pinnedLanguageKeepsTheWindowDecision_data();
    void pinnedLanguageKeepsTheWindowDecision();

private:
    // Shared by all the tests and removed with its contents when the test object goes. Files made
    // by one test are still there for the later ones, so a test that lists a directory must allow
    // for them.
    QTemporaryDir dir;
};

// Runs once before everything else, and QtTest skips the other tests if it fails. ExampleData
// relies on this check, as do the tests that pass the example file straight to the program.
void TestCommandLine::initTestCase() {
    QVERIFY(dir.isValid());
    QVERIFY(LoadInputFile(Example()).ok);
}

// The reference run: the results are text rounded for the reader, the values are plain numbers,
// and both must come from the same calculation. For example T_nalag is 0,061 as text and
// 0.0607386… as a number.
void TestCommandLine::defaultExampleAsJson() {
    const Run run = Kelvorn({QStringLiteral("--batch"), Example(), QStringLiteral("--json")});
    QCOMPARE(run.status, 0);
    // A successful run must leave the standard error empty, so that a script can treat any text
    // there as a problem.
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    const QJsonObject json = Json(run.out);
    QCOMPARE(json.value("file").toString(), Example());
    QCOMPARE(json.value("ok").toBool(), true);
    // These are strings, not numbers: the decimal comma and the trailing zeros, as in 0,160, are
    // part of what is checked. A JSON number could carry neither.
    const QJsonObject results = json.value("results").toObject();
    QCOMPARE(results.value("T").toString(), QStringLiteral("0,160"));
    QCOMPARE(results.value("S").toString(), QStringLiteral("0,0160"));
    QCOMPARE(results.value("tcina").toString(), QStringLiteral("± 0,050"));
    QCOMPARE(results.value("E_rozr").toString(), QStringLiteral("0,0065"));
    QCOMPARE(results.value("T_nalag").toString(), QStringLiteral("0,061"));
    QCOMPARE(results.value("D_nalag").toString(), QStringLiteral("39,918"));
    QCOMPARE(results.value("D_ser").toString(), QStringLiteral("39,925"));
    const QJsonObject values = json.value("values").toObject();
    // Full precision: the doubles the calculation stored.
    QCOMPARE(values.value("T").toDouble(), 0.1599999999999966);
    // QCOMPARE on doubles allows a relative difference of about one part in 10^12. That forgives
    // the last bits of the arithmetic but not a value rounded for display: 0.061 here would fail.
    QCOMPARE(values.value("T_nalag").toDouble(), 0.060738695793263991);
    QCOMPARE(values.value("D_nalag").toDouble(), 39.918369347896636);
    QCOMPARE(values.value("E_reg").toDouble(), 0.0225);
    QCOMPARE(values.value("t_teor").toDouble(), 2.57);
    // N must agree with the length of D, and index 5 is the sixth and last part, so a part dropped
    // at the end or a shifted list is noticed.
    QCOMPARE(values.value("N").toInt(), 6);
    QCOMPARE(values.value("D").toArray().size(), 6);
    QCOMPARE(values.value("D").toArray().at(5).toDouble(), 39.96);
    const QJsonObject quality = json.value("quality").toObject();
    // The outer numbers are D_nalag minus and plus T_nalag: 39.9184 − 0.0607 = 39.8576 and 39.9184
    // + 0.0607 = 39.9791, shown as 39,858 and 39,979. The mean of the parts, D_ser = 39,925, lies
    // between them, hence the pass below.
    QCOMPARE(quality.value("line").toString(), QStringLiteral("39,858 < 39,925 < 39,979"));
    QCOMPARE(quality.value("pass").toBool(), true);
    QCOMPARE(quality.value("text").toString(),
             QStringLiteral("Унова виконується, отже налагоджування якісне!"));
    const QJsonObject accuracy = json.value("accuracy").toObject();
    // The right-hand side is t_teor from the values above, 2.57, shown with three decimals.
    QCOMPARE(accuracy.value("line").toString(), QStringLiteral("0,397 < 2,570"));
    QCOMPARE(accuracy.value("pass").toBool(), true);

    // The report of the run: the worked solution step by step, what to do next, the warnings.
    QStringList steps;
    // Collects the ids in output order. The first three are checked by position, while the quality
    // step is only looked for anywhere in the list, so steps may be added between them without
    // breaking this test.
    for (const QJsonValue& step : json.value("steps").toArray())
        steps << step.toObject().value("id").toString();
    QVERIFY2(steps.mid(0, 3) == (QStringList{"T", "S", "E_vym"}),
             qPrintable(steps.join(QLatin1Char(' '))));
    QVERIFY(steps.contains("quality"));
    // The step shows the formula, the numbers put into it and the result. The limits 40 and 39,84
    // are those of the ISO fit 40 h11, whose tolerance is 0,160 mm, which is why the grade stands
    // in the brackets.
    QCOMPARE(json.value("steps").toArray().at(0).toObject().value("text").toString(),
             QStringLiteral("T = D нб − D нм = 40 − 39,84 = 0,160 мм (IT11, 40 h11)"));
    const QJsonObject next = json.value("next").toObject();
    QCOMPARE(next.value("accepted").toBool(), true);
    // The figures can be followed by hand: Cp = 0,160 / (6 · 0,0409) = 0,65. The mean is nearer
    // the upper limit, so Cpk = (40 − 39,925) / (3 · 0,0409) = 0,61. The normal tails beyond the
    // limits, about 3,3 % above and 1,9 % below, add up to the 5,2 %.
    QCOMPARE(
        next.value("advice").toArray().at(0).toString(),
        QStringLiteral("Налагодження прийнято: можна обробляти партію. Але розкид верстата (Cp = "
                       "0,65, Cpk = 0,61) виведе за допуск близько 5,2 % деталей партії: "
                       "оцінка за нормальним розподілом з D̄ = 39,925 мм і S факт = 0,0409 "
                       "мм, за 6 пробними деталями лише приблизна."));
    QStringList warnings;
    for (const QJsonValue& warning : json.value("warnings").toArray())
        warnings << warning.toObject().value("id").toString();
    // The whole list is compared, so an extra warning fails the test too. A warning leaves the
    // exit status at 0 and the setup accepted.
    QCOMPARE(warnings, QStringList{"capability"});
}

// The same input without --json. The numbers must match the strings of the JSON form, but each
// line is searched for on its own, so the order of the lines and the text around them are free to
// change.
void TestCommandLine::defaultExampleAsText() {
    const Run run = Kelvorn({QStringLiteral("--batch"), Example()});
    QCOMPARE(run.status, 0);
    const QString out = QString::fromUtf8(run.out);
    for (const QString& line :
         {QStringLiteral("Допуск: T = 0,160 мм"), QStringLiteral("S = 0,0160 мм"),
          QStringLiteral("ε вим = ± 0,050 мм"), QStringLiteral("ε розр = 0,0065 мм"),
          QStringLiteral("T налаг = 0,061 мм"), QStringLiteral("D налаг = 39,918 мм"),
          QStringLiteral("D̄ = 39,925 мм"), QStringLiteral("39,858 < 39,925 < 39,979"),
          QStringLiteral("Унова виконується, отже налагоджування якісне!"),
          QStringLiteral("0,397 < 2,570"),
          QStringLiteral("Умова виконується, отже точність налагоджування достатня!")}) {
        QVERIFY2(out.contains(line), qPrintable(line));
    }
}

// The locale passed to the run decides the decimal separator in the formatted strings: 39,918
// elsewhere in this file becomes 39.918 here. The options also stand in another order than in
// defaultExampleAsJson, with the file last.
void TestCommandLine::decimalSeparatorOfTheLocale() {
    const Run run = Kelvorn({QStringLiteral("--batch"), QStringLiteral("--json"), Example()},
                            QStringLiteral("en_US.UTF-8"));
    QCOMPARE(run.status, 0);
    const QJsonObject json = Json(run.out);
    QCOMPARE(json.value("results").toObject().value("D_nalag").toString(),
             QStringLiteral("39.918"));
    QCOMPARE(json.value("quality").toObject().value("line").toString(),
             QStringLiteral("39.858 < 39.925 < 39.979"));
}

// Bad text in a field is not a bad file: the file saves and loads, and the refusal comes from
// checking the fields. That is why the status is 1 here and 2 in refusedFile.
void TestCommandLine::badInputs() {
    InputFileData data = ExampleData();
    data.dNm = QStringLiteral("39,,84");
    data.parts[3] = QStringLiteral("abc");
    data.user.clear();
    data.division.clear();
    const QString path = Write(dir, QStringLiteral("bad.kelvorn.json"), data);
    const Run run = Kelvorn({QStringLiteral("--batch"), QStringLiteral("--json"), path});
    QCOMPARE(run.status, 1);
    const QJsonObject json = Json(run.out);
    QCOMPARE(json.value("ok").toBool(), false);
    // One bad field withholds the whole calculation. Neither results nor steps may appear, even
    // for quantities that do not depend on the bad field.
    QVERIFY(!json.contains("results"));
    QVERIFY(!json.contains("steps"));
    // Each error is folded into field@position, so that one list comparison checks the fields, the
    // positions, the order and the number of errors together.
    QStringList errors;
    for (const QJsonValue& error : json.value("errors").toArray()) {
        errors << QStringLiteral("%1@%2")
                      .arg(error.toObject().value("field").toString())
                      .arg(error.toObject().value("position").toInt());
    }
    // Positions count from 1: in 39,,84 the second comma is the fourth character. An empty field
    // reports position 1. The order is the program's own and not that of the edits above, since
    // user was cleared after d_nm was spoiled but comes first.
    QCOMPARE(errors, (QStringList{"user@1", "d_nm@4", "parts[3]@1", "division@1"}));

    // D нб not above D нм: both limits are at fault.
    data = ExampleData();
    // The lower limit in the example is 39,84 as well, so the two limits are equal. Equality is
    // already refused, not just an upper limit below the lower one.
    data.dNb = QStringLiteral("39,84");
    const QString order = Write(dir, QStringLiteral("order.kelvorn.json"), data);
    const Run ordered = Kelvorn({QStringLiteral("--batch"), QStringLiteral("--json"), order});
    QCOMPARE(ordered.status, 1);
    const QJsonArray limits = Json(ordered.out).value("errors").toArray();
    QCOMPARE(limits.size(), 2);
    QCOMPARE(limits.at(0).toObject().value("field").toString(), QStringLiteral("d_nm"));
    QCOMPARE(limits.at(1).toObject().value("field").toString(), QStringLiteral("d_nb"));
    // Both limits are listed, each a readable number in itself; the flag on the upper one tells
    // this case apart from a field that cannot be read.
    QVERIFY(limits.at(1).toObject().value("limits_out_of_order").toBool());

    const Run text = Kelvorn({QStringLiteral("--batch"), path});
    QCOMPARE(text.status, 1);
    // The window's words for each refused field (its tooltips), one source for both.
    const QString said = QString::fromUtf8(text.out);
    // The JSON form names the part parts[3], counted from 0, and the text form names it D4,
    // counted from 1. The words for the empty fields are taken from CoreTexts and not spelled out,
    // so the run must speak the same language as this process.
    for (const QString& line :
         {QStringLiteral("D нм: Не число: зайвий символ «,» у позиції 4"),
          QStringLiteral("D4: Не число: зайвий символ «a» у позиції 1"),
          QStringLiteral("Ідентифікаційні дані користувача: ") +
              CoreTexts::Text({MessageId::EmptyField}),
          QStringLiteral("Ціна поділки: ") + CoreTexts::Text({MessageId::NoSelection})})
        QVERIFY2(said.contains(line), qPrintable(line + QStringLiteral("\n") + said));

    // An empty c and a stray letter, as the user met them.
    data = ExampleData();
    // In 39,8a4 the letter is the fifth character. The digits before it are a valid number, so
    // this also shows that the field is not cut short at the first character that does not fit.
    data.c.clear();
    data.dNm = QStringLiteral("39,8a4");
    const Run words = Kelvorn(
        {QStringLiteral("--batch"), Write(dir, QStringLiteral("words.kelvorn.json"), data)});
    QCOMPARE(words.status, 1);
    QVERIFY2(QString::fromUtf8(words.out).contains(QStringLiteral("c: Порожнє поле")),
             words.out.constData());
    QVERIFY2(QString::fromUtf8(words.out).contains(
                 QStringLiteral("D нм: Не число: зайвий символ «a» у позиції 5")),
             words.out.constData());
    // The file with the equal limits from above, now as text: the message stands under the upper
    // limit's name.
    const Run orderText = Kelvorn({QStringLiteral("--batch"), order});
    QVERIFY2(
        QString::fromUtf8(orderText.out)
            .contains(QStringLiteral("D нб: ") + CoreTexts::Text({MessageId::LimitsOutOfOrder})),
        orderText.out.constData());
}

// Six equal parts have no spread, so a quotient by it is a division by zero. All the fields are
// valid numbers, so the input check passes and the failure arises in the calculation, which has
// its own status, 3.
void TestCommandLine::equalParts() {
    InputFileData data = ExampleData();
    data.parts = QStringList(6, QStringLiteral("39,9"));
    const QString path = Write(dir, QStringLiteral("equal.kelvorn.json"), data);
    const Run run = Kelvorn({QStringLiteral("--batch"), QStringLiteral("--json"), path});
    QCOMPARE(run.status, 3);
    const QJsonObject json = Json(run.out);
    QCOMPARE(json.value("ok").toBool(), false);
    // The short error text is the exception's own, in English whatever the language of the run;
    // the explanation checked below is the translated part.
    QCOMPARE(json.value("error").toString(), QStringLiteral("Floating point division by zero."));
    QVERIFY(!json.contains("results"));
    // The error box's explanation, in the same words.
    const QString explanation =
        CoreTexts::Text(CalculationErrorExplanation(FloatingPointError::divisionByZero().what()));
    QVERIFY(!explanation.isEmpty());
    QCOMPARE(json.value("explanation").toString(), explanation);

    const Run text = Kelvorn({QStringLiteral("--batch"), path});
    QCOMPARE(text.status, 3);
    QVERIFY(
        QString::fromUtf8(text.out).contains(QStringLiteral("Floating point division by zero.")));
    QVERIFY(QString::fromUtf8(text.out).contains(explanation));
}

// D2 typed as 397,7 for 39,77: what to do next names the part to check, never a move.
void TestCommandLine::slipIsCheckedNotMoved() {
    // 397,7 is a well-formed number, so no field check stops it and the calculation runs to the
    // end with status 0. A setup that is not accepted is a result, not an error.
    InputFileData data = ExampleData();
    data.parts[1] = QStringLiteral("397,7");
    const QString path = Write(dir, QStringLiteral("slip.kelvorn.json"), data);
    const Run run = Kelvorn({QStringLiteral("--batch"), QStringLiteral("--json"), path});
    QCOMPARE(run.status, 0);
    const QJsonObject next = Json(run.out).value("next").toObject();
    QCOMPARE(next.value("accepted").toBool(), false);
    // The key uses the index from 0, parts[1], while the advice for the reader says D2. Both mean
    // the second part.
    QCOMPARE(next.value("check_input").toArray(), QJsonArray{QStringLiteral("parts[1]")});
    // The keys must be missing altogether, not zero: a script that finds radial_move would take it
    // as an instruction to move the tool.
    QVERIFY(!next.contains("radial_move"));
    QVERIFY(!next.contains("divisions"));
    const QString first = next.value("advice").toArray().at(0).toString();
    QVERIFY2(first.startsWith(QStringLiteral("Перевірте введення: D2 = 397,7 мм лежить далеко за "
                                             "межами креслення 39,84…40 мм")),
             qPrintable(first));

    // The text output says the same first, and no move at all.
    const Run text = Kelvorn({QStringLiteral("--batch"), path});
    QCOMPARE(text.status, 0);
    const QString out = QString::fromUtf8(text.out);
    // The line breaks on both sides make sure that the heading is matched as a whole line. It must
    // also come after other output, so position 0 is refused along with −1 for not found.
    const qsizetype next0 = out.indexOf(QStringLiteral("\nРекомендації:\n"));
    QVERIFY2(next0 > 0, qPrintable(out));
    // The advice taken from the JSON run must be the first line under the heading, so the two
    // forms cannot drift apart in wording or order.
    QVERIFY(out.mid(next0).startsWith(QStringLiteral("\nРекомендації:\n") + first + '\n'));
    // The whole output is searched and not just the recommendations, so a move suggested anywhere
    // else in the text fails as well.
    QVERIFY(!out.contains(QStringLiteral("перемістіть")));
    QVERIFY(!out.contains(QStringLiteral("поділ") + QStringLiteral("ок")));
}

void TestCommandLine::refusedFile() {
    const QString path = dir.filePath(QStringLiteral("broken.kelvorn.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\n  \"format\": 1,\n  \"parts\": [1, 2, 3]\n}\n");
    // Closing writes out the buffered bytes. Without it the program could start on an empty or
    // partial file and report another line.
    file.close();
    const Run run = Kelvorn({QStringLiteral("--batch"), QStringLiteral("--json"), path});
    QCOMPARE(run.status, 2);
    const QString err = QString::fromUtf8(run.err);
    QVERIFY2(err.contains(QStringLiteral("«%1», рядок 3, ключ «parts»").arg(path)),
             qPrintable(err));
    // The reason goes to the standard error, yet the standard output still holds valid JSON with
    // ok set to false, so a reader of the JSON form need not handle an empty output.
    QCOMPARE(Json(run.out).value("ok").toBool(), false);

    // A file that does not exist shares status 2 with one that cannot be understood.
    const Run missing = Kelvorn({QStringLiteral("--batch"), dir.filePath(QStringLiteral("none"))});
    QCOMPARE(missing.status, 2);
    QVERIFY(!missing.err.isEmpty());
}

// With several files the JSON is an array with one entry per file in the order of the command
// line. A failing file does not stop the run: the good, the bad and the dividing one each get
// their entry.
void TestCommandLine::severalFiles() {
    InputFileData equal = ExampleData();
    equal.parts = QStringList(5, QStringLiteral("1"));
    const QString equalPath = Write(dir, QStringLiteral("equal5.kelvorn.json"), equal);
    InputFileData bad = ExampleData();
    bad.c = QStringLiteral("x");
    const QString badPath = Write(dir, QStringLiteral("bad-c.kelvorn.json"), bad);

    const Run run = Kelvorn(
        {QStringLiteral("--batch"), QStringLiteral("--json"), Example(), badPath, equalPath});
    // The floating-point error outranks the bad inputs.
    QCOMPARE(run.status, 3);
    const QJsonArray all = QJsonDocument::fromJson(run.out).array();
    QCOMPARE(all.size(), 3);
    QCOMPARE(all.at(0).toObject().value("ok").toBool(), true);
    QCOMPARE(all.at(1).toObject().value("file").toString(), badPath);
    // A spoiled c is reported inside the entry of its own file, so the errors of one file cannot
    // be taken for those of another.
    QCOMPARE(all.at(1).toObject().value("errors").toArray().at(0).toObject().value("field"),
             QJsonValue(QStringLiteral("c")));
    QCOMPARE(all.at(2).toObject().value("error").toString(),
             QStringLiteral("Floating point division by zero."));

    // One good file and one with a bad field: status 1 wins over 0, although the good file comes
    // first.
    const Run twoFine = Kelvorn({QStringLiteral("--batch"), Example(), badPath});
    QCOMPARE(twoFine.status, 1);
}

// Command lines that are wrong in themselves, whatever the files hold. The example file is valid,
// so where it appears the refusal can come only from the arguments.
void TestCommandLine::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")};
    // An unknown option is refused before any window is made, so no display is needed for that.
    QTest::newRow("unknown option with a file") << QStringList{QStringLiteral("-bogus"), Example()};
    QTest::newRow("two files without batch") << QStringList{Example(), Example()};
    QTest::newRow("batch without files") << QStringList{QStringLiteral("--batch")};
    QTest::newRow("chart of two files")
        << QStringList{QStringLiteral("--chart"), QStringLiteral("x.png"), Example(), Example()};
    QTest::newRow("chart without a picture name") << QStringList{QStringLiteral("--chart")};
    QTest::newRow("json without batch") << QStringList{QStringLiteral("--json"), Example()};
}

// Status 2 and some message are enough here; the exact wording of refusals between commands is
// checked in commandRefusals.
void TestCommandLine::usageErrors() {
    QFETCH(QStringList, arguments);
    const Run run = Kelvorn(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY(!run.err.isEmpty());
}

// Each command's refusal of what it cannot go with, of its options without it, and which refusal
// comes first when several apply: the exact line on the standard error, nothing run.
void TestCommandLine::commandRefusals_data() {
    // Names such as key.csv, answers.csv and ttyUSB0 are not created by this test. The refusal has
    // to be decided from the arguments before any file or device is opened, otherwise another
    // message would come first.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("refusal");
    const QString file = Example();
    // Refusals shared by several rows are kept in one place, so a change of wording is made once.
    const QString instrumentAlone =
        QStringLiteral("--instrument-test не поєднується з іншими діями і файлами вхідних даних");
    const QString classAlone =
        QStringLiteral("--variants і --check-answers не поєднуються з іншими командами");
    const QString variantsAlone =
        QStringLiteral("--variants не бере файлів вхідних даних і --json");
    QTest::newRow("instrument test with batch")
        << QStringList{"--instrument-test", "ttyUSB0", "--batch", file} << instrumentAlone;
    QTest::newRow("instrument test with a file")
        << QStringList{"--instrument-test", "ttyUSB0", file} << instrumentAlone;
    QTest::newRow("limits with chart")
        << QStringList{"--limits", "--chart", "x.png", "40 h11"}
        << QStringLiteral("--limits не поєднується з --batch, --chart і --protocol");
    QTest::newRow("limits without codes")
        << QStringList{"--limits"}
        << QStringLiteral("--limits потребує хоча б одного позначення, наприклад \"40 h11\"");
    QTest::newRow("answer check with batch")
        << QStringList{"--check-answers", "key.csv", "--batch", "answers.csv"} << classAlone;
    QTest::newRow("variants with protocol")
        << QStringList{"--variants", "3", "--out", "dir", "--protocol", "x.pdf"} << classAlone;
    QTest::newRow("variants and answer check")
        << QStringList{"--variants", "3", "--check-answers", "key.csv", "answers.csv"}
        << QStringLiteral("--variants і --check-answers — окремі команди");
    // Two refusals apply: the two commands exclude each other, and neither goes with --batch. The
    // one about other commands has to win; without --batch, as in the row above, the other one is
    // given.
    QTest::newRow("variants, answer check and batch: the other command first")
        << QStringList{"--variants", "3", "--check-answers", "key.csv", "--batch", "answers.csv"}
        << classAlone;
    // Two answer files are as wrong as none, since the command takes the key as its value and
    // exactly one file besides.
    QTest::newRow("answer check with two files")
        << QStringList{"--check-answers", "key.csv", "a.csv", "b.csv"}
        << QStringLiteral(
               "--check-answers КЛЮЧ.csv потребує одного файлу відповідей ВІДПОВІДІ.csv");
    QTest::newRow("variants with json")
        << QStringList{"--variants", "3", "--out", "dir", "--json"} << variantsAlone;
    QTest::newRow("variants with a file")
        << QStringList{"--variants", "3", "--out", "dir", file} << variantsAlone;
    // The number of variants is given, so the missing folder is the one thing left to complain
    // about.
    QTest::newRow("variants without a folder")
        << QStringList{"--variants", "3"} << QStringLiteral("--variants потребує теки: --out DIR");
    // --seed stands here for its whole group, named together in the message. The rest of the line
    // is a valid batch run, which shows that a stray option is refused and not silently ignored.
    QTest::newRow("seed without variants")
        << QStringList{"--seed", "5", "--batch", file}
        << QStringLiteral("--seed, --out, --codes, --parts і --mix діють лише з --variants");
    QTest::newRow("control chart with batch")
        << QStringList{"--control-chart", "--batch", file}
        << QStringLiteral("--control-chart не поєднується з --batch, --record, "
                          "--journal-export і файлами вхідних даних");
    QTest::newRow("control chart with a file")
        << QStringList{"--control-chart", file}
        << QStringLiteral("--control-chart не поєднується з --batch, --record, "
                          "--journal-export і файлами вхідних даних");
    QTest::newRow("rules without control chart")
        << QStringList{"--rules", "nelson", "--batch", file}
        << QStringLiteral("--rules і --baseline діють лише з --control-chart");
    QTest::newRow("export with record")
        << QStringList{"--journal-export", "out.csv", "--record", "--machine", "M"}
        << QStringLiteral("--journal-export не поєднується з --batch, --record і файлами "
                          "вхідних даних");
    QTest::newRow("from without export")
        << QStringList{"--from", "2026-01-01", "--batch", file}
        << QStringLiteral("--from і --to діють лише з --journal-export або --control-chart");
    // The machine and the part are both given, so the missing --batch is the sole reason. --chart
    // with one file is fine by itself and does not make the run a batch.
    QTest::newRow("record with chart but no batch")
        << QStringList{"--record", "--machine", "M", "--part", "P", "--chart", "x.png", file}
        << QStringLiteral("--record діє лише з --batch");
    QTest::newRow("json alone") << QStringList{"--json", file}
                                << QStringLiteral("--json діє лише з --batch або --limits");
}

// Compares whole lines and not fragments, so a second reason joined to the first would fail. The
// empty standard output shows that the refused command produced no results before it stopped.
void TestCommandLine::commandRefusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, refusal);
    const Run run = Kelvorn(arguments);
    QCOMPARE(run.status, 2);
    // The refusal is the first line; a system library may add its own complaints below it.
    QCOMPARE(QString::fromUtf8(run.err).section(QLatin1Char('\n'), 0, 0), refusal);
    QVERIFY(run.err.endsWith('\n'));
    QVERIFY(run.out.isEmpty());
}

void TestCommandLine::helpAndVersion() {
    const Run version = Kelvorn({QStringLiteral("--version")});
    QCOMPARE(version.status, 0);
    // trimmed drops the closing line break; what remains must be the name and the version built
    // into this test, with nothing else around them.
    QCOMPARE(version.out.trimmed(), QByteArray("Kelvorn " KELVORN_VERSION));
    const Run help = Kelvorn({QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    // The search works on raw bytes, so the Cyrillic word is found only if the help is written in
    // UTF-8, even though the options are plain ASCII.
    for (const char* option : {"--batch", "--json", "--chart", "--version", "ФАЙЛ"})
        QVERIFY2(help.out.contains(option), option);
    // Every placeholder is Ukrainian: "--chart <ФАЙЛ.png>", "--machine <ВЕРСТАТ>".
    static const QRegularExpression latinPlaceholder(QStringLiteral("<[A-Za-z]"));
    const QString text = QString::fromUtf8(help.out);
    QVERIFY2(!text.contains(latinPlaceholder), qPrintable(latinPlaceholder.match(text).captured()));
    // The pattern above would also pass a help text without placeholders, so the expected ones are
    // required by name.
    for (const char* placeholder :
         {"<ФАЙЛ.png>", "<ФАЙЛ.pdf>", "<ВЕРСТАТ>", "<ДЕТАЛЬ>", "<ТЕКСТ>", "<ДАТА>", "<ЖУРНАЛ>"})
        QVERIFY2(text.contains(QString::fromUtf8(placeholder)), placeholder);
}

void TestCommandLine::helpHeadings_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("headings");
    // Headings that must not appear. Without this column a help text mixing both languages would
    // satisfy the list of expected headings.
    QTest::addColumn<QStringList>("absent");
    // Qt's own headings follow the run's language, whatever the locale: Qt's Ukrainian translation
    // is loaded without windows too, with the help's words over it; English is Qt's own.
    const QStringList ukrainian{QStringLiteral("Використання: "),
                                QStringLiteral("kelvorn [параметри] [ФАЙЛ…]\n"),
                                QStringLiteral("Параметри:"), QStringLiteral("Аргументи:"),
                                QStringLiteral("Показати цю довідку.")};
    const QStringList english{QStringLiteral("Usage:"), QStringLiteral("Options:"),
                              QStringLiteral("Arguments:"), QStringLiteral("Show this help.")};
    // Qt's own Ukrainian headings. They are unwanted even in a Ukrainian run, because the program
    // puts its own words in their place; finding one means that its words were not laid over Qt's.
    const QStringList qtsOwnUkrainian{QStringLiteral("Застосування:"), QStringLiteral("Опції:")};
    // Three locales with one expected result show that the locale has no say in the language. The
    // last row crosses them the other way, English words under a Ukrainian locale, so a program
    // following the locale fails at least one row.
    QTest::newRow("Ukrainian, Ukrainian locale")
        << QStringLiteral("uk_UA.UTF-8") << QStringLiteral("uk") << ukrainian
        << english + qtsOwnUkrainian;
    QTest::newRow("Ukrainian, C locale") << QStringLiteral("C.UTF-8") << QStringLiteral("uk")
                                         << ukrainian << english + qtsOwnUkrainian;
    QTest::newRow("Ukrainian, English locale")
        << QStringLiteral("en_US.UTF-8") << QStringLiteral("uk") << ukrainian
        << english + qtsOwnUkrainian;
    QTest::newRow("English, Ukrainian locale")
        << QStringLiteral("uk_UA.UTF-8") << QStringLiteral("en") << english
        << ukrainian + qtsOwnUkrainian;
}

// The language is given as an option and the locale as the environment of the run, so the two can
// disagree as the rows demand.
void TestCommandLine::helpHeadings() {
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QStringList, headings);
    QFETCH(QStringList, absent);
    const Run help =
        Kelvorn({QStringLiteral("--lang"), language, QStringLiteral("--help")}, locale);
    QCOMPARE(help.status, 0);
    const QString out = QString::fromUtf8(help.out);
    for (const QString& heading : headings)
        QVERIFY2(out.contains(heading), qPrintable(heading));
    for (const QString& heading : absent)
        QVERIFY2(!out.contains(heading), qPrintable(heading));
}

// Two outputs times two ways for the disk to fail. The first needs a mounted tmpfs and may be
// skipped; the second needs no mount, so a machine that cannot mount still tests the failure.
void TestCommandLine::outputsOnAFullDisk_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("tmpfs");
    for (const QString& option : {QStringLiteral("--chart"), QStringLiteral("--protocol")}) {
        // No free block left on the output's file system: ENOSPC.
        QTest::newRow(qPrintable(option + QStringLiteral(", full tmpfs"))) << option << true;
        // The process may write no file past 4 KiB: EFBIG.
        QTest::newRow(qPrintable(option + QStringLiteral(", file size limit"))) << option << false;
    }
}

// An output that cannot be written must leave the previous file as it was, report the path with
// the reason, and give status 2, although the calculation itself succeeds.
void TestCommandLine::outputsOnAFullDisk() {
    QFETCH(QString, option);
    QFETCH(bool, tmpfs);
    TinyFileSystem disk;
    // Skips just the rows that need the mount; the rows with the size limit go on without it.
    if (tmpfs && !disk.Mounted())
        QSKIP(qPrintable(QStringLiteral("no tmpfs can be mounted here: ") + disk.WhyNot()));
    const QString name =
        option == QLatin1String("--chart") ? QStringLiteral("out.png") : QStringLiteral("out.pdf");
    const QString path = tmpfs ? disk.FilePath(name) : dir.filePath(name);
    const QByteArray old = "the previous output, to be kept\n";
    // The old file has to be written before the disk is filled, since afterwards there would be no
    // room for it.
    Put(path, old);
    // Stays empty for the tmpfs rows, where the disk does the work. For the others the limit is
    // set on the child, so this process can still write files longer than 4096 bytes.
    std::function<void(QProcess&)> prepare;
    if (tmpfs)
        disk.Fill();
    else
        prepare = [](QProcess& process) { LimitChildFileSize(process, 4096); };
    const Run run = Kelvorn({QStringLiteral("--batch"), Example(), option, path},
                            QStringLiteral("C.UTF-8"), prepare);
    QCOMPARE(run.status, 2);
    const QString err = QString::fromUtf8(run.err);
    // The reason as the run says it: Qt words a full disk itself, in the run's language (the run
    // is Ukrainian: Qt's Ukrainian when the system has it); a too large file is the C library's
    // text, in the C locale's English.
    QString reason = QStringLiteral("File too large");
    if (tmpfs) {
        QTranslator qtUkrainian;
        if (qtUkrainian.load(QStringLiteral("qtbase_uk"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            reason = qtUkrainian.translate("QIODevice", "No space left on device");
        // Covers two cases: the translation could not be loaded, so the reason still holds its
        // starting text, or it was loaded without this phrase and gave an empty string. Qt then
        // falls back to the English words.
        if (reason.isEmpty() || reason == QLatin1String("File too large"))
            reason = QStringLiteral("No space left on device");
    }
    QVERIFY2(err.contains(QStringLiteral("«%1»: не вдається записати файл (%2)").arg(path, reason)),
             qPrintable(err));
    // The old bytes must survive whole. An output opened for writing in place would already have
    // cut the file to nothing when the error came.
    QCOMPARE(Contents(path), old);
    // Nothing else is left beside it.
    QStringList left = QFileInfo(path).dir().entryList(QDir::Files);
    // The filler file is what Fill left on the tmpfs. The listing counts just for the tmpfs rows,
    // because the other rows write into the shared directory, where files of earlier tests lie as
    // well.
    left.removeAll(QStringLiteral("filler"));
    QVERIFY2(!tmpfs || left == QStringList{name}, qPrintable(left.join(QLatin1Char(' '))));
}

// The rows hold paths and nothing more; the input, the folder and the link are made in the test
// itself. The paths name one file in different spellings, so comparing them as text would miss the
// clash.
void TestCommandLine::outputOverAnInput_data() {
    QTest::addColumn<QStringList>("outputs"); // the options after the input file
    QTest::addColumn<QString>("clash");       // the path that would have been overwritten
    const QString input = dir.filePath(QStringLiteral("input.kelvorn.json"));
    const QString sub = dir.filePath(QStringLiteral("sub"));
    const QString other = dir.filePath(QStringLiteral("both.out"));
    QTest::newRow("chart over the input") << QStringList{QStringLiteral("--chart"), input} << input;
    QTest::newRow("protocol over the input")
        << QStringList{QStringLiteral("--protocol"), input} << input;
    QTest::newRow("protocol over the input by another path")
        << QStringList{QStringLiteral("--protocol"), sub + QStringLiteral("/../input.kelvorn.json")}
        << input;
    QTest::newRow("chart over the input through a link")
        << QStringList{QStringLiteral("--chart"), dir.filePath(QStringLiteral("link.json"))}
        << input;
    // Neither spelling names an existing file yet, so the clash has to be found from the folder
    // and the name and not from the file itself.
    QTest::newRow("chart and protocol into one new file")
        << QStringList{QStringLiteral("--chart"), other, QStringLiteral("--protocol"),
                       sub + QStringLiteral("/../both.out")}
        << other;
}

// An output must not replace an input of the same run, nor the other output. The refusal comes
// before any work: no results are printed and the input keeps its bytes.
void TestCommandLine::outputOverAnInput() {
    QFETCH(QStringList, outputs);
    QFETCH(QString, clash);
    const QString input = dir.filePath(QStringLiteral("input.kelvorn.json"));
    // The input is saved anew for each row, so a row that damaged it cannot spoil the next.
    QVERIFY(SaveInputFile(input, ExampleData(), nullptr));
    // The folder must exist for sub/.. to resolve to the shared directory; otherwise the path
    // would fail for another reason than the clash.
    QDir(dir.path()).mkpath(QStringLiteral("sub"));
    // From the second row on the link is already there; the call then fails and leaves the old
    // link, which points to the same path.
    QFile::link(input, dir.filePath(QStringLiteral("link.json")));
    const QByteArray before = Contents(input);
    const Run run = Kelvorn(QStringList{QStringLiteral("--batch"), input} + outputs);
    QCOMPARE(run.status, 2);
    QVERIFY2(!run.err.isEmpty(), "the refusal is not told");
    QCOMPARE(Contents(input), before);
    // In the row with two outputs the clash is a file that did not exist before, and it must not
    // have been created, not even empty.
    if (clash != input)
        QVERIFY(!QFileInfo::exists(clash));
    QVERIFY2(run.out.isEmpty(), "refused before anything is computed or written");
}

void TestCommandLine::standardOutputErrors_data() {
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("json");
    // Three broken destinations for each of the two forms, six rows in all.
    for (const bool json : {true, false}) {
        const QString form = json ? QStringLiteral("json") : QStringLiteral("text");
        QTest::newRow(qPrintable(form + QStringLiteral(" into /dev/full"))) << "full" << json;
        QTest::newRow(qPrintable(form + QStringLiteral(" into a file on a full tmpfs")))
            << "tmpfs" << json;
        QTest::newRow(qPrintable(form + QStringLiteral(", standard output closed")))
            << "closed" << json;
    }
}

// Results that do not reach the standard output must not end in status 0, or a script would take a
// cut or empty file for a complete one. The message has to go to the standard error, the one
// stream still working.
void TestCommandLine::standardOutputErrors() {
    QFETCH(QString, where);
    QFETCH(bool, json);
    TinyFileSystem disk;
    if (where == QLatin1String("tmpfs")) {
        if (!disk.Mounted())
            QSKIP(qPrintable(QStringLiteral("no tmpfs can be mounted here: ") + disk.WhyNot()));
        disk.Fill();
    }
    const QString chart = dir.filePath(QStringLiteral("stdout-chart.png"));
    QFile::remove(chart);
    // Captures by reference, which holds because Kelvorn is called while where and disk are still
    // alive in this function.
    const std::function<void(QProcess&)> prepare = [&](QProcess& process) {
        if (where == QLatin1String("full"))
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
        else if (where == QLatin1String("tmpfs"))
            process.setStandardOutputFile(disk.FilePath(QStringLiteral("results")));
        else
            process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    };
    // --json is put last so that the text rows can take it off with removeLast; another argument
    // added after it would be removed in its place.
    QStringList arguments{QStringLiteral("--batch"), Example(), Example(),
                          QStringLiteral("--json")};
    if (!json)
        arguments.removeLast();
    const Run run = Kelvorn(arguments, QStringLiteral("C.UTF-8"), prepare);
    QCOMPARE(run.status, 2);
    // Letter case is ignored so that the words may open the message or stand in the middle of it.
    QVERIFY2(QString::fromUtf8(run.err).contains(QStringLiteral("стандартний вивід"),
                                                 Qt::CaseInsensitive),
             run.err.constData());
    // /dev/full accepts being opened and refuses every write with this reason, so the cause is
    // known exactly; the other two rows check just that the standard output is named.
    if (where == QLatin1String("full"))
        QVERIFY2(run.err.contains("No space left on device"), run.err.constData());
}

// severalFiles sets 3 against 1; here the file error, 2, is set against both its neighbours.
// Swapping the files shows that the status is the highest one and not that of the first or last
// file.
void TestCommandLine::highestStatusWins() {
    InputFileData equal = ExampleData();
    equal.parts = QStringList(5, QStringLiteral("1"));
    const QString equalPath = Write(dir, QStringLiteral("equal-h.kelvorn.json"), equal);
    InputFileData bad = ExampleData();
    bad.c = QStringLiteral("x");
    const QString badPath = Write(dir, QStringLiteral("bad-h.kelvorn.json"), bad);
    // Nothing creates this file, so opening it fails and counts as a file error.
    const QString missing = dir.filePath(QStringLiteral("missing.kelvorn.json"));
    // 3 (floating point) over 2 (file error) over 1 (bad inputs), in any order.
    QCOMPARE(Kelvorn({QStringLiteral("--batch"), equalPath, missing}).status, 3);
    QCOMPARE(Kelvorn({QStringLiteral("--batch"), missing, equalPath}).status, 3);
    QCOMPARE(Kelvorn({QStringLiteral("--batch"), badPath, missing}).status, 2);
    // The good file comes last, so a status overwritten by each file in turn would end as 0.
    QCOMPARE(Kelvorn({QStringLiteral("--batch"), missing, badPath, Example()}).status, 2);
}

void TestCommandLine::onlyRegularFilesAreRead_data() {
    QTest::addColumn<QString>("path");
    // The pipe is made here, while the table is filled, so it exists before the first row runs.
    const QString fifo = dir.filePath(QStringLiteral("pipe.kelvorn.json"));
    ::mkfifo(QFile::encodeName(fifo).constData(), 0600);
    // Reading a named pipe nobody writes to would wait forever.
    QTest::newRow("named pipe") << fifo;
    QTest::newRow("folder") << dir.path();
    // A device with no end: reading it to the end would not finish, just as with the pipe.
    QTest::newRow("device") << QStringLiteral("/dev/zero");
}

// The kind of file must be checked before reading, or the child would hang and not answer. The
// whole standard error is compared, so one line and nothing else may be printed.
void TestCommandLine::onlyRegularFilesAreRead() {
    QFETCH(QString, path);
    const Run run = Kelvorn({QStringLiteral("--batch"), path});
    QCOMPARE(run.status, 2);
    QCOMPARE(QString::fromUtf8(run.err),
             QStringLiteral("«%1»: не вдається відкрити файл (це не звичайний файл)\n").arg(path));
}

// Runs started without a display. The column holds words that the refusal must contain, which
// tells whether the program stopped for lack of a display or because of the arguments.
void TestCommandLine::noDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    const QString display = QStringLiteral("потрібен графічний дисплей");
    QTest::newRow("the window") << QStringList{} << display;
    QTest::newRow("the window with a file") << QStringList{Example()} << display;
    // These options take no value. The refusal must quote the option without the value: --batch=1
    // is cut at the equals sign and expected as '--batch'. A request for the display here would
    // mean that the mistake was found too late.
    for (const char* option : {"--batch=1", "--json=1", "--help=1", "--version=x"}) {
        QTest::newRow(option) << QStringList{QString::fromLatin1(option), Example()}
                              << QStringLiteral("'%1'").arg(
                                     QString::fromLatin1(option).section(QLatin1Char('='), 0, 0));
    }
    // Qt's own options are left to the windows' application object, which takes them out: with
    // "-platform offscreen" the windows start without a display and refuse the second file…
    QTest::newRow("-platform offscreen, two files")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), Example(),
                       Example()}
        << QStringLiteral("без --batch відкривається лише один файл");
    // … with another of them they need the display…
    QTest::newRow("-style, a file")
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"), Example()} << display;
    // … and an option that is neither the program's nor Qt's is refused without any window.
    QTest::newRow("-style and an unknown option")
        << QStringList{QStringLiteral("-style"), QStringLiteral("fusion"),
                       QStringLiteral("--bogus")}
        << QStringLiteral("bogus");
}

void TestCommandLine::noDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    const Run run = Kelvorn(arguments);
    QCOMPARE(run.status, 2);
    const QString err = QString::fromUtf8(run.err);
    QVERIFY2(err.contains(said), qPrintable(err));
    // Picks the two rows that ask for a plain window, with no arguments or with just a file; they
    // must also be told how to run without a display. The size is tested first, so at(0) is not
    // reached on an empty list.
    if (arguments.size() < 2 || arguments.at(0) == Example())
        QVERIFY2(err.contains(QStringLiteral("kelvorn --batch")), qPrintable(err));
    // Nothing of Qt's own words reaches the user.
    QVERIFY2(!err.contains(QStringLiteral("qt.qpa")), qPrintable(err));
}

// The tests pin the language of every run ("--lang uk" put first): that must not change whether a
// run opens windows or stays on the command line, nor turn a file after "--" into an option.
void TestCommandLine::pinnedLanguageKeepsTheWindowDecision_data() {
    // The expected answer of NeedsNoWindow. Wrong command lines, such as two files or an unknown
    // option, count as true, so their refusal can be printed without a display.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("noWindow");
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("one file") << QStringList{Example()} << false;
    QTest::newRow("a file after --") << QStringList{QStringLiteral("--"), Example()} << false;
    QTest::newRow("Qt's own option and a file")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), Example()}
        << false;
    QTest::newRow("batch") << QStringList{QStringLiteral("--batch"), Example()} << true;
    QTest::newRow("two files") << QStringList{Example(), Example()} << true;
    QTest::newRow("help") << QStringList{QStringLiteral("--help")} << true;
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--bogus")} << true;
    // Already carries a language, so the pin must not add a second one; the count in the test
    // would then be 2.
    QTest::newRow("English already") << QStringList{QStringLiteral("--lang=en")} << false;
}

void TestCommandLine::pinnedLanguageKeepsTheWindowDecision() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, noWindow);
    // Builds the argument array a main function gets, with the program name first. bytes owns the
    // characters and argv holds pointers into them, so both must live until NeedsNoWindow returns.
    const auto needsNoWindow = [](const QStringList& list) {
        QByteArrayList bytes{QByteArrayLiteral("kelvorn")};
        for (const QString& argument : list)
            bytes.append(argument.toLocal8Bit());
        std::vector<char*> argv;
        // A second pass over the finished list, by reference: data() must point into the arrays
        // kept in bytes, not into copies that vanish after each turn.
        for (QByteArray& argument : bytes)
            argv.push_back(argument.data());
        return NeedsNoWindow(int(argv.size()), argv.data());
    };
    QCOMPARE(needsNoWindow(arguments), noWindow);
    const QStringList pinned = PinnedLanguage(arguments);
    // The language may be written as two arguments or as one with an equals sign, so both forms
    // are counted. The sum must be 1: an added pair gives 1 + 0, and the row with --lang=en gives
    // 0 + 1.
    QCOMPARE(pinned.count(QStringLiteral("--lang")) +
                 pinned.filter(QStringLiteral("--lang=")).size(),
             1);
    // The same answer with and without the pin, so what the other tests see of windows and
    // refusals is what a user without --lang would get.
    QCOMPARE(needsNoWindow(pinned), noWindow);
    // A file after "--" stays a file: the pin comes before it.
    const qsizetype end = pinned.indexOf(QStringLiteral("--"));
    // Everything from the separator on must be unchanged. With -- and a file, a pin of two
    // arguments moves the separator from index 0 to 2, and both tails are still -- and the file.
    if (end >= 0)
        QCOMPARE(pinned.mid(end), arguments.mid(arguments.indexOf(QStringLiteral("--"))));
}

// Starts the tests under QCoreApplication, so the test program needs no display either. The moc
// file below is included because the class with Q_OBJECT is defined in a source file and not in a
// header.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
