#pragma once

#include <QObject>

#include <string>

class QLabel;
class QString;
class QWidget;

// The windows are laid out in pixels for a 96 dpi screen: every control at a fixed place, text in
// "MS Sans Serif" 8 and 12 points (11 and 16 pixels).

// "MS Sans Serif" is drawn in Liberation Sans (regular and bold), which the program carries as
// resources and registers at start-up, whatever fonts the system has: with whole-pixel glyph
// advances it has the same widths, so texts end where the layout expects. Returns false when the
// carried fonts could not be registered (the system's fonts then stand in). It first waits for
// StartReadingFontConfiguration, when that was called.
bool InstallFontSubstitutes();

// Starts reading the system's font configuration on another thread, where the system has one to
// read (Linux): call it before the application object is made. InstallFontSubstitutes waits for it.
void StartReadingFontConfiguration();

// The family name under which the carried fonts are registered.
QString DesignFontFamily();

// Turns the point sizes of a window's layout into the pixel heights they have at 96 dpi (8 pt ->
// 11 px, 10 pt -> 13 px, 12 pt -> 16 px), whatever the screen's resolution, and asks for
// whole-pixel glyph advances. Call once after the layout is built.
void ApplyDesignFonts(QWidget* window);

// While it lives, the window's own font is turned into its design pixels the moment the layout
// sets it, before any control is made: the controls made after it (a line edit lays its text out
// when made) then load only the fonts they keep. Hold one while the window's layout is built.
class DesignFontGuard : public QObject {
public:
    explicit DesignFontGuard(QWidget* window);
    ~DesignFontGuard() override;
    DesignFontGuard(const DesignFontGuard&) = delete;
    DesignFontGuard& operator=(const DesignFontGuard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
};

// Sizes every label of the window to its text, as a label does after each change of its text.
void AutoSizeLabels(QWidget* window);

// Gives a window its designed screen position (of its outer frame, in pixels) and keeps its client
// area at its present size: it can be neither resized nor maximised.
void FixWindowFrame(QWidget* window, int left, int top);

// Writes a label's text and sizes the label to it.
void SetLabel(QLabel* label, const std::string& text);
// Moves a label sideways so that it is centred on x = `centre` of its parent (rounded to even).
void CentreOn(QLabel* label, double centre);
