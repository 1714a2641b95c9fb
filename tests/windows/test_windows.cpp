// The three windows as the program starts: which exist and which is shown, their frames, every
// named control of the main and the results window, the main window's tab order, and how the
// windows open, close and end the program.

#include "core/FloatingPointError.h"
#include "tests/support/OffscreenScreen.h"
#include "tests/support/TestWindows.h"
#include "ui_MainWindow.h"
#include "ui_ResultsWindow.h"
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
        return Form1();
    case 2:
        return Form2();
    default:
        return Form3();
    }
}

QWidget* Control(int window, const QString& name) {
    return Window(window)->findChild<QWidget*>(name);
}

// The main window's menu bar lies above its designed client area: the window is that much taller
// and the controls placed on the window itself that much lower. The other windows have no menu.
int ClientTop(int window) {
    return window == 1 ? MainMenuOf(Form1())->ClientTop() : 0;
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
const QString kLabel29 =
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
    void timers();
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
    QTest::newRow("Form1() main window")
        << 1 << "TForm1"
        << "Kelvorn" << QPoint(142, 126) << QSize(1106, 464) << true;
    QTest::newRow("Form2() chart window") << 2 << "TForm2"
                                          << "Kelvorn. Графічне представлення результатів"
                                          << QPoint(154, 19) << QSize(1090, 652) << false;
    QTest::newRow("Form3() results window") << 3 << "TForm3"
                                            << "Kelvorn. Якість і точність налагоджування"
                                            << QPoint(377, 195) << QSize(571, 556) << false;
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
        QTest::newRow(qPrintable(QStringLiteral("Form%1 %2").arg(window).arg(QLatin1String(name))))
            << window << QString::fromLatin1(name) << QString::fromLatin1(kind)
            << QString::fromLatin1(parent) << g << contents << enabled << visible;
    };
    auto at = [](int left, int top) { return QRect(left, top, -1, -1); };
    const QString methods =
        QStringLiteral("за лімбом|за індикаторним упором|за жорстким упором #-1");

    // Main window: inputs and commands.
    row(1, "GroupBox1", "QGroupBox", "TForm1", {8, 8, 161, 385}, "Результати вимірювань");
    row(1, "Edit1", "QLineEdit", "GroupBox1", {71, 24, 49, 21}, "39,87");
    row(1, "Edit2", "QLineEdit", "GroupBox1", {71, 56, 49, 21}, "39,95");
    row(1, "Edit3", "QLineEdit", "GroupBox1", {71, 88, 49, 21}, "39,91");
    row(1, "Edit4", "QLineEdit", "GroupBox1", {71, 120, 49, 21}, "39,89");
    row(1, "Edit5", "QLineEdit", "GroupBox1", {71, 152, 49, 21}, "39,97");
    row(1, "Button2", "QPushButton", "GroupBox1", {24, 344, 105, 25}, "Очистити поля");
    row(1, "Edit10", "QLineEdit", "GroupBox1", {71, 184, 49, 21}, "39,96");
    row(1, "Edit13", "QLineEdit", "GroupBox1", {71, 216, 49, 21}, "", false);
    row(1, "Edit14", "QLineEdit", "GroupBox1", {71, 248, 49, 21}, "", false);
    row(1, "Edit15", "QLineEdit", "GroupBox1", {71, 280, 49, 21}, "", false);
    row(1, "Edit16", "QLineEdit", "GroupBox1", {71, 312, 49, 21}, "", false);
    row(1, "CheckBox1", "QCheckBox", "GroupBox1", {8, 186, 17, 17}, "checked");
    row(1, "CheckBox2", "QCheckBox", "GroupBox1", {8, 218, 17, 17}, "unchecked", false);
    row(1, "CheckBox3", "QCheckBox", "GroupBox1", {8, 250, 17, 17}, "unchecked", false);
    row(1, "CheckBox4", "QCheckBox", "GroupBox1", {8, 282, 17, 17}, "unchecked", false);
    row(1, "CheckBox5", "QCheckBox", "GroupBox1", {8, 314, 17, 17}, "unchecked", false);
    row(1, "GroupBox2", "QGroupBox", "TForm1", {176, 296, 305, 97},
        "Спосіб регулювання положення різального інструмента");
    // Moved down to 40 at start, where it stays while the division list is hidden.
    row(1, "ComboBox2", "QComboBox", "GroupBox2", {72, 40, 177, 21}, methods);
    row(1, "Label17", "QLabel", "GroupBox2", at(72, 56), "Ціна поділки:", true, false);
    row(1, "ComboBox3", "QComboBox", "GroupBox2", {144, 56, 81, 21}, "0,03|0,05|0,1 - 0,5 #-1",
        true, false);
    row(1, "GroupBox3", "QGroupBox", "TForm1", {504, 8, 593, 449}, "Розрахунки");
    row(1, "BitBtn2", "QPushButton", "GroupBox3", {184, 336, 217, 41},
        "Якість і точність налагоджування", false);
    row(1, "BitBtn3", "QPushButton", "GroupBox3", {184, 392, 217, 41},
        "Графічне представлення результатів", false);
    row(1, "GroupBox4", "QGroupBox", "TForm1", {176, 8, 305, 209}, "Оброблювана поверхня");
    row(1, "Label37", "QLabel", "GroupBox4", at(56, 27), "Вид поверхні:");
    row(1, "ComboBox4", "QComboBox", "GroupBox4", {128, 24, 89, 21}, "зовнішня|внутрішня #-1");
    row(1, "GroupBox8", "QGroupBox", "GroupBox4", {40, 56, 225, 65},
        "Найменший діаметр за кресленням");
    row(1, "Edit17", "QLineEdit", "GroupBox8", {96, 24, 49, 21}, "39,84");
    row(1, "GroupBox9", "QGroupBox", "GroupBox4", {40, 128, 225, 65},
        "Найбільший діаметр за кресленням");
    row(1, "Edit18", "QLineEdit", "GroupBox9", {96, 24, 49, 21}, "40");
    row(1, "GroupBox6", "QGroupBox", "TForm1", {8, 408, 233, 49},
        "Ідентифікаційні дані користувача програми");
    row(1, "Edit6", "QLineEdit", "GroupBox6", {8, 20, 217, 21}, "");
    row(1, "GroupBox7", "QGroupBox", "TForm1", {176, 224, 305, 65},
        "Ціна поділки вимірювального інструмента");
    row(1, "Edit12", "QLineEdit", "GroupBox7", {120, 24, 57, 21}, "0,05");
    row(1, "BitBtn1", "QPushButton", "TForm1", {312, 416, 121, 33}, "Розрахувати");

    // Main window: formulas and their results, hidden until a run.
    row(1, "GroupBox12", "QGroupBox", "GroupBox3", {16, 24, 273, 60}, "Допуск");
    row(1, "Lbl_result_T", "QLabel", "GroupBox12", at(112, 24), "= 12354", true, false);
    row(1, "GroupBox13", "QGroupBox", "GroupBox3", {304, 24, 273, 60},
        "Середньоквадратичне відхилення");
    row(1, "Lbl_result_S", "QLabel", "GroupBox13", at(80, 24), "= 12354", true, false);
    row(1, "GroupBox14", "QGroupBox", "GroupBox3", {16, 96, 273, 72}, "Похибка вимірювання");
    row(1, "Lbl_result_tcina", "QLabel", "GroupBox14", at(88, 28), "= 12354", true, false);
    row(1, "GroupBox15", "QGroupBox", "GroupBox3", {304, 96, 273, 72}, "Похибка розрахунку");
    row(1, "Lbl_result_E_rozr", "QLabel", "GroupBox15", at(88, 30), "= 12354", true, false);
    row(1, "GroupBox16", "QGroupBox", "GroupBox3", {368, 176, 209, 75},
        "Середній розмір пробних деталей");
    row(1, "Lbl_result_D_ser", "QLabel", "GroupBox16", at(88, 30), "= 12354", true, false);
    row(1, "GroupBox17", "QGroupBox", "GroupBox3", {16, 176, 337, 75}, "Допуск на налагодження");
    row(1, "Lbl_result_T_nalag", "QLabel", "GroupBox17", at(216, 32), "= 12345", true, false);
    row(1, "GroupBox20", "QGroupBox", "GroupBox3", {96, 256, 353, 60}, "Налагоджувальний розмір");
    row(1, "Label115", "QLabel", "GroupBox20", at(16, 24), "D        = D     + 3S + 0,5T  ");
    row(1, "Label136", "QLabel", "GroupBox20", at(28, 33), "налаг");
    row(1, "Label135", "QLabel", "GroupBox20", at(85, 33), "нм");
    row(1, "Label134", "QLabel", "GroupBox20", at(187, 33), "налаг");
    row(1, "Lbl_result_D_nalag", "QLabel", "GroupBox20", at(220, 24), "= 12354", true, false);

    // Results window.
    row(3, "GroupBox18", "QGroupBox", "TForm3", {14, 9, 545, 153},
        "Перевірка якості налагоджування");
    row(3, "Label29", "QLabel", "GroupBox18", at(112, 16), kLabel29);
    row(3, "Image1", "QLabel", "GroupBox18", {243, 59, 11, 15}, "");
    row(3, "Image2", "QLabel", "GroupBox18", {274, 59, 11, 15}, "");
    row(3, "Label107", "QLabel", "GroupBox18", at(-1, 88), kDesignValue);
    row(3, "Label16", "QLabel", "GroupBox18", at(176, 120),
        "Унова виконується, отже налагоджування якісне!", true, false);
    row(3, "GroupBox19", "QGroupBox", "TForm3", {14, 176, 545, 169}, "Точність налагоджування");
    row(3, "Label98", "QLabel", "GroupBox19", at(99, 17),
        "Якщо наступна умова виконується, то точність налагодження достатня.");
    row(3, "Image3", "QLabel", "GroupBox19", {195, 59, 11, 15}, "");
    row(3, "Bevel1", "QFrame", "GroupBox19", {264, 48, 265, 73}, "");
    row(3, "Label108", "QLabel", "GroupBox19", at(-1, 96), kDesignValue);
    row(3, "Label106", "QLabel", "GroupBox19", at(160, 136),
        "Умова виконується, отже точність налагоджування достатня!", true, false);
    // Below the two conditions, the window grown downward by it.
    row(3, "GroupBox20", "QGroupBox", "TForm3", {14, 359, 545, 185}, "Рекомендації");
    row(3, "Btn_khid_rozvyazku", "QPushButton", "GroupBox20", {408, 154, 129, 23}, "Хід розв'язку…",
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
    const char* const names[] = {"Image1", "Image2", "Image3"};
    // Read when a results window is first shown, not when it is made.
    TForm3 results;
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
    QTest::newRow("edit") << 1 << "Edit1" << 11 << false;
    QTest::newRow("group box title") << 1 << "GroupBox3" << 11 << false;
    QTest::newRow("button") << 1 << "BitBtn1" << 11 << false;
    QTest::newRow("set-up size formula") << 1 << "Label115" << 16 << false;
    QTest::newRow("formula index") << 1 << "Label134" << 11 << false;
    QTest::newRow("result label") << 1 << "Lbl_result_D_ser" << 16 << false;
    QTest::newRow("division label") << 1 << "Label17" << 11 << false;
    QTest::newRow("results window") << 3 << "" << 11 << false;
    QTest::newRow("quality value line") << 3 << "Label107" << 16 << false;
    QTest::newRow("accuracy value line") << 3 << "Label108" << 16 << false;
    QTest::newRow("quality verdict") << 3 << "Label16" << 13 << true;
    QTest::newRow("accuracy verdict") << 3 << "Label106" << 13 << true;
    QTest::newRow("explanation") << 3 << "Label98" << 11 << false;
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
    QTest::newRow("regular") << 1 << "Edit1"
                             << ":/fonts/LiberationSans-Regular.ttf";
    QTest::newRow("regular, formula") << 1 << "Label115"
                                      << ":/fonts/LiberationSans-Regular.ttf";
    QTest::newRow("bold verdict") << 3 << "Label16"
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
    const Ui::TForm1* ui = Form1()->ui;
    const QFontMetrics metrics(ui->Label115->font());
    const int left = ui->Label115->x();
    // Each index starts after the symbol it belongs to and before the next symbol.
    QVERIFY(left + metrics.horizontalAdvance(QStringLiteral("D")) <= ui->Label136->x());
    QVERIFY(ui->Label136->x() + ui->Label136->width() <=
            left + metrics.horizontalAdvance(QStringLiteral("D        =")));
    QVERIFY(left + metrics.horizontalAdvance(QStringLiteral("D        = D")) <= ui->Label135->x());
    QVERIFY(ui->Label135->x() + ui->Label135->width() <=
            left + metrics.horizontalAdvance(QStringLiteral("D        = D     +")));
    QVERIFY(left + metrics.horizontalAdvance(text) <= lastIndexLeft);
    QVERIFY(lastIndexLeft + ui->Label134->width() <= resultLeft);
}

void TestWindows::formulaEndsBeforeItsResult_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("result");
    QTest::newRow("tolerance") << "GroupBox12"
                               << "Lbl_result_T";
    QTest::newRow("standard deviation") << "GroupBox13"
                                        << "Lbl_result_S";
    QTest::newRow("measurement error") << "GroupBox14"
                                       << "Lbl_result_tcina";
    QTest::newRow("calculation error") << "GroupBox15"
                                       << "Lbl_result_E_rozr";
    QTest::newRow("mean size") << "GroupBox16"
                               << "Lbl_result_D_ser";
    QTest::newRow("set-up tolerance") << "GroupBox17"
                                      << "Lbl_result_T_nalag";
    QTest::newRow("set-up size") << "GroupBox20"
                                 << "Lbl_result_D_nalag";
}

void TestWindows::formulaEndsBeforeItsResult() {
    QFETCH(QString, box);
    QFETCH(QString, result);
    auto* group = Form1()->findChild<QGroupBox*>(box);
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
    const Ui::TForm3* ui = Form3()->ui;
    const int width107 = ui->Label107->width();
    QVERIFY(qAbs(ui->Label107->x() - (ui->GroupBox18->width() / 2.0 - width107 / 2.0)) <= 0.5);
    QVERIFY(qAbs(ui->Label108->x() - (132 - ui->Label108->width() / 2.0)) <= 0.5);
}

void TestWindows::tabOrder() {
    // Per parent: the window's GroupBox1, GroupBox2, GroupBox3, GroupBox4, GroupBox6, GroupBox7,
    // BitBtn1, and inside each group box its own controls in their order.
    const QStringList expected = {
        "Edit1",     "Edit2",     "Edit3",     "Edit4",     "Edit5",     "Button2",   "Edit10",
        "Edit13",    "Edit14",    "Edit15",    "Edit16",    "CheckBox1", "CheckBox2", "CheckBox3",
        "CheckBox4", "CheckBox5", "ComboBox2", "ComboBox3", "BitBtn2",   "BitBtn3",   "ComboBox4",
        "Edit17",    "Edit18",    "Edit6",     "Edit12",    "BitBtn1"};
    QStringList chain;
    QWidget* widget = Form1();
    do {
        widget = widget->nextInFocusChain();
        if (widget != Form1() && Form1()->isAncestorOf(widget) &&
            (widget->focusPolicy() & Qt::TabFocus)) {
            chain << widget->objectName();
        }
    } while (widget != Form1());
    QCOMPARE(chain, expected);
}

void TestWindows::editColours() {
    const Ui::TForm1* ui = Form1()->ui;
    for (QLineEdit* edit : {ui->Edit13, ui->Edit14, ui->Edit15, ui->Edit16}) {
        QCOMPARE(ControlColour(edit), clBtnFace());
    }
    for (QLineEdit* edit :
         {ui->Edit1, ui->Edit5, ui->Edit10, ui->Edit17, ui->Edit18, ui->Edit12, ui->Edit6}) {
        QCOMPARE(ControlColour(edit), clWindow());
    }
    QVERIFY(clBtnFace() != clWindow());
}

void TestWindows::timers() {
    for (QTimer* timer : {Form1()->Timer1, Form1()->Timer2, Form1()->Timer3}) {
        QVERIFY(timer);
        QCOMPARE(timer->parent(), Form1());
        QCOMPARE(timer->interval(), 10);
        QVERIFY(timer->isActive());
    }
    QCOMPARE(Form1()->Timer2->objectName(), QStringLiteral("Timer2"));
}

void TestWindows::setupRecordAndSurfaceKind() {
    QCOMPARE(Form1()->SetupData.N, 5);
    QCOMPARE(Form1()->SelectedSurfaceKind(), -1);
    Form1()->ui->ComboBox4->setCurrentIndex(1);
    QCOMPARE(Form1()->SelectedSurfaceKind(), 1);
    Form1()->ui->ComboBox4->setCurrentIndex(0);
    QCOMPARE(Form1()->SelectedSurfaceKind(), 0);
    Form1()->ui->ComboBox4->setCurrentIndex(-1);
    QCOMPARE(Form1()->SelectedSurfaceKind(), -1);
}

void TestWindows::resultsWindowIsModeless() {
    QVERIFY(!Form3()->isVisible());
    Form1()->BitBtn2Click();
    QVERIFY(Form3()->isVisible());
    QVERIFY(!Form3()->isModal());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QVERIFY(Form1()->isEnabled());
    // Its labels persist between openings: closing only hides it.
    Form3()->ui->Label107->setText(QStringLiteral("39,800 < 39,925 < 40,000"));
    QVERIFY(Form3()->close());
    QVERIFY(!Form3()->isVisible());
    Form1()->BitBtn2Click();
    QVERIFY(Form3()->isVisible());
    QCOMPARE(Form3()->ui->Label107->text(), QStringLiteral("39,800 < 39,925 < 40,000"));
    Form3()->ui->Label107->setText(kDesignValue);
    Form3()->close();
}

void TestWindows::chartWindowIsModal() {
    // The chart can only be opened after a run: give it the record of one (an external surface).
    const TSetupData before = Form1()->SetupData;
    Form1()->SetupData.D_nm = 39.84;
    Form1()->SetupData.D_nb = 40;
    Form1()->SetupData.T = 0.16;
    Form1()->SetupData.S = 0.016;
    Form1()->SetupData.C = 0.05;
    Form1()->SetupData.E_vym = 0.05;
    Form1()->SetupData.E_reg = 0.03;
    Form1()->SetupData.E_rozr = 0.0065;
    Form1()->SetupData.T_nalag = 0.0646;
    Form1()->SetupData.D_nalag = 39.9203;
    Form1()->SetupData.D = {39.87, 39.95, 39.91, 39.89, 39.97, 39.96, 0, 0, 0, 0};
    Form1()->SetupData.N = 6;
    Form1()->SetupData.D_ser = 39.925;
    Form1()->ui->ComboBox4->setCurrentIndex(0);

    // Runs inside the chart window's own event loop, while the call below has not returned.
    bool seenModal = false;
    QString errorShown;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            errorShown = box->text();
            box->accept();
        } else if (modal == Form2() && Form2()->isVisible()) {
            seenModal = true;
            Form2()->close();
        }
    });
    poll.start(5);
    Form1()->BitBtn3Click();
    QTRY_VERIFY(seenModal);
    QTRY_VERIFY(!Form2()->isVisible());
    poll.stop();
    Form1()->SetupData = before;
    Form1()->ui->ComboBox4->setCurrentIndex(-1);
    QVERIFY2(errorShown.isEmpty(), qPrintable(errorShown));
}

void TestWindows::closingMainWindowEndsProgram() {
    // The results window stays open; closing it alone does not end the program, closing the main
    // window does.
    Form1()->BitBtn2Click();
    bool resultsClosed = false;
    bool timedOut = false;
    QTimer::singleShot(0, [&] {
        Form3()->close();
        resultsClosed = true;
        Form1()->BitBtn2Click();
        QTimer::singleShot(50, [] { Form1()->close(); });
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
    QVERIFY(!Form1()->isVisible());
    Form3()->hide();
    Form1()->show();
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
