// The period report: the summary per machine from plain records, and the PDF read back with
// poppler-utils (pdftotext, pdfimages, pdffonts): rows kept whole, the header row on every page,
// the summary's numbers, the chart as lines and text of at least 8 points.

#include "documents/PeriodReport.h"
#include "tests/journal/JournalTestData.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A record of the machine at minute `minute`, with the verdict and capability figures given.
JournalRecord Record(const QString& machine, int minute, bool accepted, std::optional<double> cp,
                     std::optional<double> cpk) {
    JournalRecord r = SampleRecord(minute % 5, machine, QStringLiteral("Вал"), SampleTime(minute));
    r.accepted = accepted;
    r.cp = cp;
    r.cpk = cpk;
    return r;
}

// Records newest first, as the journal gives them, with a table row each whose person is unique
// ("Особа-007") and whose time is unique, so that a row can be found on its page.
PeriodReportData Data(int records) {
    PeriodReportData data;
    data.period = QStringLiteral("від 01.03.2026 до 31.03.2026 включно");
    data.filter = QStringLiteral("без обмежень");
    data.made = SampleTime(0);
    data.headers = {QStringLiteral("Дата і час"), QStringLiteral("Верстат"),
                    QStringLiteral("Деталь"),     QStringLiteral("Особа"),
                    QStringLiteral("D̄"),          QStringLiteral("Якість")};
    data.rightAligned = {4};
    const QStringList machines{QStringLiteral("16К20 №1"), QStringLiteral("16К20 №2"),
                               QStringLiteral("1К62")};
    for (int i = records - 1; i >= 0; --i) {
        JournalRecord r =
            SampleRecord(i, machines[i % 3], QStringLiteral("Вал 40h9"), SampleTime(i * 37));
        r.person = QStringLiteral("Особа-%1").arg(i, 3, 10, QLatin1Char('0'));
        data.records.append(r);
        data.rows.push_back(
            {{r.LocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"))},
             {r.machine},
             {r.part},
             {r.person},
             {QString::number(r.dSer, 'f', 3).replace('.', ',')},
             {r.qualityPass ? QStringLiteral("якісне") : QStringLiteral("не якісне"),
              r.qualityPass ? QColor(0, 128, 0) : QColor(255, 0, 0)}});
    }
    data.total = data.records.size();
    return data;
}

QString Write(const QTemporaryDir& dir, const PeriodReportData& data) {
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QString error;
    if (!WritePeriodReportPdf(path, data, &error))
        qWarning() << error;
    return path;
}

int Pages(const QString& path) {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                          .match(Run(QStringLiteral("pdfinfo"), {path}));
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString PageText(const QString& path, int page) {
    return Run(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
}

} // namespace

class TestPeriodReport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (const char* tool : {"pdftotext", "pdfinfo", "pdfimages", "pdffonts"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP("poppler-utils is not installed: scripts/install-deps.sh installs it");
        }
    }

    void median_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<double>("median");
        QTest::newRow("одне") << std::vector<double>{1.4} << 1.4;
        QTest::newRow("непарна кількість, не по порядку")
            << std::vector<double>{2.0, 0.5, 1.25} << 1.25;
        QTest::newRow("парна кількість: середнє двох середніх")
            << std::vector<double>{1.0, 4.0, 2.0, 3.0} << 2.5;
        QTest::newRow("нескінченне не рахується")
            << std::vector<double>{1.0, std::numeric_limits<double>::infinity(), 3.0} << 2.0;
    }
    void median() {
        QFETCH(std::vector<double>, values);
        QFETCH(double, median);
        QCOMPARE(Median(values).value_or(-1), median);
    }

    // Per machine, in the order the machines first set up; the share accepted and the medians
    // over the set-ups that have Cp and Cpk.
    void summaryPerMachine() {
        QVERIFY(!Median({}));
        QList<JournalRecord> newestFirst{
            Record("Б", 50, true, 1.0, std::nullopt), Record("А", 40, false, 0.9, std::nullopt),
            Record("Б", 30, false, 2.0, std::nullopt), Record("А", 20, true, 1.5, 0.8),
            Record("А", 10, true, 1.2, 1.0)};
        const std::vector<MachineSummary> s = SummariseByMachine(newestFirst);
        QCOMPARE(s.size(), size_t(2));
        QCOMPARE(s[0].machine, "А");
        QCOMPARE(s[0].setups, 3);
        QCOMPARE(s[0].accepted, 2);
        QCOMPARE(s[0].medianCp.value_or(-1), 1.2);
        QCOMPARE(s[0].medianCpk.value_or(-1), 0.9);
        QCOMPARE(s[1].machine, "Б");
        QCOMPARE(s[1].setups, 2);
        QCOMPARE(s[1].accepted, 1);
        QCOMPARE(s[1].medianCp.value_or(-1), 1.5);
        QVERIFY(!s[1].medianCpk);
    }

    // The summary's row of each machine as the first page prints it.
    void summaryOnTheFirstPage() {
        PeriodReportData data = Data(0);
        data.records = {Record("Б", 50, true, 1.0, std::nullopt),
                        Record("А", 40, false, 0.9, std::nullopt),
                        Record("Б", 30, false, 2.0, std::nullopt), Record("А", 20, true, 1.5, 0.8),
                        Record("А", 10, true, 1.2, 1.0)};
        data.total = data.records.size();
        QTemporaryDir dir;
        const QString first = PageText(Write(dir, data), 1).simplified();
        QVERIFY2(first.contains(QStringLiteral("Верстат Налагоджень Прийнято Медіана Cp Медіана "
                                               "Cpk А 3 2 (67 %) 1,20 0,90 Б 2 1 (50 %) 1,50 —")),
                 qPrintable(first));
        QVERIFY(first.contains(
            QStringLiteral("Період: від 01.03.2026 до 31.03.2026 включно. Відбір: без обмежень.")));
    }

    // Pages of rows: every row's cells on one page, the header row at the top of each page of
    // the table, the pages counted in every foot.
    void rowsKeptWholeHeaderOnEveryPage() {
        const int count = 140;
        const PeriodReportData data = Data(count);
        QTemporaryDir dir;
        const QString path = Write(dir, data);
        const int pages = Pages(path);
        QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
        std::vector<int> personPage(count, 0), timePage(count, 0);
        int tableStart = 0;
        for (int page = 1; page <= pages; ++page) {
            const QString text = PageText(path, page);
            QVERIFY(text.contains(QStringLiteral("Сторінка %1 з %2").arg(page).arg(pages)));
            for (int i = 0; i < count; ++i) {
                const JournalRecord& r = data.records[count - 1 - i];
                if (text.contains(r.person)) {
                    QVERIFY2(!personPage[size_t(i)], qPrintable(r.person));
                    personPage[size_t(i)] = page;
                }
                if (text.contains(r.LocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"))))
                    timePage[size_t(i)] = page;
            }
            if (!tableStart && text.contains(QStringLiteral("Дата і час")))
                tableStart = page;
            if (tableStart) {
                // The header is the table's first line on the page.
                const QString firstRow = text.section(QStringLiteral("Особа-"), 0, 0);
                QVERIFY2(firstRow.contains(QStringLiteral("Дата і час")) &&
                             firstRow.contains(QStringLiteral("Якість")),
                         qPrintable(QStringLiteral("page %1: %2").arg(page).arg(text)));
            }
        }
        QVERIFY(tableStart > 0);
        for (int i = 0; i < count; ++i) {
            QVERIFY2(personPage[size_t(i)] > 0 && personPage[size_t(i)] == timePage[size_t(i)],
                     qPrintable(QStringLiteral("row %1: pages %2 and %3")
                                    .arg(i)
                                    .arg(personPage[size_t(i)])
                                    .arg(timePage[size_t(i)])));
        }
    }

    // The chart is drawn, not pasted: no image anywhere in the document, its legend and axis as
    // text; and no text of the report is smaller than 8 points.
    void chartIsVectorWithReadableLabels() {
        const PeriodReportData data = Data(30);
        QTemporaryDir dir;
        const QString path = Write(dir, data);
        const QStringList images = Run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path})
                                       .split('\n', Qt::SkipEmptyParts)
                                       .mid(2);
        QVERIFY2(images.isEmpty(), qPrintable(images.join('\n')));
        const QString first = PageText(path, 1).simplified();
        for (const char* label : {"16К20 №1", "1К62", "D налаг ± T налаг", "D̄, мм"})
            QVERIFY2(first.contains(QString::fromUtf8(label)), label);
        // Every word's box, in points: a line of the carried face is 1.106 of its size, so a
        // word of 8 points or more is at least 8.8 high; the axis's title is turned, its words'
        // line is their width.
        const QString boxes =
            Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        const QRegularExpression word(
            QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
                           "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)<"));
        const QStringList turned{"D̄,", "мм"};
        int words = 0;
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const double width = m.captured(3).toDouble() - m.captured(1).toDouble();
            const double height = m.captured(4).toDouble() - m.captured(2).toDouble();
            const bool readable =
                height >= 8 * 1.1 || (turned.contains(m.captured(5)) && width >= 8 * 1.1);
            QVERIFY2(
                readable,
                qPrintable(
                    QStringLiteral("«%1»: %2 × %3 pt").arg(m.captured(5)).arg(width).arg(height)));
            ++words;
        }
        QVERIFY(words > 100);
    }

    // Bad numbers in a record leave its point out of the chart, never a NaN on the page.
    void notFiniteValuesLeaveThePointOut() {
        PeriodReportData data = Data(4);
        data.records[1].dSer = std::numeric_limits<double>::quiet_NaN();
        data.records[2].tNalag = std::numeric_limits<double>::infinity();
        QTemporaryDir dir;
        const QString text = Run(QStringLiteral("pdftotext"), {Write(dir, data), "-"});
        QVERIFY(!text.isEmpty());
        QVERIFY(!text.contains(QStringLiteral("nan"), Qt::CaseInsensitive));
        QVERIFY(!text.contains(QStringLiteral("inf"), Qt::CaseInsensitive));
    }

    // A section of its own goes into the list and is laid out in its place.
    void sectionsCanBeAdded() {
        std::vector<PeriodReportSection> sections = PeriodReportSections();
        sections.insert(sections.begin() + 1, [](PageFlow& flow, const PeriodReportData&) {
            flow.Paragraph(QStringLiteral("Додатковий розділ"), flow.Font(10));
        });
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.pdf"));
        QString error;
        QVERIFY2(WritePeriodReportPdf(path, Data(3), &error, sections), qPrintable(error));
        const QString first = PageText(path, 1).simplified();
        QVERIFY(first.indexOf(QStringLiteral("Відбір")) <
                first.indexOf(QStringLiteral("Додатковий розділ")));
        QVERIFY(first.indexOf(QStringLiteral("Додатковий розділ")) <
                first.indexOf(QStringLiteral("Медіана Cp")));
    }

    void unwritablePath() {
        QString error;
        QVERIFY(
            !WritePeriodReportPdf(QStringLiteral("/nonexistent-folder/r.pdf"), Data(2), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(TestPeriodReport)
#include "test_period_report.moc"
