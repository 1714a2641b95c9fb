#pragma once

#include "windows/ChartWindow.h"
#include "windows/MainWindow.h"
#include "windows/ResultsWindow.h"
#include "windows/WindowSet.h"

#include <memory>

// The window set of the running test, made and shown as the program's main() makes it, and
// destroyed at the test's end: Form1() is the main window, Form2() the chart window, Form3() the
// results window (null while no set is made).
inline std::unique_ptr<WindowSet>& TestWindowSet() {
    static std::unique_ptr<WindowSet> windows;
    return windows;
}

inline void CreateWindows() {
    TestWindowSet() = std::make_unique<WindowSet>();
    TestWindowSet()->Show();
}

inline void DestroyWindows() {
    TestWindowSet().reset();
}

inline TForm1* Form1() {
    return TestWindowSet() ? TestWindowSet()->MainWindow() : nullptr;
}

inline TForm2* Form2() {
    return TestWindowSet() ? TestWindowSet()->ChartWindow() : nullptr;
}

inline TForm3* Form3() {
    return TestWindowSet() ? TestWindowSet()->ResultsWindow() : nullptr;
}
