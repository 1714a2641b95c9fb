// The set-up journal against real databases: an SQLite file in a temporary folder, and, when
// KELVORN_TEST_PG names one (postgresql://USER@HOST:PORT/DATABASE, started by
// tests/journal/postgresql-tests.sh), a PostgreSQL server. The same tests run against both; the
// ones about a file run against SQLite only, the ones about a server that goes away against the
// server only.

#include "journal/Journal.h"
#include "journal/JournalExport.h"
#include "tests/journal/JournalTestData.h"
#include "tests/support/FullDisk.h"
#include "tests/support/SilentServer.h"
#include "texts/CoreTexts.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <algorithm>
#include <cstring>

#include <sys/mount.h>
#include <unistd.h>

Q_DECLARE_METATYPE(JournalFilter)

namespace {

bool SameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

QByteArray Hash(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Reads one CSV record the way a spreadsheet does: ';' between fields, quoted fields with doubled
// quotes, line ends inside quotes kept.
QList<QStringList> ReadCsv(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() &&
                text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            row.append(field);
            field.clear();
        } else if (c == QLatin1Char('\r')) {
            continue;
        } else if (c == QLatin1Char('\n')) {
            row.append(field);
            rows.append(row);
            row.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    if (!field.isEmpty() || !row.isEmpty()) {
        row.append(field);
        rows.append(row);
    }
    return rows;
}

// Whether the record passes the filter: the journal's answer worked out from the records.
bool Passes(const JournalFilter& filter, const JournalRecord& r) {
    if (!filter.machine.isEmpty() && r.machine != filter.machine)
        return false;
    if (!filter.part.isEmpty() && r.part != filter.part)
        return false;
    if (!filter.person.isEmpty() && r.person != filter.person)
        return false;
    if (r.recordedAtMs < filter.fromMs || r.recordedAtMs >= filter.toMs)
        return false;
    switch (filter.verdict) {
    case JournalFilter::BothPass:
        return r.qualityPass && r.accuracyPass;
    case JournalFilter::QualityFail:
        return !r.qualityPass;
    case JournalFilter::AccuracyFail:
        return !r.accuracyPass;
    case JournalFilter::AnyFail:
        return !r.qualityPass || !r.accuracyPass;
    default:
        return true;
    }
}

qint64 Expected(const JournalFilter& filter, const QList<JournalRecord>& records) {
    return std::count_if(records.begin(), records.end(),
                         [&](const JournalRecord& r) { return Passes(filter, r); });
}

QString Describe(const JournalFilter& f) {
    return QStringLiteral("machine '%1' part '%2' person '%3' from %4 to %5 verdict %6")
        .arg(f.machine, f.part, f.person)
        .arg(f.fromMs)
        .arg(f.toMs)
        .arg(int(f.verdict));
}

constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;

JournalLocation FileLocation(const QString& path) {
    JournalLocation location;
    location.file = path;
    return location;
}

double CsvNumber(QString text) {
    return text.replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

} // namespace

class TestJournal : public QObject {
    Q_OBJECT

private:
    QString server_ = qEnvironmentVariable("KELVORN_TEST_PG");
    std::unique_ptr<QTemporaryDir> dir_;

    bool OnServer() const { return !server_.isEmpty(); }

    JournalLocation Location() const {
        JournalLocation location;
        if (OnServer()) {
            JournalLocation::Parse(server_, &location, nullptr);
            location.file = dir_->filePath(QStringLiteral("here.sqlite"));
        } else {
            location.file = dir_->filePath(QStringLiteral("journal.sqlite"));
        }
        return location;
    }
    QString LocationText() const {
        return OnServer() ? server_ : dir_->filePath(QStringLiteral("journal.sqlite"));
    }

    // Runs a statement of the test's own on the journal's database.
    static void Exec(JournalDatabase& db, const QString& sql) {
        QSqlQuery q(db.Database());
        QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
    }

    // Starts `journal_writer` with the arguments.
    QProcess* Writer(const QStringList& arguments) {
        auto* process = new QProcess(this);
        process->setProgram(QStringLiteral(KELVORN_JOURNAL_WRITER));
        process->setArguments(arguments);
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->start();
        return process;
    }

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        if (OnServer()) {
            // Every test starts from an empty server database.
            const QString error = EmptyServerJournal(Location());
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
    }

    void recordAndReopen_data() {
        QTest::addColumn<int>("sample");
        QTest::addColumn<QString>("note");
        QTest::newRow("default example") << 0 << QString();
        QTest::newRow("both conditions fail") << 6 << QStringLiteral("різець затупився");
        QTest::newRow("ten parts, a note with quotes; semicolons and lines")
            << 5 << QStringLiteral("\"верстат\"; 16К20\nдругий рядок, ' апостроф");
        QTest::newRow("five parts") << 12 << QStringLiteral("  пробіли  ");
    }
    void recordAndReopen() {
        QFETCH(int, sample);
        QFETCH(QString, note);
        const InputFileData inputs = SampleInputs(sample, 5 + sample % 6);
        const Report report = SampleReport(inputs);
        QVERIFY(report.complete);
        const JournalRecord record =
            MakeJournalRecord(inputs, report, QStringLiteral("16К20 №3"),
                              QStringLiteral("Вал 40h9"), note, SampleTime(sample));
        {
            JournalDatabase db;
            QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
            QString error;
            QVERIFY2(db.Insert(record, &error), qPrintable(error));
        }
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        const std::optional<JournalRecord> back = db.Find(record.id);
        QVERIFY(back.has_value());
        QCOMPARE(back->id, record.id);
        QCOMPARE(back->recordedAtMs, record.recordedAtMs);
        QCOMPARE(back->utcOffset, 7200);
        QCOMPARE(back->LocalTime(), SampleTime(sample));
        QCOMPARE(back->note, note);
        QCOMPARE(back->inputs, record.inputs);
        QVERIFY(SameBits(back->dSer, report.record.D_ser));
        QVERIFY(SameBits(back->dNalag, report.record.D_nalag));
        QVERIFY(SameBits(back->tNalag, report.record.T_nalag));
        QVERIFY(SameBits(back->delta, report.delta));
        QVERIFY(back->cp.has_value() && SameBits(*back->cp, report.cp));
        QVERIFY(back->cpk.has_value() && SameBits(*back->cpk, report.cpk));
        QCOMPARE(back->qualityPass, report.steps[8].verdict->pass);
        QVERIFY(*back == record);
        // Every value of the run, to the bit, and the inputs reopen as the file would.
        const TSetupData values = DetailsValues(back->details);
        QVERIFY(std::memcmp(values.D.data(), report.record.D.data(), sizeof values.D) == 0);
        QVERIFY(SameBits(values.S_fakt, report.record.S_fakt));
        QVERIFY(SameBits(values.t_rozr, report.record.t_rozr));
        QCOMPARE(values.N, report.record.N);
        QCOMPARE(values.Sign1, report.record.Sign1);
        const InputFileRead reread = ParseInputFile(back->inputs, QStringLiteral("журнал"));
        QVERIFY(reread.ok);
        QCOMPARE(reread.data, inputs);
        QCOMPARE(back->details.value("results").toObject().value("D_nalag").toString(),
                 CoreTexts::Text(report.steps[6].result, report.decimalSeparator));
    }

    void sameIdKeptOnce() {
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        const JournalRecord record = SampleRecord(1, "A", "P", SampleTime(0));
        QVERIFY(db.Insert(record));
        JournalRecord again = record;
        again.note = QStringLiteral("інша примітка");
        QVERIFY(db.Insert(again));
        QCOMPARE(db.Count({}), 1);
        QCOMPARE(db.Find(record.id)->note, QString());
    }

    // Records made within one millisecond (one --batch run) come back in the order they were made,
    // newest first and oldest first, also across the pages' boundaries.
    void recordsOfOneMillisecondKeepTheirOrder() {
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QStringList made;
        for (int i = 0; i < 40; ++i) {
            const JournalRecord record = SampleRecord(i % 7, "16К20", "Вал", SampleTime(0));
            QVERIFY(db.Insert(record));
            made.append(record.id);
        }
        for (const bool ascending : {true, false}) {
            QStringList read;
            std::optional<JournalKey> after;
            for (;;) {
                const QList<JournalRecord> page = db.Page({}, 3, after, false, ascending);
                if (page.isEmpty())
                    break;
                for (const JournalRecord& r : page)
                    read.append(r.id);
                after = JournalKey{page.last().recordedAtMs, page.last().id};
            }
            QStringList expected = made;
            if (!ascending)
                std::reverse(expected.begin(), expected.end());
            QCOMPARE(read, expected);
        }
    }

    void filters_data() {
        QTest::addColumn<JournalFilter>("filter");
        auto make = [](auto change) {
            JournalFilter f;
            change(f);
            return f;
        };
        QTest::newRow("everything") << JournalFilter();
        QTest::newRow("machine") << make([](JournalFilter& f) { f.machine = "16К20"; });
        QTest::newRow("part") << make([](JournalFilter& f) { f.part = "Втулка"; });
        QTest::newRow("person") << make([](JournalFilter& f) { f.person = "Петренко І. В."; });
        QTest::newRow("from") << make(
            [](JournalFilter& f) { f.fromMs = SampleTime(60 * 24 * 10).toMSecsSinceEpoch(); });
        QTest::newRow("to, exclusive") << make(
            [](JournalFilter& f) { f.toMs = SampleTime(60 * 24 * 10).toMSecsSinceEpoch(); });
        QTest::newRow("both pass")
            << make([](JournalFilter& f) { f.verdict = JournalFilter::BothPass; });
        QTest::newRow("quality fails")
            << make([](JournalFilter& f) { f.verdict = JournalFilter::QualityFail; });
        QTest::newRow("accuracy fails")
            << make([](JournalFilter& f) { f.verdict = JournalFilter::AccuracyFail; });
        QTest::newRow("any fails, machine and a range") << make([](JournalFilter& f) {
            f.verdict = JournalFilter::AnyFail;
            f.machine = "1К62";
            f.fromMs = SampleTime(60 * 24 * 3).toMSecsSinceEpoch();
            f.toMs = SampleTime(60 * 24 * 25).toMSecsSinceEpoch();
        });
        QTest::newRow("nothing matches") << make([](JournalFilter& f) { f.machine = "нема"; });
    }
    void filters() {
        QFETCH(JournalFilter, filter);
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        // 40 records over 40 days, two of them at the same moment, on two machines and two parts.
        QList<JournalRecord> all;
        for (int i = 0; i < 40; ++i) {
            const int day = i == 21 ? 20 : i;
            all.append(SampleRecord(i, i % 2 ? "16К20" : "1К62", i % 3 ? "Вал" : "Втулка",
                                    SampleTime(60 * 24 * day)));
            QVERIFY(db.Insert(all.last()));
        }
        QList<JournalRecord> expected;
        for (const JournalRecord& r : all)
            if (Passes(filter, r))
                expected.append(r);
        std::sort(expected.begin(), expected.end(), [](const auto& a, const auto& b) {
            return a.recordedAtMs != b.recordedAtMs ? a.recordedAtMs > b.recordedAtMs : a.id > b.id;
        });
        QCOMPARE(db.Count(filter), qint64(expected.size()));
        // Newest first, page by page.
        QStringList got;
        std::optional<JournalKey> after;
        for (;;) {
            const QList<JournalRecord> page = db.Page(filter, 7, after);
            for (const JournalRecord& r : page)
                got.append(r.id);
            if (page.size() < 7)
                break;
            after = JournalKey{page.last().recordedAtMs, page.last().id};
        }
        QStringList want;
        for (const JournalRecord& r : expected)
            want.append(r.id);
        QCOMPARE(got, want);
        QVERIFY(filter.verdict != JournalFilter::AnyVerdict || !filter.machine.isEmpty() ||
                filter.fromMs != std::numeric_limits<qint64>::min() || expected.size() > 0);
    }

    void distinctValues() {
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        for (int i = 0; i < 6; ++i)
            QVERIFY(db.Insert(SampleRecord(i, i % 2 ? "Б" : "А", "Вал", SampleTime(i))));
        QCOMPARE(db.Distinct("machine"), QStringList({"А", "Б"}));
        QCOMPARE(db.Distinct("part"), QStringList({"Вал"}));
        QCOMPARE(db.Distinct("id; DROP TABLE setups"), QStringList());
        QCOMPARE(db.Count({}), 6);
    }

    void exportCsv() {
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QList<JournalRecord> records;
        for (int i = 0; i < 30; ++i) {
            records.append(SampleRecord(i, i % 2 ? "16К20" : "1К62", "Вал 40", SampleTime(i * 17),
                                        i == 4 ? "\"лапки\"; крапка з комою\nі рядок"
                                        : i == 6  ? "=1+1"
                                        : i == 8  ? "-Вал"
                                        : i == 10 ? "+38 різець"
                                        : i == 12 ? "@посилання"
                                                  : ""));
            QVERIFY(db.Insert(records.last()));
        }
        JournalFilter filter;
        filter.machine = "1К62";
        const QString path = dir_->filePath("вивантаження.csv");
        QString error;
        QCOMPARE(ExportJournal(db, filter, path, &error), 15);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        const QList<QStringList> rows = ReadCsv(QString::fromUtf8(bytes.mid(3)));
        QCOMPARE(rows.size(), 16);
        QCOMPARE(rows[0].at(0), QStringLiteral("Дата і час"));
        QCOMPARE(rows[0].at(7), QStringLiteral("D̄"));
        // Oldest first; every number to the bit with its decimal comma.
        for (int k = 0; k < 15; ++k) {
            const JournalRecord& r = records.at(2 * k);
            const QStringList& row = rows.at(k + 1);
            QCOMPARE(row.size(), rows[0].size());
            QCOMPARE(row.at(0), r.LocalTime().toString("dd.MM.yyyy HH:mm:ss"));
            QCOMPARE(row.at(1), QStringLiteral("UTC+02:00"));
            // A typed text with a digit keeps an apostrophe before it.
            QCOMPARE(row.at(2), QStringLiteral("'1К62"));
            QVERIFY(!row.at(7).contains('.'));
            QVERIFY(SameBits(CsvNumber(row.at(7)), r.dSer));
            QVERIFY(SameBits(CsvNumber(row.at(8)), r.dNalag));
            QVERIFY(SameBits(CsvNumber(row.at(10)), r.delta));
            QCOMPARE(row.at(11), QualityWord(r.qualityPass));
            // A note a spreadsheet would run as a formula ("=", "+", "-" or "@" first) comes back
            // as its text, after an apostrophe.
            const bool formula = r.note == "=1+1" || r.note == "-Вал" || r.note == "+38 різець" ||
                                 r.note == "@посилання";
            QCOMPARE(row.at(16), formula ? "'" + r.note : r.note);
            QCOMPARE(row.at(18), r.id);
        }
    }

    void exportOnAFullDiskKeepsTheOldFile() {
        TinyFileSystem disk(256);
        if (!disk.Mounted())
            QSKIP(qPrintable("no tmpfs can be mounted here: " + disk.WhyNot()));
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        for (int i = 0; i < 200; ++i)
            QVERIFY(db.Insert(SampleRecord(i, "16К20", "Вал", SampleTime(i))));
        const QString path = disk.FilePath("журнал.jsonl");
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old export\n");
        }
        disk.Fill();
        QString error;
        QCOMPARE(ExportJournal(db, {}, path, &error), -1);
        QVERIFY2(error.contains(QStringLiteral("журнал.jsonl")), qPrintable(error));
        QFile old(path);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old export\n"));
    }

    void exportJsonLines() {
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QList<JournalRecord> records;
        for (int i = 0; i < 12; ++i) {
            records.append(SampleRecord(i, "16К20", i < 6 ? "Вал" : "Втулка", SampleTime(i)));
            QVERIFY(db.Insert(records.last()));
        }
        JournalFilter filter;
        filter.part = "Втулка";
        const QString path = dir_->filePath("out.jsonl");
        QCOMPARE(ExportJournal(db, filter, path, nullptr), 6);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 7);
        QVERIFY(lines.last().isEmpty());
        for (int k = 0; k < 6; ++k) {
            const JournalRecord& r = records.at(6 + k);
            QJsonParseError parse;
            const QJsonObject json = QJsonDocument::fromJson(lines.at(k), &parse).object();
            QCOMPARE(parse.error, QJsonParseError::NoError);
            QCOMPARE(json.value("id").toString(), r.id);
            QVERIFY(SameBits(json.value("d_ser").toDouble(), r.dSer));
            QCOMPARE(json.value("inputs").toObject(), QJsonDocument::fromJson(r.inputs).object());
            QCOMPARE(json.value("details").toObject(), r.details);
            QCOMPARE(QDateTime::fromString(json.value("recorded_at").toString(), Qt::ISODateWithMs),
                     r.LocalTime());
        }
        QString error;
        QCOMPARE(ExportJournal(db, filter, dir_->filePath("out.txt"), &error), -1);
        QVERIFY(error.contains(".csv"));
    }

    // A record's machine, part and note corrected twice, another record withdrawn: the records
    // show, filter and count by their current values, each amendment is kept with what it
    // replaced, and nothing is deleted.
    void amendmentsKeepTheHistory() {
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QList<JournalRecord> records;
        for (int i = 0; i < 3; ++i) {
            records.append(SampleRecord(i, "1К62", "Вал", SampleTime(i * 60), "перша"));
            QVERIFY(db.Insert(records.last()));
        }
        const QString first = records[0].id, second = records[1].id;
        const QDateTime when = SampleTime(600);
        QString error;
        QVERIFY2(db.Correct(first, "  16К20 ", "Втулка", "друга", "Коваль О.", "переплутав верстат",
                            when, &error),
                 qPrintable(error));
        QVERIFY2(db.Correct(first, "16К20", "Втулка", "третя", "Коваль О.", "", when.addSecs(60),
                            &error),
                 qPrintable(error));
        QVERIFY2(db.Withdraw(second, "Шевчук Т.", "пробні деталі з іншої партії", when.addSecs(120),
                             &error),
                 qPrintable(error));

        const JournalRecord now = *db.Find(first);
        QCOMPARE(now.machine, QStringLiteral("16К20"));
        QCOMPARE(now.part, QStringLiteral("Втулка"));
        QCOMPARE(now.note, QStringLiteral("третя"));
        QCOMPARE(now.amendments, 2);
        QVERIFY(!now.withdrawn);
        QVERIFY(SameBits(now.dSer, records[0].dSer));
        QCOMPARE(now.inputs, records[0].inputs);
        const QList<JournalAmendment> history = db.History(first);
        QCOMPARE(history.size(), 2);
        QCOMPARE(history[0].kind, JournalAmendment::Correction);
        QCOMPARE(history[0].person, QStringLiteral("Коваль О."));
        QCOMPARE(history[0].LocalTime(), when);
        QCOMPARE(history[0].wasMachine, QStringLiteral("1К62"));
        QCOMPARE(history[0].wasPart, QStringLiteral("Вал"));
        QCOMPARE(history[0].wasNote, QStringLiteral("перша"));
        QCOMPARE(history[0].machine, QStringLiteral("16К20"));
        QCOMPARE(history[0].reason, QStringLiteral("переплутав верстат"));
        QCOMPARE(history[1].wasMachine, QStringLiteral("16К20"));
        QCOMPARE(history[1].wasNote, QStringLiteral("друга"));
        QCOMPARE(history[1].note, QStringLiteral("третя"));

        const JournalRecord withdrawn = *db.Find(second);
        QVERIFY(withdrawn.withdrawn);
        QCOMPARE(withdrawn.withdrawnReason, QStringLiteral("пробні деталі з іншої партії"));
        QCOMPARE(withdrawn.machine, QStringLiteral("1К62"));
        const QList<JournalAmendment> withdrawal = db.History(second);
        QCOMPARE(withdrawal.size(), 1);
        QCOMPARE(withdrawal[0].kind, JournalAmendment::Withdrawal);
        QCOMPARE(withdrawal[0].machine, QStringLiteral("1К62"));
        QCOMPARE(withdrawal[0].person, QStringLiteral("Шевчук Т."));
        QVERIFY(db.History(records[2].id).isEmpty());

        // Filters and counts follow the current values, from the kept counts and record by record.
        auto ids = [&](const JournalFilter& f) {
            QStringList list;
            for (const JournalRecord& r : db.Page(f, 10))
                list.append(r.id);
            return list;
        };
        JournalFilter machine;
        machine.machine = "16К20";
        QCOMPARE(db.Count(machine), 1);
        QCOMPARE(ids(machine), QStringList{first});
        machine.fromMs = SampleTime(-1).toMSecsSinceEpoch();
        QCOMPARE(db.Count(machine), 1);
        JournalFilter part;
        part.part = "Вал";
        QCOMPARE(db.Count(part), 2);
        QCOMPARE(db.Distinct("machine"), QStringList({"16К20", "1К62"}));
        QCOMPARE(db.Distinct("part"), QStringList({"Вал", "Втулка"}));
        JournalFilter only;
        only.withdrawal = JournalFilter::OnlyWithdrawn;
        QCOMPARE(db.Count(only), 1);
        QCOMPARE(ids(only), QStringList{second});
        JournalFilter valid;
        valid.withdrawal = JournalFilter::NotWithdrawn;
        valid.part = "Вал";
        QCOMPARE(db.Count(valid), 1);
        QCOMPARE(ids(valid), QStringList{records[2].id});
        QCOMPARE(db.Count({}), 3);
    }

    // What may not be done changes nothing and says why.
    void amendmentsRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank machine") << "correct"
                                       << " \t"
                                       << "Вал"
                                       << "Коваль"
                                       << ""
                                       << "Не вказано верстат";
        QTest::newRow("blank part") << "correct"
                                    << "16К20"
                                    << "  "
                                    << "Коваль"
                                    << ""
                                    << "Не вказано деталь";
        QTest::newRow("nothing changed") << "correct"
                                         << "1К62"
                                         << " Вал"
                                         << "Коваль"
                                         << ""
                                         << "Нічого не змінено";
        QTest::newRow("nobody") << "correct"
                                << "16К20"
                                << "Вал"
                                << " "
                                << ""
                                << "хто змінює";
        QTest::newRow("withdrawal without a reason") << "withdraw"
                                                     << ""
                                                     << ""
                                                     << "Коваль"
                                                     << "  "
                                                     << "причину відкликання";
        QTest::newRow("withdrawn twice") << "twice"
                                         << ""
                                         << ""
                                         << "Коваль"
                                         << "помилка"
                                         << "уже відкликано";
        QTest::newRow("no such record") << "unknown"
                                        << "16К20"
                                        << "Вал"
                                        << "Коваль"
                                        << ""
                                        << "немає";
    }
    void amendmentsRefused() {
        QFETCH(QString, kind);
        QFETCH(QString, machine);
        QFETCH(QString, part);
        QFETCH(QString, person);
        QFETCH(QString, reason);
        QFETCH(QString, message);
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        const JournalRecord record = SampleRecord(1, "1К62", "Вал", SampleTime(0), "примітка");
        QVERIFY(db.Insert(record));
        if (kind == "twice")
            QVERIFY(db.Withdraw(record.id, "Шевчук", "перше відкликання", SampleTime(5)));
        const JournalRecord before = *db.Find(record.id);
        const int kept = int(db.History(record.id).size());
        QString error;
        const QString id = kind == "unknown" ? TimeOrderedId(0) : record.id;
        const bool done =
            kind == "correct" || kind == "unknown"
                ? db.Correct(id, machine, part, "примітка", person, reason, SampleTime(9), &error)
                : db.Withdraw(id, person, reason, SampleTime(9), &error);
        QVERIFY(!done);
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY(*db.Find(record.id) == before);
        QCOMPARE(db.History(record.id).size(), kept);
        JournalFilter f;
        f.machine = "1К62";
        QCOMPARE(db.Count(f), 1);
    }

    // The amendments are kept as written: the database itself refuses to change or delete them.
    void amendmentsCannotBeChangedOrDeleted() {
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        const JournalRecord record = SampleRecord(1, "1К62", "Вал", SampleTime(0));
        QVERIFY(db.Insert(record));
        QVERIFY(db.Correct(record.id, "16К20", "Вал", "", "Коваль", "", SampleTime(1)));
        for (const char* sql :
             {"UPDATE setup_amendments SET machine = '1К62'", "DELETE FROM setup_amendments"}) {
            QSqlQuery q(db.Database());
            QVERIFY2(!q.exec(sql), sql);
        }
        QCOMPARE(db.History(record.id).size(), 1);
        QCOMPARE(db.Find(record.id)->machine, QStringLiteral("16К20"));
    }

    // A journal of the schema before amendments: its records are amended once it is opened.
    void amendmentsAfterMigration() {
        const JournalRecord record = SampleRecord(3, "16К20", "Вал", SampleTime(5));
        {
            JournalDatabase old;
            QVERIFY2(old.OpenAtVersion(Location(), 5), qPrintable(old.Message()));
            QVERIFY(old.Insert(record));
        }
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QCOMPARE(db.SchemaVersion(), JournalDatabase::kSchemaVersion);
        QVERIFY(*db.Find(record.id) == record);
        QString error;
        QVERIFY2(db.Correct(record.id, "1К62", "Вал", "", "Коваль", "", SampleTime(6), &error),
                 qPrintable(error));
        JournalFilter f;
        f.machine = "1К62";
        QCOMPARE(db.Count(f), 1);
        f.machine = "16К20";
        QCOMPARE(db.Count(f), 0);
    }

    // Records made before machine and part were required (blank ones) are no choice in the lists.
    void distinctLeavesOutBlanks() {
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QVERIFY(db.Insert(SampleRecord(1, "", "Вал", SampleTime(0))));
        QVERIFY(db.Insert(SampleRecord(2, "  ", "", SampleTime(1))));
        QVERIFY(db.Insert(SampleRecord(3, "16К20", " ", SampleTime(2))));
        QCOMPARE(db.Distinct("machine"), QStringList{"16К20"});
        QCOMPARE(db.Distinct("part"), QStringList{"Вал"});
    }

    void recordNeedsMachineAndPart_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("message");
        QTest::newRow("no machine") << ""
                                    << "Вал"
                                    << "Не вказано верстат:";
        QTest::newRow("blank machine") << " \t "
                                       << "Вал"
                                       << "Не вказано верстат:";
        QTest::newRow("blank part") << "16К20"
                                    << "   "
                                    << "Не вказано деталь:";
        QTest::newRow("neither") << ""
                                 << ""
                                 << "Не вказано верстат і деталь";
    }
    void recordNeedsMachineAndPart() {
        QFETCH(QString, machine);
        QFETCH(QString, part);
        QFETCH(QString, message);
        Journal journal(Location());
        QVERIFY(journal.IsAvailable());
        QString error;
        QCOMPARE(journal.Record(SampleRecord(1, machine, part, SampleTime(0)), &error),
                 Journal::Outcome::Failed);
        QVERIFY2(error.startsWith(message), qPrintable(error));
        QCOMPARE(journal.Reader().Count({}), 0);
        QCOMPARE(journal.Local().Count({}), 0);
    }

    // The export gives the current values, and appends the withdrawal and the amendments to the
    // columns it had.
    void exportShowsAmendments() {
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        const JournalRecord corrected = SampleRecord(1, "1К62", "Вал", SampleTime(0), "стара");
        const JournalRecord withdrawn = SampleRecord(2, "1К62", "Вал", SampleTime(1));
        const JournalRecord plain = SampleRecord(3, "1К62", "Вал", SampleTime(2));
        for (const JournalRecord& r : {corrected, withdrawn, plain})
            QVERIFY(db.Insert(r));
        QVERIFY(db.Correct(corrected.id, "16К20", "Вал", "нова", "Коваль", "", SampleTime(10)));
        QVERIFY(db.Withdraw(withdrawn.id, "Шевчук", "=не та партія", SampleTime(11)));

        const QString csvPath = dir_->filePath("поправки.csv");
        QCOMPARE(ExportJournal(db, {}, csvPath, nullptr), 3);
        QFile csv(csvPath);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QList<QStringList> rows = ReadCsv(QString::fromUtf8(csv.readAll().mid(3)));
        QCOMPARE(rows.size(), 4);
        QCOMPARE(rows[0].at(2), QStringLiteral("Верстат"));
        QCOMPARE(rows[0].at(16), QStringLiteral("Примітка"));
        QCOMPARE(rows[0].at(18), QStringLiteral("Ідентифікатор"));
        QCOMPARE(rows[0].mid(19),
                 QStringList({"Відкликано", "Причина відкликання", "Змін запису"}));
        QCOMPARE(rows[1].at(2), QStringLiteral("'16К20"));
        QCOMPARE(rows[1].at(16), QStringLiteral("нова"));
        QCOMPARE(rows[1].mid(18), QStringList({corrected.id, "ні", "", "1"}));
        QCOMPARE(rows[2].mid(18), QStringList({withdrawn.id, "так", "'=не та партія", "1"}));
        QCOMPARE(rows[3].mid(18), QStringList({plain.id, "ні", "", "0"}));

        const QString jsonPath = dir_->filePath("поправки.jsonl");
        QCOMPARE(ExportJournal(db, {}, jsonPath, nullptr), 3);
        QFile json(jsonPath);
        QVERIFY(json.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = json.readAll().split('\n');
        QCOMPARE(lines.size(), 4);
        const QJsonObject one = QJsonDocument::fromJson(lines[0]).object();
        QCOMPARE(one.value("machine").toString(), QStringLiteral("16К20"));
        QCOMPARE(one.value("withdrawn").toBool(), false);
        const QJsonArray amendments = one.value("amendments").toArray();
        QCOMPARE(amendments.size(), 1);
        const QJsonObject a = amendments[0].toObject();
        QCOMPARE(a.value("kind").toString(), QStringLiteral("correction"));
        QCOMPARE(a.value("person").toString(), QStringLiteral("Коваль"));
        QCOMPARE(a.value("was_machine").toString(), QStringLiteral("1К62"));
        QCOMPARE(a.value("was_note").toString(), QStringLiteral("стара"));
        QCOMPARE(a.value("note").toString(), QStringLiteral("нова"));
        QCOMPARE(QDateTime::fromString(a.value("amended_at").toString(), Qt::ISODateWithMs),
                 SampleTime(10));
        const QJsonObject two = QJsonDocument::fromJson(lines[1]).object();
        QCOMPARE(two.value("withdrawn").toBool(), true);
        QCOMPARE(two.value("withdrawn_reason").toString(), QStringLiteral("=не та партія"));
        QCOMPARE(two.value("amendments").toArray()[0].toObject().value("kind").toString(),
                 QStringLiteral("withdrawal"));
        QCOMPARE(QJsonDocument::fromJson(lines[2]).object().value("amendments").toArray().size(),
                 0);
    }

    // On a server: the workshop's insert-only role may read the amendments but neither correct
    // nor withdraw a record; the clerk's role may do both, and nothing else.
    void clerkAmendsWorkshopCannot() {
        const QString workshop = qEnvironmentVariable("KELVORN_TEST_PG_WORKSHOP");
        const QString clerk = qEnvironmentVariable("KELVORN_TEST_PG_CLERK");
        if (workshop.isEmpty() || clerk.isEmpty())
            QSKIP("needs the test server's workshop and clerk roles");
        {
            JournalDatabase owner;
            QVERIFY2(owner.Open(Location()), qPrintable(owner.Message()));
        }
        JournalLocation workshopLocation, clerkLocation;
        QVERIFY(JournalLocation::Parse(workshop, &workshopLocation, nullptr));
        QVERIFY(JournalLocation::Parse(clerk, &clerkLocation, nullptr));
        JournalDatabase shop;
        QVERIFY2(shop.Open(workshopLocation), qPrintable(shop.Message()));
        const JournalRecord record = SampleRecord(2, "1К62", "Вал", SampleTime(0));
        QVERIFY(shop.Insert(record));
        QString error;
        QVERIFY(!shop.Correct(record.id, "16К20", "Вал", "", "Коваль", "", SampleTime(1), &error));
        QVERIFY2(error.contains("не змінено"), qPrintable(error));
        QVERIFY(!shop.Withdraw(record.id, "Коваль", "помилка", SampleTime(1), &error));
        QVERIFY(*shop.Find(record.id) == record);
        QVERIFY(shop.History(record.id).isEmpty());

        JournalDatabase office;
        QVERIFY2(office.Open(clerkLocation), qPrintable(office.Message()));
        QVERIFY2(
            office.Correct(record.id, "16К20", "Втулка", "", "Коваль", "", SampleTime(2), &error),
            qPrintable(error));
        QVERIFY2(office.Withdraw(record.id, "Коваль", "помилка", SampleTime(3), &error),
                 qPrintable(error));
        QVERIFY(!office.Insert(SampleRecord(3, "1К62", "Вал", SampleTime(4))));
        for (const char* sql :
             {"UPDATE setups SET withdrawn = 0", "DELETE FROM setups",
              "UPDATE setup_amendments SET reason = 'x'", "DELETE FROM setup_amendments",
              "TRUNCATE setup_amendments", "UPDATE setup_counts SET n = 7"}) {
            QSqlQuery q(office.Database());
            QVERIFY2(!q.exec(sql), sql);
        }
        // What the clerk did, the workshop reads, and counts by.
        const JournalRecord now = *shop.Find(record.id);
        QCOMPARE(now.machine, QStringLiteral("16К20"));
        QVERIFY(now.withdrawn);
        QCOMPARE(shop.History(record.id).size(), 2);
        JournalFilter f;
        f.machine = "16К20";
        QCOMPARE(shop.Count(f), 1);
        f.machine = "1К62";
        QCOMPARE(shop.Count(f), 0);
    }

    void migrationFromFirstSchema() {
        const JournalRecord record = SampleRecord(3, "16К20", "Вал", SampleTime(5));
        {
            JournalDatabase first;
            QVERIFY2(first.OpenAtVersion(Location(), 1), qPrintable(first.Message()));
            QCOMPARE(first.SchemaVersion(), 1);
            // A record as the first schema holds it: no mark of sending.
            QSqlQuery q(first.Database());
            q.prepare("INSERT INTO setups (id, recorded_at, utc_offset, person, machine, part, "
                      "note, inputs, d_nm, d_nb, d_ser, d_nalag, t_nalag, delta, quality_pass, "
                      "accuracy_pass, accepted, cp, cpk, details, program_version) VALUES (?, ?, "
                      "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            for (const QVariant& v :
                 QVariantList{record.id,
                              record.recordedAtMs,
                              record.utcOffset,
                              record.person,
                              record.machine,
                              record.part,
                              QStringLiteral(""),
                              QString::fromUtf8(record.inputs),
                              record.dNm,
                              record.dNb,
                              record.dSer,
                              record.dNalag,
                              record.tNalag,
                              record.delta,
                              int(record.qualityPass),
                              int(record.accuracyPass),
                              int(record.accepted),
                              *record.cp,
                              *record.cpk,
                              QString::fromUtf8(QJsonDocument(record.details).toJson()),
                              record.programVersion})
                q.addBindValue(v);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QCOMPARE(db.SchemaVersion(), JournalDatabase::kSchemaVersion);
        const std::optional<JournalRecord> back = db.Find(record.id);
        QVERIFY(back.has_value());
        QVERIFY(*back == record);
        QCOMPARE(db.UnsentCount(), 0);
        QVERIFY(db.Insert(SampleRecord(4, "16К20", "Вал", SampleTime(6))));
        QCOMPARE(db.Count({}), 2);
    }

    // Counts over many thirty-day periods, with the range's ends inside periods, on their bounds
    // and before 1970, against the records themselves.
    void countsOverManyPeriods() {
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        const qint64 span = 30 * kDayMs;
        QList<JournalRecord> samples;
        for (int i = 0; i < 14; ++i)
            samples.append(SampleRecord(i, "", "", SampleTime(0)));
        QList<JournalRecord> all;
        auto add = [&](int i, qint64 at) {
            JournalRecord r = samples.at(i % 14);
            r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            r.machine = i % 3 ? QStringLiteral("16К20") : QStringLiteral("1К62");
            r.part = QStringLiteral("Вал %1").arg(i % 4);
            r.recordedAtMs = at;
            all.append(r);
        };
        // From 200 days before 1970 over about three years, and on and around periods' bounds.
        for (int i = 0; i < 300; ++i)
            add(i, -200 * kDayMs + i * (3 * kDayMs + 17 * 3600 * 1000 + 123));
        const QList<qint64> bounds{0, span, -span, 7 * span, 20 * span};
        for (int k = 0; k < bounds.size(); ++k)
            for (int d = -1; d <= 1; ++d)
                add(k + d + 1, bounds.at(k) + d);
        QString error;
        QVERIFY2(db.InsertMany(all, &error), qPrintable(error));

        QList<std::pair<qint64, qint64>> ranges{
            {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max()},
            {0, span},
            {-span, 7 * span},
            {-span + 1, 7 * span + 1},
            {-span - 1, 7 * span - 1},
            {1, span - 1},
            {5, 6},
            {span, span},
            {7 * span, 0},
            {-300 * kDayMs, std::numeric_limits<qint64>::max()},
            {std::numeric_limits<qint64>::min(), 400 * kDayMs + 5},
            {std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::min() + 1},
            {std::numeric_limits<qint64>::max() - 1, std::numeric_limits<qint64>::max()},
        };
        QRandomGenerator random(24);
        for (int k = 0; k < 40; ++k) {
            const qint64 a = -250 * kDayMs + qint64(random.bounded(1300.0) * kDayMs);
            ranges.append({a, a + qint64(random.bounded(500.0) * kDayMs)});
        }
        QList<JournalFilter> filters{JournalFilter()};
        JournalFilter f;
        f.machine = QStringLiteral("16К20");
        filters.append(f);
        f.part = QStringLiteral("Вал 1");
        f.verdict = JournalFilter::AnyFail;
        filters.append(f);
        f = {};
        f.person = QStringLiteral("Петренко І. В.");
        f.verdict = JournalFilter::BothPass;
        filters.append(f);
        f = {};
        f.verdict = JournalFilter::QualityFail;
        filters.append(f);
        for (const auto& [from, to] : ranges) {
            for (JournalFilter filter : filters) {
                filter.fromMs = from;
                filter.toMs = to;
                QVERIFY2(db.Count(filter) == Expected(filter, all),
                         qPrintable(QStringLiteral("%1: %2, expected %3")
                                        .arg(Describe(filter))
                                        .arg(db.Count(filter))
                                        .arg(Expected(filter, all))));
            }
        }
    }

    // The counts follow whatever writes to the journal: another program, another connection, a
    // record deleted or changed by hand.
    void countFollowsOtherWriters() {
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QList<JournalRecord> mine;
        for (int i = 0; i < 5; ++i) {
            mine.append(SampleRecord(i, "А", "Вал", SampleTime(i)));
            QVERIFY(db.Insert(mine.last()));
        }
        JournalFilter a;
        a.machine = QStringLiteral("А");
        JournalFilter b;
        b.machine = QStringLiteral("Б");
        QCOMPARE(db.Count(a), 5);

        QProcess* writer = Writer({LocationText(), "120", "Б"});
        QVERIFY(writer->waitForFinished(120000));
        QVERIFY2(writer->exitStatus() == QProcess::NormalExit && writer->exitCode() == 0,
                 writer->readAllStandardError().constData());
        {
            JournalDatabase other;
            QVERIFY2(other.Open(Location()), qPrintable(other.Message()));
            QVERIFY(other.Insert(SampleRecord(6, "А", "Вал", SampleTime(6))));
        }
        QCOMPARE(db.Count({}), 126);
        QCOMPARE(db.Count(a), 6);
        QCOMPARE(db.Count(b), 120);

        // By hand: one record deleted, one moved to another machine and a year back.
        Exec(db, "DELETE FROM setups WHERE id = '" + mine.at(0).id + "'");
        Exec(db, "UPDATE setups SET machine = 'В', recorded_at = recorded_at - " +
                     QString::number(365 * kDayMs) + " WHERE id = '" + mine.at(1).id + "'");
        QCOMPARE(db.Count(a), 4);
        JournalFilter c;
        c.machine = QStringLiteral("В");
        QCOMPARE(db.Count(c), 1);
        c.toMs = mine.at(1).recordedAtMs - 364 * kDayMs;
        QCOMPARE(db.Count(c), 1);
        c.fromMs = mine.at(1).recordedAtMs - 365 * kDayMs + 1;
        QCOMPARE(db.Count(c), 0);
        QCOMPARE(db.Distinct("machine"), QStringList({"А", "Б", "В"}));
        // A machine whose records are all gone is no longer offered.
        Exec(db, "DELETE FROM setups WHERE machine = 'В'");
        QCOMPARE(db.Distinct("machine"), QStringList({"А", "Б"}));
        QSqlQuery q(db.Database());
        QVERIFY(q.exec("SELECT COUNT(*) FROM setups") && q.next());
        QCOMPARE(db.Count({}), q.value(0).toLongLong());
        QCOMPARE(db.Count({}), 124);
    }

    // Records written before the journal kept counts are counted after its migration.
    void migrationCountsTheRecordsThere() {
        QList<JournalRecord> all;
        {
            JournalDatabase third;
            QVERIFY2(third.OpenAtVersion(Location(), 3), qPrintable(third.Message()));
            QCOMPARE(third.SchemaVersion(), 3);
            for (int i = 0; i < 40; ++i) {
                all.append(
                    SampleRecord(i, i % 2 ? "16К20" : "1К62", "Вал", SampleTime(60 * 24 * 7 * i)));
                QVERIFY(third.Insert(all.last()));
            }
        }
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QCOMPARE(db.SchemaVersion(), JournalDatabase::kSchemaVersion);
        all.append(SampleRecord(40, "1К62", "Вал", SampleTime(60 * 24 * 7 * 40)));
        QVERIFY(db.Insert(all.last()));
        JournalFilter filter;
        QCOMPARE(db.Count(filter), 41);
        filter.machine = QStringLiteral("1К62");
        QCOMPARE(db.Count(filter), Expected(filter, all));
        filter.verdict = JournalFilter::AnyFail;
        filter.fromMs = SampleTime(60 * 24 * 30).toMSecsSinceEpoch();
        filter.toMs = SampleTime(60 * 24 * 200).toMSecsSinceEpoch();
        QCOMPARE(db.Count(filter), Expected(filter, all));
        QVERIFY(Expected(filter, all) > 0);
        QCOMPARE(db.Distinct("machine"), QStringList({"16К20", "1К62"}));
    }

    void newerSchemaUntouched() {
        {
            JournalDatabase db;
            QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
            QVERIFY(db.Insert(SampleRecord(1, "A", "P", SampleTime(0))));
            Exec(db, "UPDATE journal_schema SET version = 99");
        }
        const QString file = dir_->filePath("journal.sqlite");
        const QByteArray before = OnServer() ? QByteArray() : Hash(file);
        JournalDatabase db;
        QVERIFY(!db.Open(Location()));
        QCOMPARE(db.GetState(), JournalDatabase::State::Newer);
        QVERIFY2(db.Message().contains("новішою версією"), qPrintable(db.Message()));
        QVERIFY(!db.Insert(SampleRecord(2, "A", "P", SampleTime(1))));
        if (!OnServer())
            QCOMPARE(Hash(file), before);
    }

    void damagedFileUntouched_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("state");
        QByteArray noise(8192, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        QTest::newRow("random bytes") << noise << int(JournalDatabase::State::Damaged);
        QTest::newRow("a text file")
            << QByteArray("журнал\n") << int(JournalDatabase::State::Damaged);
        QTest::newRow("SQLite header, damaged pages")
            << QByteArray("SQLite format 3\0", 16) + noise << int(JournalDatabase::State::Damaged);
    }
    void damagedFileUntouched() {
        if (OnServer())
            QSKIP("a file on this computer");
        QFETCH(QByteArray, bytes);
        QFETCH(int, state);
        const QString path = dir_->filePath("journal.sqlite");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        JournalDatabase db;
        QVERIFY(!db.OpenFile(path));
        QCOMPARE(int(db.GetState()), state);
        QVERIFY2(db.Message().contains(QDir::toNativeSeparators(path)), qPrintable(db.Message()));
        QVERIFY(db.Message().contains("не змінено"));
        QVERIFY(!db.Insert(SampleRecord(1, "A", "P", SampleTime(0))));
        db.Close();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
        QVERIFY(!QFile::exists(path + "-wal"));
        // The journal of the program as a whole is unavailable, and says so.
        Journal journal(Location());
        QVERIFY(!journal.IsAvailable());
        QCOMPARE(journal.Status(), db.Message());
    }

    void otherDatabaseUntouched() {
        if (OnServer())
            QSKIP("a file on this computer");
        const QString path = dir_->filePath("journal.sqlite");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec("CREATE TABLE accounts (name TEXT)"));
            other.close();
        }
        QSqlDatabase::removeDatabase("other");
        const QByteArray before = Hash(path);
        JournalDatabase db;
        QVERIFY(!db.OpenFile(path));
        QCOMPARE(db.GetState(), JournalDatabase::State::NotJournal);
        db.Close();
        QCOMPARE(Hash(path), before);
    }

    void missingDriver() {
        // As on a computer whose Qt has the SQL module but no drivers: the program goes on.
        QProcess* writer = Writer({LocationText(), "1", "A", "--no-drivers"});
        QVERIFY(writer->waitForFinished(30000));
        QCOMPARE(writer->exitCode(), 3);
        const QString out = QString::fromUtf8(writer->readAllStandardOutput());
        QVERIFY2(out.contains(OnServer() ? "QPSQL" : "QSQLITE"), qPrintable(out));
    }

    void eightWritersAtOnce() {
        {
            // The journal exists before the writers start, as after the program's first run.
            JournalDatabase db;
            QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        }
        QList<QProcess*> writers;
        for (int k = 0; k < 8; ++k)
            writers.append(Writer({LocationText(), "1000", QStringLiteral("W%1").arg(k)}));
        for (QProcess* writer : writers) {
            QVERIFY(writer->waitForFinished(300000));
            QVERIFY2(writer->exitStatus() == QProcess::NormalExit && writer->exitCode() == 0,
                     writer->readAllStandardError().constData());
        }
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QCOMPARE(db.Count({}), 8000);
        for (int k = 0; k < 8; ++k) {
            JournalFilter filter;
            filter.machine = QStringLiteral("W%1").arg(k);
            QCOMPARE(db.Count(filter), 1000);
            // Each writer's runs, every one once.
            QSet<int> seen;
            std::optional<JournalKey> after;
            for (;;) {
                const QList<JournalRecord> page = db.Page(filter, 500, after, true);
                for (const JournalRecord& r : page)
                    seen.insert(r.details.value("writer_index").toInt());
                if (page.size() < 500)
                    break;
                after = JournalKey{page.last().recordedAtMs, page.last().id};
            }
            QCOMPARE(seen.size(), 1000);
        }
        QSqlQuery q(db.Database());
        QVERIFY(q.exec("SELECT COUNT(DISTINCT id) FROM setups") && q.next());
        QCOMPARE(q.value(0).toInt(), 8000);
    }

    void killedWhileWriting_data() {
        QTest::addColumn<int>("afterRecords");
        QTest::newRow("early") << 1;
        QTest::newRow("later") << 300;
    }
    void killedWhileWriting() {
        QFETCH(int, afterRecords);
        {
            JournalDatabase db;
            QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        }
        // Large records, so that a write takes a while and the kill falls inside one.
        QProcess* writer =
            Writer({LocationText(), "0", "K", "--endless", "--filler-size", "200000"});
        QVERIFY(writer->waitForStarted());
        int written = 0;
        QElapsedTimer timer;
        timer.start();
        while (written < afterRecords && timer.elapsed() < 60000) {
            writer->waitForReadyRead(1000);
            while (writer->canReadLine())
                written = qMax(written, writer->readLine().trimmed().toInt() + 1);
        }
        QVERIFY(written >= afterRecords);
        writer->kill();
        QVERIFY(writer->waitForFinished(10000));
        QCOMPARE(writer->exitStatus(), QProcess::CrashExit);

        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        if (!OnServer()) {
            QSqlQuery check(db.Database());
            QVERIFY(check.exec("PRAGMA integrity_check") && check.next());
            QCOMPARE(check.value(0).toString(), QStringLiteral("ok"));
        }
        const qint64 count = db.Count({});
        QVERIFY(count >= afterRecords);
        // Whole records only: each one's inputs and details complete.
        std::optional<JournalKey> after;
        qint64 seen = 0;
        for (;;) {
            const QList<JournalRecord> page = db.Page({}, 50, after, true);
            for (const JournalRecord& r : page) {
                QVERIFY(ParseInputFile(r.inputs, "журнал").ok);
                QCOMPARE(r.details.value("filler").toString().size(), 200000);
                QVERIFY(r.details.contains("writer_index"));
                QVERIFY(SameBits(DetailsValues(r.details).D_ser, r.dSer));
                ++seen;
            }
            if (page.size() < 50)
                break;
            after = JournalKey{page.last().recordedAtMs, page.last().id};
        }
        QCOMPARE(seen, count);
        // And the journal takes new records.
        QVERIFY(db.Insert(SampleRecord(1, "A", "P", SampleTime(0))));
    }

    void locationTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::newRow("file") << "/tmp/j.sqlite" << true << "" << 5432;
        QTest::newRow("server") << "postgresql://майстер@cex-3.local:5433/kelvorn" << true
                                << "cex-3.local" << 5433;
        QTest::newRow("no port") << "postgres://u@10.0.0.5/kelvorn" << true << "10.0.0.5" << 5432;
        QTest::newRow("socket") << "postgresql://u@%2Fvar%2Frun%2Fpostgresql:5432/k" << true
                                << "/var/run/postgresql" << 5432;
        QTest::newRow("IPv6") << "postgresql://u@[::1]:6000/k" << true << "::1" << 6000;
        QTest::newRow("no database") << "postgresql://u@host:5432/" << false << "" << 0;
        QTest::newRow("bad port") << "postgresql://u@host:порт/k" << false << "" << 0;
        QTest::newRow("other scheme") << "mysql://u@host/k" << false << "" << 0;
        QTest::newRow("empty") << "" << false << "" << 0;
    }
    void locationTexts() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, host);
        QFETCH(int, port);
        JournalLocation location;
        QString error;
        QCOMPARE(JournalLocation::Parse(text, &location, &error), ok);
        if (!ok) {
            QVERIFY(!error.isEmpty());
            return;
        }
        QCOMPARE(location.host, host);
        QCOMPARE(location.port, port);
        QCOMPARE(location.kind == JournalLocation::Server, !host.isEmpty());
    }

    // sslmode and sslrootcert in the location: libpq's names and values, read, shown again the
    // same (Describe reads back to the same location) and passed to libpq quoted; anything else
    // refused with a text that names what is wrong but never repeats a secret.
    void locationTls_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("sslMode");
        QTest::addColumn<QString>("sslRootCert");
        QTest::addColumn<QString>("options"); // for libpq, or the error's words
        QTest::newRow("verify-full")
            << "postgresql://u@cex.lan:5432/k?sslmode=verify-full&sslrootcert=/etc/kelvorn/ca.crt"
            << true << "verify-full"
            << "/etc/kelvorn/ca.crt"
            << "sslmode='verify-full';sslrootcert='/etc/kelvorn/ca.crt'";
        QTest::newRow("file first")
            << "postgresql://u@h/k?sslrootcert=ca.pem&sslmode=require" << true << "require"
            << "ca.pem"
            << "sslmode='require';sslrootcert='ca.pem'";
        QTest::newRow("Windows file, quote, space, &")
            << "postgresql://u@h:5432/k?sslmode=verify-ca&sslrootcert=C:%5CЦС%20цеху%5Co'%26.crt"
            << true << "verify-ca"
            << "C:\\ЦС цеху\\o'&.crt"
            << "sslmode='verify-ca';sslrootcert='C:\\\\ЦС цеху\\\\o\\'&.crt'";
        QTest::newRow("disable") << "postgres://u@h/k?sslmode=disable" << true << "disable"
                                 << ""
                                 << "sslmode='disable'";
        QTest::newRow("none") << "postgresql://u@h/k" << true << ""
                              << ""
                              << "";
        QTest::newRow("unknown mode") << "postgresql://u@h/k?sslmode=verify" << false << ""
                                      << ""
                                      << "verify-full";
        QTest::newRow("mode in capitals") << "postgresql://u@h/k?sslmode=REQUIRE" << false << ""
                                          << ""
                                          << "sslmode";
        QTest::newRow("unknown parameter") << "postgresql://u@h/k?sslcompression=1" << false << ""
                                           << ""
                                           << "sslcompression";
        QTest::newRow("password parameter")
            << "postgresql://u@h/k?password=Секрет-42" << false << ""
            << ""
            << "пароль";
        QTest::newRow("secret as a name") << "postgresql://u@h/k?Секрет-42" << false << ""
                                          << ""
                                          << "не показано";
        QTest::newRow("twice") << "postgresql://u@h/k?sslmode=require&sslmode=disable" << false
                               << ""
                               << ""
                               << "sslmode";
        QTest::newRow("empty value") << "postgresql://u@h/k?sslrootcert=" << false << ""
                                     << ""
                                     << "sslrootcert";
        QTest::newRow("separator in the file")
            << "postgresql://u@h/k?sslrootcert=/a%3Bhost=x" << false << ""
            << ""
            << "«;»";
        QTest::newRow("line end in the file")
            << "postgresql://u@h/k?sslrootcert=/a%0Ab" << false << ""
            << ""
            << "керівні";
        QTest::newRow("no database before it") << "postgresql://u@h/?sslmode=require" << false << ""
                                               << ""
                                               << "postgresql://";
    }
    void locationTls() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, sslMode);
        QFETCH(QString, sslRootCert);
        QFETCH(QString, options);
        JournalLocation location;
        QString error;
        QCOMPARE(JournalLocation::Parse(text, &location, &error), ok);
        if (!ok) {
            QVERIFY2(error.contains(options), qPrintable(error));
            QVERIFY2(!error.contains(QStringLiteral("Секрет")), qPrintable(error));
            return;
        }
        QCOMPARE(location.kind, JournalLocation::Server);
        QCOMPARE(location.sslMode, sslMode);
        QCOMPARE(location.sslRootCert, sslRootCert);
        QCOMPARE(location.TlsConnectOptions(), options);
        JournalLocation again;
        QVERIFY2(JournalLocation::Parse(location.Describe(), &again, &error),
                 qPrintable(location.Describe() + ": " + error));
        QCOMPARE(again, location);
    }

    // Whether the certificate is checked: the location's sslmode, else PGSSLMODE, else libpq's
    // "prefer"; and the words for each kind of connection.
    void certificateCheckInEffect() {
        const QByteArray saved = qgetenv("PGSSLMODE");
        const bool had = qEnvironmentVariableIsSet("PGSSLMODE");
        JournalLocation location;
        QVERIFY(JournalLocation::Parse("postgresql://u@h/k", &location, nullptr));
        qunsetenv("PGSSLMODE");
        QCOMPARE(location.EffectiveSslMode(), QStringLiteral("prefer"));
        QVERIFY(!location.VerifiesCertificate());
        qputenv("PGSSLMODE", "verify-full");
        QVERIFY(location.VerifiesCertificate());
        location.sslMode = QStringLiteral("require");
        QVERIFY(!location.VerifiesCertificate());
        location.sslMode = QStringLiteral("verify-ca");
        qputenv("PGSSLMODE", "disable");
        QVERIFY(location.VerifiesCertificate());
        if (had)
            qputenv("PGSSLMODE", saved);
        else
            qunsetenv("PGSSLMODE");

        JournalDatabase::Transport transport;
        QCOMPARE(JournalDatabase::DescribeSecurity(transport),
                 QStringLiteral("З'єднання не зашифроване."));
        transport.encrypted = true;
        transport.protocol = QStringLiteral("TLSv1.3");
        QCOMPARE(JournalDatabase::DescribeSecurity(transport),
                 QStringLiteral("З'єднання зашифроване (TLSv1.3), сертифікат сервера не "
                                "перевірено."));
        transport.verified = true;
        QCOMPARE(JournalDatabase::DescribeSecurity(transport),
                 QStringLiteral("З'єднання зашифроване (TLSv1.3), сертифікат сервера "
                                "перевірено."));
    }

    void workshopRoleInsertsAndReads() {
        const QString workshop = qEnvironmentVariable("KELVORN_TEST_PG_WORKSHOP");
        if (workshop.isEmpty())
            QSKIP("needs the test server's workshop role");
        {
            // The owner creates the journal's tables.
            JournalDatabase owner;
            QVERIFY2(owner.Open(Location()), qPrintable(owner.Message()));
        }
        JournalLocation location;
        QVERIFY(JournalLocation::Parse(workshop, &location, nullptr));
        JournalDatabase db;
        QVERIFY2(db.Open(location), qPrintable(db.Message()));
        const JournalRecord record = SampleRecord(2, "16К20", "Вал", SampleTime(0));
        QString error;
        QVERIFY2(db.Insert(record, &error), qPrintable(error));
        QVERIFY(db.Insert(record)); // sent twice: kept once
        QCOMPARE(db.Count({}), 1);
        QVERIFY(*db.Find(record.id) == record);
        // A second record of the same machine, part and day: the count kept for them grows,
        // though the role itself may not change it.
        QVERIFY(db.Insert(SampleRecord(2, "16К20", "Вал", SampleTime(1))));
        QCOMPARE(db.Count({}), 2);
        for (const char* sql : {"DELETE FROM setups", "UPDATE setups SET note = 'x'",
                                "DROP TABLE setups", "UPDATE journal_schema SET version = 9",
                                "UPDATE setup_counts SET n = 7", "DELETE FROM setup_counts",
                                "INSERT INTO setup_counts VALUES (0, 'a', 'b', 'c', 1, 1, 5)",
                                // The schema's version: one row, that the role cannot add to.
                                "INSERT INTO journal_schema (version) VALUES (99)",
                                "INSERT INTO journal_schema (id, version) VALUES (1, 99)",
                                "INSERT INTO journal_schema (id, version) VALUES (2, 99)",
                                "DELETE FROM journal_schema"}) {
            QSqlQuery q(db.Database());
            QVERIFY2(!q.exec(sql), sql);
        }
        QCOMPARE(db.Count({}), 2);
        // The owner and the workshop's computers still open the journal and record.
        JournalDatabase owner;
        QVERIFY2(owner.Open(Location()), qPrintable(owner.Message()));
        QCOMPARE(owner.SchemaVersion(), JournalDatabase::kSchemaVersion);
        JournalDatabase again;
        QVERIFY2(again.Open(location), qPrintable(again.Message()));
        QVERIFY(again.Insert(SampleRecord(3, "16К20", "Вал", SampleTime(2))));
        QCOMPARE(owner.Count({}), 3);
    }

    // The workshop's role may take the program's lock and keep it: the others wait for it at most
    // as long as for a busy file, then say so, and record again once it is free.
    void heldLockIsNotWaitedOnForEver() {
        const QString workshop = qEnvironmentVariable("KELVORN_TEST_PG_WORKSHOP");
        if (workshop.isEmpty())
            QSKIP("needs the test server's workshop role");
        {
            JournalDatabase owner;
            QVERIFY2(owner.Open(Location()), qPrintable(owner.Message()));
        }
        JournalLocation location;
        QVERIFY(JournalLocation::Parse(workshop, &location, nullptr));
        JournalDatabase holder;
        QVERIFY2(holder.Open(location), qPrintable(holder.Message()));
        QSqlQuery hold(holder.Database());
        QVERIFY2(hold.exec("SELECT pg_advisory_lock(1264938102)"),
                 qPrintable(hold.lastError().text()));
        {
            JournalDatabase waiting;
            QVERIFY(!waiting.Open(Location()));
            QVERIFY2(waiting.Message().contains(QStringLiteral("зайнятий")),
                     qPrintable(waiting.Message()));
        }
        QVERIFY(hold.exec("SELECT pg_advisory_unlock(1264938102)"));
        JournalDatabase again;
        QVERIFY2(again.Open(Location()), qPrintable(again.Message()));
    }

    // Rows that some role added to the version table of an older schema (any role could insert
    // there): the version the program wrote is read, and the step to one row drops the others.
    void strayVersionRowsOfAnOlderSchema_data() {
        QTest::addColumn<int>("stray");
        QTest::newRow("a newer version") << 99;
        QTest::newRow("an older version") << 0;
    }
    void strayVersionRowsOfAnOlderSchema() {
        QFETCH(int, stray);
        {
            JournalDatabase old;
            QVERIFY2(old.OpenAtVersion(Location(), 5), qPrintable(old.Message()));
            QVERIFY(old.Insert(SampleRecord(1, "A", "P", SampleTime(0))));
            Exec(old,
                 QStringLiteral("INSERT INTO journal_schema (version) VALUES (%1)").arg(stray));
            if (OnServer())
                Exec(old, "VACUUM FULL journal_schema");
        }
        JournalDatabase db;
        QVERIFY2(db.Open(Location()), qPrintable(db.Message()));
        QCOMPARE(db.SchemaVersion(), JournalDatabase::kSchemaVersion);
        QCOMPARE(db.Count({}), 1);
        QSqlQuery q(db.Database());
        QVERIFY(q.exec("SELECT COUNT(*) FROM journal_schema") && q.next());
        QCOMPARE(q.value(0).toInt(), 1);
        QVERIFY(!q.exec("INSERT INTO journal_schema (id, version) VALUES (2, 99)"));
    }

    // Texts the journal cannot keep are refused before anything is written, with the same limits
    // on both databases; texts at the limits are kept whole.
    void textsTheJournalCannotKeep_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("person");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("refusal");                        // empty: kept
        const QString emoji = QString::fromUtf8("\xF0\x9F\x94\xA7"); // four bytes in UTF-8
        QTest::newRow("NUL in the person") << "16К20"
                                           << "Вал" << QStringLiteral("Петренко\u0000І.") << ""
                                           << "U+0000";
        QTest::newRow("a control character in the machine")
            << QStringLiteral("16К20\u0001") << "Вал"
            << "О"
            << ""
            << "U+0001";
        QTest::newRow("a line end in the part") << "16К20" << QStringLiteral("Вал\n40") << "О"
                                                << ""
                                                << "U+000A";
        QTest::newRow("a C1 control in the note") << "16К20"
                                                  << "Вал"
                                                  << "О" << QStringLiteral("a\u0085b") << "U+0085";
        QTest::newRow("half of a surrogate pair") << "16К20" << QString(QChar(0xD800)) << "О"
                                                  << ""
                                                  << "U+D800";
        QTest::newRow("machine over 200 characters") << QString(201, QChar(u'ж')) << "Вал"
                                                     << "О"
                                                     << ""
                                                     << "не більше 200";
        QTest::newRow("3,000 characters of machine") << QString(3000, QChar(u'x')) << "Вал"
                                                     << "О"
                                                     << ""
                                                     << "не більше 200";
        QTest::newRow("note over 2,000 characters")
            << "16К20"
            << "Вал"
            << "О" << QString(2001, QChar(u'н')) << "не більше 2000";
        QTest::newRow("at the limits, four bytes a character")
            << emoji.repeated(200) << emoji.repeated(200) << emoji.repeated(200)
            << emoji.repeated(2000) << "";
        QTest::newRow("a note of lines and tabs")
            << "16К20"
            << "Вал"
            << "О" << QStringLiteral("перший\r\nдругий\tрядок") << "";
    }
    void textsTheJournalCannotKeep() {
        QFETCH(QString, machine);
        QFETCH(QString, part);
        QFETCH(QString, person);
        QFETCH(QString, note);
        QFETCH(QString, refusal);
        Journal journal(Location());
        QVERIFY2(journal.IsAvailable(), qPrintable(journal.Status()));
        JournalRecord record = SampleRecord(1, machine, part, SampleTime(0), note);
        record.person = person;
        QString message;
        const Journal::Outcome outcome = journal.Record(record, &message);
        if (refusal.isEmpty()) {
            QCOMPARE(outcome, Journal::Outcome::Recorded);
            QVERIFY(*journal.Reader().Find(record.id) == record);
            return;
        }
        QCOMPARE(outcome, Journal::Outcome::Failed);
        QVERIFY2(message.contains(refusal) && message.contains("Нічого не записано"),
                 qPrintable(message));
        QCOMPARE(journal.Reader().Count({}), 0);
        QCOMPARE(journal.Local().Count({}), 0);
    }

    // A waiting record that the server refuses for its own values (written by an older program,
    // before its texts were checked) is set aside with the server's reason and never holds back
    // the records after it.
    void refusedRecordSetAsideOthersSent_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("person");
        QTest::newRow("NUL in the person") << "16К20" << QStringLiteral("Петренко\u0000І.");
        // Letters that do not compress: the index row stays over the server's limit.
        QRandomGenerator letters(35);
        QString machine;
        for (int i = 0; i < 3000; ++i)
            machine += QChar(char16_t(0x0410 + letters.bounded(64)));
        QTest::newRow("3,000 characters of machine") << machine << "О";
    }
    void refusedRecordSetAsideOthersSent() {
        if (!OnServer())
            QSKIP("needs the test server");
        QFETCH(QString, machine);
        QFETCH(QString, person);
        Journal journal(Location());
        QVERIFY(journal.ServerReachable());
        JournalRecord refused = SampleRecord(1, machine, "Вал", SampleTime(0));
        refused.person = person;
        refused.unsent = true;
        JournalRecord waiting = SampleRecord(2, "16К20", "Вал", SampleTime(1));
        waiting.unsent = true;
        QVERIFY(journal.Local().InsertMany({refused, waiting}));
        QCOMPARE(journal.UnsentCount(), 2);

        const JournalRecord later = SampleRecord(3, "16К20", "Вал", SampleTime(2));
        QString message;
        QCOMPARE(journal.Record(later, &message), Journal::Outcome::Recorded);
        JournalDatabase server;
        QVERIFY2(server.Open(Location()), qPrintable(server.Message()));
        QCOMPARE(server.Count({}), 2);
        QVERIFY(server.Find(waiting.id).has_value());
        QVERIFY(server.Find(later.id).has_value());
        QVERIFY(!server.Find(refused.id).has_value());
        // Set aside here, with the server's reason, said once and shown in the status.
        QCOMPARE(journal.UnsentCount(), 0);
        QCOMPARE(journal.Local().SetAsideCount(), 1);
        QVERIFY(journal.Local().Find(refused.id)->unsent);
        QVERIFY(!journal.Local().LastSetAsideReason().isEmpty());
        const QStringList refusals = journal.TakeRefusals();
        QCOMPARE(refusals.size(), 1);
        QVERIFY2(refusals.first().contains("не прийняв"), qPrintable(refusals.first()));
        QVERIFY(journal.TakeRefusals().isEmpty());
        QVERIFY2(journal.Status().contains("Сервер не прийняв записів: 1"),
                 qPrintable(journal.Status()));
        // Not sent again.
        QCOMPARE(journal.SendPending(), 0);
        QVERIFY(journal.TakeRefusals().isEmpty());
    }

    // A waiting record stays marked unsent until the server has taken it: a server that refuses
    // every insert of this role (its right to insert taken away) leaves it waiting, not set aside
    // and not lost, and it is sent once the right is back.
    void waitingRecordKeptUntilTheServerTakesIt() {
        const QString workshop = qEnvironmentVariable("KELVORN_TEST_PG_WORKSHOP");
        if (workshop.isEmpty())
            QSKIP("needs the test server's workshop role");
        JournalDatabase owner;
        QVERIFY2(owner.Open(Location()), qPrintable(owner.Message()));
        JournalLocation location;
        QVERIFY(JournalLocation::Parse(workshop, &location, nullptr));
        location.file = dir_->filePath("here.sqlite");
        Journal journal(location);
        QVERIFY(journal.ServerReachable());
        JournalRecord waiting = SampleRecord(1, "16К20", "Вал", SampleTime(0));
        waiting.unsent = true;
        QVERIFY(journal.Local().Insert(waiting));

        Exec(owner, "REVOKE INSERT ON setups FROM kelvorn_workshop");
        QCOMPARE(journal.SendPending(), 0);
        QCOMPARE(journal.UnsentCount(), 1);
        QCOMPARE(journal.Local().SetAsideCount(), 0);
        QVERIFY(journal.Local().Find(waiting.id)->unsent);
        // A new record is kept here too, and the refusal is named: not "does not answer".
        QString message;
        const JournalRecord next = SampleRecord(2, "16К20", "Вал", SampleTime(1));
        QCOMPARE(journal.Record(next, &message), Journal::Outcome::KeptNotSent);
        QVERIFY2(!message.contains("не відповідає"), qPrintable(message));
        QCOMPARE(journal.UnsentCount(), 2);
        QCOMPARE(owner.Count({}), 0);

        Exec(owner, "GRANT INSERT ON setups TO kelvorn_workshop");
        QCOMPARE(journal.SendPending(), 2);
        QCOMPARE(journal.UnsentCount(), 0);
        QCOMPARE(owner.Count({}), 2);
    }

    // Lasting refusals are named as what they are, and the record is kept here.
    void lastingRefusalsNamed_data() {
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("said");
        QTest::newRow("a newer schema") << "newer"
                                        << "новішою версією";
        QTest::newRow("a wrong password") << "password"
                                          << "пароль";
    }
    void lastingRefusalsNamed() {
        QFETCH(QString, refusal);
        QFETCH(QString, said);
        if (!OnServer())
            QSKIP("needs the test server");
        JournalLocation location = Location();
        const QByteArray oldPassword = qgetenv("PGPASSWORD");
        auto restore = qScopeGuard([&] {
            if (oldPassword.isNull())
                qunsetenv("PGPASSWORD");
            else
                qputenv("PGPASSWORD", oldPassword);
        });
        JournalDatabase owner;
        QVERIFY2(owner.Open(Location()), qPrintable(owner.Message()));
        if (refusal == "newer") {
            Exec(owner, "UPDATE journal_schema SET version = 99");
        } else {
            const QString locked = qEnvironmentVariable("KELVORN_TEST_PG_LOCKED");
            if (locked.isEmpty())
                QSKIP("needs the test server's role with a password");
            QVERIFY(JournalLocation::Parse(locked, &location, nullptr));
            location.file = dir_->filePath("here.sqlite");
            qputenv("PGPASSWORD", "not the password");
        }
        Journal journal(location);
        QVERIFY(!journal.ServerReachable());
        QVERIFY(journal.Remote().GetState() != JournalDatabase::State::Unreachable);
        QVERIFY2(journal.Status().contains(said) && !journal.Status().contains("не відповідає"),
                 qPrintable(journal.Status()));
        QString message;
        const JournalRecord record = SampleRecord(1, "16К20", "Вал", SampleTime(0));
        QCOMPARE(journal.Record(record, &message), Journal::Outcome::KeptNotSent);
        QVERIFY2(message.contains(said) && !message.contains("не відповідає"), qPrintable(message));
        QCOMPARE(journal.UnsentCount(), 1);
        QVERIFY(journal.Local().Find(record.id).has_value());
        if (refusal == "newer")
            Exec(owner, QStringLiteral("UPDATE journal_schema SET version = %1")
                            .arg(JournalDatabase::kSchemaVersion));
    }

    // A journal that this program may not write is opened for reading, said as it is (never
    // "damaged"), exported, and left without -shm or -wal files; once it may be written again,
    // it is written.
    void readOnlyJournal_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("a read-only file") << "file";
        QTest::newRow("a read-only folder") << "folder";
        QTest::newRow("a read-only disk") << "disk";
    }
    void readOnlyJournal() {
        QFETCH(QString, how);
        if (OnServer())
            QSKIP("a file on this computer");
        if (how != "disk" && ::geteuid() == 0)
            QSKIP("the permission bits do not bind the superuser (the read-only disk does)");
        TinyFileSystem disk(1024);
        if (how == "disk" && !disk.Mounted())
            QSKIP(qPrintable("no tmpfs can be mounted here: " + disk.WhyNot()));
        const QString folder =
            how == "disk" ? QFileInfo(disk.FilePath("j")).absolutePath() : dir_->filePath("ro");
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + "/journal.sqlite";
        {
            Journal journal(FileLocation(path));
            QCOMPARE(journal.Record(SampleRecord(1, "A", "P", SampleTime(0))),
                     Journal::Outcome::Recorded);
            QCOMPARE(journal.Record(SampleRecord(2, "A", "P", SampleTime(1))),
                     Journal::Outcome::Recorded);
        }
        QVERIFY(!QFileInfo::exists(path + "-wal"));
        auto makeReadOnly = [&](bool on) {
            if (how == "file")
                return QFile::setPermissions(path, on ? QFile::ReadOwner | QFile::ReadGroup
                                                      : QFile::ReadOwner | QFile::WriteOwner |
                                                            QFile::ReadGroup);
            if (how == "folder")
                return QFile::setPermissions(folder,
                                             QFile::ReadOwner | QFile::ExeOwner |
                                                 (on ? QFile::Permissions() : QFile::WriteOwner));
            return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr,
                           MS_REMOUNT | (on ? MS_RDONLY : 0), nullptr) == 0;
        };
        QVERIFY(makeReadOnly(true));
        auto restore = qScopeGuard([&] { makeReadOnly(false); });
        {
            Journal journal(FileLocation(path));
            QVERIFY(journal.IsAvailable());
            QVERIFY(journal.Reader().IsReadOnly());
            QVERIFY2(journal.Status().contains("лише для читання") &&
                         !journal.Status().contains("пошкоджений"),
                     qPrintable(journal.Status()));
            QCOMPARE(journal.Reader().Count({}), 2);
            QString error;
            QCOMPARE(ExportJournal(journal.Reader(), {}, dir_->filePath("out.csv"), &error), 2);
            QString message;
            QCOMPARE(journal.Record(SampleRecord(3, "A", "P", SampleTime(2)), &message),
                     Journal::Outcome::Failed);
            QVERIFY2(message.contains("лише для читання"), qPrintable(message));
        }
        for (const char* suffix : {"-wal", "-shm", "-journal"})
            QVERIFY2(!QFileInfo::exists(path + suffix), suffix);
        QVERIFY(makeReadOnly(false));
        Journal journal(FileLocation(path));
        QVERIFY(!journal.Reader().IsReadOnly());
        QString message;
        QCOMPARE(journal.Record(SampleRecord(3, "A", "P", SampleTime(2)), &message),
                 Journal::Outcome::Recorded);
        QCOMPARE(journal.Reader().Count({}), 3);
    }

    void unreachableServerKeepsRecordsHere() {
        // A server address where nothing listens: the record waits on this computer.
        JournalLocation location;
        QVERIFY(JournalLocation::Parse("postgresql://nobody@127.0.0.1:9/none", &location, nullptr));
        location.file = dir_->filePath("here.sqlite");
        Journal journal(location);
        QVERIFY(journal.IsAvailable());
        QVERIFY(!journal.ServerReachable());
        QString message;
        QCOMPARE(journal.Record(SampleRecord(1, "A", "P", SampleTime(0)), &message),
                 Journal::Outcome::KeptUnsent);
        QVERIFY(message.contains("не відповідає"));
        QCOMPARE(journal.UnsentCount(), 1);
        QVERIFY2(journal.Status().contains("Не надіслано на сервер: 1"),
                 qPrintable(journal.Status()));
        QCOMPARE(journal.Reader().Count({}), 1);
        QVERIFY(journal.Reader().Page({}, 10).first().unsent);
    }

    void serverGoesAwayAndComesBack() {
        if (!OnServer())
            QSKIP("needs the test server");
        const QString stop = qEnvironmentVariable("KELVORN_TEST_PG_STOP");
        const QString start = qEnvironmentVariable("KELVORN_TEST_PG_START");
        QVERIFY(!stop.isEmpty() && !start.isEmpty());
        Journal journal(Location());
        QVERIFY(journal.ServerReachable());
        QCOMPARE(journal.Record(SampleRecord(0, "A", "P", SampleTime(0))),
                 Journal::Outcome::Recorded);

        QCOMPARE(QProcess::execute("sh", {"-c", stop}), 0);
        QStringList kept;
        for (int i = 1; i <= 3; ++i) {
            const JournalRecord record = SampleRecord(i, "A", "P", SampleTime(i));
            QCOMPARE(journal.Record(record), Journal::Outcome::KeptUnsent);
            kept.append(record.id);
        }
        QCOMPARE(journal.UnsentCount(), 3);
        QVERIFY(journal.Status().contains("Не надіслано на сервер: 3"));
        QCOMPARE(journal.SendPending(), 0);

        QCOMPARE(QProcess::execute("sh", {"-c", start}), 0);
        // Within a minute of a failure the server is not asked again; asked at once here.
        journal.RetryServer();
        // The first send after the server is back: each waiting record once.
        const JournalRecord later = SampleRecord(4, "A", "P", SampleTime(4));
        QCOMPARE(journal.Record(later), Journal::Outcome::Recorded);
        QCOMPARE(journal.UnsentCount(), 0);
        QVERIFY(journal.Status().isEmpty());
        QCOMPARE(journal.SendPending(), 0);

        // A record that reached the server, but whose mark here was not cleared (the program
        // stopped in between), is sent again and still kept once.
        QVERIFY(QSqlQuery(journal.Local().Database())
                    .exec("UPDATE setups SET unsent = 1 WHERE id = '" + kept.first() + "'"));
        QCOMPARE(journal.SendPending(), 1);

        JournalDatabase server;
        QVERIFY2(server.Open(Location()), qPrintable(server.Message()));
        QCOMPARE(server.Count({}), 5);
        for (const QString& id : kept)
            QVERIFY(server.Find(id).has_value());
        QSqlQuery q(server.Database());
        QVERIFY(q.exec("SELECT COUNT(DISTINCT id), MAX(unsent) FROM setups") && q.next());
        QCOMPARE(q.value(0).toInt(), 5);
        QCOMPARE(q.value(1).toInt(), 0);
    }

    // Reached in the background (as the windows do): while a silent server holds the location
    // (it takes the connection and never answers), records wait here and the server is not asked
    // again within the pause; once the real server takes the location again, one attempt sends
    // every waiting record, each once.
    void backgroundAttemptSendsWhenTheServerAnswers() {
        if (!OnServer())
            QSKIP("needs the test server");
        const JournalLocation location = Location();
        if (!location.host.startsWith('/'))
            QSKIP("needs the test server on a Unix socket");
        const QString stop = qEnvironmentVariable("KELVORN_TEST_PG_STOP");
        const QString start = qEnvironmentVariable("KELVORN_TEST_PG_START");
        QVERIFY(!stop.isEmpty() && !start.isEmpty());
        QCOMPARE(QProcess::execute("sh", {"-c", stop}), 0);
        bool started = false;
        const auto restart = qScopeGuard([&] {
            if (!started)
                QProcess::execute("sh", {"-c", start});
        });
        SilentServer silent(location.host + QStringLiteral("/.s.PGSQL.%1").arg(location.port));
        QVERIFY(silent.IsListening());

        Journal journal(location, Journal::Connect::InBackground);
        int ended = 0;
        journal.OnAttemptEnded([&] { ++ended; });
        QVERIFY(journal.IsAvailable());
        QVERIFY(journal.ReachInBackground());
        QVERIFY(journal.Connecting());
        QVERIFY2(journal.Status().startsWith("Під'єднання до сервера журналу"),
                 qPrintable(journal.Status()));
        const JournalRecord first = SampleRecord(1, "A", "P", SampleTime(0));
        QString message;
        QCOMPARE(journal.Record(first, &message), Journal::Outcome::KeptUnsent);
        QVERIFY2(message.contains("ще не відповів"), qPrintable(message));
        QTRY_COMPARE_WITH_TIMEOUT(ended, 1, 60000);
        QVERIFY(!journal.ServerReachable());
        QVERIFY2(journal.Status().contains("не відповідає"), qPrintable(journal.Status()));
        // Within the pause after the failure the server is not asked again.
        QVERIFY(!journal.ReachInBackground());
        const JournalRecord second = SampleRecord(2, "A", "P", SampleTime(1));
        QCOMPARE(journal.Record(second, &message), Journal::Outcome::KeptUnsent);
        QVERIFY(!journal.Connecting());
        QCOMPARE(journal.UnsentCount(), 2);
        QCOMPARE(journal.Reader().Count({}), 2);

        silent.Close();
        QCOMPARE(QProcess::execute("sh", {"-c", start}), 0);
        started = true;
        journal.RetryServer();
        QVERIFY(journal.ReachInBackground());
        QTRY_COMPARE_WITH_TIMEOUT(ended, 2, 60000);
        QVERIFY(journal.ServerReachable());
        QCOMPARE(journal.UnsentCount(), 0);
        QVERIFY2(journal.Status().isEmpty(), qPrintable(journal.Status()));
        const JournalRecord third = SampleRecord(3, "A", "P", SampleTime(2));
        QCOMPARE(journal.Record(third), Journal::Outcome::Recorded);

        JournalDatabase server;
        QVERIFY2(server.Open(Location()), qPrintable(server.Message()));
        QSqlQuery q(server.Database());
        QVERIFY(q.exec("SELECT COUNT(*), COUNT(DISTINCT id), MAX(unsent) FROM setups") && q.next());
        QCOMPARE(q.value(0).toInt(), 3);
        QCOMPARE(q.value(1).toInt(), 3);
        QCOMPARE(q.value(2).toInt(), 0);
        for (const JournalRecord& record : {first, second, third})
            QVERIFY(server.Find(record.id).has_value());
    }
};

QTEST_GUILESS_MAIN(TestJournal)
#include "test_journal.moc"
#include "texts/CoreTexts.h"
