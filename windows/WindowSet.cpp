#include "windows/WindowSet.h"

#include "windows/ChartWindow.h"
#include "windows/JournalActions.h"
#include "windows/MainMenu.h"
#include "windows/MainWindow.h"
#include "windows/ProtocolActions.h"
#include "windows/ResultsWindow.h"

#include <QScreen>

#include <algorithm>

TForm1* Form1 = nullptr;
TForm2* Form2 = nullptr;
TForm3* Form3 = nullptr;

QPoint PlaceInside(const QRect& frame, const QRect& area) {
    // Right and bottom edges first, then left and top, so that the top left wins.
    const int left =
        std::max(std::min(frame.left(), area.left() + area.width() - frame.width()), area.left());
    const int top =
        std::max(std::min(frame.top(), area.top() + area.height() - frame.height()), area.top());
    return {left, top};
}

void KeepOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    const QPoint place = PlaceInside(frame, screen->availableGeometry());
    if (place != frame.topLeft())
        window->move(place);
}

void CreateWindows() {
    Form1 = new TForm1;
    // The menu bar above the designed client area; the menu belongs to the window.
    new MainMenu(Form1);
    Form2 = new TForm2;
    Form3 = new TForm3;
    // The protocol's entries in the main window's "Файл" menu, for the report the results window
    // holds.
    MainMenu* menu = MainMenuOf(Form1);
    auto* protocol = new ProtocolActions(Form3, Form1, [menu] { return menu->CurrentFile(); });
    menu->AddFileAction(protocol->saveAction);
    menu->AddFileAction(protocol->printAction);
    // The "Журнал" menu: recording runs and the journal window.
    new JournalActions(Form1, Form3, menu);
    // Closing the chart or the results window only hides it; closing the main window ends the
    // program even while one of them is open.
    Form2->setAttribute(Qt::WA_QuitOnClose, false);
    Form3->setAttribute(Qt::WA_QuitOnClose, false);
    Form1->show();
    // Once shown, the main window's frame is known; the two others are placed again each time
    // they open.
    KeepOnScreen(Form1);
}

void DestroyWindows() {
    delete Form3;
    Form3 = nullptr;
    delete Form2;
    Form2 = nullptr;
    delete Form1;
    Form1 = nullptr;
}
