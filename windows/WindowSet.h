#pragma once

class QPoint;
class QRect;
class QWidget;
class TForm1;
class TForm2;
class TForm3;

// The three windows, created once at start-up and living until exit.
extern TForm1* Form1;
extern TForm2* Form2;
extern TForm3* Form3;

// Creates the main window, then the chart window, then the results window; only the main window
// is shown.
void CreateWindows();
void DestroyWindows();

// Where a window's outer frame goes in a screen's available area: its designed place when it fits
// there; otherwise moved just far enough to lie inside, and when it is larger than the area, with
// its top left corner (title bar and first controls) at the area's top left corner.
QPoint PlaceInside(const QRect& frame, const QRect& area);
// Moves a window by PlaceInside within the available area of its screen.
void KeepOnScreen(QWidget* window);
