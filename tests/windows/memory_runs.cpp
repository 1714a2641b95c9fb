// Long use: complete runs one after another, each with the results window and the chart window
// opened, and the resident memory of the process printed at the start, after the first hundred
// runs and at the end. Memory that keeps growing after the first hundred runs is a leak or a
// cache without a bound. Run by hand on a display, not a test:
//   xvfb-run -a build/tests/random_use/memory_runs [RUNS]   (default 10000)
// Not on the offscreen platform: it keeps a little bookkeeping of its own for every activation
// of a window (about 0.2 KB per opening of the chart), which hides what the program does.
// Exits with 1 when the growth after the first hundred runs is 1 MB or more.

#include "tests/support/Choose.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "windows/Application.h"
#include "windows/ChartWindow.h"
#include "windows/MainWindow.h"
#include "windows/ResultsWindow.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Resident set size of this process in kilobytes (Linux), 0 when it cannot be read.
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// Qt's notes (the offscreen platform cannot raise a window, ...) would bury the figures.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(Quiet);
    KelvornApplication app(argc, argv);
    const int runs = argc > 1 ? std::atoi(argv[1]) : 10000;
    if (runs < 101) {
        std::fprintf(stderr, "usage: memory_runs [RUNS > 100]\n");
        return 2;
    }
    CreateWindows();
    QTest::qWait(50);
    MainWindowControls ui = ControlsOf(TheMainWindow());
    Choose(ui.surfaceList, SurfaceExternal);
    Choose(ui.methodList, 0);
    QTest::qWait(50);
    Choose(ui.divisionList, 1);
    ui.userEdit->setText(QStringLiteral("Петренко"));

    const long start = ResidentKb();
    long afterHundred = 0;
    int failed = 0;
    // The chart is modal: it is closed from the event loop it runs.
    QTimer closer;
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (TheChartWindow()->isVisible())
            TheChartWindow()->close();
    });
    closer.start();
    for (int run = 1; run <= runs; ++run) {
        // A change cancels the last results, as the user's next measurement does.
        ui.part5Edit->setText(run % 2 ? QStringLiteral("39,95") : QStringLiteral("39,96"));
        ui.part1Edit->repaint();
        ui.calculateButton->click();
        // The calculated button with its glyph, painted as on screen.
        ui.calculateButton->repaint();
        if (!ui.qualityButton->isEnabled()) {
            ++failed;
            continue;
        }
        ui.qualityButton->click();
        TheResultsWindow()->repaint();
        ui.chartButton->click();
        QCoreApplication::processEvents();
        if (run == 100)
            afterHundred = ResidentKb();
        if (run % 1000 == 0)
            std::printf("after %d runs: %ld KB\n", run, ResidentKb());
    }
    const long end = ResidentKb();
    DestroyWindows();

    std::printf("resident memory: start %ld KB, after 100 runs %ld KB, after %d runs %ld KB\n",
                start, afterHundred, runs, end);
    std::printf("growth after the first hundred runs: %ld KB (%.2f KB per run)\n",
                end - afterHundred, double(end - afterHundred) / (runs - 100));
    if (failed > 0)
        std::printf("%d runs did not complete\n", failed);
    return failed == 0 && end - afterHundred < 1024 ? 0 : 1;
}
