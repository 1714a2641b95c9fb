// The journal from the command line, run as a process with no display: --batch ... --record and
// --journal-export, against an SQLite file or (KELVORN_TEST_PG) the test server.

#include "journal/Journal.h"
#include "tests/journal/JournalTestData.h"
#include "tests/support/PinnedLanguage.h"

#include <QJsonDocument>
#include <QProcess>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A TCP port on this computer that takes every connection (the system completes them into the
// queue) and never answers.
class SilentServer {
public:
    SilentServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(fd_, 64) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        ::fcntl(fd_, F_SETFL, O_NONBLOCK);
        port_ = ntohs(address.sin_port);
    }
    ~SilentServer() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    int Port() const { return port_; }
    // The connections taken since the last call (closed since by the other side, or not).
    int Taken() {
        int n = 0;
        for (int c; (c = ::accept(fd_, nullptr, nullptr)) >= 0; ++n)
            ::close(c);
        return n;
    }

private:
    int fd_ = -1;
    int port_ = 0;
};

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

    Run Kelvorn(const QStringList& arguments, const QStringList& more = {}) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& pair : more)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("LC_ALL", "uk_UA.UTF-8");
        // The program's settings and data folders, empty.
        env.insert("XDG_CONFIG_HOME", dir_->filePath("config"));
        env.insert("XDG_DATA_HOME", dir_->filePath("data"));
        process.setProcessEnvironment(env);
        process.start(KELVORN_PROGRAM, PinnedLanguage(arguments));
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
            const QString error = EmptyServerJournal(Location());
            QVERIFY2(error.isEmpty(), qPrintable(error));
            JournalDatabase db;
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

    // --record says what it wrote and where, in the text and in the JSON.
    void recordSaysWhatAndWhere() {
        const QString file = Input("a.kelvorn.json", SampleInputs(0));
        Run run = Kelvorn({"--batch", file, "--record", "--machine", "16К20 №3", "--part",
                           "Вал 40h9", "--note", "зміна 2", "--journal", JournalText()});
        QCOMPARE(run.status, 0);
        const QString where = Location().Describe();
        QVERIFY2(run.out.contains(QStringLiteral("Записано в журнал «%1»: верстат «16К20 №3», "
                                                 "деталь «Вал 40h9», примітка «зміна 2»\n")
                                      .arg(where)),
                 qPrintable(run.out));
        run = Kelvorn({"--batch", "--json", file, "--record", "--machine", "1К62", "--part", "Вал",
                       "--journal", JournalText()});
        QCOMPARE(run.status, 0);
        const QJsonObject journal =
            QJsonDocument::fromJson(run.out.toUtf8()).object().value("journal").toObject();
        QCOMPARE(journal.value("location").toString(), where);
        QCOMPARE(journal.value("machine").toString(), "1К62");
        QCOMPARE(journal.value("part").toString(), "Вал");
        QCOMPARE(journal.value("note").toString(), "");
        QCOMPARE(journal.value("kept_unsent").toBool(), false);
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QCOMPARE(db.Page({}, 1, std::nullopt, true).first().id, journal.value("id").toString());
        // Without --record nothing is said about a journal.
        run = Kelvorn({"--batch", "--json", file});
        QVERIFY(!QJsonDocument::fromJson(run.out.toUtf8()).object().contains("journal"));
    }

    void exportDatesInBothFormsAndAnEmptyExport_data() {
        QTest::addColumn<QStringList>("filter");
        QTest::addColumn<QString>("said");
        const QDate today = QDate::currentDate();
        const QString iso = today.toString(Qt::ISODate);
        const QString dotted = today.toString("dd.MM.yyyy");
        QTest::newRow("ISO dates")
            << QStringList{"--from", iso, "--to", iso} << "Вивантажено записів: 1\n";
        QTest::newRow("the CSV's dates")
            << QStringList{"--from", dotted, "--to", dotted} << "Вивантажено записів: 1\n";
        QTest::newRow("nothing matches")
            << QStringList{"--to", "01.01.2000"}
            << "Вивантажено записів: 0: жоден запис журналу не відповідає відбору\n";
        QTest::newRow("another machine")
            << QStringList{"--machine", "1К62"}
            << "Вивантажено записів: 0: жоден запис журналу не відповідає відбору\n";
    }
    void exportDatesInBothFormsAndAnEmptyExport() {
        QFETCH(QStringList, filter);
        QFETCH(QString, said);
        const QString csv = dir_->filePath("out.csv");
        Run run = Kelvorn(QStringList{"--journal-export", csv, "--journal", JournalText()});
        QCOMPARE(run.status, 0);
        // A server's export first says how the connection is protected.
        QVERIFY2(run.out.endsWith("Вивантажено записів: 0: журнал порожній\n"),
                 qPrintable(run.out));
        run = Kelvorn({"--batch", Input("a.kelvorn.json", SampleInputs(0)), "--record", "--machine",
                       "16К20", "--part", "Вал", "--journal", JournalText()});
        QCOMPARE(run.status, 0);
        run = Kelvorn(QStringList{"--journal-export", csv, "--journal", JournalText()} + filter);
        QCOMPARE(run.status, 0);
        QVERIFY2(run.out.endsWith(said), qPrintable(run.out));
    }

    // Texts the journal cannot keep are refused at input, before anything is recorded: the
    // options before any run, a file's user field for its run (computed, not recorded).
    void textsRefusedAtInput_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("message");
        QTest::newRow("a machine over 200 characters")
            << QStringList{"--machine", QString(201, QChar(u'ж'))} << ""
            << "не більше 200";
        QTest::newRow("a part with a line end") << QStringList{"--part", "Вал\n40"} << ""
                                                << "U+000A";
        QTest::newRow("a note with a control character")
            << QStringList{"--note", QStringLiteral("зміна\u00012")} << ""
            << "U+0001";
        QTest::newRow("a note over 2,000 characters")
            << QStringList{"--note", QString(2001, QChar(u'н'))} << ""
            << "не більше 2000";
        QTest::newRow("a user field holding NUL")
            << QStringList{} << QStringLiteral("Петренко\u0000І.") << "U+0000";
    }
    void textsRefusedAtInput() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, user);
        QFETCH(QString, message);
        InputFileData data = SampleInputs(1);
        if (!user.isEmpty())
            data.user = user;
        const QString file = Input("a.kelvorn.json", data);
        const Run run = Kelvorn(QStringList{"--batch", file, "--record", "--machine", "16К20",
                                            "--part", "Вал", "--journal", JournalText()} +
                                arguments);
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(message) && run.err.contains("Нічого не записано"),
                 qPrintable(run.err));
        // A file's run is still computed and shown.
        QCOMPARE(run.out.contains("D налаг"), !user.isEmpty());
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QCOMPARE(db.Count({}), 0);
    }

    // A server that takes the connection and never answers: one connection's time limit for the
    // whole run, not one per record, and every record kept here to be sent later.
    void silentServerAskedOncePerRun() {
        if (!server_.isEmpty())
            QSKIP("runs once, without the test server");
        SilentServer silent;
        QVERIFY(silent.Port() > 0);
        const QString location =
            QStringLiteral("postgresql://nobody@127.0.0.1:%1/none").arg(silent.Port());
        QStringList files;
        for (int i = 0; i < 3; ++i)
            files << Input(QStringLiteral("%1.kelvorn.json").arg(i), SampleInputs(i));
        Run run = Kelvorn({"--batch", files[0], "--record", "--machine", "16К20", "--part", "Вал",
                           "--journal", location});
        QCOMPARE(run.status, 0);
        const int one = silent.Taken();
        QVERIFY(one >= 1);
        run = Kelvorn({"--batch", files[0], files[1], files[2], "--record", "--machine", "16К20",
                       "--part", "Вал", "--journal", location});
        QCOMPARE(run.status, 0);
        QVERIFY2(run.err.contains("не відповідає"), qPrintable(run.err));
        QCOMPARE(silent.Taken(), one);
        JournalDatabase here;
        QVERIFY(here.OpenFile(dir_->filePath("data/Kelvorn/journal.sqlite")));
        QCOMPARE(here.UnsentCount(), 4);
    }

    // A server that answers but refuses for a lasting reason is named, and the run ends with a
    // non-zero status; the record is kept here.
    void lastingRefusalsGiveAStatus_data() {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("said");
        QTest::newRow("a newer schema") << "newer"
                                        << "новішою версією";
        QTest::newRow("a wrong password") << "password"
                                          << "пароль";
    }
    void lastingRefusalsGiveAStatus() {
        QFETCH(QString, refusal);
        QFETCH(QString, said);
        if (server_.isEmpty())
            QSKIP("needs the test server");
        QString location = server_;
        QStringList environment;
        JournalDatabase owner;
        QVERIFY2(owner.Open(Location()), qPrintable(owner.Message()));
        if (refusal == "newer") {
            QVERIFY(QSqlQuery(owner.Database()).exec("UPDATE journal_schema SET version = 99"));
        } else {
            location = qEnvironmentVariable("KELVORN_TEST_PG_LOCKED");
            if (location.isEmpty())
                QSKIP("needs the test server's role with a password");
            environment << "PGPASSWORD=not the password";
        }
        const Run run = Kelvorn({"--batch", Input("a.kelvorn.json", SampleInputs(1)), "--record",
                                 "--machine", "16К20", "--part", "Вал", "--journal", location},
                                environment);
        if (refusal == "newer")
            QVERIFY(QSqlQuery(owner.Database())
                        .exec(QStringLiteral("UPDATE journal_schema SET version = %1")
                                  .arg(JournalDatabase::kSchemaVersion)));
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains(said) && !run.err.contains("не відповідає"), qPrintable(run.err));
        QVERIFY(run.out.contains("D налаг"));
        JournalDatabase here;
        QVERIFY(here.OpenFile(dir_->filePath("data/Kelvorn/journal.sqlite")));
        QCOMPARE(here.UnsentCount(), 1);
        QCOMPARE(owner.Count({}), 0);
    }

    // A waiting record that the server refuses for good is reported and set aside; the new one
    // is recorded.
    void refusedWaitingRecordReported() {
        if (server_.isEmpty())
            QSKIP("needs the test server");
        {
            JournalDatabase here;
            QVERIFY(here.OpenFile(dir_->filePath("data/Kelvorn/journal.sqlite")));
            JournalRecord refused = SampleRecord(1, "16К20", "Вал", SampleTime(0));
            refused.person = QStringLiteral("Петренко\u0000І.");
            refused.unsent = true;
            QVERIFY(here.Insert(refused));
        }
        const Run run = Kelvorn({"--batch", Input("a.kelvorn.json", SampleInputs(1)), "--record",
                                 "--machine", "16К20", "--part", "Вал", "--journal", server_});
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.contains("не прийняв"), qPrintable(run.err));
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QCOMPARE(db.Count({}), 1);
        JournalDatabase here;
        QVERIFY(here.OpenFile(dir_->filePath("data/Kelvorn/journal.sqlite")));
        QCOMPARE(here.UnsentCount(), 0);
        QCOMPARE(here.SetAsideCount(), 1);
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
        QTest::newRow("a month that is not")
            << QStringList{"--journal-export", "@/o.csv", "--from", "2026-13-01"} << 2
            << "--from «2026-13-01»: місяця 13 немає";
        QTest::newRow("a day that is not, in the CSV's form")
            << QStringList{"--journal-export", "@/o.csv", "--to", "31.04.2026"} << 2
            << "--to «31.04.2026»: дня 31 у квітні 2026 року немає: у ньому 30 днів";
        QTest::newRow("29 February of a common year")
            << QStringList{"--journal-export", "@/o.csv", "--from", "2026-02-29"} << 2
            << "дня 29 у лютому 2026 року немає: у ньому 28 днів";
        // The journal's fields mean nothing without an option that uses them: refused, not
        // silently dropped.
        QTest::newRow("machine without record")
            << QStringList{"--batch", "@/a.kelvorn.json", "--machine", "16К20"} << 2
            << "--machine діє лише з --record, --journal-export або --control-chart";
        QTest::newRow("part for the windows")
            << QStringList{"--part", "Вал", "@/a.kelvorn.json"} << 2
            << "--part діє лише з --record, --journal-export або --control-chart";
        QTest::newRow("note with limits")
            << QStringList{"--limits", "40 h11", "--note", "перша"} << 2
            << "--note діє лише з --record, --journal-export або --control-chart";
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
