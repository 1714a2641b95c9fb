// A small journal with a corrected record and a withdrawn one: saves the journal window, the
// corrected record's history and both records' protocols (PDF), to be looked at by hand.
//
//   xvfb-run -a build/tests/windows/journal_amendments_snapshot DIR

#include "journal/Journal.h"
#include "tests/journal/JournalTestData.h"
#include "windows/Application.h"
#include "windows/JournalWindow.h"

#include <QComboBox>
#include <QDir>
#include <QLocale>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    KelvornApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QTemporaryDir dir;
    JournalLocation location;
    location.file = dir.filePath("journal.sqlite");
    Journal journal(location);
    QList<JournalRecord> records;
    for (int i = 0; i < 8; ++i) {
        records.append(SampleRecord(i, i % 2 ? "16К20 №1" : "1К62", "Вал 40h9", SampleTime(i * 300),
                                    i == 2 ? "різець Т15К6" : ""));
        journal.Record(records.last());
    }
    JournalDatabase& db = journal.Local();
    db.Correct(records[2].id, "16К20 №2", "Вал 40h9 (ескіз 2)", "різець Т15К6", "Коваль О. П.",
               "записано не на той верстат", SampleTime(3000));
    db.Correct(records[2].id, "16К20 №2", "Вал 40h9 (ескіз 2)", "різець Т15К6, нова пластина",
               "Шевчук Т. І.", "", SampleTime(3100));
    db.Withdraw(records[5].id, "Коваль О. П.", "пробні деталі з іншої партії", SampleTime(3200));
    JournalWindow window(&journal, nullptr);
    window.show();
    app.processEvents();
    window.grab().save(out.filePath("journal_window_amended.png"));
    const int corrected = 5, withdrawn = 2; // newest first
    window.Table()->selectRow(corrected);
    QTimer::singleShot(300, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialog->grab().save(out.filePath("record_history.png"));
            dialog->close();
        }
    });
    window.historyButton->click();
    window.WriteRecordProtocol(corrected, out.filePath("record_protocol_corrected.pdf"));
    window.WriteRecordProtocol(withdrawn, out.filePath("record_protocol_withdrawn.pdf"));
    window.withdrawal->setCurrentIndex(JournalFilter::OnlyWithdrawn);
    app.processEvents();
    window.grab().save(out.filePath("journal_window_withdrawn_only.png"));
    return 0;
}
