// The main window in use, end to end through its real controls: a run with the default inputs,
// bad inputs, the optional fields, the methods' division lists, the surface kind, cancelling and
// clearing, and Enter. The locale is Ukrainian, so numbers show a decimal comma.

#include "core/FloatingPointError.h"
#include "tests/support/Choose.h"
#include "tests/support/FaceColour.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/OffscreenScreen.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "texts/Language.h"
#include "windows/Application.h"
#include "windows/ChartWindow.h"
#include "windows/Colours.h"
#include "windows/ControlNote.h"
#include "windows/MainMenu.h"
#include "windows/MainWindow.h"
#include "windows/ResultsWindow.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <QtTest>

#include <cmath>

namespace {

// Looks the controls up afresh at every call. The windows are destroyed and built again around
// each test, so a set of control pointers kept from one test to the next would dangle.
MainWindowControls Main() {
    return ControlsOf(TheMainWindow());
}
ResultsWindowControls Results() {
    return ControlsOf(TheResultsWindow());
}

// Lets queued work run: the check boxes' chain settles once the event loop runs.
void Settle() {
    QCoreApplication::processEvents();
}

// The selections the default example needs: external surface, the dial with the 0,05 division,
// and a user name.
void ChooseDefaultExample() {
    // The order matters: choosing a method refills the division list and leaves it without a
    // selection, so a division chosen before the method would be lost. Index 1 of the first
    // method's list is the 0,05 division.
    Choose(Main().surfaceList, 0);
    Choose(Main().methodList, 0);
    Choose(Main().divisionList, 1);
    Main().userEdit->setText(QStringLiteral("Петренко"));
}

// Whether the field's face, as drawn, shows the colour of a refused input.
bool Painted(QWidget* control) {
    // The comparison is exact, so a blended or slightly different shade counts as not painted.
    return FaceColour(control) == ToQColor(clInputError);
}

// Gathers the controls whose error colour the tests examine, both required and optional ones. The
// order is not the tab order, so a test of the focus must not rely on it. Callers compare by
// object name.
QList<QWidget*> InputControls() {
    MainWindowControls ui = Main();
    return {ui.userEdit,   ui.surfaceList, ui.dMinEdit,  ui.dMaxEdit,   ui.part1Edit,
            ui.part2Edit,  ui.part3Edit,   ui.part4Edit, ui.part5Edit,  ui.part6Edit,
            ui.part7Edit,  ui.part8Edit,   ui.part9Edit, ui.part10Edit, ui.divisionEdit,
            ui.methodList, ui.divisionList};
}

// These labels are shown by a complete run and hidden by any change of input, all together. The
// two Verify helpers below go through this list, so a new result label has to be added here to be
// covered.
QList<QLabel*> ResultLabels() {
    MainWindowControls ui = Main();
    return {ui.toleranceResult,
            ui.deviationResult,
            ui.measurementErrorResult,
            ui.calculationErrorResult,
            ui.setupToleranceResult,
            ui.setupSizeResult,
            ui.meanResult};
}

// The state before a run, after a refused run and after any change of input. A failing QVERIFY
// returns only from this helper: the test is marked as failed, but its own remaining lines still
// run.
void VerifyNotCalculated() {
    QVERIFY(Main().calculateButton->isEnabled());
    QCOMPARE(Main().calculateButton->text(), QStringLiteral("Розрахувати"));
    QVERIFY(Main().calculateButton->icon().isNull());
    QVERIFY(!Main().qualityButton->isEnabled());
    QVERIFY(!Main().chartButton->isEnabled());
    // isHidden() asks whether the label itself was hidden. Unlike isVisible(), it does not depend
    // on whether the parents are on the screen.
    for (QLabel* label : ResultLabels())
        QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
}

// The exact opposite of VerifyNotCalculated. The calculate button is disabled while the results
// match the inputs, so a calculated window offers a new run only after something has changed.
void VerifyCalculated() {
    QVERIFY(!Main().calculateButton->isEnabled());
    QCOMPARE(Main().calculateButton->text(), QStringLiteral("Розраховано"));
    QVERIFY(!Main().calculateButton->icon().isNull());
    QVERIFY(Main().qualityButton->isEnabled());
    QVERIFY(Main().chartButton->isEnabled());
    for (QLabel* label : ResultLabels())
        QVERIFY2(!label->isHidden(), qPrintable(label->objectName()));
}

// A choice made through the list's popup, as the user clicks it.
void ChooseInPopup(QComboBox* combo, int index) {
    // Goes through the real popup, so that the list sees a user's click even when the clicked item
    // is the one already selected. The waits are needed because the popup opens and closes through
    // the event loop. The index must name an existing item, or there is no rectangle to click in.
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!view->isVisible());
}

// A turn of the mouse wheel over the middle of a widget, one notch towards the user.
void TurnWheel(QWidget* widget) {
    // Qt counts the wheel in eighths of a degree, so a notch of 15 degrees is 120, negative when
    // turned towards the user. The event goes straight to the widget, whether or not it has the
    // focus, and that is what the wheel test needs.
    const QPoint centre = widget->rect().center();
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// The share of a grabbed widget's pixels that have exactly this colour.
double ShareOfColour(QWidget* widget, const QColor& colour, const QRect& area = QRect()) {
    // RGB32 has no transparency, so every pixel compares as an opaque colour. The area is given in
    // the widget's own coordinates, which match the image's pixels only on a screen with a scale
    // factor of 1.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r = area.isNull() ? image.rect() : area;
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    // The cast comes before the division, or whole numbers would be divided and nearly every share
    // would become 0. For example, 50 matching pixels in an area of 20 by 10 give 0.25. The area
    // must hold at least one pixel.
    return double(count) / (r.width() * r.height());
}

// Asks Qt's accessibility layer for the name, as a screen reader would. A widget without an
// interface, or a null one, gives an empty string, so a misspelt object name fails the comparison
// instead of crashing.
QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// Rounds a half to the nearest even number, under the default rounding mode: 10.5 gives 10 and
// 11.5 gives 12, where the usual rounding would give 11 and 12. The positions of centred labels
// are expected to follow this rule, and otherwise they would differ by a pixel at odd widths.
int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

// QtTest calls each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name, which then runs once for each row. init and cleanup go around every
// such run, so no row sees the fields or results of another.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void defaultRun();
    void internalSurfaceFormula();
    void badInputs_data();
    void badInputs();
    void optionalFieldChain();
    void partsCountFollowsOptionalFields();
    void methodChangesDivisionList();
    void runRightAfterMethodChangeStopsOnDivision();
    void rigidStopIgnoresHiddenDivisionList();
    void anyChangeCancelsResults_data();
    void anyChangeCancelsResults();
    void clearFields();
    void enterAfterFirstRun();
    void floatingPointErrorChangesNothing();
    void calculationErrorDoesNotUnwindThroughQt();
    void listErrorColourOnScreen_data();
    void listErrorColourOnScreen();
    void reChoosingSelectedItemChangesNothing_data();
    void reChoosingSelectedItemChangesNothing();
    void focusAfterRun_data();
    void focusAfterRun();
    void wheelChangesOnlyFocusedList();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void firstStoppedRunExplainsItself();
    void listPopupInNormalColours_data();
    void listPopupInNormalColours();
    void tooltipSaysWhatIsWrong_data();
    void tooltipSaysWhatIsWrong();
    void staleResultsWindow();
    void accessibleNames_data();
    void accessibleNames();
    void qtTextsAreUkrainian();
    void pasteFromSpreadsheet_data();
    void pasteFromSpreadsheet();
    void pasteThroughContextMenu();
    void dropKeepsFirstCell();
};

void TestMainWindow::init() {
    CreateWindows();
    // Clicks, focus and grabbed images need a window that is really on the screen. If the wait
    // fails here, QtTest skips the test itself.
    QVERIFY(QTest::qWaitForWindowExposed(TheMainWindow()));
}

void TestMainWindow::cleanup() {
    // QtTest calls this after a failed test too, so a test that returned early leaves no windows
    // behind for the next one.
    DestroyWindows();
}

// Follows one complete run through everything it touches: the buttons, the result labels and their
// accessible names, the results window and the stored record. The other tests reuse these numbers
// as the known outcome of the default example.
void TestMainWindow::defaultRun() {
    ChooseDefaultExample();
    VerifyNotCalculated();
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);

    for (QWidget* control : InputControls())
        QVERIFY2(!Painted(control), qPrintable(control->objectName()));
    VerifyCalculated();
    // The expected numbers can be followed by hand. The limits give 40 - 39,84 = 0,160. The six
    // diameters add up to 239,55, and a sixth of that is the mean 39,925. With 0,0160 for S and
    // 0,061 for the setup tolerance, the setup size is 39,84 + 0,048 + 0,0305, about 39,918.
    QCOMPARE(Main().toleranceResult->text(), QStringLiteral("= 0,160 мм"));
    QCOMPARE(Main().deviationResult->text(), QStringLiteral("= 0,0160 мм"));
    QCOMPARE(Main().measurementErrorResult->text(), QStringLiteral("= ± 0,050 мм"));
    QCOMPARE(Main().calculationErrorResult->text(), QStringLiteral("= 0,0065 мм"));
    QCOMPARE(Main().setupToleranceResult->text(), QStringLiteral("= 0,061 мм"));
    QCOMPARE(Main().setupSizeResult->text(), QStringLiteral("= 39,918 мм"));
    QCOMPARE(Main().meanResult->text(), QStringLiteral("= 39,925 мм"));
    // Screen readers read each result by its name and value.
    QCOMPARE(AccessibleName(Main().toleranceResult), QStringLiteral("Допуск T = 0,160 мм"));
    QCOMPARE(AccessibleName(Main().calculationErrorResult),
             QStringLiteral("Похибка розрахунку ε розр = 0,0065 мм"));
    QCOMPARE(AccessibleName(Main().meanResult),
             QStringLiteral("Середній розмір пробних деталей D̄ = 39,925 мм"));
    // Labels size themselves to their text.
    QCOMPARE(Main().toleranceResult->width(), Main().toleranceResult->sizeHint().width());

    ResultsWindowControls r = Results();
    // The outer numbers lie one setup tolerance to either side of the setup size: 39,918 less
    // 0,061 and 39,918 plus 0,061. They come from unrounded values, so the lower one reads 39,858
    // and not 39,857.
    QCOMPARE(r.qualityCondition->text(), QStringLiteral("39,858 < 39,925 < 39,979"));
    // The label is centred in its box by its current width, so its x depends on the text. Dividing
    // by 2.0 keeps the halves, which RoundEven then settles in one step.
    QCOMPARE(r.qualityCondition->x(),
             RoundEven(r.qualityBox->width() / 2.0 - r.qualityCondition->width() / 2.0));
    QCOMPARE(r.accuracyCondition->text(), QStringLiteral("0,397 < 2,570"));
    // This label is centred on the fixed x of 132, not on the middle of its box as the verdict
    // below it is.
    QCOMPARE(r.accuracyCondition->x(), RoundEven(132 - r.accuracyCondition->width() / 2.0));
    QCOMPARE(r.qualityVerdict->text(),
             QStringLiteral("Унова виконується, отже налагоджування якісне!"));
    QCOMPARE(FontColour(r.qualityVerdict), QColor(0, 128, 0));
    QVERIFY(!r.qualityVerdict->isHidden());
    QCOMPARE(r.qualityVerdict->x(),
             RoundEven(r.qualityBox->width() / 2.0 - r.qualityVerdict->width() / 2.0));
    QCOMPARE(r.accuracyVerdict->text(),
             QStringLiteral("Умова виконується, отже точність налагоджування достатня!"));
    QCOMPARE(FontColour(r.accuracyVerdict), QColor(0, 128, 0));
    QVERIFY(!r.accuracyVerdict->isHidden());
    QCOMPARE(r.accuracyVerdict->x(),
             RoundEven(r.accuracyBox->width() / 2.0 - r.accuracyVerdict->width() / 2.0));

    // Five required diameters and D6, whose box is checked from the start.
    QCOMPARE(TheMainWindow()->setupData().N, 6);
    // QCOMPARE on doubles allows a tiny relative difference, about one part in 10^12. This checks
    // the calculation far more closely than the three decimals on the label do.
    QCOMPARE(TheMainWindow()->setupData().D_nalag, 39.918369347896636);

    // The results window opens from its button and shows the run.
    QTest::mouseClick(Main().qualityButton, Qt::LeftButton);
    QVERIFY(TheResultsWindow()->isVisible());
    TheResultsWindow()->close();
}

void TestMainWindow::internalSurfaceFormula() {
    // External first, then internal: the formula, its subscript and the result follow at once.
    Choose(Main().surfaceList, 0);
    // The gaps in the formula leave room for the subscripts, which are labels of their own. The
    // limit's subscript changes with the surface kind: нм for the external one, нб for the
    // internal one.
    QCOMPARE(Main().setupSizeFormula->text(), QStringLiteral("D        = D     + 3S + 0,5T"));
    QCOMPARE(Main().setupSizeLimitIndex->text(), QStringLiteral("нм"));
    QCOMPARE(Main().setupSizeToleranceIndex->x(), 187);
    QCOMPARE(Main().setupSizeResult->x(), 220);

    Choose(Main().surfaceList, 1);
    QCOMPARE(Main().setupSizeFormula->text(), QStringLiteral("D        = D     - 3S - 0,5T"));
    QCOMPARE(Main().setupSizeLimitIndex->text(), QStringLiteral("нб"));
    // Everything to the right of the sign moves left by the same 8 pixels: the subscript from 187
    // to 179 and the result from 220 to 212. If only one of them moved, the line would no longer
    // fit together.
    QCOMPARE(Main().setupSizeToleranceIndex->x(), 179);
    QCOMPARE(Main().setupSizeResult->x(), 212);

    Choose(Main().methodList, 0);
    Choose(Main().divisionList, 1);
    Main().userEdit->setText(QStringLiteral("Петренко"));
    Main().calculateButton->click();
    // The same data from the other limit: 40 - 0,048 - 0,0304 is about 39,922. The two setup
    // sizes, 39,918 and 39,922, lie at equal distances from 39,92, the middle of the limits.
    QCOMPARE(Main().setupSizeResult->text(), QStringLiteral("= 39,922 мм"));
    QCOMPARE(Results().accuracyCondition->text(), QStringLiteral("0,202 < 2,570"));
}

// Each row changes the default example and names all controls that the run must then paint. The
// lists have to be complete, because the test also fails on a painted control that is not named.
// The first name decides whether the typing check applies.
void TestMainWindow::badInputs_data() {
    QTest::addColumn<QStringList>("changes"); // "Control=text", or "Control=#index" for a list
    QTest::addColumn<QStringList>("painted");

    QTest::newRow("empty user field") << QStringList{"userEdit="} << QStringList{"userEdit"};
    QTest::newRow("no surface kind")
        << QStringList{"surfaceList=#-1"} << QStringList{"surfaceList"};
    // Without a method there is no division to choose either, so both lists are expected to be
    // refused.
    QTest::newRow("no method") << QStringList{"methodList=#-1", "divisionList=#-1"}
                               << QStringList{"methodList", "divisionList"};
    QTest::newRow("trailing blank in D1")
        << QStringList{"part1Edit=39,87 "} << QStringList{"part1Edit"};
    // An optional field is examined like the required ones as long as its box is checked, and D6
    // starts checked.
    QTest::newRow("bad optional D6") << QStringList{"part6Edit=abc"} << QStringList{"part6Edit"};
    QTest::newRow("empty division value")
        << QStringList{"divisionEdit="} << QStringList{"divisionEdit"};
    // Each limit is a good number by itself; only their order is wrong, so both fields are
    // painted.
    QTest::newRow("limits swapped")
        << QStringList{"dMinEdit=40", "dMaxEdit=39,84"} << QStringList{"dMinEdit", "dMaxEdit"};
    // 1e400 is written as a proper number but exceeds the largest double, about 1.8e308.
    QTest::newRow("limit too large for a number")
        << QStringList{"dMaxEdit=1e400"} << QStringList{"dMaxEdit"};
    // One run has to report every fault, not stop at the first. The untouched fields in between
    // must stay unpainted.
    QTest::newRow("all at once") << QStringList{"userEdit=",         "surfaceList=#-1",
                                                "dMinEdit=39,,84",   "part5Edit=3 9",
                                                "part6Edit=",        "divisionList=#-1",
                                                "divisionEdit=0,05 "}
                                 << QStringList{"userEdit",    "surfaceList", "dMinEdit",
                                                "part5Edit",   "part6Edit",   "divisionList",
                                                "divisionEdit"};
}

void TestMainWindow::badInputs() {
    QFETCH(QStringList, changes);
    QFETCH(QStringList, painted);

    ChooseDefaultExample();
    // Splits each entry at its first equals sign: "surfaceList=#-1" gives the name surfaceList and
    // the value "#-1", and mid(1) drops the # to leave -1, which clears the selection. A name that
    // is not a list is taken for an edit, so it must exist, or the null pointer is used.
    const auto apply = [](const QStringList& list) {
        for (const QString& change : list) {
            const QString name = change.section(QLatin1Char('='), 0, 0);
            const QString value = change.section(QLatin1Char('='), 1);
            if (auto* combo = TheMainWindow()->findChild<QComboBox*>(name))
                combo->setCurrentIndex(value.mid(1).toInt());
            else
                TheMainWindow()->findChild<QLineEdit*>(name)->setText(value);
        }
    };
    apply(changes);
    // Taken after the changes but before the run, so the comparison below shows that the refused
    // run itself wrote nothing to the record.
    const TSetupData before = TheMainWindow()->setupData();
    Main().calculateButton->click();

    for (QWidget* control : InputControls()) {
        // Compares in both directions: a named control that is not painted fails, and so does a
        // painted one that is not named.
        QCOMPARE(Painted(control), painted.contains(control->objectName()));
    }
    VerifyNotCalculated();
    QVERIFY(Results().qualityVerdict->isHidden());
    // The text the label has in a newly created results window. Finding it here shows that the
    // refused run did not reach that window.
    QCOMPARE(Results().qualityCondition->text(), QStringLiteral("52 < 65 <70"));
    QCOMPARE(TheMainWindow()->setupData().T, before.T);

    // Typing in a painted edit does not whiten it; an accepted run does.
    QLineEdit* edit = TheMainWindow()->findChild<QLineEdit*>(painted.first());
    // The pointer is null when the first painted control is a list, and the user field is left out
    // of this check.
    if (edit && edit != Main().userEdit) {
        edit->setText(edit->text() + QLatin1Char('x'));
        QVERIFY(Painted(edit));
    }
    // Putting the defaults back, the next run accepts and repaints every field.
    const QMap<QString, QString> defaults{{"userEdit", "Петренко"}, {"surfaceList", "#0"},
                                          {"methodList", "#0"},     {"divisionList", "#1"},
                                          {"part1Edit", "39,87"},   {"part5Edit", "39,97"},
                                          {"part6Edit", "39,96"},   {"divisionEdit", "0,05"},
                                          {"dMinEdit", "39,84"},    {"dMaxEdit", "40"}};
    // Only the painted controls are put back, since the others still hold their defaults. The
    // entries keep the order of the painted list, which names the method before the division; the
    // other way round, the method would clear the division again. Each name that a row paints
    // needs an entry in the map above.
    QStringList fixes;
    for (const QString& name : painted)
        fixes << name + QLatin1Char('=') + defaults.value(name);
    apply(fixes);
    Main().calculateButton->click();
    for (QWidget* control : InputControls())
        QVERIFY2(!Painted(control), qPrintable(control->objectName()));
    VerifyCalculated();
}

// The optional fields D6 to D10 form a chain in which each box depends on the one before it.
// Switching on travels along it through the event loop, while switching off has to reach the end
// at once.
void TestMainWindow::optionalFieldChain() {
    // part6Check starts checked, so part7Check becomes usable once the event loop runs.
    QTRY_VERIFY_WITH_TIMEOUT(Main().part7Check->isEnabled(), 1000);

    // Checking a box gives an empty, enabled field in the window colour.
    Main().part7Check->setChecked(true);
    QVERIFY(Main().part7Edit->isEnabled());
    QVERIFY(Main().part7Edit->text().isEmpty());
    QCOMPARE(ControlColour(Main().part7Edit), clWindow());
    // setChecked works on a disabled box too, so there is no need to wait until each box has
    // become usable before checking the next one.
    Main().part8Check->setChecked(true);
    Main().part9Check->setChecked(true);
    Main().part10Check->setChecked(true);
    for (QLineEdit* edit :
         {Main().part7Edit, Main().part8Edit, Main().part9Edit, Main().part10Edit})
        edit->setText(QStringLiteral("39,9"));

    // Unchecking the first box switches the whole chain off at once.
    Main().part6Check->setChecked(false);
    // No event loop runs between the unchecking and these checks, so a chain that switched off by
    // queued steps would fail here.
    for (QCheckBox* box :
         {Main().part7Check, Main().part8Check, Main().part9Check, Main().part10Check}) {
        QVERIFY2(!box->isChecked() && !box->isEnabled(), qPrintable(box->objectName()));
    }
    // The fields are emptied as well as disabled, so an old number cannot come back when a box is
    // checked again. The button-face colour marks them as unusable.
    for (QLineEdit* edit : {Main().part6Edit, Main().part7Edit, Main().part8Edit, Main().part9Edit,
                            Main().part10Edit}) {
        QVERIFY2(!edit->isEnabled() && edit->text().isEmpty(), qPrintable(edit->objectName()));
        QCOMPARE(ControlColour(edit), clBtnFace());
    }
}

void TestMainWindow::partsCountFollowsOptionalFields() {
    ChooseDefaultExample();
    // part7Check becomes usable only after the event loop has run.
    Settle();
    Main().part7Check->setChecked(true);
    Main().part7Edit->setText(QStringLiteral("39,93"));
    Main().calculateButton->click();
    QCOMPARE(TheMainWindow()->setupData().N, 7);

    // Unchecking D6 also takes D7 away, so the count falls from 7 to 5, not to 6.
    Main().part6Check->setChecked(false);
    Settle();
    Main().calculateButton->click();
    VerifyCalculated();
    QCOMPARE(TheMainWindow()->setupData().N, 5);
    // The record counts from 0, so D[5] is D6 and D[6] is D7. The previous run stored 39,96 and
    // 39,93 there; they must be back at zero, or old diameters would stay in the record beyond the
    // first five.
    QCOMPARE(TheMainWindow()->setupData().D[5], 0.0);
    QCOMPARE(TheMainWindow()->setupData().D[6], 0.0);
}

// Walks through the three methods. The first has three divisions, the second two, and the third
// none, so its list is hidden. The method list moves up from 40 to 27 to make room whenever the
// division list is shown.
void TestMainWindow::methodChangesDivisionList() {
    QVERIFY(Main().divisionList->isHidden());
    QVERIFY(Main().divisionListLabel->isHidden());
    QCOMPARE(Main().methodList->y(), 40);

    Choose(Main().methodList, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!Main().divisionList->isHidden(), 1000);
    QVERIFY(!Main().divisionListLabel->isHidden());
    QCOMPARE(Main().methodList->y(), 27);
    QCOMPARE(Main().divisionList->count(), 3);
    QCOMPARE(Main().divisionList->itemText(2), QStringLiteral("0,1 - 0,5"));
    // A refilled list has nothing selected. The user has to choose a division for the new method,
    // and a run without one is refused.
    QCOMPARE(Main().divisionList->currentIndex(), -1);

    Choose(Main().divisionList, 2);
    Choose(Main().methodList, 1);
    // The list follows the new method at once, with no division chosen.
    QCOMPARE(Main().divisionList->count(), 2);
    QCOMPARE(Main().divisionList->currentIndex(), -1);
    QTRY_COMPARE_WITH_TIMEOUT(Main().divisionList->count(), 2, 1000);
    QCOMPARE(Main().divisionList->itemText(0), QStringLiteral("0,01"));
    QCOMPARE(Main().divisionList->itemText(1), QStringLiteral("0,002"));
    QCOMPARE(Main().divisionList->currentIndex(), -1);

    Choose(Main().methodList, 2);
    QTRY_VERIFY_WITH_TIMEOUT(Main().divisionList->isHidden(), 1000);
    QVERIFY(Main().divisionListLabel->isHidden());
    QCOMPARE(Main().divisionList->count(), 0);
    QCOMPARE(Main().methodList->y(), 40);
}

// The division chosen for the old method must not be carried over to the new one. The run
// therefore stops on the division list until a choice is made from the new items.
void TestMainWindow::runRightAfterMethodChangeStopsOnDivision() {
    ChooseDefaultExample();
    Main().calculateButton->click();
    VerifyCalculated();
    Choose(Main().methodList, 1);
    Settle();
    Main().calculateButton->click();
    VerifyNotCalculated();
    QVERIFY(Painted(Main().divisionList));
    Choose(Main().divisionList, 0);
    Main().calculateButton->click();
    VerifyCalculated();
    QVERIFY(!Painted(Main().divisionList));
    // The value in the record belongs to the second method with its first division, which shows
    // that the accepted run used the new choices and not those of the first run.
    QCOMPARE(TheMainWindow()->setupData().E_reg, 0.0125);
}

void TestMainWindow::rigidStopIgnoresHiddenDivisionList() {
    ChooseDefaultExample();
    // The division list is first painted by a refused run. Its colour can then show whether the
    // later run, with the list hidden, touched it.
    Main().divisionList->setCurrentIndex(-1);
    Main().calculateButton->click();
    QVERIFY(Painted(Main().divisionList));

    Choose(Main().methodList, 2);
    Settle();
    Main().calculateButton->click();
    VerifyCalculated();
    QCOMPARE(TheMainWindow()->setupData().E_reg, 0.035);
    // Hidden, so neither examined nor repainted.
    QVERIFY(Painted(Main().divisionList));
}

// One row for each kind of input: required and optional diameters, the division value, both
// limits, the user name, a check box and the three lists. The fields D7 to D10 are absent because
// they start disabled and could not take a key.
void TestMainWindow::anyChangeCancelsResults_data() {
    QTest::addColumn<QString>("control");
    for (const char* name :
         {"part1Edit", "part5Edit", "part6Edit", "divisionEdit", "dMinEdit", "dMaxEdit", "userEdit",
          "part6Check", "methodList", "divisionList", "surfaceList"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMainWindow::anyChangeCancelsResults() {
    QFETCH(QString, control);
    ChooseDefaultExample();
    Main().calculateButton->click();
    QTest::mouseClick(Main().qualityButton, Qt::LeftButton);
    VerifyCalculated();

    // The object is looked up without its type, and the casts below choose the gesture a user
    // would make for that kind of control.
    QObject* target = TheMainWindow()->findChild<QObject*>(control);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_1);
    } else if (auto* box = qobject_cast<QCheckBox*>(target)) {
        // A check box reacts only to clicks on its mark and its text. A point near the left edge
        // hits the mark, while the middle of a wide box could miss both.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    } else if (auto* combo = qobject_cast<QComboBox*>(target)) {
        // Always picks an item other than the current one, since choosing the same item again is
        // not a change.
        Choose(combo, combo->currentIndex() == 0 ? 1 : 0);
    }
    // Checked without letting the event loop run first, so the results have to be withdrawn within
    // the change itself.
    VerifyNotCalculated();
    // The results window stays open with the previous run.
    QVERIFY(TheResultsWindow()->isVisible());
    QCOMPARE(Results().qualityCondition->text(), QStringLiteral("39,858 < 39,925 < 39,979"));
    QVERIFY(!Results().qualityVerdict->isHidden());
    QVERIFY(!Results().accuracyVerdict->isHidden());
    TheResultsWindow()->close();
}

// The button empties only the diameters. The limits, the division value, the user name and the
// three lists keep what the user entered, so that the next series of parts can be typed in
// directly.
void TestMainWindow::clearFields() {
    ChooseDefaultExample();
    Main().calculateButton->click();
    QTest::mouseClick(Main().clearButton, Qt::LeftButton);

    for (QLineEdit* edit : TheMainWindow()->partEdits())
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    // D6 is emptied but stays switched on; its check box is not touched. A run right after
    // clearing would therefore find D6 empty too.
    QVERIFY(Main().part6Edit->isEnabled());
    QCOMPARE(Main().dMinEdit->text(), QStringLiteral("39,84"));
    QCOMPARE(Main().dMaxEdit->text(), QStringLiteral("40"));
    QCOMPARE(Main().divisionEdit->text(), QStringLiteral("0,05"));
    QCOMPARE(Main().userEdit->text(), QStringLiteral("Петренко"));
    QCOMPARE(Main().surfaceList->currentIndex(), 0);
    QCOMPARE(Main().methodList->currentIndex(), 0);
    QCOMPARE(Main().divisionList->currentIndex(), 1);
    VerifyNotCalculated();
    // Only the quality verdict is hidden.
    QVERIFY(Results().qualityVerdict->isHidden());
    QVERIFY(!Results().accuracyVerdict->isHidden());
    QCOMPARE(Results().accuracyCondition->text(), QStringLiteral("0,397 < 2,570"));
}

void TestMainWindow::enterAfterFirstRun() {
    ChooseDefaultExample();
    Main().part1Edit->setFocus();
    // Before any run Enter does nothing.
    QTest::keyClick(Main().part1Edit, Qt::Key_Return);
    VerifyNotCalculated();

    // The first run has to come from the button. From then on, Enter in a field repeats it.
    Main().calculateButton->click();
    VerifyCalculated();
    Main().part1Edit->setText(QStringLiteral("39,88"));
    VerifyNotCalculated();
    QTest::keyClick(Main().part1Edit, Qt::Key_Return);
    VerifyCalculated();
    // Proves that Enter started a real run with the changed D1, and did not merely show the old
    // labels again.
    QCOMPARE(TheMainWindow()->setupData().D[0], 39.88);
    // The key on the number pad counts as well. Here the results are already current, and pressing
    // it leaves them so.
    QTest::keyClick(Main().part1Edit, Qt::Key_Enter);
    VerifyCalculated();
}

// Equal diameters have no spread, and the calculation ends in a division by zero. The inputs are
// all valid, so this is an error of the run and not of a field: the test checks that the old
// results and the record survive it.
void TestMainWindow::floatingPointErrorChangesNothing() {
    ChooseDefaultExample();
    Main().calculateButton->click();
    QTest::mouseClick(Main().qualityButton, Qt::LeftButton);
    // Paints D6 first, so that it can be seen below whether the failing run still clears the marks
    // of the accepted fields.
    Main().part6Edit->setText(QStringLiteral("x"));
    Main().calculateButton->click();
    QVERIFY(Painted(Main().part6Edit));

    for (QLineEdit* edit : TheMainWindow()->partEdits()) {
        // Only the fields in use are filled; writing into a disabled one would break the rule that
        // it is empty.
        if (edit->isEnabled())
            edit->setText(QStringLiteral("39,9"));
    }
    const TSetupData before = TheMainWindow()->setupData();
    // Must exist before the click. The message box is modal and keeps the click from returning, so
    // something already waiting has to answer it and note down its texts.
    ModalAnswer box;
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    QVERIFY2(box.answered(), qPrintable(box.failure()));
    const QString message = box.text;
    const QString explanation = box.informativeText;
    // The message stays as it is; a Ukrainian explanation says what to do.
    QCOMPARE(message, QStringLiteral("Floating point division by zero."));
    QVERIFY2(explanation.contains(QStringLiteral("виміряні діаметри однакові")),
             qPrintable(explanation));

    // The inputs were all accepted, so every examined field is repainted (D6 now holds a number);
    // no result label, button, results window or record changed.
    VerifyNotCalculated();
    QVERIFY(!Painted(Main().part6Edit));
    QVERIFY(Main().part6Edit->toolTip().isEmpty());
    QCOMPARE(Results().qualityCondition->text(), QStringLiteral("39,858 < 39,925 < 39,979"));
    QCOMPARE(FontColour(Results().qualityVerdict), QColor(0, 128, 0));
    // The record still holds D1 of the last complete run, not the 39,9 that the failing run was
    // given.
    QCOMPARE(TheMainWindow()->setupData().D[0], before.D[0]);
    QCOMPARE(TheMainWindow()->setupData().T, before.T);
    // The program carries on.
    Main().part1Edit->setText(QStringLiteral("39,87"));
    Main().calculateButton->click();
    VerifyCalculated();
    TheResultsWindow()->close();
}

// The error is shown from inside the click handler: no exception leaves the button's signal, so
// none passes through Qt's own frames (which skip their clean-up when unwound).
void TestMainWindow::calculationErrorDoesNotUnwindThroughQt() {
    ChooseDefaultExample();
    for (QLineEdit* edit : TheMainWindow()->partEdits()) {
        if (edit->isEnabled())
            edit->setText(QStringLiteral("39,9"));
    }
    // Prepared before the click for the same reason as in the test above: the click does not
    // return until the message box is answered.
    ModalAnswer box;
    bool escaped = false;
    try {
        // click() calls the connected handler directly, so an exception that left the handler
        // would arrive in the catch below. The flag is checked after the block, so the failure is
        // reported from the test's normal path.
        Main().calculateButton->click();
    } catch (const FloatingPointError&) {
        escaped = true;
    }
    QVERIFY(!escaped);
    QVERIFY2(box.answered(), qPrintable(box.failure()));
    QCOMPARE(box.text, QStringLiteral("Floating point division by zero."));
    VerifyNotCalculated();
}

void TestMainWindow::listErrorColourOnScreen_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("choice"); // the item that makes the run complete again
    QTest::newRow("surface kind") << "surfaceList" << 0;
    QTest::newRow("method") << "methodList" << 0;
    QTest::newRow("division") << "divisionList" << 1;
}

void TestMainWindow::listErrorColourOnScreen() {
    QFETCH(QString, list);
    QFETCH(int, choice);
    auto* combo = TheMainWindow()->findChild<QComboBox*>(list);
    ChooseDefaultExample();
    // Cleared after the example has been set up, so this list is the cause of the refused run.
    combo->setCurrentIndex(-1);
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    VerifyNotCalculated();

    // What the screen shows over the list's face (inside its frame, left of the arrow button).
    // With the focus (the run gives it to the first painted control) a dotted focus frame is drawn
    // over the colour, never the selection colour.
    const QRect face(4, 4, combo->width() - 24, combo->height() - 8);
    const QColor error = ToQColor(clInputError);
    // The run gives the focus to the first painted control. This holds for the method row too,
    // because the method list comes before the division list that depends on it.
    QCOMPARE(TheMainWindow()->focusWidget(), combo);
    // The dotted focus frame covers some of the pixels, so the share cannot be a full 1. Once the
    // focus has moved to another field, every pixel of the face must have the error colour.
    QVERIFY(ShareOfColour(combo, error, face) > 0.85);
    QCOMPARE(ShareOfColour(combo, combo->palette().color(QPalette::Highlight), face), 0.0);
    Main().divisionEdit->setFocus();
    QCOMPARE(ShareOfColour(combo, error, face), 1.0);
    // The arrow button keeps the button face.
    QCOMPARE(ShareOfColour(combo, error, QRect(combo->width() - 16, 4, 12, 4)), 0.0);

    // Accepted: the window colour again, around the item's text.
    if (combo == Main().methodList) {
        // Choosing the method refills the division list without a selection, so the division has
        // to be chosen again or the next run would be refused as well.
        Choose(combo, choice);
        Choose(Main().divisionList, 1);
    } else {
        Choose(combo, choice);
    }
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    VerifyCalculated();
    // The two pixels lie in opposite corners of the face, at the upper left and just before the
    // arrow button, so the item's text cannot cover either of them.
    const QImage image = combo->grab().toImage();
    QCOMPARE(image.pixelColor(3, 3), clWindow());
    QCOMPARE(image.pixelColor(combo->width() - 22, combo->height() - 4), clWindow());
    QCOMPARE(ShareOfColour(combo, error), 0.0);
}

void TestMainWindow::reChoosingSelectedItemChangesNothing_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("method") << "methodList";
    QTest::newRow("division") << "divisionList";
    QTest::newRow("surface kind") << "surfaceList";
}

void TestMainWindow::reChoosingSelectedItemChangesNothing() {
    QFETCH(QString, list);
    auto* combo = TheMainWindow()->findChild<QComboBox*>(list);
    ChooseDefaultExample();
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    VerifyCalculated();
    const int selected = combo->currentIndex();

    // A combo box reports a click in its popup even if the selected item stays the same. Such a
    // click must not count as a change, and only the real popup shows this.
    ChooseInPopup(combo, selected);
    Settle();
    QCOMPARE(combo->currentIndex(), selected);
    VerifyCalculated();
    // Matters most in the method row: treating the click as a new method would refill the division
    // list and lose its selection.
    QCOMPARE(Main().divisionList->currentIndex(), 1);
    QCOMPARE(Main().divisionList->count(), 3);

    // Another item is a change.
    ChooseInPopup(combo, selected == 0 ? 1 : 0);
    VerifyNotCalculated();
}

void TestMainWindow::focusAfterRun_data() {
    QTest::addColumn<QStringList>("changes"); // "Control=text", or "Control=#index" for a list
    QTest::addColumn<QString>("focus");
    QTest::newRow("complete run") << QStringList{} << "qualityButton";
    QTest::newRow("no surface kind") << QStringList{"surfaceList=#-1"} << "surfaceList";
    // The changes are listed in a different order from the expected one on purpose. The focus goes
    // to D5, which comes first in the tab order, although the division value is named first here.
    QTest::newRow("first in tab order of several")
        << QStringList{"divisionEdit=x", "part5Edit=x", "dMinEdit=x"} << "part5Edit";
    QTest::newRow("division before surface kind")
        << QStringList{"surfaceList=#-1", "divisionList=#-1"} << "divisionList";
    QTest::newRow("user field") << QStringList{"userEdit="} << "userEdit";
}

void TestMainWindow::focusAfterRun() {
    QFETCH(QStringList, changes);
    QFETCH(QString, focus);
    ChooseDefaultExample();
    for (const QString& change : changes) {
        const QString name = change.section(QLatin1Char('='), 0, 0);
        const QString value = change.section(QLatin1Char('='), 1);
        if (auto* combo = TheMainWindow()->findChild<QComboBox*>(name))
            combo->setCurrentIndex(value.mid(1).toInt());
        else
            TheMainWindow()->findChild<QLineEdit*>(name)->setText(value);
    }
    // QApplication::focusWidget() is null unless a window of the program is active, so the window
    // must be active before the focus is examined.
    TheMainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(TheMainWindow()));
    Main().calculateButton->setFocus();
    // Space presses the button from the keyboard. A complete run disables that button, so the
    // focus has to go somewhere else, and where it goes is what this test checks.
    QTest::keyClick(Main().calculateButton, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);

    if (changes.isEmpty()) {
        // The next key the user types changes no input and keeps the results; Enter opens them.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        // If the focus had moved to a field, the 5 would have been typed into it and the new
        // results would have been withdrawn at once.
        QCOMPARE(Main().part1Edit->text(), QStringLiteral("39,87"));
        VerifyCalculated();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(TheResultsWindow()->isVisible());
        TheResultsWindow()->close();
    }
}

void TestMainWindow::wheelChangesOnlyFocusedList() {
    ChooseDefaultExample();
    Main().calculateButton->click();
    VerifyCalculated();
    TheMainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(TheMainWindow()));
    Main().part1Edit->setFocus();

    // Passing over closed lists with the wheel changes nothing.
    for (QComboBox* combo : {Main().methodList, Main().divisionList, Main().surfaceList}) {
        // The wheel is sent directly to each list while D1 has the focus. Neither the selection
        // nor the focus may move, or scrolling past a list would silently change an input.
        const int index = combo->currentIndex();
        TurnWheel(combo);
        QCOMPARE(combo->currentIndex(), index);
        QCOMPARE(QApplication::focusWidget(), Main().part1Edit);
    }
    // Lets any queued refill of the division list happen before its selection is checked.
    Settle();
    QCOMPARE(Main().divisionList->currentIndex(), 1);
    VerifyCalculated();

    // The list with the focus turns with the wheel, and that is a change.
    Main().surfaceList->setFocus();
    TurnWheel(Main().surfaceList);
    // One notch towards the user moves to the next item, from 0 to 1.
    QCOMPARE(Main().surfaceList->currentIndex(), 1);
    VerifyNotCalculated();
}

void TestMainWindow::enterPressesFocusedButton_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("clear fields") << "clearButton";
    QTest::newRow("results") << "qualityButton";
    QTest::newRow("chart") << "chartButton";
    QTest::newRow("edit presses Розрахувати") << "dMinEdit";
    QTest::newRow("list presses Розрахувати") << "surfaceList";
}

// After the first run, Enter on a button presses that button, while in a field or a list it starts
// the calculation. Each row checks the effect that belongs to its own control.
void TestMainWindow::enterPressesFocusedButton() {
    QFETCH(QString, control);
    ChooseDefaultExample();
    Main().calculateButton->click();
    VerifyCalculated();
    auto* widget = TheMainWindow()->findChild<QWidget*>(control);
    TheMainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(TheMainWindow()));
    // The results and chart buttons are enabled only while the results are current, so their rows
    // must not change anything before the key. The new text 40,0 has the same value as 40 but
    // still counts as a change.
    if (control == QLatin1String("clearButton") || !qobject_cast<QPushButton*>(widget)) {
        // After a change, so that "Розрахувати" is enabled again.
        Main().dMaxEdit->setText(QStringLiteral("40,0"));
        VerifyNotCalculated();
    }
    widget->setFocus();

    bool chartShown = false;
    QTimer poll;
    // The chart window is modal, and the key press below does not return while it is open. The
    // timer keeps firing inside that wait and closes the window; without it the test would hang.
    // It therefore has to be started before the key.
    connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == TheChartWindow() &&
            TheChartWindow()->isVisible()) {
            chartShown = true;
            TheChartWindow()->close();
        }
    });
    poll.start(5);
    QTest::keyClick(widget, Qt::Key_Return);
    poll.stop();

    if (control == QLatin1String("clearButton")) {
        QVERIFY(Main().part1Edit->text().isEmpty());
        VerifyNotCalculated();
    } else if (control == QLatin1String("qualityButton")) {
        QVERIFY(TheResultsWindow()->isVisible());
        TheResultsWindow()->close();
    } else if (control == QLatin1String("chartButton")) {
        QVERIFY(chartShown);
    } else {
        VerifyCalculated();
    }
}

// Each row gives one bad input, a value that repairs it and the exact tooltip expected between the
// two. The repair must be enough for a complete run with the rest of the default example.
void TestMainWindow::tooltipSaysWhatIsWrong_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text"); // "#index" for a list
    QTest::addColumn<QString>("fix");
    QTest::addColumn<QString>("tooltip");
    // Positions are counted from 1: in "39,87 " the blank is the sixth character. It is shown as ␣
    // because a plain blank between the quotes could not be seen.
    QTest::newRow("trailing blank") << "part1Edit"
                                    << "39,87 "
                                    << "39,87"
                                    << "Не число: зайвий символ «␣» у позиції 6";
    QTest::newRow("letter in D6") << "part6Edit"
                                  << "39,9б6"
                                  << "39,96"
                                  << "Не число: зайвий символ «б» у позиції 5";
    QTest::newRow("empty c") << "divisionEdit"
                             << ""
                             << "0,05"
                             << "Порожнє поле";
    QTest::newRow("too large") << "dMaxEdit"
                               << "1e400"
                               << "40"
                               << "Число завелике";
    // 39,8 is a good number but lies below the default lower limit of 39,84, so the text speaks of
    // the order of the limits.
    QTest::newRow("limits out of order") << "dMaxEdit"
                                         << "39,8"
                                         << "40"
                                         << "D нб має бути більшим за D нм";
    // Numbers that their quantities cannot have; c = 0 is allowed.
    QTest::newRow("negative c, fixed to 0") << "divisionEdit"
                                            << "-0,05"
                                            << "0"
                                            << "Ціна поділки c не може бути від'ємною";
    QTest::newRow("c = -0,01") << "divisionEdit"
                               << "-0,01"
                               << "0,05"
                               << "Ціна поділки c не може бути від'ємною";
    // Zero is refused for a diameter, unlike for the division value, where only negative numbers
    // are.
    QTest::newRow("D1 = 0") << "part1Edit"
                            << "0"
                            << "39,87"
                            << "Діаметр має бути більшим за нуль";
    QTest::newRow("D3 = -5") << "part3Edit"
                             << "-5"
                             << "39,91"
                             << "Діаметр має бути більшим за нуль";
    QTest::newRow("D6 = 0") << "part6Edit"
                            << "0"
                            << "39,96"
                            << "Діаметр має бути більшим за нуль";
    QTest::newRow("D нм = 0") << "dMinEdit"
                              << "0"
                              << "39,84"
                              << "Діаметр має бути більшим за нуль";
    // -1 is also below the lower limit, yet the tooltip speaks of the diameter itself: the check
    // for a positive number takes precedence over the order of the limits.
    QTest::newRow("D нб = -1") << "dMaxEdit"
                               << "-1"
                               << "40"
                               << "Діаметр має бути більшим за нуль";
    // An empty user field has its own wording, which says what to enter; an empty number field
    // only says that it is empty.
    QTest::newRow("user field") << "userEdit"
                                << ""
                                << "Петренко"
                                << "Порожнє поле: уведіть ім'я виконавця";
    QTest::newRow("no surface kind") << "surfaceList"
                                     << "#-1"
                                     << "#0"
                                     << "Виберіть значення зі списку";
    QTest::newRow("no division") << "divisionList"
                                 << "#-1"
                                 << "#1"
                                 << "Виберіть значення зі списку";
}

void TestMainWindow::tooltipSaysWhatIsWrong() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(QString, fix);
    QFETCH(QString, tooltip);
    ChooseDefaultExample();
    auto* widget = TheMainWindow()->findChild<QWidget*>(control);
    const auto set = [widget](const QString& value) {
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            Choose(combo, value.mid(1).toInt());
        else
            static_cast<QLineEdit*>(widget)->setText(value);
    };
    set(text);
    // Stands ready in case a message box appears. A bad input must be explained at the control
    // alone, so the check below expects that nothing was answered.
    ModalAnswer box;
    Main().calculateButton->click();
    QVERIFY(Painted(widget));
    QCOMPARE(widget->toolTip(), tooltip);
    // The tooltip appears over the control when the mouse rests on it.
    const QPoint centre = widget->rect().center();
    // Sends the event that Qt sends when the mouse has rested on a widget, so the test does not
    // depend on the real delay.
    QHelpEvent help(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &help);
    QTRY_COMPARE(QToolTip::text(), tooltip);
    // The tooltip is shared by the whole program; hiding it keeps this text from being taken for
    // that of the next row.
    QToolTip::hideText();
    QVERIFY2(!box.answered(), qPrintable(box.text)); // no message box for bad input

    // The mark and its tooltip go together.
    set(fix);
    Main().calculateButton->click();
    VerifyCalculated();
    QVERIFY(!Painted(widget));
    QCOMPARE(widget->toolTip(), QString());
}

// The program's first press with its own default inputs stops; the newcomer reads why at once, at
// the first painted control, without knowing that it would also tell under the pointer.
void TestMainWindow::firstStoppedRunExplainsItself() {
    // Starts from the untouched window, without ChooseDefaultExample, because the first press of a
    // newcomer is what is being tested. The window has to be active for the focus to count.
    TheMainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(TheMainWindow()));
    ControlNote* note = TheMainWindow()->Note();
    QVERIFY(note->isHidden());
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    VerifyNotCalculated();
    QWidget* first = TheMainWindow()->focusWidget();
    QVERIFY(first && Painted(first));
    QVERIFY(note->isVisible());
    // The note belongs to the control that received the focus and repeats its tooltip word for
    // word, so the two explanations cannot disagree.
    QCOMPARE(note->Control(), first);
    QVERIFY(!first->toolTip().isEmpty());
    QCOMPARE(note->text(), first->toolTip());
    // Just under the control, as a tooltip of it.
    const QPoint under = first->mapToGlobal(QPoint(0, first->height()));
    // Compares the note's upper left corner with the lower left corner of the control, both in
    // screen coordinates, and allows 4 pixels each way.
    QVERIFY2(qAbs(note->geometry().top() - under.y()) <= 4 &&
                 qAbs(note->geometry().left() - under.x()) <= 4,
             qPrintable(QStringLiteral("note at %1,%2, control's corner at %3,%4")
                            .arg(note->x())
                            .arg(note->y())
                            .arg(under.x())
                            .arg(under.y())));
    // In the desktop's tooltip colours, not the error colour.
    const QImage image = note->grab().toImage();
    QCOMPARE(image.pixelColor(image.width() / 2, 1).rgb() == ToQColor(clInputError).rgb(), false);

    // The next key ends it.
    QTest::keyClick(first, Qt::Key_Shift);
    // Shift was pressed because it types nothing: the note goes away through the key itself and
    // not through a change of the field.
    QVERIFY(note->isHidden());
    QCOMPARE(note->Control(), nullptr);

    // So does the next click, after another stopped run; a complete run shows nothing.
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    QVERIFY(note->isVisible());
    // The click lands on a field other than the button, so the note must react to clicks elsewhere
    // in the window.
    QTest::mouseClick(Main().part1Edit, Qt::LeftButton);
    QVERIFY(note->isHidden());
    ChooseDefaultExample();
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    VerifyCalculated();
    QVERIFY(note->isHidden());

    // The help page says where the explanations are.
    QVERIFY(MainMenu::HelpText().contains(QStringLiteral("пояснює, що в ньому не так, під "
                                                         "вказівником миші")));
}

void TestMainWindow::listPopupInNormalColours_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("surface kind") << "surfaceList";
    QTest::newRow("method") << "methodList";
    QTest::newRow("division") << "divisionList";
}

// A list painted in error opens its popup in the desktop's colours: only the closed list is red.
void TestMainWindow::listPopupInNormalColours() {
    QFETCH(QString, list);
    auto* combo = TheMainWindow()->findChild<QComboBox*>(list);
    ChooseDefaultExample();
    combo->setCurrentIndex(-1);
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    QVERIFY(Painted(combo));
    // Opening the popup from code involves neither a key nor a click, which are what normally end
    // the note, so it is dismissed by hand.
    if (TheMainWindow()->Note())
        TheMainWindow()->Note()->Dismiss();

    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const QColor error = ToQColor(clInputError);
    QCOMPARE(ShareOfColour(view->viewport(), error), 0.0);
    // The popup is a window of its own. Its frame and margins are examined as well, not only the
    // items.
    QCOMPARE(ShareOfColour(view->window(), error), 0.0);
    // Its items stand on the window colour (the item under the pointer may be highlighted).
    QVERIFY(ShareOfColour(view->viewport(), clWindow()) > 0.3);
    combo->hidePopup();
    QTRY_VERIFY(!view->isVisible());
    // The closed list stays painted.
    QVERIFY(Painted(combo));
}

// Compares pixels, not only states: the old results must look out of date on the screen, keep
// their text, and look exactly as before once a new run is complete.
void TestMainWindow::staleResultsWindow() {
    ChooseDefaultExample();
    Main().calculateButton->click();
    QTest::mouseClick(Main().qualityButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(TheResultsWindow()));
    const QColor green(0, 128, 0);
    const QColor red = ToQColor(clRed);
    QLabel* notice = TheResultsWindow()->StaleNotice();
    // Thin letters cover little of a label, and their smoothed edges have other shades, so even
    // one per cent of the exact green shows that the text is green.
    QVERIFY(ShareOfColour(Results().qualityVerdict, green) > 0.01);
    QVERIFY(ShareOfColour(Results().accuracyVerdict, green) > 0.01);
    QCOMPARE(ShareOfColour(TheResultsWindow(), red), 0.0);
    // Kept as a reference: the picture must differ while the results are out of date and be
    // identical again at the end.
    const QImage current = Results().qualityCondition->grab().toImage();

    // A change on the main window: the same content, greyed, and a line asking for a new run.
    Main().part3Edit->setText(QStringLiteral("39,92"));
    QVERIFY(TheResultsWindow()->IsStale());
    QCOMPARE(Results().qualityCondition->text(), QStringLiteral("39,858 < 39,925 < 39,979"));
    QVERIFY(!Results().qualityVerdict->isHidden());
    QCOMPARE(ShareOfColour(Results().qualityVerdict, green), 0.0);
    QCOMPARE(ShareOfColour(Results().accuracyVerdict, green), 0.0);
    QVERIFY(Results().qualityCondition->grab().toImage() != current);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("Дані змінено: натисніть «Розрахувати»"));
    // Readable in free space: inside the window, clear of both group boxes.
    const QRect line = notice->geometry();
    QVERIFY(TheResultsWindow()->rect().contains(line));
    QVERIFY(!line.intersects(Results().qualityBox->geometry()));
    QVERIFY(!line.intersects(Results().accuracyBox->geometry()));
    // The notice is measured inside the picture of the whole window, so this also shows that
    // nothing covers it.
    QVERIFY(ShareOfColour(TheResultsWindow(), red, line) > 0.01);

    // A stopped run leaves it out of date; a complete one makes it current again.
    Main().part3Edit->setText(QStringLiteral("x"));
    Main().calculateButton->click();
    QVERIFY(notice->isVisible());
    // The original D3 is restored, so the new run gives the same numbers and the picture can be
    // compared pixel by pixel.
    Main().part3Edit->setText(QStringLiteral("39,91"));
    Main().calculateButton->click();
    VerifyCalculated();
    QVERIFY(!TheResultsWindow()->IsStale());
    QVERIFY(notice->isHidden());
    QVERIFY(ShareOfColour(Results().qualityVerdict, green) > 0.01);
    QVERIFY(ShareOfColour(Results().accuracyVerdict, green) > 0.01);
    QCOMPARE(Results().qualityCondition->grab().toImage(), current);
    TheResultsWindow()->close();
}

// The fields have no text of their own that says what they are, so each needs a name that includes
// its unit. The boxes inside other boxes have rows too, since their names must be just as
// complete.
void TestMainWindow::accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("D1") << "part1Edit"
                        << "D1, мм";
    QTest::newRow("D5") << "part5Edit"
                        << "D5, мм";
    QTest::newRow("D6") << "part6Edit"
                        << "D6, мм";
    QTest::newRow("D10") << "part10Edit"
                         << "D10, мм";
    QTest::newRow("D nm") << "dMinEdit"
                          << "D нм, мм";
    QTest::newRow("D nb") << "dMaxEdit"
                          << "D нб, мм";
    QTest::newRow("c") << "divisionEdit"
                       << "Ціна поділки c, мм";
    QTest::newRow("user") << "userEdit"
                          << "Виконавець";
    QTest::newRow("method") << "methodList"
                            << "Спосіб регулювання";
    QTest::newRow("surface") << "surfaceList"
                             << "Вид поверхні";
    QTest::newRow("check box D6") << "part6Check"
                                  << "Використовувати D6";
    QTest::newRow("check box D10") << "part10Check"
                                   << "Використовувати D10";
    QTest::newRow("nested group box D nm") << "dMinBox"
                                           << "Найменший діаметр за кресленням";
    QTest::newRow("nested group box D nb") << "dMaxBox"
                                           << "Найбільший діаметр за кресленням";
    QTest::newRow("nested result box") << "toleranceBox"
                                       << "Допуск";
    QTest::newRow("outer group box") << "measurementsBox"
                                     << "Результати вимірювань";
}

void TestMainWindow::accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(AccessibleName(TheMainWindow()->findChild<QWidget*>(control)), name);
}

void TestMainWindow::qtTextsAreUkrainian() {
    // Loaded at start-up because the locale is Ukrainian.
    QLineEdit edit;
    // The caller owns the menu that Qt creates here, so the smart pointer deletes it at the end of
    // the test.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    const QAction* copy = menu->actions().value(3); // Undo, Redo, a separator, Cut, Copy
    // The entries are counted from 0 with the separator included, so Copy is number 4. value()
    // gives null for a missing entry, which the next line turns into a failure.
    copy = menu->actions().value(4);
    QVERIFY(copy);
    QVERIFY2(!copy->text().startsWith(QStringLiteral("&Copy")), qPrintable(copy->text()));
    // Not being the English text is not enough, since an empty or a different Latin text would
    // pass that check; at least one Ukrainian letter has to be there.
    QVERIFY2(copy->text().contains(QRegularExpression(QStringLiteral("[А-Яа-яІіЇїЄє]"))),
             qPrintable(copy->text()));
    // Qt's Ukrainian keeps "OK" as it is; the other buttons are translated.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kelvorn"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Скасувати"));
    // English is Qt's own language: switching to it takes Qt's Ukrainian away, and back brings it.
    const auto cancel = [] {
        // A new box for every call, so that its button is labelled in the language set just
        // before.
        QMessageBox question(QMessageBox::Critical, QStringLiteral("Kelvorn"), QStringLiteral("x"),
                             QMessageBox::Ok | QMessageBox::Cancel);
        return question.button(QMessageBox::Cancel)->text();
    };
    SetLanguage(Language::English);
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    // The language holds for the whole program, so it must be Ukrainian again for the tests that
    // follow.
    SetLanguage(Language::Ukrainian);
    QCOMPARE(cancel(), QStringLiteral("Скасувати"));
}

void TestMainWindow::pasteFromSpreadsheet_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("texts"); // D1..D10 after the paste
    QTest::addColumn<int>("checked");       // optional fields switched on after the paste

    // The diameters of the default example, with D7 to D10 empty because they are switched off.
    // The rows below change only what their paste should change.
    const QStringList defaults{"39,87", "39,95", "39,91", "39,89", "39,97",
                               "39,96", "",      "",      "",      ""};
    QStringList cellWithBreak = defaults;
    cellWithBreak[0] = "39,88";
    QTest::newRow("D1, one cell with a line feed") << "part1Edit"
                                                   << "39,88\n"
                                                   << cellWithBreak << 1;
    QTest::newRow("D1, one cell with CR LF") << "part1Edit"
                                             << "39,88\r\n"
                                             << cellWithBreak << 1;
    // The break at the end of a copied cell does not start another cell. If it did, the paste
    // would count as two cells and an empty one would reach D2.
    QTest::newRow("D1, one cell with a tab") << "part1Edit"
                                             << "39,88\t" << cellWithBreak << 1;
    QStringList d3 = defaults;
    d3[2] = "39,88";
    // Only a paste into D1 spreads over the fields. Anywhere else the first cell is taken and the
    // rest is dropped, so D4 keeps its value.
    QTest::newRow("D3, a column: only its first cell") << "part3Edit"
                                                       << "39,88\r\n39,90\r\n"
                                                       << d3 << 1;
    QTest::newRow("D1, a column of five")
        << "part1Edit"
        << "40,01\n40,02\n40,03\n40,04\n40,05\n"
        << QStringList{"40,01", "40,02", "40,03", "40,04", "40,05", "39,96", "", "", "", ""} << 1;
    // Eight cells need D6, D7 and D8, so the paste switches on two more optional fields and three
    // are checked in the end.
    QTest::newRow("D1, a row of eight, tabs")
        << "part1Edit"
        << "1\t2\t3\t4\t5\t6\t7\t8\r\n"
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "", ""} << 3;
    // Cells 11 and 12 have no field and are dropped; all five optional fields are switched on.
    QTest::newRow("D1, twelve: ten fields")
        << "part1Edit"
        << "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n"
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"} << 5;
}

void TestMainWindow::pasteFromSpreadsheet() {
    QFETCH(QString, target);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, texts);
    QFETCH(int, checked);
    ChooseDefaultExample();
    Main().calculateButton->click();
    VerifyCalculated();
    Settle();

    auto* edit = TheMainWindow()->findChild<QLineEdit*>(target);
    TheMainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(TheMainWindow()));
    edit->setFocus();
    // With everything selected, the paste replaces the old number instead of being inserted into
    // it.
    edit->selectAll();
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keySequence(edit, QKeySequence::Paste);

    const auto edits = TheMainWindow()->partEdits();
    // Examined straight after the key, without running the event loop: the fields D7 to D10 have
    // to be switched on and filled within the paste itself.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(edits[i]->text(), texts[i]);
    const std::array<QCheckBox*, 5> boxes{Main().part6Check, Main().part7Check, Main().part8Check,
                                          Main().part9Check, Main().part10Check};
    for (int i = 0; i < 5; ++i) {
        // The optional fields are used from D6 onwards without a gap, so a count of 3 means that
        // exactly the first three boxes are checked and their fields enabled.
        QCOMPARE(boxes[i]->isChecked(), i < checked);
        QCOMPARE(edits[5 + i]->isEnabled(), i < checked);
    }
    // A change like any other; the pasted numbers are accepted.
    VerifyNotCalculated();
    Settle();
    Main().calculateButton->click();
    VerifyCalculated();
    // Five required diameters plus the optional ones: the row of eight gives 5 + 3 = 8.
    QCOMPARE(TheMainWindow()->setupData().N, 5 + checked);
}

// The menu is a different way into the field than the key, so the trimming of a copied cell has to
// be checked for it separately.
void TestMainWindow::pasteThroughContextMenu() {
    QLineEdit* edit = Main().divisionEdit;
    edit->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("0,01\r\n"));
    const QPoint centre = edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, edit->mapToGlobal(centre));
    QApplication::sendEvent(edit, &event);
    QMenu* menu = nullptr;
    // The menu may open a little later, so the assignment sits inside the wait and is repeated
    // until a popup menu is found. The extra parentheses mark it as intended.
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        // The text is looked up through Qt's own translation, since the menu is in Ukrainian here.
        // Only its beginning is compared because Qt may add the shortcut after it.
        if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
            paste = action;
    }
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(edit->text(), QStringLiteral("0,01"));
}

void TestMainWindow::dropKeepsFirstCell() {
    QLineEdit* edit = Main().dMinEdit;
    edit->clear();
    QMimeData data;
    // The events only point to this data, so it has to outlive both of them. It holds two cells,
    // of which the field may take the first.
    data.setText(QStringLiteral("39,85\r\n39,86\r\n"));
    const QPointF centre = edit->rect().center();
    // As a drag does it: it enters the field, then drops there.
    QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    // A field that refused the drag would never be offered the drop in real use, so accepting it
    // is part of the behaviour.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    QCOMPARE(edit->text(), QStringLiteral("39,85"));
}

// Written out instead of using a QtTest macro, because the screen and the locale have to be set
// before the application object exists: it chooses its texts by the locale when it starts.
int main(int argc, char** argv) {
    // A desktop monitor on which every window fits at its designed place.
    UseOffscreenScreen(1920, 1080);
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    KelvornApplication app(argc, argv);
    TestMainWindow test;
    // The result is 0 when every test passed, so it can serve directly as the program's exit code.
    return QTest::qExec(&test, argc, argv);
}

#include "test_main_window.moc"
