#include "../support/HeadlessRun.h"

#include "cli/AnswerCheck.h"
#include "core/Numbers.h"
#include "documents/VariantSet.h"
#include "files/InputFile.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

// Exercise variants on the command line (--variants) and the checking of answers
// (--check-answers).
class TestVariantsCommand : public QObject {
    Q_OBJECT
private slots:
    void keyRowsAreTheBatchResults();
    void sameSeedSameBytes();
    void refusals_data();
    void refusals();
    void codesListRead_data();
    void codesListRead();
    void answers_data();
    void answers();
    void malformedRowsAreToldAndTheRestChecked();
    void checkCommand();
};

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A CSV file of the program as rows of fields (the byte order mark and CR LF taken off).
QList<QStringList> CsvRows(const QString& path) {
    QString text = QString::fromUtf8(ReadAll(path));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    QList<QStringList> rows;
    for (const QString& line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        rows << line.split(QLatin1Char(';'));
    return rows;
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString Comma(double value, int digits) {
    return QString::fromStdString(FormatFixed(value, digits, ","));
}

// A key of two variants, the second with its set-up accepted (no move, no divisions).
QByteArray SmallKey() {
    const QString header = (QStringList{QStringLiteral("Варіант")} + AnswerKeyColumns()).join(';');
    return "\xEF\xBB\xBF" + header.toUtf8() +
           "\r\n01;0,160;0,0160;0,050;0,0065;0,061;39,918;39,880;ні;3,020;ні;0,019;1\r\n"
           "02;0,062;0,0062;0,002;0,0020;0,008;40,022;40,020;так;1,100;так;;\r\n";
}

} // namespace

void TestVariantsCommand::keyRowsAreTheBatchResults() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString out = dir.filePath(QStringLiteral("class"));
    const Run made =
        Kelvorn({QStringLiteral("--variants"), QStringLiteral("8"), QStringLiteral("--seed"),
                 QStringLiteral("77"), QStringLiteral("--out"), out});
    QCOMPARE(made.status, 0);
    QVERIFY2(made.err.isEmpty(), made.err.constData());

    const QList<QStringList> key = CsvRows(out + QStringLiteral("/key.csv"));
    QCOMPARE(key.size(), 9);
    QCOMPARE(key.first(), QStringList{QStringLiteral("Варіант")} + AnswerKeyColumns());
    const QList<QStringList> classList = CsvRows(out + QStringLiteral("/class.csv"));
    QCOMPARE(classList.size(), 9);
    for (int row = 1; row < key.size(); ++row) {
        const QStringList& k = key[row];
        const QString label = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
        QCOMPARE(k[0], label);
        QCOMPARE(classList[row][0], label);
        QCOMPARE(classList[row][1], QString()); // the student's name is for the teacher
        QCOMPARE(classList[row][5], QStringLiteral("variant-%1.kelvorn.json").arg(label));
        QVERIFY(ReadAll(out + QStringLiteral("/variant-%1.pdf").arg(label)).startsWith("%PDF"));

        // The input file as written: the name left empty, everything else as the window opens it.
        const QString input = out + QStringLiteral("/variant-%1.kelvorn.json").arg(label);
        const InputFileRead read = LoadInputFile(input);
        QVERIFY2(read.ok, qPrintable(read.message));
        QCOMPARE(read.data.user, QString());
        InputFileData named = read.data;
        named.user = QStringLiteral("Студент");
        const QString namedPath = dir.filePath(QStringLiteral("named-%1.kelvorn.json").arg(label));
        QString message;
        QVERIFY2(SaveInputFile(namedPath, named, &message), qPrintable(message));

        const Run batch = Kelvorn({QStringLiteral("--batch"), QStringLiteral("--json"), namedPath});
        QCOMPARE(batch.status, 0);
        const QJsonObject json = QJsonDocument::fromJson(batch.out).object();
        const QJsonObject results = json[QStringLiteral("results")].toObject();
        QCOMPARE(k[1], results[QStringLiteral("T")].toString());
        QCOMPARE(k[2], results[QStringLiteral("S")].toString());
        QCOMPARE(QStringLiteral("± ") + k[3], results[QStringLiteral("tcina")].toString());
        QCOMPARE(k[4], results[QStringLiteral("E_rozr")].toString());
        QCOMPARE(k[5], results[QStringLiteral("T_nalag")].toString());
        QCOMPARE(k[6], results[QStringLiteral("D_nalag")].toString());
        QCOMPARE(k[7], results[QStringLiteral("D_ser")].toString());
        const QJsonObject quality = json[QStringLiteral("quality")].toObject();
        const QJsonObject accuracy = json[QStringLiteral("accuracy")].toObject();
        QCOMPARE(k[8], quality[QStringLiteral("pass")].toBool() ? QStringLiteral("так")
                                                                : QStringLiteral("ні"));
        QCOMPARE(k[9], accuracy[QStringLiteral("line")].toString().section(QLatin1Char(' '), 0, 0));
        QCOMPARE(k[10], accuracy[QStringLiteral("pass")].toBool() ? QStringLiteral("так")
                                                                  : QStringLiteral("ні"));
        const QJsonObject next = json[QStringLiteral("next")].toObject();
        if (next[QStringLiteral("accepted")].toBool()) {
            QCOMPARE(k[11], QString());
            QCOMPARE(k[12], QString());
        } else {
            QCOMPARE(k[11], Comma(next[QStringLiteral("radial_move")].toDouble(), 3));
            QCOMPARE(k[12], next.contains(QStringLiteral("divisions"))
                                ? QString::number(next[QStringLiteral("divisions")].toInt())
                                : QString());
        }
        // Nothing the program would warn about.
        QCOMPARE(json[QStringLiteral("warnings")].toArray().size(), 0);
    }
}

void TestVariantsCommand::sameSeedSameBytes() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto make = [&](const QString& name, const QString& seed) {
        return Kelvorn({QStringLiteral("--variants"), QStringLiteral("5"), QStringLiteral("--seed"),
                        seed, QStringLiteral("--codes"), QStringLiteral("40 h11, 63 H8,100 h11"),
                        QStringLiteral("--parts"), QStringLiteral("6-8"), QStringLiteral("--mix"),
                        QStringLiteral("2,1,1,1"), QStringLiteral("--out"), dir.filePath(name)})
            .status;
    };
    QCOMPARE(make(QStringLiteral("a"), QStringLiteral("123456789012")), 0);
    QCOMPARE(make(QStringLiteral("b"), QStringLiteral("123456789012")), 0);
    QCOMPARE(make(QStringLiteral("c"), QStringLiteral("123456789013")), 0);
    const QStringList files = QDir(dir.filePath(QStringLiteral("a"))).entryList(QDir::Files);
    QCOMPARE(files, QDir(dir.filePath(QStringLiteral("b"))).entryList(QDir::Files));
    QCOMPARE(files.size(), 5 * 2 + 3);
    for (const QString& file : files) {
        QVERIFY2(ReadAll(dir.filePath(QStringLiteral("a/") + file)) ==
                     ReadAll(dir.filePath(QStringLiteral("b/") + file)),
                 qPrintable(file));
    }
    QVERIFY(ReadAll(dir.filePath(QStringLiteral("a/key.csv"))) !=
            ReadAll(dir.filePath(QStringLiteral("c/key.csv"))));
}

void TestVariantsCommand::refusals_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString out = QStringLiteral("--out");
    const QString dir = QStringLiteral("OUT");
    QTest::newRow("no variants") << QStringList{QStringLiteral("--variants"), QStringLiteral("0"),
                                                out, dir}
                                 << QStringLiteral("від 1 до 999");
    QTest::newRow("no folder") << QStringList{QStringLiteral("--variants"), QStringLiteral("5")}
                               << QStringLiteral("--out DIR");
    QTest::newRow("folder is a file")
        << QStringList{QStringLiteral("--variants"), QStringLiteral("5"), out,
                       QStringLiteral("FILE")}
        << QStringLiteral("це файл");
    QTest::newRow("parts") << QStringList{QStringLiteral("--variants"),
                                          QStringLiteral("5"),
                                          QStringLiteral("--parts"),
                                          QStringLiteral("4-10"),
                                          out,
                                          dir}
                           << QStringLiteral("«4-10»");
    QTest::newRow("mix") << QStringList{QStringLiteral("--variants"),
                                        QStringLiteral("5"),
                                        QStringLiteral("--mix"),
                                        QStringLiteral("1,1,1"),
                                        out,
                                        dir}
                         << QStringLiteral("«1,1,1»");
    QTest::newRow("written deviations") << QStringList{QStringLiteral("--variants"),
                                                       QStringLiteral("5"),
                                                       QStringLiteral("--codes"),
                                                       QStringLiteral("40 h11, 40 -0,16"),
                                                       out,
                                                       dir}
                                        << QStringLiteral("«40 -0,16»");
    QTest::newRow("impossible codes") << QStringList{QStringLiteral("--variants"),
                                                     QStringLiteral("5"),
                                                     QStringLiteral("--codes"),
                                                     QStringLiteral("10 h6"),
                                                     out,
                                                     dir}
                                      << QStringLiteral("не вдається скласти варіант");
    QTest::newRow("seed") << QStringList{QStringLiteral("--variants"),
                                         QStringLiteral("5"),
                                         QStringLiteral("--seed"),
                                         QStringLiteral("-3"),
                                         out,
                                         dir}
                          << QStringLiteral("насіння");
    QTest::newRow("seed alone") << QStringList{QStringLiteral("--seed"), QStringLiteral("3")}
                                << QStringLiteral("лише з --variants");
    QTest::newRow("with batch") << QStringList{QStringLiteral("--variants"), QStringLiteral("5"),
                                               QStringLiteral("--batch"), out, dir}
                                << QStringLiteral("не поєднуються");
    QTest::newRow("check without answers")
        << QStringList{QStringLiteral("--check-answers"), QStringLiteral("key.csv")}
        << QStringLiteral("ВІДПОВІДІ.csv");
}

void TestVariantsCommand::refusals() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(WriteAll(dir.filePath(QStringLiteral("FILE")), "x"));
    for (QString& argument : arguments) {
        if (argument == QLatin1String("OUT") || argument == QLatin1String("FILE"))
            argument = dir.filePath(argument);
    }
    const Run run = Kelvorn(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
    // Nothing written.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("FILE")});
}

void TestVariantsCommand::codesListRead_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("codes");
    QTest::newRow("commas") << QStringLiteral("40 h11,25 H7") << QStringList{"40 h11", "25 H7"};
    QTest::newRow("decimal comma in a size") << QStringLiteral("6,35 js6, 12,5 h9; 25 H7")
                                             << QStringList{"6,35 js6", "12,5 h9", "25 H7"};
    QTest::newRow("blanks and a trailing comma")
        << QStringLiteral("  40 h11 ,  ") << QStringList{"40 h11"};
}

void TestVariantsCommand::codesListRead() {
    QFETCH(QString, text);
    QFETCH(QStringList, codes);
    std::vector<std::string> read;
    QString error;
    QVERIFY2(ReadVariantCodes(text, read, &error), qPrintable(error));
    QStringList got;
    for (const std::string& code : read)
        got << QString::fromStdString(code);
    QCOMPARE(got, codes);
}

void TestVariantsCommand::answers_data() {
    // One student's answer to variant 01 for one quantity; the others are left empty.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("status");
    QTest::addColumn<double>("difference");
    QTest::newRow("right as written") << "T"
                                      << "0,160"
                                      << "right" << 0.0;
    QTest::newRow("decimal point") << "T"
                                   << "0.160"
                                   << "right" << 0.0;
    QTest::newRow("half a unit above") << "T"
                                       << "0,1605"
                                       << "right" << 0.0005;
    QTest::newRow("half a unit below") << "D налаг"
                                       << "39.9175"
                                       << "right" << -0.0005;
    QTest::newRow("just beyond half a unit") << "T"
                                             << "0,16051"
                                             << "wrong" << 0.00051;
    QTest::newRow("a unit off") << "S"
                                << "0,0161"
                                << "wrong" << 0.0001;
    QTest::newRow("fewer digits") << "T"
                                  << "0,16"
                                  << "right" << 0.0;
    QTest::newRow("sign of the move") << "Переміщення різця"
                                      << "-0,019"
                                      << "wrong" << -0.038;
    QTest::newRow("minus sign") << "Переміщення різця"
                                << "−0,019"
                                << "wrong" << -0.038;
    QTest::newRow("divisions") << "Поділки"
                               << "2"
                               << "wrong" << 1.0;
    QTest::newRow("verdict word") << "Якість"
                                  << "Ні"
                                  << "right" << qQNaN();
    QTest::newRow("verdict digit") << "Точність"
                                   << "1"
                                   << "wrong" << qQNaN();
    QTest::newRow("not a number") << "t"
                                  << "3,02 мм"
                                  << "wrong" << qQNaN();
    QTest::newRow("empty cell") << "D̄"
                                << ""
                                << "missing" << qQNaN();
}

void TestVariantsCommand::answers() {
    QFETCH(QString, column);
    QFETCH(QString, given);
    QFETCH(QString, status);
    QFETCH(double, difference);
    const QByteArray answers =
        QStringLiteral("Студент;Варіант;%1\r\nКоваль О.;1;%2\r\n").arg(column, given).toUtf8();
    const AnswerCheck check =
        CheckAnswers(SmallKey(), QStringLiteral("key.csv"), answers, QStringLiteral("a.csv"));
    QVERIFY2(check.error.isEmpty(), qPrintable(check.error));
    QCOMPARE(check.malformed.size(), 0);
    QCOMPARE(check.students.size(), 1);
    const CheckedStudent& s = check.students.first();
    QCOMPARE(s.variant, QStringLiteral("01"));
    QCOMPARE(s.answers.size(), AnswerKeyColumns().size());
    const QJsonObject json = AnswerCheckJson(check);
    const QJsonArray items =
        json[QStringLiteral("students")].toArray().first()[QStringLiteral("answers")].toArray();
    int found = 0;
    for (const QJsonValue& item : items) {
        const QJsonObject answer = item.toObject();
        if (answer[QStringLiteral("quantity")].toString() != column) {
            QCOMPARE(answer[QStringLiteral("status")].toString(), QStringLiteral("missing"));
            continue;
        }
        ++found;
        QCOMPARE(answer[QStringLiteral("status")].toString(), status);
        if (qIsNaN(difference))
            QVERIFY(answer[QStringLiteral("difference")].isNull());
        else
            QCOMPARE(answer[QStringLiteral("difference")].toDouble(), difference);
    }
    QCOMPARE(found, 1);
    QCOMPARE(s.right + s.wrong + s.missing, AnswerKeyColumns().size());
    QCOMPARE(s.right, status == QLatin1String("right") ? 1 : 0);
    QCOMPARE(s.wrong, status == QLatin1String("wrong") ? 1 : 0);
}

void TestVariantsCommand::malformedRowsAreToldAndTheRestChecked() {
    // A comma between fields, decimal commas quoted; the accepted variant is not asked for a move.
    const QByteArray answers = "student,variant,T,D\xCC\x84,Переміщення різця\n"
                               "Бойко,2,\"0,062\",\"40,020\",\n"
                               "Гнатюк,3,\"0,1\",\"1\",\n"
                               "Дяченко,1,\"0,160\"\n"
                               ",1,\"0,160\",\"39,880\",\"0,019\"\n"
                               "Єрмак,1,\"0,170\",,\"0,019\"\n";
    const AnswerCheck check =
        CheckAnswers(SmallKey(), QStringLiteral("key.csv"), answers, QStringLiteral("a.csv"));
    QVERIFY2(check.error.isEmpty(), qPrintable(check.error));
    QCOMPARE(check.malformed.size(), 3);
    QCOMPARE(check.malformed[0].line, 3); // no variant 3 in the key
    QCOMPARE(check.malformed[1].line, 4); // too few fields
    QCOMPARE(check.malformed[2].line, 5); // no student
    QCOMPARE(check.students.size(), 2);
    const CheckedStudent& boyko = check.students[0];
    QCOMPARE(boyko.line, 2);
    QCOMPARE(boyko.answers.size(), AnswerKeyColumns().size() - 2); // no move, no divisions
    QCOMPARE(boyko.right, 2);
    QCOMPARE(boyko.wrong, 0);
    const CheckedStudent& yermak = check.students[1];
    QCOMPARE(yermak.right, 1);
    QCOMPARE(yermak.wrong, 1);
    const QString text = AnswerCheckText(check);
    QVERIFY2(
        text.contains(QStringLiteral("T: 0,170 — неправильно, правильно 0,160, різниця +0,01")),
        qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("D̄: немає відповіді (правильно 39,880)")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Рядок 4 не перевірено")), qPrintable(text));
}

void TestVariantsCommand::checkCommand() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString key = dir.filePath(QStringLiteral("key.csv"));
    const QString good = dir.filePath(QStringLiteral("good.csv"));
    const QString bad = dir.filePath(QStringLiteral("bad.csv"));
    QVERIFY(WriteAll(key, SmallKey()));
    QVERIFY(WriteAll(good, "Студент;Варіант;T\nА;02;0,062\n"));
    QVERIFY(WriteAll(bad, "Студент;Варіант;T\nА;02;0,062\nБ;9;1\n"));

    const Run right = Kelvorn({QStringLiteral("--check-answers"), key, good});
    QCOMPARE(right.status, 0);
    QVERIFY(QString::fromUtf8(right.out).contains(QStringLiteral("А, варіант 02 (рядок 2): "
                                                                 "правильно 1")));
    const Run malformed =
        Kelvorn({QStringLiteral("--check-answers"), key, bad, QStringLiteral("--json")});
    QCOMPARE(malformed.status, 1);
    const QJsonObject json = QJsonDocument::fromJson(malformed.out).object();
    QCOMPARE(json[QStringLiteral("malformed")].toArray().first()[QStringLiteral("line")].toInt(),
             3);
    QCOMPARE(json[QStringLiteral("students")].toArray().size(), 1);

    // The answers in place of the key, and a file that is not there.
    QCOMPARE(Kelvorn({QStringLiteral("--check-answers"), good, good}).status, 2);
    const Run missing =
        Kelvorn({QStringLiteral("--check-answers"), key, dir.filePath(QStringLiteral("none.csv"))});
    QCOMPARE(missing.status, 2);
    QVERIFY(QString::fromUtf8(missing.err).contains(QStringLiteral("none.csv")));
}

QTEST_GUILESS_MAIN(TestVariantsCommand)
#include "test_variants_command.moc"
