#pragma once

#include "SetupData.h"

#include <QWidget>

namespace Ui {
class TForm1;
}

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    Ui::TForm1* ui;
};

// The record of the last calculation, owned by the main window's module for the whole run.
extern TSetupData SetupData;

// The surface list's selected index at this moment (SurfaceKind: 0 external, 1 internal, -1 none).
int SelectedSurfaceKind();
