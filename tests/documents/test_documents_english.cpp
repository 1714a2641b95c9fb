// The documents in English: the protocol and the period report laid out with the English catalogues
// of the documents and of the shared terms loaded (compiled from the tree's .ts files into
// KELVORN_ENGLISH_QM_DIR by the test's build), against the same documents in Ukrainian, which the
// catalogues leave untouched once they are removed.

#include "core/Calculation.h"
#include "core/Report.h"
#include "documents/PeriodReport.h"
#include "documents/Protocol.h"
#include "documents/VariantSet.h"
#include "tests/documents/ProtocolTestData.h"
#include "tests/journal/JournalTestData.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// The date is fixed and the calculation is run again on each call, so two results can differ only
// through the translators installed at that moment, including any texts made while the report is
// built.
QString ProtocolOfTheExample() {
    const CalculationInput input = ProtocolInput();
    const Report report = BuildReport(input, RunCalculation(TSetupData{}, input, ","), ",");
    return ProtocolHtml(report, {QDateTime(QDate(2026, 12, 15), QTime(9, 30)), QString()}, 600);
}

// Three records, each with one row holding a single cell to match the single header. The total of
// 3 is what periodReport looks for as "Records: 3".
PeriodReportData PeriodData() {
    PeriodReportData data;
    data.period = QStringLiteral("01.03.2026 – 31.03.2026");
    data.filter = QStringLiteral("—");
    data.made = SampleTime(0);
    data.headers = {QStringLiteral("D̄")};
    // Counts down, so the sample times are given in the order 74, 37, 0.
    for (int i = 2; i >= 0; --i) {
        JournalRecord r =
            SampleRecord(i, QStringLiteral("16K20"), QStringLiteral("40h9"), SampleTime(i * 37));
        data.records.append(r);
        data.rows.push_back({{QString::number(r.dSer, 'f', 3)}});
    }
    data.total = data.records.size();
    return data;
}

// The "-" argument makes pdftotext write to standard output. A timeout or a non-zero exit code
// gives an empty text. The callers look for expected words before they look for absent ones, so an
// empty text fails there and does not pass as free of Ukrainian.
QString PdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// The installed translators are state of the whole application, shared by all the tests here. Qt's
// check macros return from the test function when they fail, so each test makes its English
// document, removes the translators, and only then checks the result. A check placed between the
// two steps could leave English on for the tests that follow.
class DocumentsInEnglish : public QObject {
    Q_OBJECT

    QTranslator englishCatalogue;
    // The application keeps only pointers to installed translators, so both are members that live
    // as long as the test object.
    QTranslator terms;

    // True only if both catalogues were switched. Removing a translator that is not installed
    // returns false, so the checked call with false also confirms that English was on until then.
    bool InEnglish(bool on) {
        if (on)
            return QCoreApplication::installTranslator(&englishCatalogue) &&
                   QCoreApplication::installTranslator(&terms);
        return QCoreApplication::removeTranslator(&englishCatalogue) &&
               QCoreApplication::removeTranslator(&terms);
    }

private slots:
    // QtTest runs this once before the tests and runs none of them if it fails, so a missing
    // catalogue is reported here and not as a series of untranslated texts.
    void initTestCase() {
        QVERIFY(englishCatalogue.load(QStringLiteral("documents_en"),
                                      QStringLiteral(KELVORN_ENGLISH_QM_DIR)));
        QVERIFY(terms.load(QStringLiteral("texts_en"), QStringLiteral(KELVORN_ENGLISH_QM_DIR)));
    }

    // Each text of the protocol in its language; the Ukrainian protocol is the same before and
    // after an English one.
    void protocol_data() {
        QTest::addColumn<QString>("ukrainian");
        QTest::addColumn<QString>("english");
        // The protocol test runs once for each row, and the English text doubles as the row's name
        // in the test output.
        const auto row = [](const char* uk, const char* en) {
            QTest::newRow(en) << QString::fromUtf8(uk) << QString::fromUtf8(en);
        };
        row("Протокол налагодження верстата за пробними деталями",
            "Protocol of setting up a machine by test parts");
        // The angle brackets tie a short phrase to the whole text of an element. Without them the
        // checks for absence could trip over the same words inside a longer sentence.
        row(">Вхідні дані<", ">Input data<");
        row("Ціна поділки вимірювального інструмента c", "Instrument division value c");
        // The input table's row; the worked solution is the report's, in its own words.
        row(">D<sub> нм</sub></td>", ">D<sub> min</sub></td>");
        row("Виміряні діаметри пробних деталей, мм:", "Measured diameters of the test parts, mm:");
        row(">Якість і точність налагоджування<", ">Set-up quality and accuracy<");
        row("Графічне представлення результатів", "Graphical presentation of results");
        row(">Підписи<", ">Signatures<");
        row("прізвище, ініціали", "surname, initials");
    }
    void protocol() {
        QFETCH(QString, ukrainian);
        QFETCH(QString, english);
        const QString before = ProtocolOfTheExample();
        QVERIFY(InEnglish(true));
        const QString inEnglish = ProtocolOfTheExample();
        QVERIFY(InEnglish(false));
        // Compared first: a protocol made after the English one must equal the earlier one to the
        // character, which shows that nothing English was kept.
        QCOMPARE(ProtocolOfTheExample(), before);
        QVERIFY(before.contains(ukrainian));
        // Each phrase must be missing from the other language's protocol, so a text that appears
        // in both, or is translated in one place only, fails.
        QVERIFY(!before.contains(english));
        QVERIFY2(inEnglish.contains(english), qPrintable(inEnglish));
        QVERIFY(!inEnglish.contains(ukrainian));
    }

    // The surface and the method are the run's stored list items: an English protocol names them
    // in English in its input table and its worked solution, a Ukrainian one as they are stored.
    void listItems_data() {
        QTest::addColumn<QString>("ukrainian");
        QTest::addColumn<QString>("english");
        const auto row = [](const char* uk, const char* en) {
            QTest::newRow(en) << QString::fromUtf8(uk) << QString::fromUtf8(en);
        };
        row("<td>зовнішня</td>", "<td>external</td>");
        // The number keeps its decimal comma in English, because the report is built with "," as
        // separator whatever the language.
        row("<td>за лімбом, ціна поділки 0,05 мм</td>",
            "<td>by the dial, division value 0,05 mm</td>");
        // No cell tags here: this phrase is looked for in the running text of the worked solution,
        // while the two rows above match cells of the input table.
        row("з таблиці: за лімбом, ціна поділки 0,05",
            "from the table: by the dial, division value 0,05");
    }
    void listItems() {
        QFETCH(QString, ukrainian);
        QFETCH(QString, english);
        const QString before = ProtocolOfTheExample();
        QVERIFY(InEnglish(true));
        const QString inEnglish = ProtocolOfTheExample();
        QVERIFY(InEnglish(false));
        QVERIFY2(before.contains(ukrainian), qPrintable(before));
        QVERIFY2(inEnglish.contains(english), qPrintable(inEnglish));
        // Looks for all five stored names on each row, not just the row's own, so a name left
        // untranslated elsewhere in the protocol is found too.
        for (const char* item :
             {"зовнішня", "внутрішня", "за лімбом", "за індикаторним упором", "за жорстким упором"})
            QVERIFY2(!inEnglish.contains(QString::fromUtf8(item)), item);
    }

    // Exercise variants made in English: the sheets name the surface and the method in English,
    // the input files keep the stored Ukrainian values.
    void variantItems() {
        // Asked before the translators are installed, since skipping leaves the function at once.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed: scripts/install-deps.sh installs it");
        // The folder and its files are deleted when this goes out of scope, so they are read
        // within the test.
        QTemporaryDir dir;
        variants::Options options;
        options.count = 4;
        // A shaft code and a hole code: the checks below need both an external and an internal
        // surface among the four variants.
        options.codes = {"40 h11", "50 H11"};
        QStringList written;
        QString error;
        QVERIFY(InEnglish(true));
        // The result is kept and checked only after the translators are removed, so that a failure
        // to write does not leave English on.
        const bool made = WriteVariantSet(options, dir.path(), &written, &error);
        QVERIFY(InEnglish(false));
        QVERIFY2(made, qPrintable(error));
        const QStringList items{
            QStringLiteral("зовнішня"), QStringLiteral("внутрішня"), QStringLiteral("за лімбом"),
            QStringLiteral("за індикаторним упором"), QStringLiteral("за жорстким упором")};
        QString sheets;
        QString inputs;
        // The paths are told apart by their endings: the text of the sheets and the contents of
        // the input files are joined separately, because opposite languages are expected in them.
        for (const QString& path : written) {
            if (path.endsWith(QStringLiteral(".pdf"))) {
                sheets += PdfText(path);
            } else if (path.endsWith(QStringLiteral(".kelvorn.json"))) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                inputs += QString::fromUtf8(file.readAll());
            }
        }
        QVERIFY2(sheets.contains(QStringLiteral("external")) &&
                     sheets.contains(QStringLiteral("internal")),
                 qPrintable(sheets));
        // Which method a variant gets is the generator's choice, so either the dial or a stop will
        // do.
        QVERIFY2(sheets.contains(QStringLiteral("by the dial")) ||
                     sheets.contains(QStringLiteral("stop")),
                 qPrintable(sheets));
        for (const QString& item : items)
            QVERIFY2(!sheets.contains(item), qPrintable(item));
        // The space after the colon is part of the match, so this also depends on how the JSON is
        // laid out.
        QVERIFY2(inputs.contains(QStringLiteral("\"surface\": \"зовнішня\"")) &&
                     inputs.contains(QStringLiteral("\"surface\": \"внутрішня\"")),
                 qPrintable(inputs));
    }

    // The period report's own texts in English on its pages.
    void periodReport() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed: scripts/install-deps.sh installs it");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("report.pdf"));
        QVERIFY(InEnglish(true));
        QString error;
        const bool written = WritePeriodReportPdf(path, PeriodData(), &error);
        QVERIFY(InEnglish(false));
        QVERIFY2(written, qPrintable(error));
        const QString text = PdfText(path);
        // "Page 1 of" stops before the total, so the check does not depend on how many pages the
        // report takes.
        for (const char* expected : {"Set-up report for a period", "Period: ", "Records: 3",
                                     "Machines", "Median Cpk", "Set-up trend", "Page 1 of"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Звіт")), qPrintable(text));
    }
};

// Supplies main and the application object that the translators are installed on.
QTEST_MAIN(DocumentsInEnglish)
#include "test_documents_english.moc"
