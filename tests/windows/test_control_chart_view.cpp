// The journal's "Контрольна карта" window against a real SQLite journal: a flagged point's
// tooltip, the list of flagged set-ups that opens the record, the rule set and baseline
// remembered, the phase mark set and cleared, the table of machines.

#include "journal/Journal.h"
#include "tests/journal/JournalTestData.h"
#include "windows/ControlChartView.h"

#include <QComboBox>
#include <QLabel>
#include <QProcess>
#include <QSettings>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Set-up i of a machine: five to ten parts in a fixed pattern 0.006 mm wide around 39.92, the
// mean 0.03 mm higher on the 20th set-up only.
JournalRecord Setup(int i, const QString& machine, const QDateTime& when) {
    InputFileData data = SampleInputs(0, 5);
    data.parts.clear();
    static const double pattern[] = {-1.1, 0.4, 1.3, -0.6, 0.2, 0.9, -1.4, 0.7, -0.2, 0.5};
    const int n = 5 + (i * 7) % 6;
    const double centre = 39.92 + (i == 19 ? 0.03 : 0.0) + (i % 2 ? 0.0005 : -0.0005);
    for (int k = 0; k < n; ++k)
        data.parts.append(
            QString::number(centre + 0.006 * pattern[(k + i) % 10], 'f', 4).replace('.', ','));
    return MakeJournalRecord(data, SampleReport(data), machine, QStringLiteral("Вал"), QString(),
                             when);
}

} // namespace

class TestControlChartView : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<Journal> journal_;
    QList<JournalRecord> records_;

private slots:
    void init() {
        QSettings(QStringLiteral("Kelvorn"), QStringLiteral("Kelvorn")).remove("controlChart");
        dir_ = std::make_unique<QTemporaryDir>();
        JournalLocation location;
        location.file = dir_->filePath(QStringLiteral("journal.sqlite"));
        journal_ = std::make_unique<Journal>(location);
        QVERIFY(journal_->IsAvailable());
        records_.clear();
        const QDateTime start(QDate(2026, 2, 2), QTime(9, 15), QTimeZone(7200));
        for (int i = 0; i < 25; ++i)
            records_.append(Setup(i, QStringLiteral("16К20"), start.addDays(i)));
        for (int i = 0; i < 6; ++i)
            records_.append(Setup(i, QStringLiteral("1К62"), start.addDays(i)));
        QVERIFY(journal_->Local().InsertMany(records_));
    }

    void flaggedPointTooltip() {
        JournalFilter filter;
        filter.machine = QStringLiteral("16К20");
        filter.part = QStringLiteral("Вал");
        QString opened;
        ControlChartView view(journal_.get(), filter, [&](const QString& id) { opened = id; });
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        ControlChartArea* area = view.Area();
        const control::Chart& chart = area->Data().chart;
        QCOMPARE(int(chart.points.size()), 25);
        QCOMPARE(chart.points[19].rulesMean, std::vector<int>{1});
        const QPointF at =
            ControlChartPointPosition(area->font(), area->ChartRect(), area->Data(), 19);
        const QString tip = area->TooltipAt(at);
        const control::Point& p = chart.points[19];
        for (const QString& part :
             {QStringLiteral("21.02.2026 09:15"), QStringLiteral("верстат 16К20"),
              QStringLiteral("x̄ = %1 мм")
                  .arg(QString::number(p.mean, 'f', 4).replace('.', QLocale().decimalPoint())),
              QStringLiteral("s = "), QStringLiteral("X̄, правило 1: точка за контрольною межею")})
            QVERIFY2(tip.contains(part), qPrintable(tip + "\n— has no —\n" + part));
        // A point in control names no rule; nowhere near a point, no tooltip.
        const QString quiet = area->TooltipAt(
            ControlChartPointPosition(area->font(), area->ChartRect(), area->Data(), 5));
        QVERIFY(!quiet.isEmpty() && !quiet.contains("правило"));
        QVERIFY(area->TooltipAt(area->ChartRect().topLeft() + QPointF(1, 1)).isEmpty());
        // The list of flagged set-ups opens the record.
        QCOMPARE(view.flagged->rowCount(), 1);
        emit view.flagged->cellDoubleClicked(0, 0);
        QCOMPARE(opened, records_[19].id);
        // The table of machines of the part: both machines, their set-ups counted.
        QCOMPARE(view.machines->rowCount(), 2);
        QCOMPARE(view.machines->item(0, 0)->text(), QStringLiteral("16К20"));
        QCOMPARE(view.machines->item(0, 1)->text(), QStringLiteral("25"));
        QCOMPARE(view.machines->item(1, 1)->text(), QStringLiteral("6"));
        QCOMPARE(view.machines->item(0, 5)->text(), QStringLiteral("21.02.2026 09:15"));
    }

    void choicesRemembered() {
        JournalFilter filter;
        filter.machine = QStringLiteral("16К20");
        {
            ControlChartView view(journal_.get(), filter, {});
            view.rules->setCurrentIndex(1);
            view.baseline->setValue(12);
            QCOMPARE(view.Area()->Data().chart.rules, control::RuleSet::Nelson);
            QCOMPARE(view.Area()->Data().chart.phases.front().baseline, 12);
        }
        ControlChartView again(journal_.get(), filter, {});
        QCOMPARE(again.rules->currentIndex(), 1);
        QCOMPARE(again.baseline->value(), 12);
        // A baseline longer than the selection: said, nothing drawn.
        again.baseline->setValue(40);
        QVERIFY(again.Area()->Data().chart.points.empty());
        QVERIFY(again.message->text().contains("40"));
    }

    void phaseMarkSetAndCleared() {
        JournalFilter filter;
        filter.machine = QStringLiteral("16К20");
        ControlChartView view(journal_.get(), filter, {});
        QVERIFY(view.MarkPhase(10, true));
        QCOMPARE(view.Area()->Data().chart.phases.size(), size_t(2));
        QCOMPARE(view.Area()->Data().chart.phases[1].first, 10);
        ControlChartView again(journal_.get(), filter, {});
        QCOMPARE(again.Area()->Data().chart.phases.size(), size_t(2));
        QVERIFY(again.MarkPhase(10, false));
        QCOMPARE(again.Area()->Data().chart.phases.size(), size_t(1));
    }

    // The period report's section: both charts drawn as lines and text (no picture in the PDF)
    // and the flagged set-up with its rule; no section for a filter of several machines.
    void reportSection() {
        JournalFilter filter;
        filter.machine = QStringLiteral("16К20");
        const std::optional<PeriodReportSection> section =
            ControlChartReportSection(journal_->Reader(), filter);
        QVERIFY(section);
        QVERIFY(!ControlChartReportSection(journal_->Reader(), {}));
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        PeriodReportData data;
        data.filter = QStringLiteral("верстат 16К20");
        QString error;
        QVERIFY2(WritePeriodReportPdf(pdf, data, &error, {*section}), qPrintable(error));
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString words = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(words.contains(QStringLiteral("Контрольна карта X̄–S")), qPrintable(words));
        QVERIFY(words.contains(QStringLiteral("21.02.2026 09:15")));
        QCOMPARE(words.count(QStringLiteral("точка за контрольною межею")), 1);
        QProcess images;
        images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
        QVERIFY(images.waitForFinished(60000));
        const QStringList lines =
            QString::fromUtf8(images.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2); // the header and its rule: no image
    }

    void severalMachinesAsked() {
        ControlChartView view(journal_.get(), {}, {});
        QVERIFY(view.Area()->Data().chart.points.empty());
        QVERIFY(view.message->text().contains("одного верстата"));
    }
};

QTEST_MAIN(TestControlChartView)
#include "test_control_chart_view.moc"
