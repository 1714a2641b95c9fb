#pragma once

#include <QDialog>

namespace Ui {
class TForm2;
}

// The chart window: the workpiece picture on which every opening draws the last calculation's
// set-up; closing puts the clean picture back. Shown modally; closing only hides it.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    Ui::TForm2* ui;

    // Draws the set-up of the record in the main window's module for the surface kind selected
    // there. Throws FloatingPointError when the values give no scale (nothing is drawn then).
    void FormActivate();
    // Hides the cutters and restores the clean background.
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Over the picture, a tooltip says what the mark under the pointer stands for.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The window has no scroll range, so the wheel moves nothing.
    void wheelEvent(QWheelEvent* event) override;
};
