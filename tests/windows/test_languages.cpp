// The program's two languages through the real windows: which language a system gets, the
// "Мова / Language" menu switching a running window set live (texts change, typed values stay),
// and every designed window, menu, dialog and message box in both languages: no text wider or
// taller than its control, no two labels' texts running into each other, no Ukrainian left in
// English; the formula rows keep their designed geometry in Ukrainian.

#include "chart/Chart.h"
#include "journal/Journal.h"
#include "journal/JournalRecord.h"
#include "tests/chart/ChartTestData.h"
#include "tests/support/Choose.h"
#include "tests/support/OffscreenScreen.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "texts/Language.h"
#include "ui_MainWindow.h"
#include "windows/Application.h"
#include "windows/FormulaRows.h"
#include "windows/InstrumentDialog.h"
#include "windows/JournalActions.h"
#include "windows/JournalLocationDialog.h"
#include "windows/JournalWindow.h"
#include "windows/LimitsDialog.h"
#include "windows/MainMenu.h"
#include "windows/SavePath.h"
#include "windows/SolutionWindow.h"
#include "windows/VariantsDialog.h"
#include "windows/WorkpieceImage.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QSettings>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

#include <functional>

namespace {

// Covers U+0400 to U+04FF, the Unicode Cyrillic block. The checks search with it rather than match
// whole texts, so a single such letter in an English text is enough to report it.
const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// Texts that are Ukrainian in every language: the language menu names itself and Ukrainian in
// Ukrainian, and what the user typed is theirs.
const QStringList kUkrainianEverywhere{QStringLiteral("Мова / Language"),
                                       QStringLiteral("Українська"),
                                       QStringLiteral("Петренко І. В.")};

// The calculation's own texts (units and verdicts of the results, the advice) come from the
// calculation core's catalogue; the windows' check covers the windows' texts.
const QStringList kCalculationTexts{QStringLiteral("toleranceResult"),
                                    QStringLiteral("deviationResult"),
                                    QStringLiteral("measurementErrorResult"),
                                    QStringLiteral("calculationErrorResult"),
                                    QStringLiteral("setupToleranceResult"),
                                    QStringLiteral("setupSizeResult"),
                                    QStringLiteral("meanResult"),
                                    QStringLiteral("qualityVerdict"),
                                    QStringLiteral("accuracyVerdict"),
                                    QStringLiteral("staleNotice")};

QString Plain(QString text) {
    // "&Файл" shows as "Файл"; "&&" as "&".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    // The doubled ampersands are parked as \x01 before this step, so what goes here is the
    // mnemonic mark alone. "A && &B" becomes "A \x01 &B", then "A \x01 B", then "A & B"; removing
    // first would lose the real ampersand too.
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Builds the path from the topmost parent down by putting each parent's name in front, as in
// "window/box/label". It serves the fault messages and is also the map key in formulaRowsMakeRoom,
// where two labels with the same path would fall into one entry. A widget without a name leaves an
// empty step in the path.
QString Where(const QWidget* widget) {
    QString path = widget->objectName();
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        path = w->objectName() + QLatin1Char('/') + path;
    return path;
}

// The room a text has in a control and the size it needs, by the control's own font and style.
struct Fit {
    // Kept as the control holds it, mnemonic marks included, so that a message quotes the text as
    // set. The size beside it is measured on the shown form for check boxes, buttons and group
    // boxes.
    QString text;
    // Both sizes are in pixels; the text fits when neither side of `need` exceeds that of `room`.
    // Equal sizes still fit.
    QSize need;
    QSize room;
};

// Plain text is as wide as its widest line and as high as its number of lines times the font's
// line height: "ab\nc" takes the width of "ab" and two line heights. An empty text splits into one
// empty line, so it has no width but one line's height.
QSize TextSize(const QFontMetrics& metrics, const QString& text, bool rich) {
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(QFont());
        // A QTextDocument puts a margin round its text by default, which would be counted as width
        // the text itself does not need.
        document.setDocumentMargin(0);
        document.setHtml(text);
        return QSize(int(std::ceil(document.idealWidth())),
                     int(std::ceil(document.size().height())));
    }
    const QStringList lines = text.split(QLatin1Char('\n'));
    int width = 0;
    // A line's trailing blanks take no room that shows.
    for (const QString& line : lines) {
        qsizetype end = line.size();
        // Steps back from the end over blanks, so "ab  " is measured as "ab" and a line of blanks
        // adds no width. Leading and inner blanks still count, and the formula texts use runs of
        // inner blanks to leave gaps for other labels.
        while (end > 0 && line[end - 1].isSpace())
            --end;
        width = std::max(width, metrics.horizontalAdvance(line.left(end)));
    }
    return QSize(width, metrics.height() * int(lines.size()));
}

// Pairs each text of a control with the space the control's style leaves for it. The kind of
// control decides how: a kind not handled here gives an empty list and so is not measured, while a
// combo box gives one entry per item.
std::vector<Fit> Fits(QWidget* widget) {
    std::vector<Fit> fits;
    const QFontMetrics metrics(widget->font());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A label that shows a picture or nothing has no text to measure.
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return fits;
        if (label->wordWrap()) {
            // A wrapped text (a message box's) needs the height of its lines at the label's width.
            const QSize room = label->contentsRect().size();
            // Need and room get the same width, so a wrapped label can fail by its height alone:
            // wrapping has already fitted the words to the width.
            fits.push_back(
                {label->text(), QSize(room.width(), label->heightForWidth(label->width())), room});
            return fits;
        }
        // Under Qt::AutoText the label itself decides between plain and rich, so the same Qt test
        // is asked here. Measuring markup as plain text would count the tags as letters.
        const bool rich =
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        QSize need = TextSize(metrics, label->text(), rich);
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(label->text());
            // The width comes from the laid-out document, but the height is one line of the
            // label's own font. The extra height a document gives to raised or lowered characters
            // is therefore not held against a one-line formula label.
            need = QSize(int(std::ceil(document.idealWidth())), metrics.height());
        }
        fits.push_back({label->text(), need, label->contentsRect().size()});
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        // The style's contents rectangle leaves out the tick mark and its spacing, so the text is
        // held against what is left beside them.
        const QRect room =
            check->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, check);
        fits.push_back(
            {check->text(), TextSize(metrics, Plain(check->text()), false), room.size()});
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        // The contents rectangle of a button covers icon and text together. The icon's width and a
        // gap of 4 pixels come off first: 100 pixels of contents with a 16 pixel icon leave 80 for
        // the text.
        if (!button->icon().isNull())
            room.setWidth(room.width() - button->iconSize().width() - 4);
        fits.push_back(
            {button->text(), TextSize(metrics, Plain(button->text()), false), room.size()});
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        // The title is drawn in the frame's top line, so its room is the box's width less 8
        // pixels: a box 200 wide offers 192. The full height of the box is given, which leaves the
        // width as the side that matters.
        if (!box->title().isEmpty())
            fits.push_back({box->title(), TextSize(metrics, Plain(box->title()), false),
                            QSize(box->width() - 8, box->height())});
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // A style may place the text field differently in an editable combo box, so the option has
        // to say which kind this is before the rectangle is asked for.
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        // Each item is measured, not just the chosen one, so a long item is found without choosing
        // it first.
        for (int i = 0; i < combo->count(); ++i)
            fits.push_back(
                {combo->itemText(i), TextSize(metrics, combo->itemText(i), false), field.size()});
    }
    return fits;
}

// Two labels of one parent whose drawn words overlap: a formula row's subscript running into the
// next sign. Words that only meet (a letter and its subscript) are fine.
QStringList OverlapFaults(QWidget* parent, QWidget* window) {
    QStringList faults;
    QList<QLabel*> labels;
    // Direct children share one parent and its coordinates, so their boxes can be compared as they
    // are. Labels deeper down are covered when Faults reaches their own parent.
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        // isVisibleTo asks whether the label would show if the window did, so the check also works
        // on a window that has not been shown.
        if (label->isVisibleTo(window))
            labels << label;
    }
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // Starting after i takes each pair once and never sets a label against itself.
        for (qsizetype j = i + 1; j < labels.size(); ++j) {
            for (const QRect& a : LabelWordBoxes(labels[i])) {
                for (const QRect& b : LabelWordBoxes(labels[j])) {
                    // QRect::intersects is false for rectangles that merely touch, which lets a
                    // subscript stand right against its letter. Two labels overlapping in several
                    // words add the same message several times; the tests drop the repeats where
                    // they print the list.
                    if (a.intersects(b))
                        faults << QStringLiteral("%1: \"%2\" runs into %3: \"%4\"")
                                      .arg(Where(labels[i]), labels[i]->text(), Where(labels[j]),
                                           labels[j]->text());
                }
            }
        }
    }
    return faults;
}

// Every text of the window's visible controls that does not fit or runs into another, and in
// English every one left Ukrainian.
QStringList Faults(QWidget* window, Language language) {
    QStringList faults;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // findChildren leaves out the window it is called on, so the window is put in front to have
    // its own title, tool tip and direct labels checked.
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        // The window itself is let through even when hidden: a hidden window does not count as
        // visible to itself. That allows a window to be checked without showing it, as
        // everyWindowFits does with the chart window.
        if (widget->isVisibleTo(window) || widget == window)
            faults << OverlapFaults(widget, window);
        if (!widget->isVisibleTo(window) && widget != window)
            continue;
        for (const Fit& fit : Fits(widget)) {
            if (fit.text.isEmpty())
                continue;
            if (fit.need.width() > fit.room.width() || fit.need.height() > fit.room.height())
                faults << QStringLiteral("%1: \"%2\" needs %3×%4, has %5×%6")
                              .arg(Where(widget), fit.text)
                              .arg(fit.need.width())
                              .arg(fit.need.height())
                              .arg(fit.room.width())
                              .arg(fit.room.height());
        }
        // Measuring is done by this point, so the calculation's texts are still checked for size
        // in both languages. They are excused from the language check alone, which has no meaning
        // in Ukrainian.
        if (language != Language::English || kCalculationTexts.contains(widget->objectName()))
            continue;
        // Tool tips and accessible names take no room in the window, so they are not measured, but
        // they must be translated like the rest.
        QStringList texts{widget->toolTip(), widget->accessibleName()};
        if (widget->isWindow())
            texts << widget->windowTitle();
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << label->text();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        if (auto* box = qobject_cast<QGroupBox*>(widget))
            texts << box->title();
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
        for (const QString& text : texts) {
            // The exception has to match the whole text: a sentence that merely contains one of
            // the permitted texts is still reported.
            if (text.contains(kCyrillic) && !kUkrainianEverywhere.contains(text))
                faults << QStringLiteral("%1: \"%2\" is Ukrainian").arg(Where(widget), text);
        }
    }
    return faults;
}

// The menus of a menu bar: every title shown in the bar (none pushed into the overflow button),
// and every entry of every menu, in English not Ukrainian.
QStringList MenuFaults(QMenuBar* bar, Language language) {
    QStringList faults;
    for (QAction* action : bar->actions()) {
        if (!action->isVisible())
            continue;
        const QRect place = bar->actionGeometry(action);
        // A title without a place in the bar has an empty rectangle, and one laid out past the
        // edge is not contained in the bar; either counts as not shown.
        if (place.isEmpty() || !bar->rect().contains(place))
            faults << QStringLiteral("menu bar: \"%1\" does not fit (%2 of %3 px)")
                          .arg(action->text())
                          .arg(place.right())
                          .arg(bar->width());
        // A QAction without a tool tip of its own returns one made from its text, so an
        // untranslated title can be reported twice. The tests remove such repeats.
        QStringList texts{action->text(), action->toolTip()};
        if (QMenu* menu = action->menu()) {
            for (QAction* entry : menu->actions())
                texts << entry->text();
        }
        if (language != Language::English)
            continue;
        for (const QString& text : texts) {
            // Menu texts can carry mnemonic marks, so they are compared with the permitted texts
            // in their shown form; "&X" would not match "X" otherwise.
            if (text.contains(kCyrillic) && !kUkrainianEverywhere.contains(Plain(text)))
                faults << QStringLiteral("menu: \"%1\" is Ukrainian").arg(text);
        }
    }
    return faults;
}

// A dialog is ended by done(), because close() can be refused: a QMessageBox with no button that
// counts as Escape ignores it, and the call that opened the box would not return.
void Dismiss(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->done(QDialog::Rejected);
    else
        window->close();
}

// What the modal windows opened by `open` showed: each one's faults as it shows, and the object
// names of those seen. Each is then answered by `answer`, or closed when it answers false. A
// window's file dialog is Qt's own and is only answered.
struct ModalWalk {
    QStringList faults;
    // Names in the order the windows became active, file dialogs left out. A dialog that becomes
    // active again after a box over it has closed is entered a second time.
    QStringList seen;
};

// `open` usually blocks inside a modal window's own event loop. The timer keeps firing in that
// loop, which is how the windows get checked and answered while `open` has not yet returned.
ModalWalk WalkModals(Language language, const std::function<void()>& open,
                     const std::function<bool(QWidget*)>& answer = {}) {
    ModalWalk walk;
    // Only the window seen last is remembered, so that one window is not checked again at every
    // tick. Being a QPointer it turns null when the window is deleted, and a new dialog that
    // happens to get the same address is not mistaken for the old one.
    QPointer<QWidget> last;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* window = QApplication::activeModalWidget();
        if (!window || !window->isVisible() || window == last)
            return;
        last = window;
        if (!qobject_cast<QFileDialog*>(window)) {
            walk.faults << Faults(window, language);
            walk.seen << window->objectName();
        }
        // Answered from the event loop: an answer may open a window of its own.
        QTimer::singleShot(0, window, [window, &answer] {
            if (!answer || !answer(window))
                Dismiss(window);
        });
    });
    // Has to run before open(), which may not return until its windows have been answered.
    poll.start(10);
    open();
    poll.stop();
    return walk;
}

// Leaves the main window with finished results, the starting point of most tests here. The method
// is chosen before the division because the division list follows the method. The typed name is
// one of kUkrainianEverywhere, so a label repeating it is not reported in English.
void RunDefaultExample(const MainWindowControls& ui) {
    Choose(ui.surfaceList, 0);
    Choose(ui.methodList, 0);
    Choose(ui.divisionList, 1);
    ui.userEdit->setText(QStringLiteral("Петренко І. В."));
    ui.calculateButton->click();
}

// Asked for afresh at each use, because the windows are destroyed after every test and a stored
// pointer would outlive them.
MainMenu* Menu() {
    return MainMenuOf(TheMainWindow());
}

} // namespace

// Qt Test runs the private slots: initTestCase once, then each test, once per row where a _data
// slot gives rows, with cleanup after each run. The language is shared by the whole process, so a
// test sets what it needs and cleanup puts Ukrainian back. Tests that need the program's windows
// create them themselves.
class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void systemLanguage_data();
    void systemLanguage();
    void languageCodes();

    void liveSwitch();
    void menuKeepsChoice();
    void journalWindowFollows();
    void everyWindowFits_data();
    void everyWindowFits();
    void dialogsAndBoxesFit_data();
    void dialogsAndBoxesFit();
    void formulaRowsMakeRoom();
    void chartLetteringFollows_data();
    void chartLetteringFollows();

private:
    // Holds the settings for the whole run and is deleted together with the test object, after the
    // last test.
    QTemporaryDir dir_;
};

void TestLanguages::initTestCase() {
    // A failure here stops the run, so no test goes on without a folder for its settings.
    QVERIFY(dir_.isValid());
    // The kept choice goes to a settings file of this test only.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       dir_.filePath(QStringLiteral("settings")));
}

// Runs after a failed test too, so one that stopped in English does not pass English on to the
// next. The windows go first, which leaves none of them to follow the language back.
void TestLanguages::cleanup() {
    DestroyWindows();
    SetLanguage(Language::Ukrainian);
}

// The rows state the rule: the list is read in order and the first entry that is English or
// Ukrainian decides, so "de-DE", "uk-UA", "en" gives Ukrainian. Other languages are passed over,
// and a list with neither, even an empty one, gives Ukrainian.
void TestLanguages::systemLanguage_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<bool>("english");
    QTest::newRow("Ukrainian") << QStringList{"uk-UA"} << false;
    QTest::newRow("English") << QStringList{"en-US"} << true;
    QTest::newRow("British, underscore") << QStringList{"en_GB"} << true;
    QTest::newRow("English before Ukrainian") << QStringList{"en-GB", "uk-UA"} << true;
    QTest::newRow("Ukrainian before English") << QStringList{"uk", "en-US"} << false;
    QTest::newRow("German, then English") << QStringList{"de-DE", "en-US"} << true;
    QTest::newRow("German, then Ukrainian, then English")
        << QStringList{"de-DE", "uk-UA", "en"} << false;
    QTest::newRow("a third language alone") << QStringList{"pl-PL"} << false;
    QTest::newRow("C locale") << QStringList{"C"} << false;
    QTest::newRow("nothing") << QStringList{} << false;
    QTest::newRow("Russian, not English") << QStringList{"ru-RU"} << false;
    // The language part alone counts, in either case and before either separator. The next row
    // shows that it is compared whole: "eng" starts with "en" but is not English.
    QTest::newRow("upper case, with a script") << QStringList{"EN-Latn-US"} << true;
    QTest::newRow("a language starting like English") << QStringList{"eng"} << false;
}

void TestLanguages::systemLanguage() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(bool, english);
    QCOMPARE(LanguageForSystem(uiLanguages) == Language::English, english);
}

void TestLanguages::languageCodes() {
    QCOMPARE(LanguageOfCode(QStringLiteral("en")), std::optional<Language>(Language::English));
    // Upper case and blanks around a code are accepted; an unknown or empty code gives no language
    // rather than a default.
    QCOMPARE(LanguageOfCode(QStringLiteral(" UK ")), std::optional<Language>(Language::Ukrainian));
    QCOMPARE(LanguageOfCode(QStringLiteral("de")), std::nullopt);
    QCOMPARE(LanguageOfCode(QString()), std::nullopt);
    QCOMPARE(LanguageCode(Language::English), QStringLiteral("en"));
    // --lang wins over a kept choice; the kept choice over the system's.
    KeepLanguage(Language::English);
    QCOMPARE(StartLanguage(Language::Ukrainian), Language::Ukrainian);
    QCOMPARE(StartLanguage(std::nullopt), Language::English);
    // Writes past KeepLanguage, straight to the stored value, because a code of no known language
    // cannot be kept through the typed function. Such a value has to read as no choice at all.
    QSettings(QStringLiteral("Kelvorn"), QStringLiteral("Kelvorn"))
        .setValue(QStringLiteral("language"), QStringLiteral("xx"));
    QCOMPARE(KeptLanguage(), std::nullopt);
}

// Opens the main, results and solution windows, notes their Ukrainian texts, switches to English
// and back, and compares. Texts must change with the language, while typed values, results and the
// state of the buttons must not.
void TestLanguages::liveSwitch() {
    CreateWindows();
    MainWindowControls ui = ControlsOf(TheMainWindow());
    RunDefaultExample(ui);
    ui.qualityButton->click();
    QTRY_VERIFY(TheResultsWindow()->isVisible());
    ControlsOf(TheResultsWindow()).solutionButton->click();
    // The solution window may not exist until its button has been pressed, so the pointer is
    // tested before the window is asked anything.
    QTRY_VERIFY(TheResultsWindow()->solutionWindow() &&
                TheResultsWindow()->solutionWindow()->isVisible());
    // A value typed after the run (the results go out of date) and one typed before stay.
    ui.userEdit->setText(QStringLiteral("Петренко І. В."));
    // What follows is read after the run and before the switch. Some of it must be unchanged in
    // English, the rest must be back in the same words when Ukrainian returns.
    const QString d3 = ui.part3Edit->text();
    const QString result = ui.setupSizeResult->text();
    const QString qualityLine = ControlsOf(TheResultsWindow()).qualityCondition->text();
    const QString calculate = ui.calculateButton->text();
    const QString resultsTitle = TheResultsWindow()->windowTitle();
    const QString solutionTitle = TheResultsWindow()->solutionWindow()->windowTitle();
    const QString fileMenu = Menu()->fileMenu->title();
    const QString surface = ui.surfaceList->currentText();

    Menu()->englishAction->trigger();
    // The current language changes at once, so a plain comparison is enough here; the controls'
    // texts below need a wait.
    QCOMPARE(CurrentLanguage(), Language::English);
    QVERIFY(Menu()->englishAction->isChecked());
    // The windows hear of the change from the event loop.
    QTRY_COMPARE(ui.calculateButton->text(), QStringLiteral("Calculated"));
    QCOMPARE(ui.measurementsBox->title(), QStringLiteral("Measurements"));
    QCOMPARE(ui.surfaceList->currentText(), QStringLiteral("external"));
    // The items' texts are replaced while the choice stays where it was; a list that was emptied
    // and refilled without care would lose it.
    QCOMPARE(ui.surfaceList->currentIndex(), 0);
    QCOMPARE(ui.methodList->currentText(), QStringLiteral("by the dial"));
    QCOMPARE(Menu()->fileMenu->title(), QStringLiteral("&File"));
    QCOMPARE(TheResultsWindow()->windowTitle(),
             QStringLiteral("Kelvorn. Set-up quality and accuracy"));
    QCOMPARE(TheResultsWindow()->solutionWindow()->windowTitle(),
             QStringLiteral("Kelvorn. Worked solution"));
    QCOMPARE(ControlsOf(TheResultsWindow()).adviceBox->title(), QStringLiteral("Advice"));
    // "Tolerance T" is 11 characters long; comparing that many leaves whatever follows in the name
    // out of the check.
    QCOMPARE(ui.toleranceResult->accessibleName().left(11), QStringLiteral("Tolerance T"));
    // Nothing typed or computed is lost: the values, the results and the run's condition line.
    QCOMPARE(ui.part3Edit->text(), d3);
    QCOMPARE(ui.userEdit->text(), QStringLiteral("Петренко І. В."));
    QCOMPARE(ui.setupSizeResult->text(), result);
    QVERIFY(ui.setupSizeResult->isVisible());
    QTRY_COMPARE(ControlsOf(TheResultsWindow()).qualityCondition->text(), qualityLine);
    // Still disabled, with the text "Calculated": changing the items' texts must not pass for a
    // new choice by the user, which would call for another calculation.
    QVERIFY(!ui.calculateButton->isEnabled());
    QVERIFY(ui.qualityButton->isEnabled());
    // A calculation in English reads the choices as the Ukrainian ones: the same results.
    ui.part3Edit->setText(d3);
    ui.calculateButton->click();
    QCOMPARE(ui.setupSizeResult->text(), result);

    Menu()->ukrainianAction->trigger();
    QTRY_COMPARE(ui.calculateButton->text(), calculate);
    QCOMPARE(TheResultsWindow()->windowTitle(), resultsTitle);
    QCOMPARE(TheResultsWindow()->solutionWindow()->windowTitle(), solutionTitle);
    QCOMPARE(Menu()->fileMenu->title(), fileMenu);
    QCOMPARE(ui.surfaceList->currentText(), surface);
    QCOMPARE(ui.setupSizeResult->text(), result);
}

// The choice is read back from the settings right after each click, so it has to be stored by the
// menu entry itself and not when the program closes. The two entries also act as a pair: ticking
// one clears the other.
void TestLanguages::menuKeepsChoice() {
    CreateWindows();
    Menu()->englishAction->trigger();
    QCOMPARE(KeptLanguage(), std::optional<Language>(Language::English));
    Menu()->ukrainianAction->trigger();
    QCOMPARE(KeptLanguage(), std::optional<Language>(Language::Ukrainian));
    QVERIFY(Menu()->ukrainianAction->isChecked());
    QVERIFY(!Menu()->englishAction->isChecked());
}

void TestLanguages::journalWindowFollows() {
    // The order of these declarations matters. They are destroyed in reverse: the window first,
    // then the journal it points to, and last the folder with the journal's file.
    QTemporaryDir dir;
    JournalLocation location;
    location.file = dir.filePath(QStringLiteral("journal.sqlite"));
    Journal journal(location);
    JournalWindow window(&journal, nullptr);
    window.show();
    // Typed text, not an item of the list. It has to survive the switch although the placeholder
    // of the same field changes.
    window.machine->setEditText(QStringLiteral("16К20"));
    const QString title = window.windowTitle();
    const QVariant header = window.findChild<QTableView*>()->model()->headerData(0, Qt::Horizontal);
    SetLanguage(Language::English);
    QTRY_COMPARE(window.windowTitle(), QStringLiteral("Set-up journal"));
    QCOMPARE(window.findChild<QTableView*>()->model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Date and time"));
    QCOMPARE(window.machine->lineEdit()->placeholderText(), QStringLiteral("all"));
    QCOMPARE(window.machine->currentText(), QStringLiteral("16К20"));
    QStringList faults = Faults(&window, Language::English);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    SetLanguage(Language::Ukrainian);
    QTRY_COMPARE(window.windowTitle(), title);
    QCOMPARE(window.findChild<QTableView*>()->model()->headerData(0, Qt::Horizontal), header);
}

void TestLanguages::everyWindowFits_data() {
    QTest::addColumn<Language>("language");
    QTest::newRow("Ukrainian") << Language::Ukrainian;
    QTest::newRow("English") << Language::English;
}

void TestLanguages::everyWindowFits() {
    QFETCH(Language, language);
    // Set before the windows are created, so they are built in the language under test. That is
    // another path than the live switch, which starts from finished Ukrainian windows.
    SetLanguage(language);
    QCoreApplication::processEvents();
    CreateWindows();
    MainWindowControls ui = ControlsOf(TheMainWindow());
    // Faults are gathered through the whole test and reported together at the end, so one run
    // shows every text that needs work instead of stopping at the first.
    QStringList faults = Faults(TheMainWindow(), language);
    faults << MenuFaults(Menu()->MenuBar(), language);
    RunDefaultExample(ui);
    // Checked again after the calculation, when labels that had no text before now hold results.
    faults << Faults(TheMainWindow(), language);
    ui.qualityButton->click();
    QTRY_VERIFY(TheResultsWindow()->isVisible());
    faults << Faults(TheResultsWindow(), language);
    // An edit after the run makes the results out of date, and the results window is measured once
    // more in that state.
    ui.part3Edit->setText(QStringLiteral("39,92"));
    faults << Faults(TheResultsWindow(), language);
    // The dialogs of the menus, each as it opens.
    LimitsDialog limits(TheMainWindow());
    // show() instead of exec() returns at once, so the open dialog can be measured right here. The
    // dialogs are local objects with the main window as parent: they are destroyed at the end of
    // the test, before cleanup destroys that parent, which would otherwise delete them itself.
    limits.show();
    faults << Faults(&limits, language);
    VariantsDialog variants(TheMainWindow());
    variants.show();
    faults << Faults(&variants, language);
    InstrumentDialog instrument(InstrumentSettings{}, TheMainWindow());
    instrument.show();
    faults << Faults(&instrument, language);
    JournalLocationDialog location(JournalLocation{}, TheMainWindow());
    location.show();
    faults << Faults(&location, language);
    // The worked solution and the chart window's title.
    ControlsOf(TheResultsWindow()).solutionButton->click();
    QTRY_VERIFY(TheResultsWindow()->solutionWindow());
    faults << Faults(TheResultsWindow()->solutionWindow(), language);
    faults << Faults(TheChartWindow(), language);
    // The methods' lists: the division list follows the method.
    for (int method = 0; method < ui.methodList->count(); ++method) {
        // Choosing a method refills the division list, so the window is measured anew for each
        // method with the items that belong to it.
        Choose(ui.methodList, method);
        faults << Faults(TheMainWindow(), language);
    }
    // The set-up size formula of an internal surface: D max in it.
    Choose(ui.surfaceList, 1);
    // An external surface has "+ 3S + 0,5T" in this place. Waiting for the minus signs makes sure
    // that the internal formula is the one measured.
    QTRY_VERIFY(ui.setupSizeFormula->text().contains(QStringLiteral("- 3S - 0,5T")));
    faults << Faults(TheMainWindow(), language);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLanguages::dialogsAndBoxesFit_data() {
    everyWindowFits_data();
}

void TestLanguages::dialogsAndBoxesFit() {
    QFETCH(Language, language);
    SetLanguage(language);
    QCoreApplication::processEvents();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    JournalLocation location;
    location.file = dir.filePath(QStringLiteral("journal.sqlite"));
    // Saved before the windows are created, so that the record made below goes to a journal in
    // this temporary folder.
    location.Save();
    CreateWindows();
    RunDefaultExample(ControlsOf(TheMainWindow()));
    QStringList faults;
    QStringList seen;
    const auto add = [&](const ModalWalk& walk) {
        faults << walk.faults;
        seen << walk.seen;
    };

    // The record's dialog, and the journal's refusal of a machine name too long to keep.
    auto* journal = TheMainWindow()->findChild<JournalActions*>(QStringLiteral("JournalActions"));
    QVERIFY(journal);
    // Counts the record dialogs met. The first, at 0, gets the long name; the message box fails
    // the name test before the counter is touched; the dialog coming back, at 1, is answered with
    // false and closed. Without the counter, the refused name would be entered again and again.
    int step = 0;
    add(WalkModals(
        language, [&] { journal->recordAction->trigger(); },
        [&](QWidget* window) {
            if (window->objectName() != QStringLiteral("RecordDialog") || step++ > 0)
                return false;
            // One character over the limit is the shortest name that must be refused.
            window->findChild<QComboBox*>(QStringLiteral("MachineEdit"))
                ->setEditText(QString(kJournalNameLimit + 1, QLatin1Char('x')));
            // This click opens the refusal box and returns after the box has been dismissed, so
            // the polling has to go on underneath while this answer is still running.
            window->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            return true;
        }));

    // A refused input file.
    const QString refused = dir.filePath(QStringLiteral("four.kelvorn.json"));
    QFile file(refused);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\n\"format\": 1,\n\"user\": \"x\",\n\"parts\": [\"1\", \"2\", \"3\", \"4\"]\n}\n");
    // Closing writes out what QFile still holds in its buffer, so that OpenFile reads the complete
    // text.
    file.close();
    add(WalkModals(language, [&] { MainMenuOf(TheMainWindow())->OpenFile(refused); }));

    // The question before a file is replaced: a name with a suffix of its own gets the document's,
    // and that file exists.
    QFile existing(dir.filePath(QStringLiteral("protocol.txt.pdf")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    // The file dialog is accepted with the proposed name. The question that follows is not a file
    // dialog, so the answer is false and the box is closed without replacing anything.
    add(WalkModals(
        language,
        [&] {
            AskSavePath(TheMainWindow(), QStringLiteral("Kelvorn"), QStringLiteral("SaveDialog"),
                        dir.filePath(QStringLiteral("protocol.txt")), {PdfKind()});
        },
        [](QWidget* window) {
            auto* dialog = qobject_cast<QFileDialog*>(window);
            // accept() is protected in QFileDialog but public in QDialog. The call goes through
            // the base class and, being virtual, still runs the file dialog's own version.
            if (dialog)
                static_cast<QDialog*>(dialog)->accept();
            return dialog != nullptr;
        }));

    // Twice, because the record dialog is active again once the refusal box over it has closed.
    QCOMPARE(seen.count(QStringLiteral("RecordDialog")), 2);
    QCOMPARE(seen.count(QStringLiteral("JournalMessageBox")), 1);
    QCOMPARE(seen.count(QStringLiteral("FileRefusedBox")), 1);
    // Record dialog, refusal box, record dialog again, refused file and the question about
    // replacing make five. The total also catches a box that was not expected, or one that did not
    // come.
    QCOMPARE(seen.size(), 5);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestLanguages::formulaRowsMakeRoom() {
    // The labels' places and sizes as the forms design them, Ukrainian: the same after the English
    // rows made room and Ukrainian came back.
    const auto geometry = [](QWidget* window) {
        // Maps each label's path to its rectangle within its parent, so that two states of a
        // window can be compared label by label.
        QMap<QString, QRect> places;
        for (const QLabel* label : window->findChildren<QLabel*>())
            places.insert(Where(label), label->geometry());
        return places;
    };
    CreateWindows();
    MainWindowControls ui = ControlsOf(TheMainWindow());
    RunDefaultExample(ui);
    ui.qualityButton->click();
    QTRY_VERIFY(TheResultsWindow()->isVisible());
    // The set-up size formula takes the surface's text.
    QTRY_COMPARE(ui.setupSizeFormula->text(), QStringLiteral("D        = D     + 3S + 0,5T"));
    // The reference for the rest of the test, taken after the run and after the formula has its
    // text, so that later differences come from the language alone.
    const QMap<QString, QRect> main = geometry(TheMainWindow());
    const QMap<QString, QRect> results = geometry(TheResultsWindow());
    // The designed places themselves.
    QWidget bare;
    Ui::MainWindow designed;
    // A bare widget built from the form alone, with no program code to move its labels. Its paths
    // match those of the running window because setupUi gives an unnamed widget the form's name.
    designed.setupUi(&bare);
    for (const QLabel* label : bare.findChildren<QLabel*>()) {
        // Two labels of the set-up size row are left out, as their places in the running window
        // may differ from the form. For the others the position is compared, not the size.
        if (label->objectName() != QStringLiteral("setupSizeToleranceIndex") &&
            label->objectName() != QStringLiteral("setupSizeResult"))
            QCOMPARE(main.value(Where(label)).topLeft(), label->pos());
    }

    SetLanguage(Language::English);
    QTRY_COMPARE(ui.calculateButton->text(), QStringLiteral("Calculated"));
    // The results window has to have changed as well before either window is measured.
    QTRY_COMPARE(ControlsOf(TheResultsWindow()).adviceBox->title(), QStringLiteral("Advice"));
    // "T = D max - D min": the subscript "max" is wider than its Ukrainian; the row moved on.
    QVERIFY(ui.toleranceMinus->x() > main.value(Where(ui.toleranceMinus)).x());
    QVERIFY(ui.toleranceResult->x() > main.value(Where(ui.toleranceResult)).x());
    QVERIFY(ui.firstTermPlus->x() > main.value(Where(ui.firstTermPlus)).x());
    // Labels of other rows stay.
    QCOMPARE(ui.deviationFormula->pos(), main.value(Where(ui.deviationFormula)).topLeft());
    QStringList faults = Faults(TheMainWindow(), Language::English);
    faults << Faults(TheResultsWindow(), Language::English);
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // Every row stays inside its group box.
    for (const QLabel* label : TheMainWindow()->findChildren<QLabel*>()) {
        // A label's geometry is in its parent's coordinates, the same as the parent's own rect(),
        // so the two compare directly. Hidden and empty labels show nothing and may lie anywhere.
        if (label->isVisibleTo(TheMainWindow()) && !label->text().isEmpty())
            QVERIFY2(label->parentWidget()->rect().contains(label->geometry()),
                     qPrintable(Where(label)));
    }

    SetLanguage(Language::Ukrainian);
    QTRY_COMPARE(ui.calculateButton->text(), QStringLiteral("Розраховано"));
    // The wait above watches the main window alone; this lets changes still queued for the results
    // window arrive before its labels are compared.
    QCoreApplication::processEvents();
    QStringList moved;
    for (const auto& [now, before] : {std::pair{geometry(TheMainWindow()), main},
                                      std::pair{geometry(TheResultsWindow()), results}}) {
        // Goes through the labels noted at the start. One that has disappeared since gives an
        // empty rectangle at 0,0 and is therefore listed as moved.
        for (auto place = before.begin(); place != before.end(); ++place) {
            if (now.value(place.key()) != place.value())
                moved << QStringLiteral("%1 at %2,%3 %4×%5, designed %6,%7 %8×%9")
                             .arg(place.key())
                             .arg(now.value(place.key()).x())
                             .arg(now.value(place.key()).y())
                             .arg(now.value(place.key()).width())
                             .arg(now.value(place.key()).height())
                             .arg(place.value().x())
                             .arg(place.value().y())
                             .arg(place.value().width())
                             .arg(place.value().height());
        }
    }
    // Lists every moved label with both rectangles, position and size, so a row that did not
    // return can be followed from end to end.
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1Char('\n'))));
}

void TestLanguages::chartLetteringFollows_data() {
    QTest::addColumn<QString>("picture");
    QTest::newRow("D min") << QStringLiteral("dMinSign");
    QTest::newRow("D max") << QStringLiteral("dMaxSign");
    QTest::newRow("D set") << QStringLiteral("setupSizeSign");
    QTest::newRow("T set") << QStringLiteral("setupToleranceSign");
}

// Compares pictures of the chart window pixel by pixel: Ukrainian, English, and Ukrainian again.
// One lettered picture is examined per row, and the last step does the same for the chart composed
// without the window.
void TestLanguages::chartLetteringFollows() {
    QFETCH(QString, picture);
    CreateWindows();
    RunDefaultExample(ControlsOf(TheMainWindow()));
    TheChartWindow()->show();
    // One fixed pixel format for every grab, so that single pixels and whole images can be
    // compared.
    const auto grab = [] {
        return TheChartWindow()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The area taken up by all five lettered pictures, not just the one under test, since the
    // others change with the language at the same time.
    const auto lettered = [] {
        QRegion region;
        for (const char* name :
             {"dMinSign", "dMaxSign", "setupSizeSign", "setupToleranceSign", "toleranceSign"})
            region +=
                TheChartWindow()->findChild<WorkpieceImage*>(QString::fromLatin1(name))->geometry();
        return region;
    };
    auto* label = TheChartWindow()->findChild<WorkpieceImage*>(picture);
    QVERIFY(label);
    const QImage ukrainian = grab();
    QRegion letters = lettered();
    const QRect place = label->geometry();

    SetLanguage(Language::English);
    QTRY_VERIFY(label->PictureFile().contains(QStringLiteral("/en/")));
    const QImage english = grab();
    // A picture may have another size in English, so the area allowed to differ is the union of
    // the places in both languages.
    letters += lettered();
    // The label's place shows other lettering; everything else is drawn as before.
    int differing = 0;
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = place.left(); x <= place.right(); ++x)
            differing += ukrainian.pixel(x, y) != english.pixel(x, y) ? 1 : 0;
    }
    // At least 20 pixels must differ, so a stray pixel or two does not pass for new lettering.
    QVERIFY2(differing >= 20, qPrintable(QString::number(differing)));
    for (int y = 0; y < english.height(); ++y) {
        for (int x = 0; x < english.width(); ++x) {
            // Outside the lettering, a single changed pixel fails the test, and its position is
            // given.
            if (!letters.contains(QPoint(x, y)) && ukrainian.pixel(x, y) != english.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 changed").arg(x).arg(y)));
        }
    }
    // The document's and the command line's chart letters alike.
    const TSetupData record = DefaultRecord(SurfaceExternal);
    // Composed while English is in force. ComposeChart is given no language, so the same record
    // and surface below can differ by the current language alone.
    const QImage composedEnglish = ComposeChart(record, SurfaceExternal);

    SetLanguage(Language::Ukrainian);
    QTRY_VERIFY(!label->PictureFile().contains(QStringLiteral("/en/")));
    QCOMPARE(label->geometry(), place);
    // The whole window has to return to the very same pixels, so nothing of the English lettering
    // may stay behind.
    QCOMPARE(grab(), ukrainian);
    const QImage composed = ComposeChart(record, SurfaceExternal);
    // The place is in window coordinates, while the composed image starts at the chart's origin
    // within the window. Subtracting the origin converts it: with an origin at 20, a label at x
    // 120 lies at x 100 in the image.
    const QRect composedPlace = place.translated(-ChartBitmapOrigin);
    QVERIFY(composed.copy(composedPlace) != composedEnglish.copy(composedPlace));
}

int main(int argc, char** argv) {
    // Comes before the application object, because Qt chooses its screen platform when that object
    // is constructed. The fixed size keeps the measurements independent of the real screen.
    UseOffscreenScreen(1920, 1080);
    // Numbers and dates follow this locale by default, so the tests do not depend on the settings
    // of the machine they run on.
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    // Has to exist before any widget is created, and it outlives the test object declared after
    // it.
    KelvornApplication app(argc, argv);
    TestLanguages test;
    // The result is the number of failed tests, so the program's exit code is 0 when all pass.
    return QTest::qExec(&test, argc, argv);
}

#include "test_languages.moc"
