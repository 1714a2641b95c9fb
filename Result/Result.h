#pragma once

#include <QWidget>

namespace Ui {
class TForm3;
}

// The results window: the quality and accuracy conditions of a set-up with their values and
// verdicts. It has no handlers of its own; the calculation writes its labels (ui->Label107,
// ui->Label16, ui->Label108, ui->Label106) and the main window opens it. Closing it only hides it.
class TForm3 : public QWidget {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

    Ui::TForm3* ui;

    // The window keeps its designed size: every size change is refused.
    bool FormCanResize(int& newWidth, int& newHeight);
};
