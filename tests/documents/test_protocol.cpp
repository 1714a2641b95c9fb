// The protocol as a PDF, read back with poppler-utils: its text carries the report's texts, the
// chart is one embedded image of its full bitmap, and every font is embedded.

#include "documents/Protocol.h"
#include "files/InputFile.h"
#include "tests/documents/ProtocolTestData.h"
#include "tests/support/PinnedLanguage.h"
#include "texts/CoreTexts.h"

#include <QDir>
#include <QFile>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(CalculationInput)

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Whitespace as one blank: lines of the document wrap where the page ends.
QString Simplified(const QString& text) {
    return text.simplified();
}

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// A message of the core in the catalogue's source words, numbers with a decimal comma.
QString Text(const Message& message) {
    return CoreTexts::Text(message, ",");
}

QString Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A manual page's text as man shows it, in one line: the font macros' words joined as they set
// them (.BR, .IR, .BI and the like alternate fonts without a blank between), "\\-" as "-".
QString ManualText(const QString& roff) {
    static const QRegularExpression argument(QStringLiteral("\"([^\"]*)\"|(\\S+)"));
    QStringList lines;
    for (const QString& line : roff.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1Char('.'))) {
            lines << line;
            continue;
        }
        const QString macro = line.section(QLatin1Char(' '), 0, 0);
        QStringList words;
        for (const QRegularExpressionMatch& match :
             argument.globalMatch(line.section(QLatin1Char(' '), 1)))
            words << (match.hasCaptured(1) ? match.captured(1) : match.captured(2));
        if (macro == QLatin1String(".B") || macro == QLatin1String(".I"))
            lines << words.join(QLatin1Char(' '));
        else if (macro.size() == 3 && QStringLiteral("BIR").contains(macro.at(1)))
            lines << words.join(QString());
        else
            lines << QString(); // a paragraph or a heading: a break
    }
    return lines.join(QLatin1Char(' '))
        .replace(QStringLiteral("\\-"), QStringLiteral("-"))
        .simplified();
}

// The text after the last `marker` in `text`, up to `end`.
QString After(const QString& text, const QString& marker, const QString& end) {
    const qsizetype at = text.lastIndexOf(marker);
    if (at < 0)
        return QString();
    return text.mid(at + marker.size()).section(end, 0, 0);
}

// The program run from a console with no display, and with `fonts` as its font configuration.
QProcess::ExitStatus RunProgram(QProcess& program, const QStringList& arguments,
                                const QString& fonts = QString()) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("uk_UA.UTF-8"));
    if (!fonts.isEmpty())
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), fonts);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELVORN_PROGRAM), PinnedLanguage(arguments));
    if (!program.waitForFinished(60000))
        return QProcess::CrashExit;
    return program.exitStatus();
}

} // namespace

class TestProtocol : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void pdfContents_data();
    void pdfContents();
    void chartIsTheWholeBitmap();
    void chartLegendAndPages_data();
    void chartLegendAndPages();
    void incompleteRunWritesNothing();
    void unwritablePath();
    void commandLine();
    void commandLineNeedsWhatTheHelpSays();
    void carriedFacesWinOverTheSystems();
    void setupAndSignatures_data();
    void setupAndSignatures();
    void commandLineNamesTheRecordedSetup();
    void overlongFieldsAreCutVisibly_data();
    void overlongFieldsAreCutVisibly();

private:
    QTemporaryDir folder;
};

void TestProtocol::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed: scripts/install-deps.sh installs it");
    QVERIFY(folder.isValid());
}

void TestProtocol::pdfContents_data() {
    QTest::addColumn<CalculationInput>("input");
    QTest::newRow("default example") << ProtocolInput();
    QTest::newRow("failing set-up") << ProtocolInput(kFailingParts);
}

void TestProtocol::pdfContents() {
    QFETCH(CalculationInput, input);
    const CalculationOutcome outcome = RunCalculation(TSetupData{}, input, ",");
    const Report report = BuildReport(input, outcome, ",");
    const QString path = folder.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
    QString error;
    QVERIFY2(WriteProtocolPdf(report,
                              {QDateTime(QDate(2026, 12, 15), QTime(9, 30)),
                               QStringLiteral("/home/student/lab3.kelvorn.json")},
                              path, &error),
             qPrintable(error));

    const QString text = Simplified(Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    QVERIFY(!text.isEmpty());
    QStringList expected{
        "Протокол налагодження верстата за пробними деталями",
        Text(input.user),
        "15.12.2026 09:30",
        "lab3.kelvorn.json",
        "T = D нб − D нм = 40 − 39,84 = 0,160 мм",
        Text(outcome.qualityLine),
        Text(outcome.accuracyLine),
        Text(outcome.quality.text),
        Text(outcome.accuracy.text),
        "Kelvorn 1.1.0",
        "Сторінка 1 з 2",
        "Сторінка 2 з 2",
    };
    // Every result as the main window shows it, without its "= ".
    for (const Message& result :
         {outcome.toleranceText, outcome.standardDeviationText, outcome.measurementErrorText,
          outcome.calculationErrorText, outcome.setupToleranceText, outcome.setupSizeText,
          outcome.meanSizeText})
        expected << Text(result).mid(2);
    for (const std::string& d : report.inputs.d)
        expected << Text(d);
    for (const Message& line : report.advice)
        expected << Simplified(Text(line).replace(QStringLiteral("D\u0304"), QStringLiteral("D")));
    for (const ReportWarning& warning : report.warnings)
        expected << Simplified(Text(warning.text).replace(QStringLiteral("D\u0304"), "D"));
    for (const QString& part : expected)
        QVERIFY2(text.contains(Simplified(part)), qPrintable(part));

    if (!report.accepted) {
        QVERIFY(text.contains(QStringLiteral("Це 2 поділки лімба")));
    }

    // The fonts travel inside the file.
    const QStringList fonts = Run(QStringLiteral("pdffonts"), {path}).split('\n').mid(2);
    int embedded = 0;
    for (const QString& line : fonts) {
        if (line.trimmed().isEmpty())
            continue;
        QVERIFY2(line.contains(QStringLiteral("TrueType")), qPrintable(line));
        QVERIFY2(
            line.contains(QRegularExpression(QStringLiteral("\\byes\\s+\\S+\\s+\\S+\\s+\\d+"))),
            qPrintable(line));
        ++embedded;
    }
    QVERIFY(embedded > 0);
}

void TestProtocol::chartIsTheWholeBitmap() {
    const CalculationInput input = ProtocolInput();
    const Report report = BuildReport(input, RunCalculation(TSetupData{}, input, ","), ",");
    const QString path = folder.filePath(QStringLiteral("chart.pdf"));
    QVERIFY(WriteProtocolPdf(report, {QDateTime::currentDateTime(), QString()}, path, nullptr));

    // One image, the chart's 1200 x 650 pixels, stored losslessly.
    QStringList images = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                             .split('\n', Qt::SkipEmptyParts)
                             .mid(2);
    QCOMPARE(images.size(), 1);
    const QStringList columns = images.first().simplified().split(' ');
    QCOMPARE(columns.at(3), QStringLiteral("1200"));
    QCOMPARE(columns.at(4), QStringLiteral("650"));
    QCOMPARE(columns.at(8), QStringLiteral("image")); // not "jpeg"

    // The drawn chart is the bitmap the chart window shows: the background with the set-up on it.
    const QImage chart = ProtocolChart(report.record, report.surfaceKind);
    QCOMPARE(chart.size(), QSize(1200, 650));
    const QImage background = QImage(QStringLiteral(":/chart/chart_background.png"))
                                  .convertToFormat(QImage::Format_RGB32);
    QVERIFY(chart.convertToFormat(QImage::Format_RGB32) != background);

    // The extracted image holds the same pixels.
    QVERIFY(QProcess::execute(QStringLiteral("pdfimages"),
                              {QStringLiteral("-png"), path, folder.filePath("img")}) == 0);
    const QImage extracted = QImage(folder.filePath(QStringLiteral("img-000.png")))
                                 .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(extracted, chart.convertToFormat(QImage::Format_RGB32));
}

void TestProtocol::chartLegendAndPages_data() {
    QTest::addColumn<CalculationInput>("input");
    QTest::newRow("default example") << ProtocolInput();
    QTest::newRow("failing set-up") << ProtocolInput(kFailingParts);
}

// Under the chart a legend says what its marks are; the chart shares a page with what comes
// before it when it fits there, else it fills the next page with its legend and the capability
// figures, never leaving that page mostly empty.
void TestProtocol::chartLegendAndPages() {
    QFETCH(CalculationInput, input);
    const Report report = BuildReport(input, RunCalculation(TSetupData{}, input, ","), ",");
    QCOMPARE(report.chartLegend.size(), std::size_t(4));
    QVERIFY(!report.capabilityLines.empty());
    const QString path = folder.filePath(
        QStringLiteral("pages-%1.pdf").arg(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(WriteProtocolPdf(report, {QDateTime::currentDateTime(), QString()}, path, nullptr));

    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    const int pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info).captured(1).toInt();
    QVERIFY(pages >= 1);
    // The page with the chart carries its heading, the legend and the capability figures.
    const QString last = QString::number(pages);
    const QString text = Simplified(
        Run(QStringLiteral("pdftotext"),
            {QStringLiteral("-f"), last, QStringLiteral("-l"), last, path, QStringLiteral("-")}));
    QVERIFY2(text.contains(QStringLiteral("Графічне представлення результатів")), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Умовні позначення")));
    for (const Message& line : report.chartLegend)
        QVERIFY2(text.contains(Simplified(Text(line))), qPrintable(Text(line)));
    for (const Message& line : report.capabilityLines)
        QVERIFY2(text.contains(Simplified(Text(line).replace(QStringLiteral("D\u0304"), "D"))),
                 qPrintable(Text(line)));
    const QStringList images = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                   .split('\n', Qt::SkipEmptyParts)
                                   .mid(2);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().simplified().split(' ').at(0), last);

    // Drawn at a low resolution, the chart's page is inked well past its middle.
    if (pages > 1) {
        const QString prefix = folder.filePath(
            QStringLiteral("page-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
        QCOMPARE(
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("20"), QStringLiteral("-f"),
                               last, QStringLiteral("-l"), last, QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), path, prefix}),
            0);
        const QImage page =
            QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!page.isNull());
        // Above the footer (the last 8 % of the page).
        int lowestInk = 0;
        for (int y = 0; y < page.height() * 92 / 100; ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (qGray(page.pixel(x, y)) < 160) {
                    lowestInk = y;
                    break;
                }
            }
        }
        QVERIFY2(lowestInk > page.height() / 2,
                 qPrintable(
                     QStringLiteral("ink ends at row %1 of %2").arg(lowestInk).arg(page.height())));
    }
}

void TestProtocol::incompleteRunWritesNothing() {
    CalculationInput input = ProtocolInput();
    input.c.text = "x";
    const Report report = BuildReport(input, RunCalculation(TSetupData{}, input, ","), ",");
    const QString path = folder.filePath(QStringLiteral("none.pdf"));
    QString error;
    QVERIFY(!WriteProtocolPdf(report, {}, path, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void TestProtocol::unwritablePath() {
    const CalculationInput input = ProtocolInput();
    const Report report = BuildReport(input, RunCalculation(TSetupData{}, input, ","), ",");
    QString error;
    QVERIFY(!WriteProtocolPdf(report, {}, folder.filePath(QStringLiteral("no/such/folder/p.pdf")),
                              &error));
    QVERIFY2(error.contains(QStringLiteral("no/such/folder/p.pdf")), qPrintable(error));
}

void TestProtocol::commandLine() {
    // kelvorn --batch FILE --protocol OUT.pdf, without a display: the same document.
    const QString path = folder.filePath(QStringLiteral("batch.pdf"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Numbers are written with the locale's decimal separator.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("uk_UA.UTF-8"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(KELVORN_PROGRAM),
                  PinnedLanguage({QStringLiteral("--batch"), QStringLiteral(KELVORN_EXAMPLE),
                                  QStringLiteral("--protocol"), path}));
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 0);
    const QString text = Simplified(Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    for (const char* part :
         {"Оператор", "example.kelvorn.json", "T = D нб − D нм = 40 − 39,84 = 0,160 мм",
          "39,858 < 39,925 < 39,979", "Налагодження прийнято: можна обробляти партію."})
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);

    // Two files and one protocol: refused, nothing written.
    const QString refused = folder.filePath(QStringLiteral("two.pdf"));
    program.start(
        QStringLiteral(KELVORN_PROGRAM),
        PinnedLanguage({QStringLiteral("--batch"), QStringLiteral(KELVORN_EXAMPLE),
                        QStringLiteral(KELVORN_EXAMPLE), QStringLiteral("--protocol"), refused}));
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitCode(), 2);
    QVERIFY(!QFile::exists(refused));
}

// What --help says --protocol needs is what it needs: one file, with or without --batch, a complete
// run, no display and no installed fonts. The help, the manual pages and the README say it in the
// same words.
void TestProtocol::commandLineNeedsWhatTheHelpSays() {
    QProcess program;
    QCOMPARE(RunProgram(program, {QStringLiteral("--help")}), QProcess::NormalExit);
    const QString help = QString::fromUtf8(program.readAllStandardOutput()).simplified();
    const QString said =
        After(help, QStringLiteral("--protocol <ФАЙЛ.pdf> "), QStringLiteral(" --limits"));
    QVERIFY2(said.startsWith(QStringLiteral("Лише з одним файлом, з --batch або без: записати "
                                            "протокол налагодження в PDF, коли розрахунок "
                                            "завершено")),
             qPrintable(help));
    const QString ukrainian =
        ManualText(Contents(QStringLiteral(KELVORN_SOURCE_DIR "/resources/linux/kelvorn.uk.1")));
    QVERIFY2(ukrainian.contains(said), qPrintable(said));
    const QString english =
        ManualText(Contents(QStringLiteral(KELVORN_SOURCE_DIR "/resources/linux/kelvorn.1")));
    const QString sentence =
        After(english, QStringLiteral("--protocol OUT.pdf "), QStringLiteral(" -h, --help"));
    QVERIFY2(sentence.startsWith(QStringLiteral("With exactly one FILE, with or without --batch: "
                                                "write the set-up protocol as PDF")),
             qPrintable(english));
    QString readme = Contents(QStringLiteral(KELVORN_SOURCE_DIR "/README.md"));
    readme = readme.remove(QLatin1Char('`')).simplified();
    QVERIFY2(readme.contains(QStringLiteral("--protocol OUT.pdf: ") + sentence.left(1).toLower() +
                             sentence.mid(1)),
             qPrintable(sentence));

    // No display, no --batch, and a font configuration without a single font.
    const QString noFonts = folder.filePath(QStringLiteral("no-fonts.conf"));
    QDir(folder.path()).mkdir(QStringLiteral("no-fonts"));
    QFile conf(noFonts);
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>" +
        folder.filePath(QStringLiteral("no-fonts")).toUtf8() + "</dir><cachedir>" +
        folder.filePath(QStringLiteral("no-fonts")).toUtf8() + "</cachedir></fontconfig>\n");
    conf.close();
    const QString path = folder.filePath(QStringLiteral("alone.pdf"));
    QCOMPARE(RunProgram(program,
                        {QStringLiteral("--protocol"), path, QStringLiteral(KELVORN_EXAMPLE)},
                        noFonts),
             QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QVERIFY(QString::fromUtf8(program.readAllStandardOutput())
                .contains(QStringLiteral("Налагоджувальний розмір: D налаг = 39,918 мм")));
    const QString text = Simplified(Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")}));
    QVERIFY2(text.contains(QStringLiteral("T = D нб − D нм = 40 − 39,84 = 0,160 мм")),
             qPrintable(text));
    QVERIFY(Run(QStringLiteral("pdffonts"), {path}).contains(QStringLiteral("LiberationSans")));

    // A run stopped by a bad input writes nothing, and says so.
    InputFileData bad = LoadInputFile(QStringLiteral(KELVORN_EXAMPLE)).data;
    bad.c = QStringLiteral("0,0x");
    const QString badFile = folder.filePath(QStringLiteral("bad.kelvorn.json"));
    QVERIFY(SaveInputFile(badFile, bad, nullptr));
    const QString notWritten = folder.filePath(QStringLiteral("not-written.pdf"));
    QCOMPARE(RunProgram(program, {QStringLiteral("--protocol"), notWritten, badFile}),
             QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY(!QFile::exists(notWritten));
    QVERIFY(
        QString::fromUtf8(program.readAllStandardError()).contains(QStringLiteral("не записано")));
}

// A system whose own "Liberation Sans" has other faces (another version of the family, installed
// with the system's fonts) lends none of them to the protocol: every face it uses, the italic of
// the notes too, is one the program carries, so its text is laid out alike everywhere. The
// system's stand-in here is the carried regular face, which the font configuration reports as the
// family's italic. Its cache is kept apart: a cache written into the fonts' folder would change the
// folder, and the font configuration would be read anew meanwhile.
void TestProtocol::carriedFacesWinOverTheSystems() {
    const QDir dir(folder.path());
    QVERIFY(dir.mkpath(QStringLiteral("system-fonts")));
    const QString systemFont = folder.filePath(QStringLiteral("system-fonts/Other.ttf"));
    QFile::remove(systemFont);
    QVERIFY(QFile::copy(
        QStringLiteral(KELVORN_SOURCE_DIR "/resources/fonts/LiberationSans-Regular.ttf"),
        systemFont));
    const QString conf = folder.filePath(QStringLiteral("system-fonts.conf"));
    QFile file(conf);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>" +
        folder.filePath(QStringLiteral("system-fonts")).toUtf8() + "</dir><cachedir>" +
        folder.filePath(QStringLiteral("system-fonts-cache")).toUtf8() +
        "</cachedir><match target=\"scan\"><test name=\"family\"><string>Liberation "
        "Sans</string></test><edit name=\"slant\" mode=\"assign\"><const>italic</const>"
        "</edit><edit name=\"style\" mode=\"assign\"><string>Italic</string></edit>"
        "</match></fontconfig>\n");
    file.close();
    QProcess program;
    const QString path = folder.filePath(QStringLiteral("system-fonts.pdf"));
    QCOMPARE(RunProgram(program,
                        {QStringLiteral("--protocol"), path, QStringLiteral(KELVORN_EXAMPLE)},
                        conf),
             QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QStringList faces;
    for (const QString& line : Run(QStringLiteral("pdffonts"), {path}).split('\n').mid(2)) {
        if (!line.trimmed().isEmpty())
            faces << line.section(QLatin1Char(' '), 0, 0);
    }
    faces.sort();
    QCOMPARE(faces,
             QStringList({QStringLiteral("LiberationSans"), QStringLiteral("LiberationSans-Bold"),
                          QStringLiteral("LiberationSans-Italic")}));
}

void TestProtocol::overlongFieldsAreCutVisibly_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("shown");
    const int most = int(kDocumentFieldMaxCharacters);
    QTest::newRow("short") << QStringLiteral("Петренко І. В.") << QStringLiteral("Петренко І. В.");
    QTest::newRow("the longest shown whole")
        << QString(most, QLatin1Char('x')) << QString(most, QLatin1Char('x'));
    QTest::newRow("one character more")
        << QString(most + 1, QLatin1Char('x'))
        << QString(most - 1, QLatin1Char('x')) + QStringLiteral("…");
    QTest::newRow("a mebibyte, one word")
        << QString(1 << 20, QLatin1Char('x'))
        << QString(most - 1, QLatin1Char('x')) + QStringLiteral("…");
    const QString words = QStringLiteral("Петренко ").repeated(100000);
    QTest::newRow("words") << words << words.left(most - 1) + QStringLiteral("…");
}

// The protocol shows an overlong name's start and "…", and all of it stays on the page.
void TestProtocol::overlongFieldsAreCutVisibly() {
    QFETCH(QString, user);
    QFETCH(QString, shown);
    CalculationInput input = ProtocolInput();
    input.user = user.toStdString();
    const Report report = BuildReport(input, RunCalculation(TSetupData{}, input, ","), ",");
    const QString path = folder.filePath(
        QStringLiteral("user-%1.pdf").arg(QString::fromLatin1(QTest::currentDataTag())));
    QVERIFY(WriteProtocolPdf(report, {QDateTime::currentDateTime(), QString()}, path, nullptr));
    // Lines break inside a word too long for one: compared without the blanks and line ends.
    QString text = Run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    QString expected = shown;
    expected.remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY2(text.contains(expected), qPrintable(text.left(400)));
    // Nothing more of it than that: the rest of the protocol has no Latin x and no "Петренко".
    const QString word =
        shown.startsWith(QLatin1Char('x')) ? QStringLiteral("x") : QStringLiteral("Петренко");
    QCOMPARE(text.count(word), expected.count(word));
    // Every word lies inside the page's width (A4: 595 points, 15 mm right margin).
    const QString boxes =
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    const QRegularExpression xMax(QStringLiteral("xMax=\"([0-9.]+)\""));
    double right = 0;
    for (const QRegularExpressionMatch& match : xMax.globalMatch(boxes))
        right = std::max(right, match.captured(1).toDouble());
    QVERIFY(right > 0);
    QVERIFY2(right <= 595.28 - 15 / 25.4 * 72 + 1, qPrintable(QString::number(right)));
}

void TestProtocol::setupAndSignatures_data() {
    QTest::addColumn<QString>("machine");
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("withdrawal");
    QTest::newRow("recorded") << "16К20 №3"
                              << "Вал 40h9"
                              << "після заміни різця"
                              << "";
    QTest::newRow("not known: lines to fill by hand") << ""
                                                      << ""
                                                      << ""
                                                      << "";
    QTest::newRow("machine and part only") << "1К62"
                                           << "Втулка"
                                           << ""
                                           << "";
    QTest::newRow("a withdrawn record") << "1К62"
                                        << "Втулка"
                                        << "перша"
                                        << "пробні деталі з іншої партії";
}

// The protocol names what was set up, or leaves a line for each to fill in by hand, and ends with
// the operator's and the checker's signatures (read as laid out: a row of a table on one line).
void TestProtocol::setupAndSignatures() {
    QFETCH(QString, machine);
    QFETCH(QString, part);
    QFETCH(QString, note);
    QFETCH(QString, withdrawal);
    const CalculationInput input = ProtocolInput();
    const Report report = BuildReport(input, RunCalculation(TSetupData{}, input, ","), ",");
    ProtocolInfo info{QDateTime(QDate(2026, 12, 15), QTime(9, 30)), QString()};
    info.machine = machine;
    info.part = part;
    info.note = note;
    info.withdrawal = withdrawal;
    const QString path = folder.filePath(QStringLiteral("setup.pdf"));
    QString error;
    QVERIFY2(WriteProtocolPdf(report, info, path, &error), qPrintable(error));
    const QString text = Simplified(
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}));
    const QString blank = QString::fromLatin1(kProtocolBlank);
    const auto value = [&](const QString& typed) { return typed.isEmpty() ? blank : typed; };
    for (const QString& line : {"Верстат " + value(machine), "Деталь (креслення) " + value(part),
                                "Примітка " + value(note)})
        QVERIFY2(text.contains(line), qPrintable(line + " in " + text.left(600)));
    // The header's rows come before the inputs; the signatures end the document.
    QVERIFY(text.indexOf(QStringLiteral("Верстат")) < text.indexOf(QStringLiteral("Вхідні дані")));
    const qsizetype signatures = text.lastIndexOf(QStringLiteral("Підписи"));
    QVERIFY(signatures > text.indexOf(QStringLiteral("Придатність процесу")));
    const QString end = text.mid(signatures);
    for (const char* expected : {"Оператор", "Перевірив", "підпис", "прізвище, ініціали", "дата"})
        QVERIFY2(end.contains(QString::fromUtf8(expected)), expected);
    // Two rows of three lines to sign on: signature, name and date, none of them broken.
    int lines = 0;
    for (auto it = QRegularExpression(QStringLiteral("_{12,}")).globalMatch(end); it.hasNext();
         it.next())
        ++lines;
    QCOMPARE(lines, 6);
    QVERIFY(!end.contains(QRegularExpression(QStringLiteral("(^|\\s)_{1,11}(\\s|$)"))));
    QCOMPARE(text.contains(QStringLiteral("Запис відкликано: ") + withdrawal),
             !withdrawal.isEmpty());
    // The same two pages as before.
    QVERIFY(text.contains(QStringLiteral("Сторінка 2 з 2")));
}

// --protocol with --record: the protocol names the machine, part and note recorded.
void TestProtocol::commandLineNamesTheRecordedSetup() {
    QTemporaryDir data;
    const QString path = folder.filePath(QStringLiteral("recorded.pdf"));
    QProcess program;
    QCOMPARE(RunProgram(program,
                        {QStringLiteral("--batch"), QStringLiteral(KELVORN_EXAMPLE),
                         QStringLiteral("--protocol"), path, QStringLiteral("--record"),
                         QStringLiteral("--machine"), QStringLiteral("16К20 №3"),
                         QStringLiteral("--part"), QStringLiteral("Вал 40h9"),
                         QStringLiteral("--note"), QStringLiteral("зміна 2"),
                         QStringLiteral("--journal"), data.filePath(QStringLiteral("j.sqlite"))}),
             QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QString text = Simplified(
        Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}));
    for (const char* line :
         {"Верстат 16К20 №3", "Деталь (креслення) Вал 40h9", "Примітка зміна 2", "Перевірив"})
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);
}

QTEST_MAIN(TestProtocol)
#include "test_protocol.moc"
