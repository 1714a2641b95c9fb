#pragma once

#include "journal/Journal.h"
#include "windows/JournalWindow.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <optional>

class MainMenu;
class QAction;
class QMenu;
class MainWindow;
class ResultsWindow;

// The main window's "Журнал" menu: "Записати налагодження" (Ctrl+J, enabled while the results
// belong to the inputs on screen), "Записувати кожен розрахунок", "Відкрити журнал…" and the
// journal's location. The menu sits in the menu bar before "Довідка"; nothing of the designed
// window moves. The journal opens at its first use; when it cannot, the program says why and
// carries on without it.
class JournalActions : public QObject {
    Q_OBJECT
public:
    JournalActions(MainWindow* window, ResultsWindow* results, MainMenu* menu);
    ~JournalActions() override;

    QMenu* menu;
    QAction* recordAction;
    QAction* recordEveryRun;
    QAction* openAction;
    QAction* locationAction;

    // The journal, opened on first use; nullptr only while it was never needed.
    Journal* GetJournal();
    JournalWindow* Window() const { return journalWindow_; }

    // Records the current run with the machine, part and note, remembering the machine and part;
    // a failure or a record kept unsent is shown in a message box unless `quiet`. Returns whether
    // the run was kept (on the location's database, or unsent on this computer).
    bool RecordCurrent(const QString& machine, const QString& part, const QString& note,
                       bool quiet = false);
    // The machine, part and note the run on screen was recorded with; none when it was not.
    struct RecordedSetup {
        QString machine, part, note;
    };
    const std::optional<RecordedSetup>& Recorded() const { return recorded_; }
    // The last machine and part recorded.
    static QString LastMachine();
    static QString LastPart();

public slots:
    void Update();
    void Record();
    void OpenJournal();
    void ChooseLocation();

private:
    void RunShown();
    void Say(const QString& message, bool warning);
    // An attempt to reach the journal's server ended: the window shows the outcome.
    void ServerAttemptEnded();

    MainWindow* window_;
    ResultsWindow* results_;
    MainMenu* mainMenu_;
    std::unique_ptr<Journal> journal_;
    QPointer<JournalWindow> journalWindow_;
    bool unsentTold_ = false;
    std::optional<RecordedSetup> recorded_;
    QTimer retry_;
};
