// The control chart of one machine and part in a large journal: fills a journal with SETUPS
// set-ups of one machine and part (through the journal's own insert) among RECORDS records in all
// (the others copied in the database under other machines), then reports the medians of reading
// the set-ups, computing the chart and drawing it (800 × 560, with the carried face). Run by hand:
//
//   build/benchmarks/control_chart_benchmark LOCATION [RECORDS] [SETUPS]
//   build/benchmarks/control_chart_benchmark --grab OUT.png
//
// --grab draws the chart of a small journal with a planted shift of the mean and a planted
// growing spread into a PNG instead.

#include "chart/ControlChartDrawing.h"
#include "journal/ControlSeries.h"
#include "tests/journal/JournalTestData.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimeZone>

#include "chart/CarriedFonts.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The parts of set-up i: a fixed pattern of deviations scaled by `spread`, about `centre`.
InputFileData Parts(int i, double centre, double spread) {
    InputFileData data = SampleInputs(0, 5);
    data.parts.clear();
    static const double pattern[] = {-1.1, 0.4, 1.3, -0.6, 0.2, 0.9, -1.4, 0.7, -0.2, 0.5};
    const int n = 5 + (i * 7) % 6;
    // A slow wobble of the mean, so that the in-control points scatter.
    const double wobble = 0.0012 * std::sin(i * 1.7) + 0.0006 * std::cos(i * 0.9);
    for (int k = 0; k < n; ++k) {
        const double v = centre + wobble + spread * pattern[(k + i) % 10];
        data.parts.append(QString::number(v, 'f', 3).replace('.', ','));
    }
    return data;
}

JournalRecord Setup(int i, const QString& machine, double centre, double spread,
                    const QDateTime& when) {
    const InputFileData data = Parts(i, centre, spread);
    return MakeJournalRecord(data, SampleReport(data), machine, QStringLiteral("Вал"), QString(),
                             when);
}

ControlChartData ChartOf(const ControlSeries& series, int baseline, control::RuleSet rules) {
    ControlChartData d;
    std::vector<control::Subgroup> groups;
    for (const ControlSetup& s : series.setups) {
        groups.push_back(s.group);
        d.when.push_back(s.LocalTime());
        d.dNm.push_back(s.dNm);
        d.dNb.push_back(s.dNb);
        d.dNalag.push_back(s.dNalag);
    }
    d.chart = control::Compute(groups, baseline, rules).chart;
    return d;
}

int Grab(const QString& path) {
    QTemporaryDir dir;
    JournalDatabase db;
    if (!db.OpenFile(dir.filePath(QStringLiteral("grab.sqlite")))) {
        std::fprintf(stderr, "%s\n", qPrintable(db.Message()));
        return 1;
    }
    // 60 set-ups a day apart: stable for 35, then the mean 0.02 mm up (a worn tool holder), and
    // from the 45th the spread growing by a tenth each set-up (a loose slide).
    QList<JournalRecord> records;
    const QDateTime start(QDate(2026, 1, 5), QTime(7, 30), QTimeZone(7200));
    for (int i = 0; i < 60; ++i) {
        const double centre = 39.92 + (i >= 35 ? 0.02 : 0.0);
        const double spread = 0.006 * (i >= 45 ? 1.0 + 0.15 * (i - 44) : 1.0);
        records.append(Setup(i, QStringLiteral("16К20"), centre, spread, start.addDays(i)));
    }
    QString error;
    if (!db.InsertMany(records, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    JournalFilter filter;
    filter.machine = QStringLiteral("16К20");
    const ControlChartData d =
        ChartOf(ReadControlSeries(db, filter), 25, control::RuleSet::WesternElectric);
    for (size_t i = 0; i < d.chart.points.size(); ++i) {
        const control::Point& p = d.chart.points[i];
        if (!p.Flagged())
            continue;
        std::printf("%2zu  x̄ %.4f  s %.4f  X̄ rules", i + 1, p.mean, p.s);
        for (int r : p.rulesMean)
            std::printf(" %d", r);
        std::printf("  S rules");
        for (int r : p.rulesS)
            std::printf(" %d", r);
        std::printf("\n");
    }
    const control::Phase& ph = d.chart.phases.front();
    std::printf("baseline %d: x̿ %.5f s̄ %.5f\n", ph.baseline, ph.grandMean, ph.sPooled);
    return ControlChartPicture(d, QSize(900, 600), QStringLiteral(",")).save(path) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QStringLiteral("--grab"))
        return Grab(args[2]);
    if (args.size() < 2 || args.size() > 4) {
        std::fputs("usage: control_chart_benchmark LOCATION [RECORDS] [SETUPS]\n"
                   "       control_chart_benchmark --grab OUT.png\n",
                   stderr);
        return 2;
    }
    JournalLocation location;
    QString error;
    if (!JournalLocation::Parse(args[1], &location, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    QTemporaryDir here;
    if (location.kind == JournalLocation::Server)
        location.file = here.filePath(QStringLiteral("here.sqlite"));
    const qint64 records = args.size() > 2 ? args[2].toLongLong() : 1000000;
    const int setups = args.size() > 3 ? args[3].toInt() : 10000;
    JournalDatabase db;
    if (!db.Open(location)) {
        std::fprintf(stderr, "%s\n", qPrintable(db.Message()));
        return 1;
    }
    JournalFilter filter;
    filter.machine = QStringLiteral("16К20");
    filter.part = QStringLiteral("Вал");
    qint64 have = db.Count({});
    if (have == 0) {
        QElapsedTimer fill;
        fill.start();
        const QDateTime start(QDate(2020, 1, 1), QTime(7, 0), QTimeZone(7200));
        for (int i = 0; i < setups; i += 1000) {
            QList<JournalRecord> batch;
            for (int k = i; k < std::min(setups, i + 1000); ++k)
                batch.append(Setup(k, QStringLiteral("16К20"), 39.92 + (k > setups / 2 ? 0.01 : 0),
                                   0.006, start.addSecs(qint64(k) * 3600)));
            if (!db.InsertMany(batch, &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
        }
        // The other machines' records: copies of these under other names, until RECORDS.
        for (int copy = 1; db.Count({}) < records; ++copy) {
            QSqlQuery q(db.Database());
            const qint64 missing = records - db.Count({});
            q.prepare(QStringLiteral(
                "INSERT INTO setups (id, recorded_at, utc_offset, person, machine, part, note, "
                "inputs, d_nm, d_nb, d_ser, d_nalag, t_nalag, delta, quality_pass, accuracy_pass, "
                "accepted, cp, cpk, details, program_version, diameters) SELECT id || '-' || ?, "
                "recorded_at + ?, utc_offset, person, ?, part, note, inputs, d_nm, d_nb, d_ser, "
                "d_nalag, t_nalag, delta, quality_pass, accuracy_pass, accepted, cp, cpk, details, "
                "program_version, diameters FROM setups WHERE machine = '16К20' LIMIT ?"));
            q.addBindValue(copy);
            q.addBindValue(qint64(copy) * 7);
            q.addBindValue(QStringLiteral("верстат %1").arg(copy % 97));
            q.addBindValue(std::min<qint64>(missing, setups));
            if (!q.exec()) {
                std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
                return 1;
            }
        }
        std::printf("filled %lld records in %.1f s\n", db.Count({}), fill.elapsed() / 1000.0);
        have = db.Count({});
    }
    std::printf("journal of %lld records, %lld of them the chart's\n", have, db.Count(filter));
    // Each stage's wall-clock time, and the process's processor time (std::clock), which other
    // work on a shared machine does not lengthen.
    std::vector<double> read, compute, draw, whole, readCpu, computeCpu, drawCpu, wholeCpu;
    QImage image(800, 560, QImage::Format_RGB32);
    RegisterCarriedFonts();
    QFont font(CarriedFontFamily());
    font.setPixelSize(12);
    const auto cpuMs = [](std::clock_t from) {
        return double(std::clock() - from) * 1000.0 / CLOCKS_PER_SEC;
    };
    for (int round = 0; round < 7; ++round) {
        QElapsedTimer t;
        t.start();
        const std::clock_t t0 = std::clock();
        const ControlSeries series = ReadControlSeries(db, filter);
        read.push_back(t.nsecsElapsed() / 1e6);
        readCpu.push_back(cpuMs(t0));
        QElapsedTimer c;
        c.start();
        const std::clock_t c0 = std::clock();
        const ControlChartData d = ChartOf(series, 0, control::RuleSet::Nelson);
        compute.push_back(c.nsecsElapsed() / 1e6);
        computeCpu.push_back(cpuMs(c0));
        QElapsedTimer p;
        p.start();
        const std::clock_t p0 = std::clock();
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        PaintControlChart(painter, QRectF(0, 0, 800, 560), d, QStringLiteral(","));
        painter.end();
        draw.push_back(p.nsecsElapsed() / 1e6);
        drawCpu.push_back(cpuMs(p0));
        whole.push_back(t.nsecsElapsed() / 1e6);
        wholeCpu.push_back(cpuMs(t0));
    }
    std::printf("median ms: whole %.1f  read %.1f  compute %.1f  draw %.1f\n", Median(whole),
                Median(read), Median(compute), Median(draw));
    std::printf("median processor ms of this process: whole %.1f  read %.1f  compute %.1f  draw "
                "%.1f\n",
                Median(wholeCpu), Median(readCpu), Median(computeCpu), Median(drawCpu));
    return 0;
}
