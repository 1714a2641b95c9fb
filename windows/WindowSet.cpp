#include "windows/WindowSet.h"

#include "windows/ChartWindow.h"
#include "windows/InstrumentActions.h"
#include "windows/JournalActions.h"
#include "windows/MainMenu.h"
#include "windows/MainWindow.h"
#include "windows/ProtocolActions.h"
#include "windows/ResultsWindow.h"

#include <QScreen>

#include <algorithm>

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

WindowSet::WindowSet() {
    main_ = std::make_unique<MainWindow>();
    // The menu bar above the designed client area; the menu belongs to the window.
    new MainMenu(main_.get());
    chart_ = std::make_unique<ChartWindow>();
    results_ = std::make_unique<ResultsWindow>();
    MainWindow* main = main_.get();
    ChartWindow* chart = chart_.get();
    ResultsWindow* results = results_.get();
    // The results window belongs to the main window: a window of its own, with the frame it was
    // given, that the window manager keeps above the main window instead of letting a click on the
    // main window cover it. (It is destroyed before the main window, see ~WindowSet.)
    results->setParent(main, results->windowFlags());

    // The chart draws the main window's last record for the surface kind selected there, read at
    // each opening.
    chart->SetSource([main] {
        return ChartWindow::ChartSource{main->setupData(), main->SelectedSurfaceKind()};
    });
    QObject::connect(main, &MainWindow::outcomeShown, results, &ResultsWindow::ShowOutcome);
    QObject::connect(main, &MainWindow::reportReady, results, &ResultsWindow::ShowReport);
    QObject::connect(main, &MainWindow::runTextsRenewed, results, &ResultsWindow::RenewTexts);
    QObject::connect(main, &MainWindow::resultsCancelled, results,
                     [results] { results->SetStale(true); });
    QObject::connect(main, &MainWindow::measurementsCleared, results,
                     &ResultsWindow::HideQualityVerdict);
    // The results window is modeless: the main window stays usable.
    QObject::connect(main, &MainWindow::resultsRequested, results, [results] {
        KeepOnScreen(results);
        results->show();
        results->raise();
        results->activateWindow();
    });
    // The chart window is modal: the main window's handler returns when it is closed.
    QObject::connect(main, &MainWindow::chartRequested, chart, [chart] {
        KeepOnScreen(chart);
        chart->exec();
    });

    // The protocol's entries in the main window's "Файл" menu, for the report the results window
    // holds.
    MainMenu* menu = Menu();
    auto* protocol = new ProtocolActions(results, main, [menu] { return menu->CurrentFile(); });
    menu->AddFileAction(protocol->saveAction);
    menu->AddFileAction(protocol->printAction);
    // The "Журнал" menu: recording runs and the journal window.
    new JournalActions(main, results, menu);
    // "Прилад…": a measuring instrument's readings into the diameter fields. It connects when
    // main() asks (InstrumentActions::ConnectAtStart), not here.
    new InstrumentActions(main, menu);
    // Closing the chart or the results window only hides it; closing the main window ends the
    // program even while one of them is open.
    chart->setAttribute(Qt::WA_QuitOnClose, false);
    results->setAttribute(Qt::WA_QuitOnClose, false);
}

WindowSet::~WindowSet() {
    results_.reset();
    chart_.reset();
    main_.reset();
}

MainMenu* WindowSet::Menu() const {
    return MainMenuOf(main_.get());
}

void WindowSet::Show() {
    main_->show();
    // Once shown, the main window's frame is known; the two others are placed again each time
    // they open.
    KeepOnScreen(main_.get());
}
