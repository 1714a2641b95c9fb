// The three windows as the program starts: which exist and which is shown, their frames, every
// named control of the main and the results window, the main window's tab order, and how the
// windows open, close and end the program.

#include "core/FloatingPointError.h"
#include "tests/support/Choose.h"
#include "tests/support/OffscreenScreen.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "windows/Application.h"
#include "windows/ChartWindow.h"
#include "windows/Colours.h"
#include "windows/FormDesign.h"
#include "windows/MainMenu.h"
#include "windows/MainWindow.h"
#include "windows/ResultsWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

QWidget* Window(int number) {
    switch (number) {
    case 1:
        return TheMainWindow();
    case 2:
        return TheChartWindow();
    default:
        return TheResultsWindow();
    }
}

QWidget* Control(int window, const QString& name) {
    return Window(window)->findChild<QWidget*>(name);
}

// The main window's menu bar lies above its designed client area: the window is that much taller
// and the controls placed on the window itself that much lower. The other windows have no menu.
int ClientTop(int window) {
    return window == 1 ? MainMenuOf(TheMainWindow())->ClientTop() : 0;
}

// What a control shows: an edit's or a label's text, a button's caption, a group box's title, a
// check box's state, a list's items and selected index.
QString Contents(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) {
        return edit->text();
    }
    if (auto* combo = qobject_cast<const QComboBox*>(control)) {
        QStringList items;
        for (int i = 0; i < combo->count(); ++i) {
            items << combo->itemText(i);
        }
        return items.join(QLatin1Char('|')) + QStringLiteral(" #%1").arg(combo->currentIndex());
    }
    if (auto* check = qobject_cast<const QCheckBox*>(control)) {
        return check->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
    }
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        return button->text();
    }
    if (auto* box = qobject_cast<const QGroupBox*>(control)) {
        return box->title();
    }
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        return label->text();
    }
    return QString();
}

const QString kDesignValue = QStringLiteral("52 < 65 <70");
const QString kQualityRule =
    QStringLiteral("Якщо наступна умова виконується, то налагоджування якісне, \n"
                   "     якщо не виконується - треба виконати підналагодження.");

} // namespace

class TestWindows : public QObject {
    Q_OBJECT
private slots:
    void startUp_data();
    void startUp();
    void controls_data();
    void controls();
    void lessEqualPictures();
    void designFonts_data();
    void designFonts();
    void programIcon_data();
    void programIcon();
    void menuOverflowButtonPicture();
    void carriedFontsAreUsed_data();
    void carriedFontsAreUsed();
    void setUpSizeFormulaLeavesRoomForItsIndices_data();
    void setUpSizeFormulaLeavesRoomForItsIndices();
    void formulaEndsBeforeItsResult_data();
    void formulaEndsBeforeItsResult();
    void valueLinesAreCentred();
    void tabOrder();
    void editColours();
    void dependentControlsFollowAtOnce();
    void setupRecordAndSurfaceKind();
    void resultsWindowIsModeless();
    void chartWindowIsModal();
    void closingMainWindowEndsProgram();
    void placeInsideScreen_data();
    void placeInsideScreen();
};

void TestWindows::startUp_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<bool>("visible");
    QTest::newRow("TheMainWindow() main window")
        << 1 << "MainWindow"
        << "Kelvorn" << QPoint(142, 126) << QSize(1106, 464) << true;
    QTest::newRow("TheChartWindow() chart window") << 2 << "ChartWindow"
                                                   << "Kelvorn. Графічне представлення результатів"
                                                   << QPoint(154, 19) << QSize(1090, 652) << false;
    QTest::newRow("TheResultsWindow() results window")
        << 3 << "ResultsWindow"
        << "Kelvorn. Якість і точність налагоджування" << QPoint(377, 195) << QSize(571, 556)
        << false;
}

void TestWindows::startUp() {
    QFETCH(int, window);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    QFETCH(QPoint, position);
    QFETCH(QSize, clientSize);
    QFETCH(bool, visible);

    QWidget* form = Window(window);
    QVERIFY(form);
    QCOMPARE(QString::fromLatin1(form->metaObject()->className()), className);
    QVERIFY(form->isWindow());
    QCOMPARE(form->windowTitle(), caption);
    QCOMPARE(form->pos(), position);
    const QSize size = clientSize + QSize(0, ClientTop(window));
    QCOMPARE(form->size(), size);
    QCOMPARE(form->isVisible(), visible);
    // The user can neither resize nor maximise it.
    QCOMPARE(form->minimumSize(), size);
    QCOMPARE(form->maximumSize(), size);
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
}

void TestWindows::controls_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("parentName");
    // A width of -1: only the position is fixed (labels size themselves to their text); a left
    // of -1: only the top is fixed (the label is centred).
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("contents");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("visible");

    auto row = [](int window, const char* name, const char* kind, const char* parent, QRect g,
                  const QString& contents, bool enabled = true, bool visible = true) {
        static const char* const windows[] = {"", "main", "chart", "results"};
        QTest::newRow(qPrintable(
            QStringLiteral("%1 %2").arg(QLatin1String(windows[window]), QLatin1String(name))))
            << window << QString::fromLatin1(name) << QString::fromLatin1(kind)
            << QString::fromLatin1(parent) << g << contents << enabled << visible;
    };
    auto at = [](int left, int top) { return QRect(left, top, -1, -1); };
    const QString methods =
        QStringLiteral("за лімбом|за індикаторним упором|за жорстким упором #-1");

    // Main window: inputs and commands.
    row(1, "measurementsBox", "QGroupBox", "MainWindow", {8, 8, 161, 385}, "Результати вимірювань");
    row(1, "part1Edit", "QLineEdit", "measurementsBox", {71, 24, 49, 21}, "39,87");
    row(1, "part2Edit", "QLineEdit", "measurementsBox", {71, 56, 49, 21}, "39,95");
    row(1, "part3Edit", "QLineEdit", "measurementsBox", {71, 88, 49, 21}, "39,91");
    row(1, "part4Edit", "QLineEdit", "measurementsBox", {71, 120, 49, 21}, "39,89");
    row(1, "part5Edit", "QLineEdit", "measurementsBox", {71, 152, 49, 21}, "39,97");
    row(1, "clearButton", "QPushButton", "measurementsBox", {24, 344, 105, 25}, "Очистити поля");
    row(1, "part6Edit", "QLineEdit", "measurementsBox", {71, 184, 49, 21}, "39,96");
    row(1, "part7Edit", "QLineEdit", "measurementsBox", {71, 216, 49, 21}, "", false);
    row(1, "part8Edit", "QLineEdit", "measurementsBox", {71, 248, 49, 21}, "", false);
    row(1, "part9Edit", "QLineEdit", "measurementsBox", {71, 280, 49, 21}, "", false);
    row(1, "part10Edit", "QLineEdit", "measurementsBox", {71, 312, 49, 21}, "", false);
    row(1, "part6Check", "QCheckBox", "measurementsBox", {8, 186, 17, 17}, "checked");
    row(1, "part7Check", "QCheckBox", "measurementsBox", {8, 218, 17, 17}, "unchecked", false);
    row(1, "part8Check", "QCheckBox", "measurementsBox", {8, 250, 17, 17}, "unchecked", false);
    row(1, "part9Check", "QCheckBox", "measurementsBox", {8, 282, 17, 17}, "unchecked", false);
    row(1, "part10Check", "QCheckBox", "measurementsBox", {8, 314, 17, 17}, "unchecked", false);
    row(1, "methodBox", "QGroupBox", "MainWindow", {176, 296, 305, 97},
        "Спосіб регулювання положення різального інструмента");
    // Moved down to 40 at start, where it stays while the division list is hidden.
    row(1, "methodList", "QComboBox", "methodBox", {72, 40, 177, 21}, methods);
    row(1, "divisionListLabel", "QLabel", "methodBox", at(72, 56), "Ціна поділки:", true, false);
    row(1, "divisionList", "QComboBox", "methodBox", {144, 56, 81, 21}, "0,03|0,05|0,1 - 0,5 #-1",
        true, false);
    row(1, "calculationsBox", "QGroupBox", "MainWindow", {504, 8, 593, 449}, "Розрахунки");
    row(1, "qualityButton", "QPushButton", "calculationsBox", {184, 336, 217, 41},
        "Якість і точність налагоджування", false);
    row(1, "chartButton", "QPushButton", "calculationsBox", {184, 392, 217, 41},
        "Графічне представлення результатів", false);
    row(1, "surfaceBox", "QGroupBox", "MainWindow", {176, 8, 305, 209}, "Оброблювана поверхня");
    row(1, "surfaceLabel", "QLabel", "surfaceBox", at(56, 27), "Вид поверхні:");
    row(1, "surfaceList", "QComboBox", "surfaceBox", {128, 24, 89, 21}, "зовнішня|внутрішня #-1");
    row(1, "dMinBox", "QGroupBox", "surfaceBox", {40, 56, 225, 65},
        "Найменший діаметр за кресленням");
    row(1, "dMinEdit", "QLineEdit", "dMinBox", {96, 24, 49, 21}, "39,84");
    row(1, "dMaxBox", "QGroupBox", "surfaceBox", {40, 128, 225, 65},
        "Найбільший діаметр за кресленням");
    row(1, "dMaxEdit", "QLineEdit", "dMaxBox", {96, 24, 49, 21}, "40");
    row(1, "userBox", "QGroupBox", "MainWindow", {8, 408, 233, 49},
        "Ідентифікаційні дані користувача програми");
    row(1, "userEdit", "QLineEdit", "userBox", {8, 20, 217, 21}, "");
    row(1, "instrumentDivisionBox", "QGroupBox", "MainWindow", {176, 224, 305, 65},
        "Ціна поділки вимірювального інструмента");
    row(1, "divisionEdit", "QLineEdit", "instrumentDivisionBox", {120, 24, 57, 21}, "0,05");
    row(1, "calculateButton", "QPushButton", "MainWindow", {312, 416, 121, 33}, "Розрахувати");

    // Main window: formulas and their results, hidden until a run.
    row(1, "toleranceBox", "QGroupBox", "calculationsBox", {16, 24, 273, 60}, "Допуск");
    row(1, "toleranceResult", "QLabel", "toleranceBox", at(112, 24), "= 12354", true, false);
    row(1, "deviationBox", "QGroupBox", "calculationsBox", {304, 24, 273, 60},
        "Середньоквадратичне відхилення");
    row(1, "deviationResult", "QLabel", "deviationBox", at(80, 24), "= 12354", true, false);
    row(1, "measurementErrorBox", "QGroupBox", "calculationsBox", {16, 96, 273, 72},
        "Похибка вимірювання");
    row(1, "measurementErrorResult", "QLabel", "measurementErrorBox", at(88, 28), "= 12354", true,
        false);
    row(1, "calculationErrorBox", "QGroupBox", "calculationsBox", {304, 96, 273, 72},
        "Похибка розрахунку");
    row(1, "calculationErrorResult", "QLabel", "calculationErrorBox", at(88, 30), "= 12354", true,
        false);
    row(1, "meanBox", "QGroupBox", "calculationsBox", {368, 176, 209, 75},
        "Середній розмір пробних деталей");
    row(1, "meanResult", "QLabel", "meanBox", at(88, 30), "= 12354", true, false);
    row(1, "setupToleranceBox", "QGroupBox", "calculationsBox", {16, 176, 337, 75},
        "Допуск на налагодження");
    row(1, "setupToleranceResult", "QLabel", "setupToleranceBox", at(216, 32), "= 12345", true,
        false);
    row(1, "setupSizeBox", "QGroupBox", "calculationsBox", {96, 256, 353, 60},
        "Налагоджувальний розмір");
    row(1, "setupSizeFormula", "QLabel", "setupSizeBox", at(16, 24),
        "D        = D     + 3S + 0,5T  ");
    row(1, "setupSizeIndex", "QLabel", "setupSizeBox", at(28, 33), "налаг");
    row(1, "setupSizeLimitIndex", "QLabel", "setupSizeBox", at(85, 33), "нм");
    row(1, "setupSizeToleranceIndex", "QLabel", "setupSizeBox", at(187, 33), "налаг");
    row(1, "setupSizeResult", "QLabel", "setupSizeBox", at(220, 24), "= 12354", true, false);

    // Results window.
    row(3, "qualityBox", "QGroupBox", "ResultsWindow", {14, 9, 545, 153},
        "Перевірка якості налагоджування");
    row(3, "qualityRule", "QLabel", "qualityBox", at(112, 16), kQualityRule);
    row(3, "qualityLowerSign", "QLabel", "qualityBox", {243, 59, 11, 15}, "");
    row(3, "qualityUpperSign", "QLabel", "qualityBox", {274, 59, 11, 15}, "");
    row(3, "qualityCondition", "QLabel", "qualityBox", at(-1, 88), kDesignValue);
    row(3, "qualityVerdict", "QLabel", "qualityBox", at(176, 120),
        "Унова виконується, отже налагоджування якісне!", true, false);
    row(3, "accuracyBox", "QGroupBox", "ResultsWindow", {14, 176, 545, 169},
        "Точність налагоджування");
    row(3, "accuracyRule", "QLabel", "accuracyBox", at(99, 17),
        "Якщо наступна умова виконується, то точність налагодження достатня.");
    row(3, "studentSign", "QLabel", "accuracyBox", {195, 59, 11, 15}, "");
    row(3, "legendFrame", "QFrame", "accuracyBox", {264, 48, 265, 73}, "");
    row(3, "accuracyCondition", "QLabel", "accuracyBox", at(-1, 96), kDesignValue);
    row(3, "accuracyVerdict", "QLabel", "accuracyBox", at(160, 136),
        "Умова виконується, отже точність налагоджування достатня!", true, false);
    // Below the two conditions, the window grown downward by it.
    row(3, "adviceBox", "QGroupBox", "ResultsWindow", {14, 359, 545, 185}, "Рекомендації");
    row(3, "solutionButton", "QPushButton", "adviceBox", {408, 154, 129, 23}, "Хід розв'язку…",
        false);
}

void TestWindows::controls() {
    QFETCH(int, window);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);
    QFETCH(QString, contents);
    QFETCH(bool, enabled);
    QFETCH(bool, visible);

    QWidget* control = Control(window, name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), kind);
    QCOMPARE(control->parentWidget()->objectName(), parentName);
    if (control->parentWidget() == Window(window)) {
        geometry.translate(0, ClientTop(window));
    }
    if (geometry.width() < 0) {
        if (geometry.left() >= 0) {
            QCOMPARE(control->x(), geometry.left());
        }
        QCOMPARE(control->y(), geometry.top());
        // Sized to its text, by the time the window is on screen.
        QWidget* shownWindow = control->window();
        const bool wasHidden = shownWindow->isHidden();
        shownWindow->show();
        const QSize size = control->size();
        if (wasHidden)
            shownWindow->hide();
        QCOMPARE(size, control->sizeHint());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    QCOMPARE(Contents(control), contents);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        QVERIFY(!combo->isEditable());
    }
    QCOMPARE(control->isEnabled(), enabled);
    QCOMPARE(control->isVisibleTo(Window(window)), visible);
}

void TestWindows::lessEqualPictures() {
    const char* const names[] = {"qualityLowerSign", "qualityUpperSign", "studentSign"};
    // Read when a results window is first shown, not when it is made.
    ResultsWindow results;
    for (const char* name : names) {
        auto* label = results.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        QVERIFY(label->pixmap().isNull());
    }
    results.show();
    results.hide();
    QImage first;
    for (const char* name : names) {
        auto* label = results.findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        QCOMPARE(label->size(), QSize(11, 15));
        const QImage image = label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(11, 15));
        if (first.isNull()) {
            first = image;
        }
        QCOMPARE(image, first); // the same picture each time
    }
    // Light grey ground, a black sign with smoothed (intermediate) edge pixels.
    int black = 0;
    int edge = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            const QColor c = first.pixelColor(x, y);
            black += c.lightness() < 60;
            edge += c.lightness() >= 60 && c != QColor(240, 240, 240);
        }
    }
    QCOMPARE(first.pixelColor(0, 0), QColor(240, 240, 240));
    QCOMPARE(first.pixelColor(10, 14), QColor(240, 240, 240));
    QVERIFY(black >= 10);
    QVERIFY(edge > 0);
    // The bar lies under the angle: a dark row low down, and the angle's point on the left half.
    int darkestBarRow = -1;
    for (int y = 11; y < 15; ++y) {
        if (first.pixelColor(5, y).lightness() < 60) {
            darkestBarRow = y;
        }
    }
    QVERIFY(darkestBarRow >= 11);
    QVERIFY(first.pixelColor(2, 6).lightness() < 128);
    QVERIFY(first.pixelColor(9, 6).lightness() > 200);
}

void TestWindows::designFonts_data() {
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::newRow("main window") << 1 << "" << 11 << false;
    QTest::newRow("edit") << 1 << "part1Edit" << 11 << false;
    QTest::newRow("group box title") << 1 << "calculationsBox" << 11 << false;
    QTest::newRow("button") << 1 << "calculateButton" << 11 << false;
    QTest::newRow("set-up size formula") << 1 << "setupSizeFormula" << 16 << false;
    QTest::newRow("formula index") << 1 << "setupSizeToleranceIndex" << 11 << false;
    QTest::newRow("result label") << 1 << "meanResult" << 16 << false;
    QTest::newRow("division label") << 1 << "divisionListLabel" << 11 << false;
    QTest::newRow("results window") << 3 << "" << 11 << false;
    QTest::newRow("quality value line") << 3 << "qualityCondition" << 16 << false;
    QTest::newRow("accuracy value line") << 3 << "accuracyCondition" << 16 << false;
    QTest::newRow("quality verdict") << 3 << "qualityVerdict" << 13 << true;
    QTest::newRow("accuracy verdict") << 3 << "accuracyVerdict" << 13 << true;
    QTest::newRow("explanation") << 3 << "accuracyRule" << 11 << false;
}

void TestWindows::designFonts() {
    QFETCH(int, window);
    QFETCH(QString, name);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QWidget* widget = name.isEmpty() ? Window(window) : Control(window, name);
    QVERIFY(widget);
    const QFont font = widget->font();
    // The design's "MS Sans Serif", drawn in the face the program carries for it.
    QCOMPARE(QFontInfo(font).family(), DesignFontFamily());
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
}

void TestWindows::programIcon_data() {
    QTest::addColumn<int>("window");
    QTest::newRow("main window") << 1;
    QTest::newRow("chart window") << 2;
    QTest::newRow("results window") << 3;
}

void TestWindows::programIcon() {
    // The icon each window shows is the program's own picture, as the installed icon has it.
    QFETCH(int, window);
    const QImage shown = Window(window)->windowIcon().pixmap(48, 48).toImage().convertToFormat(
        QImage::Format_ARGB32);
    const QImage drawn = QImage(QStringLiteral(KELVORN_ICONS_DIR "/kelvorn-48.png"))
                             .convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!drawn.isNull());
    QCOMPARE(shown, drawn);
}

void TestWindows::menuOverflowButtonPicture() {
    // The menu bar's overflow button (shown when the menus do not fit) gets its picture from the
    // classic style only when the picture is drawn: it is still the style's own.
    const auto* button =
        Window(1)->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(button);
    QVERIFY(!button->icon().isNull());
    const std::unique_ptr<QStyle> classic(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(classic);
    const QIcon stock = classic->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QVERIFY(!stock.isNull());
    for (int side : {16, 32}) {
        const QImage shown = button->icon().pixmap(side, side).toImage();
        QVERIFY(!shown.isNull());
        QCOMPARE(shown, stock.pixmap(side, side).toImage());
    }
    // Drawn on the button as the stock picture would be.
    QPixmap drawn(24, 24), expected(24, 24);
    drawn.fill(Qt::white);
    expected.fill(Qt::white);
    {
        QPainter painter(&drawn);
        button->icon().paint(&painter, drawn.rect());
    }
    {
        QPainter painter(&expected);
        stock.paint(&painter, expected.rect());
    }
    QCOMPARE(drawn.toImage(), expected.toImage());
    QVERIFY(drawn.toImage() != [] {
        QPixmap blank(24, 24);
        blank.fill(Qt::white);
        return blank.toImage();
    }());
}

void TestWindows::carriedFontsAreUsed_data() {
    // The system here has its own Liberation Sans of another version: the windows must still draw
    // with the fonts the program carries.
    QTest::addColumn<int>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("regular") << 1 << "part1Edit"
                             << ":/fonts/LiberationSans-Regular.ttf";
    QTest::newRow("regular, formula") << 1 << "setupSizeFormula"
                                      << ":/fonts/LiberationSans-Regular.ttf";
    QTest::newRow("bold verdict") << 3 << "qualityVerdict"
                                  << ":/fonts/LiberationSans-Bold.ttf";
}

void TestWindows::carriedFontsAreUsed() {
    QFETCH(int, window);
    QFETCH(QString, name);
    QFETCH(QString, file);
    QWidget* widget = Control(window, name);
    QVERIFY(widget);
    const QRawFont carried(file, 11);
    QVERIFY(carried.isValid());
    const QRawFont used = QRawFont::fromFont(widget->font());
    QVERIFY(used.isValid());
    QCOMPARE(used.familyName(), DesignFontFamily());
    // The font header holds the font's revision and checksum: the same header, the same file.
    QCOMPARE(used.fontTable("head").mid(4, 12), carried.fontTable("head").mid(4, 12));
    QCOMPARE(used.weight(), carried.weight());
}

void TestWindows::setUpSizeFormulaLeavesRoomForItsIndices_data() {
    // The texts the set-up size formula shows for each surface kind, with the places its index
    // labels and its result take for that kind.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lastIndexLeft");
    QTest::addColumn<int>("resultLeft");
    QTest::newRow("external") << "D        = D     + 3S + 0,5T" << 187 << 220;
    QTest::newRow("internal") << "D        = D     - 3S - 0,5T" << 179 << 212;
}

void TestWindows::setUpSizeFormulaLeavesRoomForItsIndices() {
    QFETCH(QString, text);
    QFETCH(int, lastIndexLeft);
    QFETCH(int, resultLeft);
    const MainWindowControls controls = ControlsOf(TheMainWindow());
    const MainWindowControls* ui = &controls;
    const QFontMetrics metrics(ui->setupSizeFormula->font());
    const int left = ui->setupSizeFormula->x();
    // Each index starts after the symbol it belongs to and before the next symbol.
    QVERIFY(left + metrics.horizontalAdvance(QStringLiteral("D")) <= ui->setupSizeIndex->x());
    QVERIFY(ui->setupSizeIndex->x() + ui->setupSizeIndex->width() <=
            left + metrics.horizontalAdvance(QStringLiteral("D        =")));
    QVERIFY(left + metrics.horizontalAdvance(QStringLiteral("D        = D")) <=
            ui->setupSizeLimitIndex->x());
    QVERIFY(ui->setupSizeLimitIndex->x() + ui->setupSizeLimitIndex->width() <=
            left + metrics.horizontalAdvance(QStringLiteral("D        = D     +")));
    QVERIFY(left + metrics.horizontalAdvance(text) <= lastIndexLeft);
    QVERIFY(lastIndexLeft + ui->setupSizeToleranceIndex->width() <= resultLeft);
}

void TestWindows::formulaEndsBeforeItsResult_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("result");
    QTest::newRow("tolerance") << "toleranceBox"
                               << "toleranceResult";
    QTest::newRow("standard deviation") << "deviationBox"
                                        << "deviationResult";
    QTest::newRow("measurement error") << "measurementErrorBox"
                                       << "measurementErrorResult";
    QTest::newRow("calculation error") << "calculationErrorBox"
                                       << "calculationErrorResult";
    QTest::newRow("mean size") << "meanBox"
                               << "meanResult";
    QTest::newRow("set-up tolerance") << "setupToleranceBox"
                                      << "setupToleranceResult";
    QTest::newRow("set-up size") << "setupSizeBox"
                                 << "setupSizeResult";
}

void TestWindows::formulaEndsBeforeItsResult() {
    QFETCH(QString, box);
    QFETCH(QString, result);
    auto* group = TheMainWindow()->findChild<QGroupBox*>(box);
    QVERIFY(group);
    QWidget* resultLabel = group->findChild<QWidget*>(result);
    QVERIFY(resultLabel);
    int pieces = 0;
    for (QWidget* piece : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (piece == resultLabel) {
            continue;
        }
        ++pieces;
        QVERIFY2(piece->geometry().right() < resultLabel->x(), qPrintable(piece->objectName()));
        QVERIFY2(QRect(QPoint(0, 0), group->size()).contains(piece->geometry()),
                 qPrintable(piece->objectName()));
    }
    QVERIFY(pieces > 0);
}

void TestWindows::valueLinesAreCentred() {
    // Before any run the value lines show their design text where a run would put it.
    const ResultsWindowControls controls = ControlsOf(TheResultsWindow());
    const ResultsWindowControls* ui = &controls;
    const int width107 = ui->qualityCondition->width();
    QVERIFY(qAbs(ui->qualityCondition->x() - (ui->qualityBox->width() / 2.0 - width107 / 2.0)) <=
            0.5);
    QVERIFY(qAbs(ui->accuracyCondition->x() - (132 - ui->accuracyCondition->width() / 2.0)) <= 0.5);
}

void TestWindows::tabOrder() {
    // Per parent: the window's measurementsBox, methodBox, calculationsBox, surfaceBox, userBox,
    // instrumentDivisionBox, calculateButton, and inside each group box its own controls in their
    // order.
    const QStringList expected = {"part1Edit",    "part2Edit",      "part3Edit",     "part4Edit",
                                  "part5Edit",    "clearButton",    "part6Edit",     "part7Edit",
                                  "part8Edit",    "part9Edit",      "part10Edit",    "part6Check",
                                  "part7Check",   "part8Check",     "part9Check",    "part10Check",
                                  "methodList",   "divisionList",   "qualityButton", "chartButton",
                                  "surfaceList",  "dMinEdit",       "dMaxEdit",      "userEdit",
                                  "divisionEdit", "calculateButton"};
    QStringList chain;
    QWidget* widget = TheMainWindow();
    do {
        widget = widget->nextInFocusChain();
        if (widget != TheMainWindow() && TheMainWindow()->isAncestorOf(widget) &&
            (widget->focusPolicy() & Qt::TabFocus)) {
            chain << widget->objectName();
        }
    } while (widget != TheMainWindow());
    QCOMPARE(chain, expected);
}

void TestWindows::editColours() {
    const MainWindowControls controls = ControlsOf(TheMainWindow());
    const MainWindowControls* ui = &controls;
    for (QLineEdit* edit : {ui->part7Edit, ui->part8Edit, ui->part9Edit, ui->part10Edit}) {
        QCOMPARE(ControlColour(edit), clBtnFace());
    }
    for (QLineEdit* edit : {ui->part1Edit, ui->part5Edit, ui->part6Edit, ui->dMinEdit, ui->dMaxEdit,
                            ui->divisionEdit, ui->userEdit}) {
        QCOMPARE(ControlColour(edit), clWindow());
    }
    QVERIFY(clBtnFace() != clWindow());
}

void TestWindows::dependentControlsFollowAtOnce() {
    MainWindow window;
    const MainWindowControls ui = ControlsOf(&window);
    // Until the event loop runs, the window is as designed: D7's box greyed.
    QVERIFY(!ui.part7Check->isEnabled());
    QCoreApplication::processEvents();
    QVERIFY(ui.part7Check->isEnabled());
    QVERIFY(!ui.part8Check->isEnabled());

    // A check box is usable as soon as the one before it is checked, and goes off with it.
    ui.part7Check->setChecked(true);
    QVERIFY(ui.part8Check->isEnabled());
    QVERIFY(ui.part7Edit->isEnabled());
    ui.part8Check->setChecked(true);
    ui.part8Edit->setText(QStringLiteral("39,9"));
    ui.part6Check->setChecked(false);
    for (QCheckBox* box : {ui.part7Check, ui.part8Check, ui.part9Check}) {
        QVERIFY(!box->isChecked());
        QVERIFY(!box->isEnabled());
    }
    QVERIFY(!ui.part8Edit->isEnabled());
    QVERIFY(ui.part8Edit->text().isEmpty());
    ui.part6Check->setChecked(true);
    QVERIFY(ui.part7Check->isEnabled());
    QVERIFY(!ui.part8Check->isEnabled());

    // The set-up size formula follows the surface kind as soon as it changes.
    ui.surfaceList->setCurrentIndex(1);
    QCOMPARE(ui.setupSizeLimitIndex->text(), QStringLiteral("нб"));
    QCOMPARE(ui.setupSizeFormula->text(), QStringLiteral("D        = D     - 3S - 0,5T"));
    ui.surfaceList->setCurrentIndex(0);
    QCOMPARE(ui.setupSizeLimitIndex->text(), QStringLiteral("нм"));
    QCOMPARE(ui.setupSizeFormula->text(), QStringLiteral("D        = D     + 3S + 0,5T"));

    // A method shown before any choice fills the division list at once; after that only the
    // user's choice of another method refills it.
    ui.methodList->setCurrentIndex(1);
    QCOMPARE(ui.divisionList->count(), 2);
    QVERIFY(!ui.divisionList->isHidden());
    QCOMPARE(ui.methodList->y(), 27);
    ui.divisionList->setCurrentIndex(0);
    ui.methodList->setCurrentIndex(0);
    QCOMPARE(ui.divisionList->count(), 2);
    QCOMPARE(ui.divisionList->currentIndex(), 0);
    Choose(ui.methodList, 2);
    QVERIFY(ui.divisionList->isHidden());
    QVERIFY(ui.divisionListLabel->isHidden());
    QCOMPARE(ui.methodList->y(), 40);
    Choose(ui.methodList, 0);
    QCOMPARE(ui.divisionList->count(), 3);
    QCOMPARE(ui.divisionList->currentIndex(), -1);
}

void TestWindows::setupRecordAndSurfaceKind() {
    QCOMPARE(TheMainWindow()->setupData().N, 5);
    QCOMPARE(TheMainWindow()->SelectedSurfaceKind(), -1);
    ControlsOf(TheMainWindow()).surfaceList->setCurrentIndex(1);
    QCOMPARE(TheMainWindow()->SelectedSurfaceKind(), 1);
    ControlsOf(TheMainWindow()).surfaceList->setCurrentIndex(0);
    QCOMPARE(TheMainWindow()->SelectedSurfaceKind(), 0);
    ControlsOf(TheMainWindow()).surfaceList->setCurrentIndex(-1);
    QCOMPARE(TheMainWindow()->SelectedSurfaceKind(), -1);
}

void TestWindows::resultsWindowIsModeless() {
    QVERIFY(!TheResultsWindow()->isVisible());
    TheMainWindow()->showQuality();
    QVERIFY(TheResultsWindow()->isVisible());
    QVERIFY(!TheResultsWindow()->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(TheMainWindow()->isEnabled());
    // Its labels persist between openings: closing only hides it.
    ControlsOf(TheResultsWindow())
        .qualityCondition->setText(QStringLiteral("39,800 < 39,925 < 40,000"));
    QVERIFY(TheResultsWindow()->close());
    QVERIFY(!TheResultsWindow()->isVisible());
    TheMainWindow()->showQuality();
    QVERIFY(TheResultsWindow()->isVisible());
    QCOMPARE(ControlsOf(TheResultsWindow()).qualityCondition->text(),
             QStringLiteral("39,800 < 39,925 < 40,000"));
    ControlsOf(TheResultsWindow()).qualityCondition->setText(kDesignValue);
    TheResultsWindow()->close();
}

void TestWindows::chartWindowIsModal() {
    // The chart can only be opened after a run: give it the record of one (an external surface).
    TSetupData record = TheMainWindow()->setupData();
    record.D_nm = 39.84;
    record.D_nb = 40;
    record.T = 0.16;
    record.S = 0.016;
    record.C = 0.05;
    record.E_vym = 0.05;
    record.E_reg = 0.03;
    record.E_rozr = 0.0065;
    record.T_nalag = 0.0646;
    record.D_nalag = 39.9203;
    record.D = {39.87, 39.95, 39.91, 39.89, 39.97, 39.96, 0, 0, 0, 0};
    record.N = 6;
    record.D_ser = 39.925;
    TheChartWindow()->SetSource([record] {
        return ChartWindow::ChartSource{record, TheMainWindow()->SelectedSurfaceKind()};
    });
    ControlsOf(TheMainWindow()).surfaceList->setCurrentIndex(0);

    // Runs inside the chart window's own event loop, while the call below has not returned.
    bool seenModal = false;
    QString errorShown;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            errorShown = box->text();
            box->accept();
        } else if (modal == TheChartWindow() && TheChartWindow()->isVisible()) {
            seenModal = true;
            TheChartWindow()->close();
        }
    });
    poll.start(5);
    TheMainWindow()->showChart();
    QTRY_VERIFY(seenModal);
    QTRY_VERIFY(!TheChartWindow()->isVisible());
    poll.stop();
    ControlsOf(TheMainWindow()).surfaceList->setCurrentIndex(-1);
    // The chart reads the main window's record again, as the window set has it.
    TheChartWindow()->SetSource([] {
        return ChartWindow::ChartSource{TheMainWindow()->setupData(),
                                        TheMainWindow()->SelectedSurfaceKind()};
    });
    QVERIFY2(errorShown.isEmpty(), qPrintable(errorShown));
}

void TestWindows::closingMainWindowEndsProgram() {
    // The results window stays open; closing it alone does not end the program, closing the main
    // window does.
    TheMainWindow()->showQuality();
    bool resultsClosed = false;
    bool timedOut = false;
    QTimer::singleShot(0, [&] {
        TheResultsWindow()->close();
        resultsClosed = true;
        TheMainWindow()->showQuality();
        QTimer::singleShot(50, [] { TheMainWindow()->close(); });
    });
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    const int code = QCoreApplication::exec();
    guard.stop();
    QVERIFY(resultsClosed);
    QVERIFY(!timedOut);
    QCOMPARE(code, 0);
    QVERIFY(!TheMainWindow()->isVisible());
    TheResultsWindow()->hide();
    TheMainWindow()->show();
}

void TestWindows::placeInsideScreen_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QPoint>("place");
    const QRect fullHd(0, 0, 1920, 1040);
    const QRect small(0, 0, 1024, 740);
    QTest::newRow("fits: designed place")
        << QRect(142, 126, 1122, 503) << fullHd << QPoint(142, 126);
    QTest::newRow("fits exactly at the edge")
        << QRect(798, 537, 1122, 503) << fullHd << QPoint(798, 537);
    QTest::newRow("beyond the right edge: moved left")
        << QRect(900, 126, 1122, 503) << fullHd << QPoint(798, 126);
    QTest::newRow("beyond the bottom: moved up")
        << QRect(377, 500, 587, 396) << small << QPoint(377, 344);
    QTest::newRow("wider than the area: left edge")
        << QRect(142, 126, 1122, 503) << small << QPoint(0, 126);
    QTest::newRow("larger both ways: top left")
        << QRect(154, 19, 1106, 690) << QRect(0, 0, 800, 600) << QPoint(0, 0);
    QTest::newRow("area below a top panel")
        << QRect(142, 10, 1122, 503) << QRect(0, 28, 1920, 1052) << QPoint(142, 28);
    QTest::newRow("area right of a side panel, too narrow")
        << QRect(142, 126, 1122, 503) << QRect(64, 0, 960, 768) << QPoint(64, 126);
    QTest::newRow("second monitor to the left")
        << QRect(142, 126, 1122, 503) << QRect(-1280, 0, 1280, 1024) << QPoint(-1122, 126);
}

void TestWindows::placeInsideScreen() {
    QFETCH(QRect, frame);
    QFETCH(QRect, area);
    QFETCH(QPoint, place);
    QCOMPARE(PlaceInside(frame, area), place);
}

int main(int argc, char** argv) {
    // A desktop monitor on which every window fits at its designed place.
    UseOffscreenScreen(1920, 1080);
    KelvornApplication app(argc, argv);
    CreateWindows();
    TestWindows test;
    const int result = QTest::qExec(&test, argc, argv);
    DestroyWindows();
    return result;
}

#include "test_windows.moc"
