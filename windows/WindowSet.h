#pragma once

#include <memory>

class MainMenu;
class QPoint;
class QRect;
class QWidget;
class MainWindow;
class ChartWindow;
class ResultsWindow;

// The program's windows, made once by main() and living until exit: the main window, then the
// chart window, then the results window, each owned here. The set connects them: the main window
// asks for the two others through its signals and the chart window reads the main window's record
// through a source; no window reaches into another's controls. Only the main window is shown.
class WindowSet {
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    MainWindow* mainWindow() const { return main_.get(); }
    ChartWindow* chartWindow() const { return chart_.get(); }
    ResultsWindow* resultsWindow() const { return results_.get(); }
    // The main window's menu bar and its input file.
    MainMenu* Menu() const;

    // Shows the main window at its designed place, moved inside the screen when needed.
    void Show();

private:
    // Destroyed in the reverse order: the results window, the chart window, the main window.
    std::unique_ptr<MainWindow> main_;
    std::unique_ptr<ChartWindow> chart_;
    std::unique_ptr<ResultsWindow> results_;
};

// Where a window's outer frame goes in a screen's available area: its designed place when it fits
// there; otherwise moved just far enough to lie inside, and when it is larger than the area, with
// its top left corner (title bar and first controls) at the area's top left corner.
QPoint PlaceInside(const QRect& frame, const QRect& area);
// Moves a window by PlaceInside within the available area of its screen.
void KeepOnScreen(QWidget* window);
