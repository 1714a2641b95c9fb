#pragma once

#include "chart/Chart.h"
#include "core/SetupData.h"

#include <QDialog>
#include <QImage>

#include <functional>
#include <vector>

namespace Ui {
class ChartWindow;
}

// The chart window: the workpiece picture on which every opening draws the last calculation's
// set-up; closing puts the clean picture back. Shown modally; closing only hides it.
class ChartWindow : public QDialog {
    Q_OBJECT
public:
    explicit ChartWindow(QWidget* parent = nullptr);
    ~ChartWindow() override;

    // What an opening draws: the last calculation's record and the surface kind selected on the
    // main window, asked for at each opening.
    struct ChartSource {
        TSetupData record;
        int surfaceKind = SurfaceNone;
    };
    void SetSource(std::function<ChartSource()> source);

    // Draws the set-up of the source's record for its surface kind. Throws FloatingPointError
    // when the values give no scale (nothing is drawn then).
    void DrawSetup();
    // Hides the cutters and restores the clean background.
    void ClearSetup();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Over the picture, a tooltip says what the mark under the pointer stands for.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window has no scroll range, so the wheel moves nothing.
    void wheelEvent(QWheelEvent* event) override;

private:
    Ui::ChartWindow* ui;
    std::function<ChartSource()> source_;
    // The chart's working values and the clean background, kept from opening to closing.
    TChartValues ChartValues;
    // What the drawn marks stand for, for the tooltips over the picture; empty while nothing is
    // drawn.
    std::vector<ChartMark> Marks;
    int MarksSurfaceKind = SurfaceNone;
    QImage BackgroundCopy;
    bool HaveBackgroundCopy = false;
    // The bitmap each opening draws on, kept from one opening to the next so that an opening
    // copies the clean background into memory it already has instead of taking new memory each
    // time.
    QImage DrawingBitmap;
};
