#pragma once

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
