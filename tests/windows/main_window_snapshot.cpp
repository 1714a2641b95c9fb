// Shows the main window with the default inputs, runs the default example through its controls
// and saves what the windows show: main_window_snapshot OUTPUT_FOLDER (needs a display, e.g.
// xvfb-run). Saves main_before.png, main_after.png, results.png, results_stale.png (after a
// change) and chart.png; with a second
// argument "internal" the surface is internal. With "no-surface" it chooses everything but the
// surface kind, presses "Розрахувати" and saves main_no_surface.png (the refused list painted) and
// main_no_surface_unfocused.png (the same with the focus moved away from the list). With
// "first-run" it presses "Розрахувати" on the default inputs and saves first_run.png, the screen
// around the main window with the explanation shown at the first painted control. The chart is
// also saved as chart_tooltip.png, the screen with the tooltip of the third test part, and with
// "slip" D2 is typed as 397,7 and main_slip_tooltip.png shows that field's tooltip.

#include "tests/support/Choose.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "windows/Application.h"
#include "windows/ChartWindow.h"
#include "windows/MainWindow.h"
#include "windows/ResultsWindow.h"

#include "chart/Chart.h"

#include <QComboBox>
#include <QDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstdio>

namespace {

// The screen around a window, its frame and what floats over it (tooltips) included.
bool SaveScreenAround(QWidget* window, const QString& file, int margin = 40) {
    const QRect frame = window->frameGeometry().adjusted(-margin, -margin, margin, margin);
    return window->screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
        .save(file);
}

// The pointer resting on a point of a widget: its tooltip is shown.
void Hover(QWidget* widget, QPoint at) {
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
}

} // namespace

int main(int argc, char** argv) {
    KelvornApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: main_window_snapshot OUTPUT_FOLDER [internal|no-surface]\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    CreateWindows();
    QTest::qWait(300);
    bool saved = TheMainWindow()->grab().save(folder + QStringLiteral("main_before.png"));

    MainWindowControls ui = ControlsOf(TheMainWindow());
    const QString mode = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode == QLatin1String("first-run")) {
        QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
        QTest::qWait(300);
        saved =
            SaveScreenAround(TheMainWindow(), folder + QStringLiteral("first_run.png")) && saved;
        DestroyWindows();
        return saved ? 0 : 1;
    }
    if (mode == QLatin1String("slip")) {
        Choose(ui.surfaceList, SurfaceExternal);
        Choose(ui.methodList, 0);
        QTest::qWait(100);
        Choose(ui.divisionList, 1);
        ui.userEdit->setText(QStringLiteral("Петренко І. В."));
        ui.part2Edit->setText(QStringLiteral("397,7"));
        ui.calculateButton->click();
        QTest::qWait(100);
        Hover(ui.part2Edit, ui.part2Edit->rect().center());
        QTest::qWait(500);
        saved =
            SaveScreenAround(TheMainWindow(), folder + QStringLiteral("main_slip_tooltip.png")) &&
            saved;
        DestroyWindows();
        return saved ? 0 : 1;
    }
    if (mode == QLatin1String("no-surface")) {
        Choose(ui.methodList, 0);
        QTest::qWait(100);
        Choose(ui.divisionList, 1);
        ui.userEdit->setText(QStringLiteral("Петренко І. В."));
        QTest::mouseClick(ui.calculateButton, Qt::LeftButton);
        QTest::qWait(200);
        saved =
            TheMainWindow()->grab().save(folder + QStringLiteral("main_no_surface.png")) && saved;
        ui.userEdit->setFocus();
        QTest::qWait(100);
        saved = TheMainWindow()->grab().save(folder +
                                             QStringLiteral("main_no_surface_unfocused.png")) &&
                saved;
        DestroyWindows();
        return saved ? 0 : 1;
    }
    Choose(ui.surfaceList, mode.isEmpty() ? SurfaceExternal : SurfaceInternal);
    Choose(ui.methodList, 0);
    QTest::qWait(100);
    Choose(ui.divisionList, 1);
    ui.userEdit->setText(QStringLiteral("Петренко І. В."));
    ui.calculateButton->click();
    QTest::qWait(100);
    saved = TheMainWindow()->grab().save(folder + QStringLiteral("main_after.png")) && saved;

    ui.qualityButton->click();
    QTest::qWait(200);
    saved = TheResultsWindow()->grab().save(folder + QStringLiteral("results.png")) && saved;
    // A change on the main window marks the open results window as out of date.
    const QString d3 = ui.part3Edit->text();
    ui.part3Edit->setText(QStringLiteral("39,92"));
    QTest::qWait(100);
    saved = TheResultsWindow()->grab().save(folder + QStringLiteral("results_stale.png")) && saved;
    ui.part3Edit->setText(d3);
    ui.calculateButton->click();
    QTest::qWait(100);

    QTimer::singleShot(500, [&] {
        saved = TheChartWindow()->grab().save(folder + QStringLiteral("chart.png")) && saved;
        // The pointer on the third test part's marker.
        const TChartValues values = ComputeChartValues(TheMainWindow()->setupData(),
                                                       TheMainWindow()->SelectedSurfaceKind());
        Hover(ControlsOf(TheChartWindow()).workpieceImage,
              QPoint(AxisX, values.ValueRow(TheMainWindow()->setupData().D[2])));
        QTest::qWait(500);
        saved =
            SaveScreenAround(TheChartWindow(), folder + QStringLiteral("chart_tooltip.png"), 0) &&
            saved;
        TheChartWindow()->close();
    });
    ui.chartButton->click();
    DestroyWindows();
    return saved ? 0 : 1;
}
