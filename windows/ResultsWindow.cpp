#include "windows/ResultsWindow.h"
#include "ui_ResultsWindow.h"

#include "core/Calculation.h"
#include "core/InputMessages.h"
#include "texts/CoreTexts.h"
#include "texts/Language.h"
#include "windows/Colours.h"
#include "windows/FormDesign.h"
#include "windows/FormulaRows.h"

#include "documents/Protocol.h"
#include "windows/SolutionWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPixmap>

#include <QApplication>
#include <QClipboard>
#include <QShortcut>
#include <QShowEvent>

namespace {

// The recommendations' subscripts ("налаг", "нм") at a readable height.
constexpr int kSubscriptPixels = 9;

QString Paragraph(const std::string& text, const QColor& colour) {
    // Symbols set as the worked solution sets them: a combining overline is lost at the window's
    // small type, and subscripts read as on the conditions above.
    return QStringLiteral("<p style=\"margin:0 0 3px 0; color:%1\">%2</p>")
        .arg(colour.name(), ReportFormulaHtml(text, kSubscriptPixels));
}

void SetVerdict(QLabel* label, const Verdict& verdict) {
    SetFontColour(label, ToQColor(VerdictColour(verdict)));
    SetLabel(label, CoreTexts::Utf8(verdict.text, {}));
    CentreOn(label, label->parentWidget()->width() / 2.0);
    label->show();
}

} // namespace

ResultsWindow::ResultsWindow(QWidget* parent)
    : QWidget(parent), ui(new Ui::ResultsWindow), staleNotice(new QLabel(this)) {
    {
        DesignFontGuard guard(this);
        ui->setupUi(this);
    }
    ApplyDesignFonts(this);

    staleNotice->setObjectName(QStringLiteral("staleNotice"));
    staleNotice->setText(CoreTexts::Text({MessageId::StaleResults}));
    QFont bold = staleNotice->font();
    bold.setBold(true);
    staleNotice->setFont(bold);
    SetFontColour(staleNotice, ToQColor(clRed));
    staleNotice->hide();

    int width = this->width();
    int height = this->height();
    if (!AcceptsResize(width, height)) {
        FixWindowFrame(this, 377, 195);
    }
    // The recommendations read as part of the window, not as an input field.
    ui->adviceText->viewport()->setAutoFillBackground(false);
    ui->adviceText->setAutoFillBackground(false);
    ui->adviceText->setAccessibleName(ui->adviceBox->title());
    // Read-only text: selectable, but no text cursor drawn in it.
    ui->adviceText->setCursorWidth(0);
    connect(ui->solutionButton, &QPushButton::clicked, this, &ResultsWindow::showSolution);
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this,
            [this] { QApplication::clipboard()->setText(ResultsText()); });
    CopyAllWhenNothingSelected(ui->adviceText, [this] { return ResultsText(); });
    // Escape closes the window, as it closes the chart and the worked solution.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("CloseResultsShortcut"));
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

ResultsWindow::~ResultsWindow() {
    delete ui;
}

void ResultsWindow::showEvent(QShowEvent* event) {
    // The pictures are read and the labels measured when the window is first shown, not while the
    // program starts: the window usually opens much later, if at all. (A polish comes too early:
    // Qt polishes every new window in the first pass of the event loop, before the main window is
    // drawn.)
    CompleteOnFirstShow();
    QWidget::showEvent(event);
}

void ResultsWindow::CompleteOnFirstShow() {
    if (completed)
        return;
    completed = true;
    // The "≤" signs of both conditions, before the labels take the sizes of what they show.
    const QPixmap lessEqual(QStringLiteral(":/pictures/less_equal.png"));
    for (QLabel* sign : {ui->qualityLowerSign, ui->qualityUpperSign, ui->studentSign})
        sign->setPixmap(lessEqual);
    AutoSizeLabels(this);
    formulaRows = std::make_unique<FormulaRows>(this, std::vector<const QLabel*>{staleNotice});
    formulaRows->Renew(CurrentLanguage() == Language::English);
    // In the free strip between the two group boxes (window pixels 162..176), centred.
    staleNotice->adjustSize();
    staleNotice->move((width() - staleNotice->width()) / 2,
                      ui->qualityBox->geometry().bottom() + 1 +
                          (ui->accuracyBox->y() - ui->qualityBox->geometry().bottom() - 1 -
                           staleNotice->height()) /
                              2);
}

bool ResultsWindow::AcceptsResize(int& /*newWidth*/, int& /*newHeight*/) {
    return false;
}

void ResultsWindow::SetStale(bool value) {
    // Every keystroke on the main window marks the results out of date: once they are, there is
    // nothing more to redraw. Only a run changes what is shown, and it makes them current.
    if (value && stale)
        return;
    stale = value;
    // A disabled label draws in its palette's disabled text colour: grey while out of date. A run
    // writes the verdict colours into every colour group, so the grey is set again each time.
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    for (QLabel* label :
         {ui->qualityCondition, ui->qualityVerdict, ui->accuracyCondition, ui->accuracyVerdict}) {
        if (stale) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::Disabled, QPalette::WindowText, grey);
            label->setPalette(palette);
        }
        label->setEnabled(!stale);
    }
    staleNotice->setVisible(stale);
    RenderAdvice();
    emit reportChanged();
}

void ResultsWindow::ShowOutcome(const CalculationOutcome& outcome) {
    ShowOutcomeTexts(outcome);
    SetStale(false);
}

void ResultsWindow::ShowOutcomeTexts(const CalculationOutcome& outcome) {
    outcome_ = outcome;
    SetLabel(ui->qualityCondition, outcome.qualityLine);
    CentreOn(ui->qualityCondition, ui->qualityBox->width() / 2.0);
    SetVerdict(ui->qualityVerdict, outcome.quality);
    SetLabel(ui->accuracyCondition, outcome.accuracyLine);
    // Centred under the accuracy condition, not in the middle of its group box.
    CentreOn(ui->accuracyCondition, 132);
    SetVerdict(ui->accuracyVerdict, outcome.accuracy);
}

void ResultsWindow::RenewTexts(const CalculationOutcome& outcome, const Report& newReport) {
    const bool qualityShown = !ui->qualityVerdict->isHidden();
    ShowOutcomeTexts(outcome);
    if (!qualityShown)
        ui->qualityVerdict->hide();
    report = newReport;
    RenderAdvice();
    emit reportChanged();
}

void ResultsWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    const bool qualityShown = !ui->qualityVerdict->isHidden();
    ui->retranslateUi(this);
    ui->adviceText->setAccessibleName(ui->adviceBox->title());
    for (QGroupBox* box : findChildren<QGroupBox*>())
        box->setAccessibleName(box->title());
    if (formulaRows)
        formulaRows->Renew(CurrentLanguage() == Language::English);
    if (outcome_) {
        ShowOutcomeTexts(*outcome_);
        if (!qualityShown)
            ui->qualityVerdict->hide();
    }
    RenderAdvice();
}

void ResultsWindow::HideQualityVerdict() {
    ui->qualityVerdict->hide();
}

void ResultsWindow::ShowReport(const Report& newReport) {
    report = newReport;
    ui->solutionButton->setEnabled(report.complete);
    SetStale(false);
    if (report.complete)
        emit reportShown();
}

void ResultsWindow::RenderAdvice() {
    // Out of date: the same grey as the value lines and verdicts above.
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    const QColor text = stale ? grey : QApplication::palette().color(QPalette::WindowText);
    const QColor warning = stale ? grey : ToQColor(clWarning);
    QString html;
    for (const QString& line : CoreTexts::Advice(report))
        html += Paragraph(line.toStdString(), text);
    // Every slip in one line, and no line twice.
    for (const QString& line : CoreTexts::WarningLines(report))
        html += Paragraph(line.toStdString(), warning);
    ui->adviceText->setHtml(html);
    if (solution)
        solution->ShowSolution(report, stale);
}

QString ResultsWindow::ResultsText() const {
    return CoreTexts::SummaryText(report);
}

void ResultsWindow::showSolution() {
    if (!solution) {
        solution = new SolutionWindow(this);
        solution->setWindowFlag(Qt::Window);
    }
    solution->ShowSolution(report, stale);
    solution->show();
    solution->raise();
    solution->activateWindow();
}
