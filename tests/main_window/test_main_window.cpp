// The main window in use, end to end through its real controls: a run with the default inputs,
// bad inputs, the optional fields, the methods' division lists, the surface kind, cancelling and
// clearing, and Enter. The locale is Ukrainian, so numbers show a decimal comma.

#include "FloatingPointError.h"
#include "Main/Main.h"
#include "Result/Result.h"
#include "app/Application.h"
#include "app/Colours.h"
#include "app/Windows.h"
#include "support/ErrorBox.h"
#include "ui_Main.h"
#include "ui_Result.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>

namespace {

// Form1 is made anew for each test, so the reference must be fetched afresh and not kept past
// cleanup().
Ui::TForm1& Main() {
    return *Form1->ui;
}
Ui::TForm3& Results() {
    return *Form3->ui;
}

// A choice made by the user in a drop-down list.
void Choose(QComboBox* combo, int index) {
    // Qt sends activated for a user's choice but not for setCurrentIndex(), so the signal is
    // emitted by hand; without it the window's reaction to a choice would not run.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Lets the three 10 ms timers tick a few times.
void Ticks() {
    // qWait() runs the event loop while it waits; a plain sleep would let no timer fire.
    QTest::qWait(40);
}

// The selections the default example needs: external surface, the dial with the 0,05 division,
// and a user name.
void ChooseDefaultExample() {
    // The division comes after the method, because a change of method refills its list with
    // nothing selected. Timer1Timer() is called directly to fill the list now instead of waiting
    // for a tick; index 1 is then 0,05.
    Choose(Main().ComboBox4, 0);
    Choose(Main().ComboBox2, 0);
    Form1->Timer1Timer();
    Choose(Main().ComboBox3, 1);
    Main().Edit6->setText(QStringLiteral("Петренко"));
}

// Tells whether the last examination marked the control as bad, by comparing its present colour
// with the error colour.
bool Painted(QWidget* control) {
    return ControlColour(control) == ToQColor(clInputError);
}

// badInputs() compares these one by one with the row's expected names, so a new input must be
// added here or its colour goes unchecked.
QList<QWidget*> InputControls() {
    Ui::TForm1& ui = Main();
    return {ui.Edit6,  ui.ComboBox4, ui.Edit17, ui.Edit18,    ui.Edit1,    ui.Edit2,
            ui.Edit3,  ui.Edit4,     ui.Edit5,  ui.Edit10,    ui.Edit13,   ui.Edit14,
            ui.Edit15, ui.Edit16,    ui.Edit12, ui.ComboBox2, ui.ComboBox3};
}

QList<QLabel*> ResultLabels() {
    Ui::TForm1& ui = Main();
    return {ui.Lbl_result_T,       ui.Lbl_result_S,       ui.Lbl_result_tcina, ui.Lbl_result_E_rozr,
            ui.Lbl_result_T_nalag, ui.Lbl_result_D_nalag, ui.Lbl_result_D_ser};
}

// The state before a run, after a refused one and after a change of input. A failed QVERIFY leaves
// just this helper: Qt Test records the failure, but the calling test carries on.
void VerifyNotCalculated() {
    QVERIFY(Main().BitBtn1->isEnabled());
    QCOMPARE(Main().BitBtn1->text(), QStringLiteral("Розрахувати"));
    QVERIFY(Main().BitBtn1->icon().isNull());
    QVERIFY(!Main().BitBtn2->isEnabled());
    QVERIFY(!Main().BitBtn3->isEnabled());
    for (QLabel* label : ResultLabels())
        QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
}

// The run button is disabled while the results stand, so a test that wants another run through it
// must change an input first.
void VerifyCalculated() {
    QVERIFY(!Main().BitBtn1->isEnabled());
    QCOMPARE(Main().BitBtn1->text(), QStringLiteral("Розраховано"));
    QVERIFY(!Main().BitBtn1->icon().isNull());
    QVERIFY(Main().BitBtn2->isEnabled());
    QVERIFY(Main().BitBtn3->isEnabled());
    for (QLabel* label : ResultLabels())
        QVERIFY2(!label->isHidden(), qPrintable(label->objectName()));
}

// nearbyint() follows the current rounding mode, by default halves to the even number: 2.5 gives 2
// and 3.5 gives 4, where std::round() would give 3 and 4. Label positions fall on halves when a
// width is odd.
int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

// Every test, and every row of a table, runs between init() and cleanup() with windows of its own,
// so none depends on what another left in the fields. SetupData is the global record of the last
// accepted run; the tests read it for values that the labels round or do not show.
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
};

void TestMainWindow::init() {
    // SetupData outlives the windows, so it is reset here; otherwise a test could find the numbers
    // of an earlier run in it.
    SetupData = TSetupData{};
    CreateWindows();
    // Mouse clicks and keyboard focus need a window that is really on the screen, so no test
    // starts before that.
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

// Qt Test calls this after a failed test too, so the next init() does not meet windows left over.
void TestMainWindow::cleanup() {
    DestroyWindows();
}

void TestMainWindow::defaultRun() {
    ChooseDefaultExample();
    // Filling in the inputs must not calculate anything by itself; the click below does.
    VerifyNotCalculated();
    QTest::mouseClick(Main().BitBtn1, Qt::LeftButton);

    for (QWidget* control : InputControls())
        QVERIFY2(!Painted(control), qPrintable(control->objectName()));
    VerifyCalculated();
    // T is the distance between the default limits, 40 - 39,84 = 0,160, and S is a tenth of it.
    QCOMPARE(Main().Lbl_result_T->text(), QStringLiteral("= 0,160 мм"));
    QCOMPARE(Main().Lbl_result_S->text(), QStringLiteral("= 0,0160 мм"));
    QCOMPARE(Main().Lbl_result_tcina->text(), QStringLiteral("= ± 0,050 мм"));
    QCOMPARE(Main().Lbl_result_E_rozr->text(), QStringLiteral("= 0,0065 мм"));
    QCOMPARE(Main().Lbl_result_T_nalag->text(), QStringLiteral("= 0,061 мм"));
    // By the formula shown in the window: 39,84 + 3 * 0,016 + 0,5 * 0,0607 = 39,918, with T_nalag
    // taken before it is rounded to 0,061.
    QCOMPARE(Main().Lbl_result_D_nalag->text(), QStringLiteral("= 39,918 мм"));
    QCOMPARE(Main().Lbl_result_D_ser->text(), QStringLiteral("= 39,925 мм"));
    // Labels size themselves to their text.
    QCOMPARE(Main().Lbl_result_T->width(), Main().Lbl_result_T->sizeHint().width());

    Ui::TForm3& r = Results();
    // The outer numbers lie one T_nalag to either side of D_nalag: 39,9184 - 0,0607 = 39,858 and
    // 39,9184 + 0,0607 = 39,979. The mean of the parts, 39,925, lies between them, hence the green
    // verdict below.
    QCOMPARE(r.Label107->text(), QStringLiteral("39,858 < 39,925 < 39,979"));
    QCOMPARE(r.Label107->x(), RoundEven(r.GroupBox18->width() / 2.0 - r.Label107->width() / 2.0));
    QCOMPARE(r.Label108->text(), QStringLiteral("0,397 < 2,570"));
    // This label is centred on the fixed point 132, unlike the others here, which are centred on
    // half the width of their group box.
    QCOMPARE(r.Label108->x(), RoundEven(132 - r.Label108->width() / 2.0));
    QCOMPARE(r.Label16->text(), QStringLiteral("Унова виконується, отже налагоджування якісне!"));
    QCOMPARE(FontColour(r.Label16), QColor(0, 128, 0));
    QVERIFY(!r.Label16->isHidden());
    QCOMPARE(r.Label16->x(), RoundEven(r.GroupBox18->width() / 2.0 - r.Label16->width() / 2.0));
    QCOMPARE(r.Label106->text(),
             QStringLiteral("Умова виконується, отже точність налагоджування достатня!"));
    QCOMPARE(FontColour(r.Label106), QColor(0, 128, 0));
    QVERIFY(!r.Label106->isHidden());
    QCOMPARE(r.Label106->x(), RoundEven(r.GroupBox19->width() / 2.0 - r.Label106->width() / 2.0));

    // Five parts from the fields that are always open and a sixth from Edit10, which is open
    // because CheckBox1 starts checked.
    QCOMPARE(SetupData.N, 6);
    // QCOMPARE allows doubles a relative difference of about 1e-12, so this catches changes in the
    // calculation that the three decimals of the label would hide.
    QCOMPARE(SetupData.D_nalag, 39.918369347896636);

    // The results window opens from its button and shows the run.
    QTest::mouseClick(Main().BitBtn2, Qt::LeftButton);
    QVERIFY(Form3->isVisible());
    Form3->close();
}

void TestMainWindow::internalSurfaceFormula() {
    // External first, then internal: the formula, its subscript and the result follow within a
    // tick.
    Choose(Main().ComboBox4, 0);
    Ticks();
    // The blanks in the formula leave room for subscripts, which are separate labels laid over it;
    // Label135 is one of them.
    QCOMPARE(Main().Label115->text(), QStringLiteral("D        = D     + 3S + 0,5T"));
    QCOMPARE(Main().Label135->text(), QStringLiteral("нм"));
    QCOMPARE(Main().Label134->x(), 187);
    QCOMPARE(Main().Lbl_result_D_nalag->x(), 220);

    Choose(Main().ComboBox4, 1);
    Ticks();
    // The formula for an internal surface is narrower, so the labels placed after it move 8 pixels
    // to the left: 187 to 179 and 220 to 212.
    QCOMPARE(Main().Label115->text(), QStringLiteral("D        = D     - 3S - 0,5T"));
    QCOMPARE(Main().Label135->text(), QStringLiteral("нб"));
    QCOMPARE(Main().Label134->x(), 179);
    QCOMPARE(Main().Lbl_result_D_nalag->x(), 212);

    // The remaining choices are made one by one, since ChooseDefaultExample() would set the
    // surface back to external.
    Choose(Main().ComboBox2, 0);
    Form1->Timer1Timer();
    Choose(Main().ComboBox3, 1);
    Main().Edit6->setText(QStringLiteral("Петренко"));
    Main().BitBtn1->click();
    // Now counted down from the upper limit: 40 - 3 * 0,016 - 0,5 * 0,0607 = 39,922. That is
    // nearer to the mean 39,925 than 39,918 was, so the left side below falls from 0,397 to 0,202.
    QCOMPARE(Main().Lbl_result_D_nalag->text(), QStringLiteral("= 39,922 мм"));
    QCOMPARE(Results().Label108->text(), QStringLiteral("0,202 < 2,570"));
}

void TestMainWindow::badInputs_data() {
    QTest::addColumn<QStringList>("changes"); // "Control=text", or "Control=#index" for a list
    QTest::addColumn<QStringList>("painted");

    QTest::newRow("empty user field") << QStringList{"Edit6="} << QStringList{"Edit6"};
    QTest::newRow("no surface kind") << QStringList{"ComboBox4=#-1"} << QStringList{"ComboBox4"};
    // Both lists are painted: a run marks all the bad inputs it finds and does not stop at the
    // first.
    QTest::newRow("no method") << QStringList{"ComboBox2=#-1", "ComboBox3=#-1"}
                               << QStringList{"ComboBox2", "ComboBox3"};
    // The text is taken as it stands, so even a blank after a good number is refused.
    QTest::newRow("trailing blank in D1") << QStringList{"Edit1=39,87 "} << QStringList{"Edit1"};
    QTest::newRow("bad optional D6") << QStringList{"Edit10=abc"} << QStringList{"Edit10"};
    QTest::newRow("empty division value") << QStringList{"Edit12="} << QStringList{"Edit12"};
    // Each limit is a good number by itself; the pair is wrong, so both fields are painted.
    QTest::newRow("limits swapped")
        << QStringList{"Edit17=40", "Edit18=39,84"} << QStringList{"Edit17", "Edit18"};
    // 1e400 is written correctly but exceeds the largest double, about 1.8e308.
    QTest::newRow("limit too large for a number")
        << QStringList{"Edit18=1e400"} << QStringList{"Edit18"};
    // Edit10 is left empty while its box is checked: an optional field that is open must be filled
    // in.
    QTest::newRow("all at once") << QStringList{"Edit6=",      "ComboBox4=#-1", "Edit17=39,,84",
                                                "Edit5=3 9",   "Edit10=",       "ComboBox3=#-1",
                                                "Edit12=0,05 "}
                                 << QStringList{"Edit6",  "ComboBox4", "Edit17", "Edit5",
                                                "Edit10", "ComboBox3", "Edit12"};
}

void TestMainWindow::badInputs() {
    QFETCH(QStringList, changes);
    QFETCH(QStringList, painted);

    ChooseDefaultExample();
    const auto apply = [](const QStringList& list) {
        for (const QString& change : list) {
            // The name ends at the first "=" and the rest is the value, so "Edit6=" gives an empty
            // text, and "ComboBox4=#-1" gives index -1, nothing selected. A name that is neither a
            // list nor an edit would end in a null pointer, so the names in a row must match the
            // form exactly.
            const QString name = change.section(QLatin1Char('='), 0, 0);
            const QString value = change.section(QLatin1Char('='), 1);
            // Unlike Choose(), this sends no activated signal.
            if (auto* combo = Form1->findChild<QComboBox*>(name))
                combo->setCurrentIndex(value.mid(1).toInt());
            else
                Form1->findChild<QLineEdit*>(name)->setText(value);
        }
    };
    apply(changes);
    // Copied after the changes and before the click, so that the comparison below shows what the
    // refused run itself did.
    const TSetupData before = SetupData;
    Main().BitBtn1->click();

    for (QWidget* control : InputControls()) {
        // Equality checks both directions: the listed controls are painted and the rest are not.
        QCOMPARE(Painted(control), painted.contains(control->objectName()));
    }
    VerifyNotCalculated();
    QVERIFY(Results().Label16->isHidden());
    // This is the text the label holds before the first accepted run; a refused run must leave it
    // alone.
    QCOMPARE(Results().Label107->text(), QStringLiteral("52 < 65 <70"));
    QCOMPARE(SetupData.T, before.T);

    // Typing in a painted edit does not whiten it; an accepted run does.
    QLineEdit* edit = Form1->findChild<QLineEdit*>(painted.first());
    // For a list findChild() gives null, so rows whose first painted control is a list skip this,
    // as does Edit6.
    if (edit && edit != Main().Edit6) {
        edit->setText(edit->text() + QLatin1Char('x'));
        QVERIFY(Painted(edit));
    }
    // Putting the defaults back, the next run accepts and repaints every field.
    const QMap<QString, QString> defaults{
        {"Edit6", "Петренко"}, {"ComboBox4", "#0"}, {"ComboBox2", "#0"}, {"ComboBox3", "#1"},
        {"Edit1", "39,87"},    {"Edit5", "39,97"},  {"Edit10", "39,96"}, {"Edit12", "0,05"},
        {"Edit17", "39,84"},   {"Edit18", "40"}};
    // Restoring just the painted controls is enough because in each row they are the very controls
    // that were changed. A new row must keep to that, and its controls need an entry in the
    // defaults, or they would get an empty text.
    QStringList fixes;
    for (const QString& name : painted)
        fixes << name + QLatin1Char('=') + defaults.value(name);
    apply(fixes);
    Main().BitBtn1->click();
    for (QWidget* control : InputControls())
        QVERIFY2(!Painted(control), qPrintable(control->objectName()));
    VerifyCalculated();
}

void TestMainWindow::optionalFieldChain() {
    // CheckBox1 starts checked, so CheckBox2 becomes usable within the first ticks.
    QTRY_VERIFY_WITH_TIMEOUT(Main().CheckBox2->isEnabled(), 1000);

    // Checking a box gives an empty, enabled field in the window colour.
    Main().CheckBox2->setChecked(true);
    QVERIFY(Main().Edit13->isEnabled());
    QVERIFY(Main().Edit13->text().isEmpty());
    QCOMPARE(ControlColour(Main().Edit13), clWindow());
    // The tick is made by hand so that the box just checked can open the next one in the chain, as
    // it would in use.
    Form1->Timer2Timer();
    Main().CheckBox3->setChecked(true);
    Form1->Timer2Timer();
    Main().CheckBox4->setChecked(true);
    Form1->Timer2Timer();
    Main().CheckBox5->setChecked(true);
    for (QLineEdit* edit : {Main().Edit13, Main().Edit14, Main().Edit15, Main().Edit16})
        edit->setText(QStringLiteral("39,9"));

    // Unchecking the first box switches the whole chain off in one tick.
    Main().CheckBox1->setChecked(false);
    // One call must be enough for the whole chain, not one box per tick. The texts set above make
    // the check for empty fields mean something.
    Form1->Timer2Timer();
    for (QCheckBox* box :
         {Main().CheckBox2, Main().CheckBox3, Main().CheckBox4, Main().CheckBox5}) {
        QVERIFY2(!box->isChecked() && !box->isEnabled(), qPrintable(box->objectName()));
    }
    for (QLineEdit* edit :
         {Main().Edit10, Main().Edit13, Main().Edit14, Main().Edit15, Main().Edit16}) {
        QVERIFY2(!edit->isEnabled() && edit->text().isEmpty(), qPrintable(edit->objectName()));
        QCOMPARE(ControlColour(edit), clBtnFace());
    }
}

void TestMainWindow::partsCountFollowsOptionalFields() {
    ChooseDefaultExample();
    // The ticks let CheckBox1, checked from the start, make CheckBox2 usable before it is checked.
    Ticks();
    Main().CheckBox2->setChecked(true);
    Main().Edit13->setText(QStringLiteral("39,93"));
    Main().BitBtn1->click();
    // The usual six parts and the one in Edit13.
    QCOMPARE(SetupData.N, 7);

    Main().CheckBox1->setChecked(false);
    // Unchecking CheckBox1 takes a tick to reach CheckBox2 and Edit13; after it both optional
    // parts are gone and five remain.
    Ticks();
    Main().BitBtn1->click();
    VerifyCalculated();
    QCOMPARE(SetupData.N, 5);
    // The run before left 39,96 and 39,93 in these two places; a shorter run must not keep them.
    QCOMPARE(SetupData.D[5], 0.0);
    QCOMPARE(SetupData.D[6], 0.0);
}

void TestMainWindow::methodChangesDivisionList() {
    QVERIFY(Main().ComboBox3->isHidden());
    QVERIFY(Main().Label17->isHidden());
    // Alone, the list of methods sits at 40; once the division list appears it moves up to 27 to
    // make room, and it returns when that list is hidden.
    QCOMPARE(Main().ComboBox2->y(), 40);

    Choose(Main().ComboBox2, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!Main().ComboBox3->isHidden(), 1000);
    QVERIFY(!Main().Label17->isHidden());
    QCOMPARE(Main().ComboBox2->y(), 27);
    QCOMPARE(Main().ComboBox3->count(), 3);
    QCOMPARE(Main().ComboBox3->itemText(2), QStringLiteral("0,1 - 0,5"));
    QCOMPARE(Main().ComboBox3->currentIndex(), -1);
    // The timer stops once the list is filled, and the next change of method starts it again.
    QVERIFY(!Form1->Timer1->isActive());

    // The last of three divisions is selected on purpose: the next method has just two, so the old
    // index must not survive the refill.
    Choose(Main().ComboBox3, 2);
    Choose(Main().ComboBox2, 1);
    QVERIFY(Form1->Timer1->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(Main().ComboBox3->count(), 2, 1000);
    QCOMPARE(Main().ComboBox3->itemText(0), QStringLiteral("0,01"));
    QCOMPARE(Main().ComboBox3->itemText(1), QStringLiteral("0,002"));
    QCOMPARE(Main().ComboBox3->currentIndex(), -1);

    // This method has no divisions, so its list must end up empty as well as hidden.
    Choose(Main().ComboBox2, 2);
    QTRY_VERIFY_WITH_TIMEOUT(Main().ComboBox3->isHidden(), 1000);
    QVERIFY(Main().Label17->isHidden());
    QCOMPARE(Main().ComboBox3->count(), 0);
    QCOMPARE(Main().ComboBox2->y(), 40);
}

void TestMainWindow::runRightAfterMethodChangeStopsOnDivision() {
    ChooseDefaultExample();
    Main().BitBtn1->click();
    VerifyCalculated();
    Choose(Main().ComboBox2, 1);
    // After the ticks the list holds the new method's divisions with none selected, so the run
    // below must be refused, although the run before it was accepted.
    Ticks();
    Main().BitBtn1->click();
    VerifyNotCalculated();
    QVERIFY(Painted(Main().ComboBox3));
    Choose(Main().ComboBox3, 0);
    Main().BitBtn1->click();
    VerifyCalculated();
    QVERIFY(!Painted(Main().ComboBox3));
    // The value must come from the new method with its division 0,01, not be left from the first
    // run.
    QCOMPARE(SetupData.E_reg, 0.0125);
}

void TestMainWindow::rigidStopIgnoresHiddenDivisionList() {
    ChooseDefaultExample();
    // With the dial chosen a missing division refuses the run, which also leaves the list painted
    // for the last check.
    Main().ComboBox3->setCurrentIndex(-1);
    Main().BitBtn1->click();
    QVERIFY(Painted(Main().ComboBox3));

    Choose(Main().ComboBox2, 2);
    Ticks();
    Main().BitBtn1->click();
    VerifyCalculated();
    // The run passes with no division selected and takes a value that belongs to the method alone.
    QCOMPARE(SetupData.E_reg, 0.035);
    // Hidden, so neither examined nor repainted.
    QVERIFY(Painted(Main().ComboBox3));
}

void TestMainWindow::anyChangeCancelsResults_data() {
    QTest::addColumn<QString>("control");
    // The control's name serves as both the row's name and its data; a new input is covered by
    // adding its name here.
    for (const char* name : {"Edit1", "Edit5", "Edit10", "Edit12", "Edit17", "Edit18", "Edit6",
                             "CheckBox1", "ComboBox2", "ComboBox3", "ComboBox4"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestMainWindow::anyChangeCancelsResults() {
    QFETCH(QString, control);
    ChooseDefaultExample();
    Main().BitBtn1->click();
    QTest::mouseClick(Main().BitBtn2, Qt::LeftButton);
    VerifyCalculated();

    // Looked up as a plain QObject because the rows mix three kinds of control; the casts below
    // pick the way a user would change each. A name that matches nothing changes nothing, and
    // VerifyNotCalculated() then fails.
    QObject* target = Form1->findChild<QObject*>(control);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_1);
    } else if (auto* box = qobject_cast<QCheckBox*>(target)) {
        // The click lands near the left edge, on the box itself; the middle of a wide check box
        // may lie outside the part that reacts.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    } else if (auto* combo = qobject_cast<QComboBox*>(target)) {
        // The new index must differ from the present one, or nothing would change: 0 goes to 1 and
        // any other to 0.
        Choose(combo, combo->currentIndex() == 0 ? 1 : 0);
    }
    // There is no Ticks() before this: the results must be cancelled by the change itself, not by
    // a later timer.
    VerifyNotCalculated();
    // The results window stays open with the previous run.
    QVERIFY(Form3->isVisible());
    QCOMPARE(Results().Label107->text(), QStringLiteral("39,858 < 39,925 < 39,979"));
    QVERIFY(!Results().Label16->isHidden());
    QVERIFY(!Results().Label106->isHidden());
    Form3->close();
}

void TestMainWindow::clearFields() {
    ChooseDefaultExample();
    Main().BitBtn1->click();
    QTest::mouseClick(Main().Button2, Qt::LeftButton);

    for (QLineEdit* edit : Form1->MeasurementEdits())
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    // Clearing empties the optional field but does not close it, so a new value can be typed at
    // once.
    QVERIFY(Main().Edit10->isEnabled());
    QCOMPARE(Main().Edit17->text(), QStringLiteral("39,84"));
    QCOMPARE(Main().Edit18->text(), QStringLiteral("40"));
    QCOMPARE(Main().Edit12->text(), QStringLiteral("0,05"));
    QCOMPARE(Main().Edit6->text(), QStringLiteral("Петренко"));
    QCOMPARE(Main().ComboBox4->currentIndex(), 0);
    QCOMPARE(Main().ComboBox2->currentIndex(), 0);
    QCOMPARE(Main().ComboBox3->currentIndex(), 1);
    VerifyNotCalculated();
    // Only the quality verdict is hidden.
    QVERIFY(Results().Label16->isHidden());
    QVERIFY(!Results().Label106->isHidden());
    QCOMPARE(Results().Label108->text(), QStringLiteral("0,397 < 2,570"));
}

void TestMainWindow::enterAfterFirstRun() {
    ChooseDefaultExample();
    Main().Edit1->setFocus();
    // Before any run Enter does nothing.
    QTest::keyClick(Main().Edit1, Qt::Key_Return);
    VerifyNotCalculated();

    Main().BitBtn1->click();
    VerifyCalculated();
    // The change cancels the results, and Enter then does the work of the run button; 39.88 in
    // SetupData proves that it calculated anew and did not merely show the old results.
    Main().Edit1->setText(QStringLiteral("39,88"));
    VerifyNotCalculated();
    QTest::keyClick(Main().Edit1, Qt::Key_Return);
    VerifyCalculated();
    QCOMPARE(SetupData.D[0], 39.88);
    // The keypad's Enter is a separate key in Qt. Pressed with nothing changed, it must leave the
    // results standing.
    QTest::keyClick(Main().Edit1, Qt::Key_Enter);
    VerifyCalculated();
}

void TestMainWindow::floatingPointErrorChangesNothing() {
    ChooseDefaultExample();
    Main().BitBtn1->click();
    QTest::mouseClick(Main().BitBtn2, Qt::LeftButton);
    // A refused run first, to leave Edit10 painted: its colour later shows whether the failing run
    // repainted anything.
    Main().Edit10->setText(QStringLiteral("x"));
    Main().BitBtn1->click();
    QVERIFY(Painted(Main().Edit10));

    // Equal parts have no spread, which brings the calculation to a division by zero. Closed
    // optional fields are passed over, as the run does not read them.
    for (QLineEdit* edit : Form1->MeasurementEdits()) {
        if (edit->isEnabled())
            edit->setText(QStringLiteral("39,9"));
    }
    const TSetupData before = SetupData;
    QString message;
    // Must be arranged before the click, which does not return until the error box is closed.
    AcceptErrorBoxLater(message, 50);
    QTest::mouseClick(Main().BitBtn1, Qt::LeftButton);
    QCOMPARE(message, QStringLiteral("Floating point division by zero."));

    // All or nothing: no label, colour, button or record changed.
    VerifyNotCalculated();
    // Edit10 now holds a good number, yet stays painted because the run failed before it could
    // repaint.
    QVERIFY(Painted(Main().Edit10));
    QCOMPARE(Results().Label107->text(), QStringLiteral("39,858 < 39,925 < 39,979"));
    QCOMPARE(FontColour(Results().Label16), QColor(0, 128, 0));
    // Still 39,87 from the first run, although Edit1 held 39,9 when the run failed.
    QCOMPARE(SetupData.D[0], before.D[0]);
    QCOMPARE(SetupData.T, before.T);
    // The program carries on.
    Main().Edit1->setText(QStringLiteral("39,87"));
    // One differing part gives the sizes a spread again, so the same window calculates without
    // being reopened.
    Main().BitBtn1->click();
    VerifyCalculated();
    Form3->close();
}

// The error is shown from inside the click handler: no exception leaves the button's signal, so
// none passes through Qt's own frames (which skip their clean-up when unwound).
void TestMainWindow::calculationErrorDoesNotUnwindThroughQt() {
    ChooseDefaultExample();
    for (QLineEdit* edit : Form1->MeasurementEdits()) {
        if (edit->isEnabled())
            edit->setText(QStringLiteral("39,9"));
    }
    QString message;
    AcceptErrorBoxLater(message);
    bool escaped = false;
    try {
        // click() calls the handler directly, so an exception leaving it would come out here and
        // be caught.
        Main().BitBtn1->click();
    } catch (const FloatingPointError&) {
        escaped = true;
    }
    QVERIFY(!escaped);
    // Shows that the error really arose; without this, the test would also pass if the calculation
    // had simply succeeded.
    QCOMPARE(message, QStringLiteral("Floating point division by zero."));
    VerifyNotCalculated();
}

// Written out instead of QTEST_MAIN, which would create a plain QApplication and not the program's
// own class.
int main(int argc, char** argv) {
    // Set before any window is made, since the expected texts and the typed numbers use the
    // decimal comma.
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    KelvornApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_main_window.moc"
