#pragma once

#include "core/Report.h"

#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

class QPagedPaintDevice;

// The set-up protocol: one A4 portrait document built from a run's report alone, for a PDF file
// or a printer. The chart pictures (":/chart/...") and the font (":/fonts/LiberationSans-*.ttf")
// come from the program's resources, which the windows' library carries.

struct ProtocolInfo {
    QDateTime when;    // printed as the date and time of the protocol
    QString inputFile; // the input file's name, empty when the inputs were typed
    // What was set up, when known (the run was recorded in the journal): each one left empty is a
    // line to fill in by hand.
    QString machine = {};
    QString part = {};
    QString note = {};
    QString withdrawal = {}; // a withdrawn record's reason: the protocol is marked withdrawn
};

// The protocol's blank line for a hand-written entry or a signature.
inline constexpr const char* kProtocolBlank = "______________________________";

// The most characters a document shows of one text the user typed (a name, a machine, a part, a
// note, a file's name): a longer one is cut, its start followed by "…", so that it fits the page
// and the document is laid out in a time that does not grow with the text.
inline constexpr std::size_t kDocumentFieldMaxCharacters = 120;

// Such a text as a document shows it, as rich text: cut to kDocumentFieldMaxCharacters, escaped.
QString DocumentField(const QString& text);
QString DocumentField(const std::string& text);

// A formula or a sentence of the report as rich text, its symbols set as formulas: subscripts for
// the names' indices, an overline for the mean. A word subscript keeps the report's blank before
// it, so that text copied out of a document reads as the report writes it ("D нм").
// With `subscriptPixels`, the subscripts are that many pixels high, whatever the text's size.
QString ReportFormulaHtml(const std::string& text, int subscriptPixels = 0);

// The worked solution as rich-text paragraphs, one a step, the verdicts in their colours; with
// `grey`, every coloured text in that colour instead.
// The headings of a document's worked solution and advice sections.
QString WorkedSolutionHeadingHtml();
QString AdviceHeadingHtml();
QString WorkedSolutionHtml(const Report& report, const QColor* grey = nullptr);

// The chart of the run as the chart window draws it, on the whole 1200 x 650 pixel bitmap: the
// drawing over a copy of the background picture, with the marker and cutter pictures placed over
// it. Throws FloatingPointError when the chart cannot be drawn.
QImage ProtocolChart(const TSetupData& record, int surfaceKind);

// The document as HTML; the chart is the image resource "kelvorn:chart", `chartWidth` screen pixels
// (96 per inch) wide, under its heading on a new page or, with !chartOnNewPage, right after the
// recommendations; its legend and the capability figures follow it.
QString ProtocolHtml(const Report& report, const ProtocolInfo& info, int chartWidth,
                     bool chartOnNewPage = true);

// Lays the protocol out on the device's pages (A4 portrait) and paints it, with the program's
// name, version and the page number at the foot of each page. Returns false when nothing could
// be painted (the device could not be opened).
bool PaintProtocol(QPagedPaintDevice& device, const Report& report, const QImage& chart,
                   const ProtocolInfo& info);

// A document's HTML for a text `imageWidth` screen pixels (96 per inch) wide; with
// `chartOnNewPage`, its chart (under the heading "Графічне представлення результатів") opens a
// new page.
using DocumentHtml = std::function<QString(int imageWidth, bool chartOnNewPage)>;

// Lays out any document of the program as the protocol is laid out: A4 portrait, the program's
// font, the program's name, version and the page number at the foot of each page; the images are
// resources by their URL. A chart that would not stand on one page with its heading opens the
// next page.
bool PaintDocument(QPagedPaintDevice& device, const DocumentHtml& html,
                   const QList<std::pair<QString, QImage>>& images);
// The same into a PDF file, written whole through a save file; on failure returns false with a
// message in `error`.
bool WriteDocumentPdf(const QString& path, const QString& title, const DocumentHtml& html,
                      const QList<std::pair<QString, QImage>>& images, QString* error);

// Writes the protocol of a complete run to a PDF file. On failure returns false with a
// Ukrainian message for the user in `error`.
bool WriteProtocolPdf(const Report& report, const ProtocolInfo& info, const QString& path,
                      QString* error);
