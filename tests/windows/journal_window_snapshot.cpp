// Records a few hundred runs over three months on three machines into a journal of its own and
// saves the journal window (all records, and one machine's), the trend chart of the three machines
// as PNG and the period's report as PDF; then a journal of 26 set-ups of three parts (30, 40 and
// 50 mm) on three lathes over four weeks, its trend chart and its report.
//
//   xvfb-run -a build/tests/windows/journal_window_snapshot DIR [RUNS]

#include "journal/Journal.h"
#include "tests/journal/JournalTestData.h"
#include "windows/Application.h"
#include "windows/JournalWindow.h"

#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    KelvornApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const int runs = argc > 2 ? std::atoi(argv[2]) : 300;
    QTemporaryDir dir;
    JournalLocation location;
    location.file = dir.filePath("journal.sqlite");
    Journal journal(location);
    const QStringList machines{"16К20 №1", "16К20 №2", "1К62"};
    for (int i = 0; i < runs; ++i) {
        // The second machine's tool wears: its parts drift up by a micrometre a run.
        InputFileData data = SampleInputs(i, 6);
        const int m = i % 3;
        if (m == 1) {
            for (QString& p : data.parts)
                p = QString::number(p.replace(',', '.').toDouble() + (i / 3) * 0.0006, 'f', 3)
                        .replace('.', ',');
        }
        const QDateTime when =
            QDateTime(QDate(2026, 9, 1), QTime(7, 30)).addSecs(qint64(i) * 26000);
        journal.Record(
            MakeJournalRecord(data, SampleReport(data), machines[m], "Вал 40h9", "", when));
    }
    JournalWindow window(&journal, nullptr);
    window.show();
    app.processEvents();
    window.grab().save(out.filePath("journal_window.png"));
    window.machine->setEditText("16К20 №2");
    window.ApplyFilter();
    app.processEvents();
    window.grab().save(out.filePath("journal_window_machine.png"));
    window.machine->setEditText("");
    window.ApplyFilter();
    app.processEvents();
    window.Trend()->grab().save(out.filePath("trend_machines.png"));
    window.WritePeriodReport(out.filePath("period_report_machines.pdf"));

    // Three parts on three lathes: the sizes 30, 40 and 50 mm, the third lathe drifting up.
    QTemporaryDir partsDir;
    location.file = partsDir.filePath("journal.sqlite");
    Journal parts(location);
    const QStringList names{"Вал 30h9", "Вал 40h9", "Вал 50h9"};
    for (int i = 0; i < 26; ++i) {
        InputFileData data = SampleInputs(i, 7);
        const double size = -10.0 + 10.0 * (i % 3);
        const double drift = i % 3 == 2 ? i * 0.0015 : 0;
        const auto moved = [&](QString& text, double by) {
            text =
                QString::number(text.replace(',', '.').toDouble() + by, 'f', 3).replace('.', ',');
        };
        moved(data.dNm, size);
        moved(data.dNb, size);
        for (QString& p : data.parts)
            moved(p, size + drift);
        const QDateTime when =
            QDateTime(QDate(2026, 3, 2), QTime(7, 30)).addSecs(qint64(i) * 93000);
        parts.Record(MakeJournalRecord(data, SampleReport(data), machines[(i / 3 + i) % 3],
                                       names[i % 3], "", when));
    }
    JournalWindow partsWindow(&parts, nullptr);
    partsWindow.show();
    app.processEvents();
    partsWindow.Trend()->grab().save(out.filePath("trend_parts.png"));
    partsWindow.grab().save(out.filePath("journal_window_parts.png"));
    partsWindow.WritePeriodReport(out.filePath("period_report_parts.pdf"));
    return 0;
}
