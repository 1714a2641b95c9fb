// Random use of the real windows as a user drives them, offscreen: seeded walks of mouse clicks,
// key presses, list popups, the wheel, clipboard pastes, Enter and Space with the focus on every
// kind of control, Escape and the windows' close buttons, minimising and restoring. The walk leans
// towards inputs that a calculation accepts, so that most of its steps see a complete run.
//
// After every step it checks what the user would see:
// - each input field is painted exactly when a reference of the number grammar (written here,
//   independently of the program's reader) rejects what the last run read from it, or its value
//   is one its quantity cannot have (a diameter of 0 or less, a negative c); lists are painted
//   when nothing was chosen; the user field whitens when typed in;
// - the division list belongs to the chosen method, the set-up size formula to the surface kind;
// - the optional fields form a leading run D6, D7, …;
// - the buttons and result labels match the calculated state, and the result texts are those the
//   calculation core gives for the inputs of the same run;
// - the results window shows the last complete run, its verdict colours follow the comparison
//   signs of its value lines;
// - "Очистити поля" empties the measurements only and hides the quality verdict;
// - no label shows "inf", "nan" or a malformed number; no window is left modal; nothing crashes.
//
// Replay: KELVORN_RANDOM_SEED=<seed> runs that seed only; KELVORN_RANDOM_STEPS=<n> changes the
// number of steps per seed (the default keeps the test short). A long run by hand, in the
// checking build:
//   QT_QPA_PLATFORM=offscreen QTEST_FUNCTION_TIMEOUT=86400000 KELVORN_RANDOM_SEED=7
//   KELVORN_RANDOM_STEPS=100000 build-check/tests/random_use/test_random_use
// (with the ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS of scripts/test.sh; the function timeout
// lifts the test library's five-minute limit). A long walk reports its progress every 10,000
// steps.

#include "core/Calculation.h"
#include "core/FloatingPointError.h"
#include "tests/support/FaceColour.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "texts/CoreTexts.h"
#include "windows/Application.h"
#include "windows/ChartWindow.h"
#include "windows/Colours.h"
#include "windows/MainWindow.h"
#include "windows/ResultsWindow.h"
#include "windows/WorkpieceImage.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <locale.h>
#include <optional>
#include <vector>

namespace {

// Rules of the windows that earlier versions did not follow; each switch turns the checks of one
// rule on (off: the walk accepts the earlier behaviour, for bisecting an old version).
// The main window (focus, wheel, Enter, stale results, marks on screen):
constexpr bool kWheelOnlyWhenFocused = true;      // a closed list ignores the wheel unless focused
constexpr bool kSameItemIsNoChange = true;        // re-choosing the selected item changes nothing
constexpr bool kEnterPressesFocusedButton = true; // Enter on a focused button presses that button
constexpr bool kFocusAfterRun = true;             // results button after a run, else a red field
constexpr bool kStaleResultsMarked = true;        // the results window says when it is out of date
constexpr bool kTooltipsOnMarks = true;           // a painted control says why in its tooltip
constexpr bool kListMarkOnScreen = true;          // a painted list shows the colour on its face
constexpr bool kPaintOnFloatingPointError = true; // a run stopped by the error box still paints
// Pasting:
constexpr bool kPasteFirstLineOnly = true; // a paste keeps the text up to its first break or tab
constexpr bool kPasteFillsColumn = true;   // several numbers pasted into D1 fill D1, D2, …
// Number reading:
constexpr bool kDigitBeforeExponent = true; // ".", "E5", "-e2" are errors
constexpr bool kRangeChecked = true;        // diameters of 0 or less and a negative c are errors

const QList<quint32> kSeeds{1, 2, 3, 4, 5, 6};
constexpr int kDefaultSteps = 250;

// The texts the application's error handler may show.
const QStringList kErrorMessages{QStringLiteral("Floating point division by zero."),
                                 QStringLiteral("Invalid floating point operation."),
                                 QStringLiteral("Floating point overflow.")};

MainWindowControls Main() {
    return ControlsOf(TheMainWindow());
}
ResultsWindowControls Results() {
    return ControlsOf(TheResultsWindow());
}
WorkpieceImage* ChartBackground() {
    return ControlsOf(TheChartWindow()).workpieceImage;
}

int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

QList<QLineEdit*> AllEdits() {
    MainWindowControls ui = Main();
    return {ui.userEdit,  ui.dMinEdit,  ui.dMaxEdit,   ui.part1Edit,   ui.part2Edit,
            ui.part3Edit, ui.part4Edit, ui.part5Edit,  ui.part6Edit,   ui.part7Edit,
            ui.part8Edit, ui.part9Edit, ui.part10Edit, ui.divisionEdit};
}

QList<QLineEdit*> MeasurementEdits() {
    MainWindowControls ui = Main();
    return {ui.part1Edit, ui.part2Edit, ui.part3Edit, ui.part4Edit, ui.part5Edit,
            ui.part6Edit, ui.part7Edit, ui.part8Edit, ui.part9Edit, ui.part10Edit};
}

QList<QCheckBox*> CheckBoxes() {
    MainWindowControls ui = Main();
    return {ui.part6Check, ui.part7Check, ui.part8Check, ui.part9Check, ui.part10Check};
}

QList<QComboBox*> Lists() {
    MainWindowControls ui = Main();
    return {ui.methodList, ui.divisionList, ui.surfaceList};
}

QList<QPushButton*> MainButtons() {
    MainWindowControls ui = Main();
    return {ui.calculateButton, ui.qualityButton, ui.chartButton, ui.clearButton};
}

// The result labels of the main window with the number of decimals each shows.
QList<QPair<QLabel*, int>> ResultLabels() {
    MainWindowControls ui = Main();
    return {{ui.toleranceResult, 3},
            {ui.deviationResult, 4},
            {ui.measurementErrorResult, 3},
            {ui.calculationErrorResult, 4},
            {ui.setupToleranceResult, 3},
            {ui.setupSizeResult, 3},
            {ui.meanResult, 3}};
}

// --- The number grammar, written again from its description -------------------------------------

// Leading spaces, a sign, digits with at most one point, an exponent with at least one digit,
// nothing after; commas count as points. Without the rule of a digit before the exponent, the
// mantissa may be a lone point or missing when an exponent follows.
bool GrammarAccepts(const QString& text) {
    static const QRegularExpression loose(QStringLiteral(
        "\\A *[+-]?(?:(?:[0-9]+\\.?[0-9]*|\\.[0-9]*)(?:[eE][+-]?[0-9]+)?|[eE][+-]?[0-9]+)\\z"));
    static const QRegularExpression strict(
        QStringLiteral("\\A *[+-]?(?:[0-9]+\\.?[0-9]*|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?\\z"));
    QString normal = text;
    normal.replace(QLatin1Char(','), QLatin1Char('.'));
    return (kDigitBeforeExponent ? strict : loose).match(normal).hasMatch();
}

// The value of a text the grammar accepts, by the C library; nullopt for a value beyond a double.
std::optional<double> ReferenceValue(const QString& text) {
    if (!GrammarAccepts(text))
        return std::nullopt;
    const QByteArray normal = text.trimmed().toLatin1().replace(',', '.');
    const QByteArray mantissa = normal.split('e').front().split('E').front();
    if (!std::any_of(mantissa.begin(), mantissa.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0.0; // no digit at all reads as 0
    // Through extended precision, stored as a double; the C locale whatever the process has.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    const double value = static_cast<double>(strtold_l(normal.constData(), nullptr, cLocale));
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

// A number as the formatter writes it with `digits` decimals: fixed point with at most 8 integer
// digits, or a mantissa with an exponent for larger values.
QString NumberPattern(int digits) {
    const QString sep = QRegularExpression::escape(QLocale().decimalPoint());
    return QStringLiteral("(?:-?\\d{1,8}%1\\d{%2}|-?\\d(?:%1\\d{1,7})?E[+-]\\d{1,4})")
        .arg(sep)
        .arg(digits);
}

// A zero with a minus sign is never written.
bool NegativeZero(const QString& text) {
    static const QRegularExpression minusZero(QStringLiteral("-0[^1-9E]*(?:\\s|$)"));
    return minusZero.match(text).hasMatch();
}

QString Shorten(const QString& text) {
    QString out;
    for (QChar c : text.left(40)) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    if (text.size() > 40)
        out += QStringLiteral("…(%1 chars)").arg(text.size());
    return out;
}

QString Name(const QColor& c) {
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

bool Contains(const QImage& image, const QColor& colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// How each input should look, as the walk expects it.
enum class Look { Window, Error, ButtonFace, White };

QColor Colour(Look look) {
    switch (look) {
    case Look::Error:
        return ToQColor(clInputError);
    case Look::ButtonFace:
        return clBtnFace();
    case Look::White:
        return QColor(255, 255, 255);
    case Look::Window:
        break;
    }
    return clWindow();
}

// The inputs as the user sees them.
struct Inputs {
    QStringList texts;
    QList<bool> enabled;
    QList<bool> checked;
    QList<int> selected;
    bool operator==(const Inputs&) const = default;
};

Inputs ReadInputs() {
    Inputs in;
    for (QLineEdit* edit : AllEdits()) {
        in.texts << edit->text();
        in.enabled << edit->isEnabled();
    }
    for (QCheckBox* box : CheckBoxes())
        in.checked << box->isChecked();
    for (QComboBox* combo : Lists())
        in.selected << combo->currentIndex();
    return in;
}

TypedInput ToEditInput(const QLineEdit* edit) {
    return {edit->text().toStdString(), edit->isEnabled()};
}

ChoiceInput ToComboInput(const QComboBox* combo) {
    return {combo->currentIndex(), combo->currentText().toStdString(), !combo->isHidden()};
}

// One user: a seeded random walk through the windows, with the checks after every step.
class RandomUser : public QObject {
public:
    explicit RandomUser(quint32 seed) : seed_(seed), rng_(seed) {
        // Closes every error box as soon as it shows, and the chart when its time has come.
        connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
        poll_.start(2);
        designLine107_ = Results().qualityCondition->text();
        designLine108_ = Results().accuracyCondition->text();
        designFormula_ = Main().setupSizeFormula->text();
        for (QLineEdit* edit : AllEdits()) {
            looks_[edit] = edit->isEnabled() ? Look::Window : Look::ButtonFace;
            connect(edit, &QLineEdit::textChanged, this, [this, edit] { TextChanged(edit); });
        }
        for (QComboBox* combo : Lists()) {
            looks_[combo] = Look::Window;
            connect(combo, &QComboBox::activated, this,
                    [this, combo](int index) { Activated(combo, index); });
        }
        const QList<QCheckBox*> boxes = CheckBoxes();
        const QList<QLineEdit*> edits = MeasurementEdits();
        for (int k = 0; k < boxes.size(); ++k) {
            QLineEdit* edit = edits[5 + k];
            connect(boxes[k], &QCheckBox::toggled, this, [this, edit](bool on) {
                looks_[edit] = on ? Look::Window : Look::ButtonFace;
                calculated_ = false;
            });
        }
        connect(Main().calculateButton, &QPushButton::pressed, this, [this] { BeforeRun(); });
        connect(Main().calculateButton, &QPushButton::clicked, this, [this] { AfterRun(); });
        connect(Main().clearButton, &QPushButton::clicked, this, [this] {
            cleared_ = true;
            calculated_ = false;
            qualityShown_ = false;
        });
        for (QPushButton* button : MainButtons())
            connect(button, &QPushButton::clicked, this, [this, button] { pressed_ << button; });
        TheMainWindow()->activateWindow();
        active_ = QTest::qWaitForWindowActive(TheMainWindow());
        // The chain settles once the event loop runs: D7's box usable, D6 being on from the start.
        QTRY_VERIFY(Main().part7Check->isEnabled());
    }

    bool active_ = false;

    // Runs `steps` steps; returns the first broken check, empty when all held.
    QString Run(int steps) {
        for (step_ = 1; step_ <= steps && failure_.isEmpty(); ++step_) {
            before_ = ReadInputs();
            pressed_.clear();
            cleared_ = false;
            DoRandomAction();
            CheckAfterStep();
            if (step_ % 10000 == 0)
                qInfo("step %d: %d complete runs, %d stopped runs, %d error boxes, %d chart "
                      "openings",
                      step_, completedRuns, stoppedRuns, errorBoxes, chartOpenings);
        }
        return failure_;
    }

    int completedRuns = 0;
    int stoppedRuns = 0;
    int errorBoxes = 0;
    int chartOpenings = 0;

private:
    void Note(const QString& action) {
        action_ = action;
        recent_.append(QStringLiteral("  step %1: %2").arg(step_).arg(action));
        if (recent_.size() > 12)
            recent_.removeFirst();
    }

    void Fail(const QString& what) {
        if (!failure_.isEmpty())
            return;
        failure_ = QStringLiteral("seed %1, step %2 (%3): %4\nlast steps:\n%5\nreplay with "
                                  "KELVORN_RANDOM_SEED=%1 KELVORN_RANDOM_STEPS=%2")
                       .arg(seed_)
                       .arg(step_)
                       .arg(action_, what, recent_.join(QLatin1Char('\n')));
    }

    int Bounded(int n) { return int(rng_.bounded(quint32(n))); }
    bool Chance(int percent) { return Bounded(100) < percent; }
    double Uniform(double low, double high) { return low + rng_.bounded(high - low); }

    // --- What the program does, as the walk expects it ---------------------------------------

    void TextChanged(QLineEdit* edit) {
        calculated_ = false;
        if (edit == Main().userEdit)
            looks_[edit] = Look::White;
    }

    void Activated(QComboBox* combo, int index) {
        const int previous = before_.selected.value(Lists().indexOf(combo), -2);
        if (kSameItemIsNoChange && index == lastSelected_.value(combo, previous))
            return;
        calculated_ = false;
        if (combo == Main().methodList)
            divisionEmptied_ = true;
        else if (combo == Main().divisionList)
            divisionEmptied_ = false;
    }

    // The inputs at the moment "Розрахувати" goes down, as the calculation reads them.
    void BeforeRun() {
        runInput_ = CalculationInput{};
        MainWindowControls ui = Main();
        runInput_.user = ui.userEdit->text().toStdString();
        runInput_.surface = ToComboInput(ui.surfaceList);
        runInput_.dNm = ToEditInput(ui.dMinEdit);
        runInput_.dNb = ToEditInput(ui.dMaxEdit);
        const QList<QLineEdit*> edits = MeasurementEdits();
        for (int i = 0; i < edits.size(); ++i)
            runInput_.d[i] = ToEditInput(edits[i]);
        runInput_.method = ToComboInput(ui.methodList);
        runInput_.division = ToComboInput(ui.divisionList);
        runInput_.c = ToEditInput(ui.divisionEdit);
        runRecord_ = TheMainWindow()->setupData();
        runTexts_.clear();
        for (QLineEdit* edit : AllEdits())
            runTexts_[edit] = edit->text();
        boxesBeforeRun_ = errorBoxes;
    }

    // What the run should have done, from the reference grammar and the calculation core.
    void AfterRun() {
        MainWindowControls ui = Main();
        QMap<QWidget*, bool> bad;
        bool stop = false;
        // A diameter must be above 0; the division value c may be 0, not below.
        const auto number = [&](QLineEdit* edit, bool diameter = true) {
            const std::optional<double> value = ReferenceValue(runTexts_[edit]);
            bad[edit] =
                !value.has_value() || (kRangeChecked && (diameter ? !(*value > 0) : *value < 0));
            stop = stop || bad[edit];
        };
        const auto list = [&](QComboBox* combo, const ChoiceInput& in) {
            bad[combo] = in.index < 0;
            stop = stop || bad[combo];
        };
        list(ui.surfaceList, runInput_.surface);
        number(ui.dMinEdit);
        number(ui.dMaxEdit);
        const QList<QLineEdit*> edits = MeasurementEdits();
        for (int i = 0; i < edits.size(); ++i) {
            if (runInput_.d[i].enabled)
                number(edits[i]);
        }
        list(ui.methodList, runInput_.method);
        if (runInput_.division.visible)
            list(ui.divisionList, runInput_.division);
        number(ui.divisionEdit, false);
        // D нб must lie above D нм: otherwise both limits are marked.
        if (!bad[ui.dMinEdit] && !bad[ui.dMaxEdit] &&
            !(*ReferenceValue(runTexts_[ui.dMaxEdit]) > *ReferenceValue(runTexts_[ui.dMinEdit]))) {
            bad[ui.dMinEdit] = bad[ui.dMaxEdit] = true;
            stop = true;
        }
        const bool noUser = runInput_.user.empty();
        stop = stop || noUser;

        bool threw = false;
        CalculationOutcome outcome;
        try {
            outcome = RunCalculation(runRecord_, runInput_, QLocale().decimalPoint().toStdString());
        } catch (const FloatingPointError&) {
            threw = true;
        } catch (const std::exception& e) {
            Fail(QStringLiteral("the calculation threw %1").arg(QString::fromUtf8(e.what())));
        }
        if (!threw && outcome.go == stop)
            Fail(QStringLiteral("the calculation %1 where the grammar says %2")
                     .arg(outcome.go ? "went on" : "stopped", stop ? "stop" : "go"));
        const bool boxShown = errorBoxes > boxesBeforeRun_;
        lastRunFailed_ = threw;
        if (boxShown != threw)
            Fail(QStringLiteral("error box %1 for a run that %2")
                     .arg(boxShown ? "shown" : "not shown", threw ? "fails" : "does not fail"));
        if (threw && !kPaintOnFloatingPointError)
            return; // nothing changes
        for (auto it = bad.cbegin(); it != bad.cend(); ++it)
            looks_[it.key()] = it.value() ? Look::Error : Look::Window;
        if (noUser)
            looks_[ui.userEdit] = Look::Error;
        if (threw)
            return;
        if (stop) {
            ++stoppedRuns;
            QWidget* focus = QApplication::focusWidget();
            if (kFocusAfterRun && (!focus || looks_.value(focus) != Look::Error))
                Fail(QStringLiteral("after a stopped run the focus is on %1, not a painted field")
                         .arg(focus ? focus->objectName() : QStringLiteral("nothing")));
            return;
        }
        ++completedRuns;
        if (kFocusAfterRun && QApplication::focusWidget() != ui.qualityButton)
            Fail(QStringLiteral("after a complete run the focus is on %1 (in %2)")
                     .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                      : QStringLiteral("nothing"),
                          QApplication::activeWindow() ? QApplication::activeWindow()->objectName()
                                                       : QStringLiteral("no window")));
        calculated_ = true;
        enterPresses_ = true;
        qualityShown_ = true;
        last_ = outcome;
        haveRun_ = true;
        justCompleted_ = true;
    }

    // --- What the user types ----------------------------------------------------------------

    QString RandomNumberText() {
        QString text;
        if (Bounded(4) == 0)
            text += Bounded(2) ? QLatin1Char('-') : QLatin1Char('+');
        const int intDigits = Bounded(12);
        for (int i = 0; i < intDigits; ++i)
            text += QChar(u'0' + Bounded(10));
        if (Bounded(2)) {
            text += Bounded(2) ? QLatin1Char(',') : QLatin1Char('.');
            const int fracDigits = Bounded(8);
            for (int i = 0; i < fracDigits; ++i)
                text += QChar(u'0' + Bounded(10));
        }
        if (Bounded(3) == 0) {
            text += Bounded(2) ? QLatin1Char('e') : QLatin1Char('E');
            const int sign = Bounded(3);
            if (sign == 1)
                text += QLatin1Char('-');
            else if (sign == 2)
                text += QLatin1Char('+');
            const int expDigits = Bounded(6);
            for (int i = 0; i < expDigits; ++i)
                text += QChar(u'0' + Bounded(10));
        }
        return text;
    }

    QChar RandomChar() {
        static const QString pool = QStringLiteral("0123456789,.eE+- абвгґдеєжзиіїйАБВЖЯ ");
        switch (Bounded(10)) {
        case 0:
            return QChar(char16_t(1 + Bounded(0x1f))); // control characters
        case 1: {
            static const char16_t odd[] = {0x7f,   0xa0,   0x200b, 0x202e, 0x0301, 0xfffd,
                                           0xff11, 0x0663, 0x2212, 0xff0c, 0x066b, 0x00b7};
            return QChar(odd[Bounded(int(std::size(odd)))]);
        }
        default:
            return pool.at(Bounded(pool.size()));
        }
    }

    QString RandomText(int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += RandomChar();
        return text;
    }

    QString AnyText() {
        static const QStringList shapes{
            QStringLiteral("1e400"),
            QStringLiteral("-1e400"),
            QStringLiteral("1e-400"),
            QStringLiteral("-0"),
            QStringLiteral(","),
            QStringLiteral("."),
            QStringLiteral("+."),
            QStringLiteral("  ."),
            QStringLiteral("-"),
            QStringLiteral("+"),
            QString(),
            QStringLiteral(" "),
            QStringLiteral("E5"),
            QStringLiteral("-e2"),
            QStringLiteral("e"),
            QStringLiteral("1e"),
            QStringLiteral("39,87"),
            QStringLiteral("39.87"),
            QStringLiteral("  39,87"),
            QStringLiteral("+39,87"),
            QStringLiteral("39,87 "),
            QStringLiteral("39,,87"),
            QStringLiteral("39,8,7"),
            QStringLiteral("3 9"),
            QStringLiteral("abc"),
            QStringLiteral("1e308"),
            QStringLiteral("1.8e308"),
            QStringLiteral("4.9e-324"),
            QStringLiteral("0"),
            QStringLiteral("99999999,9996"),
            QStringLiteral("NaN"),
            QStringLiteral("inf"),
            QStringLiteral("0x1p3"),
            QStringLiteral("１２"),
            QStringLiteral("٣٩"),
            QStringLiteral("−5"),
            QStringLiteral("Петренко"),
            QStringLiteral("😀"),
            QStringLiteral("<b>39</b>"),
            QStringLiteral("123456789012345678901234567890"),
            QStringLiteral("39,87e1"),
            QStringLiteral("1E-2"),
        };
        switch (Bounded(10)) {
        case 0:
        case 1:
        case 2:
            return shapes.at(Bounded(shapes.size()));
        case 3:
        case 4:
        case 5:
            return RandomNumberText();
        case 6:
            return QString::number(39.84 + rng_.bounded(0.3), 'f', 3)
                .replace(QLatin1Char('.'), QLatin1Char(','));
        case 7:
        case 8:
            return RandomText(1 + Bounded(40));
        default:
            return QString(1000 + Bounded(3000), QChar(u'0' + Bounded(10)));
        }
    }

    // What a spreadsheet puts on the clipboard: one cell, a cell with its line break, a column.
    QString ClipboardText() {
        switch (Bounded(6)) {
        case 0:
            return ValueText(39.9 + rng_.bounded(0.1)) + QStringLiteral("\n");
        case 1:
            return ValueText(39.9 + rng_.bounded(0.1)) + QStringLiteral("\r\n");
        case 2:
            return ValueText(39.9 + rng_.bounded(0.1)) + QStringLiteral("\t");
        case 3: {
            QStringList column;
            const int n = 2 + Bounded(12);
            for (int i = 0; i < n; ++i)
                column << ValueText(39.85 + rng_.bounded(0.15));
            static const QStringList breaks{QStringLiteral("\n"), QStringLiteral("\r\n"),
                                            QStringLiteral("\t")};
            return column.join(breaks.at(Bounded(breaks.size()))) +
                   (Bounded(2) ? QStringLiteral("\n") : QString());
        }
        default:
            return AnyText();
        }
    }

    QString ValueText(double value) {
        QString s = QString::number(value, 'g', 12);
        if (Bounded(4) != 0)
            s.replace(QLatin1Char('.'), QLatin1Char(','));
        return s;
    }

    // --- How the user reaches the controls ---------------------------------------------------

    // A click on a control of a window that is not the active one first brings that window up,
    // as the window system does.
    void Activate(QWidget* window) {
        // Window activations the program asked for arrive through the event queue.
        QCoreApplication::processEvents();
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window, 2000))
                Fail(QStringLiteral("%1 does not become active").arg(window->objectName()));
            // The offscreen platform does not hand the activation back from a closed popup.
            if (QApplication::activeWindow() != window)
                QApplication::setActiveWindow(window);
        }
    }

    void ClickOn(QWidget* widget, QPoint at = QPoint()) {
        Activate(widget->window());
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                          at.isNull() ? widget->rect().center() : at);
    }

    // The focus to a control by the mouse or, now and then, by Tab from the one before it.
    void FocusOn(QWidget* widget) {
        Activate(widget->window());
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            ClickOn(edit, QPoint(2 + Bounded(qMax(1, edit->width() - 4)), edit->height() / 2));
            return;
        }
        widget->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow() ? QApplication::activeWindow() : TheMainWindow();
        QTest::keyClick(target, Qt::Key(key), modifiers);
    }

    void TypeText(const QString& text) {
        for (QChar c : text) {
            QWidget* target = QApplication::focusWidget();
            if (!target)
                return;
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    QLineEdit* RandomEnabledEdit() {
        QList<QLineEdit*> edits;
        for (QLineEdit* edit : AllEdits()) {
            if (edit->isEnabled())
                edits.append(edit);
        }
        return edits.at(Bounded(edits.size()));
    }

    // Replaces the whole text of an edit by typing.
    void Retype(QLineEdit* edit, const QString& text) {
        FocusOn(edit);
        if (Bounded(2))
            Key(Qt::Key_A, Qt::ControlModifier);
        else {
            Key(Qt::Key_End);
            Key(Qt::Key_Home, Qt::ShiftModifier);
        }
        if (text.isEmpty()) {
            Key(Qt::Key_Delete);
        } else if (Chance(40)) {
            // Copied from a notebook or a spreadsheet.
            QGuiApplication::clipboard()->setText(text);
            Key(Qt::Key_V, Qt::ControlModifier);
        } else {
            TypeText(text);
        }
    }

    // --- What the user does ------------------------------------------------------------------

    void TypeIntoEdit() {
        QLineEdit* edit = RandomEnabledEdit();
        const QString text = Bounded(3) ? RandomNumberText() : AnyText().left(30);
        Note(QStringLiteral("type \"%1\" into %2").arg(Shorten(text), edit->objectName()));
        FocusOn(edit);
        if (Bounded(2))
            Key(Qt::Key_A, Qt::ControlModifier);
        TypeText(text);
        switch (Bounded(6)) {
        case 0:
            Key(Qt::Key_Backspace);
            break;
        case 1:
            Key(Qt::Key_Home);
            Key(Qt::Key_Delete);
            break;
        case 2:
            Key(Qt::Key_Left);
            TypeText(QString(RandomChar()));
            break;
        default:
            break;
        }
    }

    void PasteClipboard() {
        QLineEdit* edit = Chance(30) ? Main().part1Edit : RandomEnabledEdit();
        const QString clip = ClipboardText();
        const bool whole = Bounded(4) != 0;
        Note(QStringLiteral("paste \"%1\" into %2%3")
                 .arg(Shorten(clip), edit->objectName(), whole ? " over its text" : ""));
        QGuiApplication::clipboard()->setText(clip);
        FocusOn(edit);
        if (whole)
            Key(Qt::Key_A, Qt::ControlModifier);
        const QString before = edit->text();
        const int cursor = edit->cursorPosition();
        if (Bounded(2))
            Key(Qt::Key_V, Qt::ControlModifier);
        else
            Key(Qt::Key_Insert, Qt::ShiftModifier);
        CheckPaste(edit, clip, whole ? QString() : before, whole ? 0 : cursor);
    }

    // A spreadsheet's cells: separated by tabs or line breaks ("\r\n" is one), empty cells kept in
    // their place, none made by separators at the end.
    static QStringList Cells(const QString& clip) {
        static const QRegularExpression separator(QStringLiteral("\r\n|[\r\n\t]"));
        QStringList cells = clip.split(separator);
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        return cells;
    }

    void CheckPaste(QLineEdit* edit, const QString& clip, const QString& before, int cursor) {
        static const QRegularExpression separator(QStringLiteral("[\r\n\t]"));
        const QStringList cells = Cells(clip);
        if (kPasteFillsColumn && edit == Main().part1Edit && cells.size() > 1) {
            const QList<QLineEdit*> edits = MeasurementEdits();
            for (int i = 0; i < qMin<int>(cells.size(), edits.size()); ++i) {
                if (edits[i]->text() != cells[i] || !edits[i]->isEnabled())
                    Fail(QStringLiteral("the pasted column put \"%1\" into D%2 instead of \"%3\"")
                             .arg(Shorten(edits[i]->text()))
                             .arg(i + 1)
                             .arg(Shorten(cells[i])));
            }
            return;
        }
        QString kept = clip;
        if (kPasteFirstLineOnly) {
            const int at = clip.indexOf(separator);
            if (at >= 0)
                kept = clip.left(at);
        } else if (clip.contains(separator)) {
            return; // what the edit makes of a line break is the platform's business
        }
        for (QChar c : kept) {
            if (c.unicode() < 0x20)
                return;
        }
        const QString expected = before.left(cursor) + kept + before.mid(cursor);
        if (edit->text() != expected)
            Fail(QStringLiteral("%1 reads \"%2\" after the paste, not \"%3\"")
                     .arg(edit->objectName(), Shorten(edit->text()), Shorten(expected)));
        if (kPasteFirstLineOnly && edit->text().contains(separator))
            Fail(QStringLiteral("%1 holds a line break or a tab after a paste")
                     .arg(edit->objectName()));
    }

    void ClickCheckBox() {
        QList<QCheckBox*> boxes;
        for (QCheckBox* box : CheckBoxes()) {
            if (box->isEnabled())
                boxes.append(box);
        }
        if (boxes.isEmpty())
            return;
        QCheckBox* box = boxes.at(Bounded(boxes.size()));
        const bool was = box->isChecked();
        if (Bounded(2)) {
            Note(QStringLiteral("click %1").arg(box->objectName()));
            ClickOn(box, QPoint(6, box->height() / 2));
        } else {
            Note(QStringLiteral("Space on %1").arg(box->objectName()));
            FocusOn(box);
            Key(Qt::Key_Space);
        }
        if (box->isChecked() == was)
            Fail(QStringLiteral("%1 did not change").arg(box->objectName()));
    }

    QList<QComboBox*> ChoosableLists() const {
        QList<QComboBox*> lists;
        for (QComboBox* combo : Lists()) {
            if (!combo->isHidden() && combo->isEnabled() && combo->count() > 0)
                lists.append(combo);
        }
        return lists;
    }

    // Opens a list's popup by the mouse or the keyboard and picks `index` with the keys or a click
    // (-1: closes the popup with Escape, choosing nothing).
    void PickFromPopup(QComboBox* combo, int index) {
        const int before = combo->currentIndex();
        lastSelected_[combo] = before;
        const int opening = Bounded(3);
        static const char* const openings[] = {"click", "F4", "Alt+Down"};
        switch (opening) {
        case 0:
            ClickOn(combo);
            break;
        case 1:
            FocusOn(combo);
            Key(Qt::Key_F4);
            break;
        default:
            FocusOn(combo);
            Key(Qt::Key_Down, Qt::AltModifier);
            break;
        }
        QAbstractItemView* view = combo->view();
        if (!view->isVisible()) {
            Fail(QStringLiteral("the popup of %1 did not open").arg(combo->objectName()));
            return;
        }
        const bool byMouse = Bounded(2);
        Note(QStringLiteral("%1 opens %2, %3 item %4")
                 .arg(openings[opening], combo->objectName(),
                      index < 0 ? "Escape closes it without"
                      : byMouse ? "a click picks"
                                : "keys pick")
                 .arg(index));
        if (index < 0) {
            QTest::keyClick(view, Qt::Key_Escape);
        } else if (byMouse) {
            // The pointer travels to the item first, as a hand does.
            const QRect item = view->visualRect(view->model()->index(index, 0));
            // A click right where the opening click was counts as part of it: the hand moves off.
            const QRect area = view->viewport()->rect();
            QTest::mouseMove(view->viewport(), item.center().y() > area.center().y()
                                                   ? area.topLeft() + QPoint(1, 1)
                                                   : area.bottomRight() - QPoint(1, 1));
            QTest::mouseMove(view->viewport(), item.center());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
        } else {
            QTest::keyClick(view, Qt::Key_Home);
            for (int i = 0; i < index; ++i)
                QTest::keyClick(view, Qt::Key_Down);
            QTest::keyClick(view, Bounded(2) ? Qt::Key_Return : Qt::Key_Enter);
        }
        QCoreApplication::processEvents();
        if (view->isVisible())
            Fail(QStringLiteral("the popup of %1 stayed open").arg(combo->objectName()));
        const int expected = index < 0 ? before : index;
        if (combo->currentIndex() != expected)
            Fail(QStringLiteral("%1 shows item %2, not %3")
                     .arg(combo->objectName())
                     .arg(combo->currentIndex())
                     .arg(expected));
    }

    void ChooseFromList() {
        const QList<QComboBox*> lists = ChoosableLists();
        if (lists.isEmpty())
            return;
        QComboBox* combo = lists.at(Bounded(lists.size()));
        const int index = Chance(15) ? -1 : Bounded(combo->count());
        Note(QStringLiteral("pick item %1 from the popup of %2")
                 .arg(index)
                 .arg(combo->objectName()));
        PickFromPopup(combo, index);
    }

    // Up and Down on a closed list with the focus move its selection.
    void ArrowOnList() {
        const QList<QComboBox*> lists = ChoosableLists();
        if (lists.isEmpty())
            return;
        QComboBox* combo = lists.at(Bounded(lists.size()));
        const bool down = Bounded(2);
        Note(QStringLiteral("%1 on %2").arg(down ? "Down" : "Up", combo->objectName()));
        lastSelected_[combo] = combo->currentIndex();
        FocusOn(combo);
        Key(down ? Qt::Key_Down : Qt::Key_Up);
    }

    void WheelOverList() {
        const QList<QComboBox*> lists = ChoosableLists();
        if (lists.isEmpty())
            return;
        QComboBox* combo = lists.at(Bounded(lists.size()));
        const bool focused = Chance(50);
        const int delta = Bounded(2) ? 120 : -120;
        Note(QStringLiteral("wheel %1 over %2%3")
                 .arg(delta > 0 ? "up" : "down", combo->objectName(),
                      focused ? " with the focus" : " passing by"));
        if (focused)
            FocusOn(combo);
        else if (QApplication::focusWidget() == combo)
            FocusOn(Main().userEdit);
        const int before = combo->currentIndex();
        lastSelected_[combo] = before;
        const QPoint at = combo->rect().center();
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        if (kWheelOnlyWhenFocused && !focused && combo->currentIndex() != before)
            Fail(QStringLiteral("the wheel changed %1 without the focus").arg(combo->objectName()));
    }

    // Enter with the focus on a random kind of control.
    void PressEnter() {
        QList<QWidget*> targets;
        for (QLineEdit* edit : AllEdits()) {
            if (edit->isEnabled())
                targets << edit;
        }
        for (QCheckBox* box : CheckBoxes()) {
            if (box->isEnabled())
                targets << box;
        }
        for (QComboBox* combo : ChoosableLists())
            targets << combo;
        for (QPushButton* button : MainButtons()) {
            if (button->isEnabled())
                targets << button;
        }
        QWidget* target = targets.at(Bounded(targets.size()));
        const int key = Bounded(2) ? Qt::Key_Return : Qt::Key_Enter;
        Note(QStringLiteral("Enter on %1").arg(target->objectName()));
        FocusOn(target);
        auto* button = qobject_cast<QPushButton*>(target);
        QPushButton* expected = nullptr;
        if (kEnterPressesFocusedButton && button)
            expected = button;
        else if (enterPresses_ && Main().calculateButton->isEnabled())
            expected = Main().calculateButton;
        if (expected == Main().chartButton)
            PrepareChart();
        Key(key);
        QCoreApplication::processEvents();
        if (expected && !pressed_.contains(expected))
            Fail(QStringLiteral("Enter on %1 did not press %2")
                     .arg(target->objectName(), expected->objectName()));
        for (QPushButton* other : std::as_const(pressed_)) {
            if (other != expected)
                Fail(QStringLiteral("Enter on %1 pressed %2")
                         .arg(target->objectName(), other->objectName()));
        }
        FinishChart();
    }

    // A button pressed by the mouse or by Space with the focus on it.
    void Press(QPushButton* button) {
        if (!button->isEnabled())
            return;
        if (button == Main().chartButton)
            PrepareChart();
        if (Bounded(3) != 0) {
            Note(QStringLiteral("click %1").arg(button->objectName()));
            ClickOn(button);
        } else {
            Note(QStringLiteral("Space on %1").arg(button->objectName()));
            FocusOn(button);
            Key(Qt::Key_Space);
        }
        if (!pressed_.contains(button))
            Fail(QStringLiteral("%1 was not pressed").arg(button->objectName()));
        if (button == Main().qualityButton &&
            (!TheResultsWindow()->isVisible() || !QTest::qWaitForWindowActive(TheResultsWindow())))
            Fail(QStringLiteral("the results window did not open in front"));
        FinishChart();
    }

    // Inputs a calculation accepts (or now and then one that stops it) typed into every field
    // that needs it, missing choices made, and "Розрахувати" pressed one way or another.
    void FixAndRun() {
        MainWindowControls ui = Main();
        Note(QStringLiteral("correct the inputs and calculate"));
        if (ui.userEdit->text().isEmpty() || Chance(5))
            Retype(ui.userEdit, Bounded(3) ? QStringLiteral("Петренко") : QStringLiteral(" "));
        if (ui.surfaceList->currentIndex() < 0 || Chance(15))
            PickFromPopup(ui.surfaceList, Bounded(2));
        if (ui.methodList->currentIndex() < 0 || Chance(10))
            PickFromPopup(ui.methodList, Bounded(3));
        if (!ui.divisionList->isHidden() && ui.divisionList->count() > 0 &&
            (ui.divisionList->currentIndex() < 0 || Chance(10)))
            PickFromPopup(ui.divisionList, Bounded(ui.divisionList->count()));

        // A number the run accepts: a diameter above 0, a division value c not below 0.
        const auto valid = [&ui](QLineEdit* edit) {
            const std::optional<double> value = ReferenceValue(edit->text());
            return value.has_value() &&
                   (!kRangeChecked || (edit == ui.divisionEdit ? *value >= 0 : *value > 0));
        };
        const bool newLimits =
            !valid(ui.dMinEdit) || !valid(ui.dMaxEdit) ||
            !(*ReferenceValue(ui.dMaxEdit->text()) > *ReferenceValue(ui.dMinEdit->text())) ||
            lastRunFailed_ || Chance(10);
        if (newLimits) {
            static const double bases[] = {39.84, 0.5, 12345.678, 1e-3, 250, 1e300, 0};
            static const double tolerances[] = {0.16, 0.01, 0.5, 2, 0.001, 1e300, -0.1};
            const int b = Bounded(20);
            base_ = b < int(std::size(bases)) ? bases[b] : Uniform(1.0, 500.0);
            const int t = Bounded(20);
            tolerance_ = t < int(std::size(tolerances)) ? tolerances[t] : Uniform(0.01, 1.0);
            Retype(ui.dMinEdit, ValueText(base_));
            Retype(ui.dMaxEdit, ValueText(base_ + tolerance_));
        }
        const bool equal = Chance(3);
        // New limits or equal parts need every measurement again; otherwise the user measures
        // one part again, or fixes the refused ones.
        const bool fresh = newLimits || equal || Chance(10);
        QList<QLineEdit*> measured;
        for (QLineEdit* edit : MeasurementEdits()) {
            if (edit->isEnabled())
                measured << edit;
        }
        QLineEdit* again = calculated_ ? measured.at(Bounded(measured.size())) : nullptr;
        for (QLineEdit* edit : std::as_const(measured)) {
            if (fresh || edit == again || !valid(edit))
                Retype(edit, ValueText(equal ? base_ : base_ + tolerance_ * Uniform(-0.3, 1.3)));
        }
        if (!valid(ui.divisionEdit) || Chance(5)) {
            static const QStringList divisions{QStringLiteral("0,05"), QStringLiteral("0,01"),
                                               QStringLiteral("0.1"), QStringLiteral("0,002"),
                                               QStringLiteral("0")};
            Retype(ui.divisionEdit, divisions.at(Bounded(divisions.size())));
        }
        // Now and then a slip of the hand, often at the edge of the grammar.
        if (Chance(15)) {
            static const QStringList edges{
                QStringLiteral("E5"),    QStringLiteral("-e2"),   QStringLiteral("."),
                QStringLiteral(","),     QStringLiteral("+."),    QStringLiteral("  ."),
                QStringLiteral("5."),    QStringLiteral(",5"),    QStringLiteral("1e"),
                QStringLiteral("1e+"),   QStringLiteral("+"),     QStringLiteral(""),
                QStringLiteral(" 39,9"), QStringLiteral("39,9 "), QStringLiteral("3,9e1"),
                QStringLiteral("1e400")};
            QList<QLineEdit*> numbers = AllEdits();
            numbers.removeOne(ui.userEdit);
            numbers.removeIf([](QLineEdit* edit) { return !edit->isEnabled(); });
            Retype(numbers.at(Bounded(numbers.size())),
                   Bounded(2) ? edges.at(Bounded(edges.size())) : AnyText().left(20));
        }
        if (!ui.calculateButton->isEnabled())
            return;
        if (enterPresses_ && Bounded(2)) {
            FocusOn(RandomEnabledEdit());
            Key(Bounded(2) ? Qt::Key_Return : Qt::Key_Enter);
        } else {
            Press(ui.calculateButton);
        }
        if (ui.chartButton->isEnabled() && Chance(15))
            Press(ui.chartButton);
    }

    // Every enabled measurement the same value: the run then divides by zero.
    void MakeMeasurementsEqual() {
        const QString value = Bounded(2) ? Main().dMinEdit->text().left(20) : AnyText().left(20);
        Note(QStringLiteral("make all measurements \"%1\"").arg(Shorten(value)));
        for (QLineEdit* edit : MeasurementEdits()) {
            if (edit->isEnabled())
                Retype(edit, value);
        }
        Press(Main().calculateButton);
    }

    void Escape() {
        Note(QStringLiteral("Escape in %1")
                 .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                  : QStringLiteral("nothing")));
        const Inputs before = ReadInputs();
        Key(Qt::Key_Escape);
        if (ReadInputs() != before)
            Fail(QStringLiteral("Escape changed an input"));
    }

    // What the window system does when the user presses a window's close button.
    static void CloseButton(QWidget* window) {
        QCloseEvent close;
        QApplication::sendEvent(window->windowHandle(), &close);
    }

    void MinimiseAndRestore(QWidget* window) {
        Note(QStringLiteral("minimise and restore %1").arg(window->objectName()));
        const QRect frame = window->geometry();
        const Inputs before = ReadInputs();
        const bool calculated = !Main().calculateButton->isEnabled();
        window->showMinimized();
        QCoreApplication::processEvents();
        window->showNormal();
        window->activateWindow();
        QCoreApplication::processEvents();
        if (!window->isVisible() || window->isMinimized())
            Fail(QStringLiteral("%1 did not come back").arg(window->objectName()));
        if (window->geometry() != frame)
            Fail(QStringLiteral("%1 came back at another place or size").arg(window->objectName()));
        if (ReadInputs() != before || calculated != !Main().calculateButton->isEnabled())
            Fail(QStringLiteral("minimising changed the main window's state"));
    }

    void Wait() {
        const int ms = Bounded(25);
        Note(QStringLiteral("wait %1 ms").arg(ms));
        QTest::qWait(ms);
    }

    // --- The chart, modal: what the user does there runs from the poll ----------------------

    void PrepareChart() {
        chartClean_ = ChartBackground()->Bitmap().copy();
        chartWaitMs_ = Bounded(20);
        chartErrorsBefore_ = errorBoxes;
        chartChecked_ = false;
        chartExpected_ = true;
        chartClose_ = Bounded(4);
    }

    void FinishChart() {
        if (!chartExpected_)
            return;
        chartExpected_ = false;
        ++chartOpenings;
        if (!chartChecked_)
            Fail(QStringLiteral("the chart did not open modally"));
        if (TheChartWindow()->isVisible())
            Fail(QStringLiteral("the chart is still open after closing"));
        if (ChartBackground()->Bitmap() != chartClean_)
            Fail(QStringLiteral("closing the chart did not restore the clean background"));
        if (ControlsOf(TheChartWindow()).externalCutter->isVisibleTo(TheChartWindow()) ||
            ControlsOf(TheChartWindow()).internalCutter->isVisibleTo(TheChartWindow()))
            Fail(QStringLiteral("a cutter picture stayed visible after closing the chart"));
        chartClean_ = QImage();
    }

    void CheckOpenChart() {
        chartChecked_ = true;
        if (!TheChartWindow()->isVisible() || !TheChartWindow()->isModal())
            Fail(QStringLiteral("the chart is not shown modally"));
        if (errorBoxes == chartErrorsBefore_) {
            // A complete drawing: the cutter of the surface kind shows, the picture changed.
            const bool external = TheMainWindow()->SelectedSurfaceKind() == 0;
            if (ControlsOf(TheChartWindow()).externalCutter->isVisible() != external ||
                ControlsOf(TheChartWindow()).internalCutter->isVisible() == external)
                Fail(QStringLiteral("the chart shows the wrong cutter"));
            if (ChartBackground()->Bitmap() == chartClean_)
                Fail(QStringLiteral("the chart drew nothing"));
        }
        CheckLabels();
    }

    void CloseChart() {
        switch (chartClose_) {
        case 0:
            QTest::keyClick(TheChartWindow(), Qt::Key_Escape);
            break;
        case 1: {
            TheChartWindow()->showMinimized();
            QCoreApplication::processEvents();
            TheChartWindow()->showNormal();
            QCoreApplication::processEvents();
            if (!TheChartWindow()->isVisible())
                Fail(QStringLiteral("the chart did not come back after minimising"));
            CloseButton(TheChartWindow());
            break;
        }
        default:
            CloseButton(TheChartWindow());
            break;
        }
        if (TheChartWindow()->isVisible()) {
            Fail(QStringLiteral("the chart did not close"));
            TheChartWindow()->close();
        }
    }

    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ++errorBoxes;
            if (!kErrorMessages.contains(box->text()))
                Fail(QStringLiteral("unexpected message \"%1\"").arg(box->text()));
            box->accept();
            return;
        }
        if (modal == TheChartWindow()) {
            if (!chartExpected_) {
                Fail(QStringLiteral("the chart opened unasked"));
                TheChartWindow()->close();
                return;
            }
            if (!chartClock_.isValid())
                chartClock_.start();
            if (chartClock_.elapsed() >= chartWaitMs_) {
                chartClock_.invalidate();
                CheckOpenChart();
                CloseChart();
            }
            return;
        }
        if (modal) {
            // Nothing else may stay modal; close it so that the test does not hang.
            Fail(QStringLiteral("unexpected modal window %1").arg(modal->objectName()));
            modal->close();
        }
    }

    void DoRandomAction() {
        struct Choice {
            int weight;
            std::function<void()> act;
        };
        MainWindowControls ui = Main();
        std::vector<Choice> choices{
            {55, [this] { FixAndRun(); }},
            {10, [this] { TypeIntoEdit(); }},
            {6, [this] { PasteClipboard(); }},
            {2, [this] { MakeMeasurementsEqual(); }},
            {6, [this] { PressEnter(); }},
            {3, [this] { ClickCheckBox(); }},
            {5, [this] { ChooseFromList(); }},
            {2, [this] { ArrowOnList(); }},
            {3, [this] { WheelOverList(); }},
            {1, [this] { Escape(); }},
            {1, [this] { MinimiseAndRestore(TheMainWindow()); }},
            {1, [this] { Wait(); }},
            {2, [this] { Press(Main().clearButton); }},
        };
        if (ui.calculateButton->isEnabled())
            choices.push_back({4, [this] { Press(Main().calculateButton); }});
        if (ui.qualityButton->isEnabled())
            choices.push_back({4, [this] { Press(Main().qualityButton); }});
        if (ui.chartButton->isEnabled())
            choices.push_back({5, [this] { Press(Main().chartButton); }});
        if (TheResultsWindow()->isVisible()) {
            choices.push_back({2, [this] {
                                   Note(QStringLiteral("close button of the results window"));
                                   CloseButton(TheResultsWindow());
                                   if (TheResultsWindow()->isVisible())
                                       Fail(QStringLiteral("the results window did not close"));
                               }});
            choices.push_back({1, [this] { MinimiseAndRestore(TheResultsWindow()); }});
        }

        int total = 0;
        for (const Choice& c : choices)
            total += c.weight;
        int pick = Bounded(total);
        for (const Choice& c : choices) {
            if (pick < c.weight) {
                c.act();
                return;
            }
            pick -= c.weight;
        }
    }

    // --- Checks ------------------------------------------------------------------------------

    void CheckAfterStep() {
        if (QWidget* modal = QApplication::activeModalWidget())
            Fail(QStringLiteral("window %1 left modal").arg(modal->objectName()));
        if (divisionEmptied_ && Main().divisionList->currentIndex() != -1)
            Fail(QStringLiteral("a new method kept a division chosen"));
        divisionEmptied_ = false;
        lastSelected_.clear();
        CheckOptionalChain();
        CheckDivisionList();
        CheckFormula();
        CheckButtons();
        CheckLooks();
        CheckLabels();
        CheckResultTexts();
        CheckResultsWindow();
        if (cleared_)
            CheckCleared();
        justCompleted_ = false;
    }

    void CheckOptionalChain() {
        const QList<QLineEdit*> edits = MeasurementEdits().mid(5);
        const QList<QCheckBox*> boxes = CheckBoxes();
        bool runEnded = false;
        for (int k = 0; k < edits.size(); ++k) {
            if (edits[k]->isEnabled() && runEnded)
                Fail(QStringLiteral("%1 is enabled after a disabled optional field")
                         .arg(edits[k]->objectName()));
            runEnded = runEnded || !edits[k]->isEnabled();
            if (edits[k]->isEnabled() != boxes[k]->isChecked())
                Fail(QStringLiteral("%1 does not follow %2")
                         .arg(edits[k]->objectName(), boxes[k]->objectName()));
            if (k > 0 && boxes[k]->isEnabled() != boxes[k - 1]->isChecked())
                Fail(QStringLiteral("%1 usable while %2 is %3")
                         .arg(boxes[k]->objectName(), boxes[k - 1]->objectName(),
                              boxes[k - 1]->isChecked() ? "checked" : "unchecked"));
        }
    }

    void CheckDivisionList() {
        MainWindowControls ui = Main();
        const int method = ui.methodList->currentIndex();
        if (method < 0)
            return;
        static const QList<QStringList> divisions{
            {QStringLiteral("0,03"), QStringLiteral("0,05"), QStringLiteral("0,1 - 0,5")},
            {QStringLiteral("0,01"), QStringLiteral("0,002")},
            {}};
        QStringList items;
        for (int i = 0; i < ui.divisionList->count(); ++i)
            items << ui.divisionList->itemText(i);
        const bool shown = method != 2;
        if (items != divisions.value(method) || ui.divisionList->isHidden() == shown ||
            ui.divisionListLabel->isHidden() == shown || ui.methodList->y() != (shown ? 27 : 40))
            Fail(QStringLiteral("method %1 shows the divisions [%2]%3 with the method list at %4")
                     .arg(method)
                     .arg(items.join(QStringLiteral("; ")))
                     .arg(ui.divisionList->isHidden() ? " hidden" : "")
                     .arg(ui.methodList->y()));
    }

    void CheckFormula() {
        MainWindowControls ui = Main();
        QString formula = designFormula_;
        int x134 = -1, xResult = -1;
        QString index;
        switch (ui.surfaceList->currentIndex()) {
        case 0:
            formula = QStringLiteral("D        = D     + 3S + 0,5T");
            x134 = 187;
            xResult = 220;
            index = QStringLiteral("нм");
            break;
        case 1:
            formula = QStringLiteral("D        = D     - 3S - 0,5T");
            x134 = 179;
            xResult = 212;
            index = QStringLiteral("нб");
            break;
        default:
            break;
        }
        if (ui.setupSizeFormula->text() != formula ||
            (x134 >= 0 &&
             (ui.setupSizeToleranceIndex->x() != x134 || ui.setupSizeResult->x() != xResult ||
              ui.setupSizeLimitIndex->text() != index)))
            Fail(QStringLiteral("surface %1 shows the formula \"%2\" %3/%4 \"%5\"")
                     .arg(ui.surfaceList->currentIndex())
                     .arg(ui.setupSizeFormula->text())
                     .arg(ui.setupSizeToleranceIndex->x())
                     .arg(ui.setupSizeResult->x())
                     .arg(ui.setupSizeLimitIndex->text()));
    }

    void CheckButtons() {
        MainWindowControls ui = Main();
        const bool calculated = !ui.calculateButton->isEnabled();
        if (calculated != calculated_)
            Fail(QStringLiteral("the main window is %1, expected %2")
                     .arg(calculated ? "calculated" : "not calculated",
                          calculated_ ? "calculated" : "not calculated"));
        if (ui.calculateButton->text() !=
            (calculated ? QStringLiteral("Розраховано") : QStringLiteral("Розрахувати")))
            Fail(QStringLiteral("calculateButton reads \"%1\"").arg(ui.calculateButton->text()));
        if (ui.calculateButton->icon().isNull() == calculated)
            Fail(
                QStringLiteral("calculateButton %1 its glyph").arg(calculated ? "lacks" : "keeps"));
        if (ui.qualityButton->isEnabled() != calculated ||
            ui.chartButton->isEnabled() != calculated)
            Fail(QStringLiteral("window buttons enabled %1/%2 in the %3 state")
                     .arg(ui.qualityButton->isEnabled())
                     .arg(ui.chartButton->isEnabled())
                     .arg(calculated ? "calculated" : "not calculated"));
        for (const auto& [label, digits] : ResultLabels()) {
            if (label->isHidden() == calculated)
                Fail(QStringLiteral("%1 %2 in the %3 state")
                         .arg(label->objectName(), label->isHidden() ? "hidden" : "shown",
                              calculated ? "calculated" : "not calculated"));
        }
    }

    // What the last complete run's report says on a measurement field it took for a typing slip;
    // empty for any other control.
    static QString SlipTip(const QWidget* control) {
        const MainWindowControls ui = ControlsOf(TheMainWindow());
        const QList<const QWidget*> parts{ui.part1Edit, ui.part2Edit, ui.part3Edit, ui.part4Edit,
                                          ui.part5Edit, ui.part6Edit, ui.part7Edit, ui.part8Edit,
                                          ui.part9Edit, ui.part10Edit};
        for (const ReportSuspect& suspect : TheResultsWindow()->CurrentReport().suspects) {
            if (parts.value(suspect.part) == control)
                return CoreTexts::Text(suspect.text,
                                       TheResultsWindow()->CurrentReport().decimalSeparator);
        }
        return {};
    }

    // The colours of the inputs as the screen shows them.
    void CheckLooks() {
        static const QString listTip = QStringLiteral("Виберіть значення зі списку");
        for (auto it = looks_.cbegin(); it != looks_.cend(); ++it) {
            QWidget* control = it.key();
            const QColor expected = Colour(it.value());
            const bool list = qobject_cast<QComboBox*>(control) != nullptr;
            if (list && control->isHidden())
                continue;
            // A focused list may fill its face with the selection colour.
            const QColor shown = list && (!kListMarkOnScreen || control->hasFocus())
                                     ? ControlColour(control)
                                     : FaceColour(control);
            if (shown != expected)
                Fail(QStringLiteral("%1 shows %2, expected %3 (its text \"%4\")")
                         .arg(control->objectName(), Name(shown), Name(expected),
                              list ? static_cast<QComboBox*>(control)->currentText()
                                   : Shorten(static_cast<QLineEdit*>(control)->text())));
            if (kTooltipsOnMarks) {
                const bool painted = it.value() == Look::Error;
                // An accepted measurement that the last complete run took for a typing slip says
                // so under the pointer (until the next run).
                if (!painted && !control->toolTip().isEmpty() &&
                    control->accessibleDescription() == SlipTip(control))
                    continue;
                if (painted == control->toolTip().isEmpty() ||
                    (painted && list && control->toolTip() != listTip))
                    Fail(QStringLiteral("%1 %2 has the tooltip \"%3\"")
                             .arg(control->objectName(), painted ? "painted" : "accepted",
                                  control->toolTip()));
            }
        }
    }

    void CheckLabels() {
        static const QRegularExpression infOrNan(QStringLiteral("inf|nan"),
                                                 QRegularExpression::CaseInsensitiveOption);
        for (QWidget* window :
             {static_cast<QWidget*>(TheMainWindow()), static_cast<QWidget*>(TheResultsWindow())}) {
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (infOrNan.match(label->text()).hasMatch())
                    Fail(QStringLiteral("%1 shows \"%2\"")
                             .arg(label->objectName(), Shorten(label->text())));
            }
        }
        for (const auto& [label, digits] : ResultLabels()) {
            if (label->isHidden())
                continue;
            const QString prefix = label == Main().measurementErrorResult ? QStringLiteral("= ± ")
                                                                          : QStringLiteral("= ");
            const QRegularExpression shape(
                QStringLiteral("^%1%2 мм$")
                    .arg(QRegularExpression::escape(prefix), NumberPattern(digits)));
            if (!shape.match(label->text()).hasMatch() || NegativeZero(label->text()))
                Fail(QStringLiteral("%1 reads \"%2\"").arg(label->objectName(), label->text()));
        }
        const QString number = NumberPattern(3);
        const QRegularExpression line107(QStringLiteral("^%1 [<=>] %1 [<=>] %1$").arg(number));
        const QRegularExpression line108(QStringLiteral("^%1 [<=>] %1$").arg(number));
        const QString text107 = Results().qualityCondition->text();
        const QString text108 = Results().accuracyCondition->text();
        if (text107 != designLine107_ &&
            (!line107.match(text107).hasMatch() || NegativeZero(text107)))
            Fail(QStringLiteral("qualityCondition reads \"%1\"").arg(text107));
        if (text108 != designLine108_ &&
            (!line108.match(text108).hasMatch() || NegativeZero(text108)))
            Fail(QStringLiteral("accuracyCondition reads \"%1\"").arg(text108));
    }

    // The main window's results are those the calculation core gives for the same inputs.
    void CheckResultTexts() {
        if (!calculated_)
            return;
        MainWindowControls ui = Main();
        const QList<QPair<QLabel*, Message>> expected{
            {ui.toleranceResult, last_.toleranceText},
            {ui.deviationResult, last_.standardDeviationText},
            {ui.measurementErrorResult, last_.measurementErrorText},
            {ui.calculationErrorResult, last_.calculationErrorText},
            {ui.setupToleranceResult, last_.setupToleranceText},
            {ui.setupSizeResult, last_.setupSizeText},
            {ui.meanResult, last_.meanSizeText}};
        const std::string separator = QLocale().decimalPoint().toStdString();
        for (const auto& [label, message] : expected) {
            const QString text = CoreTexts::Text(message, separator);
            if (label->text() != text)
                Fail(QStringLiteral("%1 reads \"%2\", the calculation gives \"%3\"")
                         .arg(label->objectName(), label->text(), text));
        }
    }

    // The verdict colour and text follow the comparison signs of the value line.
    void CheckVerdict(QLabel* verdict, const QString& line, bool quality) {
        const QStringList parts = line.split(QLatin1Char(' '));
        bool pass = false;
        if (quality && parts.size() == 5)
            pass = parts[1] != QStringLiteral(">") && parts[3] != QStringLiteral(">");
        else if (!quality && parts.size() == 3)
            pass = parts[1] == QStringLiteral("<");
        const MessageId text = quality ? (pass ? MessageId::QualityPass : MessageId::QualityFail)
                                       : (pass ? MessageId::AccuracyPass : MessageId::AccuracyFail);
        if (verdict->text() != CoreTexts::Text({text}))
            Fail(QStringLiteral("%1 reads \"%2\" under \"%3\"")
                     .arg(verdict->objectName(), verdict->text(), line));
        // Out-of-date results may be greyed.
        if (kStaleResultsMarked && !calculated_)
            return;
        const QColor colour = ToQColor(pass ? clGreen : clRed);
        if (FontColour(verdict) != colour)
            Fail(QStringLiteral("%1 is coloured %2 under \"%3\"")
                     .arg(verdict->objectName(), Name(FontColour(verdict)), line));
        // What the screen shows: the verdict's colour is in its letters, the other one is not.
        if (justCompleted_) {
            const QImage image = verdict->grab().toImage();
            if (!Contains(image, colour) || Contains(image, ToQColor(pass ? clRed : clGreen)))
                Fail(QStringLiteral("%1 is not drawn in %2")
                         .arg(verdict->objectName(), Name(colour)));
        }
    }

    void CheckResultsWindow() {
        ResultsWindowControls ui = Results();
        if (!haveRun_)
            return;
        const QString line107 = QString::fromStdString(last_.qualityLine);
        const QString line108 = QString::fromStdString(last_.accuracyLine);
        if (ui.qualityCondition->text() != line107 || ui.accuracyCondition->text() != line108)
            Fail(QStringLiteral("the results window shows \"%1\" / \"%2\", the last run gave "
                                "\"%3\" / \"%4\"")
                     .arg(ui.qualityCondition->text(), ui.accuracyCondition->text(), line107,
                          line108));
        if (ui.qualityVerdict->isHidden() == qualityShown_)
            Fail(QStringLiteral("the quality verdict is %1")
                     .arg(qualityShown_ ? "hidden" : "shown after clearing"));
        if (ui.accuracyVerdict->isHidden())
            Fail(QStringLiteral("the accuracy verdict is hidden"));
        if (qualityShown_)
            CheckVerdict(ui.qualityVerdict, ui.qualityCondition->text(), true);
        CheckVerdict(ui.accuracyVerdict, ui.accuracyCondition->text(), false);
        if (kStaleResultsMarked) {
            bool marked = false;
            for (QLabel* label : TheResultsWindow()->findChildren<QLabel*>()) {
                if (label->text().contains(QStringLiteral("Дані змінено")) &&
                    label->isVisibleTo(TheResultsWindow()))
                    marked = true;
            }
            if (marked == calculated_)
                Fail(QStringLiteral("the results window is %1 as out of date")
                         .arg(marked ? "marked" : "not marked"));
        }
    }

    // "Очистити поля" empties D1..D10 and nothing else.
    void CheckCleared() {
        const Inputs now = ReadInputs();
        const QList<QLineEdit*> all = AllEdits();
        for (int i = 0; i < all.size(); ++i) {
            const bool measurement = MeasurementEdits().contains(all[i]);
            if (measurement ? !now.texts[i].isEmpty() : now.texts[i] != before_.texts[i])
                Fail(QStringLiteral("clearing the fields left %1 reading \"%2\"")
                         .arg(all[i]->objectName(), Shorten(now.texts[i])));
        }
        if (now.enabled != before_.enabled || now.checked != before_.checked ||
            now.selected != before_.selected)
            Fail(QStringLiteral("clearing the fields changed a switch or a list"));
    }

    quint32 seed_;
    QRandomGenerator rng_;
    QTimer poll_;
    int step_ = 0;
    QString action_;
    QStringList recent_;
    QString failure_;
    QString designLine107_;
    QString designLine108_;
    QString designFormula_;

    // The walk's own account of what the windows should show.
    Inputs before_;
    QMap<QWidget*, Look> looks_;
    QMap<QComboBox*, int> lastSelected_;
    QList<QPushButton*> pressed_;
    bool calculated_ = false;
    bool enterPresses_ = false; // from the first complete run on, Enter presses "Розрахувати"
    bool qualityShown_ = false;
    bool haveRun_ = false;
    bool justCompleted_ = false;
    bool cleared_ = false;
    bool lastRunFailed_ = false; // after an error box the user enters other values
    bool divisionEmptied_ = false;
    CalculationOutcome last_;
    CalculationInput runInput_;
    TSetupData runRecord_;
    QMap<QLineEdit*, QString> runTexts_;
    int boxesBeforeRun_ = 0;
    double base_ = 39.84;
    double tolerance_ = 0.16;

    bool chartExpected_ = false;
    bool chartChecked_ = false;
    int chartWaitMs_ = 0;
    int chartClose_ = 0;
    int chartErrorsBefore_ = 0;
    QElapsedTimer chartClock_;
    QImage chartClean_;
};

} // namespace

// The offscreen platform's notes on what it cannot do (raise a window, grab the keyboard for a
// popup) would bury a long run's report.
QtMessageHandler qtHandler = nullptr;
void FilterMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QStringLiteral("This plugin does not support")))
        return;
    qtHandler(type, context, message);
}

class TestRandomUse : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void randomUse_data();
    void randomUse();
};

void TestRandomUse::initTestCase() {
    // In front of the test library's own handler, which is in place from here on.
    qtHandler = qInstallMessageHandler(FilterMessages);
}

void TestRandomUse::init() {
    CreateWindows();
    QVERIFY(QTest::qWaitForWindowExposed(TheMainWindow()));
}

void TestRandomUse::cleanup() {
    DestroyWindows();
}

void TestRandomUse::randomUse_data() {
    QTest::addColumn<quint32>("seed");
    const int only = EnvironmentNumber("KELVORN_RANDOM_SEED", -1);
    const QList<quint32> seeds = only >= 0 ? QList<quint32>{quint32(only)} : kSeeds;
    for (quint32 seed : seeds)
        QTest::addRow("seed %u", seed) << seed;
}

void TestRandomUse::randomUse() {
    QFETCH(quint32, seed);
    const int steps = EnvironmentNumber("KELVORN_RANDOM_STEPS", kDefaultSteps);
    RandomUser user(seed);
    QVERIFY(user.active_);
    const QString failure = user.Run(steps);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    qInfo("seed %u: %d steps, %d complete runs, %d stopped runs, %d error boxes, %d chart "
          "openings",
          seed, steps, user.completedRuns, user.stoppedRuns, user.errorBoxes, user.chartOpenings);
    // The walk must reach the calculated state often, or it tests little.
    if (steps >= 100)
        QVERIFY2(user.completedRuns * 3 >= steps,
                 qPrintable(QStringLiteral("only %1 complete runs in %2 steps")
                                .arg(user.completedRuns)
                                .arg(steps)));
}

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    KelvornApplication app(argc, argv);
    TestRandomUse test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_random_use.moc"
