// The journal from the command line, run as a process with no display: --batch ... --record and
// --journal-export, against an SQLite file or (KELVORN_TEST_PG) the test server.

#include "journal/Journal.h"
#include "tests/journal/JournalTestData.h"

#include <QJsonDocument>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

} // namespace

class TestJournalCommandLine : public QObject {
    Q_OBJECT

private:
    QString server_ = qEnvironmentVariable("KELVORN_TEST_PG");
    std::unique_ptr<QTemporaryDir> dir_;

    QString JournalText() const {
        return server_.isEmpty() ? dir_->filePath("journal.sqlite") : server_;
    }

    Run Kelvorn(const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("LC_ALL", "uk_UA.UTF-8");
        // The program's settings and data folders, empty.
        env.insert("XDG_CONFIG_HOME", dir_->filePath("config"));
        env.insert("XDG_DATA_HOME", dir_->filePath("data"));
        process.setProcessEnvironment(env);
        process.start(KELVORN_PROGRAM, arguments);
        Run run;
        if (!process.waitForFinished(60000))
            return run;
        run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
        run.out = QString::fromUtf8(process.readAllStandardOutput());
        run.err = QString::fromUtf8(process.readAllStandardError());
        return run;
    }

    QString Input(const QString& name, const InputFileData& data) {
        const QString path = dir_->filePath(name);
        SaveInputFile(path, data, nullptr);
        return path;
    }

    JournalLocation Location() const {
        JournalLocation location;
        JournalLocation::Parse(JournalText(), &location, nullptr);
        if (!server_.isEmpty())
            location.file = dir_->filePath("here.sqlite");
        return location;
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        if (!server_.isEmpty()) {
            // The amendments are never deleted: the tables go, and are made again.
            JournalDatabase db;
            QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
            for (const char* table :
                 {"setup_amendments", "setups", "setup_counts", "journal_schema"})
                QVERIFY(
                    QSqlQuery(db.Database()).exec(QStringLiteral("DROP TABLE IF EXISTS ") + table));
            QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        }
    }

    void recordThenExport() {
        InputFileData bad = SampleInputs(0);
        bad.dNm = "39,8x";
        const QString good1 = Input("a.kelvorn.json", SampleInputs(0));
        const QString good2 = Input("b.kelvorn.json", SampleInputs(6));
        const QString wrong = Input("c.kelvorn.json", bad);
        Run run = Kelvorn({"--batch", good1, wrong, good2, "--record", "--machine", "16К20 №3",
                           "--part", "Вал 40h9", "--note", "зміна 2", "--journal", JournalText()});
        QCOMPARE(run.status, 1); // one file had bad inputs; the two complete runs are recorded
        QVERIFY(run.out.contains("D налаг"));

        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        const QList<JournalRecord> records = db.Page({}, 10, std::nullopt, true, true);
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].machine, "16К20 №3");
        QCOMPARE(records[0].part, "Вал 40h9");
        QCOMPARE(records[0].note, "зміна 2");
        QCOMPARE(records[0].person, SampleInputs(0).user);
        QCOMPARE(ParseInputFile(records[0].inputs, "j").data, SampleInputs(0));
        QCOMPARE(ParseInputFile(records[1].inputs, "j").data, SampleInputs(6));
        QVERIFY(!records[1].qualityPass);

        const QString csv = dir_->filePath("out.csv");
        run =
            Kelvorn({"--journal-export", csv, "--journal", JournalText(), "--machine", "16К20 №3"});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.contains("Вивантажено записів: 2"), qPrintable(run.out + run.err));
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\n"), 3);

        const QString jsonl = dir_->filePath("out.jsonl");
        const QString today = QDate::currentDate().toString(Qt::ISODate);
        run = Kelvorn({"--journal-export", jsonl, "--journal", JournalText(), "--from", today,
                       "--to", today, "--part", "Вал 40h9"});
        QCOMPARE(run.status, 0);
        QFile lines(jsonl);
        QVERIFY(lines.open(QIODevice::ReadOnly));
        const QList<QByteArray> parts = lines.readAll().trimmed().split('\n');
        QCOMPARE(parts.size(), 2);
        QCOMPARE(QJsonDocument::fromJson(parts[0]).object().value("id").toString(), records[0].id);

        run =
            Kelvorn({"--journal-export", jsonl, "--journal", JournalText(), "--to", "2000-01-01"});
        QCOMPARE(run.status, 0);
        QVERIFY(run.out.contains("Вивантажено записів: 0"));
    }

    void defaultJournalInTheDataFolder() {
        if (!server_.isEmpty())
            QSKIP("this computer's journal");
        const Run run = Kelvorn({"--batch", Input("a.kelvorn.json", SampleInputs(1)), "--record",
                                 "--machine", "16К20", "--part", "Вал"});
        QCOMPARE(run.status, 0);
        JournalDatabase db;
        QVERIFY2(db.OpenFile(dir_->filePath("data/Kelvorn/journal.sqlite")),
                 qPrintable(db.Message()));
        QCOMPARE(db.Count({}), 1);
    }

    void usageAndJournalErrors_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("export to an unknown format")
            << QStringList{"--journal-export", "@/out.txt", "--journal", "@/j.sqlite"} << 2
            << ".csv";
        QTest::newRow("a malformed date")
            << QStringList{"--journal-export", "@/o.csv", "--from", "1.3.2026"} << 2
            << "РРРР-ММ-ДД";
        QTest::newRow("record without batch")
            << QStringList{"--record", "@/a.kelvorn.json"} << 2 << "--batch";
        // A record is found by its machine and part: both are required, not blank.
        QTest::newRow("record without a machine")
            << QStringList{"--batch", "@/a.kelvorn.json", "--record", "--part", "Вал"} << 2
            << "Не вказано верстат:";
        QTest::newRow("record with a blank part")
            << QStringList{"--batch", "@/a.kelvorn.json", "--record", "--machine",
                           "16К20",   "--part",           " \t "}
            << 2 << "Не вказано деталь:";
        QTest::newRow("record with neither")
            << QStringList{"--batch", "@/a.kelvorn.json", "--record", "--machine", ""} << 2
            << "Не вказано верстат і деталь";
        QTest::newRow("from without export")
            << QStringList{"--batch", "@/a.kelvorn.json", "--from", "2026-01-01"} << 2
            << "--journal-export";
        QTest::newRow("export with input files")
            << QStringList{"--journal-export", "@/o.csv", "@/a.kelvorn.json"} << 2
            << "не поєднується";
        QTest::newRow("a malformed server")
            << QStringList{"--journal-export", "@/o.csv", "--journal", "postgresql://u@h:x/"} << 2
            << "postgresql://";
        QTest::newRow("a damaged journal: computed, not recorded")
            << QStringList{"--batch",         "@/a.kelvorn.json", "--record", "--machine",
                           "16К20",           "--part",           "Вал",      "--journal",
                           "@/damaged.sqlite"}
            << 2 << "пошкоджений";
        QTest::newRow("export from a damaged journal")
            << QStringList{"--journal-export", "@/o.csv", "--journal", "@/damaged.sqlite"} << 2
            << "пошкоджений";
        // A password in the location is refused, and not printed back.
        QTest::newRow("a password in the location")
            << QStringList{"--journal-export", "@/o.csv", "--journal",
                           "postgresql://kelvorn_workshop:Secret42@localhost:5432/kelvorn"}
            << 2 << "пароль у розташуванні журналу не приймається";
        QTest::newRow("a password in a malformed location")
            << QStringList{"--batch",
                           "@/a.kelvorn.json",
                           "--record",
                           "--machine",
                           "16К20",
                           "--part",
                           "Вал",
                           "--journal",
                           "postgresql://u:Secret42@h:x/"}
            << 2 << "пароль";
        // Only a regular file is a journal: a named pipe is not waited on, a device and a folder
        // are not written.
        QTest::newRow("a named pipe: computed, not recorded")
            << QStringList{"--batch", "@/a.kelvorn.json", "--record", "--machine",
                           "16К20",   "--part",           "Вал",      "--journal",
                           "@/pipe"}
            << 2 << "не звичайний файл";
        QTest::newRow("export from a named pipe")
            << QStringList{"--journal-export", "@/o.csv", "--journal", "@/pipe"} << 2
            << "не звичайний файл";
        QTest::newRow("a link to a device")
            << QStringList{"--batch",      "@/a.kelvorn.json", "--record", "--machine",
                           "16К20",        "--part",           "Вал",      "--journal",
                           "@/zero.sqlite"}
            << 2 << "не звичайний файл";
        QTest::newRow("export from a folder")
            << QStringList{"--journal-export", "@/o.csv", "--journal", "@/folder.sqlite"} << 2
            << "не звичайний файл";
    }
    void usageAndJournalErrors() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        Input("a.kelvorn.json", SampleInputs(1));
        {
            QFile damaged(dir_->filePath("damaged.sqlite"));
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write("не база даних\n");
        }
        if (!QFileInfo::exists(dir_->filePath("pipe")))
            QCOMPARE(::mkfifo(QFile::encodeName(dir_->filePath("pipe")).constData(), 0600), 0);
        QFile::link(QStringLiteral("/dev/zero"), dir_->filePath("zero.sqlite"));
        QDir(dir_->path()).mkdir(QStringLiteral("folder.sqlite"));
        for (QString& argument : arguments)
            argument.replace("@/", dir_->path() + "/");
        const Run run = Kelvorn(arguments);
        QCOMPARE(run.status, status);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY2(!run.err.contains("Secret42") && !run.out.contains("Secret42"),
                 qPrintable(run.err));
        QVERIFY(!QFile::exists(dir_->filePath("o.csv")));
        QFile damaged(dir_->filePath("damaged.sqlite"));
        QVERIFY(damaged.open(QIODevice::ReadOnly));
        QCOMPARE(damaged.readAll(), QByteArray("не база даних\n"));
    }
};

QTEST_GUILESS_MAIN(TestJournalCommandLine)
#include "test_journal_command_line.moc"
