// The command line in English against the same run in Ukrainian: the English run asks for its
// language with --lang on a system whose language is Ukrainian, the Ukrainian one follows the
// system. The texts change with the language; the numbers (with the locale's decimal
// separator in both), the option names, the exit statuses and the JSON's keys do not.

#include "tests/support/PinnedLanguage.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// A run with no display, in a Ukrainian locale (so a decimal comma in both languages), in the
// language `language` (--lang), whatever the machine's languages.
Run RunProgram(const char* program, const QStringList& arguments, const QString& language) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("uk_UA.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(QString::fromUtf8(program), PinnedLanguage(arguments, language));
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

Run Ukrainian(const QStringList& arguments) {
    return RunProgram(KELVORN_PROGRAM, arguments, QStringLiteral("uk"));
}

Run English(const QStringList& arguments) {
    return RunProgram(KELVORN_PROGRAM, arguments, QStringLiteral("en"));
}

QString Example() {
    return QStringLiteral(KELVORN_EXAMPLES_DIR "/example.kelvorn.json");
}

bool HasCyrillic(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

QStringList Numbers(const QString& text) {
    static const QRegularExpression number(QStringLiteral("[−+-]?\\d+(?:[.,]\\d+)?"));
    QStringList numbers;
    for (auto it = number.globalMatch(text); it.hasNext();)
        numbers << it.next().captured();
    return numbers;
}

QStringList Options(const QString& help) {
    static const QRegularExpression option(QStringLiteral("(?:^|\\s)(--?[a-z][a-z-]*)"));
    QStringList options;
    for (auto it = option.globalMatch(help); it.hasNext();)
        options << it.next().captured(1);
    return options;
}

// The line that starts with `start`; empty when there is none.
QString LineStarting(const QString& text, const QString& start) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(start))
            return line;
    }
    return {};
}

// Where two JSON values differ in anything but the texts: the keys of every object, the length of
// every array, every number and every truth value. Empty when they agree.
QString StructureDifference(const QJsonValue& a, const QJsonValue& b, const QString& where) {
    if (a.type() != b.type())
        return where + QStringLiteral(": different types");
    if (a.isObject()) {
        const QJsonObject x = a.toObject();
        const QJsonObject y = b.toObject();
        if (x.keys() != y.keys()) {
            return where +
                   QStringLiteral(": keys %1 against %2")
                       .arg(x.keys().join(QLatin1Char(',')), y.keys().join(QLatin1Char(',')));
        }
        for (const QString& key : x.keys()) {
            if (QString d = StructureDifference(x[key], y[key], where + QLatin1Char('.') + key);
                !d.isEmpty())
                return d;
        }
    } else if (a.isArray()) {
        const QJsonArray x = a.toArray();
        const QJsonArray y = b.toArray();
        if (x.size() != y.size())
            return where + QStringLiteral(": arrays of different lengths");
        for (int i = 0; i < x.size(); ++i) {
            if (QString d = StructureDifference(x[i], y[i], where + QStringLiteral("[%1]").arg(i));
                !d.isEmpty())
                return d;
        }
    } else if ((a.isDouble() || a.isBool()) && a != b) {
        return where + QStringLiteral(": different values");
    }
    return {};
}

} // namespace

class EnglishCommandLine : public QObject {
    Q_OBJECT

private slots:
    // --help: every text in English, the same options as in Ukrainian.
    void help() {
        const Run uk = Ukrainian({QStringLiteral("--help")});
        const Run en = English({QStringLiteral("--help")});
        QCOMPARE(en.status, 0);
        QCOMPARE(uk.status, 0);
        QVERIFY2(!HasCyrillic(en.out), qPrintable(en.out));
        QVERIFY(en.out.contains(QStringLiteral("Setting up a lathe by test parts.")));
        QVERIFY(en.out.contains(QStringLiteral("--protocol <FILE.pdf>")));
        QVERIFY(uk.out.contains(QStringLiteral("Налагодження токарного верстата за пробними "
                                               "деталями.")));
        QVERIFY(Options(en.out).size() > 30);
        QCOMPARE(Options(en.out), Options(uk.out));
    }

    // The text output of a complete run: each caption in its language, the same numbers after it.
    void batchText_data() {
        QTest::addColumn<QString>("ukrainian");
        QTest::addColumn<QString>("english");
        const auto row = [](const char* uk, const char* en) {
            QTest::newRow(en) << QString::fromUtf8(uk) << QString::fromUtf8(en);
        };
        row("Допуск: T ", "Tolerance: T ");
        row("Середньоквадратичне відхилення: S ", "Standard deviation: S ");
        row("Похибка вимірювання: ε вим ", "Measurement error: ε meas ");
        row("Похибка розрахунку: ε розр ", "Calculation error: ε calc ");
        row("Допуск на налагодження: T налаг ", "Set-up tolerance: T set ");
        row("Налагоджувальний розмір: D налаг ", "Set-up size: D set ");
        row("Середній розмір пробних деталей: D̄ ", "Mean size of the test parts: D̄ ");
        row("Перевірка якості налагоджування: ", "Set-up quality check: ");
        row("Точність налагоджування: ", "Set-up accuracy: ");
    }
    void batchText() {
        QFETCH(QString, ukrainian);
        QFETCH(QString, english);
        const Run uk = Ukrainian({QStringLiteral("--batch"), Example()});
        const Run en = English({QStringLiteral("--batch"), Example()});
        QCOMPARE(en.status, 0);
        QCOMPARE(uk.status, 0);
        const QString ukLine = LineStarting(uk.out, ukrainian);
        const QString enLine = LineStarting(en.out, english);
        QVERIFY2(!ukLine.isEmpty(), qPrintable(uk.out));
        QVERIFY2(!enLine.isEmpty(), qPrintable(en.out));
        QVERIFY(!en.out.contains(ukrainian));
        const QStringList numbers = Numbers(ukLine.mid(ukrainian.size()));
        QVERIFY(!numbers.isEmpty());
        // The file the run read, named the same in both.
        QCOMPARE(LineStarting(en.out, QStringLiteral("File: ")).mid(6),
                 LineStarting(uk.out, QStringLiteral("Файл: ")).mid(6));
        QCOMPARE(Numbers(enLine.mid(english.size())), numbers);
        for (const QString& section :
             {QStringLiteral("\nWorked solution:\n"), QStringLiteral("\nAdvice:\n")})
            QVERIFY2(en.out.contains(section), qPrintable(en.out));
    }

    // A refused input: the field's name in English, the same exit status.
    void badInputText() {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("bad.kelvorn.json")));
        QFile example(Example());
        QVERIFY(example.open(QIODevice::ReadOnly));
        QByteArray bytes = example.readAll();
        bytes.replace("\"d_nm\": \"39,84\"", "\"d_nm\": \"39,8x\"");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const Run uk = Ukrainian({QStringLiteral("--batch"), file.fileName()});
        const Run en = English({QStringLiteral("--batch"), file.fileName()});
        QCOMPARE(uk.status, 1);
        QCOMPARE(en.status, 1);
        QVERIFY2(uk.out.contains(QStringLiteral("Помилки введення:\n  D нм: ")),
                 qPrintable(uk.out));
        QVERIFY2(en.out.contains(QStringLiteral("Input errors:\n  D min: ")), qPrintable(en.out));
    }

    // --batch --json: the same keys, numbers and truth values in both languages.
    void batchJson() {
        const QStringList arguments{QStringLiteral("--batch"), QStringLiteral("--json"), Example()};
        const Run uk = Ukrainian(arguments);
        const Run en = English(arguments);
        QCOMPARE(en.status, 0);
        QCOMPARE(uk.status, 0);
        const QJsonDocument ukJson = QJsonDocument::fromJson(uk.out.toUtf8());
        const QJsonDocument enJson = QJsonDocument::fromJson(en.out.toUtf8());
        QVERIFY(ukJson.isObject());
        QVERIFY(enJson.isObject());
        QVERIFY(ukJson.object().contains(QStringLiteral("results")));
        const QString difference =
            StructureDifference(ukJson.object(), enJson.object(), QStringLiteral("$"));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        QCOMPARE(enJson[QStringLiteral("results")], ukJson[QStringLiteral("results")]);
    }

    // --check-answers: its texts, in the text output and inside the JSON, follow the language;
    // the JSON's keys and numbers do not.
    void answerCheck() {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("class"));
        const Run made =
            Ukrainian({QStringLiteral("--variants"), QStringLiteral("2"), QStringLiteral("--seed"),
                       QStringLiteral("7"), QStringLiteral("--out"), out});
        QCOMPARE(made.status, 0);
        const QString answers = dir.filePath(QStringLiteral("answers.csv"));
        QFile file(answers);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("Студент;Варіант;T\nПетренко;1;0\n;2;0\n").toUtf8());
        file.close();
        const QStringList text{QStringLiteral("--check-answers"),
                               QDir(out).filePath(QStringLiteral("key.csv")), answers};
        const Run ukText = Ukrainian(text);
        const Run enText = English(text);
        QCOMPARE(enText.status, ukText.status);
        QVERIFY2(ukText.out.contains(QStringLiteral("Рядок 3 не перевірено: не вказано студента")),
                 qPrintable(ukText.out));
        QVERIFY2(enText.out.contains(QStringLiteral("Line 3 not checked: no student given")),
                 qPrintable(enText.out));
        QVERIFY2(enText.out.contains(QStringLiteral("  T: 0 — wrong, right: ")),
                 qPrintable(enText.out));

        const Run uk = Ukrainian(text + QStringList{QStringLiteral("--json")});
        const Run en = English(text + QStringList{QStringLiteral("--json")});
        QCOMPARE(en.status, uk.status);
        const QJsonObject ukJson = QJsonDocument::fromJson(uk.out.toUtf8()).object();
        const QJsonObject enJson = QJsonDocument::fromJson(en.out.toUtf8()).object();
        const QString difference = StructureDifference(ukJson, enJson, QStringLiteral("$"));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        const auto reason = [](const QJsonObject& json) {
            return json[QStringLiteral("malformed")][0][QStringLiteral("reason")].toString();
        };
        QCOMPARE(reason(ukJson), QStringLiteral("не вказано студента"));
        QCOMPARE(reason(enJson), QStringLiteral("no student given"));
    }

    // The stored list items in an English run's text: the file keeps "за лімбом", the worked
    // solution names the method in English; only the typed name stays Ukrainian.
    void listItems() {
        const Run en = English({QStringLiteral("--batch"), Example()});
        QCOMPARE(en.status, 0);
        QVERIFY2(
            en.out.contains(QStringLiteral("(from the table: by the dial, division value 0,05)")),
            qPrintable(en.out));
        QString rest = en.out;
        rest.remove(QStringLiteral("Оператор"));
        QVERIFY2(!HasCyrillic(rest), qPrintable(rest));
    }

    // --limits: what a notation gives and why one is refused, in each run's language; the
    // JSON's keys and numbers the same in both, its "error" text in the run's language.
    void limits_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("ukrainian");
        QTest::addColumn<QString>("english");
        QTest::newRow("a shaft") << "40 h11"
                                 << "40 h11: вал, IT11 = 160 мкм, es = 0 мкм, ei = −160 мкм, "
                                    "D нм = 39,84 мм, D нб = 40 мм"
                                 << "40 h11: shaft, IT11 = 160 µm, es = 0 µm, ei = −160 µm, "
                                    "D min = 39,84 mm, D max = 40 mm";
        QTest::newRow("deviations") << "40 +0,021/-0,005"
                                    << "40 +0,021/-0,005: T = 0,026 мм, верхнє +0,021 мм, нижнє "
                                       "−0,005 мм, D нм = 39,995 мм, D нб = 40,021 мм"
                                    << "40 +0,021/-0,005: T = 0,026 mm, upper +0,021 mm, lower "
                                       "−0,005 mm, D min = 39,995 mm, D max = 40,021 mm";
        QTest::newRow("a refusal") << "40 h19"
                                   << "40 h19: Квалітету IT19 немає: квалітети — від IT01 до "
                                      "IT18 у позиції 5"
                                   << "40 h19: There is no grade IT19: grades run from IT01 to "
                                      "IT18 at position 5";
    }
    void limits() {
        QFETCH(QString, code);
        QFETCH(QString, ukrainian);
        QFETCH(QString, english);
        const Run uk = Ukrainian({QStringLiteral("--limits"), code});
        const Run en = English({QStringLiteral("--limits"), code});
        QCOMPARE(en.status, uk.status);
        QCOMPARE(uk.out, ukrainian + QLatin1Char('\n'));
        QCOMPARE(en.out, english + QLatin1Char('\n'));
        const QStringList json{QStringLiteral("--json"), QStringLiteral("--limits"), code};
        const QJsonObject ukJson =
            QJsonDocument::fromJson(Ukrainian(json).out.toUtf8()).array().at(0).toObject();
        const QJsonObject enJson =
            QJsonDocument::fromJson(English(json).out.toUtf8()).array().at(0).toObject();
        QCOMPARE(enJson.keys(), ukJson.keys());
        QVERIFY(!enJson.isEmpty());
        const QString error = enJson.value(QStringLiteral("error")).toString();
        QVERIFY2(!HasCyrillic(error), qPrintable(error));
        QCOMPARE(error.isEmpty(), ukJson.value(QStringLiteral("error")).toString().isEmpty());
    }

    // A usage error: said in English, with the same exit status.
    void usageError() {
        const Run uk = Ukrainian({QStringLiteral("--record"), Example()});
        const Run en = English({QStringLiteral("--record"), Example()});
        QCOMPARE(uk.status, 2);
        QCOMPARE(en.status, 2);
        QCOMPARE(uk.err, QStringLiteral("--record діє лише з --batch\n"));
        QCOMPARE(en.err, QStringLiteral("--record works only with --batch\n"));
    }
};

QTEST_GUILESS_MAIN(EnglishCommandLine)
#include "test_english_command_line.moc"
