// Records a few hundred runs over three months on three machines into a journal of its own and
// saves the journal window (all records, and one machine's) and the period's trend picture as PNG.
//
//   xvfb-run -a build/tests/journal_window/journal_window_snapshot DIR [RUNS]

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
        journal.Record(MakeJournalRecord(data, SampleReport(data), machines[m],
                                         i % 5 ? "Вал 40h9" : "Вал 40h9 (ескіз 2)", "", when));
    }
    JournalWindow window(&journal, nullptr);
    window.show();
    app.processEvents();
    window.grab().save(out.filePath("journal_window.png"));
    window.machine->setEditText("16К20 №2");
    window.ApplyFilter();
    app.processEvents();
    window.grab().save(out.filePath("journal_window_machine.png"));
    window.Trend()->grab().save(out.filePath("trend.png"));
    window.WritePeriodReport(out.filePath("period_report.pdf"));
    return 0;
}
