// Records runs into a journal, as one program among several would: the concurrency, killed-writer
// and missing-driver tests start it as a process of its own.
//
//   journal_writer LOCATION COUNT MACHINE [--endless] [--no-drivers] [--filler-size N]

#include "journal/Journal.h"
#include "tests/journal/JournalTestData.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool endless = args.removeAll(QStringLiteral("--endless")) > 0;
    if (args.removeAll(QStringLiteral("--no-drivers")) > 0) {
        // As on a computer where Qt's database drivers are not installed.
        QCoreApplication::setLibraryPaths({});
    }
    // Characters of filler in each record's details: large records take a while to write.
    int fillerSize = 0;
    if (const int at = int(args.indexOf(QStringLiteral("--filler-size"))); at >= 0) {
        fillerSize = args.value(at + 1).toInt();
        args.remove(at, 2);
    }
    if (args.size() != 4) {
        std::fputs("usage: journal_writer LOCATION COUNT MACHINE [--endless] [--no-drivers] "
                   "[--filler-size N]\n",
                   stderr);
        return 2;
    }
    JournalLocation location;
    QString error;
    if (!JournalLocation::Parse(args.at(1), &location, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    Journal journal(location);
    if (!journal.IsAvailable()) {
        std::fprintf(stdout, "unavailable: %s\n", journal.Status().toUtf8().constData());
        return 3;
    }
    const int count = args.at(2).toInt();
    const QString machine = args.at(3);
    const QString filler(fillerSize, QChar(u'ж'));
    // One computed record, stamped anew each time: a run costs the same as in the program.
    for (int i = 0; endless || i < count; ++i) {
        JournalRecord record =
            SampleRecord(i % 50, machine, QStringLiteral("Вал 40"), QDateTime::currentDateTime());
        record.details.insert(QStringLiteral("writer_index"), i);
        if (fillerSize > 0)
            record.details.insert(QStringLiteral("filler"), filler);
        QString message;
        if (journal.Record(record, &message) == Journal::Outcome::Failed) {
            std::fprintf(stderr, "record %d failed: %s\n", i, message.toUtf8().constData());
            return 1;
        }
        if (i % 100 == 0) {
            std::fprintf(stdout, "%d\n", i);
            std::fflush(stdout);
        }
    }
    std::fprintf(stdout, "done %d\n", count);
    return 0;
}
