// The results window's recommendations and the worked-solution window, through the real windows:
// both show the texts of the run's report, follow a change of the inputs, and copy plain text.

#include "core/Report.h"
#include "documents/Protocol.h"
#include "tests/support/Choose.h"
#include "tests/support/TestWindows.h"
#include "tests/support/WindowControls.h"
#include "texts/CoreTexts.h"
#include "windows/Application.h"
#include "windows/Colours.h"
#include "windows/MainMenu.h"
#include "windows/MainWindow.h"
#include "windows/ProtocolActions.h"
#include "windows/ResultsWindow.h"
#include "windows/SolutionWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>
#include <QtTest>

namespace {

MainWindowControls Main() {
    return ControlsOf(TheMainWindow());
}
ResultsWindowControls Results() {
    return ControlsOf(TheResultsWindow());
}

// The default example through the main window's controls, with measured diameters given.
void Run(const QStringList& parts) {
    Choose(Main().surfaceList, 0);
    Choose(Main().methodList, 0);
    Choose(Main().divisionList, 1);
    Main().userEdit->setText(QStringLiteral("Петренко"));
    const QList<QLineEdit*> edits{Main().part1Edit, Main().part2Edit, Main().part3Edit,
                                  Main().part4Edit, Main().part5Edit, Main().part6Edit};
    for (int i = 0; i < parts.size() && i < edits.size(); ++i)
        edits[i]->setText(parts[i]);
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
}

// Pixels of a widget as shown whose colour lies near the given one.
int PixelsNear(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 24 && qAbs(c.green() - colour.green()) < 24 &&
                qAbs(c.blue() - colour.blue()) < 24)
                ++count;
        }
    }
    return count;
}

QStringList Paragraphs(const Report& report) {
    QStringList lines;
    return CoreTexts::Advice(report) + CoreTexts::WarningLines(report);
}

QStringList MemoParagraphs() {
    return Results()
        .adviceText->toPlainText()
        .split(QChar::ParagraphSeparator)
        .join('\n')
        .split('\n');
}

} // namespace

class TestResultsWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsTheReport_data();
    void showsTheReport();
    void slipAdviceFirstEverywhere();
    void noLineTwice_data();
    void noLineTwice();
    void escapeClosesAndTheWindowStaysAbove();
    void noTextCursorInReadOnlyTexts();
    void staleAfterInputChange();
    void copyAsPlainText();
    void protocolMenuEntries();
};

void TestResultsWindow::init() {
    CreateWindows();
    QVERIFY(QTest::qWaitForWindowExposed(TheMainWindow()));
}

void TestResultsWindow::cleanup() {
    DestroyWindows();
    QApplication::clipboard()->clear();
}

void TestResultsWindow::showsTheReport_data() {
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("default example")
        << QStringList{"39,87", "39,95", "39,91", "39,89", "39,97", "39,96"} << true;
    QTest::newRow("failing set-up with a slip")
        << QStringList{"39,74", "39,78", "39,75", "397,7", "39,76", "39,76"} << false;
}

void TestResultsWindow::showsTheReport() {
    QFETCH(QStringList, parts);
    QFETCH(bool, accepted);

    QVERIFY(!Results().solutionButton->isEnabled());
    Run(parts);
    QVERIFY(!Main().calculateButton->isEnabled()); // calculated
    const Report& report = TheResultsWindow()->CurrentReport();
    QVERIFY(report.complete);
    QCOMPARE(report.accepted, accepted);
    QVERIFY(!report.warnings.empty());

    QTest::mouseClick(Main().qualityButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(TheResultsWindow()));

    // The group shows the advice, then the warnings, each a paragraph, and nothing else.
    QTextEdit* memo = Results().adviceText;
    // The mean's overline is drawn as a text decoration there, so its plain text is a bare D.
    QCOMPARE(memo->toPlainText().split(QChar::ParagraphSeparator).join('\n').split('\n'),
             Paragraphs(report).replaceInStrings(QStringLiteral("D\u0304"), QStringLiteral("D")));
    QVERIFY(memo->isReadOnly());
    QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Subscripts ("налаг", "нм") are drawn at two thirds of their font's size: at least 9 pixels.
    int subscripts = 0;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.verticalAlignment() != QTextCharFormat::AlignSubScript)
                continue;
            ++subscripts;
            const QFont font = format.font().resolve(memo->font());
            const qreal pixels = font.pixelSize() > 0
                                     ? font.pixelSize()
                                     : font.pointSizeF() * memo->logicalDpiY() / 72.0;
            QVERIFY2(
                int(pixels) * 2 / 3 >= 9,
                qPrintable(QStringLiteral("%1 at %2 px").arg(it.fragment().text()).arg(pixels)));
        }
    }
    if (accepted)
        QVERIFY(subscripts > 0); // the capability warning's "S факт"
    // Warnings are drawn in dark orange, the advice is not.
    QVERIFY(PixelsNear(memo, ToQColor(clWarning)) > 20);
    QCOMPARE(PixelsNear(memo, ToQColor(clGreen)), 0);
    QCOMPARE(PixelsNear(memo, ToQColor(clRed)), 0);
    // Nothing designed has moved.
    QCOMPARE(Results().accuracyBox->geometry(), QRect(14, 176, 545, 169));
    QCOMPARE(Results().adviceBox->geometry().top(), 359);

    // The worked solution, one line per step, as the model writes it.
    QVERIFY(Results().solutionButton->isEnabled());
    QTest::mouseClick(Results().solutionButton, Qt::LeftButton);
    SolutionWindow* solution = TheResultsWindow()->solutionWindow();
    QVERIFY(solution);
    QVERIFY(QTest::qWaitForWindowExposed(solution));
    // The mean's overline is a text decoration there too.
    QCOMPARE(solution->solutionView->toPlainText().split(QChar::ParagraphSeparator).join('\n'),
             CoreTexts::WorkedText(report).trimmed().replace(QStringLiteral("D\u0304"),
                                                             QStringLiteral("D")));
    QVERIFY(solution->solutionView->toPlainText().startsWith(
        QStringLiteral("T = D нб − D нм = 40 − 39,84 = 0,160 мм (IT11, 40 h11)\n")));
    QVERIFY(solution->solutionView->isReadOnly());
    QVERIFY(solution->solutionView->verticalScrollBar());
}

// D2 typed as 397,7 for 39,77: the results window, its field on the main window, the worked
// solution and the protocol all start from checking the value, and none gives a cutter move.
void TestResultsWindow::slipAdviceFirstEverywhere() {
    Run({"39,87", "397,7", "39,91", "39,89", "39,97", "39,96"});
    const Report& report = TheResultsWindow()->CurrentReport();
    QVERIFY(report.complete);
    QCOMPARE(report.suspects.size(), std::size_t(1));
    const QString check = CoreTexts::Text(report.inputCheck, report.decimalSeparator);
    QVERIFY2(check.startsWith(QStringLiteral("Перевірте введення: D2 = 397,7 мм")),
             qPrintable(check));

    // The field keeps its accepted colour and says the same under the pointer (wrapped) and to a
    // screen reader.
    QCOMPARE(ControlColour(Main().part2Edit), clWindow());
    QCOMPARE(Main().part2Edit->accessibleDescription(),
             CoreTexts::Text(report.suspects[0].text, report.decimalSeparator));
    QVERIFY2(
        Main().part2Edit->toolTip().contains(QStringLiteral("Перевірте введення: D2 = 397,7 мм")),
        qPrintable(Main().part2Edit->toolTip()));
    QVERIFY(Main().part2Edit->toolTip().contains(QStringLiteral("налагодження оцінити не можна")));
    QVERIFY(Main().part1Edit->toolTip().isEmpty());

    QTest::mouseClick(Main().qualityButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(TheResultsWindow()));
    const QStringList paragraphs =
        Results().adviceText->toPlainText().split(QChar::ParagraphSeparator).join('\n').split('\n');
    QCOMPARE(paragraphs.first(), check);
    for (const QString& paragraph : paragraphs) {
        QVERIFY2(!paragraph.contains(QStringLiteral("перемістіть")), qPrintable(paragraph));
        QVERIFY2(!paragraph.contains(QStringLiteral("лімба")), qPrintable(paragraph));
    }

    QTest::mouseClick(Results().solutionButton, Qt::LeftButton);
    SolutionWindow* solution = TheResultsWindow()->solutionWindow();
    QVERIFY(QTest::qWaitForWindowExposed(solution));
    QCOMPARE(solution->solutionView->toPlainText()
                 .split(QChar::ParagraphSeparator)
                 .join('\n')
                 .split('\n')
                 .last(),
             check);

    // The protocol: the check opens its recommendations, no move follows.
    const QString html = ProtocolHtml(report, ProtocolInfo{}, 600);
    QTextDocument document;
    document.setHtml(html);
    const QString plain = document.toPlainText();
    const qsizetype advice = plain.indexOf(QStringLiteral("Рекомендації\n"));
    QVERIFY(advice > 0);
    QVERIFY2(plain.mid(advice).startsWith(QStringLiteral("Рекомендації\n") + check),
             qPrintable(plain.mid(advice, 200)));
    QVERIFY(!plain.contains(QStringLiteral("перемістіть")));

    // Retyped and run again: judged as usual, the tooltip gone.
    Main().part2Edit->setText(QStringLiteral("39,77"));
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    QVERIFY(TheResultsWindow()->CurrentReport().suspects.empty());
    QVERIFY(Main().part2Edit->toolTip().isEmpty());
}

void TestResultsWindow::noLineTwice_data() {
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<int>("slips");
    // Every diameter typed without its comma: six slips, told in one orange line.
    QTest::newRow("every part a slip")
        << QStringList{"3987", "3995", "3991", "3989", "3997", "3996"} << 6;
    QTest::newRow("two slips") << QStringList{"39,87", "397,7", "39,91", "3989", "39,97", "39,96"}
                               << 2;
    QTest::newRow("no slip") << QStringList{"39,87", "39,95", "39,91", "39,89", "39,97", "39,96"}
                             << 0;
}

// The recommendations never show a line twice: the slips are named together, once in the advice
// and once in the warnings. On the main window the mean a slip distorts is drawn in the warning
// colour, with the reason under the pointer; a normal run draws it as designed.
void TestResultsWindow::noLineTwice() {
    QFETCH(QStringList, parts);
    QFETCH(int, slips);
    Run(parts);
    const Report& report = TheResultsWindow()->CurrentReport();
    QVERIFY(report.complete);
    QCOMPARE(int(report.suspects.size()), slips);
    QTest::mouseClick(Main().qualityButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(TheResultsWindow()));
    const QStringList paragraphs = MemoParagraphs();
    QCOMPARE(QSet<QString>(paragraphs.begin(), paragraphs.end()).size(), paragraphs.size());
    const QStringList far = paragraphs.filter(QStringLiteral("далеко за межами креслення"));
    QCOMPARE(far.size(), slips > 0 ? 2 : 0);
    if (slips > 0) {
        // The warning names every slip, as the advice's first line does.
        for (const ReportSuspect& suspect : report.suspects)
            QVERIFY2(far.last().contains(QStringLiteral("D%1 = ").arg(suspect.part + 1)),
                     qPrintable(far.last()));
    }

    QLabel* mean = Main().meanResult;
    QVERIFY(mean->isVisible());
    const int orange = PixelsNear(mean, ToQColor(clWarning));
    if (slips > 0) {
        QVERIFY(orange > 0);
        QCOMPARE(mean->toolTip(), CoreTexts::Text(report.inputCheck, report.decimalSeparator));
        QVERIFY(QApplication::focusWidget() != Main().qualityButton);
    } else {
        QCOMPARE(orange, 0);
        QVERIFY(mean->toolTip().isEmpty());
    }
}

// The results window belongs to the main window (so that the window manager keeps it above it)
// with its designed frame and size, and Escape closes it.
void TestResultsWindow::escapeClosesAndTheWindowStaysAbove() {
    Run({"39,87", "39,95", "39,91", "39,89", "39,97", "39,96"});
    QCOMPARE(TheResultsWindow()->parentWidget(), static_cast<QWidget*>(TheMainWindow()));
    QVERIFY(TheResultsWindow()->isWindow());
    QTest::mouseClick(Main().qualityButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(TheResultsWindow()));
    QVERIFY(TheResultsWindow()->windowHandle());
    QCOMPARE(TheResultsWindow()->windowHandle()->transientParent(),
             TheMainWindow()->windowHandle());
    // The size and frame of a results window of its own, unchanged.
    const ResultsWindow alone;
    QCOMPARE(TheResultsWindow()->size(), alone.size());
    QCOMPARE(TheResultsWindow()->windowFlags(), alone.windowFlags());
    TheResultsWindow()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(TheResultsWindow()));
    QTest::keyClick(Results().adviceText, Qt::Key_Escape);
    QVERIFY(!TheResultsWindow()->isVisible());
    // The main window goes on; the results open again.
    QVERIFY(TheMainWindow()->isVisible());
    QTest::mouseClick(Main().qualityButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(TheResultsWindow()));
}

// The worked solution and the recommendations are documents to read: with the keyboard focus in
// them they look exactly as without it, no text cursor at their top left.
void TestResultsWindow::noTextCursorInReadOnlyTexts() {
    Run({"39,87", "39,95", "39,91", "39,89", "39,97", "39,96"});
    QTest::mouseClick(Main().qualityButton, Qt::LeftButton);
    QTest::mouseClick(Results().solutionButton, Qt::LeftButton);
    SolutionWindow* solution = TheResultsWindow()->solutionWindow();
    QVERIFY(QTest::qWaitForWindowExposed(solution));
    for (QTextEdit* text : {solution->solutionView, Results().adviceText}) {
        // Still selectable by the keyboard (Ctrl+A, Shift+arrows).
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        // The text as it is drawn with the keyboard focus and without it; grabbed with no event
        // processed in between, so a cursor cannot have blinked off.
        const auto drawn = [text](bool focus) {
            QFocusEvent event(focus ? QEvent::FocusIn : QEvent::FocusOut, Qt::OtherFocusReason);
            QApplication::sendEvent(text, &event);
            return text->viewport()->grab().toImage();
        };
        const QImage focused = drawn(true);
        const QImage unfocused = drawn(false);
        QVERIFY2(focused == unfocused, qPrintable(text->objectName()));
        // The same comparison sees a one-pixel cursor.
        const int width = text->cursorWidth();
        text->setCursorWidth(1);
        const QImage withCursor = drawn(true);
        QVERIFY2(withCursor != drawn(false), qPrintable(text->objectName()));
        text->setCursorWidth(width);
    }
}

void TestResultsWindow::staleAfterInputChange() {
    Run({"39,87", "39,95", "39,91", "39,89", "39,97", "39,96"});
    QTest::mouseClick(Main().qualityButton, Qt::LeftButton);
    QTest::mouseClick(Results().solutionButton, Qt::LeftButton);
    QTextEdit* memo = Results().adviceText;
    const QString before = memo->toPlainText();
    QVERIFY(PixelsNear(memo, ToQColor(clWarning)) > 20);
    QTextEdit* solution = TheResultsWindow()->solutionWindow()->solutionView;
    QVERIFY(PixelsNear(solution, ToQColor(clGreen)) > 20); // the verdicts

    // A changed input: the texts stay readable but turn grey.
    Main().part3Edit->setText(QStringLiteral("39,92"));
    QVERIFY(TheResultsWindow()->IsStale());
    QCOMPARE(memo->toPlainText(), before);
    QCOMPARE(PixelsNear(memo, ToQColor(clWarning)), 0);
    QCOMPARE(PixelsNear(solution, ToQColor(clGreen)), 0);
    QCOMPARE(TheResultsWindow()->solutionWindow()->solutionView->palette().color(QPalette::Text),
             QApplication::palette().color(QPalette::Disabled, QPalette::WindowText));

    // The next run brings them back in colour with the new numbers.
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    QVERIFY(!TheResultsWindow()->IsStale());
    QVERIFY(PixelsNear(memo, ToQColor(clWarning)) > 20);
    QVERIFY(TheResultsWindow()->solutionWindow()->solutionView->toPlainText().contains(
        QStringLiteral("(39,87 + 39,95 + 39,92 + 39,89 + 39,97 + 39,96) / 6")));
}

void TestResultsWindow::copyAsPlainText() {
    Run({"39,87", "39,95", "39,91", "39,89", "39,97", "39,96"});
    QTest::mouseClick(Main().qualityButton, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(TheResultsWindow()));
    const Report& report = TheResultsWindow()->CurrentReport();

    // Ctrl+C in the results window: both value lines with their verdicts, the advice and the
    // warnings.
    QTest::keyClick(Results().solutionButton, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, CoreTexts::SummaryText(report));
    QVERIFY(copied.contains(QStringLiteral("39,858 < 39,925 < 39,979 — Унова виконується")));
    QVERIFY(copied.contains(QStringLiteral("0,397 < 2,570 — Умова виконується")));
    QVERIFY(copied.contains(QStringLiteral("Налагодження прийнято")));
    QVERIFY(!copied.contains(QStringLiteral("<p")));

    // The same from inside the recommendations with nothing selected.
    QApplication::clipboard()->clear();
    Results().adviceText->setFocus();
    QTest::keyClick(Results().adviceText, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), copied);

    // The worked solution: the whole of it, or the selection.
    QTest::mouseClick(Results().solutionButton, Qt::LeftButton);
    QTextEdit* text = TheResultsWindow()->solutionWindow()->solutionView;
    QVERIFY(QTest::qWaitForWindowExposed(TheResultsWindow()->solutionWindow()));
    text->setFocus();
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), CoreTexts::WorkedText(report));
    QTextCursor cursor = text->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(),
             QStringLiteral("T = D нб − D нм = 40 − 39,84 = 0,160 мм (IT11, 40 h11)"));
}

void TestResultsWindow::protocolMenuEntries() {
    // Both entries sit in the "Файл" menu, Ctrl+P prints.
    QMenu* file = MainMenuOf(TheMainWindow())->fileMenu;
    QAction* save = nullptr;
    QAction* print = nullptr;
    for (QAction* action : file->actions()) {
        if (action->text() == QStringLiteral("Зберегти протокол (PDF)…"))
            save = action;
        if (action->text() == QStringLiteral("Друкувати протокол…"))
            print = action;
    }
    QVERIFY(save);
    QVERIFY(print);
    QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    // Disabled before a run, enabled after, disabled again by a change of the inputs.
    QVERIFY(!save->isEnabled());
    QVERIFY(!print->isEnabled());
    Run({"39,87", "39,95", "39,91", "39,89", "39,97", "39,96"});
    QVERIFY(save->isEnabled());
    QVERIFY(print->isEnabled());
    Main().divisionEdit->setText(QStringLiteral("0,04"));
    QVERIFY(!save->isEnabled());
    QVERIFY(!print->isEnabled());
    // A run stopped by bad input leaves them disabled.
    Main().divisionEdit->setText(QStringLiteral("0,0x"));
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    QVERIFY(!save->isEnabled());
    Main().divisionEdit->setText(QStringLiteral("0,05"));
    QTest::mouseClick(Main().calculateButton, Qt::LeftButton);
    QVERIFY(save->isEnabled());

    // The entry writes the report on screen.
    QTemporaryDir folder;
    auto* actions = TheMainWindow()->findChild<ProtocolActions*>();
    QVERIFY(actions);
    const QString path = folder.filePath(QStringLiteral("protocol.pdf"));
    QVERIFY(actions->SaveProtocolTo(path));
    QFile pdf(path);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");
}

int main(int argc, char** argv) {
    QLocale::setDefault(QLocale(QLocale::Ukrainian, QLocale::Ukraine));
    KelvornApplication app(argc, argv);
    TestResultsWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_results_window.moc"
