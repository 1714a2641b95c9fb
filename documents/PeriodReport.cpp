#include "documents/PeriodReport.h"

#include "chart/CarriedFonts.h"
#include "core/Numbers.h"
#include "core/Version.h"
#include "documents/PdfPages.h"
#include "files/SaveFile.h"
#include "texts/Terms.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

// The report's title, in the chosen language.
QString Title() {
    return QCoreApplication::translate("PeriodReport", "Звіт про налагодження за період");
}

const QColor kRuleColour(150, 150, 150);
const QColor kHeaderFill(235, 235, 235);
constexpr qreal kTextPoints = 10;
constexpr qreal kTablePoints = 8;
constexpr int kCellFlags = Qt::TextWordWrap | Qt::TextWrapAnywhere;

QString Number(double value, int digits, const QString& separator) {
    return QString::fromStdString(FormatFixed(value, digits, separator.toStdString()));
}

// A table whose rows are kept whole: the columns' widths, the header repeated on each page.
struct Table {
    QStringList headers;
    QList<int> rightAligned;
    std::vector<qreal> widths;
    QFont font, bold;
    qreal pad = 0;

    qreal RowHeight(PageFlow& flow, const QStringList& cells, const QFont& f) const {
        qreal h = 0;
        for (int c = 0; c < cells.size(); ++c)
            h = std::max(h, flow.TextHeight(cells[c], f, widths[size_t(c)] - 2 * pad));
        return h + 2 * pad;
    }
    void PaintRow(PageFlow& flow, const QRectF& row, const std::vector<PeriodReportCell>& cells,
                  const QFont& f, bool header) const {
        QPainter& p = flow.Painter();
        if (header)
            p.fillRect(row, kHeaderFill);
        qreal x = row.left();
        p.setFont(f);
        for (size_t c = 0; c < cells.size() && c < widths.size(); ++c) {
            const QRectF cell(x, row.top(), widths[c], row.height());
            p.setPen(cells[c].colour);
            const int align = rightAligned.contains(int(c)) ? Qt::AlignRight : Qt::AlignLeft;
            p.drawText(cell.adjusted(pad, pad, -pad, -pad), align | Qt::AlignTop | kCellFlags,
                       cells[c].text);
            x += widths[c];
        }
        p.setPen(QPen(kRuleColour, flow.Points(0.5)));
        p.drawLine(row.bottomLeft(), row.bottomRight());
        if (header)
            p.drawLine(row.topLeft(), row.topRight());
    }
    std::vector<PeriodReportCell> HeaderCells() const {
        std::vector<PeriodReportCell> cells;
        for (const QString& h : headers)
            cells.push_back({h, Qt::black});
        return cells;
    }
    void PaintHeader(PageFlow& flow) const {
        const qreal h = RowHeight(flow, headers, bold);
        PaintRow(flow, flow.Take(h), HeaderCells(), bold, true);
    }

    // Each column as wide as its widest text (at most a third of the page); when they do not
    // fit, the widest columns give up width until they do.
    void FitWidths(PageFlow& flow, const std::vector<QStringList>& rows) {
        const QFontMetricsF m(font, flow.Painter().device());
        const QFontMetricsF mb(bold, flow.Painter().device());
        widths.assign(size_t(headers.size()), 0);
        for (int c = 0; c < headers.size(); ++c) {
            // A header breaks between its words; its longest word sets its least width.
            for (const QString& word : headers[c].split(QLatin1Char(' ')))
                widths[size_t(c)] = std::max(widths[size_t(c)], mb.horizontalAdvance(word));
            for (const QStringList& r : rows)
                widths[size_t(c)] = std::max(widths[size_t(c)], m.horizontalAdvance(r.value(c)));
            widths[size_t(c)] = std::min(widths[size_t(c)] + 2 * pad + 1, flow.Width() / 3);
        }
        qreal sum = 0;
        for (qreal w : widths)
            sum += w;
        if (sum <= flow.Width()) {
            for (qreal& w : widths)
                w += (flow.Width() - sum) / qreal(widths.size());
            return;
        }
        // Lower a common cap until the columns fit.
        qreal lowCap = 0, highCap = flow.Width();
        for (int i = 0; i < 40; ++i) {
            const qreal cap = (lowCap + highCap) / 2;
            qreal total = 0;
            for (qreal w : widths)
                total += std::min(w, cap);
            (total > flow.Width() ? highCap : lowCap) = cap;
        }
        for (qreal& w : widths)
            w = std::min(w, lowCap);
    }

    void Lay(PageFlow& flow, const std::vector<std::vector<PeriodReportCell>>& rows) {
        std::vector<QStringList> texts;
        for (const auto& r : rows) {
            QStringList t;
            for (const PeriodReportCell& c : r)
                t.append(c.text);
            texts.push_back(t);
        }
        FitWidths(flow, texts);
        // The header with at least the first row.
        const qreal headerHeight = RowHeight(flow, headers, bold);
        const qreal first = texts.empty() ? 0 : RowHeight(flow, texts.front(), font);
        if (flow.Remaining() < headerHeight + first && flow.Y() > 0)
            flow.NewPage();
        PaintHeader(flow);
        flow.SetPageStart([this](PageFlow& f) { PaintHeader(f); });
        for (size_t r = 0; r < rows.size(); ++r)
            PaintRow(flow, flow.Take(RowHeight(flow, texts[r], font)), rows[r], font, false);
        flow.SetPageStart(nullptr);
    }
};

void SectionTitle(PageFlow& flow, const QString& text) {
    const QFont font = flow.Font(12, true);
    // A title is not left alone at the foot of a page.
    if (flow.Remaining() < flow.TextHeight(text, font, flow.Width()) * 4 && flow.Y() > 0)
        flow.NewPage();
    flow.Skip(flow.Points(8));
    flow.Paragraph(text, font, Qt::black, flow.Points(4));
}

} // namespace

TrendPoint TrendPointOf(const JournalRecord& r) {
    TrendPoint p;
    p.when = r.LocalTime();
    p.dSer = r.dSer;
    p.dNalag = r.dNalag;
    p.dNm = r.dNm;
    p.dNb = r.dNb;
    p.qualityPass = r.qualityPass;
    p.tNalag = r.tNalag;
    p.accuracyPass = r.accuracyPass;
    p.machine = r.machine;
    p.part = r.part;
    p.id = r.id;
    return p;
}

PageFlow::PageFlow(QPagedPaintDevice& device, QPainter& painter, int pages)
    : device_(device), painter_(painter), pages_(pages) {
    const QFont footFont = Font(8);
    foot_ = QFontMetricsF(footFont, &device).height() * 2;
    width_ = device.width();
    height_ = device.height() - foot_;
}

qreal PageFlow::Points(qreal points) const {
    return points * device_.logicalDpiY() / 72.0;
}

QFont PageFlow::Font(qreal pointSize, bool bold) const {
    RegisterCarriedFonts();
    QFont font(CarriedFontFamily());
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

qreal PageFlow::TextHeight(const QString& text, const QFont& font, qreal width) const {
    const QFontMetricsF m(font, &device_);
    return m.boundingRect(QRectF(0, 0, width, 1e6), kCellFlags, text).height();
}

void PageFlow::Foot() {
    painter_.save();
    painter_.setFont(Font(8));
    painter_.setPen(QColor(85, 85, 85));
    const QRectF foot(0, height_, width_, foot_);
    painter_.drawText(foot, Qt::AlignLeft | Qt::AlignBottom,
                      QStringLiteral("%1 %2").arg(QString::fromLatin1(kProgramName),
                                                  QString::fromLatin1(kProgramVersion)));
    painter_.drawText(foot, Qt::AlignRight | Qt::AlignBottom,
                      Terms::PageOf(page_, std::max(pages_, page_)));
    painter_.restore();
}

bool PageFlow::NewPage() {
    Foot();
    if (!device_.newPage())
        failed_ = true;
    ++page_;
    y_ = 0;
    if (pageStart_) {
        // The start's own blocks may not open a page again.
        auto start = std::move(pageStart_);
        start(*this);
        pageStart_ = std::move(start);
    }
    return !failed_;
}

QRectF PageFlow::Take(qreal height) {
    if (y_ > 0 && y_ + height > height_)
        NewPage();
    const QRectF place(0, y_, width_, height);
    y_ += height;
    return place;
}

void PageFlow::Skip(qreal height) {
    y_ = std::min(y_ + height, height_);
}

void PageFlow::Paragraph(const QString& text, const QFont& font, const QColor& colour,
                         qreal spaceAfter) {
    const QRectF place = Take(TextHeight(text, font, width_));
    painter_.setFont(font);
    painter_.setPen(colour);
    painter_.drawText(place, Qt::AlignLeft | Qt::AlignTop | kCellFlags, text);
    Skip(spaceAfter >= 0 ? spaceAfter : Points(3));
}

bool PageFlow::Finish() {
    Foot();
    return !failed_;
}

void PeriodHeadingSection(PageFlow& flow, const PeriodReportData& data) {
    flow.Paragraph(Title(), flow.Font(15, true), Qt::black, flow.Points(8));
    const QFont text = flow.Font(kTextPoints);
    flow.Paragraph(QCoreApplication::translate("PeriodReport", "Період: %1.").arg(data.period),
                   text);
    flow.Paragraph(QCoreApplication::translate("PeriodReport", "Відбір: %1.").arg(data.filter),
                   text);
    QString count = Terms::RecordCount(data.total);
    if (data.total > data.records.size())
        count += QCoreApplication::translate("PeriodReport", " (у звіті — найновіші %1)")
                     .arg(data.records.size());
    qint64 both = 0;
    for (const JournalRecord& r : data.records)
        both += r.qualityPass && r.accuracyPass;
    count += QCoreApplication::translate("PeriodReport", "; з них якісних і точних: %1 з %2.")
                 .arg(both)
                 .arg(data.records.size());
    flow.Paragraph(count, text);
    flow.Paragraph(QCoreApplication::translate("PeriodReport", "Складено: %1.")
                       .arg(data.made.toString(QStringLiteral("dd.MM.yyyy HH:mm"))),
                   text);
}

void MachineSummarySection(PageFlow& flow, const PeriodReportData& data) {
    if (data.records.isEmpty())
        return;
    SectionTitle(flow, QCoreApplication::translate("PeriodReport", "Верстати"));
    Table table;
    table.headers = {Terms::Text(Term::Machine), Terms::Text(Term::SetUps),
                     QCoreApplication::translate("PeriodReport", "Прийнято"),
                     Terms::Text(Term::MedianCp), Terms::Text(Term::MedianCpk)};
    table.rightAligned = {1, 2, 3, 4};
    table.font = flow.Font(kTextPoints - 1);
    table.bold = flow.Font(kTextPoints - 1, true);
    table.pad = flow.Points(2.5);
    const auto median = [&](const std::optional<double>& v) {
        return v ? Number(*v, 2, data.decimalSeparator) : QStringLiteral("—");
    };
    std::vector<std::vector<PeriodReportCell>> rows;
    for (const MachineSummary& s : SummariseByMachine(data.records)) {
        const long percent = std::lround(100.0 * s.accepted / std::max(1, s.setups));
        rows.push_back(
            {{s.machine.isEmpty() ? QCoreApplication::translate("PeriodReport", "(не названо)")
                                  : s.machine},
             {QString::number(s.setups)},
             {QStringLiteral("%1 (%2 %)").arg(s.accepted).arg(percent)},
             {median(s.medianCp)},
             {median(s.medianCpk)}});
    }
    table.Lay(flow, rows);
}

void TrendSection(PageFlow& flow, const PeriodReportData& data) {
    if (data.records.isEmpty())
        return;
    SectionTitle(flow, QCoreApplication::translate("PeriodReport", "Тренд налагоджень"));
    std::vector<TrendPoint> points;
    for (const JournalRecord& r : data.records)
        points.push_back(TrendPointOf(r));
    const TrendModel model = MakeTrendModel(std::move(points));
    const QRectF place = flow.Take(std::min(flow.Width() * 0.55, flow.PageHeight() * 0.45));
    QPainter& p = flow.Painter();
    p.save();
    QFont font = flow.Font(kReportChartPoints);
    p.setFont(font);
    TrendChart(model, place, QFontMetricsF(font, p.device()), data.decimalSeparator).Paint(p);
    p.restore();
    flow.Skip(flow.Points(4));
}

void RecordsTableSection(PageFlow& flow, const PeriodReportData& data) {
    if (data.rows.empty())
        return;
    SectionTitle(flow, QCoreApplication::translate("PeriodReport", "Записи"));
    Table table;
    table.headers = data.headers;
    table.rightAligned = data.rightAligned;
    table.font = flow.Font(kTablePoints);
    table.bold = flow.Font(kTablePoints, true);
    table.pad = flow.Points(2);
    table.Lay(flow, data.rows);
}

std::vector<PeriodReportSection> PeriodReportSections() {
    return {PeriodHeadingSection, MachineSummarySection, TrendSection, RecordsTableSection};
}

namespace {

// One pass of the layout; the number of pages it took, 0 when the device failed.
int LayOut(QPagedPaintDevice& device, const PeriodReportData& data,
           const std::vector<PeriodReportSection>& sections, int pages) {
    SetDocumentPages(device);
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    PageFlow flow(device, painter, pages);
    for (const PeriodReportSection& section : sections)
        section(flow, data);
    const bool ok = flow.Finish();
    return painter.end() && ok ? flow.Page() : 0;
}

} // namespace

bool PaintPeriodReport(QPagedPaintDevice& device, const PeriodReportData& data,
                       const std::vector<PeriodReportSection>& sections) {
    // A first pass on a scratch page of the same resolution counts the pages for the feet.
    QBuffer scratch;
    scratch.open(QIODevice::WriteOnly);
    QPdfWriter counter(&scratch);
    counter.setResolution(device.logicalDpiY());
    const int pages = LayOut(counter, data, sections, 0);
    return LayOut(device, data, sections, pages) > 0;
}

bool WritePeriodReportPdf(const QString& path, const PeriodReportData& data, QString* error,
                          const std::vector<PeriodReportSection>& sections) {
    const QByteArray pdf = MakePdf(Title(), [&](QPagedPaintDevice& writer) {
        return PaintPeriodReport(writer, data, sections);
    });
    if (pdf.isEmpty()) {
        if (error)
            *error = Terms::CannotWriteFile(path);
        return false;
    }
    return WriteFileSafely(path, pdf, error);
}
