#pragma once

#include "SetupData.h"

#include <QWidget>

class QTimer;

namespace Ui {
class TForm1;
}

// The main window: the inputs, the formulas with their results and the buttons that run the
// calculation and open the two other windows. Its controls are reachable through `ui` under their
// layout names (ui->Edit1, ui->Lbl_result_T, ...).
class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    Ui::TForm1* ui;

    // The three 10 ms timers that keep dependent controls in step; running from the start.
    QTimer* Timer1;
    QTimer* Timer2;
    QTimer* Timer3;

    // The window keeps its designed size: every size change is refused.
    bool FormCanResize(int& newWidth, int& newHeight);

public slots:
    void BitBtn2Click();
    void BitBtn3Click();

private:
    // Start-up adjustments, once, after the controls exist.
    void FormCreate();
};

// The record of the last calculation, owned by the main window's module for the whole run.
extern TSetupData SetupData;

// The surface list's selected index at this moment (SurfaceKind: 0 external, 1 internal, -1 none).
int SelectedSurfaceKind();
