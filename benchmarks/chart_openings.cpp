// The program's own windows on a real display: resident memory after start, then the default
// example calculated and the chart window opened and closed ten times through its button, timing
// each opening from the click to the chart's picture painted, and the resident memory after each
// closing. Prints one line: start_KiB first_ms later_median_ms after_first_KiB after_tenth_KiB.

#include "tests/support/Choose.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "windows/Application.h"
#include "windows/ChartWindow.h"
#include "windows/MainWindow.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

long ResidentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Notes when the chart's picture has been painted and then closes the window.
class PaintWatch : public QObject {
public:
    QElapsedTimer clock;
    double elapsedMs = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && elapsedMs < 0) {
            elapsedMs = 0;
            // After this paint and the flush to the screen that follows it.
            QTimer::singleShot(0, [this] {
                elapsedMs = clock.nsecsElapsed() / 1e6;
                TheChartWindow()->close();
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv) {
    KelvornApplication app(argc, argv);
    CreateWindows();
    if (!QTest::qWaitForWindowExposed(TheMainWindow()))
        return 1;
    QTest::qWait(500);
    const long startKiB = ResidentKiB();

    const MainWindowControls ui = ControlsOf(TheMainWindow());
    Choose(ui.surfaceList, SurfaceExternal);
    Choose(ui.methodList, 0);
    Choose(ui.divisionList, 1);
    ui.userEdit->setText(QStringLiteral("Петренко І. В."));
    ui.calculateButton->click();
    QTest::qWait(100);

    PaintWatch watch;
    ControlsOf(TheChartWindow()).workpieceImage->installEventFilter(&watch);
    std::vector<double> times;
    std::vector<long> memory;
    for (int i = 0; i < 10; ++i) {
        watch.elapsedMs = -1;
        watch.clock.start();
        ui.chartButton->click(); // returns when the window is closed
        times.push_back(watch.elapsedMs);
        QTest::qWait(50);
        memory.push_back(ResidentKiB());
    }
    std::vector<double> later(times.begin() + 1, times.end());
    std::sort(later.begin(), later.end());
    const double laterMedian = (later[4] + later[5]) / 2;
    std::printf("%ld %.2f %.2f %ld %ld\n", startKiB, times[0], laterMedian, memory[0], memory[9]);
    DestroyWindows();
    return 0;
}
