// Random use of the real windows, offscreen: seeded sequences of what a user can do (typing any
// text into any edit, switching optional fields, choosing list items, pressing every enabled
// button, opening and closing the other windows, Enter, letting the timers tick). After every step
// the invariants of the windows are checked:
// - the enabled optional fields form a leading run D6, D7, … once the chain's timer has ticked;
// - the results and chart buttons are enabled exactly in the calculated state;
// - no label shows "inf", "nan" or a number in any other form than the formatter's;
// - the chart opens and closes cleanly and leaves its clean background behind;
// - no window is left modal, the program never crashes (and, in the checking build, no sanitizer
//   fires).
//
// Replay: KELVORN_RANDOM_SEED=<seed> runs that seed only; KELVORN_RANDOM_STEPS=<n> changes the
// number of steps per seed (the default keeps the test short).

#include "Grafika/Grafika.h"
#include "Grafika/Image.h"
#include "Main/Main.h"
#include "Result/Result.h"
#include "app/Application.h"
#include "app/Windows.h"
#include "ui_Grafika.h"
#include "ui_Main.h"
#include "ui_Result.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <iterator>
#include <vector>

namespace {

const QList<quint32> kSeeds{1, 2, 3, 4, 5, 6};
constexpr int kDefaultSteps = 250;

// The texts the application's error handler may show.
const QStringList kErrorMessages{QStringLiteral("Floating point division by zero."),
                                 QStringLiteral("Invalid floating point operation."),
                                 QStringLiteral("Floating point overflow.")};

Ui::TForm1& Main() {
    return *Form1->ui;
}
Ui::TForm3& Results() {
    return *Form3->ui;
}
TImage* ChartBackground() {
    return Form2->ui->Image1;
}

int EnvironmentNumber(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : fallback;
}

// A choice made by the user in a drop-down list.
void Choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

QList<QLineEdit*> AllEdits() {
    Ui::TForm1& ui = Main();
    return {ui.Edit6, ui.Edit17, ui.Edit18, ui.Edit1,  ui.Edit2,  ui.Edit3,  ui.Edit4,
            ui.Edit5, ui.Edit10, ui.Edit13, ui.Edit14, ui.Edit15, ui.Edit16, ui.Edit12};
}

QList<QLineEdit*> OptionalEdits() {
    Ui::TForm1& ui = Main();
    return {ui.Edit10, ui.Edit13, ui.Edit14, ui.Edit15, ui.Edit16};
}

QList<QCheckBox*> CheckBoxes() {
    Ui::TForm1& ui = Main();
    return {ui.CheckBox1, ui.CheckBox2, ui.CheckBox3, ui.CheckBox4, ui.CheckBox5};
}

QList<QComboBox*> Lists() {
    Ui::TForm1& ui = Main();
    return {ui.ComboBox2, ui.ComboBox3, ui.ComboBox4};
}

// The result labels of the main window with the number of decimals each shows.
QList<QPair<QLabel*, int>> ResultLabels() {
    Ui::TForm1& ui = Main();
    return {{ui.Lbl_result_T, 3},      {ui.Lbl_result_S, 4},       {ui.Lbl_result_tcina, 3},
            {ui.Lbl_result_E_rozr, 4}, {ui.Lbl_result_T_nalag, 3}, {ui.Lbl_result_D_nalag, 3},
            {ui.Lbl_result_D_ser, 3}};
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
    QString shown = text.left(40);
    QString out;
    for (QChar c : shown) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    if (text.size() > 40)
        out += QStringLiteral("…(%1 chars)").arg(text.size());
    return out;
}

// One user: a seeded random walk through the windows, with the checks after every step.
class RandomUser : public QObject {
public:
    RandomUser(quint32 seed) : seed_(seed), rng_(seed) {
        // Closes every error box as soon as it shows, and the chart when its time has come.
        connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
        poll_.start(2);
        connect(Form1->Timer2, &QTimer::timeout, this, [this] { ++chainTicks_; });
        designLine107_ = Results().Label107->text();
        designLine108_ = Results().Label108->text();
    }

    // Runs `steps` steps; returns the first broken invariant, empty when all held.
    QString Run(int steps) {
        for (step_ = 1; step_ <= steps && failure_.isEmpty(); ++step_) {
            DoRandomAction();
            if (rng_.bounded(100) < 30)
                QTest::qWait(rng_.bounded(31));
            CheckAfterStep();
        }
        return failure_;
    }

    int completedRuns = 0;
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
                                  "KELVORN_RANDOM_SEED=%1")
                       .arg(seed_)
                       .arg(step_)
                       .arg(action_, what, recent_.join(QLatin1Char('\n')));
    }

    double Uniform(double low, double high) { return low + rng_.bounded(high - low); }

    // --- What the user types ----------------------------------------------------------------

    QString RandomNumberText() {
        QString text;
        if (rng_.bounded(4) == 0)
            text += rng_.bounded(2) ? QLatin1Char('-') : QLatin1Char('+');
        const int intDigits = rng_.bounded(12);
        for (int i = 0; i < intDigits; ++i)
            text += QChar(u'0' + rng_.bounded(10));
        if (rng_.bounded(2)) {
            text += rng_.bounded(2) ? QLatin1Char(',') : QLatin1Char('.');
            const int fracDigits = rng_.bounded(8);
            for (int i = 0; i < fracDigits; ++i)
                text += QChar(u'0' + rng_.bounded(10));
        }
        if (rng_.bounded(3) == 0) {
            text += rng_.bounded(2) ? QLatin1Char('e') : QLatin1Char('E');
            const int sign = rng_.bounded(3);
            if (sign == 1)
                text += QLatin1Char('-');
            else if (sign == 2)
                text += QLatin1Char('+');
            const int expDigits = rng_.bounded(6);
            for (int i = 0; i < expDigits; ++i)
                text += QChar(u'0' + rng_.bounded(10));
        }
        return text;
    }

    QChar RandomChar() {
        static const QString pool = QStringLiteral("0123456789,.eE+- абвгґдеєжзиіїйАБВЖЯ ");
        switch (rng_.bounded(10)) {
        case 0:
            return QChar(char16_t(rng_.bounded(1, 0x20))); // control characters
        case 1: {
            static const char16_t odd[] = {0x7f,   0xa0,   0x200b, 0x202e, 0x0301, 0xfffd,
                                           0xff11, 0x0663, 0x2212, 0xff0c, 0x066b, 0x00b7};
            return QChar(odd[rng_.bounded(int(std::size(odd)))]);
        }
        default:
            return pool.at(rng_.bounded(pool.size()));
        }
    }

    QString RandomText(int length) {
        QString text;
        text.reserve(length);
        for (int i = 0; i < length; ++i)
            text += RandomChar();
        return text;
    }

    QString LongText() {
        const int length = rng_.bounded(1000, 6001);
        switch (rng_.bounded(7)) {
        case 0:
            return QString(length, QChar(u'0' + rng_.bounded(10)));
        case 1:
            return QStringLiteral("0,") + QString(length, u'0') + QStringLiteral("1");
        case 2:
            return QStringLiteral("1e") + QString(length, u'0') + QStringLiteral("5");
        case 3:
            return QString(length, u' ') + QStringLiteral("39,87");
        case 4:
            return QStringLiteral("1") + QString(length, u'9') + QStringLiteral("e-") +
                   QString::number(rng_.bounded(length));
        case 5:
            return QString(length, u'5') + QStringLiteral(",") + QString(length, u'5');
        default:
            return RandomText(length);
        }
    }

    QString AnyText() {
        static const QStringList shapes{
            QStringLiteral("1e400"),
            QStringLiteral("-1e400"),
            QStringLiteral("1e-400"),
            QStringLiteral("-0"),
            QStringLiteral(","),
            QStringLiteral("."),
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
            QStringLiteral("-1e308"),
            QStringLiteral("1,7976931348623157e308"),
            QStringLiteral("1.8e308"),
            QStringLiteral("4.9e-324"),
            QStringLiteral("2,2250738585072014e-308"),
            QStringLiteral("1e-320"),
            QStringLiteral("0"),
            QStringLiteral("0,0"),
            QStringLiteral("00000000000000000000039,87"),
            QStringLiteral("99999999"),
            QStringLiteral("100000000"),
            QStringLiteral("99999999,9996"),
            QStringLiteral("123456789012345678901234567890"),
            QStringLiteral("-123456789012345678901234567890"),
            QStringLiteral("1E99999999999999999999"),
            QStringLiteral("1e-99999999999999999999"),
            QStringLiteral("NaN"),
            QStringLiteral("nan"),
            QStringLiteral("inf"),
            QStringLiteral("-INF"),
            QStringLiteral("Infinity"),
            QStringLiteral("0x1p3"),
            QStringLiteral("１２"),
            QStringLiteral("٣٩"),
            QStringLiteral("39٫87"),
            QStringLiteral("39,87e1"),
            QStringLiteral("1e+2"),
            QStringLiteral("1E-2"),
            QStringLiteral("−5"),
            QStringLiteral("39，87"),
            QStringLiteral("\t39"),
            QStringLiteral("39\n"),
            QStringLiteral("\u00a039"),
            QStringLiteral("39\u200b"),
            QStringLiteral("Петренко"),
            QStringLiteral("Іван Ґудзь"),
            QStringLiteral("😀"),
            QString(QChar(u'\0')) + QStringLiteral("5"),
            QStringLiteral("\x01\x02\x1f\x7f"),
            QStringLiteral("%s%n%x"),
            QStringLiteral("<b>39</b>"),
        };
        switch (rng_.bounded(10)) {
        case 0:
        case 1:
        case 2:
            return shapes.at(rng_.bounded(shapes.size()));
        case 3:
        case 4:
        case 5:
            return RandomNumberText();
        case 6:
            return QString::number(39.84 + rng_.bounded(0.3), 'f', 3)
                .replace(QLatin1Char('.'), QLatin1Char(','));
        case 7:
        case 8:
            return RandomText(rng_.bounded(1, 40));
        default:
            return LongText();
        }
    }

    // --- What the user does ------------------------------------------------------------------

    // Replaces the whole text, as selecting it and pasting does.
    void Paste(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        edit->insert(text);
    }

    QLineEdit* RandomEnabledEdit() {
        QList<QLineEdit*> edits;
        for (QLineEdit* edit : AllEdits()) {
            if (edit->isEnabled())
                edits.append(edit);
        }
        return edits.at(rng_.bounded(edits.size()));
    }

    void PasteAnyText() {
        QLineEdit* edit = RandomEnabledEdit();
        const QString text = AnyText();
        Note(QStringLiteral("paste \"%1\" into %2").arg(Shorten(text), edit->objectName()));
        Paste(edit, text);
    }

    // Key by key, as typed on a keyboard; control characters are filtered by the edit as usual.
    void TypeKeys() {
        QLineEdit* edit = RandomEnabledEdit();
        const QString text = rng_.bounded(2) ? RandomNumberText() : RandomText(rng_.bounded(1, 12));
        Note(QStringLiteral("type \"%1\" into %2").arg(Shorten(text), edit->objectName()));
        edit->setFocus();
        if (rng_.bounded(2))
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        for (QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        if (rng_.bounded(4) == 0)
            QTest::keyClick(edit, Qt::Key_Backspace);
    }

    void ToggleCheckBox() {
        QList<QCheckBox*> boxes;
        for (QCheckBox* box : CheckBoxes()) {
            if (box->isEnabled())
                boxes.append(box);
        }
        QCheckBox* box = boxes.at(rng_.bounded(boxes.size()));
        Note(QStringLiteral("click %1 (%2)")
                 .arg(box->objectName(), box->isChecked() ? "checked" : "unchecked"));
        box->click();
    }

    QList<QComboBox*> ChoosableLists() const {
        QList<QComboBox*> lists;
        for (QComboBox* combo : Lists()) {
            if (!combo->isHidden() && combo->isEnabled() && combo->count() > 0)
                lists.append(combo);
        }
        return lists;
    }

    void ChooseItem() {
        const QList<QComboBox*> lists = ChoosableLists();
        QComboBox* combo = lists.at(rng_.bounded(lists.size()));
        const int index = rng_.bounded(combo->count());
        Note(QStringLiteral("choose item %1 of %2").arg(index).arg(combo->objectName()));
        Choose(combo, index);
    }

    // Lets the method's timer fill the division list.
    void WaitForDivisionList() {
        QElapsedTimer clock;
        clock.start();
        while (Form1->Timer1->isActive() && clock.elapsed() < 2000)
            QTest::qWait(1);
    }

    // Inputs that a calculation accepts (or, now and then, ones that stop it with an error): the
    // walk reaches the calculated state often enough to open the chart.
    void FillExample() {
        Note(QStringLiteral("fill an example"));
        Ui::TForm1& ui = Main();
        if (ui.Edit6->text().isEmpty() || rng_.bounded(4) == 0)
            Paste(ui.Edit6, rng_.bounded(2) ? QStringLiteral("Петренко") : QStringLiteral(" "));
        if (ui.ComboBox4->currentIndex() < 0 || rng_.bounded(3) == 0)
            Choose(ui.ComboBox4, rng_.bounded(2));
        if (ui.ComboBox2->currentIndex() < 0 || rng_.bounded(3) == 0) {
            Choose(ui.ComboBox2, rng_.bounded(3));
            WaitForDivisionList();
        }
        if (!ui.ComboBox3->isHidden() && ui.ComboBox3->count() > 0 &&
            (ui.ComboBox3->currentIndex() < 0 || rng_.bounded(3) == 0))
            Choose(ui.ComboBox3, rng_.bounded(ui.ComboBox3->count()));

        static const double bases[] = {39.84, 0.5, 12345.678, 1e-3, 250, 1e300, 1e-300, 0};
        static const double tolerances[] = {0.16, 0.01, 0.5, 2, 0.001, 1e300, 1e-300};
        const int b = rng_.bounded(10);
        const double base = b < int(std::size(bases)) ? bases[b] : Uniform(1.0, 500.0);
        const int t = rng_.bounded(9);
        const double tolerance =
            t < int(std::size(tolerances)) ? tolerances[t] : Uniform(0.01, 1.0);
        const bool comma = rng_.bounded(2);
        const auto text = [comma](double value) {
            QString s = QString::number(value, 'g', 12);
            if (comma)
                s.replace(QLatin1Char('.'), QLatin1Char(','));
            return s;
        };
        Paste(ui.Edit17, text(base));
        Paste(ui.Edit18, text(base + tolerance));
        const bool equal = rng_.bounded(8) == 0;
        for (QLineEdit* edit : Form1->MeasurementEdits()) {
            if (edit->isEnabled())
                Paste(edit, text(equal ? base : base + tolerance * Uniform(-0.5, 1.5)));
        }
        static const QStringList divisions{QStringLiteral("0,05"), QStringLiteral("0,01"),
                                           QStringLiteral("0.1"),  QStringLiteral("0,002"),
                                           QStringLiteral("0"),    QStringLiteral("1e300")};
        Paste(ui.Edit12, divisions.at(rng_.bounded(divisions.size())));
        if (rng_.bounded(10) < 7) {
            PressCalculate();
            // Right after a complete run, often straight to the chart.
            if (Main().BitBtn3->isEnabled() && rng_.bounded(2))
                OpenChart();
        }
    }

    // Gives every enabled measurement the same value: the run then divides by zero.
    void MakeMeasurementsEqual() {
        const QString value = rng_.bounded(2) ? Main().Edit17->text() : AnyText().left(20);
        Note(QStringLiteral("make all measurements \"%1\"").arg(Shorten(value)));
        for (QLineEdit* edit : Form1->MeasurementEdits()) {
            if (edit->isEnabled())
                Paste(edit, value);
        }
        if (Main().BitBtn1->isEnabled())
            QTest::mouseClick(Main().BitBtn1, Qt::LeftButton);
    }

    void PressCalculate() {
        if (!Main().BitBtn1->isEnabled())
            return;
        const int before = errorBoxes;
        QTest::mouseClick(Main().BitBtn1, Qt::LeftButton);
        if (!Main().BitBtn1->isEnabled())
            ++completedRuns;
        else if (errorBoxes == before && Main().BitBtn2->isEnabled())
            Fail(QStringLiteral("a run left the results button enabled"));
    }

    void PressEnter() {
        QLineEdit* edit = RandomEnabledEdit();
        Note(QStringLiteral("press Enter in %1").arg(edit->objectName()));
        edit->setFocus();
        QTest::keyClick(edit, rng_.bounded(2) ? Qt::Key_Return : Qt::Key_Enter);
    }

    // The chart is modal: it is closed from the poll while the click below has not returned.
    void OpenChart() {
        Note(QStringLiteral("open the chart (surface %1)").arg(SelectedSurfaceKind()));
        const QImage clean = ChartBackground()->Bitmap().copy();
        chartClean_ = clean;
        chartWaitMs_ = rng_.bounded(31);
        chartErrorsBefore_ = errorBoxes;
        chartChecked_ = false;
        chartPending_ = true;
        chartClock_.start();
        QTest::mouseClick(Main().BitBtn3, Qt::LeftButton);
        chartPending_ = false;
        ++chartOpenings;
        if (!chartChecked_)
            Fail(QStringLiteral("the chart did not open modally"));
        if (Form2->isVisible())
            Fail(QStringLiteral("the chart is still open after closing"));
        if (ChartBackground()->Bitmap() != clean)
            Fail(QStringLiteral("closing the chart did not restore the clean background"));
        if (Form2->ui->Img_riz_zovn->isVisibleTo(Form2) ||
            Form2->ui->Img_riz_vnutr->isVisibleTo(Form2))
            Fail(QStringLiteral("a cutter picture stayed visible after closing the chart"));
        chartClean_ = QImage();
    }

    void CheckOpenChart() {
        chartChecked_ = true;
        if (!Form2->isVisible() || !Form2->isModal())
            Fail(QStringLiteral("the chart is not shown modally"));
        if (errorBoxes == chartErrorsBefore_) {
            // A complete drawing: the cutter of the surface kind shows, the picture changed.
            const bool external = SelectedSurfaceKind() == 0;
            if (Form2->ui->Img_riz_zovn->isVisible() != external ||
                Form2->ui->Img_riz_vnutr->isVisible() == external)
                Fail(QStringLiteral("the chart shows the wrong cutter"));
            if (ChartBackground()->Bitmap() == chartClean_)
                Fail(QStringLiteral("the chart drew nothing"));
        }
        CheckLabels();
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
        if (chartPending_ && modal == Form2) {
            if (chartClock_.elapsed() >= chartWaitMs_) {
                CheckOpenChart();
                Form2->close();
                chartPending_ = false;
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
        Ui::TForm1& ui = Main();
        std::vector<Choice> choices{
            {26, [this] { PasteAnyText(); }},
            {8, [this] { TypeKeys(); }},
            {10, [this] { FillExample(); }},
            {4, [this] { MakeMeasurementsEqual(); }},
            {4, [this] { PressEnter(); }},
            {3,
             [this] {
                 Note(QStringLiteral("press Button2"));
                 QTest::mouseClick(Main().Button2, Qt::LeftButton);
             }},
            {3,
             [this] {
                 const int ms = rng_.bounded(31);
                 Note(QStringLiteral("wait %1 ms").arg(ms));
                 QTest::qWait(ms);
             }},
        };
        bool anyBox = false;
        for (QCheckBox* box : CheckBoxes())
            anyBox = anyBox || box->isEnabled();
        if (anyBox)
            choices.push_back({8, [this] { ToggleCheckBox(); }});
        if (!ChoosableLists().isEmpty())
            choices.push_back({8, [this] { ChooseItem(); }});
        if (ui.BitBtn1->isEnabled())
            choices.push_back({10, [this] {
                                   Note(QStringLiteral("press BitBtn1"));
                                   PressCalculate();
                               }});
        if (ui.BitBtn2->isEnabled())
            choices.push_back({6, [this] {
                                   Note(QStringLiteral("press BitBtn2"));
                                   QTest::mouseClick(Main().BitBtn2, Qt::LeftButton);
                                   if (!Form3->isVisible())
                                       Fail(QStringLiteral("the results window did not open"));
                               }});
        if (ui.BitBtn3->isEnabled())
            choices.push_back({14, [this] { OpenChart(); }});
        if (Form3->isVisible())
            choices.push_back({3, [this] {
                                   Note(QStringLiteral("close the results window"));
                                   Form3->close();
                               }});

        int total = 0;
        for (const Choice& c : choices)
            total += c.weight;
        int pick = rng_.bounded(total);
        for (const Choice& c : choices) {
            if (pick < c.weight) {
                c.act();
                return;
            }
            pick -= c.weight;
        }
    }

    // --- Checks ------------------------------------------------------------------------------

    // Waits for one tick of the optional fields' chain timer after this moment.
    bool WaitForChainTick() {
        const int before = chainTicks_;
        QElapsedTimer clock;
        clock.start();
        while (chainTicks_ == before && clock.elapsed() < 5000)
            QTest::qWait(1);
        return chainTicks_ != before;
    }

    void CheckAfterStep() {
        if (QWidget* modal = QApplication::activeModalWidget())
            Fail(QStringLiteral("window %1 left modal").arg(modal->objectName()));
        if (!WaitForChainTick())
            Fail(QStringLiteral("the chain timer stopped"));
        CheckOptionalChain();
        CheckButtons();
        CheckLabels();
    }

    void CheckOptionalChain() {
        const QList<QLineEdit*> edits = OptionalEdits();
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

    void CheckButtons() {
        Ui::TForm1& ui = Main();
        const bool calculated = !ui.BitBtn1->isEnabled();
        if (calculated && ui.BitBtn1->text() != QStringLiteral("Розраховано"))
            Fail(QStringLiteral("disabled BitBtn1 reads \"%1\"").arg(ui.BitBtn1->text()));
        if (!calculated && ui.BitBtn1->text() != QStringLiteral("Розрахувати"))
            Fail(QStringLiteral("enabled BitBtn1 reads \"%1\"").arg(ui.BitBtn1->text()));
        if (ui.BitBtn2->isEnabled() != calculated || ui.BitBtn3->isEnabled() != calculated)
            Fail(QStringLiteral("window buttons enabled %1/%2 in the %3 state")
                     .arg(ui.BitBtn2->isEnabled())
                     .arg(ui.BitBtn3->isEnabled())
                     .arg(calculated ? "calculated" : "not calculated"));
        for (const auto& [label, digits] : ResultLabels()) {
            if (label->isHidden() == calculated)
                Fail(QStringLiteral("%1 %2 in the %3 state")
                         .arg(label->objectName(), label->isHidden() ? "hidden" : "shown",
                              calculated ? "calculated" : "not calculated"));
        }
    }

    void CheckLabels() {
        static const QRegularExpression infOrNan(QStringLiteral("inf|nan"),
                                                 QRegularExpression::CaseInsensitiveOption);
        for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form3)}) {
            for (QLabel* label : window->findChildren<QLabel*>()) {
                if (infOrNan.match(label->text()).hasMatch())
                    Fail(QStringLiteral("%1 shows \"%2\"")
                             .arg(label->objectName(), Shorten(label->text())));
            }
        }
        // The main window's results while they are shown.
        for (const auto& [label, digits] : ResultLabels()) {
            if (label->isHidden())
                continue;
            const QString prefix =
                label == Main().Lbl_result_tcina ? QStringLiteral("= ± ") : QStringLiteral("= ");
            const QRegularExpression shape(
                QStringLiteral("^%1%2 мм$")
                    .arg(QRegularExpression::escape(prefix), NumberPattern(digits)));
            if (!shape.match(label->text()).hasMatch() || NegativeZero(label->text()))
                Fail(QStringLiteral("%1 reads \"%2\"").arg(label->objectName(), label->text()));
        }
        // The results window's value lines once a run has written them.
        const QString number = NumberPattern(3);
        const QRegularExpression line107(QStringLiteral("^%1 [<=>] %1 [<=>] %1$").arg(number));
        const QRegularExpression line108(QStringLiteral("^%1 [<=>] %1$").arg(number));
        const QString text107 = Results().Label107->text();
        const QString text108 = Results().Label108->text();
        if (text107 != designLine107_ &&
            (!line107.match(text107).hasMatch() || NegativeZero(text107)))
            Fail(QStringLiteral("Label107 reads \"%1\"").arg(text107));
        if (text108 != designLine108_ &&
            (!line108.match(text108).hasMatch() || NegativeZero(text108)))
            Fail(QStringLiteral("Label108 reads \"%1\"").arg(text108));
    }

    quint32 seed_;
    QRandomGenerator rng_;
    QTimer poll_;
    int step_ = 0;
    QString action_;
    QStringList recent_;
    QString failure_;
    int chainTicks_ = 0;
    QString designLine107_;
    QString designLine108_;

    bool chartPending_ = false;
    bool chartChecked_ = false;
    int chartWaitMs_ = 0;
    int chartErrorsBefore_ = 0;
    QElapsedTimer chartClock_;
    QImage chartClean_;
};

} // namespace

class TestRandomUse : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void randomUse_data();
    void randomUse();
};

void TestRandomUse::init() {
    SetupData = TSetupData{};
    CreateWindows();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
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
    const QString failure = user.Run(steps);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    qInfo("seed %u: %d steps, %d complete runs, %d error boxes, %d chart openings", seed, steps,
          user.completedRuns, user.errorBoxes, user.chartOpenings);
    // The walk must reach the calculated state, or it tests little.
    if (steps >= 100)
        QVERIFY2(user.chartOpenings > 0, "the random walk never opened the chart");
}

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    KelvornApplication app(argc, argv);
    TestRandomUse test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_random_use.moc"
