// The main window's menu bar and its input file, through the real windows.

#include "cli/Batch.h"
#include "files/InputFile.h"
#include "files/InputLists.h"
#include "files/SaveFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/PinnedLanguage.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "texts/CoreTexts.h"
#include "windows/Application.h"
#include "windows/ChartWindow.h"
#include "windows/Colours.h"
#include "windows/FormDesign.h"
#include "windows/MainMenu.h"
#include "windows/MainWindow.h"
#include "windows/ProtocolActions.h"
#include "windows/ResultsWindow.h"
#include "windows/SolutionWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextEdit>
#include <QToolTip>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The controls are looked up anew on each call instead of being kept, because init() and
// recentFilesAndLastFolder() create new windows. A set of controls held from before would belong
// to a destroyed window.
MainWindowControls Main() {
    return ControlsOf(TheMainWindow());
}

// The pointer is dereferenced without a check, so this may be called only while a main window with
// its menu exists, that is between init() and the DestroyWindows() of cleanup().
MainMenu& Menu() {
    return *MainMenuOf(TheMainWindow());
}

// The macro must expand to a string literal, since the path is joined from adjacent literals at
// compile time.
QString Example() {
    return QStringLiteral(KELVORN_EXAMPLES_DIR "/example.kelvorn.json");
}

// Each call reads the example again and returns it by value, so a test can alter its copy without
// affecting the others.
InputFileData ExampleData() {
    return LoadInputFile(Example()).data;
}

// Every named control of a window below its menu bar, by name, with its place relative to the
// designed client area.
QMap<QString, QRect> DesignedPlaces(QWidget* window, int clientTop) {
    // The map is keyed by name, so widgets without one would overwrite each other in a single
    // entry. Names starting with "qt_" belong to the inner parts of Qt's own widgets and are not
    // part of the design.
    QMap<QString, QRect> places;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() ||
            control->objectName().startsWith(QLatin1String("qt_")))
            continue;
        // The menu bar and its menus exist only in the window with a menu. Left in, they would
        // make the two lists of names differ.
        if (qobject_cast<QMenuBar*>(control) || qobject_cast<QMenu*>(control))
            continue;
        // mapTo() gives the place in window coordinates even for a control nested in a panel.
        // Taking off clientTop cancels the shift by the menu bar: with a bar of 24 pixels, a
        // control at y = 124 is recorded at y = 100, as in the window without a menu.
        const QPoint at = control->mapTo(window, QPoint(0, 0)) - QPoint(0, clientTop);
        places.insert(control->objectName(), QRect(at, control->size()));
    }
    return places;
}

QString Write(const QTemporaryDir& dir, const QString& name, const InputFileData& data) {
    const QString path = dir.filePath(name);
    SaveInputFile(path, data, nullptr);
    return path;
}

} // namespace

// Needed for the test data column that carries whole input sets and for the QFETCH that reads
// them. The macro specialises a Qt template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(InputFileData)

class TestMainMenu : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs the private slots in the order of their declaration: this one once at the start,
    // init() and cleanup() around each test and around each of its data rows. A slot named with
    // "_data" is not a test itself; it fills the table for the test of the same name without that
    // ending.
    void initTestCase();
    void init();
    void cleanup();

    void menuEntries_data();
    void menuEntries();
    void moreFileEntriesGoBeforeQuit();
    void clientAreaKeepsEveryControlInPlace();
    void listsAreTheWindowsOwn();
    void openFillsTheControlsAsTyping();
    void openThenSaveGivesTheSameFile_data();
    void openThenSaveGivesTheSameFile();
    void refusedFileChangesNothing();
    void refusalOfAHugeKeyStaysReadable();
    void titleAndUnsavedChanges();
    void closingAsksToSave();
    void recentFilesAndLastFolder();
    void helpAndAbout();
    void helpNamesWhatTheWindowsOffer_data();
    void helpNamesWhatTheWindowsOffer();
    void oneFontEverywhere();
    void chartFromTheCommandLineIsTheWindowsPicture_data();
    void chartFromTheCommandLineIsTheWindowsPicture();
    void saveOnAFullDiskKeepsTheFileAndTheMark_data();
    void saveOnAFullDiskKeepsTheFileAndTheMark();
    void protocolOnAFullDiskKeepsTheOldFile();
    void saveDialogsAskBeforeReplacing_data();
    void saveDialogsAskBeforeReplacing();
    void recentFileGoneOrNotRegular();

private:
    // Shared by all the tests and not emptied between them, so a file written by one data row is
    // still there for the next. It is deleted with its contents when the test object is destroyed.
    QTemporaryDir dir;
};

// setPath() affects only the QSettings objects created after it, so it has to run before the first
// init(). If the directory could not be made, the failure here keeps the tests from running.
void TestMainMenu::initTestCase() {
    QVERIFY(dir.isValid());
    // The recent files and the last folder go to a settings file of this test only.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       dir.filePath(QStringLiteral("settings")));
}

// The settings are cleared before the windows are created, because a new window takes its recent
// files from them. In the other order the list left by the previous test would show up in this
// one.
void TestMainMenu::init() {
    QSettings(QStringLiteral("Kelvorn"), QStringLiteral("Kelvorn")).clear();
    CreateWindows();
    QVERIFY(QTest::qWaitForWindowExposed(TheMainWindow()));
}

// This also runs after a test that failed halfway, when the inputs may still differ from their
// file. The filter has to be removed first, while the window and its menu still exist.
void TestMainMenu::cleanup() {
    // Nothing may stop the window from closing between tests.
    TheMainWindow()->removeEventFilter(&Menu());
    DestroyWindows();
}

// The column names must match the names in QFETCH exactly. An empty key sequence is an expectation
// too: the test then demands that the entry has no shortcut.
void TestMainMenu::menuEntries_data() {
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::newRow("open") << "Файл"
                          << "Відкрити…" << QKeySequence(QStringLiteral("Ctrl+O"));
    QTest::newRow("save") << "Файл"
                          << "Зберегти…" << QKeySequence(QStringLiteral("Ctrl+S"));
    QTest::newRow("save as") << "Файл"
                             << "Зберегти як…" << QKeySequence();
    QTest::newRow("quit") << "Файл"
                          << "Вийти" << QKeySequence(QStringLiteral("Ctrl+Q"));
    QTest::newRow("help") << "Довідка"
                          << "Як користуватися" << QKeySequence(QStringLiteral("F1"));
    QTest::newRow("about") << "Довідка"
                           << "Про програму" << QKeySequence();
}

void TestMainMenu::menuEntries() {
    QFETCH(QString, menu);
    QFETCH(QString, entry);
    QFETCH(QKeySequence, shortcut);
    QMenu* found = nullptr;
    for (QAction* action : Menu().MenuBar()->actions()) {
        // A menu title may carry an ampersand that marks its access key, so it is dropped before
        // comparing. text() returns a copy, so the action itself keeps its mark. The entries below
        // are compared with their exact text.
        if (action->text().remove(QLatin1Char('&')) == menu)
            found = action->menu();
    }
    QVERIFY(found);
    QAction* item = nullptr;
    for (QAction* action : found->actions()) {
        if (action->text() == entry)
            item = action;
    }
    QVERIFY(item);
    QCOMPARE(item->shortcut(), shortcut);
    QVERIFY(Menu().MenuBar()->isVisible());
    // The bar must span the full width and be exactly as high as the offset the menu reports, so
    // that the client area starts right under it without a gap or an overlap.
    QCOMPARE(Menu().MenuBar()->geometry(),
             QRect(0, 0, TheMainWindow()->width(), Menu().ClientTop()));
}

void TestMainMenu::moreFileEntriesGoBeforeQuit() {
    // The protocol's entries are added to the file menu by the results side at start-up.
    QStringList entries;
    // A separator has no text worth comparing, so a dash stands for it. The comparison therefore
    // checks the grouping as well as the order: twelve items, four of them separators, with the
    // quit entry last.
    for (QAction* action : Menu().fileMenu->actions())
        entries << (action->isSeparator() ? QStringLiteral("—") : action->text());
    QCOMPARE(entries, (QStringList{"Відкрити…", "Недавні файли", "—", "Зберегти…", "Зберегти як…",
                                   "—", "Варіанти завдань…", "—", "Зберегти протокол (PDF)…",
                                   "Друкувати протокол…", "—", "Вийти"}));
}

void TestMainMenu::clientAreaKeepsEveryControlInPlace() {
    // The same window without the menu, as it was designed, against the window with it.
    MainWindow designed;
    MainWindow withMenu;
    auto* menu = new MainMenu(&withMenu);
    const int top = menu->ClientTop();
    // With an offset of zero the comparisons below could pass without a menu bar taking any room.
    QVERIFY(top > 10);
    // The window grows by the height of the bar and by nothing else. Equal minimum and maximum
    // sizes mean that the user cannot resize it.
    QCOMPARE(withMenu.size(), designed.size() + QSize(0, top));
    QCOMPARE(withMenu.minimumSize(), withMenu.maximumSize());

    const QMap<QString, QRect> expected = DesignedPlaces(&designed, 0);
    const QMap<QString, QRect> actual = DesignedPlaces(&withMenu, top);
    // Two empty maps would compare equal, so a search that found few or no controls has to fail
    // here.
    QVERIFY2(expected.size() > 100, qPrintable(QString::number(expected.size())));
    // The names are compared before the places because the loop walks the expected controls alone.
    // A control present only in the window with a menu would otherwise go unnoticed.
    QCOMPARE(actual.keys(), expected.keys());
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QCOMPARE(actual.value(it.key()), it.value());

    // What the user sees below the menu bar is the designed window, pixel for pixel.
    // Both windows' check boxes settle once the event loop runs.
    QCoreApplication::processEvents();
    // QImage's comparison also looks at the pixel format, so both pictures are brought to the same
    // one further down. The second is cut out below the bar with the designed size, which makes
    // the two line up pixel by pixel.
    const QImage before = designed.grab().toImage();
    const QImage after =
        withMenu.grab(QRect(0, top, designed.width(), designed.height())).toImage();
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.convertToFormat(QImage::Format_RGB32),
             before.convertToFormat(QImage::Format_RGB32));
    // And the menu bar shows its two menus above it.
    const QImage bar = withMenu.grab(QRect(0, 0, withMenu.width(), top)).toImage();
    QVERIFY(bar.pixel(4, top / 2) == bar.pixel(bar.width() - 4, top / 2));
}

void TestMainMenu::listsAreTheWindowsOwn() {
    auto items = [](QComboBox* combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    };
    QCOMPARE(items(Main().surfaceList), InputLists::SurfaceItems());
    QCOMPARE(items(Main().methodList), InputLists::MethodItems());
    // Selecting an index from code does not emit activated(), which Qt sends when the user makes
    // the choice. It is emitted by hand so that the window's reaction to a choice, such as
    // refilling the divisions, runs here as well.
    for (int method = 0; method < 3; ++method) {
        Main().methodList->setCurrentIndex(method);
        emit Main().methodList->activated(method);
        QCOMPARE(items(Main().divisionList), InputLists::DivisionItems(method));
        // The division list must be hidden exactly when the method offers no divisions. isHidden()
        // asks for the widget's own state, so the answer does not depend on whether its parent is
        // on the screen.
        QCOMPARE(Main().divisionList->isHidden(), InputLists::DivisionItems(method).isEmpty());
    }
}

void TestMainMenu::openFillsTheControlsAsTyping() {
    // First a complete run of other inputs, so that the opening has results to cancel.
    InputFileData ten = ExampleData();
    // Ten parts switch on all the optional fields, and surface, method and division all differ
    // from the example's. Any value left behind by the second opening would therefore show.
    ten.parts = {"39,87", "39,95", "39,91", "39,89", "39,97",
                 "39,96", "39,9",  "39,92", "39,93", "39,94"};
    ten.surface = QStringLiteral("внутрішня");
    ten.method = QStringLiteral("за індикаторним упором");
    ten.division = QStringLiteral("0,01");
    QVERIFY(Menu().OpenFile(Write(dir, QStringLiteral("ten.kelvorn.json"), ten)));
    QVERIFY(Main().part10Check->isChecked());
    QVERIFY(Main().part10Edit->isEnabled());
    QCOMPARE(Main().part10Edit->text(), QStringLiteral("39,94"));
    QCOMPARE(Main().divisionList->currentText(), QStringLiteral("0,01"));
    QCOMPARE(Main().setupSizeLimitIndex->text(), QStringLiteral("нб"));
    Main().calculateButton->click();
    // The quality button serves as the sign that the run gave results. Without this check the
    // later one, that the button is disabled, would prove nothing about cancelling.
    QVERIFY(Main().qualityButton->isEnabled());

    // The example has six parts, so D6 stays on while D7 to D10, filled a moment ago, must be
    // switched off and emptied.
    QVERIFY(Menu().OpenFile(Example()));
    // The results are cancelled, as any typing does.
    QCOMPARE(Main().calculateButton->text(), QStringLiteral("Розрахувати"));
    QVERIFY(Main().calculateButton->isEnabled());
    QVERIFY(!Main().qualityButton->isEnabled());
    QVERIFY(Main().toleranceResult->isHidden());
    // The optional fields follow the number of parts: D6 on, D7..D10 off and greyed.
    QVERIFY(Main().part6Check->isChecked());
    // D7 is off but its box can be ticked: it is the next part the user may add after D6.
    QVERIFY(Main().part7Check->isEnabled());
    for (QCheckBox* box :
         {Main().part7Check, Main().part8Check, Main().part9Check, Main().part10Check})
        QVERIFY(!box->isChecked());
    for (QLineEdit* edit :
         {Main().part7Edit, Main().part8Edit, Main().part9Edit, Main().part10Edit}) {
        QVERIFY(!edit->isEnabled());
        QVERIFY(edit->text().isEmpty());
        QCOMPARE(ControlColour(edit), clBtnFace());
    }
    QCOMPARE(Main().part6Edit->text(), QStringLiteral("39,96"));
    QCOMPARE(Main().userEdit->text(), QStringLiteral("Оператор"));
    QCOMPARE(Main().surfaceList->currentIndex(), 0);
    QCOMPARE(Main().setupSizeLimitIndex->text(),
             QStringLiteral("нм")); // the formula follows the surface
    QCOMPARE(Main().methodList->currentIndex(), 0);
    QVERIFY(!Main().divisionList->isHidden());
    QCOMPARE(Main().divisionList->currentText(), QStringLiteral("0,05"));

    // The window computes what the command line computes for the same file.
    Main().calculateButton->click();
    // After a calculation the button stays disabled until an input changes, which is why it had to
    // be enabled again after the file was opened.
    QVERIFY(!Main().calculateButton->isEnabled());
    // The decimal separator comes from the default locale set in main(), so the batch run writes
    // its numbers with the same comma as the window.
    const BatchResult batch = RunFile(Example(), QLocale().decimalPoint());
    QVERIFY(batch.outcome.go);
    QCOMPARE(Main().toleranceResult->text(),
             CoreTexts::Text(batch.outcome.toleranceText, batch.report.decimalSeparator));
    QCOMPARE(Main().setupToleranceResult->text(),
             CoreTexts::Text(batch.outcome.setupToleranceText, batch.report.decimalSeparator));
    // The size is checked against a fixed text as well as against the batch result. Comparing the
    // two sides alone would miss a mistake that both of them share.
    QCOMPARE(Main().setupSizeResult->text(), QStringLiteral("= 39,918 мм"));
    QCOMPARE(Main().setupSizeResult->text(),
             CoreTexts::Text(batch.outcome.setupSizeText, batch.report.decimalSeparator));
    QCOMPARE(Main().meanResult->text(),
             CoreTexts::Text(batch.outcome.meanSizeText, batch.report.decimalSeparator));
    QCOMPARE(TheMainWindow()->setupData().t_rozr, batch.outcome.record.t_rozr);
}

void TestMainMenu::openThenSaveGivesTheSameFile_data() {
    QTest::addColumn<InputFileData>("data");
    QTest::newRow("default example") << ExampleData();
    // One set of inputs is altered from row to row, and each row stores a copy of its state at
    // that point. A row therefore inherits what the earlier steps left in place: the last one
    // still has the bad texts of the row before it.
    InputFileData d = ExampleData();
    d.parts = QStringList(10, QStringLiteral("39,9"));
    // One size with a point among nine with a comma: the text must come back as it was typed, not
    // rewritten with the locale's separator.
    d.parts[9] = QStringLiteral("39.91");
    d.surface = QStringLiteral("внутрішня");
    d.method = QStringLiteral("за індикаторним упором");
    d.division = QStringLiteral("0,002");
    QTest::newRow("ten parts, internal, indicator") << d;
    d.parts = QStringList{"1", "2", "3", "4", "5"};
    d.method = QStringLiteral("за жорстким упором");
    d.division.clear();
    QTest::newRow("five parts, rigid stop") << d;
    // Seven texts that are not proper sizes, among them an empty one and one with spaces around
    // it. Opening and saving must carry them through untouched, without trimming or judging them.
    d.parts = QStringList{"", "abc", ".", "39,,87", " 39,87 ", "E5", "x"};
    d.dNm = QStringLiteral("39,84 ");
    d.dNb.clear();
    d.c = QStringLiteral("-");
    d.user = QStringLiteral("  ");
    d.surface.clear();
    d.method.clear();
    QTest::newRow("bad texts kept, nothing selected") << d;
    d.method = QStringLiteral("за лімбом");
    QTest::newRow("dial without a division") << d;
}

void TestMainMenu::openThenSaveGivesTheSameFile() {
    QFETCH(InputFileData, data);
    const QString original = Write(dir, QStringLiteral("original.kelvorn.json"), data);
    QVERIFY(Menu().OpenFile(original));
    // Checked before saving, so that a fault in filling the controls is told apart from one in
    // writing the file.
    QVERIFY(TheMainWindow()->inputs() == data);
    const QString copy = dir.filePath(QStringLiteral("copy.kelvorn.json"));
    QVERIFY(Menu().SaveFile(copy));
    // The original was written straight from the data and the copy from the window's controls, so
    // equal bytes show that nothing was lost or reformatted on the way.
    QFile a(original), b(copy);
    QVERIFY(a.open(QIODevice::ReadOnly));
    QVERIFY(b.open(QIODevice::ReadOnly));
    QCOMPARE(b.readAll(), a.readAll());
    // Saving under another name makes that file the window's current one, and the inputs then
    // count as saved.
    QCOMPARE(Menu().CurrentFile(), QFileInfo(copy).absoluteFilePath());
    QVERIFY(!Menu().IsModified());
}

void TestMainMenu::refusedFileChangesNothing() {
    // A typed text that is in no file, so that a refused opening which still touched the controls
    // could not go unnoticed.
    Main().part1Edit->setText(QStringLiteral("12,5"));
    const InputFileData before = TheMainWindow()->inputs();
    const QString title = TheMainWindow()->windowTitle();
    const QString path = dir.filePath(QStringLiteral("four.kelvorn.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The key "parts" stands on the fourth line and holds four values, one fewer than the least
    // allowed. That gives both the line number and the count expected in the message below.
    file.write("{\n\"format\": 1,\n\"user\": \"x\",\n\"parts\": [\"1\", \"2\", \"3\", \"4\"]\n}\n");
    file.close();
    // The answer has to be prepared before the call, because OpenFile() does not return until the
    // modal box it shows has been closed.
    ModalAnswer box(QMessageBox::Ok);
    QVERIFY(!Menu().OpenFile(path));
    QVERIFY2(box.answered(), qPrintable(box.failure()));
    QCOMPARE(box.objectName, QStringLiteral("FileRefusedBox"));
    QCOMPARE(box.text,
             QStringLiteral("«%1», рядок 4, ключ «parts»: має бути від 5 до 10 вимірів, а є 4")
                 .arg(path));
    QVERIFY(TheMainWindow()->inputs() == before);
    QCOMPARE(TheMainWindow()->windowTitle(), title);
    QVERIFY(Menu().CurrentFile().isEmpty());
}

// A file of one unknown key of almost a mebibyte: the box quotes the start of the key, not all of
// it, and stays as narrow as a readable line.
void TestMainMenu::refusalOfAHugeKeyStaysReadable() {
    const QString path = dir.filePath(QStringLiteral("huge-key.kelvorn.json"));
    // Each of the four Cyrillic letters takes two bytes in UTF-8, so with the underscore the
    // prefix has nine. With 23 bytes of JSON around the key the file ends up 68 bytes under the
    // limit. It is therefore refused for its unknown key and not for its size.
    const QByteArray key = "ключ_" + QByteArray(kInputFileMaxBytes - 100, 'k');
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\n\"format\": 1,\n\"" + key + "\": 1\n}\n");
    file.close();
    ModalAnswer box(QMessageBox::Ok);
    QVERIFY(!Menu().OpenFile(path));
    QVERIFY2(box.answered(), qPrintable(box.failure()));
    QCOMPARE(box.objectName, QStringLiteral("FileRefusedBox"));
    const QString start = QStringLiteral("«%1», рядок 3, ключ «ключ_kkkk").arg(path);
    QVERIFY2(box.text.startsWith(start), qPrintable(box.text.left(200)));
    QVERIFY2(box.text.endsWith(QStringLiteral("k…»: невідомий ключ")),
             qPrintable(box.text.right(200)));
    // Room for a shortened key and the closing words. Quoting the key in full would exceed this by
    // far.
    QVERIFY2(box.text.size() < start.size() + 100, qPrintable(box.text));
    // As wide as a readable line: the whole key made the box as wide as the screen let it (800
    // pixels on the off-screen platform's screen).
    QVERIFY2(box.size.width() <= 600, qPrintable(QString::number(box.size.width())));
}

void TestMainMenu::titleAndUnsavedChanges() {
    QCOMPARE(TheMainWindow()->windowTitle(), QStringLiteral("Kelvorn"));
    QVERIFY(!Menu().IsModified());
    Main().part1Edit->setText(QStringLiteral("1"));
    // Without a file the inputs are the program's start-up example: nothing to save.
    QVERIFY(!Menu().IsModified());

    const QString path = Write(dir, QStringLiteral("title.kelvorn.json"), ExampleData());
    QVERIFY(Menu().OpenFile(path));
    // windowTitle() returns the raw title with its "[*]" placeholder. On the screen Qt shows an
    // asterisk there, or nothing, depending on whether the window is marked as modified.
    QCOMPARE(TheMainWindow()->windowTitle(), QStringLiteral("Kelvorn — title.kelvorn.json[*]"));
    QVERIFY(!TheMainWindow()->isWindowModified());
    Main().dMinEdit->setText(QStringLiteral("39,8"));
    QVERIFY(Menu().IsModified());
    QVERIFY(TheMainWindow()->isWindowModified());
    // The inputs are compared with the saved ones rather than marked once and for all, so typing
    // the old value again removes the mark.
    Main().dMinEdit->setText(QStringLiteral("39,84"));
    QVERIFY(!TheMainWindow()->isWindowModified()); // back as saved
    // The click switches D6 off, which leaves five of the example's six parts. The last check
    // finds that number in the file.
    Main().part6Check->click();
    QVERIFY(TheMainWindow()->isWindowModified());
    Menu().Save(); // the window's own file: no dialog
    QVERIFY(!TheMainWindow()->isWindowModified());
    QCOMPARE(LoadInputFile(path).data.parts.size(), 5);
}

void TestMainMenu::closingAsksToSave() {
    const QString path = Write(dir, QStringLiteral("close.kelvorn.json"), ExampleData());
    QVERIFY(Menu().OpenFile(path));
    Main().part2Edit->setText(QStringLiteral("39,99"));

    {
        // Each answer lives in a block of its own, so it is gone before the next one is set up for
        // the following question.
        ModalAnswer box(QMessageBox::Cancel);
        QVERIFY(!TheMainWindow()->close());
        QVERIFY2(box.answered(), qPrintable(box.failure()));
        QCOMPARE(box.objectName, QStringLiteral("SaveChangesBox"));
        QCOMPARE(box.text, QStringLiteral("Зберегти зміни у «close.kelvorn.json»?"));
    }
    QVERIFY(TheMainWindow()->isVisible());
    // Cancelling must leave the file alone: the second part still has the example's 39,95 and not
    // the typed 39,99.
    QCOMPARE(LoadInputFile(path).data.parts.at(1), QStringLiteral("39,95"));

    {
        ModalAnswer box(QMessageBox::Save);
        Menu().quitAction->trigger();
        QVERIFY2(box.answered(), qPrintable(box.failure()));
    }
    QVERIFY(!TheMainWindow()->isVisible());
    QCOMPARE(LoadInputFile(path).data.parts.at(1), QStringLiteral("39,99"));

    // Closing has only hidden the window, so it can be shown again for the third answer. Its
    // inputs now match the file, and it takes a new change to bring the question back.
    TheMainWindow()->show();
    Main().part2Edit->setText(QStringLiteral("1"));
    {
        ModalAnswer box(QMessageBox::Discard);
        QVERIFY(TheMainWindow()->close());
        QVERIFY2(box.answered(), qPrintable(box.failure()));
    }
    // The discarded "1" must not reach the file, which keeps the 39,99 saved by the answer before.
    QCOMPARE(LoadInputFile(path).data.parts.at(1), QStringLiteral("39,99"));
}

void TestMainMenu::recentFilesAndLastFolder() {
    QVERIFY(!Menu().recentMenu->isEnabled());
    QStringList opened;
    // Six files for a list that holds five. After the loop "opened" runs from r6 down to r1, and
    // r1 has already dropped out of the menu's list.
    for (int i = 1; i <= 6; ++i) {
        const QString path = Write(dir, QStringLiteral("r%1.kelvorn.json").arg(i), ExampleData());
        QVERIFY(Menu().OpenFile(path));
        opened.prepend(QFileInfo(path).absoluteFilePath());
    }
    QVERIFY(Menu().OpenFile(dir.filePath(QStringLiteral("r3.kelvorn.json"))));
    // Opening r3 again moves it to the front instead of listing it twice: the indices 3, 0, 1, 2,
    // 4 give r3, r6, r5, r4, r2.
    const QStringList expected{opened.at(3), opened.at(0), opened.at(1), opened.at(2),
                               opened.at(4)};
    QCOMPARE(Menu().RecentFiles(), expected);
    QCOMPARE(Menu().recentMenu->actions().size(), 5);
    QCOMPARE(Menu().recentMenu->actions().at(0)->text(), QStringLiteral("&1 r3.kelvorn.json"));
    QSettings settings(QStringLiteral("Kelvorn"), QStringLiteral("Kelvorn"));
    QCOMPARE(settings.value(QStringLiteral("files/last_folder")).toString(),
             QFileInfo(dir.path()).absoluteFilePath());

    // A new start shows the same list but restores no inputs.
    DestroyWindows();
    CreateWindows();
    QCOMPARE(Menu().RecentFiles(), expected);
    QVERIFY(Menu().recentMenu->isEnabled());
    // An empty user and no selected surface show that the window starts fresh, although its list
    // of files came back from the settings.
    QCOMPARE(Main().userEdit->text(), QString());
    QCOMPARE(Main().surfaceList->currentIndex(), -1);
    QCOMPARE(TheMainWindow()->windowTitle(), QStringLiteral("Kelvorn"));
    // Choosing a recent file opens it.
    Menu().recentMenu->actions().at(1)->trigger();
    // The second entry was chosen. The first is r3, so this one is r6, the newest in "opened".
    QCOMPARE(Menu().CurrentFile(), opened.at(0));
}

void TestMainMenu::helpAndAbout() {
    const QString about = MainMenu::AboutText();
    QVERIFY(about.contains(QStringLiteral("Kelvorn " KELVORN_VERSION)));
    // qVersion() reports the Qt library in use at run time, so the text must name that one and not
    // the version the program was built with.
    QVERIFY(about.contains(QStringLiteral("Qt %1").arg(QString::fromLatin1(qVersion()))));
    // The program's licence by its SPDX name, with the carried font's and Qt's beside it.
    QVERIFY(about.contains(QStringLiteral("GPL-3.0-or-later")));
    QVERIFY(about.contains(QStringLiteral("SIL Open Font License 1.1")));
    QVERIFY(about.contains(QStringLiteral("GNU LGPL 3")));

    {
        ModalAnswer box(QMessageBox::Ok);
        Menu().aboutAction->trigger();
        QVERIFY2(box.answered(), qPrintable(box.failure()));
        QCOMPARE(box.objectName, QStringLiteral("AboutBox"));
    }

    // F1 opens the help page.
    TheMainWindow()->activateWindow();
    // A shortcut is matched only in an active window, so the key must not be sent before the
    // window has become one. It goes to an input field to show that F1 also works while the user
    // is typing.
    QVERIFY(QTest::qWaitForWindowActive(TheMainWindow()));
    ModalAnswer help;
    QTest::keyClick(Main().part1Edit, Qt::Key_F1);
    QVERIFY2(help.answered(), qPrintable(help.failure()));
    QCOMPARE(help.objectName, QStringLiteral("HelpDialog"));
    QVERIFY(MainMenu::HelpText().contains(QStringLiteral("Розрахувати")));
}

// The help page names the limits dialog, the protocol, the journal and the instrument by the texts
// the user sees; an entry of the main window's menus is named as it is, with its real shortcut.
void TestMainMenu::helpNamesWhatTheWindowsOffer_data() {
    // A row with menuEntry set demands an action with exactly this text in the main window. An
    // empty shortcut here means that none is checked, unlike in menuEntries_data(), where it means
    // that there must be none.
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<bool>("menuEntry");
    QTest::addColumn<QString>("shortcut");
    QTest::newRow("limits dialog") << "Межі за позначенням…" << true << "Ctrl+L";
    QTest::newRow("limits: a hole's code") << "«40 H7»" << false << "";
    QTest::newRow("limits: written deviations") << "«40 ±0,05»" << false << "";
    QTest::newRow("protocol: save") << "Зберегти протокол (PDF)…" << true << "";
    QTest::newRow("protocol: print") << "Друкувати протокол…" << true << "Ctrl+P";
    QTest::newRow("protocol: signatures") << "підписів" << false << "";
    QTest::newRow("journal: record") << "Записати налагодження" << true << "Ctrl+J";
    QTest::newRow("journal: every run") << "Записувати кожен розрахунок" << true << "";
    QTest::newRow("journal: window") << "Відкрити журнал…" << true << "";
    QTest::newRow("journal: location") << "Розташування журналу…" << true << "";
    QTest::newRow("journal: record's protocol") << "«Протокол запису…»" << false << "";
    QTest::newRow("journal: report") << "«Звіт за період…»" << false << "";
    QTest::newRow("journal: export") << "«Вивантажити…»" << false << "";
    QTest::newRow("journal: correct") << "«Виправити…»" << false << "";
    QTest::newRow("journal: withdraw") << "«Відкликати…»" << false << "";
    QTest::newRow("journal: history") << "«Історія…»" << false << "";
    QTest::newRow("journal: control chart") << "«Контрольна карта…»" << false << "";
    QTest::newRow("instrument") << "Прилад…" << true << "";
    QTest::newRow("instrument: check") << "«Перевірити»" << false << "";
}

void TestMainMenu::helpNamesWhatTheWindowsOffer() {
    QFETCH(QString, phrase);
    QFETCH(bool, menuEntry);
    QFETCH(QString, shortcut);
    const QString help = MainMenu::HelpText();
    QVERIFY2(help.contains(phrase), qPrintable(phrase));
    if (!menuEntry)
        return;
    QAction* entry = nullptr;
    // All the actions below the main window are searched, so an entry is found in whichever menu
    // it stands.
    for (QAction* action : TheMainWindow()->findChildren<QAction*>()) {
        if (action->text().remove(QLatin1Char('&')) == phrase)
            entry = action;
    }
    QVERIFY2(entry, qPrintable(phrase));
    if (shortcut.isEmpty())
        return;
    QCOMPARE(entry->shortcut(), QKeySequence(shortcut));
    // The help must give the shortcut right after the quoted name. For the limits dialog the text
    // sought is "Межі за позначенням…» (Ctrl+L)".
    const QString named = phrase + QStringLiteral("» (") + shortcut + QLatin1Char(')');
    QVERIFY2(help.contains(named), qPrintable(named));
}

// Everything the program draws is drawn in the carried family, whatever the system's fonts: the
// menus, tooltips, message boxes, the help page and the worked solution as well as the windows.
void TestMainMenu::oneFontEverywhere() {
    const QString carried = DesignFontFamily();
    // QFontInfo tells which family is really used, while QFont would return the one asked for even
    // if the system had put another in its place.
    QCOMPARE(QFontInfo(QApplication::font()).family(), carried);
    QCOMPARE(QFontInfo(QToolTip::font()).family(), carried);
    QCOMPARE(QFontInfo(Menu().fileMenu->font()).family(), carried);
    QCOMPARE(QFontInfo(Menu().MenuBar()->font()).family(), carried);
    QCOMPARE(QFontInfo(Main().part1Edit->font()).family(), carried);
    SolutionWindow solution;
    QCOMPARE(QFontInfo(solution.solutionView->font()).family(), carried);

    QStringList families;
    // trigger() does not return while the box is open. The timer is therefore set before it and
    // fires inside the box's own event loop, where the lambda reads the fonts and closes the box.
    QTimer::singleShot(0, [&families] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            for (QLabel* label : box->findChildren<QLabel*>())
                families << QFontInfo(label->font()).family();
            box->close();
        }
    });
    Menu().aboutAction->trigger();
    // If no label was found, the expected list would be empty too and the comparison would pass.
    QVERIFY(!families.isEmpty());
    QCOMPARE(families, QStringList(families.size(), carried));

    families.clear();
    QTimer::singleShot(0, [&families] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            for (QTextBrowser* text : dialog->findChildren<QTextBrowser*>())
                families << QFontInfo(text->font()).family();
            dialog->close();
        }
    });
    Menu().helpAction->trigger();
    // The expected list has exactly one entry, so this fails as well when the dialog never came up
    // or has no text view.
    QCOMPARE(families, QStringList{carried});
}

void TestMainMenu::chartFromTheCommandLineIsTheWindowsPicture_data() {
    QTest::addColumn<QString>("surface");
    QTest::newRow("external") << QStringLiteral("зовнішня");
    QTest::newRow("internal") << QStringLiteral("внутрішня");
}

void TestMainMenu::chartFromTheCommandLineIsTheWindowsPicture() {
    QFETCH(QString, surface);
    InputFileData data = ExampleData();
    data.surface = surface;
    const QString path = Write(dir, QStringLiteral("chart.kelvorn.json"), data);
    QVERIFY(Menu().OpenFile(path));
    Main().calculateButton->click();
    QVERIFY(Main().chartButton->isEnabled());
    TheChartWindow()->show(); // opening draws the chart
    QVERIFY(QTest::qWaitForWindowExposed(TheChartWindow()));
    // The part of the window that holds the picture. The size comparison below requires the
    // program's file to be exactly this large, 1012 by 641 pixels.
    const QImage window = TheChartWindow()
                              ->grab(QRect(8, 0, 1012, 641))
                              .toImage()
                              .convertToFormat(QImage::Format_RGB32);
    TheChartWindow()->hide();

    const QString png = dir.filePath(QStringLiteral("chart.png"));
    QProcess process;
    // The program is started without a display and without the platform chosen for this test, so
    // it has to manage the drawing with neither.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KELVORN_PROGRAM),
                  PinnedLanguage({QStringLiteral("--chart"), png, path}));
    QVERIFY(process.waitForFinished(30000));
    // A failed run is reported here by its exit code, before a missing or old picture could
    // confuse the comparison.
    QCOMPARE(process.exitCode(), 0);
    const QImage picture = QImage(png).convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), window.size());
    QCOMPARE(picture, window);
    // The same picture as the chart drawn in this process.
    QCOMPARE(ChartPicture(TheMainWindow()->setupData(), Main().surfaceList->currentIndex())
                 .convertToFormat(QImage::Format_RGB32),
             window);
}

void TestMainMenu::saveOnAFullDiskKeepsTheFileAndTheMark_data() {
    QTest::addColumn<bool>("closing");
    QTest::newRow("Ctrl+S") << false;
    QTest::newRow("Зберегти in the closing question") << true;
}

void TestMainMenu::saveOnAFullDiskKeepsTheFileAndTheMark() {
    QFETCH(bool, closing);
    TinyFileSystem disk;
    // Mounting a file system is not permitted everywhere. The test is then skipped with the reason
    // instead of failing.
    if (!disk.Mounted())
        QSKIP(qPrintable(QStringLiteral("no tmpfs can be mounted here: ") + disk.WhyNot()));
    const QString path = disk.FilePath(QStringLiteral("full.kelvorn.json"));
    QVERIFY(SaveInputFile(path, ExampleData(), nullptr));
    // The bytes are read before anything is changed, as the yardstick for the last check: the old
    // file must survive the failed saving whole.
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QVERIFY(Menu().OpenFile(path));
    Main().userEdit->setText(QString(5000, QLatin1Char('x'))); // more than any free block holds
    QVERIFY(TheMainWindow()->isWindowModified());
    // The disk is filled after the file has been written and opened, since neither could be
    // counted on later. The returned reason is part of the message expected below.
    const QString reason = disk.Fill();

    QString text, name, question;
    if (closing) {
        // The close question is answered "Зберегти"; the refusal that follows is answered in turn.
        std::unique_ptr<ModalAnswer> refusal;
        // Two boxes follow each other inside one close() call. The second answer is created after
        // the click on Save, when the first question has been dealt with but the refusal has not
        // yet appeared. Created earlier, it would have met the wrong box.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            question = box->objectName();
            box->button(QMessageBox::Save)->click();
            refusal = std::make_unique<ModalAnswer>(QMessageBox::Ok);
        });
        // A failed saving must count as a reason to stay open, or the user's changes would be lost
        // with the window.
        QVERIFY2(!TheMainWindow()->close(), "the window closed though its inputs were not saved");
        QCOMPARE(question, QStringLiteral("SaveChangesBox"));
        QVERIFY(TheMainWindow()->isVisible());
        QVERIFY(refusal);
        refusal->wait();
        QVERIFY2(refusal->answered(), qPrintable(refusal->failure()));
        text = refusal->text;
        name = refusal->objectName;
    } else {
        ModalAnswer refusal(QMessageBox::Ok);
        // The real key press is used here, so the shortcut's own path to the saving is tested and
        // not just the method.
        QTest::keyClick(Main().part1Edit, Qt::Key_S, Qt::ControlModifier);
        QVERIFY2(refusal.answered(), qPrintable(refusal.failure()));
        text = refusal.text;
        name = refusal.objectName;
    }
    QCOMPARE(name, QStringLiteral("FileRefusedBox"));
    // The text is built by the same function as the command line of the check on the protocol
    // below, from the path and the reason that Fill() gave.
    QCOMPARE(text, WriteFailureText(path, reason));
    QVERIFY(TheMainWindow()->isWindowModified());
    QVERIFY(TheMainWindow()->windowTitle().endsWith(QStringLiteral("[*]")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestMainMenu::protocolOnAFullDiskKeepsTheOldFile() {
    TinyFileSystem disk;
    if (!disk.Mounted())
        QSKIP(qPrintable(QStringLiteral("no tmpfs can be mounted here: ") + disk.WhyNot()));
    const QString path = disk.FilePath(QStringLiteral("protocol.pdf"));
    const QByteArray old = "the previous protocol\n";
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // The input file goes to the ordinary temporary directory. The small disk holds just the old
    // protocol, whose replacement is to fail.
    QVERIFY(Menu().OpenFile(Write(dir, QStringLiteral("p.kelvorn.json"), ExampleData())));
    Main().calculateButton->click();
    auto* actions = TheMainWindow()->findChild<ProtocolActions*>();
    QVERIFY(actions && actions->saveAction->isEnabled());
    // The calculation comes first, so the one thing that can fail on the full disk is the writing
    // of the protocol.
    const QString reason = disk.Fill();
    ModalAnswer refusal(QMessageBox::Ok);
    QVERIFY(!actions->SaveProtocolTo(path));
    QVERIFY2(refusal.answered(), qPrintable(refusal.failure()));
    QCOMPARE(refusal.text, WriteFailureText(path, reason));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
}

void TestMainMenu::saveDialogsAskBeforeReplacing_data() {
    QTest::addColumn<bool>("protocol");
    QTest::addColumn<QString>("existing");
    // The existing file has the full name, while the test types just "b". The question can come up
    // only if the ending is added before the dialog looks for a file of that name.
    QTest::newRow("Зберегти як…") << false << QStringLiteral("b.kelvorn.json");
    QTest::newRow("Зберегти протокол (PDF)…") << true << QStringLiteral("b.pdf");
}

void TestMainMenu::saveDialogsAskBeforeReplacing() {
    QFETCH(bool, protocol);
    QFETCH(QString, existing);
    // A folder of its own, so that "b" cannot meet files of other tests. Opening a file from it
    // also makes it the last used folder, where a name typed without a path is then looked up.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(Menu().OpenFile(Write(folder, QStringLiteral("a.kelvorn.json"), ExampleData())));
    const QString target = folder.filePath(existing);
    const QByteArray old = "another file, not to be replaced silently\n";
    {
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    auto* actions = TheMainWindow()->findChild<ProtocolActions*>();
    QVERIFY(actions);
    if (protocol)
        Main().calculateButton->click();

    // The user types "b" and presses Save; the question about replacing is answered "No", and
    // the dialog is closed.
    QString question, dialogName;
    // Two nested timers serve two nested event loops. The outer one fires once the file dialog is
    // open. The inner one is set before the dialog is accepted, because accept() waits for the
    // answer to the question about replacing.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialogName = dialog->objectName();
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                question = box->text();
                box->button(QMessageBox::No)->click();
            }
        });
        dialog->selectFile(QStringLiteral("b"));
        // accept() is protected in QFileDialog, so it is called by its name through the
        // meta-object. The direct connection runs it at once, within this lambda.
        QMetaObject::invokeMethod(dialog, "accept", Qt::DirectConnection); // "Зберегти"
        // After "No" the file dialog stays open. Without this rejection the trigger() below would
        // never return.
        if (dialog->isVisible())
            dialog->reject();
    });
    if (protocol)
        actions->saveAction->trigger();
    else
        Menu().saveAsAction->trigger();
    // If no question came up, the text is empty and the check fails. Otherwise it must name the
    // file with its ending, not just the "b" that was typed.
    QVERIFY2(question.contains(existing), qPrintable(question));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
}

void TestMainMenu::recentFileGoneOrNotRegular() {
    const QString kept = Write(dir, QStringLiteral("kept.kelvorn.json"), ExampleData());
    const QString gone = Write(dir, QStringLiteral("gone.kelvorn.json"), ExampleData());
    const QString pipe = dir.filePath(QStringLiteral("pipe.kelvorn.json"));
    QVERIFY(Menu().OpenFile(kept));
    QVERIFY(Menu().OpenFile(gone));
    // A named pipe in the list (it was a file when opened): reading it must not wait for a writer.
    QVERIFY(Menu().OpenFile(Write(dir, QStringLiteral("pipe.kelvorn.json"), ExampleData())));
    // mkfifo() fails when the name is taken, so the regular file has to go first. Opening a named
    // pipe for reading normally blocks until some process opens it for writing, which would freeze
    // the window.
    QVERIFY(QFile::remove(pipe));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    QVERIFY(QFile::remove(gone));
    const auto absolute = [](const QString& path) { return QFileInfo(path).absoluteFilePath(); };
    // The newest comes first. Both changed files are still listed, since nothing has tried to open
    // them again: the list is not checked against the disk on its own.
    QCOMPARE(Menu().RecentFiles(), (QStringList{absolute(pipe), absolute(gone), absolute(kept)}));

    {
        ModalAnswer refusal(QMessageBox::Ok);
        Menu().recentMenu->actions().at(0)->trigger();
        QVERIFY2(refusal.answered(), qPrintable(refusal.failure()));
        QCOMPARE(refusal.text,
                 QStringLiteral("«%1»: не вдається відкрити файл (це не звичайний файл)")
                     .arg(absolute(pipe)));
    }
    {
        ModalAnswer refusal(QMessageBox::Ok);
        // The pipe was refused but kept its place, so the missing file is still the second entry.
        Menu().recentMenu->actions().at(1)->trigger();
        QVERIFY2(refusal.answered(), qPrintable(refusal.failure()));
        // Just the start of the message is compared, with the path it must name. The reason after
        // it is left open.
        QVERIFY(refusal.text.startsWith(QStringLiteral("«%1»").arg(absolute(gone))));
    }
    // The file that is gone leaves the list, in the menu too; the others stay.
    QCOMPARE(Menu().RecentFiles(), (QStringList{absolute(pipe), absolute(kept)}));
    QCOMPARE(Menu().recentMenu->actions().size(), 2);
}

int main(int argc, char** argv) {
    // Set before the application and the windows exist, so that the numbers and their decimal
    // comma do not depend on the system's language.
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    KelvornApplication app(argc, argv);
    // Declared after the application and therefore destroyed before it. The exit code of the
    // process is the result of qExec(), which is zero when no test failed.
    TestMainMenu test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_main_menu.moc"
