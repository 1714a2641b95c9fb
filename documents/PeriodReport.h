#pragma once

#include "chart/Trend.h"
#include "journal/JournalRecord.h"
#include "journal/MachineSummary.h"

#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// The period report: the journal's records of a selection on A4 portrait pages, laid out with a
// painter block by block, each block kept whole on one page: the heading with the period and the
// selection, a summary per machine, the trend chart drawn as lines and text, and the records'
// table with its header row on every page.

// A record as a point of the trend chart.
TrendPoint TrendPointOf(const JournalRecord& record);

struct PeriodReportCell {
    QString text;
    QColor colour = Qt::black;
};

// What the report shows; the window gathers it.
struct PeriodReportData {
    QString period;   // "усі записи, …" or the dates, as the first page states it
    QString filter;   // the selection besides the dates; "без обмежень" when none
    qint64 total = 0; // the records that pass the filter
    QList<JournalRecord> records;                    // the newest of them, newest first
    QStringList headers;                             // the table's columns
    QList<int> rightAligned;                         // the columns of numbers
    std::vector<std::vector<PeriodReportCell>> rows; // one a record, as `records`
    QDateTime made;
    QString decimalSeparator = QStringLiteral(",");
};

// The pages being laid out, top to bottom. Lengths are in the device's units; Points() converts.
class PageFlow {
public:
    // `pages`: the number of pages the foot of each page tells.
    PageFlow(QPagedPaintDevice& device, QPainter& painter, int pages);

    QPainter& Painter() { return painter_; }
    qreal Width() const { return width_; }
    qreal Y() const { return y_; }
    qreal Remaining() const { return height_ - y_; }
    qreal PageHeight() const { return height_; }
    int Page() const { return page_; }
    qreal Points(qreal points) const;
    // The program's carried face at the size, unhinted, so that the layout does not depend on
    // the system.
    QFont Font(qreal pointSize, bool bold = false) const;
    // The height a text takes, wrapped to the width.
    qreal TextHeight(const QString& text, const QFont& font, qreal width) const;

    // Room for a block of `height` at the current place, on the next page when it does not fit
    // here (a block taller than a page starts a page of its own and is cut); the current place
    // moves below it.
    QRectF Take(qreal height);
    void Skip(qreal height);
    bool NewPage();
    // A paragraph, wrapped, kept on one page.
    void Paragraph(const QString& text, const QFont& font, const QColor& colour = Qt::black,
                   qreal spaceAfter = -1);
    // What is drawn at the top of each new page (a table's header row), until cleared.
    void SetPageStart(std::function<void(PageFlow&)> start) { pageStart_ = std::move(start); }
    // Draws the last page's foot; false when a page could not be begun.
    bool Finish();

private:
    QPagedPaintDevice& device_;
    QPainter& painter_;
    qreal width_ = 0, height_ = 0, y_ = 0;
    int page_ = 1;
    int pages_ = 0;
    qreal foot_ = 0;
    bool failed_ = false;
    std::function<void(PageFlow&)> pageStart_;

    void Foot();
};

// A section of the report: lays its blocks into the flow.
using PeriodReportSection = std::function<void(PageFlow& flow, const PeriodReportData& data)>;

// The title, the period, the selection, the counts and the date the report was made.
void PeriodHeadingSection(PageFlow& flow, const PeriodReportData& data);
// A table of the machines: set-ups, share accepted, median Cp and Cpk.
void MachineSummarySection(PageFlow& flow, const PeriodReportData& data);
// The trend chart of the records.
void TrendSection(PageFlow& flow, const PeriodReportData& data);
// The records, a row each, never split, the header row on every page.
void RecordsTableSection(PageFlow& flow, const PeriodReportData& data);

// The sections in their order; a new section goes into this list.
std::vector<PeriodReportSection> PeriodReportSections();

// Lays the sections out on the device's A4 pages, with the program's name, version and
// "Сторінка N з M" at the foot of each. False when the device could not be painted on.
bool PaintPeriodReport(QPagedPaintDevice& device, const PeriodReportData& data,
                       const std::vector<PeriodReportSection>& sections = PeriodReportSections());

// The same into a PDF file, written whole through a save file; on failure false with the
// message in `error`.
bool WritePeriodReportPdf(
    const QString& path, const PeriodReportData& data, QString* error,
    const std::vector<PeriodReportSection>& sections = PeriodReportSections());

// The size of the chart's labels, in points.
inline constexpr qreal kReportChartPoints = 9;
