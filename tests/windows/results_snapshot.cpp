// Runs the default example, then a failing set-up (parts turned too small, D2 typed as 397,7),
// and saves the results window and the worked solution of each: results_snapshot OUTPUT_FOLDER
// (needs a display, e.g. xvfb-run). Saves results_default.png, solution_default.png,
// results_failing.png and solution_failing.png, results_stale.png after an input change, and the
// protocol's print preview as print_preview.png.

#include "tests/support/Choose.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "windows/Application.h"
#include "windows/MainWindow.h"
#include "windows/ProtocolActions.h"
#include "windows/ResultsWindow.h"
#include "windows/SolutionWindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    KelvornApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: results_snapshot OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    CreateWindows();
    QTest::qWait(300);
    MainWindowControls ui = ControlsOf(TheMainWindow());
    Choose(ui.surfaceList, SurfaceExternal);
    Choose(ui.methodList, 0);
    QTest::qWait(100);
    Choose(ui.divisionList, 1);
    ui.userEdit->setText(QStringLiteral("Петренко І. В."));

    bool saved = true;
    const auto snap = [&](const QString& name) {
        ui.calculateButton->click();
        ui.qualityButton->click();
        QTest::qWait(200);
        saved =
            TheResultsWindow()->grab().save(folder + QStringLiteral("results_%1.png").arg(name)) &&
            saved;
        ControlsOf(TheResultsWindow()).solutionButton->click();
        QTest::qWait(200);
        saved = TheResultsWindow()->solutionWindow()->grab().save(
                    folder + QStringLiteral("solution_%1.png").arg(name)) &&
                saved;
    };
    snap(QStringLiteral("default"));

    // The protocol's print preview, from Ctrl+P's menu entry.
    auto* protocol = TheMainWindow()->findChild<ProtocolActions*>();
    QTimer::singleShot(1500, [&] {
        if (QWidget* preview = QApplication::activeModalWidget()) {
            saved = preview->grab().save(folder + QStringLiteral("print_preview.png")) && saved;
            preview->close();
        } else {
            saved = false;
        }
    });
    protocol->printAction->trigger();

    const QList<QLineEdit*> edits{ui.part1Edit, ui.part2Edit, ui.part3Edit,
                                  ui.part4Edit, ui.part5Edit, ui.part6Edit};
    const QStringList failing{"39,74", "397,7", "39,75", "39,77", "39,76", "39,76"};
    for (int i = 0; i < edits.size(); ++i)
        edits[i]->setText(failing[i]);
    snap(QStringLiteral("failing"));

    // A changed input: the shown run is out of date.
    ui.divisionEdit->setText(QStringLiteral("0,04"));
    QTest::qWait(100);
    saved = TheResultsWindow()->grab().save(folder + QStringLiteral("results_stale.png")) && saved;
    DestroyWindows();
    return saved ? 0 : 1;
}
