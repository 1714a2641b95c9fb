/*
 * Builds the papers for a set of exercise variants: a task sheet for one variant and an answer key
 * for a list of them, and turns such HTML into a PDF with a fixed creation date. Both papers take
 * their input data from GivenHtml, so student and teacher see the same figures, and the key adds
 * the worked solution and advice in the protocol's form. The HTML is complete before
 * ReproduciblePdf is called, which paints it through PaintDocument and then overwrites the date in
 * the finished bytes.
 */
#include "documents/VariantDocuments.h"

#include "documents/PdfPages.h"
#include "documents/Protocol.h"
#include "texts/CoreTexts.h"
#include "texts/Terms.h"

#include <QCoreApplication>

namespace {

// Opens html and body as well as holding the styles, so each document that starts with it has to
// append the closing tags itself.
const char* const kStyle =
    "<html><head><style>"
    "p.title { font-size: 15pt; font-weight: bold; margin-bottom: 8px; }"
    "p.section { font-size: 12pt; font-weight: bold; margin-top: 12px; margin-bottom: 4px; }"
    "p { margin-top: 1px; margin-bottom: 3px; }"
    "li { margin-bottom: 3px; }"
    "</style></head><body>";

QString Escaped(const std::string& text) {
    return QString::fromStdString(text).toHtmlEscaped();
}

QString Row(const QString& name, const QString& value) {
    return QStringLiteral("<tr><td style=\"padding-right: 12px;\">%1</td><td>%2</td></tr>")
        .arg(name, value);
}

// Plain decimal digits without group separators, whatever the system's locale, so the sheet and
// the key print one seed alike.
QString Seed(std::uint64_t seed) {
    return QString::number(seed);
}

// The given data: the drawing, the surface, the instrument, the method and the measured diameters.
QString GivenHtml(const VariantSolution& s) {
    const variants::Variant& v = s.variant;
    // Method and division are escaped one by one before they are joined, because Row puts its
    // value in as HTML.
    QString method = s.method.toHtmlEscaped();
    if (!s.division.isEmpty())
        method = Terms::MethodWithDivision(method, s.division.toHtmlEscaped());
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    // The limits are passed on unescaped, since ReportFormulaHtml escapes its whole text. The code
    // stands outside that call and so needs Escaped.
    html += Row(QCoreApplication::translate("VariantDocuments", "Розмір за кресленням"),
                QStringLiteral("Ø") + Escaped(v.code) + QStringLiteral(": ") +
                    ReportFormulaHtml(
                        Terms::Limits(QString::fromStdString(v.dNm), QString::fromStdString(v.dNb))
                            .toStdString()));
    html += Row(Terms::Text(Term::Surface), s.surface.toHtmlEscaped());
    html += Row(Terms::Text(Term::DivisionValueC), Terms::Millimetres(Escaped(v.c)));
    html += Row(Terms::Text(Term::PositioningMethod), method);
    html += QStringLiteral("</table>");
    html += QCoreApplication::translate("VariantDocuments",
                                        "<p>Виміряні діаметри пробних деталей (n = %1), мм:</p>"
                                        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                                        "style=\"border-collapse: collapse;\"><tr>")
                .arg(v.parts.size());
    // Headings and values are separate rows over the same list, so the order of v.parts decides
    // which diameter stands under which index, counted from 1.
    for (std::size_t i = 0; i < v.parts.size(); ++i)
        html += QStringLiteral("<th>D<sub>%1</sub></th>").arg(i + 1);
    html += QStringLiteral("</tr><tr>");
    for (const std::string& d : v.parts)
        html += QStringLiteral("<td align=\"center\">%1</td>").arg(Escaped(d));
    return html + QStringLiteral("</tr></table>");
}

} // namespace

// Reads only the given data of the solution and never s.report, which keeps the answers off the
// student's sheet.
QString TaskSheetHtml(const VariantSolution& s, int count, std::uint64_t seed) {
    QString html = QString::fromUtf8(kStyle);
    html += QCoreApplication::translate(
        "VariantDocuments",
        "<p class=\"title\">Завдання: налагодження верстата за пробними деталями</p>");
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"2\">");
    html += Row(QCoreApplication::translate("VariantDocuments", "Варіант"),
                QCoreApplication::translate("VariantDocuments", "%1 з %2").arg(s.label).arg(count));
    html += Row(QCoreApplication::translate("VariantDocuments", "Насіння"), Seed(seed));
    html += Row(QCoreApplication::translate("VariantDocuments", "Студент"),
                QStringLiteral("______________________________"));
    html += QStringLiteral("</table>");
    html +=
        QCoreApplication::translate("VariantDocuments", "<p class=\"section\">Вхідні дані</p>") +
        GivenHtml(s);
    html +=
        QCoreApplication::translate("VariantDocuments", "<p class=\"section\">Обчисліть</p><ol>");
    // The macro only marks the strings for translation; the lookup happens in the loop below,
    // under the same context name. The ol element numbers the items by their order here, and the
    // closing punctuation fits that order, with the full stop on the last.
    const char* const items[] = {
        QT_TRANSLATE_NOOP("VariantDocuments", "допуск T, мм (3 знаки після коми);"),
        QT_TRANSLATE_NOOP("VariantDocuments",
                          "середньоквадратичне відхилення S = 0,1·T, мм (4 знаки);"),
        QT_TRANSLATE_NOOP("VariantDocuments", "похибку вимірювання ε вим, мм (3 знаки);"),
        QT_TRANSLATE_NOOP("VariantDocuments", "похибку розрахунку ε розр = S / √n, мм (4 знаки);"),
        QT_TRANSLATE_NOOP("VariantDocuments", "допуск на налагодження T налаг, мм (3 знаки);"),
        QT_TRANSLATE_NOOP("VariantDocuments", "налагоджувальний розмір D налаг, мм (3 знаки);"),
        QT_TRANSLATE_NOOP("VariantDocuments", "середній розмір пробних деталей D̄, мм (3 знаки);"),
        QT_TRANSLATE_NOOP(
            "VariantDocuments",
            "перевірте якість налагоджування: D налаг − T налаг ≤ D̄ ≤ D налаг + T налаг "
            "(так / ні);"),
        QT_TRANSLATE_NOOP(
            "VariantDocuments",
            "перевірте точність налагоджування за критерієм Стьюдента: t < tα, t — 3 знаки "
            "(так / ні);"),
        QT_TRANSLATE_NOOP(
            "VariantDocuments",
            "дайте рекомендацію: на скільки перемістити різець по радіусу, мм (3 знаки; «+» — від "
            "осі деталі, «−» — до осі), і на скільки поділок пристрою регулювання; коли обидві "
            "умови виконуються — що налагодження прийнято."),
    };
    // Items are plain text, not HTML. In "t < tα" the sign becomes "&lt;" and the α a subscript,
    // both done by ReportFormulaHtml after the translation.
    for (const char* item : items)
        html +=
            QStringLiteral("<li>") +
            ReportFormulaHtml(QCoreApplication::translate("VariantDocuments", item).toStdString()) +
            QStringLiteral("</li>");
    html += QStringLiteral("</ol>");
    return html + QStringLiteral("</body></html>");
}

QString AnswerKeyHtml(const QList<VariantSolution>& solutions, std::uint64_t seed) {
    QString html = QString::fromUtf8(kStyle);
    // Each variant starts a page, but a break before the first would risk an empty page at the
    // front.
    bool first = true;
    for (const VariantSolution& s : solutions) {
        // The total is the length of the list, whereas the task sheet is told its count; the two
        // papers agree only when the key gets the whole set.
        html +=
            QCoreApplication::translate(
                "VariantDocuments",
                "<p class=\"title\"%1>Відповіді: варіант %2 з %3 (насіння %4)</p>")
                .arg(first ? QString() : QStringLiteral(" style=\"page-break-before: always;\""))
                .arg(s.label)
                .arg(solutions.size())
                .arg(Seed(seed));
        first = false;
        html += GivenHtml(s);
        // Called without a grey colour, so the verdicts keep their own colours as in the protocol.
        html += WorkedSolutionHeadingHtml() + WorkedSolutionHtml(s.report);
        html += AdviceHeadingHtml();
        for (const QString& line : CoreTexts::Advice(s.report))
            html += QStringLiteral("<p>") + ReportFormulaHtml(line.toStdString()) +
                    QStringLiteral("</p>");
    }
    return html + QStringLiteral("</body></html>");
}

// The callback ignores the width and the page-break flag, as the HTML is ready and no images are
// passed. If making the PDF fails and gives an empty array, the search below finds nothing and the
// empty array is returned.
QByteArray ReproduciblePdf(const QString& title, const QString& html) {
    QByteArray pdf = MakePdf(title, [&](QPagedPaintDevice& writer) {
        return PaintDocument(writer, [&](int, bool) { return html; }, {});
    });
    // The writer dates the document with the clock: every digit of that date becomes one of
    // 1 January 2000, 00:00 UTC, in place, so that no offset of the file's index moves.
    static const QByteArray key = "/CreationDate (D:";
    static const QByteArray fixed = "20000101000000";
    // Every occurrence of the key is treated, and the search resumes one byte further on, so it
    // always ends.
    for (qsizetype at = pdf.indexOf(key); at >= 0; at = pdf.indexOf(key, at + 1)) {
        qsizetype i = at + key.size();
        // The first 14 digits take the fixed date and later ones, those of the time zone, become
        // 0, while signs and quotes stay: 20240315143052+02'00' turns into 20000101000000+00'00'.
        // The loop stops at the closing bracket or at the end of the data.
        for (int digit = 0; i < pdf.size() && pdf[i] != ')'; ++i) {
            if (pdf[i] >= '0' && pdf[i] <= '9')
                pdf[i] = digit < fixed.size() ? fixed[digit++] : '0';
        }
    }
    return pdf;
}
