#include "Result.h"
#include "ui_Result.h"

#include "Solution.h"
#include "app/Colours.h"
#include "app/FormDesign.h"

#include <QApplication>
#include <QClipboard>
#include <QShortcut>

namespace {

QString Paragraph(const std::string& text, const QColor& colour) {
    // The mean's overline as the conditions above draw it: a combining overline is lost at the
    // window's small type.
    QString html = QString::fromStdString(text).toHtmlEscaped();
    html.replace(QStringLiteral("D\u0304"),
                 QStringLiteral("<span style=\"text-decoration: overline;\">D</span>"));
    return QStringLiteral("<p style=\"margin:0 0 3px 0; color:%1\">%2</p>")
        .arg(colour.name(), html);
}

} // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent), ui(new Ui::TForm3) {
    ui->setupUi(this);
    ApplyDesignFonts(this);
    AutoSizeLabels(this);
    int width = this->width();
    int height = this->height();
    if (!FormCanResize(width, height)) {
        FixWindowFrame(this, 377, 195);
    }
    // The recommendations read as part of the window, not as an input field.
    ui->Memo_rekomendatsii->viewport()->setAutoFillBackground(false);
    ui->Memo_rekomendatsii->setAutoFillBackground(false);
    connect(ui->Btn_khid_rozvyazku, &QPushButton::clicked, this, &TForm3::Btn_khid_rozvyazkuClick);
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this,
            [this] { QApplication::clipboard()->setText(ResultsText()); });
    CopyAllWhenNothingSelected(ui->Memo_rekomendatsii, [this] { return ResultsText(); });
}

TForm3::~TForm3() {
    delete ui;
}

bool TForm3::FormCanResize(int& /*newWidth*/, int& /*newHeight*/) {
    return false;
}

void TForm3::ShowReport(const Report& newReport) {
    report = newReport;
    stale = false;
    ui->Btn_khid_rozvyazku->setEnabled(report.complete);
    RenderAdvice();
    emit reportChanged();
}

void TForm3::SetReportStale(bool newStale) {
    if (stale == newStale)
        return;
    stale = newStale;
    RenderAdvice();
    emit reportChanged();
}

void TForm3::RenderAdvice() {
    const QColor grey(128, 128, 128);
    const QColor text = stale ? grey : QApplication::palette().color(QPalette::WindowText);
    const QColor warning = stale ? grey : ToQColor(clWarning);
    QString html;
    for (const std::string& line : report.advice)
        html += Paragraph(line, text);
    for (const ReportWarning& line : report.warnings)
        html += Paragraph(line.text, warning);
    ui->Memo_rekomendatsii->setHtml(html);
    if (solution)
        solution->ShowSolution(QString::fromStdString(report.WorkedText()), stale);
}

QString TForm3::ResultsText() const {
    return QString::fromStdString(report.SummaryText());
}

void TForm3::Btn_khid_rozvyazkuClick() {
    if (!solution) {
        solution = new TForm4(this);
        solution->setWindowFlag(Qt::Window);
    }
    solution->ShowSolution(QString::fromStdString(report.WorkedText()), stale);
    solution->show();
    solution->raise();
    solution->activateWindow();
}
