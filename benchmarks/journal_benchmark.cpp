// The journal with many records: fills a journal up to RECORDS records (the first 20,000 through
// the journal's own insert, the rest by copying them in the database), then reports the medians of
// what the journal window asks of the journal when it opens and when a filter changes, and of
// recording one run as the program does, and the time of one export of the whole journal to CSV.
// Run by hand:
//
//   build/benchmarks/journal_benchmark LOCATION [RECORDS] [--fill-only]
//
// LOCATION is an SQLite file or postgresql://USER@HOST:PORT/DATABASE, as for --journal. For a
// server, this computer's journal (where unsent records would wait) is a file in a temporary
// folder.

#include "journal/Journal.h"
#include "journal/JournalExport.h"
#include "tests/journal/JournalTestData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kRounds = 9;
constexpr qint64 kInserted = 20000; // records filled through the journal's insert
constexpr int kPage = 200;          // the journal window's page of rows
constexpr int kTrendRecords = 2000; // the records of the window's trend chart

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Ms(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

// The medians of the parts of what the window does: its rows, their count, the trend's records,
// and the whole.
struct Timing {
    std::vector<double> rows, count, trend, whole;
};

void Print(const char* name, const Timing& t) {
    std::printf("%-34s %9.1f %9.1f %9.1f %9.1f\n", name, Median(t.whole), Median(t.rows),
                Median(t.count), Median(t.trend));
    std::fflush(stdout);
}

// What the window does for a filter: the newest page, the count, the trend's records.
void Show(JournalDatabase& db, const JournalFilter& f, Timing& t, const QElapsedTimer& whole) {
    QElapsedTimer part;
    part.start();
    const bool rows = !db.Page(f, kPage).isEmpty();
    t.rows.push_back(Ms(part));
    part.restart();
    const qint64 count = db.Count(f);
    t.count.push_back(Ms(part));
    part.restart();
    db.Page(f, kTrendRecords);
    t.trend.push_back(Ms(part));
    t.whole.push_back(Ms(whole));
    if (!rows || count <= 0)
        std::fprintf(stderr, "warning: a filter found no records\n");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    // Only fills the journal (a niced run), so that another run measures it.
    const bool fillOnly = args.removeAll(QStringLiteral("--fill-only")) > 0;
    if (args.size() < 2 || args.size() > 3) {
        std::fputs("usage: journal_benchmark LOCATION [RECORDS] [--fill-only]\n", stderr);
        return 2;
    }
    JournalLocation location;
    QString error;
    if (!JournalLocation::Parse(args.at(1), &location, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    QTemporaryDir here;
    if (location.kind == JournalLocation::Server)
        location.file = here.filePath(QStringLiteral("here.sqlite"));
    const qint64 wanted = args.size() > 2 ? args.at(2).toLongLong() : 1000000;
    const QStringList machines{"16К20 №1", "16К20 №2", "1К62", "16Б16", "1А616"};
    const QStringList persons{"Петренко І. В.", "Оператор"};
    {
        // The schema the journal has before this run (0 when new): a journal migrated now gets its
        // new indexes' statistics below.
        int versionBefore = 0;
        {
            JournalDatabase probe;
            if (probe.OpenAtVersion(location, 0))
                versionBefore = probe.SchemaVersion();
        }
        JournalDatabase db;
        QElapsedTimer opening;
        opening.start();
        if (!db.Open(location)) {
            std::fprintf(stderr, "%s\n", qPrintable(db.Message()));
            return 1;
        }
        if (versionBefore > 0 && versionBefore < JournalDatabase::kSchemaVersion)
            std::fprintf(stderr, "migrated from schema %d in %.1f s\n", versionBefore,
                         opening.elapsed() / 1000.0);
        qint64 have = db.Count({});
        if (have > wanted) {
            std::fprintf(stderr, "the journal holds %lld records, more than %lld\n", have, wanted);
            return 1;
        }
        // 50 distinct runs, stamped anew, on 5 machines and 40 parts: the first records through the
        // journal's own insert, ten thousand a transaction.
        std::vector<JournalRecord> runs;
        for (int i = 0; i < 50; ++i)
            runs.push_back(SampleRecord(i, "", "", QDateTime::currentDateTime()));
        const qint64 start = QDateTime(QDate(2020, 1, 1), QTime(6, 0)).toMSecsSinceEpoch();
        const qint64 step = 150000; // one record every 2.5 minutes
        QElapsedTimer fill;
        fill.start();
        const qint64 before = have;
        while (have < std::min(wanted, kInserted)) {
            QList<JournalRecord> batch;
            for (int k = 0; k < 10000 && have < std::min(wanted, kInserted); ++k, ++have) {
                JournalRecord r = runs[size_t(have % 50)];
                r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                r.recordedAtMs = start + have * step;
                r.machine = machines[int(have % 5)];
                r.part = QStringLiteral("Вал %1").arg(have % 40);
                batch.append(r);
            }
            if (!db.InsertMany(batch, &error)) {
                std::fprintf(stderr, "\n%s\n", qPrintable(error));
                return 1;
            }
            std::fprintf(stderr, "\r%lld records", have);
        }
        // The rest by copying the records there, each copy later by as many records as there
        // were, with a new id: the same sequence of runs, machines and parts as inserting them
        // one by one would give (it repeats every 200 records), without a round trip a record.
        // The database's triggers count the copies as they count any insert.
        const bool server = location.kind == JournalLocation::Server;
        const QString newId = server ? QStringLiteral("gen_random_uuid()::text")
                                     : QStringLiteral("lower(hex(randomblob(16)))");
        const QString columns = QStringLiteral(
            "utc_offset, person, machine, part, note, inputs, d_nm, d_nb, d_ser, d_nalag, "
            "t_nalag, delta, quality_pass, accuracy_pass, accepted, cp, cpk, details, "
            "program_version, unsent");
        while (have < wanted) {
            if (have % 200 != 0) {
                std::fprintf(stderr, "\nthe journal holds %lld records, not a multiple of 200\n",
                             have);
                return 1;
            }
            const qint64 copies = std::min(have, wanted - have);
            QSqlQuery q(db.Database());
            q.prepare(QStringLiteral("INSERT INTO setups (id, recorded_at, %1) SELECT %2, "
                                     "recorded_at + ?, %1 FROM setups WHERE recorded_at < ?")
                          .arg(columns, newId));
            q.addBindValue(have * step);
            q.addBindValue(start + copies * step);
            if (!q.exec()) {
                std::fprintf(stderr, "\n%s\n", qPrintable(q.lastError().text()));
                return 1;
            }
            have += copies;
            std::fprintf(stderr, "\r%lld records", have);
        }
        if (have > before || versionBefore < JournalDatabase::kSchemaVersion) {
            std::fprintf(stderr, "\nfilled %lld records in %.0f s\n", have - before,
                         fill.elapsed() / 1000.0);
            // As a server's autovacuum and an SQLite file's ANALYZE would leave it.
            QElapsedTimer analyze;
            analyze.start();
            QSqlQuery(db.Database())
                .exec(location.kind == JournalLocation::Server ? QStringLiteral("VACUUM ANALYZE")
                                                               : QStringLiteral("ANALYZE"));
            std::fprintf(stderr, "analyzed in %.0f s\n", analyze.elapsed() / 1000.0);
        }
        const qint64 counted = db.Count({});
        QSqlQuery q(db.Database());
        if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM setups")) || !q.next() ||
            q.value(0).toLongLong() != counted) {
            std::fprintf(stderr, "the counts disagree with the records\n");
            return 1;
        }
        std::printf("journal: %s, %lld records\n", qPrintable(location.Describe()), counted);
    }
    if (fillOnly)
        return 0;

    std::printf("medians of %d, ms:                    whole      rows     count     trend\n",
                kRounds);
    // The window opening: the journal opened (and for a server, what waits sent), its status,
    // the lists of machines, parts and persons, then the newest rows, their count and the trend.
    Timing opening;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer whole;
        whole.start();
        Journal journal(location);
        journal.SendPending();
        journal.Status();
        JournalDatabase& db = journal.Reader();
        for (const char* column : {"machine", "part", "person"})
            db.Distinct(QString::fromLatin1(column));
        Show(db, {}, opening, whole);
    }
    Print("first rows (open, lists, all):", opening);

    JournalDatabase db;
    db.Open(location);
    auto filter = [&](const char* name, const std::function<JournalFilter(int)>& make) {
        Timing t;
        for (int i = 0; i < kRounds; ++i) {
            const JournalFilter f = make(i);
            QElapsedTimer whole;
            whole.start();
            Show(db, f, t, whole);
        }
        Print(name, t);
    };
    filter("filter: one machine", [&](int i) {
        JournalFilter f;
        f.machine = machines[i % 5];
        return f;
    });
    filter("filter: machine and part", [&](int i) {
        JournalFilter f;
        f.machine = machines[i % 5];
        f.part = QStringLiteral("Вал %1").arg(i % 5 + 5 * (i % 8));
        return f;
    });
    // A month of this computer's days, as the window's date filters make it.
    filter("filter: one month", [&](int i) {
        JournalFilter f;
        f.fromMs = QDateTime(QDate(2021, 1 + i, 1), QTime(0, 0)).toMSecsSinceEpoch();
        f.toMs = QDateTime(QDate(2021, 2 + i, 1), QTime(0, 0)).toMSecsSinceEpoch();
        return f;
    });
    filter("filter: verdict (quality fails)", [&](int) {
        JournalFilter f;
        f.verdict = JournalFilter::QualityFail;
        return f;
    });
    filter("filter: one person", [&](int i) {
        JournalFilter f;
        f.person = persons[i % 2];
        return f;
    });
    filter("filter: machine, verdict, a year", [&](int i) {
        JournalFilter f;
        f.machine = machines[i % 5];
        f.verdict = JournalFilter::AnyFail;
        f.fromMs = QDateTime(QDate(2021, 3, 1 + i), QTime(0, 0)).toMSecsSinceEpoch();
        f.toMs = QDateTime(QDate(2022, 3, 1 + i), QTime(0, 0)).toMSecsSinceEpoch();
        return f;
    });

    // The whole journal exported once, as --journal-export does it: every record, oldest first,
    // read page by page and written to a CSV file in a temporary folder.
    {
        QTemporaryDir dir;
        QElapsedTimer timer;
        timer.start();
        const qint64 exported =
            ExportJournal(db, {}, dir.filePath(QStringLiteral("journal.csv")), &error);
        if (exported < 0) {
            std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
            return 1;
        }
        std::printf("export of all %lld records to CSV:  %9.1f s\n", exported,
                    timer.elapsed() / 1000.0);
    }

    // Recording as the program does it: Journal::Record, one transaction a run.
    Journal journal(location);
    std::vector<double> times;
    QStringList recorded;
    for (int i = 0; i < 101; ++i) {
        const JournalRecord record =
            SampleRecord(i, "16К20 №1", "Вал 1", QDateTime::currentDateTime());
        QElapsedTimer timer;
        timer.start();
        if (journal.Record(record, &error) != Journal::Outcome::Recorded) {
            std::fprintf(stderr, "recording failed: %s\n", qPrintable(error));
            return 1;
        }
        times.push_back(Ms(timer));
        recorded.append(record.id);
    }
    std::printf("record one run (median of 101):    %9.2f\n", Median(times));
    // The journal keeps its RECORDS records for the next run.
    QSqlQuery remove(db.Database());
    remove.prepare(QStringLiteral("DELETE FROM setups WHERE id = ?"));
    QSqlQuery(db.Database()).exec(QStringLiteral("BEGIN"));
    for (const QString& id : recorded) {
        remove.bindValue(0, id);
        remove.exec();
    }
    QSqlQuery(db.Database()).exec(QStringLiteral("COMMIT"));
    return 0;
}
