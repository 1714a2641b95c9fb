#pragma once

#include <QWidget>

class QLabel;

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

    // Out of date: the main window's inputs changed since the run this window shows. The content
    // stays, but the value lines and verdicts are greyed and a line asks for a new run. A complete
    // run makes it current again. Everything this window shows about a run follows this one switch.
    void SetStale(bool stale);
    bool IsStale() const { return stale; }

    // The line shown while out of date, between the two group boxes.
    QLabel* StaleNotice() const { return staleNotice; }

private:
    QLabel* staleNotice;
    bool stale = false;
};
