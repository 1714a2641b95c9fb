// Saves "Межі за позначенням" as the user sees it: a code read, written deviations, a refusal, and
// the main window's "Правка" menu open. Run by hand: xvfb-run -a limits_snapshot DIR
#include "tests/support/TestWindows.h"
#include "windows/Application.h"
#include "windows/LimitsDialog.h"
#include "windows/MainMenu.h"
#include "windows/MainWindow.h"

#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// Saves pictures of the limits dialog and of the open edit menu to a folder, the current one when
// no argument is given. Each sample text is typed key by key into a newly built dialog, so nothing
// carries over from the text before. The texts are UTF-8 and the file names plain Latin-1, hence
// the two conversions. A window that is not exposed in time ends the run with 1.
int main(int argc, char** argv) {
    KelvornApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    CreateWindows();
    if (!QTest::qWaitForWindowExposed(TheMainWindow()))
        return 1;
    const struct {
        const char* text;
        const char* name;
    } shots[] = {{"Ø40 h11", "limits-code.png"},
                 {"40 +0,021/-0,005", "limits-deviations.png"},
                 {"4 K9", "limits-refused.png"}};
    for (const auto& shot : shots) {
        LimitsDialog dialog(TheMainWindow());
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            return 1;
        QTest::keyClicks(dialog.field, QString::fromUtf8(shot.text));
        QTest::qWait(50);
        dialog.grab().save(QDir(folder).filePath(QString::fromLatin1(shot.name)));
    }
    MainMenu* menu = MainMenuOf(TheMainWindow());
    // popup() returns at once, so the grabs below run while the menu is open. A menu is a window
    // of its own and is missing from a grab of the main window, hence the second file.
    menu->editMenu->popup(TheMainWindow()->mapToGlobal(QPoint(60, menu->ClientTop())));
    QTest::qWait(100);
    TheMainWindow()->grab().save(QDir(folder).filePath(QStringLiteral("main-edit-menu.png")));
    menu->editMenu->grab().save(QDir(folder).filePath(QStringLiteral("edit-menu.png")));
    DestroyWindows();
    return 0;
}
