// The "Журнал" menu and the journal window through the real windows, against a real SQLite
// journal in a temporary data folder.

#include "documents/Protocol.h"
#include "journal/Journal.h"
#include "tests/journal/JournalTestData.h"
#include "tests/support/SilentServer.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "windows/Application.h"
#include "windows/JournalActions.h"
#include "windows/JournalLocationDialog.h"
#include "windows/JournalModel.h"
#include "windows/JournalWindow.h"
#include "windows/MainMenu.h"
#include "windows/MainWindow.h"
#include "windows/ProtocolActions.h"
#include "windows/ResultsWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

JournalActions& Actions() {
    return *TheMainWindow()->findChild<JournalActions*>(QStringLiteral("JournalActions"));
}

QString JournalFile() {
    return JournalLocation::DefaultFile();
}

// Once the next modal box or dialog runs, notes its text and closes it.
void CloseBoxLater(QString* text) {
    QTimer::singleShot(0, [=] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            *text = box->text();
            box->accept();
        }
    });
}

// A run of the inputs on screen; the first one opens the default example.
void Run() {
    if (ControlsOf(TheMainWindow()).userEdit->text().isEmpty())
        TheMainWindow()->setInputs(
            LoadInputFile(KELVORN_EXAMPLES_DIR "/example.kelvorn.json").data);
    ControlsOf(TheMainWindow()).calculateButton->click();
}

// Answers the modal windows that open one after another, each with its own step, from a timer that
// runs inside their event loops. A step must close its window.
class ModalSteps {
public:
    explicit ModalSteps(QList<std::function<void(QWidget*)>> steps) : steps_(std::move(steps)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(10);
    }
    int done() const { return done_; }

private:
    void Poll() {
        QWidget* window = QApplication::activeModalWidget();
        // A window already answered may still be closing; a new one has no mark.
        if (!window || window->property("answered").toBool() || done_ >= steps_.size())
            return;
        window->setProperty("answered", true);
        steps_[done_++](window);
    }
    QList<std::function<void(QWidget*)>> steps_;
    QTimer timer_;
    int done_ = 0;
};

QPushButton* SaveButton(JournalWindow* window, const QString& name) {
    return name == "protocol" ? window->protocolButton
           : name == "report" ? window->reportButton
                              : window->exportButton;
}

QString Home() {
    return QDir::homePath();
}

// The event loop's heartbeat: a timer ticking every 50 ms, and the longest pause between its
// ticks, which stays far below a connection's time limit while the loop runs.
class Heartbeat {
public:
    Heartbeat() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            const qint64 now = clock_.elapsed();
            longest_ = qMax(longest_, now - last_);
            last_ = now;
        });
        clock_.start();
        timer_.start(50);
    }
    qint64 LongestPauseMs() const { return qMax(longest_, clock_.elapsed() - last_); }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 last_ = 0;
    qint64 longest_ = 0;
};

#ifndef _WIN32
// The journal's location: the workshop's server at a silent server's port.
void PointJournalAt(const SilentServer& silent) {
    JournalLocation location;
    QVERIFY(JournalLocation::Parse(
        QStringLiteral("postgresql://kelvorn_workshop@127.0.0.1:%1/kelvorn").arg(silent.Port()),
        &location, nullptr));
    location.Save();
}
#endif

} // namespace

class TestJournalWindow : public QObject {
    Q_OBJECT

private slots:
    void init() {
        QFile::remove(JournalFile());
        QSettings(QStringLiteral("Kelvorn"), QStringLiteral("Kelvorn")).clear();
        CreateWindows();
        QVERIFY(QTest::qWaitForWindowExposed(TheMainWindow()));
    }
    void cleanup() {
        TheMainWindow()->removeEventFilter(MainMenuOf(TheMainWindow()));
        DestroyWindows();
    }

    void menuBesideTheDesign() {
        QMenuBar* bar = MainMenuOf(TheMainWindow())->MenuBar();
        QStringList titles;
        for (QAction* a : bar->actions())
            titles.append(a->text());
        QVERIFY2(titles.indexOf("&Журнал") >= 0 &&
                     titles.indexOf("&Журнал") < titles.indexOf("&Довідка"),
                 qPrintable(titles.join(',')));
        QStringList entries;
        for (QAction* a : Actions().menu->actions())
            if (!a->isSeparator())
                entries.append(a->text());
        QCOMPARE(entries, QStringList({"Записати налагодження", "Записувати кожен розрахунок",
                                       "Відкрити журнал…", "Розташування журналу…"}));
        QCOMPARE(Actions().recordAction->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_J));
        QVERIFY(Actions().recordEveryRun->isCheckable());
        // The menu bar's height is what the client area was moved down by.
        QCOMPARE(ControlsOf(TheMainWindow()).calculateButton->mapTo(TheMainWindow(), QPoint()).y() -
                     MainMenuOf(TheMainWindow())->ClientTop(),
                 ControlsOf(TheMainWindow()).calculateButton->y() -
                     MainMenuOf(TheMainWindow())->ClientTop());
    }

    void recordOnlyACurrentCompleteRun() {
        QVERIFY(!Actions().recordAction->isEnabled());
        Run();
        QVERIFY(Actions().recordAction->isEnabled());
        ControlsOf(TheMainWindow()).part1Edit->setText("39,88");
        QVERIFY(!Actions().recordAction->isEnabled());
        QVERIFY(!Actions().RecordCurrent("16К20", "Вал", ""));
        Run();
        QVERIFY(Actions().recordAction->isEnabled());
        QVERIFY(Actions().RecordCurrent("16К20", "Вал", "перша"));
        QCOMPARE(JournalActions::LastMachine(), "16К20");
        QCOMPARE(JournalActions::LastPart(), "Вал");
        JournalDatabase db;
        QVERIFY(db.OpenFile(JournalFile()));
        const QList<JournalRecord> records = db.Page({}, 10, std::nullopt, true);
        QCOMPARE(records.size(), 1);
        QCOMPARE(ParseInputFile(records[0].inputs, "j").data, TheMainWindow()->inputs());
        QCOMPARE(records[0].person, ControlsOf(TheMainWindow()).userEdit->text());
        QCOMPARE(records[0].note, "перша");
    }

    void recordDialogRemembersMachineAndPart() {
        Run();
        QVERIFY(Actions().RecordCurrent("1К62", "Втулка 25", ""));
        Run();
        QString machine, part;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), "RecordDialog");
            auto* m = dialog->findChild<QComboBox*>("MachineEdit");
            machine = m->currentText();
            part = dialog->findChild<QComboBox*>("PartEdit")->currentText();
            m->setEditText("16К20 №2");
            dialog->findChild<QLineEdit*>("NoteEdit")->setText("після заміни різця");
            dialog->accept();
        });
        Actions().recordAction->trigger();
        QCOMPARE(machine, "1К62");
        QCOMPARE(part, "Втулка 25");
        JournalDatabase db;
        QVERIFY(db.OpenFile(JournalFile()));
        const JournalRecord newest = db.Page({}, 1, std::nullopt, true).first();
        QCOMPARE(newest.machine, "16К20 №2");
        QCOMPARE(newest.part, "Втулка 25");
        QCOMPARE(newest.note, "після заміни різця");
    }

    void recordEveryRun() {
        // The machine and part of every run: the last ones recorded.
        Run();
        QVERIFY(Actions().RecordCurrent("16К20", "Вал", ""));
        Actions().recordEveryRun->setChecked(true);
        ControlsOf(TheMainWindow()).part2Edit->setText("39,92");
        Run();
        ControlsOf(TheMainWindow()).part2Edit->setText("39,94");
        Run();
        JournalDatabase db;
        QVERIFY(db.OpenFile(JournalFile()));
        QCOMPARE(db.Count({}), 3);
        QCOMPARE(db.Page({}, 1).first().machine, "16К20");
        Actions().recordEveryRun->setChecked(false);
        ControlsOf(TheMainWindow()).part2Edit->setText("39,93");
        Run();
        QCOMPARE(db.Count({}), 3);
    }

    // Recording every run with no machine and part known yet: the record's dialog asks once.
    void recordEveryRunAsksForMachineAndPart() {
        Actions().recordEveryRun->setChecked(true);
        bool asked = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), "RecordDialog");
            asked = true;
            dialog->findChild<QComboBox*>("MachineEdit")->setEditText("1К62");
            dialog->findChild<QComboBox*>("PartEdit")->setEditText("Втулка");
            dialog->accept();
        });
        Run();
        QVERIFY(asked);
        QWidget* modal = nullptr;
        QTimer::singleShot(0, [&] {
            modal = QApplication::activeModalWidget();
            if (modal)
                modal->close();
        });
        ControlsOf(TheMainWindow()).part2Edit->setText("39,94");
        Run();
        QVERIFY(!modal);
        JournalDatabase db;
        QVERIFY(db.OpenFile(JournalFile()));
        QCOMPARE(db.Count({}), 2);
        JournalFilter f;
        f.machine = "1К62";
        f.part = "Втулка";
        QCOMPARE(db.Count(f), 2);
    }

    // Machine and part are required: the dialog says which is missing and stays open with what
    // was typed; nothing is recorded until both are there.
    void recordDialogRequiresMachineAndPart_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("message");
        QTest::newRow("blank machine") << "   "
                                       << "Вал"
                                       << "Не вказано верстат:";
        QTest::newRow("no part") << "16К20"
                                 << ""
                                 << "Не вказано деталь:";
        QTest::newRow("neither") << ""
                                 << "\t"
                                 << "Не вказано верстат і деталь";
    }
    void recordDialogRequiresMachineAndPart() {
        QFETCH(QString, machine);
        QFETCH(QString, part);
        QFETCH(QString, message);
        Run();
        QString shown;
        bool stayed = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* m = dialog->findChild<QComboBox*>("MachineEdit");
            auto* p = dialog->findChild<QComboBox*>("PartEdit");
            m->setEditText(machine);
            p->setEditText(part);
            dialog->findChild<QLineEdit*>("NoteEdit")->setText("примітка");
            dialog->accept();
            stayed = dialog->isVisible() && m->currentText() == machine;
            auto* error = dialog->findChild<QLabel*>("DialogError");
            shown = error->isVisible() ? error->text() : QString();
            JournalDatabase db;
            QVERIFY(db.OpenFile(JournalFile()));
            QCOMPARE(db.Count({}), 0);
            m->setEditText(" 16К20 ");
            p->setEditText("Вал");
            dialog->accept();
        });
        Actions().recordAction->trigger();
        QVERIFY(stayed);
        QVERIFY2(shown.startsWith(message), qPrintable(shown));
        JournalDatabase db;
        QVERIFY(db.OpenFile(JournalFile()));
        const QList<JournalRecord> records = db.Page({}, 10, std::nullopt, true);
        QCOMPARE(records.size(), 1);
        QCOMPARE(records[0].machine, "16К20");
        QCOMPARE(records[0].note, "примітка");
    }

    // Records made before machine and part were required: their blanks are no choice in the
    // filter lists, whose first choice reads "усі" and empties the filter.
    void filterListsShowNoBlank() {
        {
            Journal journal(JournalLocation::Load());
            JournalDatabase& db = journal.Local();
            QVERIFY2(db.IsReady(), qPrintable(db.Message()));
            QVERIFY(db.Insert(SampleRecord(1, "", "Вал", SampleTime(0))));
            QVERIFY(db.Insert(SampleRecord(2, "  ", " ", SampleTime(1))));
            QVERIFY(db.Insert(SampleRecord(3, "16К20", "Вал", SampleTime(2))));
        }
        Actions().openAction->trigger();
        JournalWindow* window = Actions().Window();
        QVERIFY(window);
        for (QComboBox* list : {window->machine, window->part, window->person}) {
            QCOMPARE(list->itemText(0), "усі");
            for (int i = 1; i < list->count(); ++i)
                QVERIFY2(!list->itemText(i).trimmed().isEmpty(), qPrintable(list->objectName()));
        }
        QCOMPARE(window->machine->count(), 2);
        QCOMPARE(window->count->text(), "Записів: 3");
        window->machine->setCurrentIndex(1);
        emit window->machine->activated(1);
        QCOMPARE(window->count->text(), "Записів: 1");
        window->machine->setCurrentIndex(0);
        emit window->machine->activated(0);
        QCOMPARE(window->machine->currentText(), "");
        QCOMPARE(window->count->text(), "Записів: 3");
    }

    // A record corrected and another withdrawn, in the window's dialogs: a refusal stays in the
    // dialog; the rows, lists, filters and counts follow; the history shows what each was.
    void correctWithdrawAndHistory() {
        Run();
        QVERIFY(Actions().RecordCurrent("1К62", "Вал", "перша"));
        ControlsOf(TheMainWindow()).part2Edit->setText("39,94");
        Run();
        QVERIFY(Actions().RecordCurrent("1К62", "Вал", "друга"));
        Actions().openAction->trigger();
        JournalWindow* window = Actions().Window();
        QVERIFY(window);
        JournalModel* model = window->Model();
        QCOMPARE(model->rowCount(), 2);
        const QString older = model->At(1).id;

        // The older record: its machine corrected, after a blank one is refused.
        window->Table()->selectRow(1);
        QString refusal;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), "CorrectDialog");
            auto* machine = dialog->findChild<QComboBox*>("MachineEdit");
            QCOMPARE(machine->currentText(), "1К62");
            QCOMPARE(dialog->findChild<QLineEdit*>("NoteEdit")->text(), "перша");
            machine->setEditText(" ");
            dialog->findChild<QLineEdit*>("PersonEdit")->setText("Коваль О.");
            dialog->accept();
            refusal = dialog->findChild<QLabel*>("DialogError")->text();
            QVERIFY(dialog->isVisible());
            machine->setEditText("16К20");
            dialog->findChild<QLineEdit*>("ReasonEdit")->setText("не той верстат");
            dialog->accept();
        });
        window->correctButton->click();
        QVERIFY2(refusal.startsWith("Не вказано верстат"), qPrintable(refusal));
        QCOMPARE(model->At(1).machine, "16К20");
        QCOMPARE(window->machine->findText("16К20"), 1);

        // The newer record withdrawn: a reason is required.
        window->Table()->selectRow(0);
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), "WithdrawDialog");
            dialog->findChild<QLineEdit*>("PersonEdit")->setText("Шевчук Т.");
            dialog->accept();
            refusal = dialog->findChild<QLabel*>("DialogError")->text();
            dialog->findChild<QLineEdit*>("ReasonEdit")->setText("деталі з іншої партії");
            dialog->accept();
        });
        window->withdrawButton->click();
        QVERIFY2(refusal.contains("причину"), qPrintable(refusal));
        QCOMPARE(model->rowCount(), 2);
        const QModelIndex withdrawn = model->index(0, JournalModel::Machine);
        QVERIFY(model->At(0).withdrawn);
        QCOMPARE(model->data(withdrawn, Qt::ForegroundRole).value<QColor>(),
                 JournalModel::kWithdrawnGrey);
        QVERIFY(model->data(withdrawn, Qt::FontRole).value<QFont>().strikeOut());
        QVERIFY(model->data(withdrawn, Qt::ToolTipRole).toString().contains("деталі з іншої"));
        QVERIFY(!model->data(model->index(1, 1), Qt::FontRole).value<QFont>().strikeOut());

        window->withdrawal->setCurrentIndex(JournalFilter::OnlyWithdrawn);
        QCOMPARE(window->count->text(), "Записів: 1");
        QVERIFY(model->At(0).withdrawn);
        window->withdrawal->setCurrentIndex(JournalFilter::NotWithdrawn);
        QCOMPARE(window->count->text(), "Записів: 1");
        QCOMPARE(model->At(0).id, older);

        // The corrected record's history: as made, then the correction.
        QList<QStringList> rows;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), "HistoryDialog");
            auto* table = dialog->findChild<QTableWidget*>("HistoryTable");
            for (int r = 0; r < table->rowCount(); ++r) {
                QStringList row;
                for (int c = 0; c < table->columnCount(); ++c)
                    row.append(table->item(r, c)->text());
                rows.append(row);
            }
            QVERIFY(table->item(1, 3)->font().bold());
            QVERIFY(!table->item(1, 4)->font().bold());
            dialog->reject();
        });
        window->Table()->selectRow(0);
        window->historyButton->click();
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows[0].mid(2, 4), QStringList({"записано", "1К62", "Вал", "перша"}));
        QCOMPARE(rows[1].mid(1), QStringList({"Коваль О.", "виправлено", "16К20", "Вал", "перша",
                                              "не той верстат"}));

        // Nothing deleted: both records are there.
        window->withdrawal->setCurrentIndex(JournalFilter::WithWithdrawn);
        QCOMPARE(window->count->text(), "Записів: 2");
    }

    // The main window's protocol names the machine, part and note the run on screen was recorded
    // with; after another run, lines to fill by hand.
    void mainProtocolNamesTheRecordedSetup() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        auto* protocol = TheMainWindow()->findChild<ProtocolActions*>();
        QVERIFY(protocol);
        QTemporaryDir dir;
        auto text = [&](const QString& name) {
            const QString path = dir.filePath(name);
            if (!protocol->SaveProtocolTo(path))
                return QString();
            QProcess pdftotext;
            pdftotext.start("pdftotext", {"-layout", path, "-"});
            pdftotext.waitForFinished(30000);
            return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
        };
        Run();
        QVERIFY(Actions().RecordCurrent("16К20 №3", "Вал 40h9", "після заміни різця"));
        const QString recorded = text("recorded.pdf");
        for (const char* line : {"Верстат 16К20 №3", "Деталь (креслення) Вал 40h9",
                                 "Примітка після заміни різця", "Оператор", "Перевірив"})
            QVERIFY2(recorded.contains(QString::fromUtf8(line)), line);
        ControlsOf(TheMainWindow()).part2Edit->setText("39,94");
        Run();
        const QString blank = text("new run.pdf");
        QVERIFY(!blank.contains("16К20"));
        QVERIFY(blank.contains(QStringLiteral("Верстат ") + kProtocolBlank));
        QVERIFY(blank.contains(QStringLiteral("Деталь (креслення) ") + kProtocolBlank));
    }

    void journalWindowShowsFiltersAndReopens() {
        Run();
        QVERIFY(Actions().RecordCurrent("16К20", "Вал", ""));
        const InputFileData first = TheMainWindow()->inputs();
        ControlsOf(TheMainWindow()).part1Edit->setText("39,74");
        ControlsOf(TheMainWindow()).part2Edit->setText("39,75");
        ControlsOf(TheMainWindow()).part3Edit->setText("39,76");
        Run();
        QVERIFY(Actions().RecordCurrent("1К62", "Вал", ""));
        Actions().openAction->trigger();
        JournalWindow* window = Actions().Window();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->count->text(), "Записів: 2");
        JournalModel* model = window->Model();
        QCOMPARE(model->rowCount(), 2);
        QCOMPARE(model->data(model->index(0, JournalModel::Machine), Qt::DisplayRole).toString(),
                 "1К62");
        // Verdicts in their colours: the newest run fails its quality condition.
        QCOMPARE(
            model->data(model->index(0, JournalModel::Quality), Qt::ForegroundRole).value<QColor>(),
            QColor(255, 0, 0));
        QCOMPARE(
            model->data(model->index(1, JournalModel::Quality), Qt::ForegroundRole).value<QColor>(),
            QColor(0, 128, 0));
        // The trend chart follows the rows and the count.
        QTRY_COMPARE(window->Trend()->Points().size(), size_t(2));

        window->machine->setEditText("16К20");
        window->ApplyFilter();
        QCOMPARE(window->count->text(), "Записів: 1");
        window->machine->setEditText("");
        window->verdict->setCurrentIndex(JournalFilter::QualityFail);
        QCOMPARE(window->count->text(), "Записів: 1");
        window->verdict->setCurrentIndex(0);

        // Double-click: the older record's inputs back in the main window, no file, no results.
        emit window->Table()->doubleClicked(model->index(1, 0));
        QCOMPARE(TheMainWindow()->inputs(), first);
        QVERIFY(MainMenuOf(TheMainWindow())->CurrentFile().isEmpty());
        QVERIFY(!Actions().recordAction->isEnabled());

        QTemporaryDir dir;
        QVERIFY(window->WriteRecordProtocol(0, dir.filePath("p.pdf")));
        QVERIFY(window->WritePeriodReport(dir.filePath("r.pdf")));
        for (const char* name : {"p.pdf", "r.pdf"}) {
            QFile pdf(dir.filePath(name));
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            QVERIFY(pdf.read(5) == "%PDF-");
        }
        QVERIFY(window->ExportTo(dir.filePath("e.csv")));
    }

    void saveDialogsAskBeforeReplacing_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("existing");
        QTest::newRow("протокол запису") << "protocol"
                                         << "b.pdf";
        QTest::newRow("звіт за період") << "report"
                                        << "b.pdf";
        QTest::newRow("вивантаження") << "export"
                                      << "b.csv";
    }

    // A name typed without its suffix ("b" where "b.pdf" exists): the dialog adds the suffix and
    // asks before replacing; answered "No", the other file is left as it was.
    void saveDialogsAskBeforeReplacing() {
        QFETCH(QString, button);
        QFETCH(QString, existing);
        Run();
        QVERIFY(Actions().RecordCurrent("16К20", "Вал", ""));
        Actions().openAction->trigger();
        JournalWindow* window = Actions().Window();
        QVERIFY(window && window->isVisible());
        QTemporaryDir dir;
        const QByteArray old = "another file, not to be replaced silently\n";
        {
            QFile file(dir.filePath(existing));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        QString question;
        bool dialogShown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialogShown = true;
            QTimer::singleShot(0, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    question = box->text();
                    box->button(QMessageBox::No)->click();
                }
            });
            dialog->selectFile(dir.filePath(QStringLiteral("b")));
            QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection); // "Зберегти"
            if (dialog->isVisible())
                dialog->reject();
        });
        QPushButton* pressed = button == "protocol" ? window->protocolButton
                               : button == "report" ? window->reportButton
                                                    : window->exportButton;
        pressed->click();
        QVERIFY(dialogShown);
        QVERIFY2(question.contains(existing), qPrintable(question));
        QFile file(dir.filePath(existing));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    }

    void saveDialogsStartInAFolderThatExists_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("documents"); // whether the home folder has "Documents"
        for (const char* button : {"protocol", "report", "export"}) {
            QTest::addRow("%s, no Documents folder", button) << button << false;
            QTest::addRow("%s, a Documents folder", button) << button << true;
        }
    }

    // A home without the documents folder the system names (a desktop in another language): the
    // dialog starts at home, not in a folder that does not exist; then in the last folder used.
    void saveDialogsStartInAFolderThatExists() {
        QFETCH(QString, button);
        QFETCH(bool, documents);
        const QString documentsFolder = QDir(Home()).filePath("Documents");
        QDir(documentsFolder).removeRecursively();
        if (documents)
            QVERIFY(QDir().mkpath(documentsFolder));
        Run();
        QVERIFY(Actions().RecordCurrent("16К20", "Вал", ""));
        Actions().openAction->trigger();
        JournalWindow* window = Actions().Window();
        QVERIFY(window && window->isVisible());
        QTemporaryDir chosen;
        QVERIFY(chosen.isValid());
        QString first, second, firstName;
        {
            ModalSteps steps({[&](QWidget* w) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                QVERIFY(dialog);
                first = dialog->directory().absolutePath();
                firstName = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                dialog->selectFile(chosen.filePath("saved"));
                QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
            }});
            SaveButton(window, button)->click();
            QCOMPARE(steps.done(), 1);
        }
        QCOMPARE(first, documents ? documentsFolder : Home());
        QVERIFY2(!firstName.isEmpty(), "the dialog offers a name");
        QCOMPARE(QDir(chosen.path()).entryList(QDir::Files).size(), 1);
        // The next save dialog, of any kind, starts where the last document went.
        {
            ModalSteps steps({[&](QWidget* w) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                QVERIFY(dialog);
                second = dialog->directory().absolutePath();
                dialog->reject();
            }});
            SaveButton(window, button == "export" ? "report" : "export")->click();
            QCOMPARE(steps.done(), 1);
        }
        QCOMPARE(second, QFileInfo(chosen.path()).absoluteFilePath());
    }

    void failedSaveAsksAgain_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("протокол запису") << "protocol"
                                         << "p.pdf";
        QTest::newRow("звіт за період") << "report"
                                        << "r.pdf";
        QTest::newRow("вивантаження") << "export"
                                      << "e.csv";
    }

    // A save that fails (here: into a folder that is not there) says why and opens the dialog
    // again with the same name; the second place works and nothing was lost on the way.
    void failedSaveAsksAgain() {
        QFETCH(QString, button);
        QFETCH(QString, name);
        Run();
        QVERIFY(Actions().RecordCurrent("16К20", "Вал", ""));
        Actions().openAction->trigger();
        JournalWindow* window = Actions().Window();
        QVERIFY(window && window->isVisible());
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QString why, again, againFolder;
        ModalSteps steps({[&](QWidget* w) {
                              auto* dialog = qobject_cast<QFileDialog*>(w);
                              QVERIFY(dialog);
                              dialog->selectFile(dir.filePath("missing/" + name));
                              QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
                          },
                          [&](QWidget* w) {
                              auto* box = qobject_cast<QMessageBox*>(w);
                              QVERIFY(box);
                              why = box->text();
                              box->accept();
                          },
                          [&](QWidget* w) {
                              auto* dialog = qobject_cast<QFileDialog*>(w);
                              QVERIFY(dialog);
                              again = QFileInfo(dialog->selectedFiles().value(0)).fileName();
                              againFolder = dialog->directory().absolutePath();
                              dialog->selectFile(dir.filePath(name));
                              QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection);
                          }});
        SaveButton(window, button)->click();
        QCOMPARE(steps.done(), 3);
        QVERIFY2(!why.isEmpty(), "the failure says why");
        QCOMPARE(again, name);
        QVERIFY2(QFileInfo(againFolder).isDir(), qPrintable(againFolder));
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.size() > 0);
        QVERIFY(!QFileInfo::exists(dir.filePath("missing")));
    }

    // The "to" date includes its own day to its last minute; the day after is out, and the "from"
    // date includes its first minute.
    void dateFilterIncludesItsDays() {
        {
            JournalDatabase db;
            QVERIFY2(db.OpenFile(JournalFile()), qPrintable(db.Message()));
            const QDate day(2026, 3, 10);
            const QList<std::pair<QDate, QTime>> moments{
                {day.addDays(-1), QTime(23, 59, 59)}, // before "from"
                {day.addDays(-1), QTime(0, 0)},       // the first minute of "from"
                {day, QTime(12, 0)},
                {day, QTime(23, 59, 30)},       // the last minute of "to"
                {day.addDays(1), QTime(0, 0)}}; // the day after "to"
            int i = 0;
            for (const auto& [date, time] : moments) {
                const QDateTime when(date, time);
                QVERIFY(db.Insert(SampleRecord(i++, "16К20", "Вал", when)));
            }
        }
        Actions().openAction->trigger();
        JournalWindow* window = Actions().Window();
        QVERIFY(window);
        QCOMPARE(window->count->text(), "Записів: 5");
        window->from->setDate(QDate(2026, 3, 9));
        window->to->setDate(QDate(2026, 3, 10));
        window->fromOn->setChecked(true);
        window->toOn->setChecked(true);
        window->ApplyFilter();
        // 9 March 00:00 and 23:59:59, 10 March 12:00 and 23:59:30.
        QCOMPARE(window->count->text(), "Записів: 4");
        QCOMPARE(window->Model()->rowCount(), 4);
        window->from->setDate(QDate(2026, 3, 10));
        window->ApplyFilter();
        QCOMPARE(window->count->text(), "Записів: 2");
    }

    // A text the journal cannot keep is said in the record dialog, which stays open to correct
    // it; nothing is recorded.
    void recordDialogRefusesTextsTheJournalCannotKeep_data() {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("said");
        QTest::newRow("a machine over 200 characters") << QString(201, QChar(u'ж')) << ""
                                                       << "не більше 200";
        QTest::newRow("a control character in the note")
            << "16К20" << QStringLiteral("різець\u0007") << "U+0007";
    }
    void recordDialogRefusesTextsTheJournalCannotKeep() {
        QFETCH(QString, machine);
        QFETCH(QString, note);
        QFETCH(QString, said);
        Run();
        QString text;
        bool stillOpen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QComboBox*>("MachineEdit")->setEditText(machine);
            dialog->findChild<QLineEdit*>("NoteEdit")->setText(note);
            CloseBoxLater(&text);
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            stillOpen = dialog->isVisible();
            dialog->reject();
        });
        Actions().recordAction->trigger();
        QVERIFY2(text.contains(said), qPrintable(text));
        QVERIFY(stillOpen);
        JournalDatabase db;
        QVERIFY(db.OpenFile(JournalFile()));
        QCOMPARE(db.Count({}), 0);
    }

    // A server that takes the connection and never answers: the windows go on while it is reached
    // on a thread of their journal's own; the window says so and shows this computer's records,
    // and a set-up recorded meanwhile waits here, unsent, once.
    void silentServerNeverFreezesTheWindows() {
#ifdef _WIN32
        QSKIP("a Unix-like system's sockets");
#else
        SilentServer silent;
        QVERIFY(silent.IsListening());
        PointJournalAt(silent);
        Run();
        const Heartbeat heartbeat;
        Actions().openAction->trigger();
        JournalWindow* window = Actions().Window();
        QVERIFY(window);
        Journal* journal = Actions().GetJournal();
        QVERIFY(journal->Connecting());
        QVERIFY2(window->status->isVisibleTo(window) &&
                     window->status->text().startsWith("Під'єднання до сервера журналу"),
                 qPrintable(window->status->text()));
        QString text;
        CloseBoxLater(&text);
        QVERIFY(Actions().RecordCurrent("16К20", "Вал", "під час з'єднання"));
        QVERIFY2(text.contains("ще не відповів"), qPrintable(text));
        QCOMPARE(window->Model()->Total(), 1);
        QCOMPARE(window->Model()->At(0).machine, "16К20");
        QCOMPARE(journal->UnsentCount(), 1);
        const QString grabs = qEnvironmentVariable("KELVORN_GRABS");
        if (!grabs.isEmpty()) {
            QDir().mkpath(grabs);
            QVERIFY(window->grab().save(QDir(grabs).filePath("journal-connecting.png")));
        }
        // The attempt ends at the connection's time limit; the window tells the outcome.
        QTRY_VERIFY_WITH_TIMEOUT(!journal->Connecting(), 60000);
        QVERIFY2(heartbeat.LongestPauseMs() < 1500,
                 qPrintable(QStringLiteral("the event loop stood still for %1 ms")
                                .arg(heartbeat.LongestPauseMs())));
        QVERIFY2(window->status->text().contains("не відповідає") &&
                     window->status->text().contains("Не надіслано на сервер: 1"),
                 qPrintable(window->status->text()));
        // Within the pause after a failed attempt, a refresh does not ask the server again.
        window->Refresh();
        QVERIFY(!journal->Connecting());
        JournalDatabase here;
        QVERIFY(here.OpenFile(JournalFile()));
        QCOMPARE(here.UnsentCount(), 1);
        QCOMPARE(here.Count({}), 1);
#endif
    }

    // Closing the journal window, choosing another location or quitting while the server is
    // being reached neither waits for it nor crashes: the attempt ends on its own.
    void closingWhileReachingTheServer_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("closing the window") << "close";
        QTest::newRow("another location") << "location";
        QTest::newRow("quitting") << "quit";
    }
    void closingWhileReachingTheServer() {
#ifdef _WIN32
        QSKIP("a Unix-like system's sockets");
#else
        QFETCH(QString, how);
        SilentServer silent;
        QVERIFY(silent.IsListening());
        PointJournalAt(silent);
        const Heartbeat heartbeat;
        Actions().openAction->trigger();
        QVERIFY(Actions().Window());
        QVERIFY(Actions().GetJournal()->Connecting());
        if (how == "close") {
            Actions().Window()->close();
        } else if (how == "location") {
            QTimer::singleShot(0, [] {
                if (auto* dialog =
                        qobject_cast<JournalLocationDialog*>(QApplication::activeModalWidget())) {
                    dialog->thisComputer->setChecked(true);
                    dialog->accept();
                }
            });
            Actions().locationAction->trigger();
            QVERIFY(!Actions().Window());
        } else {
            TheMainWindow()->removeEventFilter(MainMenuOf(TheMainWindow()));
            DestroyWindows();
            CreateWindows();
        }
        QTest::qWait(200);
        QVERIFY2(heartbeat.LongestPauseMs() < 1500,
                 qPrintable(QStringLiteral("the event loop stood still for %1 ms")
                                .arg(heartbeat.LongestPauseMs())));
#endif
    }

    void damagedJournalLeftAlone() {
        QDir().mkpath(QFileInfo(JournalFile()).absolutePath());
        {
            QFile file(JournalFile());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("не журнал");
        }
        Run();
        QString text;
        CloseBoxLater(&text);
        QVERIFY(!Actions().RecordCurrent("16К20", "Вал", ""));
        QVERIFY2(text.contains("пошкоджений"), qPrintable(text));
        CloseBoxLater(&text);
        Actions().openAction->trigger();
        QVERIFY(!Actions().Window());
        QFile file(JournalFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("не журнал"));
        // The program goes on: the next run works as before.
        ControlsOf(TheMainWindow()).part1Edit->setText("39,88");
        Run();
        QVERIFY(Actions().recordAction->isEnabled());
    }
};

int main(int argc, char** argv) {
    // The journal and the settings in folders of this test only.
    QTemporaryDir dir;
    qputenv("XDG_DATA_HOME", dir.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    // A home of this test only, whose documents folder the tests make or leave out.
    QDir().mkpath(dir.filePath("home"));
    qputenv("HOME", dir.filePath("home").toUtf8());
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    KelvornApplication app(argc, argv);
    TestJournalWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_journal_window.moc"
