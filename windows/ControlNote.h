#pragma once

#include <QLabel>
#include <QPointer>

// A control's explanation shown at the control as if the pointer rested on it: drawn as the
// desktop's tooltips are, and kept until the next key, click or wheel turn anywhere in the
// program, or until its window moves, hides or is left. One note at a time.
class ControlNote : public QLabel {
public:
    // `window`: the window whose controls are explained. The note is a window of its own, not one
    // of its controls: its owner deletes it.
    explicit ControlNote(QWidget* owner);
    ~ControlNote() override;

    // Shows `text` under the control `shown`; an empty text shows nothing.
    void ShowAt(QWidget* shown, const QString& text);
    void Dismiss();
    // The control explained while the note is shown, else null.
    QWidget* Control() const { return isVisible() ? control.data() : nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* window;
    QPointer<QWidget> control;
};
