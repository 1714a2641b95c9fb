// The main window in use, end to end through its real controls: a run with the default inputs,
// bad inputs, the optional fields, the methods' division lists, the surface kind, cancelling and
// clearing, and Enter. The locale is Ukrainian, so numbers show a decimal comma.

#include "core/FloatingPointError.h"
#include "tests/support/Choose.h"
#include "tests/support/FaceColour.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/OffscreenScreen.h"
#include "tests/support/TestWindows.h"
#include "tests/support/Ticks.h"
#include "texts/Language.h"
#include "ui_MainWindow.h"
#include "ui_ResultsWindow.h"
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

Ui::TForm1& Main() {
    return *Form1()->ui;
}
Ui::TForm3& Results() {
    return *Form3()->ui;
}

// Lets the three 10 ms timers tick a few times.
void Ticks() {
    QVERIFY(WaitForTicks(Form1()));
}

// The selections the default example needs: external surface, the dial with the 0,05 division,
// and a user name.
void ChooseDefaultExample() {
    Choose(Main().ComboBox4, 0);
    Choose(Main().ComboBox2, 0);
    Form1()->Timer1Timer();
    Choose(Main().ComboBox3, 1);
    Main().Edit6->setText(QStringLiteral("Петренко"));
}

// Whether the field's face, as drawn, shows the colour of a refused input.
bool Painted(QWidget* control) {
    return FaceColour(control) == ToQColor(clInputError);
}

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

void VerifyNotCalculated() {
    QVERIFY(Main().BitBtn1->isEnabled());
    QCOMPARE(Main().BitBtn1->text(), QStringLiteral("Розрахувати"));
    QVERIFY(Main().BitBtn1->icon().isNull());
    QVERIFY(!Main().BitBtn2->isEnabled());
    QVERIFY(!Main().BitBtn3->isEnabled());
    for (QLabel* label : ResultLabels())
        QVERIFY2(label->isHidden(), qPrintable(label->objectName()));
}

void VerifyCalculated() {
    QVERIFY(!Main().BitBtn1->isEnabled());
    QCOMPARE(Main().BitBtn1->text(), QStringLiteral("Розраховано"));
    QVERIFY(!Main().BitBtn1->icon().isNull());
    QVERIFY(Main().BitBtn2->isEnabled());
    QVERIFY(Main().BitBtn3->isEnabled());
    for (QLabel* label : ResultLabels())
        QVERIFY2(!label->isHidden(), qPrintable(label->objectName()));
}

// A choice made through the list's popup, as the user clicks it.
void ChooseInPopup(QComboBox* combo, int index) {
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const QRect item = view->visualRect(view->model()->index(index, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    QTRY_VERIFY(!view->isVisible());
}

// A turn of the mouse wheel over the middle of a widget, one notch towards the user.
void TurnWheel(QWidget* widget) {
    const QPoint centre = widget->rect().center();
    QWheelEvent wheel(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// The share of a grabbed widget's pixels that have exactly this colour.
double ShareOfColour(QWidget* widget, const QColor& colour, const QRect& area = QRect()) {
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r = area.isNull() ? image.rect() : area;
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            count += image.pixelColor(x, y) == colour;
    return double(count) / (r.width() * r.height());
}

QString AccessibleName(QWidget* widget) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

int RoundEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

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
    QVERIFY(QTest::qWaitForWindowExposed(Form1()));
}

void TestMainWindow::cleanup() {
    DestroyWindows();
}

void TestMainWindow::defaultRun() {
    ChooseDefaultExample();
    VerifyNotCalculated();
    QTest::mouseClick(Main().BitBtn1, Qt::LeftButton);

    for (QWidget* control : InputControls())
        QVERIFY2(!Painted(control), qPrintable(control->objectName()));
    VerifyCalculated();
    QCOMPARE(Main().Lbl_result_T->text(), QStringLiteral("= 0,160 мм"));
    QCOMPARE(Main().Lbl_result_S->text(), QStringLiteral("= 0,0160 мм"));
    QCOMPARE(Main().Lbl_result_tcina->text(), QStringLiteral("= ± 0,050 мм"));
    QCOMPARE(Main().Lbl_result_E_rozr->text(), QStringLiteral("= 0,0065 мм"));
    QCOMPARE(Main().Lbl_result_T_nalag->text(), QStringLiteral("= 0,061 мм"));
    QCOMPARE(Main().Lbl_result_D_nalag->text(), QStringLiteral("= 39,918 мм"));
    QCOMPARE(Main().Lbl_result_D_ser->text(), QStringLiteral("= 39,925 мм"));
    // Screen readers read each result by its name and value.
    QCOMPARE(AccessibleName(Main().Lbl_result_T), QStringLiteral("Допуск T = 0,160 мм"));
    QCOMPARE(AccessibleName(Main().Lbl_result_E_rozr),
             QStringLiteral("Похибка розрахунку ε розр = 0,0065 мм"));
    QCOMPARE(AccessibleName(Main().Lbl_result_D_ser),
             QStringLiteral("Середній розмір пробних деталей D̄ = 39,925 мм"));
    // Labels size themselves to their text.
    QCOMPARE(Main().Lbl_result_T->width(), Main().Lbl_result_T->sizeHint().width());

    Ui::TForm3& r = Results();
    QCOMPARE(r.Label107->text(), QStringLiteral("39,858 < 39,925 < 39,979"));
    QCOMPARE(r.Label107->x(), RoundEven(r.GroupBox18->width() / 2.0 - r.Label107->width() / 2.0));
    QCOMPARE(r.Label108->text(), QStringLiteral("0,397 < 2,570"));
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

    QCOMPARE(Form1()->SetupData.N, 6);
    QCOMPARE(Form1()->SetupData.D_nalag, 39.918369347896636);

    // The results window opens from its button and shows the run.
    QTest::mouseClick(Main().BitBtn2, Qt::LeftButton);
    QVERIFY(Form3()->isVisible());
    Form3()->close();
}

void TestMainWindow::internalSurfaceFormula() {
    // External first, then internal: the formula, its subscript and the result follow within a
    // tick.
    Choose(Main().ComboBox4, 0);
    Ticks();
    QCOMPARE(Main().Label115->text(), QStringLiteral("D        = D     + 3S + 0,5T"));
    QCOMPARE(Main().Label135->text(), QStringLiteral("нм"));
    QCOMPARE(Main().Label134->x(), 187);
    QCOMPARE(Main().Lbl_result_D_nalag->x(), 220);

    Choose(Main().ComboBox4, 1);
    Ticks();
    QCOMPARE(Main().Label115->text(), QStringLiteral("D        = D     - 3S - 0,5T"));
    QCOMPARE(Main().Label135->text(), QStringLiteral("нб"));
    QCOMPARE(Main().Label134->x(), 179);
    QCOMPARE(Main().Lbl_result_D_nalag->x(), 212);

    Choose(Main().ComboBox2, 0);
    Form1()->Timer1Timer();
    Choose(Main().ComboBox3, 1);
    Main().Edit6->setText(QStringLiteral("Петренко"));
    Main().BitBtn1->click();
    QCOMPARE(Main().Lbl_result_D_nalag->text(), QStringLiteral("= 39,922 мм"));
    QCOMPARE(Results().Label108->text(), QStringLiteral("0,202 < 2,570"));
}

void TestMainWindow::badInputs_data() {
    QTest::addColumn<QStringList>("changes"); // "Control=text", or "Control=#index" for a list
    QTest::addColumn<QStringList>("painted");

    QTest::newRow("empty user field") << QStringList{"Edit6="} << QStringList{"Edit6"};
    QTest::newRow("no surface kind") << QStringList{"ComboBox4=#-1"} << QStringList{"ComboBox4"};
    QTest::newRow("no method") << QStringList{"ComboBox2=#-1", "ComboBox3=#-1"}
                               << QStringList{"ComboBox2", "ComboBox3"};
    QTest::newRow("trailing blank in D1") << QStringList{"Edit1=39,87 "} << QStringList{"Edit1"};
    QTest::newRow("bad optional D6") << QStringList{"Edit10=abc"} << QStringList{"Edit10"};
    QTest::newRow("empty division value") << QStringList{"Edit12="} << QStringList{"Edit12"};
    QTest::newRow("limits swapped")
        << QStringList{"Edit17=40", "Edit18=39,84"} << QStringList{"Edit17", "Edit18"};
    QTest::newRow("limit too large for a number")
        << QStringList{"Edit18=1e400"} << QStringList{"Edit18"};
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
            const QString name = change.section(QLatin1Char('='), 0, 0);
            const QString value = change.section(QLatin1Char('='), 1);
            if (auto* combo = Form1()->findChild<QComboBox*>(name))
                combo->setCurrentIndex(value.mid(1).toInt());
            else
                Form1()->findChild<QLineEdit*>(name)->setText(value);
        }
    };
    apply(changes);
    const TSetupData before = Form1()->SetupData;
    Main().BitBtn1->click();

    for (QWidget* control : InputControls()) {
        QCOMPARE(Painted(control), painted.contains(control->objectName()));
    }
    VerifyNotCalculated();
    QVERIFY(Results().Label16->isHidden());
    QCOMPARE(Results().Label107->text(), QStringLiteral("52 < 65 <70"));
    QCOMPARE(Form1()->SetupData.T, before.T);

    // Typing in a painted edit does not whiten it; an accepted run does.
    QLineEdit* edit = Form1()->findChild<QLineEdit*>(painted.first());
    if (edit && edit != Main().Edit6) {
        edit->setText(edit->text() + QLatin1Char('x'));
        QVERIFY(Painted(edit));
    }
    // Putting the defaults back, the next run accepts and repaints every field.
    const QMap<QString, QString> defaults{
        {"Edit6", "Петренко"}, {"ComboBox4", "#0"}, {"ComboBox2", "#0"}, {"ComboBox3", "#1"},
        {"Edit1", "39,87"},    {"Edit5", "39,97"},  {"Edit10", "39,96"}, {"Edit12", "0,05"},
        {"Edit17", "39,84"},   {"Edit18", "40"}};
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
    Form1()->Timer2Timer();
    Main().CheckBox3->setChecked(true);
    Form1()->Timer2Timer();
    Main().CheckBox4->setChecked(true);
    Form1()->Timer2Timer();
    Main().CheckBox5->setChecked(true);
    for (QLineEdit* edit : {Main().Edit13, Main().Edit14, Main().Edit15, Main().Edit16})
        edit->setText(QStringLiteral("39,9"));

    // Unchecking the first box switches the whole chain off in one tick.
    Main().CheckBox1->setChecked(false);
    Form1()->Timer2Timer();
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
    Ticks();
    Main().CheckBox2->setChecked(true);
    Main().Edit13->setText(QStringLiteral("39,93"));
    Main().BitBtn1->click();
    QCOMPARE(Form1()->SetupData.N, 7);

    Main().CheckBox1->setChecked(false);
    Ticks();
    Main().BitBtn1->click();
    VerifyCalculated();
    QCOMPARE(Form1()->SetupData.N, 5);
    QCOMPARE(Form1()->SetupData.D[5], 0.0);
    QCOMPARE(Form1()->SetupData.D[6], 0.0);
}

void TestMainWindow::methodChangesDivisionList() {
    QVERIFY(Main().ComboBox3->isHidden());
    QVERIFY(Main().Label17->isHidden());
    QCOMPARE(Main().ComboBox2->y(), 40);

    Choose(Main().ComboBox2, 0);
    QTRY_VERIFY_WITH_TIMEOUT(!Main().ComboBox3->isHidden(), 1000);
    QVERIFY(!Main().Label17->isHidden());
    QCOMPARE(Main().ComboBox2->y(), 27);
    QCOMPARE(Main().ComboBox3->count(), 3);
    QCOMPARE(Main().ComboBox3->itemText(2), QStringLiteral("0,1 - 0,5"));
    QCOMPARE(Main().ComboBox3->currentIndex(), -1);
    QVERIFY(!Form1()->Timer1->isActive());

    Choose(Main().ComboBox3, 2);
    Choose(Main().ComboBox2, 1);
    QVERIFY(Form1()->Timer1->isActive());
    QTRY_COMPARE_WITH_TIMEOUT(Main().ComboBox3->count(), 2, 1000);
    QCOMPARE(Main().ComboBox3->itemText(0), QStringLiteral("0,01"));
    QCOMPARE(Main().ComboBox3->itemText(1), QStringLiteral("0,002"));
    QCOMPARE(Main().ComboBox3->currentIndex(), -1);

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
    Ticks();
    Main().BitBtn1->click();
    VerifyNotCalculated();
    QVERIFY(Painted(Main().ComboBox3));
    Choose(Main().ComboBox3, 0);
    Main().BitBtn1->click();
    VerifyCalculated();
    QVERIFY(!Painted(Main().ComboBox3));
    QCOMPARE(Form1()->SetupData.E_reg, 0.0125);
}

void TestMainWindow::rigidStopIgnoresHiddenDivisionList() {
    ChooseDefaultExample();
    Main().ComboBox3->setCurrentIndex(-1);
    Main().BitBtn1->click();
    QVERIFY(Painted(Main().ComboBox3));

    Choose(Main().ComboBox2, 2);
    Ticks();
    Main().BitBtn1->click();
    VerifyCalculated();
    QCOMPARE(Form1()->SetupData.E_reg, 0.035);
    // Hidden, so neither examined nor repainted.
    QVERIFY(Painted(Main().ComboBox3));
}

void TestMainWindow::anyChangeCancelsResults_data() {
    QTest::addColumn<QString>("control");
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

    QObject* target = Form1()->findChild<QObject*>(control);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_1);
    } else if (auto* box = qobject_cast<QCheckBox*>(target)) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    } else if (auto* combo = qobject_cast<QComboBox*>(target)) {
        Choose(combo, combo->currentIndex() == 0 ? 1 : 0);
    }
    VerifyNotCalculated();
    // The results window stays open with the previous run.
    QVERIFY(Form3()->isVisible());
    QCOMPARE(Results().Label107->text(), QStringLiteral("39,858 < 39,925 < 39,979"));
    QVERIFY(!Results().Label16->isHidden());
    QVERIFY(!Results().Label106->isHidden());
    Form3()->close();
}

void TestMainWindow::clearFields() {
    ChooseDefaultExample();
    Main().BitBtn1->click();
    QTest::mouseClick(Main().Button2, Qt::LeftButton);

    for (QLineEdit* edit : Form1()->MeasurementEdits())
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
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
    Main().Edit1->setText(QStringLiteral("39,88"));
    VerifyNotCalculated();
    QTest::keyClick(Main().Edit1, Qt::Key_Return);
    VerifyCalculated();
    QCOMPARE(Form1()->SetupData.D[0], 39.88);
    QTest::keyClick(Main().Edit1, Qt::Key_Enter);
    VerifyCalculated();
}

void TestMainWindow::floatingPointErrorChangesNothing() {
    ChooseDefaultExample();
    Main().BitBtn1->click();
    QTest::mouseClick(Main().BitBtn2, Qt::LeftButton);
    Main().Edit10->setText(QStringLiteral("x"));
    Main().BitBtn1->click();
    QVERIFY(Painted(Main().Edit10));

    for (QLineEdit* edit : Form1()->MeasurementEdits()) {
        if (edit->isEnabled())
            edit->setText(QStringLiteral("39,9"));
    }
    const TSetupData before = Form1()->SetupData;
    ModalAnswer box;
    QTest::mouseClick(Main().BitBtn1, Qt::LeftButton);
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
    QVERIFY(!Painted(Main().Edit10));
    QVERIFY(Main().Edit10->toolTip().isEmpty());
    QCOMPARE(Results().Label107->text(), QStringLiteral("39,858 < 39,925 < 39,979"));
    QCOMPARE(FontColour(Results().Label16), QColor(0, 128, 0));
    QCOMPARE(Form1()->SetupData.D[0], before.D[0]);
    QCOMPARE(Form1()->SetupData.T, before.T);
    // The program carries on.
    Main().Edit1->setText(QStringLiteral("39,87"));
    Main().BitBtn1->click();
    VerifyCalculated();
    Form3()->close();
}

// The error is shown from inside the click handler: no exception leaves the button's signal, so
// none passes through Qt's own frames (which skip their clean-up when unwound).
void TestMainWindow::calculationErrorDoesNotUnwindThroughQt() {
    ChooseDefaultExample();
    for (QLineEdit* edit : Form1()->MeasurementEdits()) {
        if (edit->isEnabled())
            edit->setText(QStringLiteral("39,9"));
    }
    ModalAnswer box;
    bool escaped = false;
    try {
        Main().BitBtn1->click();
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
    QTest::newRow("surface kind") << "ComboBox4" << 0;
    QTest::newRow("method") << "ComboBox2" << 0;
    QTest::newRow("division") << "ComboBox3" << 1;
}

void TestMainWindow::listErrorColourOnScreen() {
    QFETCH(QString, list);
    QFETCH(int, choice);
    auto* combo = Form1()->findChild<QComboBox*>(list);
    ChooseDefaultExample();
    combo->setCurrentIndex(-1);
    QTest::mouseClick(Main().BitBtn1, Qt::LeftButton);
    VerifyNotCalculated();

    // What the screen shows over the list's face (inside its frame, left of the arrow button).
    // With the focus (the run gives it to the first painted control) a dotted focus frame is drawn
    // over the colour, never the selection colour.
    const QRect face(4, 4, combo->width() - 24, combo->height() - 8);
    const QColor error = ToQColor(clInputError);
    QCOMPARE(Form1()->focusWidget(), combo);
    QVERIFY(ShareOfColour(combo, error, face) > 0.85);
    QCOMPARE(ShareOfColour(combo, combo->palette().color(QPalette::Highlight), face), 0.0);
    Main().Edit12->setFocus();
    QCOMPARE(ShareOfColour(combo, error, face), 1.0);
    // The arrow button keeps the button face.
    QCOMPARE(ShareOfColour(combo, error, QRect(combo->width() - 16, 4, 12, 4)), 0.0);

    // Accepted: the window colour again, around the item's text.
    if (combo == Main().ComboBox2) {
        Choose(combo, choice);
        Form1()->Timer1Timer();
        Choose(Main().ComboBox3, 1);
    } else {
        Choose(combo, choice);
    }
    QTest::mouseClick(Main().BitBtn1, Qt::LeftButton);
    VerifyCalculated();
    const QImage image = combo->grab().toImage();
    QCOMPARE(image.pixelColor(3, 3), clWindow());
    QCOMPARE(image.pixelColor(combo->width() - 22, combo->height() - 4), clWindow());
    QCOMPARE(ShareOfColour(combo, error), 0.0);
}

void TestMainWindow::reChoosingSelectedItemChangesNothing_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("method") << "ComboBox2";
    QTest::newRow("division") << "ComboBox3";
    QTest::newRow("surface kind") << "ComboBox4";
}

void TestMainWindow::reChoosingSelectedItemChangesNothing() {
    QFETCH(QString, list);
    auto* combo = Form1()->findChild<QComboBox*>(list);
    ChooseDefaultExample();
    QTest::mouseClick(Main().BitBtn1, Qt::LeftButton);
    VerifyCalculated();
    const int selected = combo->currentIndex();

    ChooseInPopup(combo, selected);
    Ticks();
    QCOMPARE(combo->currentIndex(), selected);
    VerifyCalculated();
    QCOMPARE(Main().ComboBox3->currentIndex(), 1);
    QCOMPARE(Main().ComboBox3->count(), 3);

    // Another item is a change.
    ChooseInPopup(combo, selected == 0 ? 1 : 0);
    VerifyNotCalculated();
}

void TestMainWindow::focusAfterRun_data() {
    QTest::addColumn<QStringList>("changes"); // "Control=text", or "Control=#index" for a list
    QTest::addColumn<QString>("focus");
    QTest::newRow("complete run") << QStringList{} << "BitBtn2";
    QTest::newRow("no surface kind") << QStringList{"ComboBox4=#-1"} << "ComboBox4";
    QTest::newRow("first in tab order of several")
        << QStringList{"Edit12=x", "Edit5=x", "Edit17=x"} << "Edit5";
    QTest::newRow("division before surface kind")
        << QStringList{"ComboBox4=#-1", "ComboBox3=#-1"} << "ComboBox3";
    QTest::newRow("user field") << QStringList{"Edit6="} << "Edit6";
}

void TestMainWindow::focusAfterRun() {
    QFETCH(QStringList, changes);
    QFETCH(QString, focus);
    ChooseDefaultExample();
    for (const QString& change : changes) {
        const QString name = change.section(QLatin1Char('='), 0, 0);
        const QString value = change.section(QLatin1Char('='), 1);
        if (auto* combo = Form1()->findChild<QComboBox*>(name))
            combo->setCurrentIndex(value.mid(1).toInt());
        else
            Form1()->findChild<QLineEdit*>(name)->setText(value);
    }
    Form1()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1()));
    Main().BitBtn1->setFocus();
    QTest::keyClick(Main().BitBtn1, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);

    if (changes.isEmpty()) {
        // The next key the user types changes no input and keeps the results; Enter opens them.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        QCOMPARE(Main().Edit1->text(), QStringLiteral("39,87"));
        VerifyCalculated();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(Form3()->isVisible());
        Form3()->close();
    }
}

void TestMainWindow::wheelChangesOnlyFocusedList() {
    ChooseDefaultExample();
    Main().BitBtn1->click();
    VerifyCalculated();
    Form1()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1()));
    Main().Edit1->setFocus();

    // Passing over closed lists with the wheel changes nothing.
    for (QComboBox* combo : {Main().ComboBox2, Main().ComboBox3, Main().ComboBox4}) {
        const int index = combo->currentIndex();
        TurnWheel(combo);
        QCOMPARE(combo->currentIndex(), index);
        QCOMPARE(QApplication::focusWidget(), Main().Edit1);
    }
    Ticks();
    QCOMPARE(Main().ComboBox3->currentIndex(), 1);
    VerifyCalculated();

    // The list with the focus turns with the wheel, and that is a change.
    Main().ComboBox4->setFocus();
    TurnWheel(Main().ComboBox4);
    QCOMPARE(Main().ComboBox4->currentIndex(), 1);
    VerifyNotCalculated();
}

void TestMainWindow::enterPressesFocusedButton_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("clear fields") << "Button2";
    QTest::newRow("results") << "BitBtn2";
    QTest::newRow("chart") << "BitBtn3";
    QTest::newRow("edit presses Розрахувати") << "Edit17";
    QTest::newRow("list presses Розрахувати") << "ComboBox4";
}

void TestMainWindow::enterPressesFocusedButton() {
    QFETCH(QString, control);
    ChooseDefaultExample();
    Main().BitBtn1->click();
    VerifyCalculated();
    auto* widget = Form1()->findChild<QWidget*>(control);
    Form1()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1()));
    if (control == QLatin1String("Button2") || !qobject_cast<QPushButton*>(widget)) {
        // After a change, so that "Розрахувати" is enabled again.
        Main().Edit18->setText(QStringLiteral("40,0"));
        VerifyNotCalculated();
    }
    widget->setFocus();

    bool chartShown = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        if (QApplication::activeModalWidget() == Form2() && Form2()->isVisible()) {
            chartShown = true;
            Form2()->close();
        }
    });
    poll.start(5);
    QTest::keyClick(widget, Qt::Key_Return);
    poll.stop();

    if (control == QLatin1String("Button2")) {
        QVERIFY(Main().Edit1->text().isEmpty());
        VerifyNotCalculated();
    } else if (control == QLatin1String("BitBtn2")) {
        QVERIFY(Form3()->isVisible());
        Form3()->close();
    } else if (control == QLatin1String("BitBtn3")) {
        QVERIFY(chartShown);
    } else {
        VerifyCalculated();
    }
}

void TestMainWindow::tooltipSaysWhatIsWrong_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text"); // "#index" for a list
    QTest::addColumn<QString>("fix");
    QTest::addColumn<QString>("tooltip");
    QTest::newRow("trailing blank") << "Edit1"
                                    << "39,87 "
                                    << "39,87"
                                    << "Не число: зайвий символ «␣» у позиції 6";
    QTest::newRow("letter in D6") << "Edit10"
                                  << "39,9б6"
                                  << "39,96"
                                  << "Не число: зайвий символ «б» у позиції 5";
    QTest::newRow("empty c") << "Edit12"
                             << ""
                             << "0,05"
                             << "Порожнє поле";
    QTest::newRow("too large") << "Edit18"
                               << "1e400"
                               << "40"
                               << "Число завелике";
    QTest::newRow("limits out of order") << "Edit18"
                                         << "39,8"
                                         << "40"
                                         << "D нб має бути більшим за D нм";
    // Numbers that their quantities cannot have; c = 0 is allowed.
    QTest::newRow("negative c, fixed to 0") << "Edit12"
                                            << "-0,05"
                                            << "0"
                                            << "Ціна поділки c не може бути від'ємною";
    QTest::newRow("c = -0,01") << "Edit12"
                               << "-0,01"
                               << "0,05"
                               << "Ціна поділки c не може бути від'ємною";
    QTest::newRow("D1 = 0") << "Edit1"
                            << "0"
                            << "39,87"
                            << "Діаметр має бути більшим за нуль";
    QTest::newRow("D3 = -5") << "Edit3"
                             << "-5"
                             << "39,91"
                             << "Діаметр має бути більшим за нуль";
    QTest::newRow("D6 = 0") << "Edit10"
                            << "0"
                            << "39,96"
                            << "Діаметр має бути більшим за нуль";
    QTest::newRow("D нм = 0") << "Edit17"
                              << "0"
                              << "39,84"
                              << "Діаметр має бути більшим за нуль";
    QTest::newRow("D нб = -1") << "Edit18"
                               << "-1"
                               << "40"
                               << "Діаметр має бути більшим за нуль";
    QTest::newRow("user field") << "Edit6"
                                << ""
                                << "Петренко"
                                << "Порожнє поле: уведіть ім'я виконавця";
    QTest::newRow("no surface kind") << "ComboBox4"
                                     << "#-1"
                                     << "#0"
                                     << "Виберіть значення зі списку";
    QTest::newRow("no division") << "ComboBox3"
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
    auto* widget = Form1()->findChild<QWidget*>(control);
    const auto set = [widget](const QString& value) {
        if (auto* combo = qobject_cast<QComboBox*>(widget))
            Choose(combo, value.mid(1).toInt());
        else
            static_cast<QLineEdit*>(widget)->setText(value);
    };
    set(text);
    ModalAnswer box;
    Main().BitBtn1->click();
    QVERIFY(Painted(widget));
    QCOMPARE(widget->toolTip(), tooltip);
    // The tooltip appears over the control when the mouse rests on it.
    const QPoint centre = widget->rect().center();
    QHelpEvent help(QEvent::ToolTip, centre, widget->mapToGlobal(centre));
    QApplication::sendEvent(widget, &help);
    QTRY_COMPARE(QToolTip::text(), tooltip);
    QToolTip::hideText();
    QVERIFY2(!box.answered(), qPrintable(box.text)); // no message box for bad input

    // The mark and its tooltip go together.
    set(fix);
    Main().BitBtn1->click();
    VerifyCalculated();
    QVERIFY(!Painted(widget));
    QCOMPARE(widget->toolTip(), QString());
}

// The program's first press with its own default inputs stops; the newcomer reads why at once, at
// the first painted control, without knowing that it would also tell under the pointer.
void TestMainWindow::firstStoppedRunExplainsItself() {
    Form1()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1()));
    ControlNote* note = Form1()->Note();
    QVERIFY(note->isHidden());
    QTest::mouseClick(Main().BitBtn1, Qt::LeftButton);
    VerifyNotCalculated();
    QWidget* first = Form1()->focusWidget();
    QVERIFY(first && Painted(first));
    QVERIFY(note->isVisible());
    QCOMPARE(note->Control(), first);
    QVERIFY(!first->toolTip().isEmpty());
    QCOMPARE(note->text(), first->toolTip());
    // Just under the control, as a tooltip of it.
    const QPoint under = first->mapToGlobal(QPoint(0, first->height()));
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
    QVERIFY(note->isHidden());
    QCOMPARE(note->Control(), nullptr);

    // So does the next click, after another stopped run; a complete run shows nothing.
    QTest::mouseClick(Main().BitBtn1, Qt::LeftButton);
    QVERIFY(note->isVisible());
    QTest::mouseClick(Main().Edit1, Qt::LeftButton);
    QVERIFY(note->isHidden());
    ChooseDefaultExample();
    QTest::mouseClick(Main().BitBtn1, Qt::LeftButton);
    VerifyCalculated();
    QVERIFY(note->isHidden());

    // The help page says where the explanations are.
    QVERIFY(MainMenu::HelpText().contains(QStringLiteral("пояснює, що в ньому не так, під "
                                                         "вказівником миші")));
}

void TestMainWindow::listPopupInNormalColours_data() {
    QTest::addColumn<QString>("list");
    QTest::newRow("surface kind") << "ComboBox4";
    QTest::newRow("method") << "ComboBox2";
    QTest::newRow("division") << "ComboBox3";
}

// A list painted in error opens its popup in the desktop's colours: only the closed list is red.
void TestMainWindow::listPopupInNormalColours() {
    QFETCH(QString, list);
    auto* combo = Form1()->findChild<QComboBox*>(list);
    ChooseDefaultExample();
    combo->setCurrentIndex(-1);
    QTest::mouseClick(Main().BitBtn1, Qt::LeftButton);
    QVERIFY(Painted(combo));
    if (Form1()->Note())
        Form1()->Note()->Dismiss();

    combo->showPopup();
    QAbstractItemView* view = combo->view();
    QTRY_VERIFY(view->isVisible());
    const QColor error = ToQColor(clInputError);
    QCOMPARE(ShareOfColour(view->viewport(), error), 0.0);
    QCOMPARE(ShareOfColour(view->window(), error), 0.0);
    // Its items stand on the window colour (the item under the pointer may be highlighted).
    QVERIFY(ShareOfColour(view->viewport(), clWindow()) > 0.3);
    combo->hidePopup();
    QTRY_VERIFY(!view->isVisible());
    // The closed list stays painted.
    QVERIFY(Painted(combo));
}

void TestMainWindow::staleResultsWindow() {
    ChooseDefaultExample();
    Main().BitBtn1->click();
    QTest::mouseClick(Main().BitBtn2, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form3()));
    const QColor green(0, 128, 0);
    const QColor red = ToQColor(clRed);
    QLabel* notice = Form3()->StaleNotice();
    QVERIFY(ShareOfColour(Results().Label16, green) > 0.01);
    QVERIFY(ShareOfColour(Results().Label106, green) > 0.01);
    QCOMPARE(ShareOfColour(Form3(), red), 0.0);
    const QImage current = Results().Label107->grab().toImage();

    // A change on the main window: the same content, greyed, and a line asking for a new run.
    Main().Edit3->setText(QStringLiteral("39,92"));
    QVERIFY(Form3()->IsStale());
    QCOMPARE(Results().Label107->text(), QStringLiteral("39,858 < 39,925 < 39,979"));
    QVERIFY(!Results().Label16->isHidden());
    QCOMPARE(ShareOfColour(Results().Label16, green), 0.0);
    QCOMPARE(ShareOfColour(Results().Label106, green), 0.0);
    QVERIFY(Results().Label107->grab().toImage() != current);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("Дані змінено: натисніть «Розрахувати»"));
    // Readable in free space: inside the window, clear of both group boxes.
    const QRect line = notice->geometry();
    QVERIFY(Form3()->rect().contains(line));
    QVERIFY(!line.intersects(Results().GroupBox18->geometry()));
    QVERIFY(!line.intersects(Results().GroupBox19->geometry()));
    QVERIFY(ShareOfColour(Form3(), red, line) > 0.01);

    // A stopped run leaves it out of date; a complete one makes it current again.
    Main().Edit3->setText(QStringLiteral("x"));
    Main().BitBtn1->click();
    QVERIFY(notice->isVisible());
    Main().Edit3->setText(QStringLiteral("39,91"));
    Main().BitBtn1->click();
    VerifyCalculated();
    QVERIFY(!Form3()->IsStale());
    QVERIFY(notice->isHidden());
    QVERIFY(ShareOfColour(Results().Label16, green) > 0.01);
    QVERIFY(ShareOfColour(Results().Label106, green) > 0.01);
    QCOMPARE(Results().Label107->grab().toImage(), current);
    Form3()->close();
}

void TestMainWindow::accessibleNames_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("D1") << "Edit1"
                        << "D1, мм";
    QTest::newRow("D5") << "Edit5"
                        << "D5, мм";
    QTest::newRow("D6") << "Edit10"
                        << "D6, мм";
    QTest::newRow("D10") << "Edit16"
                         << "D10, мм";
    QTest::newRow("D nm") << "Edit17"
                          << "D нм, мм";
    QTest::newRow("D nb") << "Edit18"
                          << "D нб, мм";
    QTest::newRow("c") << "Edit12"
                       << "Ціна поділки c, мм";
    QTest::newRow("user") << "Edit6"
                          << "Виконавець";
    QTest::newRow("method") << "ComboBox2"
                            << "Спосіб регулювання";
    QTest::newRow("surface") << "ComboBox4"
                             << "Вид поверхні";
    QTest::newRow("check box D6") << "CheckBox1"
                                  << "Використовувати D6";
    QTest::newRow("check box D10") << "CheckBox5"
                                   << "Використовувати D10";
    QTest::newRow("nested group box D nm") << "GroupBox8"
                                           << "Найменший діаметр за кресленням";
    QTest::newRow("nested group box D nb") << "GroupBox9"
                                           << "Найбільший діаметр за кресленням";
    QTest::newRow("nested result box") << "GroupBox12"
                                       << "Допуск";
    QTest::newRow("outer group box") << "GroupBox1"
                                     << "Результати вимірювань";
}

void TestMainWindow::accessibleNames() {
    QFETCH(QString, control);
    QFETCH(QString, name);
    QCOMPARE(AccessibleName(Form1()->findChild<QWidget*>(control)), name);
}

void TestMainWindow::qtTextsAreUkrainian() {
    // Loaded at start-up because the locale is Ukrainian.
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    const QAction* copy = menu->actions().value(3); // Undo, Redo, a separator, Cut, Copy
    copy = menu->actions().value(4);
    QVERIFY(copy);
    QVERIFY2(!copy->text().startsWith(QStringLiteral("&Copy")), qPrintable(copy->text()));
    QVERIFY2(copy->text().contains(QRegularExpression(QStringLiteral("[А-Яа-яІіЇїЄє]"))),
             qPrintable(copy->text()));
    // Qt's Ukrainian keeps "OK" as it is; the other buttons are translated.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kelvorn"), QStringLiteral("x"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Скасувати"));
    // English is Qt's own language: switching to it takes Qt's Ukrainian away, and back brings it.
    const auto cancel = [] {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Kelvorn"), QStringLiteral("x"),
                        QMessageBox::Ok | QMessageBox::Cancel);
        return box.button(QMessageBox::Cancel)->text();
    };
    SetLanguage(Language::English);
    QCOMPARE(cancel(), QStringLiteral("Cancel"));
    SetLanguage(Language::Ukrainian);
    QCOMPARE(cancel(), QStringLiteral("Скасувати"));
}

void TestMainWindow::pasteFromSpreadsheet_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("texts"); // D1..D10 after the paste
    QTest::addColumn<int>("checked");       // optional fields switched on after the paste

    const QStringList defaults{"39,87", "39,95", "39,91", "39,89", "39,97",
                               "39,96", "",      "",      "",      ""};
    QStringList cellWithBreak = defaults;
    cellWithBreak[0] = "39,88";
    QTest::newRow("D1, one cell with a line feed") << "Edit1"
                                                   << "39,88\n"
                                                   << cellWithBreak << 1;
    QTest::newRow("D1, one cell with CR LF") << "Edit1"
                                             << "39,88\r\n"
                                             << cellWithBreak << 1;
    QTest::newRow("D1, one cell with a tab") << "Edit1"
                                             << "39,88\t" << cellWithBreak << 1;
    QStringList d3 = defaults;
    d3[2] = "39,88";
    QTest::newRow("D3, a column: only its first cell") << "Edit3"
                                                       << "39,88\r\n39,90\r\n"
                                                       << d3 << 1;
    QTest::newRow("D1, a column of five")
        << "Edit1"
        << "40,01\n40,02\n40,03\n40,04\n40,05\n"
        << QStringList{"40,01", "40,02", "40,03", "40,04", "40,05", "39,96", "", "", "", ""} << 1;
    QTest::newRow("D1, a row of eight, tabs")
        << "Edit1"
        << "1\t2\t3\t4\t5\t6\t7\t8\r\n"
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "", ""} << 3;
    QTest::newRow("D1, twelve: ten fields")
        << "Edit1"
        << "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n"
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"} << 5;
}

void TestMainWindow::pasteFromSpreadsheet() {
    QFETCH(QString, target);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, texts);
    QFETCH(int, checked);
    ChooseDefaultExample();
    Main().BitBtn1->click();
    VerifyCalculated();
    Ticks();

    auto* edit = Form1()->findChild<QLineEdit*>(target);
    Form1()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1()));
    edit->setFocus();
    edit->selectAll();
    QGuiApplication::clipboard()->setText(clipboard);
    QTest::keySequence(edit, QKeySequence::Paste);

    const auto edits = Form1()->MeasurementEdits();
    for (int i = 0; i < 10; ++i)
        QCOMPARE(edits[i]->text(), texts[i]);
    const std::array<QCheckBox*, 5> boxes{Main().CheckBox1, Main().CheckBox2, Main().CheckBox3,
                                          Main().CheckBox4, Main().CheckBox5};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(boxes[i]->isChecked(), i < checked);
        QCOMPARE(edits[5 + i]->isEnabled(), i < checked);
    }
    // A change like any other; the pasted numbers are accepted.
    VerifyNotCalculated();
    Ticks();
    Main().BitBtn1->click();
    VerifyCalculated();
    QCOMPARE(Form1()->SetupData.N, 5 + checked);
}

void TestMainWindow::pasteThroughContextMenu() {
    QLineEdit* edit = Main().Edit12;
    edit->selectAll();
    QGuiApplication::clipboard()->setText(QStringLiteral("0,01\r\n"));
    const QPoint centre = edit->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, edit->mapToGlobal(centre));
    QApplication::sendEvent(edit, &event);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste")))
            paste = action;
    }
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(edit->text(), QStringLiteral("0,01"));
}

void TestMainWindow::dropKeepsFirstCell() {
    QLineEdit* edit = Main().Edit17;
    edit->clear();
    QMimeData data;
    data.setText(QStringLiteral("39,85\r\n39,86\r\n"));
    const QPointF centre = edit->rect().center();
    // As a drag does it: it enters the field, then drops there.
    QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    QCOMPARE(edit->text(), QStringLiteral("39,85"));
}

int main(int argc, char** argv) {
    // A desktop monitor on which every window fits at its designed place.
    UseOffscreenScreen(1920, 1080);
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    KelvornApplication app(argc, argv);
    TestMainWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_main_window.moc"
