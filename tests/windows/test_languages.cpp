// The program's two languages through the real windows: which language a system gets, the
// "Мова / Language" menu switching a running window set live (texts change, typed values stay),
// and every designed window, menu and dialog in both languages: no text wider or taller than its
// control, no Ukrainian left in English.

#include "journal/Journal.h"
#include "tests/support/Choose.h"
#include "tests/support/OffscreenScreen.h"
#include "tests/support/TestWindows.h"
#include "texts/Language.h"
#include "ui_MainWindow.h"
#include "ui_ResultsWindow.h"
#include "windows/Application.h"
#include "windows/InstrumentDialog.h"
#include "windows/JournalLocationDialog.h"
#include "windows/JournalWindow.h"
#include "windows/LimitsDialog.h"
#include "windows/MainMenu.h"
#include "windows/SolutionWindow.h"
#include "windows/VariantsDialog.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSettings>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// Texts that are Ukrainian in every language: the language menu names itself and Ukrainian in
// Ukrainian, and what the user typed is theirs.
const QStringList kUkrainianEverywhere{QStringLiteral("Мова / Language"),
                                       QStringLiteral("Українська"),
                                       QStringLiteral("Петренко І. В.")};

// The calculation's own texts (units and verdicts of the results, the advice) come from the
// calculation core's catalogue; the windows' check covers the windows' texts.
const QStringList kCalculationTexts{
    QStringLiteral("Lbl_result_T"),       QStringLiteral("Lbl_result_S"),
    QStringLiteral("Lbl_result_tcina"),   QStringLiteral("Lbl_result_E_rozr"),
    QStringLiteral("Lbl_result_T_nalag"), QStringLiteral("Lbl_result_D_nalag"),
    QStringLiteral("Lbl_result_D_ser"),   QStringLiteral("Label16"),
    QStringLiteral("Label106"),           QStringLiteral("Lbl_stale")};

QString Plain(QString text) {
    // "&Файл" shows as "Файл"; "&&" as "&".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

QString Where(const QWidget* widget) {
    QString path = widget->objectName();
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        path = w->objectName() + QLatin1Char('/') + path;
    return path;
}

// The room a text has in a control and the size it needs, by the control's own font and style.
struct Fit {
    QString text;
    QSize need;
    QSize room;
};

QSize TextSize(const QFontMetrics& metrics, const QString& text, bool rich) {
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(QFont());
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
        while (end > 0 && line[end - 1].isSpace())
            --end;
        width = std::max(width, metrics.horizontalAdvance(line.left(end)));
    }
    return QSize(width, metrics.height() * int(lines.size()));
}

std::vector<Fit> Fits(QWidget* widget) {
    std::vector<Fit> fits;
    const QFontMetrics metrics(widget->font());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        if (label->text().isEmpty() || label->wordWrap() || !label->pixmap().isNull())
            return fits;
        const bool rich =
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        QSize need = TextSize(metrics, label->text(), rich);
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label->font());
            document.setDocumentMargin(0);
            document.setHtml(label->text());
            need = QSize(int(std::ceil(document.idealWidth())), metrics.height());
        }
        fits.push_back({label->text(), need, label->contentsRect().size()});
    } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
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
        if (!button->icon().isNull())
            room.setWidth(room.width() - button->iconSize().width() - 4);
        fits.push_back(
            {button->text(), TextSize(metrics, Plain(button->text()), false), room.size()});
    } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
        if (!box->title().isEmpty())
            fits.push_back({box->title(), TextSize(metrics, Plain(box->title()), false),
                            QSize(box->width() - 8, box->height())});
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i)
            fits.push_back(
                {combo->itemText(i), TextSize(metrics, combo->itemText(i), false), field.size()});
    }
    return fits;
}

// Every text of the window's visible controls that does not fit, and in English every one left
// Ukrainian.
QStringList Faults(QWidget* window, Language language) {
    QStringList faults;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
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
        if (language != Language::English || kCalculationTexts.contains(widget->objectName()))
            continue;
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
        if (place.isEmpty() || !bar->rect().contains(place))
            faults << QStringLiteral("menu bar: \"%1\" does not fit (%2 of %3 px)")
                          .arg(action->text())
                          .arg(place.right())
                          .arg(bar->width());
        QStringList texts{action->text(), action->toolTip()};
        if (QMenu* menu = action->menu()) {
            for (QAction* entry : menu->actions())
                texts << entry->text();
        }
        if (language != Language::English)
            continue;
        for (const QString& text : texts) {
            if (text.contains(kCyrillic) && !kUkrainianEverywhere.contains(Plain(text)))
                faults << QStringLiteral("menu: \"%1\" is Ukrainian").arg(text);
        }
    }
    return faults;
}

void RunDefaultExample(Ui::TForm1& ui) {
    Choose(ui.ComboBox4, 0);
    Choose(ui.ComboBox2, 0);
    Choose(ui.ComboBox3, 1);
    ui.Edit6->setText(QStringLiteral("Петренко І. В."));
    ui.BitBtn1->click();
}

MainMenu* Menu() {
    return MainMenuOf(Form1());
}

} // namespace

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

private:
    QTemporaryDir dir_;
};

void TestLanguages::initTestCase() {
    QVERIFY(dir_.isValid());
    // The kept choice goes to a settings file of this test only.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       dir_.filePath(QStringLiteral("settings")));
}

void TestLanguages::cleanup() {
    DestroyWindows();
    SetLanguage(Language::Ukrainian);
}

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
    QCOMPARE(LanguageOfCode(QStringLiteral(" UK ")), std::optional<Language>(Language::Ukrainian));
    QCOMPARE(LanguageOfCode(QStringLiteral("de")), std::nullopt);
    QCOMPARE(LanguageOfCode(QString()), std::nullopt);
    QCOMPARE(LanguageCode(Language::English), QStringLiteral("en"));
    // --lang wins over a kept choice; the kept choice over the system's.
    KeepLanguage(Language::English);
    QCOMPARE(StartLanguage(Language::Ukrainian), Language::Ukrainian);
    QCOMPARE(StartLanguage(std::nullopt), Language::English);
    QSettings(QStringLiteral("Kelvorn"), QStringLiteral("Kelvorn"))
        .setValue(QStringLiteral("language"), QStringLiteral("xx"));
    QCOMPARE(KeptLanguage(), std::nullopt);
}

void TestLanguages::liveSwitch() {
    CreateWindows();
    Ui::TForm1& ui = *Form1()->ui;
    RunDefaultExample(ui);
    ui.BitBtn2->click();
    QTRY_VERIFY(Form3()->isVisible());
    Form3()->ui->Btn_khid_rozvyazku->click();
    QTRY_VERIFY(Form3()->SolutionWindow() && Form3()->SolutionWindow()->isVisible());
    // A value typed after the run (the results go out of date) and one typed before stay.
    ui.Edit6->setText(QStringLiteral("Петренко І. В."));
    const QString d3 = ui.Edit3->text();
    const QString result = ui.Lbl_result_D_nalag->text();
    const QString qualityLine = Form3()->ui->Label107->text();
    const QString calculate = ui.BitBtn1->text();
    const QString resultsTitle = Form3()->windowTitle();
    const QString solutionTitle = Form3()->SolutionWindow()->windowTitle();
    const QString fileMenu = Menu()->fileMenu->title();
    const QString surface = ui.ComboBox4->currentText();

    Menu()->englishAction->trigger();
    QCOMPARE(CurrentLanguage(), Language::English);
    QVERIFY(Menu()->englishAction->isChecked());
    // The windows hear of the change from the event loop.
    QTRY_COMPARE(ui.BitBtn1->text(), QStringLiteral("Calculated"));
    QCOMPARE(ui.GroupBox1->title(), QStringLiteral("Measurements"));
    QCOMPARE(ui.ComboBox4->currentText(), QStringLiteral("external"));
    QCOMPARE(ui.ComboBox4->currentIndex(), 0);
    QCOMPARE(ui.ComboBox2->currentText(), QStringLiteral("by the dial"));
    QCOMPARE(Menu()->fileMenu->title(), QStringLiteral("&File"));
    QCOMPARE(Form3()->windowTitle(), QStringLiteral("Kelvorn. Set-up quality and accuracy"));
    QCOMPARE(Form3()->SolutionWindow()->windowTitle(), QStringLiteral("Kelvorn. Worked solution"));
    QCOMPARE(Form3()->ui->GroupBox20->title(), QStringLiteral("Advice"));
    QCOMPARE(ui.Lbl_result_T->accessibleName().left(11), QStringLiteral("Tolerance T"));
    // Nothing typed or computed is lost: the values, the results and the run's condition line.
    QCOMPARE(ui.Edit3->text(), d3);
    QCOMPARE(ui.Edit6->text(), QStringLiteral("Петренко І. В."));
    QCOMPARE(ui.Lbl_result_D_nalag->text(), result);
    QVERIFY(ui.Lbl_result_D_nalag->isVisible());
    QTRY_COMPARE(Form3()->ui->Label107->text(), qualityLine);
    QVERIFY(!ui.BitBtn1->isEnabled());
    QVERIFY(ui.BitBtn2->isEnabled());
    // A calculation in English reads the choices as the Ukrainian ones: the same results.
    ui.Edit3->setText(d3);
    ui.BitBtn1->click();
    QCOMPARE(ui.Lbl_result_D_nalag->text(), result);

    Menu()->ukrainianAction->trigger();
    QTRY_COMPARE(ui.BitBtn1->text(), calculate);
    QCOMPARE(Form3()->windowTitle(), resultsTitle);
    QCOMPARE(Form3()->SolutionWindow()->windowTitle(), solutionTitle);
    QCOMPARE(Menu()->fileMenu->title(), fileMenu);
    QCOMPARE(ui.ComboBox4->currentText(), surface);
    QCOMPARE(ui.Lbl_result_D_nalag->text(), result);
}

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
    QTemporaryDir dir;
    JournalLocation location;
    location.file = dir.filePath(QStringLiteral("journal.sqlite"));
    Journal journal(location);
    JournalWindow window(&journal, nullptr);
    window.show();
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
    SetLanguage(language);
    QCoreApplication::processEvents();
    CreateWindows();
    Ui::TForm1& ui = *Form1()->ui;
    QStringList faults = Faults(Form1(), language);
    faults << MenuFaults(Menu()->MenuBar(), language);
    RunDefaultExample(ui);
    faults << Faults(Form1(), language);
    ui.BitBtn2->click();
    QTRY_VERIFY(Form3()->isVisible());
    faults << Faults(Form3(), language);
    ui.Edit3->setText(QStringLiteral("39,92"));
    faults << Faults(Form3(), language);
    // The dialogs of the menus, each as it opens.
    LimitsDialog limits(Form1());
    limits.show();
    faults << Faults(&limits, language);
    VariantsDialog variants(Form1());
    variants.show();
    faults << Faults(&variants, language);
    InstrumentDialog instrument(InstrumentSettings{}, Form1());
    instrument.show();
    faults << Faults(&instrument, language);
    JournalLocationDialog location(JournalLocation{}, Form1());
    location.show();
    faults << Faults(&location, language);
    // The worked solution and the chart window's title.
    Form3()->ui->Btn_khid_rozvyazku->click();
    QTRY_VERIFY(Form3()->SolutionWindow());
    faults << Faults(Form3()->SolutionWindow(), language);
    faults << Faults(Form2(), language);
    // The methods' lists: the division list follows the method.
    for (int method = 0; method < ui.ComboBox2->count(); ++method) {
        Choose(ui.ComboBox2, method);
        faults << Faults(Form1(), language);
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

int main(int argc, char** argv) {
    UseOffscreenScreen(1920, 1080);
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    KelvornApplication app(argc, argv);
    TestLanguages test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_languages.moc"
