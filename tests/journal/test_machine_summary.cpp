// Each machine's set-ups summed up for the period report and the control chart's table: the
// median of Cp and Cpk, which a few very good or very bad set-ups must not pull (a mean would).

#include "journal/ControlSeries.h"
#include "journal/JournalRecord.h"
#include "journal/MachineSummary.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

Q_DECLARE_METATYPE(std::vector<double>)

namespace {

template <typename Setup>
Setup Made(const QString& machine, qint64 minute, std::optional<double> cp,
           std::optional<double> cpk) {
    Setup s;
    s.machine = machine;
    s.recordedAtMs = 1772344800000 + minute * 60000;
    s.accepted = cp.value_or(0) >= 1;
    s.cp = cp;
    s.cpk = cpk;
    return s;
}

// One machine's Cp and Cpk over its set-ups, given newest first as the journal gives them, with
// a set-up of another machine between and one without Cp and Cpk.
template <typename Setup> QList<Setup> Setups(const std::vector<double>& values) {
    QList<Setup> newestFirst;
    for (int i = int(values.size()) - 1; i >= 0; --i) {
        const double v = values[size_t(i)];
        newestFirst.append(Made<Setup>(QStringLiteral("16К20 №1"), 10 * i, v, v / 2));
        newestFirst.append(Made<Setup>(QStringLiteral("1К62"), 10 * i + 1, 100.0, 100.0));
    }
    newestFirst.append(Made<Setup>(QStringLiteral("16К20 №1"), -5, std::nullopt, std::nullopt));
    return newestFirst;
}

} // namespace

class TestMachineSummary : public QObject {
    Q_OBJECT

private slots:
    void median_data() {
        QTest::addColumn<std::vector<double>>("values");
        QTest::addColumn<double>("median");
        // Odd counts, skewed: the middle value, far from the mean.
        QTest::newRow("three, one far above") << std::vector<double>{1.0, 1.1, 5.0} << 1.1;
        QTest::newRow("five, one far below, not in order")
            << std::vector<double>{1.1, 0.05, 1.0, 1.2, 0.9} << 1.0;
        QTest::newRow("seven, three far above")
            << std::vector<double>{8.0, 0.7, 0.8, 9.0, 0.9, 7.0, 1.3} << 1.3;
        // Even counts: the mean of the two middle values only.
        QTest::newRow("four, one far above") << std::vector<double>{1.0, 3.0, 2.0, 100.0} << 2.5;
        QTest::newRow("not finite values are left out")
            << std::vector<double>{1.0, std::numeric_limits<double>::infinity(), 1.5, std::nan(""),
                                   40.0}
            << 1.5;
    }
    void median() {
        QFETCH(std::vector<double>, values);
        QFETCH(double, median);
        QCOMPARE(Median(values).value_or(-1), median);
    }

    void summaryOfRecords_data() { median_data(); }
    // The summary over the records: the machine's median Cp and Cpk, the set-up without them left
    // out of the medians but counted.
    void summaryOfRecords() {
        QFETCH(std::vector<double>, values);
        QFETCH(double, median);
        std::vector<double> finite;
        for (double v : values) {
            if (std::isfinite(v))
                finite.push_back(v);
        }
        const std::vector<MachineSummary> s = SummariseByMachine(Setups<JournalRecord>(finite));
        QCOMPARE(s.size(), size_t(2));
        QCOMPARE(s[0].machine, QStringLiteral("16К20 №1"));
        QCOMPARE(s[0].setups, int(finite.size()) + 1);
        QCOMPARE(s[0].medianCp.value_or(-1), median);
        QCOMPARE(s[0].medianCpk.value_or(-1), median / 2);
        QCOMPARE(s[1].medianCp.value_or(-1), 100.0);
    }

    void summaryOfControlSetups_data() { median_data(); }
    // The same over the control chart's set-ups.
    void summaryOfControlSetups() {
        QFETCH(std::vector<double>, values);
        QFETCH(double, median);
        std::vector<double> finite;
        for (double v : values) {
            if (std::isfinite(v))
                finite.push_back(v);
        }
        const std::vector<MachineSummary> s = SummariseByMachine(Setups<ControlSetup>(finite));
        QCOMPARE(s.size(), size_t(2));
        QCOMPARE(s[0].setups, int(finite.size()) + 1);
        QCOMPARE(s[0].medianCp.value_or(-1), median);
        QCOMPARE(s[0].medianCpk.value_or(-1), median / 2);
    }
};

QTEST_GUILESS_MAIN(TestMachineSummary)
#include "test_machine_summary.moc"
