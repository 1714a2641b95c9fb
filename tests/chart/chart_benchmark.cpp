// Median time of one opening's drawing of the default record on the shipped picture: the copy
// of the clean background, the working values and the whole drawing. Run by hand:
//   chart_benchmark [runs]

#include "chart/Chart.h"
#include "tests/chart/ChartTestData.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const QImage clean = ShippedBackground();
    if (clean.isNull()) {
        std::fprintf(stderr, "background picture not found\n");
        return 1;
    }
    for (int kind : {int(SurfaceExternal), int(SurfaceInternal)}) {
        const TSetupData record = DefaultRecord(kind);
        QImage shown = clean;
        std::vector<double> micro;
        micro.reserve(runs);
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            QImage backgroundCopy = shown; // detached from by the first pixel drawn
            TCanvas canvas(shown);
            const TChartValues values = ComputeChartValues(record, kind);
            DrawChart(canvas, values, record, kind);
            micro.push_back(timer.nsecsElapsed() / 1000.0);
            shown = backgroundCopy; // closing: the clean picture back
        }
        std::sort(micro.begin(), micro.end());
        std::printf("%s surface: median %.0f us, fastest %.0f us, slowest %.0f us over %d runs\n",
                    kind == SurfaceExternal ? "external" : "internal", micro[micro.size() / 2],
                    micro.front(), micro.back(), runs);
    }
    return 0;
}
