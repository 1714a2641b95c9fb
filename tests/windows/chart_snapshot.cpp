// Opens the chart window after setting the default record, once for each surface kind, and
// saves what the window shows; then opens it once more with an empty record, which reports the
// division by zero and shows the clean picture: chart_snapshot OUTPUT_FOLDER

#include "tests/chart/ChartTestData.h"
#include "tests/support/TestWindows.h"
#include "windows/Application.h"
#include "windows/ChartWindow.h"
#include "windows/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    KelvornApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: chart_snapshot OUTPUT_FOLDER\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    CreateWindows();
    auto* surface = TheMainWindow()->findChild<QComboBox*>(QStringLiteral("surfaceList"));
    int code = 0;
    for (int kind : {int(SurfaceExternal), int(SurfaceInternal)}) {
        if (surface)
            surface->setCurrentIndex(kind);
        // The chart reads the record of a run of the default example for this surface kind.
        TheChartWindow()->SetSource([kind] {
            return ChartWindow::ChartSource{DefaultRecord(kind), kind};
        });
        const QString name = kind == SurfaceExternal ? QStringLiteral("chart_external.png")
                                                     : QStringLiteral("chart_internal.png");
        QTimer::singleShot(500, TheChartWindow(), [&, name] {
            if (!TheChartWindow()->grab().save(folder + QLatin1Char('/') + name))
                code = 1;
            TheChartWindow()->close();
        });
        TheChartWindow()->exec();
        std::printf("%s: surface kind %d\n", qPrintable(name),
                    TheMainWindow()->SelectedSurfaceKind());
    }
    // The record before any run: no scale can be found, the error box appears, the window stays.
    TheChartWindow()->SetSource([] {
        return ChartWindow::ChartSource{TSetupData(), TheMainWindow()->SelectedSurfaceKind()};
    });
    QTimer::singleShot(500, TheChartWindow(), [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                std::printf("error box: %s\n", qPrintable(box->text()));
                box->accept();
            }
    });
    QTimer::singleShot(1000, TheChartWindow(), [&] {
        if (!TheChartWindow()->grab().save(folder + QStringLiteral("/chart_empty.png")))
            code = 1;
        std::printf("chart window open after the error: %d\n", int(TheChartWindow()->isVisible()));
        TheChartWindow()->close();
    });
    TheChartWindow()->exec();
    DestroyWindows();
    return code;
}
