// "Межі за позначенням" through the real windows: the menu entry, the preview as each key is
// typed, and OK writing D нм and D нб as typing would, with the surface kind the code names.

#include "files/InputFile.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "windows/Application.h"
#include "windows/LimitsDialog.h"
#include "windows/MainMenu.h"
#include "windows/MainWindow.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <functional>

namespace {

// Asks for the controls of the current main window on every call, because init() and cleanup()
// replace the windows around each test and a stored copy could outlive its window.
MainWindowControls Main() {
    return ControlsOf(TheMainWindow());
}

// Dereferences the menu without a check, so call it only between init() and cleanup(), while the
// main window exists.
MainMenu& Menu() {
    return *MainMenuOf(TheMainWindow());
}

// Once the dialog is open (modal, in its own event loop), does `work` with it; the work must
// close it. A dialog that did not open leaves `found` false.
void WithDialogLater(std::function<void(LimitsDialog&)> work, bool* found = nullptr) {
    // Queue this before opening the dialog: the opening call blocks, and the zero timer then fires
    // inside the dialog's own event loop. `work` and `found` are captured by value because this
    // function has returned by then. What they refer to in the test's frame is still alive, as the
    // test is waiting in the opening call.
    QTimer::singleShot(0, [work, found] {
        // The cast gives null both when nothing modal is open and when another kind of modal
        // window is, so either case counts as not opened.
        auto* dialog = qobject_cast<LimitsDialog*>(QApplication::activeModalWidget());
        if (found)
            *found = dialog != nullptr;
        if (dialog)
            work(*dialog);
    });
}

// Types `text` key by key, as a keyboard does; a letter QTest has no key for (a Cyrillic one, as a
// Ukrainian layout types it) is sent as its key event with its text.
void Type(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        // '4' or 'H' goes through keyClick, while Cyrillic 'Н' (U+041D), 'Ø' (U+00D8) and '±'
        // (U+00B1) are at or above 0x80 and take the event path below.
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // Qt key codes for letters are the upper-case ones, so 'м' (U+043C) is sent with key
        // U+041C. The event's text keeps the lower case, which must survive: m6 is a shaft, and a
        // capital letter would name a hole.
        const int key = c.toUpper().unicode();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        // sendEvent delivers before it returns and takes no ownership, so events on the stack are
        // fine and each character is handled before the next one is sent.
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

QPushButton* Ok(LimitsDialog& dialog) {
    return dialog.buttons->button(QDialogButtonBox::Ok);
}

} // namespace

// Qt Test runs each private slot as a test, taking its rows from the slot of the same name ending
// in `_data`. init() and cleanup() run around every row, so no row sees the windows of another.
class TestLimitsDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void menuEntry();
    void previewAsTyped_data();
    void previewAsTyped();
    void okWritesTheLimitsAsTyping_data();
    void okWritesTheLimitsAsTyping();
    void cancelChangesNothing();
};

void TestLimitsDialog::init() {
    CreateWindows();
    QVERIFY(QTest::qWaitForWindowExposed(TheMainWindow()));
}

void TestLimitsDialog::cleanup() {
    DestroyWindows();
}

void TestLimitsDialog::menuEntry() {
    QMenu* edit = nullptr;
    // text() returns a copy, so removing the mnemonic marker '&' leaves the menu's own title as it
    // was.
    for (QAction* action : Menu().MenuBar()->actions()) {
        if (action->text().remove(QLatin1Char('&')) == QStringLiteral("Правка"))
            edit = action->menu();
    }
    QVERIFY(edit);
    // Guards at(0) below, since a failed QCOMPARE leaves the function. A second entry in this
    // menu, even a separator, fails the test here.
    QCOMPARE(edit->actions().size(), 1);
    QAction* entry = edit->actions().at(0);
    QCOMPARE(entry->text(), QStringLiteral("Межі за позначенням…"));
    QCOMPARE(entry->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
    QCOMPARE(entry->shortcutContext(), Qt::WindowShortcut);
    bool opened = false;
    QString title;
    bool typingStartsThere = false;
    WithDialogLater(
        [&](LimitsDialog& dialog) {
            // Only recorded here and compared after the dialog has closed: a failed check inside
            // the lambda would leave just the lambda, skip reject() and keep the dialog open.
            title = dialog.windowTitle();
            typingStartsThere = dialog.focusWidget() == dialog.field;
            dialog.reject();
        },
        &opened);
    // Returns only once the dialog has closed, so the recorded values are ready for the checks
    // below.
    entry->trigger();
    QVERIFY(opened);
    QCOMPARE(title, QStringLiteral("Межі за позначенням"));
    QVERIFY(typingStartsThere);
}

void TestLimitsDialog::previewAsTyped_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code"); // as read
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("deviations");
    QTest::addColumn<QString>("limits");
    QTest::addColumn<QString>("refusal");
    // The upper deviation is 0 and the lower is −160 мкм, so the limits are 40 and 40 − 0,160 =
    // 39,84. The code is shown without the diameter sign.
    QTest::newRow("shaft") << "Ø40 h11"
                           << "40 h11"
                           << "вал"
                           << "IT11 = 160 мкм"
                           << "es = 0 мкм, ei = −160 мкм"
                           << "D нм = 39,84 мм, D нб = 40 мм"
                           << "";
    QTest::newRow("hole") << "25 H7"
                          << "25 H7"
                          << "отвір"
                          << "IT7 = 21 мкм"
                          << "ES = 21 мкм, EI = 0 мкм"
                          << "D нм = 25 мм, D нб = 25,021 мм"
                          << "";
    // The tolerance of 15 мкм is split evenly, which needs a fourth decimal: 8 ± 0,0075.
    QTest::newRow("js") << "8 JS7"
                        << "8 JS7"
                        << "отвір"
                        << "IT7 = 15 мкм"
                        << "ES = 7,5 мкм, EI = −7,5 мкм"
                        << "D нм = 7,9925 мм, D нб = 8,0075 мм"
                        << "";
    // Plain deviations have no letter, so code and kind show a dash, and T is 0,021 − (−0,005) =
    // 0,026 мм.
    QTest::newRow("deviations") << "40 +0,021/-0,005"
                                << "—"
                                << "—"
                                << "T = 0,026 мм"
                                << "верхнє +0,021 мм, нижнє −0,005 мм"
                                << "D нм = 39,995 мм, D нб = 40,021 мм"
                                << "";
    // Typed on a Ukrainian keyboard: Cyrillic letters that look like Latin ones are read as them.
    QTest::newRow("cyrillic hole") << "40 Н7"
                                   << "40 H7"
                                   << "отвір"
                                   << "IT7 = 25 мкм"
                                   << "ES = 25 мкм, EI = 0 мкм"
                                   << "D нм = 40 мм, D нб = 40,025 мм"
                                   << "";
    QTest::newRow("cyrillic shaft") << "Ø40 м6"
                                    << "40 m6"
                                    << "вал"
                                    << "IT6 = 16 мкм"
                                    << "es = 25 мкм, ei = 9 мкм"
                                    << "D нм = 40,009 мм, D нб = 40,025 мм"
                                    << "";
    QTest::newRow("refused") << "4 K9"
                             << ""
                             << ""
                             << ""
                             << ""
                             << ""
                             << "K9 визначено лише для розмірів до 3 мм у позиції 3";
    // Positions count from 1: the text has four characters, so 5 is the place just after the 'h'.
    QTest::newRow("unfinished") << "40 h"
                                << ""
                                << ""
                                << ""
                                << ""
                                << ""
                                << "Після «h» бракує квалітету у позиції 5";
    // No key is sent, so this row checks the dialog as it opens: no limits, but no refusal either.
    QTest::newRow("empty") << ""
                           << ""
                           << ""
                           << ""
                           << ""
                           << ""
                           << "";
}

void TestLimitsDialog::previewAsTyped() {
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(QString, kind);
    QFETCH(QString, grade);
    QFETCH(QString, deviations);
    QFETCH(QString, limits);
    QFETCH(QString, refusal);
    // show() returns at once, so the test can type and compare directly, without WithDialogLater.
    LimitsDialog dialog(TheMainWindow());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Taken before typing and compared at the end: neither the filled values nor a long refusal
    // may resize the dialog.
    const QSize size = dialog.size();
    // Key by key, as the user types: the preview follows every key.
    Type(dialog.field, text);
    QCOMPARE(dialog.field->text(), text);
    QCOMPARE(dialog.codeValue->text(), code);
    QCOMPARE(dialog.kindValue->text(), kind);
    QCOMPARE(dialog.gradeValue->text(), grade);
    QCOMPARE(dialog.deviationsValue->text(), deviations);
    QCOMPARE(dialog.limitsValue->text(), limits);
    QCOMPARE(dialog.refusal->text(), refusal);
    // The limits column also says whether the text is accepted: where it is empty, OK must be
    // disabled and Limits() must hold nothing.
    QCOMPARE(Ok(dialog)->isEnabled(), !limits.isEmpty());
    QCOMPARE(dialog.Limits().has_value(), !limits.isEmpty());
    QCOMPARE(dialog.size(), size);
}

void TestLimitsDialog::okWritesTheLimitsAsTyping_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("dNm");
    QTest::addColumn<QString>("dNb");
    QTest::addColumn<QString>("surface"); // "" for unchanged
    QTest::newRow("shaft") << "40 f7"
                           << "39,95"
                           << "39,975"
                           << "зовнішня";
    QTest::newRow("hole") << "ø 25 H7"
                          << "25"
                          << "25,021"
                          << "внутрішня";
    QTest::newRow("hole typed in Cyrillic") << "40 Н7"
                                            << "40"
                                            << "40,025"
                                            << "внутрішня";
    // Gives 40 − 0,05 and 40 + 0,05. With no letter to tell a shaft from a hole, the surface must
    // stay as it was.
    QTest::newRow("deviations") << "40 ±0,05"
                                << "39,95"
                                << "40,05"
                                << "";
}

void TestLimitsDialog::okWritesTheLimitsAsTyping() {
    QFETCH(QString, text);
    QFETCH(QString, dNm);
    QFETCH(QString, dNb);
    QFETCH(QString, surface);
    // A complete run first, with the internal surface chosen for the written deviations' case.
    const InputFileData example =
        LoadInputFile(QStringLiteral(KELVORN_EXAMPLES_DIR "/example.kelvorn.json")).data;
    TheMainWindow()->setInputs(example);
    Main().calculateButton->click();
    // Proves that results exist; otherwise the check at the end that they are cancelled would pass
    // without meaning anything.
    QVERIFY(Main().qualityButton->isEnabled());
    const QString surfaceBefore = Main().surfaceList->currentText();
    // The spies start after the example is loaded, so they count only the dialog's writes. One
    // change per field means the limits are written once on OK, not with each key typed in the
    // dialog.
    QSignalSpy dNmTyped(Main().dMinEdit, &QLineEdit::textChanged);
    QSignalSpy dNbTyped(Main().dMaxEdit, &QLineEdit::textChanged);
    // Setting the index from code does not emit `activated`, so the expected count of 1 shows that
    // the surface is set as a user's choice would be. It is expected for every row that names a
    // surface.
    QSignalSpy surfaceChosen(Main().surfaceList, &QComboBox::activated);

    bool opened = false;
    WithDialogLater(
        [&](LimitsDialog& dialog) {
            Type(dialog.field, text);
            Ok(dialog)->click();
            // Clicking a disabled OK does nothing, and the open dialog would then block trigger()
            // for good; rejecting it lets the comparisons below report the failure.
            if (dialog.isVisible())
                dialog.reject(); // OK was not offered
        },
        &opened);
    Menu().limitsAction->trigger();
    QVERIFY(opened);

    QCOMPARE(Main().dMinEdit->text(), dNm);
    QCOMPARE(Main().dMaxEdit->text(), dNb);
    QCOMPARE(dNmTyped.count(), 1);
    QCOMPARE(dNbTyped.count(), 1);
    QCOMPARE(Main().surfaceList->currentText(), surface.isEmpty() ? surfaceBefore : surface);
    QCOMPARE(surfaceChosen.count(), surface.isEmpty() ? 0 : 1);
    // The results are cancelled, as typing does; a new run takes the new limits.
    QCOMPARE(Main().calculateButton->text(), QStringLiteral("Розрахувати"));
    QVERIFY(!Main().qualityButton->isEnabled());
    QVERIFY(Main().toleranceResult->isHidden());
}

void TestLimitsDialog::cancelChangesNothing() {
    const QString dNm = Main().dMinEdit->text();
    const QString dNb = Main().dMaxEdit->text();
    const int surface = Main().surfaceList->currentIndex();
    bool opened = false;
    WithDialogLater(
        [](LimitsDialog& dialog) {
            // A valid code, so there are limits for Cancel to discard. The text is ASCII, so
            // keyClicks is enough.
            QTest::keyClicks(dialog.field, QStringLiteral("25 H7"));
            dialog.buttons->button(QDialogButtonBox::Cancel)->click();
        },
        &opened);
    Menu().ShowLimits();
    QVERIFY(opened);
    QCOMPARE(Main().dMinEdit->text(), dNm);
    QCOMPARE(Main().dMaxEdit->text(), dNb);
    QCOMPARE(Main().surfaceList->currentIndex(), surface);
}

int main(int argc, char** argv) {
    // Set before any window is created, so that numbers are read and written with a decimal comma,
    // as in the expected "39,84", whatever the system's locale.
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    // Declared before the test object so that it exists before the first widget and is destroyed
    // last.
    KelvornApplication app(argc, argv);
    TestLimitsDialog test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_limits_dialog.moc"
