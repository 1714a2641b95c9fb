#include "windows/JournalActions.h"

#include "texts/Terms.h"
#include "windows/FollowLanguage.h"

#include "core/Version.h"
#include "windows/JournalAmendments.h"
#include "windows/JournalLocationDialog.h"
#include "windows/JournalWindow.h"
#include "windows/MainMenu.h"
#include "windows/MainWindow.h"
#include "windows/ResultsWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include <tuple>

namespace {

QSettings Settings() {
    return QSettings(QString::fromLatin1(kProgramName), QString::fromLatin1(kProgramName));
}

const QString kLastMachine = QStringLiteral("journal/last_machine");
const QString kLastPart = QStringLiteral("journal/last_part");
const QString kEveryRun = QStringLiteral("journal/record_every_run");

QComboBox* Remembered(QWidget* parent, const QString& name, const QStringList& items,
                      const QString& last) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setEditText(last);
    combo->setMinimumContentsLength(24);
    return combo;
}

} // namespace

JournalActions::JournalActions(MainWindow* window, ResultsWindow* results, MainMenu* mainMenu)
    : QObject(window), window_(window), results_(results), mainMenu_(mainMenu) {
    setObjectName(QStringLiteral("JournalActions"));
    menu = new QMenu(mainMenu->MenuBar());
    menu->setObjectName(QStringLiteral("JournalMenu"));
    mainMenu->MenuBar()->insertMenu(mainMenu->helpMenu->menuAction(), menu);
    recordAction = menu->addAction(QString(), this, &JournalActions::Record);
    recordAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_J));
    recordAction->setShortcutContext(Qt::WindowShortcut);
    window->addAction(recordAction);
    recordEveryRun = menu->addAction(QString());
    recordEveryRun->setCheckable(true);
    recordEveryRun->setChecked(Settings().value(kEveryRun, false).toBool());
    connect(recordEveryRun, &QAction::toggled, this,
            [](bool on) { Settings().setValue(kEveryRun, on); });
    menu->addSeparator();
    openAction = menu->addAction(QString(), this, &JournalActions::OpenJournal);
    locationAction = menu->addAction(QString(), this, &JournalActions::ChooseLocation);
    FollowLanguage(window, this, [this] {
        menu->setTitle(tr("&Журнал"));
        recordAction->setText(tr("Записати налагодження"));
        recordEveryRun->setText(tr("Записувати кожен розрахунок"));
        openAction->setText(tr("Відкрити журнал…"));
        locationAction->setText(tr("Розташування журналу…"));
    });
    connect(results, &ResultsWindow::reportChanged, this, &JournalActions::Update);
    // A new run, or inputs changed: the run on screen is not the one recorded.
    connect(results, &ResultsWindow::reportChanged, this, [this] { recorded_.reset(); });
    connect(results, &ResultsWindow::reportShown, this, &JournalActions::RunShown);
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, [this] {
        if (journal_)
            journal_->ReachInBackground();
    });
    Update();
}

JournalActions::~JournalActions() {
    delete journalWindow_;
}

void JournalActions::Update() {
    recordAction->setEnabled(results_ && results_->CurrentReport().complete &&
                             !results_->IsStale());
}

Journal* JournalActions::GetJournal() {
    if (!journal_) {
        // A server is reached on a thread of its own: the windows never wait for its connection,
        // and meanwhile the records are read and kept on this computer.
        journal_ =
            std::make_unique<Journal>(JournalLocation::Load(), Journal::Connect::InBackground);
        journal_->OnAttemptEnded([this] { ServerAttemptEnded(); });
        journal_->ReachInBackground();
    }
    return journal_.get();
}

void JournalActions::ServerAttemptEnded() {
    const QStringList refusals = journal_->TakeRefusals();
    if (journalWindow_)
        journalWindow_->Refresh();
    // Records still waiting are sent once the server answers: it is asked again after the pause.
    if (journal_->UnsentCount() > 0 && !journal_->ServerReachable())
        retry_.start(int(Journal::kRetryAfterMs) + 1000);
    if (!refusals.isEmpty())
        Say(refusals.join(QStringLiteral("\n\n")), true);
}

QString JournalActions::LastMachine() {
    return Settings().value(kLastMachine).toString();
}

QString JournalActions::LastPart() {
    return Settings().value(kLastPart).toString();
}

void JournalActions::Say(const QString& message, bool warning) {
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information,
                    QString::fromLatin1(kProgramName), message, QMessageBox::Ok, window_);
    box.setObjectName(QStringLiteral("JournalMessageBox"));
    box.exec();
}

bool JournalActions::RecordCurrent(const QString& machine, const QString& part, const QString& note,
                                   bool quiet) {
    Update();
    if (!recordAction->isEnabled())
        return false;
    QSettings settings = Settings();
    settings.setValue(kLastMachine, machine);
    settings.setValue(kLastPart, part);
    Journal* journal = GetJournal();
    if (!journal->IsAvailable()) {
        if (!quiet)
            Say(journal->Status(), true);
        return false;
    }
    const JournalRecord record =
        MakeJournalRecord(window_->inputs(), results_->CurrentReport(), machine, part, note,
                          QDateTime::currentDateTime());
    QString message;
    Journal::Outcome outcome;
    QStringList refusals;
    {
        // A server's connection is never waited for here: the record waits on this computer
        // while the server is being reached.
        const BusyCursor busy;
        outcome = journal->Record(record, &message);
        refusals = journal->TakeRefusals();
        if (outcome != Journal::Outcome::Failed)
            recorded_ = RecordedSetup{machine, part, note};
        if (journalWindow_)
            journalWindow_->Refresh();
    }
    if (!refusals.isEmpty())
        Say(refusals.join(QStringLiteral("\n\n")), true);
    if (outcome == Journal::Outcome::Failed) {
        if (!quiet)
            Say(message, true);
        return false;
    }
    if (outcome == Journal::Outcome::KeptNotSent) {
        // Kept here, but the server refuses for a lasting reason: always said.
        Say(message, true);
        return true;
    }
    if (outcome == Journal::Outcome::KeptUnsent && (!quiet || !unsentTold_)) {
        unsentTold_ = true;
        Say(message, false);
    }
    return true;
}

void JournalActions::Record() {
    Update();
    if (!recordAction->isEnabled())
        return;
    Journal* journal = GetJournal();
    if (!journal->IsAvailable()) {
        Say(journal->Status(), true);
        return;
    }
    JournalDatabase& db = journal->Reader();
    CheckedDialog dialog(window_, QStringLiteral("RecordDialog"), tr("Записати налагодження"));
    auto* form = new QFormLayout(&dialog);
    auto* machine = Remembered(&dialog, QStringLiteral("MachineEdit"),
                               db.Distinct(QStringLiteral("machine")), LastMachine());
    auto* part = Remembered(&dialog, QStringLiteral("PartEdit"),
                            db.Distinct(QStringLiteral("part")), LastPart());
    auto* note = new QLineEdit(&dialog);
    note->setObjectName(QStringLiteral("NoteEdit"));
    form->addRow(tr("Верстат:"), machine);
    form->addRow(tr("Деталь (креслення):"), part);
    form->addRow(tr("Примітка:"), note);
    // Machine and part are required: the dialog says which one is missing and stays open.
    form->addRow(dialog.error);
    dialog.SetCheck(
        [&] { return MissingSetupFields(machine->currentText(), part->currentText()); });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Записати"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Скасувати"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        // A text the journal cannot keep is said at once; the dialog stays open to correct it.
        const QList<std::tuple<QString, QString, int, bool>> texts{
            {Terms::Text(Term::Machine), machine->currentText().trimmed(), kJournalNameLimit,
             false},
            {Terms::Text(Term::Part), part->currentText().trimmed(), kJournalNameLimit, false},
            {Terms::Text(Term::Note), note->text().trimmed(), kJournalNoteLimit, true}};
        for (const auto& [what, text, limit, lines] : texts) {
            if (const QString problem = JournalTextProblem(what, text, limit, lines);
                !problem.isEmpty()) {
                Say(problem, true);
                return;
            }
        }
        dialog.accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted)
        return;
    RecordCurrent(machine->currentText().trimmed(), part->currentText().trimmed(),
                  note->text().trimmed());
}

void JournalActions::RunShown() {
    Update();
    if (!recordEveryRun->isChecked() || !recordAction->isEnabled())
        return;
    // No machine or part to record every run with yet: asked for once, in the record's dialog.
    if (!MissingSetupFields(LastMachine(), LastPart()).isEmpty()) {
        Record();
        return;
    }
    if (!RecordCurrent(LastMachine(), LastPart(), QString(), true)) {
        // Told once: recording every run stops until it is switched on again.
        recordEveryRun->setChecked(false);
        Journal* journal = GetJournal();
        Say(tr("Розрахунок не записано в журнал; «Записувати кожен розрахунок» "
               "вимкнено.\n%1")
                .arg(journal->Status()),
            true);
    }
}

void JournalActions::OpenJournal() {
    Journal* journal = GetJournal();
    if (!journal->IsAvailable()) {
        Say(journal->Status(), true);
        return;
    }
    if (!journalWindow_) {
        journalWindow_ = new JournalWindow(journal, [this](const InputFileData& data) {
            if (mainMenu_->OpenInputs(data)) {
                window_->raise();
                window_->activateWindow();
            }
        });
        journalWindow_->setAttribute(Qt::WA_QuitOnClose, false);
    } else {
        journalWindow_->Refresh();
    }
    journalWindow_->show();
    journalWindow_->raise();
    journalWindow_->activateWindow();
}

void JournalActions::ChooseLocation() {
    JournalLocationDialog dialog(JournalLocation::Load(), window_);
    if (dialog.exec() != QDialog::Accepted)
        return;
    dialog.Location().Save();
    // The journal opens again at the new place at its next use.
    delete journalWindow_;
    journal_.reset();
    unsentTold_ = false;
}
