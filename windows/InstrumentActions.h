#pragma once

#include "core/InstrumentReading.h"
#include "instrument/InstrumentPort.h"

#include <QObject>

#include <optional>

class MainMenu;
class QAction;
class QLabel;
class QToolButton;
class MainWindow;

// A measuring instrument on the main window: "Прилад…" in the menu bar opens its settings; while
// connected, each reading goes into the next empty diameter field D1 … D10 as if typed there
// (the window's checks and colours follow; Ctrl+Z undoes it), the focus moves to that field
// and the menu bar's corner says "D3 ← 39,950 мм". A refused line, or a reading with all ten
// fields full, changes nothing and the corner says why; so it says when the instrument is
// unplugged, and when it is back. With a request text, F2 and the corner's button ask for a
// reading. Nothing of the designed window moves: all of it lives in the menu bar.
class InstrumentActions : public QObject {
    Q_OBJECT
public:
    InstrumentActions(MainWindow* window, MainMenu* menu);
    ~InstrumentActions() override;

    QAction* settingsAction; // "Прилад…"
    QAction* requestAction;  // "Запит показу" (F2)
    QLabel* statusLabel;     // the menu bar's corner: the last reading or what went wrong
    QToolButton* requestButton;

    InstrumentPort* Port() const { return port_; }

    // Connects at the start of the program: to the given settings (the command line's), which are
    // then kept, or else to the kept ones when an instrument was set.
    void ConnectAtStart(const std::optional<InstrumentSettings>& given);
    // The corner's whole text (it may be shown shortened).
    QString Status() const { return status_; }

public slots:
    // Opens the settings; the connection pauses while they are open (so that "Перевірити" can use
    // the port) and resumes with what OK keeps, or as it was.
    void ShowSettings();
    // Asks the instrument for a reading.
    void Request();
    // Puts a reading into the next empty diameter field, or says why not.
    void Place(const InstrumentReading& reading);

private:
    void Say(const QString& text, bool warning);
    void StateChanged(InstrumentPort::State state, const QString& message);
    void UpdateRequest();

    MainWindow* window_;
    InstrumentPort* port_;
    QString status_;
};

// The instrument's actions of a main window, or nullptr.
InstrumentActions* InstrumentActionsOf(MainWindow* window);
