#pragma once

#include "windows/ChartWindow.h"
#include "windows/MainWindow.h"
#include "windows/ResultsWindow.h"
#include "windows/WindowSet.h"

#include <memory>

// The window set of the running test, made and shown as the program's main() makes it, and
// destroyed at the test's end: TheMainWindow() is the main window, TheChartWindow() the chart
// window, TheResultsWindow() the results window (null while no set is made).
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

inline MainWindow* TheMainWindow() {
    return TestWindowSet() ? TestWindowSet()->mainWindow() : nullptr;
}

inline ChartWindow* TheChartWindow() {
    return TestWindowSet() ? TestWindowSet()->chartWindow() : nullptr;
}

inline ResultsWindow* TheResultsWindow() {
    return TestWindowSet() ? TestWindowSet()->resultsWindow() : nullptr;
}
