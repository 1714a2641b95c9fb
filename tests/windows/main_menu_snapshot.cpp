// Saves the main window with its "Файл" menu open, the help page and the about box as PNG, for
// looking at them: main_menu_snapshot OUTPUT_FOLDER (needs a display, e.g. xvfb-run).

#include "tests/support/TestWindows.h"
#include "windows/Application.h"
#include "windows/MainMenu.h"
#include "windows/MainWindow.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

// Grabs the screen area of the active modal widget (or the open menu with the window) and closes
// it.
void GrabLater(const QString& file, bool withWindow = false) {
    QTimer::singleShot(400, [=] {
        QWidget* shown = QApplication::activePopupWidget();
        if (!shown)
            shown = QApplication::activeModalWidget();
        if (!shown)
            return;
        QRect area = shown->frameGeometry();
        if (withWindow)
            area = area.united(TheMainWindow()->frameGeometry());
        QGuiApplication::primaryScreen()
            ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
            .save(file);
        shown->close();
    });
}

} // namespace

int main(int argc, char** argv) {
    KelvornApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    CreateWindows();
    MainMenu* menu = MainMenuOf(TheMainWindow());
    if (!QTest::qWaitForWindowExposed(TheMainWindow()))
        return 1;
    QTest::qWait(300);

    GrabLater(out.filePath(QStringLiteral("menu_file.png")), true);
    menu->fileMenu->exec(TheMainWindow()->mapToGlobal(QPoint(0, menu->ClientTop())));
    GrabLater(out.filePath(QStringLiteral("help.png")));
    menu->ShowHelp();
    GrabLater(out.filePath(QStringLiteral("about.png")));
    menu->ShowAbout();

    DestroyWindows();
    return 0;
}
