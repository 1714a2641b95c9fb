// The journal with many records: fills a journal up to RECORDS records through the journal's own
// insert (ten thousand records a transaction), then reports the medians of what the journal window
// asks of the journal when it opens and when a filter changes, and of recording one run as the
// program does. Run by hand:
//
//   build/benchmarks/journal_benchmark LOCATION [RECORDS]
//
// LOCATION is an SQLite file or postgresql://USER@HOST:PORT/DATABASE, as for --journal. For a
// server, this computer's journal (where unsent records would wait) is a file in a temporary
// folder.

#include "Journal.h"
#include "JournalTestData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kRounds = 9;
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
    if (argc < 2) {
        std::fputs("usage: journal_benchmark LOCATION [RECORDS]\n", stderr);
        return 2;
    }
    JournalLocation location;
    QString error;
    if (!JournalLocation::Parse(QString::fromLocal8Bit(argv[1]), &location, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    QTemporaryDir here;
    if (location.kind == JournalLocation::Server)
        location.file = here.filePath(QStringLiteral("here.sqlite"));
    const qint64 wanted = argc > 2 ? std::atoll(argv[2]) : 1000000;
    const QStringList machines{"16К20 №1", "16К20 №2", "1К62", "16Б16", "1А616"};
    const QStringList persons{"Петренко І. В.", "Оператор"};
    {
        JournalDatabase db;
        if (!db.Open(location)) {
            std::fprintf(stderr, "%s\n", qPrintable(db.Message()));
            return 1;
        }
        qint64 have = db.Count({});
        if (have > wanted) {
            std::fprintf(stderr, "the journal holds %lld records, more than %lld\n", have, wanted);
            return 1;
        }
        // 50 distinct runs, stamped anew: ten thousand records a transaction.
        std::vector<JournalRecord> runs;
        for (int i = 0; i < 50; ++i)
            runs.push_back(SampleRecord(i, "", "", QDateTime::currentDateTime()));
        const qint64 start = QDateTime(QDate(2020, 1, 1), QTime(6, 0)).toMSecsSinceEpoch();
        QElapsedTimer fill;
        fill.start();
        const qint64 before = have;
        while (have < wanted) {
            QList<JournalRecord> batch;
            for (int k = 0; k < 10000 && have < wanted; ++k, ++have) {
                JournalRecord r = runs[size_t(have % 50)];
                r.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
                r.recordedAtMs = start + have * 150000; // one every 2.5 minutes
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
        if (have > before) {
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
