/*
 * Builds the set-up protocol as rich-text HTML from a report and lays HTML documents out on the
 * pages of a printer or a PDF. Helpers each turn one part of the report into a section, and
 * ProtocolHtml joins them in reading order. PaintDocument takes the HTML as a callback, because
 * the picture's width is known only once the device is, and may ask for it again with the chart on
 * a new page. WriteProtocolPdf draws the chart, then WriteDocumentPdf paints into memory before
 * the file is touched. The HTML names pictures by URL only, so each must be supplied under that
 * same URL.
 */
#include "documents/Protocol.h"

#include "chart/CarriedFonts.h"
#include "chart/Chart.h"
#include "chart/Palette.h"
#include "core/InputMessages.h"
#include "core/Version.h"
#include "documents/PdfPages.h"
#include "files/SaveFile.h"
#include "texts/CoreTexts.h"
#include "texts/Terms.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <QUrl>

#include <utility>

namespace {

// Stands both in the img tag of ProtocolHtml and in the image list given to PaintDocument; the
// layout finds the picture only while the two agree.
const QString kChartUrl = QStringLiteral("kelvorn:chart");

// The protocol's type: the carried faces, TrueType fonts that the PDF carries inside, so the
// document looks the same where the font is not installed.
QString ProtocolFamily() {
    // Registration comes before the name is used, so that a QFont made from it finds the carried
    // faces. PaintDocument gets here twice, once for the text and once for the footer.
    RegisterCarriedFonts();
    return CarriedFontFamily();
}

// QColor::name() gives the form a style attribute takes: (255, 0, 0) becomes "#ff0000".
QString Colour(Rgb c) {
    return QColor(c.r, c.g, c.b).name();
}

// Reads the bytes as UTF-8 and escapes <, >, & and quotes. Text bound for ReportFormulaHtml must
// not pass through here first: that function escapes too, and "&" would end up printed as "&amp;".
QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

// A message of the report in the chosen language, its numbers with the run's decimal separator.
std::string Words(const Message& message, const Report& report) {
    return CoreTexts::Utf8(message, report.decimalSeparator);
}

// Both arguments go in as they are, so the caller hands over finished HTML. The two-argument arg()
// fills both places in one pass: a typed "%2" inside the name stays text instead of being taken
// for a place marker.
QString Row(const QString& name, const QString& value) {
    return QStringLiteral("<tr><td style=\"padding-right: 12px;\">%1</td><td>%2</td></tr>")
        .arg(name, value);
}

QString VerdictHtml(const Verdict& verdict) {
    return QStringLiteral("<span style=\"color: %1; font-weight: bold;\">%2</span>")
        .arg(Colour(VerdictColour(verdict)), CoreTexts::Text(verdict.text).toHtmlEscaped());
}

// Returns the first step with this id as a pointer into report.steps, valid only while the report
// lives and its steps stay unchanged. The caller has to allow for nullptr.
const ReportStep* Step(const Report& report, const char* id) {
    for (const ReportStep& step : report.steps) {
        if (step.id == id)
            return &step;
    }
    return nullptr;
}

// The sizes and diameters are strings in the report and are printed as such, only escaped, so no
// rounding or number formatting takes place here.
QString InputsHtml(const Report& report) {
    const ReportInputs& in = report.inputs;
    QString method = CoreTexts::Text(in.methodName).toHtmlEscaped();
    // The division belongs to the method's text, and a run without one shows the method's name
    // alone. Both parts are escaped before they are joined, since Row adds no escaping.
    if (!in.division.empty())
        method = Terms::MethodWithDivision(method, Escaped(in.division));
    QString html = QCoreApplication::translate(
        "Protocol",
        "<p class=\"section\">Вхідні дані</p><table cellspacing=\"0\" cellpadding=\"2\">");
    html += Row(Terms::Text(Term::Surface), CoreTexts::Text(in.surfaceName).toHtmlEscaped());
    // The names of the limits pass through ReportFormulaHtml so that their indices are set as
    // subscripts, as in the worked solution.
    html += Row(ReportFormulaHtml(Terms::Text(Term::DMin).toStdString()),
                Terms::Millimetres(Escaped(in.dNm)));
    html += Row(ReportFormulaHtml(Terms::Text(Term::DMax).toStdString()),
                Terms::Millimetres(Escaped(in.dNb)));
    html += Row(Terms::Text(Term::DivisionValueC), Terms::Millimetres(Escaped(in.c)));
    html += Row(Terms::Text(Term::PositioningMethod), method);
    html += QStringLiteral("</table>");

    html += QCoreApplication::translate("Protocol",
                                        "<p>Виміряні діаметри пробних деталей, мм:</p>"
                                        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                                        "style=\"border-collapse: collapse;\"><tr>");
    // The headings and the values are two rows filled by separate loops over the same list, so
    // column i holds D with index i + 1 above its own diameter: in.d[0] stands under D1.
    for (std::size_t i = 0; i < in.d.size(); ++i)
        html += QStringLiteral("<th>D<sub>%1</sub></th>").arg(i + 1);
    html += QStringLiteral("</tr><tr>");
    for (const std::string& d : in.d)
        html += QStringLiteral("<td align=\"center\">%1</td>").arg(Escaped(d));
    return html + QStringLiteral("</tr></table>");
}

QString StepsHtml(const Report& report) {
    return WorkedSolutionHeadingHtml() + WorkedSolutionHtml(report);
}

// Shows two of the report's steps again, apart from the worked solution and with the verdict on a
// line of its own. The ids must be the ones the report gives its steps; the order is that of this
// table, not of the report.
QString ConditionsHtml(const Report& report) {
    QString html = QCoreApplication::translate(
        "Protocol", "<p class=\"section\">Якість і точність налагоджування</p>");
    const std::pair<const char*, Term> conditions[] = {
        {"quality", Term::QualityCheck},
        {"accuracy", Term::SetUpAccuracy},
    };
    for (const auto& [id, title] : conditions) {
        const ReportStep* step = Step(report, id);
        // A step that is absent or was not judged is left out. This test also guards the
        // dereference of step->verdict below.
        if (!step || !step->verdict)
            continue;
        html += QStringLiteral("<p><b>%1.</b> %2</p>")
                    .arg(Terms::Text(title), ReportFormulaHtml(Words(step->formula, report)));
        html += QStringLiteral("<p class=\"line\">") + Escaped(Words(step->result, report)) +
                QStringLiteral("</p><p class=\"verdict\">") + VerdictHtml(*step->verdict) +
                QStringLiteral("</p>");
    }
    return html;
}

// Advice and warnings both go through ReportFormulaHtml, which escapes them, so Words hands over
// plain text. Only the warnings carry a colour.
QString AdviceHtml(const Report& report) {
    QString html = AdviceHeadingHtml();
    for (const Message& advice : report.advice) {
        const std::string line = Words(advice, report);
        html += QStringLiteral("<p>") + ReportFormulaHtml(line) + QStringLiteral("</p>");
    }
    // As the results window shows them: every slip in one line, no line twice.
    for (const Message& warning : report.WarningLines()) {
        const std::string line = Words(warning, report);
        html += QStringLiteral("<p style=\"color: %1;\">").arg(Colour(clWarning)) +
                ReportFormulaHtml(line) + QStringLiteral("</p>");
    }
    return html;
}

QString ChartLegendHtml(const Report& report) {
    QString html =
        QCoreApplication::translate("Protocol", "<p class=\"legend\">Умовні позначення:</p>");
    // The paragraphs rely on the p.legend class from ProtocolHtml's style sheet for their smaller
    // type.
    for (const Message& line : report.chartLegend)
        html += QStringLiteral("<p class=\"legend\">") + ReportFormulaHtml(Words(line, report)) +
                QStringLiteral("</p>");
    return html;
}

QString CapabilityHtml(const Report& report) {
    // Without figures the result is an empty string, and ProtocolHtml appends it without a heading
    // left standing over nothing.
    if (report.capabilityLines.empty())
        return {};
    QString html =
        QCoreApplication::translate("Protocol", "<p class=\"section\">Придатність процесу</p>");
    for (const Message& line : report.capabilityLines)
        html +=
            QStringLiteral("<p>") + ReportFormulaHtml(Words(line, report)) + QStringLiteral("</p>");
    return html;
}

// A typed value, or the blank line to fill in by hand.
QString ValueOrBlank(const QString& value) {
    // Trimming serves only the test: a field of nothing but spaces counts as empty and gets the
    // blank line, while other text goes on with its own spaces.
    return value.trimmed().isEmpty() ? QString::fromLatin1(kProtocolBlank) : DocumentField(value);
}

// What was set up: the machine, the part and the note, rows of the header's table.
QString SetupHtml(const ProtocolInfo& info) {
    return Row(Terms::Text(Term::Machine), ValueOrBlank(info.machine)) +
           Row(QCoreApplication::translate("Protocol", "Деталь (креслення)"),
               ValueOrBlank(info.part)) +
           Row(Terms::Text(Term::Note), ValueOrBlank(info.note));
}

// The operator's and the checker's signatures, at the end of the protocol.
QString SignaturesHtml() {
    const QString blank = QString::fromLatin1(kProtocolBlank);
    QString html =
        QCoreApplication::translate("Protocol", "<p class=\"section\">Підписи</p>"
                                                "<table cellspacing=\"0\" cellpadding=\"6\">");
    for (const QString& who : {QCoreApplication::translate("Protocol", "Оператор"),
                               QCoreApplication::translate("Protocol", "Перевірив")}) {
        // %2 stands twice in the template, so one argument draws the lines for both the signature
        // and the name, cut to 24 characters. The date's line is cut to 12.
        html += QCoreApplication::translate(
                    "Protocol", "<tr><td style=\"padding-right: 12px;\">%1</td><td>%2<br><span "
                                "style=\"font-size: 8pt;\">підпис</span></td><td>%2<br><span "
                                "style=\"font-size: 8pt;\">прізвище, ініціали</span></td>"
                                "<td>%3<br><span style=\"font-size: 8pt;\">дата</span></td></tr>")
                    .arg(who, blank.left(24), blank.left(12));
    }
    return html + QStringLiteral("</table>");
}

} // namespace

// Goes through UTF-8 to the other overload, so that the cutting rule exists once.
QString DocumentField(const QString& text) {
    return DocumentField(text.toStdString());
}

QString DocumentField(const std::string& text) {
    // The cut comes before the escaping. The other way round, "&amp;" would count as five
    // characters instead of one and could be cut in the middle, leaving a broken entity in the
    // document.
    return QString::fromStdString(ShortenedText(text, kDocumentFieldMaxCharacters)).toHtmlEscaped();
}

QString ReportFormulaHtml(const std::string& text, int subscriptPixels) {
    // Pairs of plain text and its markup. Matching is case-sensitive and by substring, so a new
    // key should be a sequence that ordinary sentences of the report do not contain, and it must
    // hold no character that escaping changes. The first key is D followed by the combining macron
    // U+0304, two code points.
    static const std::pair<const char*, const char*> symbols[] = {
        {"D\u0304", "<span style=\"text-decoration: overline;\">D</span>"},
        {"T налаг", "T<sub> налаг</sub>"},
        {"D налаг", "D<sub> налаг</sub>"},
        {"D нм", "D<sub> нм</sub>"},
        {"D нб", "D<sub> нб</sub>"},
        {"ε вим", "ε<sub> вим</sub>"},
        {"ε рег", "ε<sub> рег</sub>"},
        {"ε розр", "ε<sub> розр</sub>"},
        {"S факт", "S<sub> факт</sub>"},
        // The same symbols as the English texts write them.
        {"T set", "T<sub> set</sub>"},
        {"D set", "D<sub> set</sub>"},
        {"D min", "D<sub> min</sub>"},
        {"D max", "D<sub> max</sub>"},
        {"ε meas", "ε<sub> meas</sub>"},
        {"ε adj", "ε<sub> adj</sub>"},
        {"ε calc", "ε<sub> calc</sub>"},
        {"S act", "S<sub> act</sub>"},
        {"tα", "t<sub>α</sub>"},
        {"ΣDi", "ΣD<sub>i</sub>"},
        {"(Di", "(D<sub>i</sub>"},
    };
    // Escaping comes first because the replacements bring tags of their own, which would otherwise
    // be printed as text. "D нм < 5" becomes "D нм &lt; 5" and then "D<sub> нм</sub> &lt; 5".
    QString html = QString::fromStdString(text).toHtmlEscaped();
    for (const auto& [plain, set] : symbols)
        html.replace(QString::fromUtf8(plain), QString::fromUtf8(set));
    // A subscript is drawn at two thirds of its own font's size: asked for at one and a half
    // times the wanted height, it comes out at that height whatever the text's size.
    if (subscriptPixels > 0) {
        // The only "<sub>" tags present at this point come from the table, as those of the text
        // itself were escaped. Adding 1 before halving rounds up: 7 pixels ask for (21 + 1) / 2 =
        // 11, and two thirds of that is about 7.
        html.replace(
            QStringLiteral("<sub>"),
            QStringLiteral("<sub style=\"font-size: %1px;\">").arg((subscriptPixels * 3 + 1) / 2));
    }
    return html;
}

QString WorkedSolutionHeadingHtml() {
    return QCoreApplication::translate("Protocol", "<p class=\"section\">Хід розв'язку</p>");
}

QString AdviceHeadingHtml() {
    return QCoreApplication::translate("Protocol", "<p class=\"section\">Рекомендації</p>");
}

// The pointer is read only during the call and may be null. The protocol and the answer key call
// this without it and so keep the verdicts' own colours.
QString WorkedSolutionHtml(const Report& report, const QColor* grey) {
    const auto colour = [&](Rgb c) { return grey ? grey->name() : Colour(c); };
    const QString note = grey ? grey->name() : QStringLiteral("#555555");
    QString html;
    for (const ReportStep& step : report.steps) {
        // The margins are written into the paragraph itself, so the spacing does not depend on the
        // style sheet of the document that takes it in.
        html += QStringLiteral("<p style=\"margin-top: 1px; margin-bottom: 3px;\">") +
                ReportFormulaHtml(Words(step.formula, report));
        // A judged step reads "formula: result — verdict". A calculated one reads "formula =
        // substituted = result (note)", and its empty parts are dropped together with their sign
        // or brackets.
        if (step.verdict) {
            // The arg() call belongs to the last literal alone, so a percent sign in the result is
            // never taken for a place marker.
            html += QStringLiteral(": ") + Escaped(Words(step.result, report)) +
                    QStringLiteral(" — <span style=\"color: %1; font-weight: bold;\">%2</span>")
                        .arg(colour(VerdictColour(*step.verdict)),
                             Escaped(Words(step.verdict->text, report)));
        } else {
            // The substituted numbers come ready-made from the report and do not pass through
            // Words, unlike the result and the note.
            if (!step.substituted.empty())
                html += QStringLiteral(" = ") + ReportFormulaHtml(step.substituted);
            html += QStringLiteral(" = <b>") + Escaped(Words(step.result, report)) +
                    QStringLiteral("</b>");
            if (!step.note.empty())
                html +=
                    QStringLiteral(" <span style=\"color: %1; font-style: italic;\">(%2)</span>")
                        .arg(note, Escaped(Words(step.note, report)));
        }
        html += QStringLiteral("</p>");
    }
    html += QStringLiteral("<p style=\"color: %1; font-style: italic;\">%2</p>")
                .arg(note, Escaped(Words(report.note, report)));
    // A typing slip: the solution above is not a judgement of the set-up, and says so last.
    if (!report.inputCheck.empty()) {
        html += QStringLiteral("<p style=\"color: %1; font-weight: bold;\">%2</p>")
                    .arg(colour(clWarning), ReportFormulaHtml(Words(report.inputCheck, report)));
    }
    return html;
}

// Exceptions from the drawing pass straight through; WriteProtocolPdf turns them into a message
// for the user.
QImage ProtocolChart(const TSetupData& record, int surfaceKind) {
    return ComposeChart(record, surfaceKind);
}

QString ProtocolHtml(const Report& report, const ProtocolInfo& info, int chartWidth,
                     bool chartOnNewPage) {
    // The section helpers name these classes without defining them: p.line and p.verdict serve
    // ConditionsHtml, p.legend the chart's legend. Renaming one here means renaming it there.
    QString html = QStringLiteral(
        "<html><head><style>"
        "p.title { font-size: 15pt; font-weight: bold; margin-bottom: 8px; }"
        "p.section { font-size: 12pt; font-weight: bold; margin-top: 12px; margin-bottom: 4px; }"
        "p { margin-top: 1px; margin-bottom: 3px; }"
        "p.line { font-size: 12pt; margin-left: 24px; }"
        "p.verdict { margin-left: 24px; margin-bottom: 8px; }"
        ".note { color: #555555; font-style: italic; }"
        "p.legend { font-size: 9pt; margin-top: 0px; margin-bottom: 1px; }"
        "</style></head><body>");
    html += QCoreApplication::translate(
        "Protocol", "<p class=\"title\">Протокол налагодження верстата за пробними деталями</p>");
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    html += Row(QCoreApplication::translate("Protocol", "Виконавець"),
                DocumentField(report.inputs.user));
    html +=
        Row(Terms::Text(Term::DateAndTime), info.when.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
    // Only the file's name is printed, without its folders. Typed inputs have no file, and the row
    // is left out rather than shown empty.
    if (!info.inputFile.isEmpty()) {
        html += Row(QCoreApplication::translate("Protocol", "Файл вхідних даних"),
                    DocumentField(QFileInfo(info.inputFile).fileName()));
    }
    html += SetupHtml(info);
    html += QStringLiteral("</table>");
    // A non-empty reason is the only sign of a withdrawn record. The mark stands right below the
    // header table, before the inputs and results.
    if (!info.withdrawal.isEmpty()) {
        html += QCoreApplication::translate(
                    "Protocol", "<p style=\"color: %1; font-weight: bold;\">Запис відкликано: "
                                "%2</p>")
                    .arg(Colour(clRed), DocumentField(info.withdrawal));
    }
    html += InputsHtml(report);
    html += StepsHtml(report);
    html += ConditionsHtml(report);
    html += AdviceHtml(report);
    // The page break sits on the heading, so heading and picture move together.
    // ChartKeptWithHeading finds this paragraph by its text and expects the picture in the very
    // next block; the heading must read the same in both places in every language.
    html += QCoreApplication::translate(
                "Protocol", "<p class=\"section\"%1>Графічне представлення результатів</p>"
                            "<p><img src=\"%2\" width=\"%3\"></p>")
                .arg(chartOnNewPage ? QStringLiteral(" style=\"page-break-before: always;\"")
                                    : QString())
                .arg(kChartUrl)
                .arg(chartWidth);
    html += ChartLegendHtml(report);
    html += CapabilityHtml(report);
    html += SignaturesHtml();
    return html + QStringLiteral("</body></html>");
}

namespace {

// Whether the chart's heading and the chart itself lie on one page of the laid-out document (a
// document without that heading has nothing to keep together).
bool ChartKeptWithHeading(QTextDocument& document, qreal pageHeight) {
    QAbstractTextDocumentLayout* layout = document.documentLayout();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.text() !=
            QCoreApplication::translate("Protocol", "Графічне представлення результатів"))
            continue;
        // The img tag is the sole content of its paragraph, so the block after the heading is the
        // picture.
        const QTextBlock chart = block.next();
        if (!chart.isValid())
            return false;
        const QRectF heading = layout->blockBoundingRect(block);
        const QRectF picture = layout->blockBoundingRect(chart);
        // Dividing by the page height gives the page's index. With pages of 1000, a heading at 400
        // and a picture ending at 1000 give 0 and int(999 / 1000) = 0, one page. Without the 1
        // taken off, a picture that ends exactly at the page's edge would count as lying on the
        // next.
        return int(heading.top() / pageHeight) == int((picture.bottom() - 1) / pageHeight);
    }
    return true;
}

} // namespace

bool PaintDocument(QPagedPaintDevice& device, const DocumentHtml& html,
                   const QList<std::pair<QString, QImage>>& images) {
    // The page set-up comes before the painter opens the device, and the width and height read
    // below depend on it.
    SetDocumentPages(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The chart goes into a PDF as its exact pixels, not as a JPEG.
    painter.setRenderHint(QPainter::LosslessImageRendering);

    // The text is laid out with the faces' design metrics, unhinted: where a line breaks does not
    // depend on how a system's font engine rounds the glyphs' widths at the device's resolution.
    QFont font(ProtocolFamily(), 10);
    font.setHintingPreference(QFont::PreferNoHinting);
    QFont footerFont(ProtocolFamily(), 8);
    footerFont.setHintingPreference(QFont::PreferNoHinting);
    const qreal width = device.width();
    // Two lines of the footer's type are kept free at the bottom. The text is laid out on pages
    // shorter by that strip, so it cannot run into the footer.
    const qreal footer = QFontMetricsF(footerFont, &device).height() * 2;
    const qreal pageHeight = device.height() - footer;

    QTextDocument document;
    document.setUseDesignMetrics(true);
    // Ties the layout to the device's resolution, so that point sizes and the widths measured on
    // the device share one scale.
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    // A word too long for a line (a name without blanks) breaks where the line ends instead of
    // running off the page.
    QTextOption wrap = document.defaultTextOption();
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(wrap);
    // The pictures are registered before the HTML is set, so that the layout finds them by URL.
    // They serve the second setHtml as well.
    for (const auto& [url, image] : images)
        document.addResource(QTextDocument::ImageResource, QUrl(url), image);
    // Image sizes in the document are screen pixels (96 per inch), scaled to the device: the
    // chart fills the text's width, its bitmap scaled as a whole, never resampled here.
    const int imageWidth = int(width * 96 / device.logicalDpiX());
    // The chart follows the text before it on the same page when it fits there with its heading,
    // else it opens the next page with what follows it.
    document.setPageSize(QSizeF(width, pageHeight));
    // On a text 9000 device units wide at 1200 dots per inch the callback gets 9000 * 96 / 1200 =
    // 720 as the width.
    document.setHtml(html(imageWidth, false));
    // The second call replaces the whole first layout, so the callback must be able to run twice
    // and give the same content apart from the break.
    if (!ChartKeptWithHeading(document, pageHeight))
        document.setHtml(html(imageWidth, true));

    // Counted after the final layout, since each footer names the total.
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        // Opening the painter already started the first page; a new one is requested only before
        // each later page.
        if (page > 0 && !device.newPage())
            return false;
        // Page index 2 with a height of 1000 shifts the document up by 2000 and draws its strip
        // from 2000 to 3000. Restoring afterwards puts the footer back into the page's own
        // coordinates.
        painter.save();
        painter.translate(0, -page * pageHeight);
        document.drawContents(&painter, QRectF(0, page * pageHeight, width, pageHeight));
        painter.restore();

        painter.setFont(footerFont);
        painter.setPen(QColor(85, 85, 85));
        const QRectF foot(0, pageHeight, width, footer);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignBottom,
                         QStringLiteral("%1 %2").arg(QString::fromLatin1(kProgramName),
                                                     QString::fromLatin1(kProgramVersion)));
        painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom, Terms::PageOf(page + 1, pages));
    }
    // Ending explicitly reports a failure at the close of the document, which the painter's
    // destructor would swallow.
    return painter.end();
}

bool PaintProtocol(QPagedPaintDevice& device, const Report& report, const QImage& chart,
                   const ProtocolInfo& info) {
    // The callback holds report and info by reference, which is enough because PaintDocument
    // finishes with it before it returns.
    return PaintDocument(device,
                         [&](int chartWidth, bool chartOnNewPage) {
                             return ProtocolHtml(report, info, chartWidth, chartOnNewPage);
                         },
                         {{kChartUrl, chart}});
}

bool WriteDocumentPdf(const QString& path, const QString& title, const DocumentHtml& html,
                      const QList<std::pair<QString, QImage>>& images, QString* error) {
    // The whole document is made in memory first, then written through a save file: a full disk
    // leaves the old file as it was instead of a cut one.
    const QByteArray pdf = MakePdf(
        title, [&](QPagedPaintDevice& writer) { return PaintDocument(writer, html, images); });
    // An empty array is how a failed painting shows here; nothing has been written at the path
    // yet. `error` may be null, and then only the return value tells.
    if (pdf.isEmpty()) {
        if (error)
            *error = Terms::CannotWriteFile(path);
        return false;
    }
    return WriteFileSafely(path, pdf, error);
}

bool WriteProtocolPdf(const Report& report, const ProtocolInfo& info, const QString& path,
                      QString* error) {
    // Returns false itself, so that each early exit sets the message and leaves in one statement.
    const auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    // Checked before the chart is drawn, so a run without results reaches neither the drawing nor
    // the file.
    if (!report.complete)
        return fail(QCoreApplication::translate("Protocol",
                                                "Протокол можна зберегти лише після розрахунку."));
    QImage chart;
    // The chart is drawn before any output starts: when it fails, the user gets the reason and the
    // file at the path stays as it was.
    try {
        chart = ProtocolChart(report.record, report.surfaceKind);
    } catch (const std::exception& e) {
        return fail(Terms::ChartNotDrawn(QString::fromUtf8(e.what())));
    }
    return WriteDocumentPdf(
        path,
        QCoreApplication::translate("Protocol",
                                    "Протокол налагодження верстата за пробними деталями"),
        [&](int chartWidth, bool chartOnNewPage) {
            return ProtocolHtml(report, info, chartWidth, chartOnNewPage);
        },
        {{kChartUrl, chart}}, error);
}
