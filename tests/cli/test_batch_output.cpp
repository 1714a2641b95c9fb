// The command line's JSON output as a contract. Each run of the table is computed here, in this
// process, by the calculation core and the report model, and the real program's output for the
// same file is checked key by key against it: every number to the bit, every text, which keys are
// present and which are absent. Then the exit statuses of mixes of files, and every warning's
// bound from both sides.

#include "core/Calculation.h"
#include "core/FloatingPointError.h"
#include "core/Report.h"
#include "files/InputFile.h"
#include "tests/support/HeadlessRun.h"
#include "texts/CoreTexts.h"
#include "texts/Language.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cstring>
#include <optional>
#include <unistd.h>

Q_DECLARE_METATYPE(InputFileData)

namespace {

QString ExamplePath() {
    return QStringLiteral(KELVORN_EXAMPLES_DIR "/example.kelvorn.json");
}

InputFileData Example() {
    return LoadInputFile(ExamplePath()).data;
}

// The example with some fields changed.
template <typename Change> InputFileData With(Change change) {
    InputFileData data = Example();
    change(data);
    return data;
}

// What the program computes for a file, here in this process: the file read, the calculation on
// the record of a fresh start, the report of a complete run.
struct Expected {
    InputFileRead read;
    std::optional<std::string> floatingPoint; // the error's text, when the run met one
    CalculationOutcome outcome;
    Report report;
};

Expected Compute(const QString& path, const std::string& separator) {
    Expected expected;
    expected.read = LoadInputFile(path);
    if (!expected.read.ok)
        return expected;
    const CalculationInput input = ToCalculationInput(expected.read.data);
    TSetupData fresh;
    fresh.N = kMinParts;
    try {
        expected.outcome = RunCalculation(fresh, input, separator);
    } catch (const FloatingPointError& error) {
        expected.floatingPoint = error.what();
        return expected;
    }
    expected.report = BuildReport(input, expected.outcome, separator);
    return expected;
}

QString Utf8(const std::string& text) {
    return QString::fromStdString(text);
}

QStringList Keys(const QJsonObject& object) {
    QStringList keys = object.keys();
    keys.sort();
    return keys;
}

QStringList Sorted(QStringList keys) {
    keys.sort();
    return keys;
}

// A JSON number that must be exactly the double the program computed: compared bit by bit, so 0
// and -0 differ and nothing is forgiven.
bool SameBits(const QJsonValue& value, double expected) {
    if (!value.isDouble())
        return false;
    const double actual = value.toDouble();
    return std::memcmp(&actual, &expected, sizeof actual) == 0;
}

QByteArray Describe(const QString& key, const QJsonValue& value, double expected) {
    return QStringLiteral("%1: the program wrote %2, the calculation gives %3")
        .arg(key,
             QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)),
             QString::number(expected, 'g', 17))
        .toUtf8();
}

#define COMPARE_BITS(json, key, expected)                                                          \
    QVERIFY2(SameBits((json).value(key), (expected)),                                              \
             Describe(key, (json).value(key), (expected)).constData())

// The keys of one file's object, by kind of outcome. Newer versions may add an "explanation" to a
// floating-point error; no other key may appear that is not named here.
const QStringList kCompleteKeys{"accuracy", "file",  "next",       "ok",     "quality",
                                "results",  "steps", "steps_note", "values", "warnings"};
const QStringList kValuesKeys{"C",     "D",       "D_nalag", "D_nb",  "D_nm", "D_ser",
                              "E_reg", "E_rozr",  "E_vym",   "N",     "S",    "S_fakt",
                              "T",     "T_nalag", "t_rozr",  "t_teor"};
const QStringList kResultsKeys{"D_nalag", "D_ser", "E_rozr", "S", "T", "T_nalag", "tcina"};
const QStringList kVerdictKeys{"line", "pass", "text"};
const QStringList kStepKeys{"formula", "id", "note", "result", "substituted", "text"};

// Every key of a complete run's object against the in-process outcome and report.
void CheckComplete(const QJsonObject& json, const QString& path, const Expected& expected) {
    const CalculationOutcome& o = expected.outcome;
    const TSetupData& r = o.record;
    const Report& report = expected.report;
    QVERIFY(o.go);
    QVERIFY(report.complete);

    QStringList keys = kCompleteKeys;
    if (report.capabilityKnown)
        keys << QStringLiteral("capability");
    QCOMPARE(Keys(json), Sorted(keys));
    QCOMPARE(json.value("file"), QJsonValue(path));
    QCOMPARE(json.value("ok"), QJsonValue(true));

    // values: every quantity of the record to the bit.
    const QJsonObject values = json.value("values").toObject();
    QCOMPARE(Keys(values), kValuesKeys);
    const std::pair<const char*, double> quantities[] = {
        {"D_nb", r.D_nb},     {"D_nm", r.D_nm},     {"D_ser", r.D_ser},   {"D_nalag", r.D_nalag},
        {"T", r.T},           {"S", r.S},           {"S_fakt", r.S_fakt}, {"T_nalag", r.T_nalag},
        {"t_rozr", r.t_rozr}, {"t_teor", r.t_teor}, {"E_vym", r.E_vym},   {"E_reg", r.E_reg},
        {"E_rozr", r.E_rozr}, {"C", r.C},
    };
    for (const auto& [key, value] : quantities)
        COMPARE_BITS(values, QString::fromLatin1(key), value);
    QCOMPARE(values.value("N"), QJsonValue(r.N));
    const QJsonArray parts = values.value("D").toArray();
    QCOMPARE(parts.size(), r.N);
    for (int i = 0; i < r.N; ++i) {
        QVERIFY2(SameBits(parts.at(i), r.D[i]),
                 Describe(QStringLiteral("D[%1]").arg(i), parts.at(i), r.D[i]).constData());
    }

    // results: the main window's result labels without "= " and " мм".
    const QJsonObject results = json.value("results").toObject();
    QCOMPARE(Keys(results), kResultsKeys);
    const std::pair<const char*, Message> labels[] = {
        {"T", o.toleranceText},
        {"S", o.standardDeviationText},
        {"tcina", o.measurementErrorText},
        {"E_rozr", o.calculationErrorText},
        {"T_nalag", o.setupToleranceText},
        {"D_nalag", o.setupSizeText},
        {"D_ser", o.meanSizeText},
    };
    for (const auto& [key, label] : labels) {
        QVERIFY2(results.value(key).isString(), key);
        QCOMPARE(QStringLiteral("= ") + results.value(key).toString() + QStringLiteral(" мм"),
                 CoreTexts::Text(label, report.decimalSeparator));
    }

    // Both conditions: the results window's value lines and verdicts.
    const std::tuple<const char*, std::string, const Verdict*> conditions[] = {
        {"quality", o.qualityLine, &o.quality}, {"accuracy", o.accuracyLine, &o.accuracy}};
    for (const auto& [key, line, verdict] : conditions) {
        const QJsonObject condition = json.value(key).toObject();
        QCOMPARE(Keys(condition), kVerdictKeys);
        QCOMPARE(condition.value("line"), QJsonValue(Utf8(line)));
        QCOMPARE(condition.value("pass"), QJsonValue(verdict->pass));
        QCOMPARE(condition.value("text"), QJsonValue(CoreTexts::Text(verdict->text)));
    }

    // The worked solution, step by step, and its closing note.
    const QJsonArray steps = json.value("steps").toArray();
    QCOMPARE(steps.size(), qsizetype(report.steps.size()));
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const ReportStep& step = report.steps[size_t(i)];
        const QJsonObject item = steps.at(i).toObject();
        QStringList stepKeys = kStepKeys;
        if (step.verdict)
            stepKeys << QStringLiteral("verdict");
        QCOMPARE(Keys(item), Sorted(stepKeys));
        QCOMPARE(item.value("id"), QJsonValue(Utf8(step.id)));
        QCOMPARE(item.value("formula"),
                 QJsonValue(CoreTexts::Text(step.formula, report.decimalSeparator)));
        QCOMPARE(item.value("substituted"), QJsonValue(Utf8(step.substituted)));
        QCOMPARE(item.value("result"),
                 QJsonValue(CoreTexts::Text(step.result, report.decimalSeparator)));
        QCOMPARE(item.value("note"),
                 QJsonValue(CoreTexts::Text(step.note, report.decimalSeparator)));
        QCOMPARE(item.value("text"),
                 QJsonValue(CoreTexts::StepText(step, report.decimalSeparator)));
        if (step.verdict) {
            const QJsonObject verdict = item.value("verdict").toObject();
            QCOMPARE(Keys(verdict), (QStringList{"pass", "text"}));
            QCOMPARE(verdict.value("pass"), QJsonValue(step.verdict->pass));
            QCOMPARE(verdict.value("text"), QJsonValue(CoreTexts::Text(step.verdict->text)));
        }
    }
    QCOMPARE(json.value("steps_note"),
             QJsonValue(CoreTexts::Text(report.note, report.decimalSeparator)));

    // What to do next: divisions only when the method has a division to count.
    const QJsonObject next = json.value("next").toObject();
    // A likely typing slip names the parts to check instead of a move.
    QStringList nextKeys{"accepted", "advice", "delta"};
    nextKeys << (report.suspects.empty() ? QStringLiteral("radial_move")
                                         : QStringLiteral("check_input"));
    if (report.divisions >= 0)
        nextKeys << QStringLiteral("divisions");
    QCOMPARE(Keys(next), Sorted(nextKeys));
    QCOMPARE(next.value("accepted"), QJsonValue(report.accepted));
    COMPARE_BITS(next, QStringLiteral("delta"), report.delta);
    if (report.suspects.empty()) {
        COMPARE_BITS(next, QStringLiteral("radial_move"), report.radialMove);
    } else {
        QJsonArray check;
        for (const ReportSuspect& suspect : report.suspects)
            check.append(QStringLiteral("parts[%1]").arg(suspect.part));
        QCOMPARE(next.value("check_input").toArray(), check);
    }
    if (report.divisions >= 0)
        QCOMPARE(next.value("divisions"), QJsonValue(report.divisions));
    const QJsonArray advice = next.value("advice").toArray();
    QCOMPARE(advice.size(), qsizetype(report.advice.size()));
    for (qsizetype i = 0; i < advice.size(); ++i)
        QCOMPARE(advice.at(i),
                 QJsonValue(CoreTexts::Text(report.advice[size_t(i)], report.decimalSeparator)));

    if (report.capabilityKnown) {
        const QJsonObject capability = json.value("capability").toObject();
        QCOMPARE(Keys(capability), (QStringList{"cp", "cpk"}));
        COMPARE_BITS(capability, QStringLiteral("cp"), report.cp);
        COMPARE_BITS(capability, QStringLiteral("cpk"), report.cpk);
    }

    // The warnings by id, in order, with their texts.
    const QJsonArray warnings = json.value("warnings").toArray();
    QCOMPARE(warnings.size(), qsizetype(report.warnings.size()));
    for (qsizetype i = 0; i < warnings.size(); ++i) {
        const QJsonObject warning = warnings.at(i).toObject();
        QCOMPARE(Keys(warning), (QStringList{"id", "text"}));
        QCOMPARE(warning.value("id"), QJsonValue(Utf8(report.warnings[size_t(i)].id)));
        QCOMPARE(warning.value("text"), QJsonValue(CoreTexts::Text(report.warnings[size_t(i)].text,
                                                                   report.decimalSeparator)));
    }
}

QStringList WarningIds(const QJsonObject& json) {
    QStringList ids;
    for (const QJsonValue& warning : json.value("warnings").toArray())
        ids << warning.toObject().value("id").toString();
    return ids;
}

QStringList WarningIds(const Report& report) {
    QStringList ids;
    for (const ReportWarning& warning : report.warnings)
        ids << Utf8(warning.id);
    return ids;
}

// The data of a run whose set-up is not accepted: the mean lies above the set-up tolerance's band.
InputFileData Failing() {
    return With([](InputFileData& d) {
        d.parts = QStringList{"39,98", "39,99", "40", "39,99", "39,98"};
    });
}

} // namespace

class TestBatchOutput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyKey_data();
    void everyKey();
    void stoppedRuns_data();
    void stoppedRuns();
    void outOfRange_data();
    void outOfRange();
    void exitStatus_data();
    void exitStatus();
    void warningBounds_data();
    void warningBounds();

private:
    QString WriteInput(const QString& name, const InputFileData& data);
    QTemporaryDir dir;
    QMap<QString, QString> files; // a kind of file of the exit status table -> its path
};

QString TestBatchOutput::WriteInput(const QString& name, const InputFileData& data) {
    const QString path = dir.filePath(name + QStringLiteral(".kelvorn.json"));
    QString message;
    if (!SaveInputFile(path, data, &message))
        qWarning("%s", qPrintable(message));
    return path;
}

void TestBatchOutput::initTestCase() {
    // This process reads files in the C locale, as stoppedRuns() runs the program, and words a
    // file's error as the program's Ukrainian run does (Qt's own texts in Ukrainian).
    QVERIFY(std::setlocale(LC_ALL, "C.UTF-8"));
    SetLanguage(Language::Ukrainian);
    QVERIFY(dir.isValid());
    QVERIFY(LoadInputFile(ExamplePath()).ok);

    files[QStringLiteral("good")] = ExamplePath();
    files[QStringLiteral("bad")] = WriteInput(
        QStringLiteral("bad"), With([](InputFileData& d) { d.c = QStringLiteral("x"); }));
    files[QStringLiteral("fp")] = WriteInput(
        QStringLiteral("fp"), With([](InputFileData& d) { d.parts = QStringList(5, "39,9"); }));
    files[QStringLiteral("missing")] = dir.filePath(QStringLiteral("missing.kelvorn.json"));
    // A folder where a file is expected: it cannot be read, by root either.
    files[QStringLiteral("folder")] = dir.filePath(QStringLiteral("folder.kelvorn.json"));
    QVERIFY(QDir().mkdir(files[QStringLiteral("folder")]));
    files[QStringLiteral("unreadable")] = WriteInput(QStringLiteral("unreadable"), Example());
    QVERIFY(QFile::setPermissions(files[QStringLiteral("unreadable")], QFileDevice::WriteOwner));
    files[QStringLiteral("refused")] = dir.filePath(QStringLiteral("refused.kelvorn.json"));
    QFile refused(files[QStringLiteral("refused")]);
    QVERIFY(refused.open(QIODevice::WriteOnly));
    refused.write("{\n  \"format\": 1,\n  \"parts\": [1, 2, 3]\n}\n");
}

void TestBatchOutput::everyKey_data() {
    QTest::addColumn<InputFileData>("data");
    QTest::addColumn<QString>("locale");
    // What the row is there for, known beforehand: the verdicts, whether the set-up is accepted,
    // and the divisions of the move (-1: no divisions key).
    QTest::addColumn<bool>("quality");
    QTest::addColumn<bool>("accuracy");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("divisions");

    const QString uk = QStringLiteral("uk_UA.UTF-8");
    QTest::newRow("default example") << Example() << uk << true << true << true << -1;
    QTest::newRow("default example, decimal point")
        << Example() << QStringLiteral("en_US.UTF-8") << true << true << true << -1;
    QTest::newRow("internal surface")
        << With([](InputFileData& d) { d.surface = QStringLiteral("внутрішня"); }) << uk << true
        << true << true << -1;
    QTest::newRow("failing quality, dial 0,05") << Failing() << uk << false << false << false << 1;
    QTest::newRow("failing, internal surface") << [] {
        InputFileData d = Failing();
        d.surface = QStringLiteral("внутрішня");
        return d;
    }() << uk << false << false << false << 1;
    const struct {
        const char* name;
        const char* method;
        const char* division;
        bool quality;
        int divisions;
    } methods[] = {
        {"failing, dial 0,03", "за лімбом", "0,03", false, 1},
        {"failing accuracy, dial 0,1 - 0,5", "за лімбом", "0,1 - 0,5", true, -1},
        {"failing, indicator 0,01", "за індикаторним упором", "0,01", false, 4},
        {"failing, indicator 0,002", "за індикаторним упором", "0,002", false, 18},
        {"failing accuracy, rigid stop", "за жорстким упором", "", true, -1},
    };
    for (const auto& m : methods) {
        InputFileData d = Failing();
        d.method = QString::fromUtf8(m.method);
        d.division = QString::fromUtf8(m.division);
        QTest::newRow(m.name) << d << uk << m.quality << false << false << m.divisions;
    }
    // The dial's 0,05: a move of 0,0158 mm is under half a division.
    QTest::newRow("failing accuracy, quality passing, 0 divisions") << With([](InputFileData& d) {
        d.parts = QStringList{"39,95", "39,951", "39,949", "39,95", "39,95"};
    }) << uk << true << false << false << 0;
    // Indicator 0,01: a move of 0,0037 mm is under half a division, 0,0070 mm is 0,7 of one.
    QTest::newRow("move under half a division: 0 divisions") << With([](InputFileData& d) {
        d.parts = QStringList{"39,924", "39,9241", "39,9239", "39,924", "39,924"};
        d.method = QStringLiteral("за індикаторним упором");
        d.division = QStringLiteral("0,01");
    }) << uk << true << false << false << 0;
    QTest::newRow("move under one division: 1 division") << With([](InputFileData& d) {
        d.parts = QStringList{"39,9306", "39,9307", "39,9305", "39,9306", "39,9306"};
        d.method = QStringLiteral("за індикаторним упором");
        d.division = QStringLiteral("0,01");
    }) << uk << true << false << false << 1;
    QTest::newRow("c = 0") << With([](InputFileData& d) { d.c = QStringLiteral("0"); }) << uk
                           << true << true << true << -1;
    QTest::newRow("10 parts") << With([](InputFileData& d) {
        d.parts << QStringLiteral("39,88") << QStringLiteral("39,93") << QStringLiteral("39,92")
                << QStringLiteral("39,94");
    }) << uk << true << true << true
                              << -1;
    // What the advice says of a likely typing slip is the report model's to decide (-2: the
    // divisions as the model gives them).
    QTest::newRow("a part far outside the drawing")
        << With([](InputFileData& d) { d.parts[1] = QStringLiteral("397,7"); }) << uk << false
        << true << false << -2;
}

void TestBatchOutput::everyKey() {
    QFETCH(InputFileData, data);
    QFETCH(QString, locale);
    QFETCH(bool, quality);
    QFETCH(bool, accuracy);
    QFETCH(bool, accepted);
    QFETCH(int, divisions);

    const QString path = data == Example()
                             ? ExamplePath()
                             : WriteInput(QString::fromLatin1(QTest::currentDataTag()), data);
    const std::string separator = locale.startsWith(QStringLiteral("en")) ? "." : ",";
    const Expected expected = Compute(path, separator);
    QVERIFY2(expected.read.ok, qPrintable(expected.read.message));
    QVERIFY(!expected.floatingPoint);
    // The row does test what it says.
    QCOMPARE(expected.outcome.quality.pass, quality);
    QCOMPARE(expected.outcome.accuracy.pass, accuracy);
    QCOMPARE(expected.report.accepted, accepted);
    if (divisions != -2)
        QCOMPARE(expected.report.divisions, divisions);

    // The locale gives the separator; the texts compared below are the Ukrainian ones.
    const Run run = Kelvorn({QStringLiteral("--batch"), path, QStringLiteral("--json"),
                             QStringLiteral("--lang"), QStringLiteral("uk")},
                            locale);
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    QVERIFY2(doc.isObject(), qPrintable(error.errorString()));
    CheckComplete(doc.object(), path, expected);
}

// Runs that stop: every key of a floating-point error, of bad inputs and of a refused file.
void TestBatchOutput::stoppedRuns_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::newRow("floating-point error") << QStringLiteral("fp") << 3;
    QTest::newRow("bad inputs") << QStringLiteral("bad") << 1;
    QTest::newRow("refused file") << QStringLiteral("refused") << 2;
    QTest::newRow("missing file") << QStringLiteral("missing") << 2;
}

void TestBatchOutput::stoppedRuns() {
    QFETCH(QString, kind);
    QFETCH(int, status);
    const QString path = files.value(kind);
    // The system's reason for a file error follows the locale: the same for both.
    const Expected expected = Compute(path, ".");
    const Run run = Kelvorn({QStringLiteral("--batch"), QStringLiteral("--json"), path},
                            QStringLiteral("C.UTF-8"));
    QCOMPARE(run.status, status);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(json.value("file"), QJsonValue(path));
    QCOMPARE(json.value("ok"), QJsonValue(false));
    if (!expected.read.ok) {
        QCOMPARE(Keys(json), (QStringList{"file", "file_error", "ok"}));
        QCOMPARE(json.value("file_error"), QJsonValue(expected.read.message));
    } else if (expected.floatingPoint) {
        QStringList keys = Keys(json);
        keys.removeOne(QStringLiteral("explanation"));
        QCOMPARE(keys, (QStringList{"error", "file", "ok"}));
        QCOMPARE(json.value("error"), QJsonValue(Utf8(*expected.floatingPoint + ".")));
        if (json.contains("explanation"))
            QVERIFY(!json.value("explanation").toString().isEmpty());
    } else {
        QVERIFY(!expected.outcome.go);
        QCOMPARE(Keys(json), (QStringList{"errors", "file", "ok"}));
        const QJsonArray errors = json.value("errors").toArray();
        QCOMPARE(errors.size(), 1);
        QCOMPARE(Keys(errors.at(0).toObject()), (QStringList{"field", "position", "text"}));
        QVERIFY(!errors.at(0).toObject().value("text").toString().isEmpty());
        QCOMPARE(errors.at(0).toObject().value("field"), QJsonValue(QStringLiteral("c")));
        QCOMPARE(errors.at(0).toObject().value("position"), QJsonValue(expected.outcome.marks.c));
    }
}

// Numbers that their quantities cannot have: refused as bad inputs (status 1), the field named
// with "out_of_range" in the JSON, and the window's explanation in the text.
void TestBatchOutput::outOfRange_data() {
    QTest::addColumn<InputFileData>("data");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("line"); // in the text output
    const QString diameter = QStringLiteral("Діаметр має бути більшим за нуль");
    QTest::newRow("c = -0,05") << With([](InputFileData& d) { d.c = QStringLiteral("-0,05"); })
                               << "c"
                               << "c: Ціна поділки c не може бути від'ємною";
    QTest::newRow("c = -0,01") << With([](InputFileData& d) { d.c = QStringLiteral("-0,01"); })
                               << "c"
                               << "c: Ціна поділки c не може бути від'ємною";
    QTest::newRow("D1 = 0") << With([](InputFileData& d) { d.parts[0] = QStringLiteral("0"); })
                            << "parts[0]"
                            << "D1: " + diameter;
    QTest::newRow("D3 = -5") << With([](InputFileData& d) { d.parts[2] = QStringLiteral("-5"); })
                             << "parts[2]"
                             << "D3: " + diameter;
    QTest::newRow("D6 = 0") << With([](InputFileData& d) { d.parts[5] = QStringLiteral("0"); })
                            << "parts[5]"
                            << "D6: " + diameter;
    QTest::newRow("D нм = 0") << With([](InputFileData& d) { d.dNm = QStringLiteral("0"); })
                              << "d_nm"
                              << "D нм: " + diameter;
    QTest::newRow("D нб = -1") << With([](InputFileData& d) { d.dNb = QStringLiteral("-1"); })
                               << "d_nb"
                               << "D нб: " + diameter;
}

void TestBatchOutput::outOfRange() {
    QFETCH(InputFileData, data);
    QFETCH(QString, field);
    QFETCH(QString, line);
    const QString path = WriteInput(QStringLiteral("range"), data);
    const Run json = Kelvorn({QStringLiteral("--batch"), QStringLiteral("--json"), path});
    QCOMPARE(json.status, 1);
    const QJsonObject object = QJsonDocument::fromJson(json.out).object();
    QCOMPARE(Keys(object), (QStringList{"errors", "file", "ok"}));
    // That field alone: a limit out of range does not also put the pair out of order.
    // Its text beside its key: what the text output and the window's mark say of it.
    const QJsonArray expected{
        QJsonObject{{QStringLiteral("field"), field},
                    {QStringLiteral("position"), 1},
                    {QStringLiteral("text"), line.mid(line.indexOf(": ") + 2)},
                    {QStringLiteral("out_of_range"), true}}};
    QCOMPARE(object.value("errors").toArray(), expected);

    const Run text = Kelvorn({QStringLiteral("--batch"), path});
    QCOMPARE(text.status, 1);
    const QString said = QString::fromUtf8(text.out);
    QVERIFY2(said.contains(QStringLiteral("Помилки введення:\n  ") + line + QLatin1Char('\n')),
             qPrintable(said));
}

// One table of mixes of files, with the status the README and the manual page give for each: 0
// every file computed, 1 bad inputs, 2 a usage or file error (reading or writing), 3 a
// floating-point error; the highest wins.
void TestBatchOutput::exitStatus_data() {
    QTest::addColumn<QStringList>("kinds");
    // "" or: "chart", "protocol" (into a folder that does not exist), "stdout" (a full standard
    // output, /dev/full)
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    const QString none;
    const QString chart = QStringLiteral("chart");
    const QString full = QStringLiteral("stdout");
    QTest::newRow("good") << QStringList{"good"} << none << 0;
    QTest::newRow("good, good") << QStringList{"good", "good"} << none << 0;
    QTest::newRow("bad inputs") << QStringList{"bad"} << none << 1;
    QTest::newRow("floating-point error") << QStringList{"fp"} << none << 3;
    QTest::newRow("missing file") << QStringList{"missing"} << none << 2;
    QTest::newRow("a folder for a file") << QStringList{"folder"} << none << 2;
    QTest::newRow("unreadable file") << QStringList{"unreadable"} << none << 2;
    QTest::newRow("refused file") << QStringList{"refused"} << none << 2;
    QTest::newRow("good, bad") << QStringList{"good", "bad"} << none << 1;
    QTest::newRow("bad, good") << QStringList{"bad", "good"} << none << 1;
    QTest::newRow("good, missing") << QStringList{"good", "missing"} << none << 2;
    QTest::newRow("bad, missing") << QStringList{"bad", "missing"} << none << 2;
    QTest::newRow("missing, bad") << QStringList{"missing", "bad"} << none << 2;
    QTest::newRow("refused, bad") << QStringList{"refused", "bad"} << none << 2;
    QTest::newRow("bad, fp") << QStringList{"bad", "fp"} << none << 3;
    QTest::newRow("fp, bad") << QStringList{"fp", "bad"} << none << 3;
    QTest::newRow("fp, missing") << QStringList{"fp", "missing"} << none << 3;
    QTest::newRow("missing, fp") << QStringList{"missing", "fp"} << none << 3;
    QTest::newRow("fp, refused") << QStringList{"fp", "refused"} << none << 3;
    QTest::newRow("unreadable, fp") << QStringList{"unreadable", "fp"} << none << 3;
    QTest::newRow("folder, fp, good") << QStringList{"folder", "fp", "good"} << none << 3;
    QTest::newRow("good, bad, missing, fp, refused")
        << QStringList{"good", "bad", "missing", "fp", "refused"} << none << 3;
    QTest::newRow("chart not writable") << QStringList{"good"} << chart << 2;
    QTest::newRow("chart of bad inputs") << QStringList{"bad"} << chart << 1;
    QTest::newRow("chart of a floating-point error") << QStringList{"fp"} << chart << 3;
    const QString protocol = QStringLiteral("protocol");
    QTest::newRow("protocol not writable") << QStringList{"good"} << protocol << 2;
    QTest::newRow("protocol of bad inputs") << QStringList{"bad"} << protocol << 1;
    QTest::newRow("protocol of a floating-point error") << QStringList{"fp"} << protocol << 3;
    QTest::newRow("full standard output") << QStringList{"good"} << full << 2;
    QTest::newRow("full standard output, bad") << QStringList{"bad"} << full << 2;
    QTest::newRow("full standard output, fp") << QStringList{"fp"} << full << 3;
    QTest::newRow("full standard output, good, missing")
        << QStringList{"good", "missing"} << full << 2;
}

void TestBatchOutput::exitStatus() {
    QFETCH(QStringList, kinds);
    QFETCH(QString, output);
    QFETCH(int, status);
    if (kinds.contains(QStringLiteral("unreadable")) && geteuid() == 0)
        QSKIP("root reads a file without read permission");

    QStringList paths;
    for (const QString& kind : kinds)
        paths << files.value(kind);
    for (const bool json : {true, false}) {
        QStringList arguments{QStringLiteral("--batch")};
        if (json)
            arguments << QStringLiteral("--json");
        if (output == QLatin1String("chart"))
            arguments << QStringLiteral("--chart") << dir.filePath(QStringLiteral("none/c.png"));
        if (output == QLatin1String("protocol"))
            arguments << QStringLiteral("--protocol") << dir.filePath(QStringLiteral("none/p.pdf"));
        arguments << paths;
        const Run run = Kelvorn(arguments, QStringLiteral("uk_UA.UTF-8"),
                                output == QLatin1String("stdout")
                                    ? StandardOutputTo(QStringLiteral("/dev/full"))
                                    : Prepare());
        QVERIFY2(run.status == status, qPrintable(QStringLiteral("%1: status %2, expected %3\n%4")
                                                      .arg(json ? "--json" : "text")
                                                      .arg(run.status)
                                                      .arg(status)
                                                      .arg(QString::fromUtf8(run.err))));
        // A usage, file or output error says why on standard error.
        if (status == 2 || kinds.contains(QStringLiteral("missing")))
            QVERIFY(!run.err.isEmpty());
        if (!json || output == QLatin1String("stdout"))
            continue;
        // Nothing is lost: one object per file, in order, each saying what happened to it.
        const QJsonDocument doc = QJsonDocument::fromJson(run.out);
        const QJsonArray all = paths.size() == 1 ? QJsonArray{doc.object()} : doc.array();
        QCOMPARE(all.size(), paths.size());
        for (qsizetype i = 0; i < all.size(); ++i) {
            const QJsonObject one = all.at(i).toObject();
            QCOMPARE(one.value("file"), QJsonValue(paths.at(i)));
            const QString kind = kinds.at(i);
            QCOMPARE(one.value("ok").toBool(), kind == QLatin1String("good"));
            const char* key = kind == QLatin1String("good")  ? "results"
                              : kind == QLatin1String("bad") ? "errors"
                              : kind == QLatin1String("fp")  ? "error"
                                                             : "file_error";
            QVERIFY2(one.contains(key), qPrintable(kind));
        }
    }
}

// Each warning's bound, from both sides, one unit of the last typed digit apart; exactly on the
// bound where the arithmetic is exact.
void TestBatchOutput::warningBounds_data() {
    QTest::addColumn<InputFileData>("data");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("warned");

    // outside_drawing: a part farther than T below D нм or above D нб. With 39,5 … 40 the
    // tolerance is 0,5 exactly, so the bounds are 39 and 40,5 exactly.
    const auto part = [](int index, const char* value, int count = 6) {
        return With([=](InputFileData& d) {
            d.dNm = QStringLiteral("39,5");
            while (d.parts.size() < count)
                d.parts << QStringLiteral("39,9");
            d.parts[index] = QString::fromUtf8(value);
        });
    };
    const QString outside = QStringLiteral("outside_drawing");
    QTest::newRow("D нм − T, on it: 39") << part(0, "39") << outside << false;
    QTest::newRow("D нм − T, inside: 39,01") << part(0, "39,01") << outside << false;
    QTest::newRow("D нм − T, outside: 38,99") << part(0, "38,99") << outside << true;
    QTest::newRow("D нб + T, on it: 40,5") << part(0, "40,5") << outside << false;
    QTest::newRow("D нб + T, inside: 40,49") << part(0, "40,49") << outside << false;
    QTest::newRow("D нб + T, outside: 40,51") << part(0, "40,51") << outside << true;
    QTest::newRow("just below D нм: 39,49") << part(0, "39,49") << outside << false;
    QTest::newRow("just above D нб: 40,01") << part(0, "40,01") << outside << false;
    QTest::newRow("D10 outside: 40,51") << part(9, "40,51", 10) << outside << true;
    QTest::newRow("D10 inside: 40,49") << part(9, "40,49", 10) << outside << false;

    // capability: Cp = T / (6·S факт) below 1. The parts have S факт = 0,1, so Cp = 1 at
    // T = 0,6.
    const auto capability = [](const char* dNb) {
        return With([=](InputFileData& d) {
            d.dNm = QStringLiteral("40");
            d.dNb = QString::fromUtf8(dNb);
            d.parts = QStringList{"40,2", "40,2", "40,3", "40,4", "40,4"};
        });
    };
    QTest::newRow("Cp below 1: D нб 40,599") << capability("40,599") << "capability" << true;
    QTest::newRow("Cp above 1: D нб 40,601") << capability("40,601") << "capability" << false;

    // setup_outside_drawing: D налаг outside D нм … D нб, that is T налаг > 1,4·T. With 40 …
    // 40,1 and the rigid stop it happens between c = 0,1222 and 0,1223: above D нб for an
    // external surface, below D нм for an internal one.
    const auto setup = [](const char* surface, const char* c) {
        return With([=](InputFileData& d) {
            d.surface = QString::fromUtf8(surface);
            d.dNm = QStringLiteral("40");
            d.dNb = QStringLiteral("40,1");
            d.parts = QStringList{"40,02", "40,04", "40,05", "40,06", "40,08"};
            d.method = QStringLiteral("за жорстким упором");
            d.division.clear();
            d.c = QString::fromUtf8(c);
        });
    };
    const QString setupOutside = QStringLiteral("setup_outside_drawing");
    QTest::newRow("D налаг ≤ D нб: c 0,1222")
        << setup("зовнішня", "0,1222") << setupOutside << false;
    QTest::newRow("D налаг > D нб: c 0,1223")
        << setup("зовнішня", "0,1223") << setupOutside << true;
    QTest::newRow("D налаг ≥ D нм: c 0,1222")
        << setup("внутрішня", "0,1222") << setupOutside << false;
    QTest::newRow("D налаг < D нм: c 0,1223")
        << setup("внутрішня", "0,1223") << setupOutside << true;

    // setup_tolerance: T налаг > T − 6S = 0,4·T. With 40 … 40,1 and the indicator's 0,002 it
    // happens between c = 0,0358 and 0,0359.
    const auto room = [](const char* c) {
        return With([=](InputFileData& d) {
            d.dNm = QStringLiteral("40");
            d.dNb = QStringLiteral("40,1");
            d.parts = QStringList{"40,02", "40,04", "40,05", "40,06", "40,08"};
            d.method = QStringLiteral("за індикаторним упором");
            d.division = QStringLiteral("0,002");
            d.c = QString::fromUtf8(c);
        });
    };
    QTest::newRow("T налаг ≤ T − 6S: c 0,0358") << room("0,0358") << "setup_tolerance" << false;
    QTest::newRow("T налаг > T − 6S: c 0,0359") << room("0,0359") << "setup_tolerance" << true;

    // instrument: c not above 0. (Its other bound, c ≥ T налаг, cannot be reached: T налаг is at
    // least 1,1·c.)
    const auto instrument = [](const char* c) {
        return With([=](InputFileData& d) { d.c = QString::fromUtf8(c); });
    };
    QTest::newRow("c = 0") << instrument("0") << "instrument" << true;
    QTest::newRow("c = 0,001") << instrument("0,001") << "instrument" << false;
}

void TestBatchOutput::warningBounds() {
    QFETCH(InputFileData, data);
    QFETCH(QString, id);
    QFETCH(bool, warned);
    const QString path = WriteInput(QStringLiteral("bound"), data);

    // The report model decides...
    const Expected expected = Compute(path, ",");
    QVERIFY2(expected.read.ok, qPrintable(expected.read.message));
    QVERIFY(!expected.floatingPoint);
    QVERIFY(expected.outcome.go);
    QCOMPARE(WarningIds(expected.report).contains(id), warned);

    // ...and the program says the same.
    const Run run = Kelvorn({QStringLiteral("--batch"), QStringLiteral("--json"), path});
    QCOMPARE(run.status, 0);
    const QJsonObject json = QJsonDocument::fromJson(run.out).object();
    QCOMPARE(WarningIds(json), WarningIds(expected.report));
}

QTEST_GUILESS_MAIN(TestBatchOutput)
#include "test_batch_output.moc"
