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
    auto* surface = TestMainWindow()->findChild<QComboBox*>(QStringLiteral("surfaceList"));
    int code = 0;
    for (int kind : {int(SurfaceExternal), int(SurfaceInternal)}) {
        if (surface)
            surface->setCurrentIndex(kind);
        TestMainWindow()->SetupData = DefaultRecord(kind);
        const QString name = kind == SurfaceExternal ? QStringLiteral("chart_external.png")
                                                     : QStringLiteral("chart_internal.png");
        QTimer::singleShot(500, TestChartWindow(), [&, name] {
            if (!TestChartWindow()->grab().save(folder + QLatin1Char('/') + name))
                code = 1;
            TestChartWindow()->close();
        });
        TestChartWindow()->exec();
        std::printf("%s: surface kind %d\n", qPrintable(name),
                    TestMainWindow()->SelectedSurfaceKind());
    }
    // The record before any run: no scale can be found, the error box appears, the window stays.
    TestMainWindow()->SetupData = TSetupData();
    QTimer::singleShot(500, TestChartWindow(), [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                std::printf("error box: %s\n", qPrintable(box->text()));
                box->accept();
            }
    });
    QTimer::singleShot(1000, TestChartWindow(), [&] {
        if (!TestChartWindow()->grab().save(folder + QStringLiteral("/chart_empty.png")))
            code = 1;
        std::printf("chart window open after the error: %d\n", int(TestChartWindow()->isVisible()));
        TestChartWindow()->close();
    });
    TestChartWindow()->exec();
    DestroyWindows();
    return code;
}
