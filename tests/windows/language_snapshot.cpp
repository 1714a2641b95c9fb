// Saves the windows in English: language_snapshot OUTPUT_FOLDER (needs a display, e.g.
// xvfb-run). Runs the default example and saves main_en.png, results_en.png, solution_en.png,
// chart_en.png, menu_en.png (the "Мова / Language" menu open) and journal_en.png (a journal of a
// few dozen runs).

#include "journal/Journal.h"
#include "tests/journal/JournalTestData.h"
#include "tests/support/Choose.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "texts/Language.h"
#include "windows/Application.h"
#include "windows/JournalWindow.h"
#include "windows/MainMenu.h"
#include "windows/SolutionWindow.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

int main(int argc, char** argv) {
    KelvornApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    SetLanguage(Language::English);
    QTest::qWait(100);
    CreateWindows();
    QTest::qWait(300);
    MainWindowControls ui = ControlsOf(TheMainWindow());
    Choose(ui.surfaceList, 0);
    Choose(ui.methodList, 0);
    QTest::qWait(100);
    Choose(ui.divisionList, 1);
    ui.userEdit->setText(QStringLiteral("Petrenko I. V."));
    ui.calculateButton->click();
    QTest::qWait(200);
    bool saved = TheMainWindow()->grab().save(out.filePath("main_en.png"));
    ui.qualityButton->click();
    QTest::qWait(300);
    saved = TheResultsWindow()->grab().save(out.filePath("results_en.png")) && saved;
    ControlsOf(TheResultsWindow()).solutionButton->click();
    QTest::qWait(300);
    saved =
        TheResultsWindow()->solutionWindow()->grab().save(out.filePath("solution_en.png")) && saved;
    TheResultsWindow()->solutionWindow()->close();
    // The chart window is modal: saved and closed from the event loop it runs.
    QTimer::singleShot(800, [&] {
        saved = TheChartWindow()->grab().save(out.filePath("chart_en.png")) && saved;
        TheChartWindow()->close();
    });
    ui.chartButton->click();
    QTest::qWait(200);
    // The language menu, open under the menu bar.
    MainMenu* menu = MainMenuOf(TheMainWindow());
    TheMainWindow()->activateWindow();
    menu->MenuBar()->setActiveAction(menu->languageMenu->menuAction());
    QTest::qWait(300);
    const QRect frame = TheMainWindow()->frameGeometry();
    saved = TheMainWindow()
                ->screen()
                ->grabWindow(0, frame.x(), frame.y(), frame.width(), 260)
                .save(out.filePath("menu_en.png")) &&
            saved;
    menu->languageMenu->close();

    QTemporaryDir dir;
    JournalLocation location;
    location.file = dir.filePath("journal.sqlite");
    Journal journal(location);
    for (int i = 0; i < 40; ++i) {
        const InputFileData data = SampleInputs(i, 6);
        const QDateTime when =
            QDateTime(QDate(2026, 9, 1), QTime(7, 30)).addSecs(qint64(i) * 26000);
        journal.Record(MakeJournalRecord(data, SampleReport(data), i % 2 ? "16K20 No. 1" : "1K62",
                                         "Shaft 40h9", "", when));
    }
    JournalWindow window(&journal, nullptr);
    window.show();
    QTest::qWait(300);
    saved = window.grab().save(out.filePath("journal_en.png")) && saved;
    DestroyWindows();
    return saved ? 0 : 1;
}
