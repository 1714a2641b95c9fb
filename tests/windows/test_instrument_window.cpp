// A measuring instrument on the main window, through a fake instrument on a pair of
// pseudo-terminals: readings typed into the next empty diameter field, the default example
// filled from it with the typed example's results, refusals that change nothing, Ctrl+Z, the
// request key, the settings dialog and "Перевірити", unplugging and plugging back; and
// instruments that type like a keyboard, ending a value with Enter or Tab.

#include "instrument/InstrumentPort.h"
#include "instrument/InstrumentSettings.h"
#include "tests/support/Choose.h"
#include "tests/support/FakeInstrument.h"
#include "tests/support/OffscreenScreen.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "windows/Application.h"
#include "windows/Colours.h"
#include "windows/InstrumentActions.h"
#include "windows/InstrumentDialog.h"
#include "windows/MainMenu.h"
#include "windows/MainWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

constexpr int kWait = 10000;

MainWindowControls Main() {
    return ControlsOf(TheMainWindow());
}

InstrumentActions* Actions() {
    return InstrumentActionsOf(TheMainWindow());
}

QStringList FieldTexts() {
    QStringList texts;
    for (QLineEdit* edit : TheMainWindow()->partEdits())
        texts << edit->text();
    return texts;
}

QStringList ResultTexts() {
    MainWindowControls ui = Main();
    QStringList texts;
    for (QLabel* label :
         {ui.toleranceResult, ui.deviationResult, ui.measurementErrorResult,
          ui.calculationErrorResult, ui.setupToleranceResult, ui.setupSizeResult, ui.meanResult})
        texts << (label->isHidden() ? QStringLiteral("(hidden)") : label->text());
    return texts;
}

// The default example's lists and name (its limits and c are the window's defaults).
void ChooseDefaultExample() {
    Choose(Main().surfaceList, 0);
    Choose(Main().methodList, 0);
    Choose(Main().divisionList, 1);
    Main().userEdit->setText(QStringLiteral("Петренко"));
}

// Empties D1 … D10 as "Очистити" does, and switches D6 … D10 off.
void ClearMeasurements() {
    Main().part6Check->setChecked(false);
    QTest::mouseClick(Main().clearButton, Qt::LeftButton);
    for (const QString& text : FieldTexts())
        QVERIFY(text.isEmpty());
}

// Whether the widget, as drawn, shows red text: some pixels far nearer to pure red than to any
// grey (smoothed glyph edges are mixtures with the background).
bool DrawnInRed(QWidget* widget) {
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                return true;
        }
    return false;
}

} // namespace

class TestInstrumentWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaultExampleFromInstrument();
    void refusedLineChangesNothing_data();
    void refusedLineChangesNothing();
    void allTenFull();
    void undoLikeTyping();
    void requestKeyAndButton();
    void unplugAndPlugBack();
    void settingsDialogChecksAndConnects();
    void settingsKeptAndConnectedAtStart();
    void keyboardInstrument_data();
    void keyboardInstrument();

private:
    // Plugs the fake instrument in and connects the window to it.
    void Connect(const QString& request = QString());

    QTemporaryDir dir_;
    std::unique_ptr<FakeInstrument> fake_;
};

void TestInstrumentWindow::initTestCase() {
    QVERIFY(dir_.isValid());
    // The instrument's settings go to a settings file of this test only.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       dir_.filePath(QStringLiteral("settings")));
}

void TestInstrumentWindow::init() {
    QSettings(QStringLiteral("Kelvorn"), QStringLiteral("Kelvorn")).clear();
    CreateWindows();
    QVERIFY(QTest::qWaitForWindowExposed(TheMainWindow()));
    TheMainWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(TheMainWindow()));
    fake_ = std::make_unique<FakeInstrument>();
    QVERIFY2(fake_->Plug(), qPrintable(fake_->Error()));
}

void TestInstrumentWindow::cleanup() {
    DestroyWindows();
    fake_.reset();
}

void TestInstrumentWindow::Connect(const QString& request) {
    InstrumentSettings settings;
    settings.port = fake_->Port();
    settings.request = request;
    Actions()->Port()->SetRetryInterval(50);
    Actions()->Port()->Connect(settings);
    QCOMPARE(Actions()->Port()->CurrentState(), InstrumentPort::State::Connected);
    QVERIFY(Actions()->Status().startsWith(QStringLiteral("Прилад під'єднано: ")));
}

void TestInstrumentWindow::defaultExampleFromInstrument() {
    // The typed example first: its results are what the instrument's readings must give.
    ChooseDefaultExample();
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    const QStringList typed = ResultTexts();
    QCOMPARE(typed.first(), QStringLiteral("= 0,160 мм"));
    const auto typedSetUp = TheMainWindow()->setupData().D_nalag;

    ClearMeasurements();
    Connect();
    // Both shapes, a line in pieces, noise and an error line between the readings.
    fake_->Send("01A+00039.870\r");
    QTRY_COMPARE_WITH_TIMEOUT(Main().part1Edit->text(), QStringLiteral("39,870"), kWait);
    QCOMPARE(Actions()->Status(), QStringLiteral("D1 ← 39,870 мм"));
    QCOMPARE(QApplication::focusWidget(), Main().part1Edit);
    fake_->SendInPieces("+039.950\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(Main().part2Edit->text(), QStringLiteral("39,950"), kWait);
    fake_->Send(QByteArray("\x11\x00#@!\r", 6));
    QTRY_VERIFY_WITH_TIMEOUT(Actions()->Status().contains(QStringLiteral("не число")), kWait);
    fake_->Send("39,91 mm\n01A E01\r");
    QTRY_VERIFY_WITH_TIMEOUT(Actions()->Status().contains(QStringLiteral("помилку")), kWait);
    QCOMPARE(Main().part3Edit->text(), QStringLiteral("39,91"));
    QCOMPARE(Main().part4Edit->text(), QString());
    fake_->SendInPieces("39.89\r01A+00039.970\r", 5);
    QTRY_COMPARE_WITH_TIMEOUT(Main().part5Edit->text(), QStringLiteral("39,970"), kWait);
    // The sixth goes into D6, switched on as the user would.
    QVERIFY(!Main().part6Edit->isEnabled());
    fake_->Send("01A+00039.960\r");
    QTRY_COMPARE_WITH_TIMEOUT(Main().part6Edit->text(), QStringLiteral("39,960"), kWait);
    QVERIFY(Main().part6Check->isChecked());
    QVERIFY(Main().part6Edit->isEnabled());
    QCOMPARE(QApplication::focusWidget(), Main().part6Edit);
    QCOMPARE(Actions()->Status(), QStringLiteral("D6 ← 39,960 мм"));
    QCOMPARE(FieldTexts(), (QStringList{"39,870", "39,950", "39,91", "39,89", "39,970", "39,960",
                                        "", "", "", ""}));
    // Typed in: the results of the earlier run are cancelled as by typing.
    QVERIFY(Main().calculateButton->isEnabled());

    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    QCOMPARE(ResultTexts(), typed);
    QCOMPARE(TheMainWindow()->setupData().N, 6);
    QCOMPARE(TheMainWindow()->setupData().D_nalag, typedSetUp);
    if (qEnvironmentVariableIsSet("KELVORN_GRABS"))
        TheMainWindow()->grab().save(qEnvironmentVariable("KELVORN_GRABS") +
                                     "/instrument-filled.png");
}

void TestInstrumentWindow::refusedLineChangesNothing_data() {
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("says");
    QTest::newRow("not a number") << QByteArray("abc\r") << "«abc»: не число";
    QTest::newRow("inches") << QByteArray("1.5730 in\r") << "«1.5730 in»: значення в дюймах";
    QTest::newRow("unknown unit") << QByteArray("39.95 cm\r") << "невідома одиниця «cm»";
    QTest::newRow("error line") << QByteArray("E01\n") << "«E01»: прилад повідомив про помилку";
    QTest::newRow("no digits") << QByteArray("01A+\r") << "«01A+»: значення без жодної цифри";
}

void TestInstrumentWindow::refusedLineChangesNothing() {
    QFETCH(QByteArray, line);
    QFETCH(QString, says);
    Connect();
    Main().part1Edit->clear();
    const QStringList before = FieldTexts();
    QWidget* focus = QApplication::focusWidget();
    fake_->Send(line);
    QTRY_VERIFY_WITH_TIMEOUT(Actions()->Status().startsWith(QStringLiteral("Показ не записано")),
                             kWait);
    QVERIFY2(Actions()->Status().contains(says), qPrintable(Actions()->Status()));
    QCOMPARE(FieldTexts(), before);
    QCOMPARE(QApplication::focusWidget(), focus);
    QCOMPARE(FontColour(Actions()->statusLabel), ToQColor(clRed));
    QVERIFY(DrawnInRed(Actions()->statusLabel));
    // The next good reading still goes where it belongs, said in the normal colour.
    fake_->Send("39.93\r");
    QTRY_COMPARE_WITH_TIMEOUT(Main().part1Edit->text(), QStringLiteral("39,93"), kWait);
    QVERIFY(FontColour(Actions()->statusLabel) != ToQColor(clRed));
    QVERIFY(!DrawnInRed(Actions()->statusLabel));
}

void TestInstrumentWindow::allTenFull() {
    ClearMeasurements();
    Connect();
    // D1 … D5 typed; D6 … D10 switched on and filled by readings.
    for (int i = 0; i < 5; ++i)
        TheMainWindow()->partEdits()[std::size_t(i)]->setText(QStringLiteral("39,9"));
    for (int i = 0; i < 5; ++i)
        fake_->Send(QByteArray::number(40 + i) + ".01\r");
    QTRY_COMPARE_WITH_TIMEOUT(Main().part10Edit->text(), QStringLiteral("44,01"), kWait);
    const QStringList full = FieldTexts();
    fake_->Send("39.99\r");
    QTRY_VERIFY_WITH_TIMEOUT(Actions()->Status().contains(QStringLiteral("заповнені")), kWait);
    QCOMPARE(Actions()->Status(),
             QStringLiteral("Показ 39,99 мм не записано: поля D1…D10 заповнені"));
    QCOMPARE(FieldTexts(), full);
}

void TestInstrumentWindow::undoLikeTyping() {
    ClearMeasurements();
    Connect();
    fake_->Send("39.950\r");
    QTRY_COMPARE_WITH_TIMEOUT(Main().part1Edit->text(), QStringLiteral("39,950"), kWait);
    QTest::keyClick(Main().part1Edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Main().part1Edit->text(), QString());
    // D1 is empty again: the next reading goes there.
    fake_->Send("39.951\r");
    QTRY_COMPARE_WITH_TIMEOUT(Main().part1Edit->text(), QStringLiteral("39,951"), kWait);
}

void TestInstrumentWindow::requestKeyAndButton() {
    ClearMeasurements();
    // Without a request text there is no button, and F2 asks nothing.
    Connect();
    QVERIFY(Actions()->requestButton->isHidden());
    QTest::keyClick(TheMainWindow(), Qt::Key_F2);
    QTest::qWait(50);
    QCOMPARE(fake_->Received(), QByteArray());

    fake_->AnswerRequests("?", {"01A+00039.950\r", "+039.910\r"});
    Connect(QStringLiteral("?"));
    QVERIFY(Actions()->requestButton->isVisible());
    QTest::keyClick(TheMainWindow(), Qt::Key_F2);
    QTRY_COMPARE_WITH_TIMEOUT(Main().part1Edit->text(), QStringLiteral("39,950"), kWait);
    QCOMPARE(fake_->Received(), QByteArray("?\r"));
    QTest::mouseClick(Actions()->requestButton, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(Main().part2Edit->text(), QStringLiteral("39,910"), kWait);
    QCOMPARE(fake_->Received(), QByteArray("?\r?\r"));
}

void TestInstrumentWindow::unplugAndPlugBack() {
    ClearMeasurements();
    Connect();
    fake_->Send("39.87\r");
    QTRY_COMPARE_WITH_TIMEOUT(Main().part1Edit->text(), QStringLiteral("39,87"), kWait);

    fake_->Unplug();
    QTRY_COMPARE_WITH_TIMEOUT(Actions()->Port()->CurrentState(), InstrumentPort::State::Waiting,
                              kWait);
    QVERIFY(Actions()->Status().startsWith(QStringLiteral("Прилад від'єднано (")));
    QCOMPARE(FontColour(Actions()->statusLabel), ToQColor(clRed));
    QVERIFY(DrawnInRed(Actions()->statusLabel));
    // The whole message is under the pointer, however narrow the corner.
    QCOMPARE(Actions()->statusLabel->toolTip(), Actions()->Status());
    QCOMPARE(FieldTexts().first(), QStringLiteral("39,87"));
    if (qEnvironmentVariableIsSet("KELVORN_GRABS"))
        TheMainWindow()->grab().save(qEnvironmentVariable("KELVORN_GRABS") +
                                     "/instrument-unplugged.png");

    QVERIFY2(fake_->Plug(), qPrintable(fake_->Error()));
    QTRY_COMPARE_WITH_TIMEOUT(Actions()->Port()->CurrentState(), InstrumentPort::State::Connected,
                              kWait);
    QVERIFY(Actions()->Status().startsWith(QStringLiteral("Прилад знову під'єднано: ")));
    fake_->Send("39.95\r");
    QTRY_COMPARE_WITH_TIMEOUT(Main().part2Edit->text(), QStringLiteral("39,95"), kWait);
    if (qEnvironmentVariableIsSet("KELVORN_GRABS"))
        TheMainWindow()->grab().save(qEnvironmentVariable("KELVORN_GRABS") +
                                     "/instrument-plugged-back.png");
}

void TestInstrumentWindow::settingsDialogChecksAndConnects() {
    InstrumentSettings start;
    start.speed = 19200;
    InstrumentDialog dialog(start);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.speedBox->currentText(), QStringLiteral("19200"));

    // A port that is not there: said, nothing waits.
    dialog.portBox->setCurrentText(dir_.filePath(QStringLiteral("no-such-port")));
    QTest::mouseClick(dialog.checkButton, Qt::LeftButton);
    QVERIFY(dialog.checkResult->text().startsWith(QStringLiteral("Прилад недоступний")));
    QVERIFY(dialog.checkButton->isEnabled());

    // The typed path of the fake instrument: "Перевірити" shows its next reading.
    dialog.portBox->setCurrentText(fake_->Port());
    dialog.speedBox->setCurrentText(QStringLiteral("9600"));
    QTest::mouseClick(dialog.checkButton, Qt::LeftButton);
    QVERIFY(!dialog.checkButton->isEnabled());
    fake_->SendInPieces("01A+00039.950\r");
    QTRY_COMPARE_WITH_TIMEOUT(dialog.checkResult->text(), QStringLiteral("Показ: 39,950 мм"),
                              kWait);
    QVERIFY(dialog.checkButton->isEnabled());
    if (qEnvironmentVariableIsSet("KELVORN_GRABS"))
        dialog.grab().save(qEnvironmentVariable("KELVORN_GRABS") + "/instrument-dialog.png");
    QTest::mouseClick(dialog.checkButton, Qt::LeftButton);
    fake_->Send("1.5 in\r");
    QTRY_VERIFY_WITH_TIMEOUT(dialog.checkResult->text().startsWith(QStringLiteral("Відмова: ")),
                             kWait);

    dialog.requestEdit->setText(QStringLiteral("1"));
    dialog.parityBox->setCurrentIndex(1);
    dialog.stopBitsBox->setCurrentIndex(1);
    dialog.dataBitsBox->setCurrentIndex(0);
    InstrumentSettings expected;
    expected.port = fake_->Port();
    expected.speed = 9600;
    expected.dataBits = 7;
    expected.parity = InstrumentSettings::Parity::Even;
    expected.stopBits = 2;
    expected.request = QStringLiteral("1");
    QCOMPARE(dialog.Settings(), expected);

    // A speed out of range is refused by OK, saying so.
    dialog.speedBox->setCurrentText(QStringLiteral("10"));
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.checkResult->text().startsWith(QStringLiteral("Швидкість має бути")));
}

void TestInstrumentWindow::settingsKeptAndConnectedAtStart() {
    ClearMeasurements();
    // "Прилад…" in the menu bar; OK keeps the settings and connects.
    QAction* entry = Actions()->settingsAction;
    QVERIFY(TheMainWindow()->findChild<QMenuBar*>()->actions().contains(entry));
    QTimer::singleShot(0, [this] {
        auto* dialog = qobject_cast<InstrumentDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->portBox->setCurrentText(fake_->Port());
        dialog->accept();
    });
    entry->trigger();
    QCOMPARE(Actions()->Port()->CurrentState(), InstrumentPort::State::Connected);
    QCOMPARE(LoadInstrumentSettings().port, fake_->Port());

    // The next start connects to the kept instrument by itself.
    DestroyWindows();
    CreateWindows();
    QVERIFY(QTest::qWaitForWindowExposed(TheMainWindow()));
    QCOMPARE(Actions()->Port()->CurrentState(), InstrumentPort::State::Off);
    Actions()->ConnectAtStart(std::nullopt);
    QCOMPARE(Actions()->Port()->CurrentState(), InstrumentPort::State::Connected);
    QCOMPARE(Actions()->Port()->Settings().port, fake_->Port());
    // Settings given at the start (the command line's) are kept in their place.
    InstrumentSettings given = LoadInstrumentSettings();
    given.speed = 38400;
    Actions()->ConnectAtStart(given);
    QCOMPARE(Actions()->Port()->Settings().speed, 38400);
    QCOMPARE(LoadInstrumentSettings().speed, 38400);
}

void TestInstrumentWindow::keyboardInstrument_data() {
    QTest::addColumn<int>("endKey");
    QTest::addColumn<bool>("afterRun");
    QTest::addColumn<QString>("focusAfter");
    QTest::addColumn<bool>("calculated");
    // Before the first complete run Enter in a field does nothing more; after it, Enter presses
    // "Розрахувати". Tab goes on to the next field of the tab order.
    QTest::newRow("Enter, first run") << int(Qt::Key_Return) << false << "part1Edit" << false;
    QTest::newRow("Enter after a run") << int(Qt::Key_Return) << true << "qualityButton" << true;
    QTest::newRow("Tab, first run") << int(Qt::Key_Tab) << false << "part2Edit" << false;
    QTest::newRow("Tab after a run") << int(Qt::Key_Tab) << true << "part2Edit" << false;
}

void TestInstrumentWindow::keyboardInstrument() {
    QFETCH(int, endKey);
    QFETCH(bool, afterRun);
    QFETCH(QString, focusAfter);
    QFETCH(bool, calculated);
    ChooseDefaultExample();
    if (afterRun)
        QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    Main().part1Edit->clear();
    Main().part1Edit->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), Main().part1Edit);
    // The cable types the value and its end key as a keyboard would.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("39,87"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(endKey));
    QCOMPARE(Main().part1Edit->text(), QStringLiteral("39,87"));
    QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
    QCOMPARE(!Main().calculateButton->isEnabled(), calculated);
    if (calculated)
        QCOMPARE(Main().setupSizeResult->text(), QStringLiteral("= 39,918 мм"));
}

int main(int argc, char** argv) {
    UseOffscreenScreen(1920, 1080);
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    KelvornApplication app(argc, argv);
    TestInstrumentWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_instrument_window.moc"
