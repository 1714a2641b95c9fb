// The windows on a small screen (1024 × 768): each lies inside the screen's available area, at its
// designed place where it fits there.

#include "tests/support/OffscreenScreen.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "windows/Application.h"
#include "windows/ChartWindow.h"
#include "windows/MainWindow.h"
#include "windows/ResultsWindow.h"

#include <QPushButton>
#include <QScreen>
#include <QtTest>

class TestSmallScreen : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mainWindowInsideScreen();
    void resultsWindowKeepsItsPlace();
    void chartWindowInsideScreen();
};

void TestSmallScreen::init() {
    CreateWindows();
    QVERIFY(QTest::qWaitForWindowExposed(TheMainWindow()));
}

void TestSmallScreen::cleanup() {
    DestroyWindows();
}

void TestSmallScreen::mainWindowInsideScreen() {
    const QRect area = TheMainWindow()->screen()->availableGeometry();
    QCOMPARE(area.size(), QSize(1024, 768));
    // Wider than the screen (1110 pixels with its frame), so it starts at the left edge; its
    // designed top fits.
    QCOMPARE(TheMainWindow()->frameGeometry().topLeft(), QPoint(0, 126));
    QVERIFY(TheMainWindow()->frameGeometry().bottom() <= area.bottom());
    // The results column and both result buttons are on the screen.
    for (QWidget* button :
         {ControlsOf(TheMainWindow()).qualityButton, ControlsOf(TheMainWindow()).chartButton}) {
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(area.contains(onScreen), qPrintable(button->objectName()));
    }
}

void TestSmallScreen::resultsWindowKeepsItsPlace() {
    TheMainWindow()->showQuality();
    QVERIFY(QTest::qWaitForWindowExposed(TheResultsWindow()));
    QCOMPARE(TheResultsWindow()->frameGeometry().topLeft(), QPoint(377, 195));
    TheResultsWindow()->close();
}

void TestSmallScreen::chartWindowInsideScreen() {
    // Placed as it opens (the main window's chart button does this before showing it).
    KeepOnScreen(TheChartWindow());
    // Client 1090 × 652 at 154, 19: too wide for the designed left, so it starts at the left
    // edge; its top stays.
    QCOMPARE(TheChartWindow()->frameGeometry().topLeft(), QPoint(0, 19));
}

int main(int argc, char** argv) {
    UseOffscreenScreen(1024, 768);
    KelvornApplication app(argc, argv);
    TestSmallScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_small_screen.moc"
