/*
 * Turns the set-ups selected from a journal into control charts and prints them as JSON or as
 * text, with no window. Control runs one way: the selection is read, the chart is computed from
 * it, and one of the two writers formats the result. The first two steps return nothing on failure
 * and leave their reason in a shared refusal string, which goes to the error stream with the usage
 * error's status. The writers pair chart point i with set-up i, so the order of the series must
 * stay untouched from reading to printing.
 */
#include "cli/ControlChartCommand.h"

#include "cli/Batch.h"
#include "journal/ControlSeries.h"
#include "texts/CoreTexts.h"
#include "texts/Terms.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <optional>
#include <vector>

namespace {

// The length is passed explicitly and the text is always UTF-8, so the Cyrillic and X̄ come out
// the same whatever the locale.
void Write(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

// Adds the line end itself, so messages are passed without one; the status is returned so that a
// caller can refuse and leave in one statement.
int Refuse(std::FILE* err, const QString& message) {
    Write(err, message + QLatin1Char('\n'));
    return BatchUsageOrFileError;
}

// No broken rules give an empty array, so the key stays in the JSON for unflagged points too.
QJsonArray Numbers(const std::vector<int>& numbers) {
    QJsonArray a;
    for (int n : numbers)
        a.append(n);
    return a;
}

// QString::number ignores the locale and writes at most one point and no group separators, so the
// replacement touches only the decimal point: 12.34567 with 4 decimals and a comma gives
// "12,3457".
QString Fixed(double value, int decimals, const QString& separator) {
    return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), separator);
}

// The rules a point breaks, in words, one after the other.
QString RuleList(const control::Point& p, control::RuleSet rules) {
    QStringList words;
    for (int r : p.rulesMean)
        words.append(
            QStringLiteral("X̄ %1: %2").arg(r).arg(CoreTexts::Text(control::RuleWords(rules, r))));
    // The S rules have one wording for both rule sets, while the words for the mean depend on the
    // set chosen. The number before the words is the rule's own, so rule 1 on both charts reads
    // "X̄ 1: …; S 1: …".
    for (int r : p.rulesS)
        words.append(
            QStringLiteral("S %1: %2").arg(r).arg(CoreTexts::Text(control::SRuleWords(r))));
    return words.join(QStringLiteral("; "));
}

// The set-ups of the selection, read from the journal; the refusal when the journal cannot be
// read or the selection holds more than one machine or part.
std::optional<ControlSeries> ReadSelection(const ControlChartOptions& options, QString& refusal) {
    // A journal named in the options wins over the stored location, which is then not loaded.
    Journal journal(options.journal ? *options.journal : JournalLocation::Load());
    // A server journal must also be reachable; both checks come before the reader is used, so the
    // journal's own status explains the refusal.
    if (!journal.IsAvailable() ||
        (journal.Location().kind == JournalLocation::Server && !journal.ServerReachable())) {
        refusal = journal.Status();
        return std::nullopt;
    }
    ControlSeries series = ReadControlSeries(journal.Reader(), options.filter);
    if (!series.ok) {
        refusal = series.error;
        return std::nullopt;
    }
    // Only more than one machine is refused here; an empty list passes, and the number of set-ups
    // is judged later by the computation.
    if (series.machines.size() > 1) {
        refusal =
            QCoreApplication::translate("ControlChartCommand",
                                        "Вибірка охоплює кілька верстатів (%1): контрольна "
                                        "карта будується для одного, назвіть його: --machine M")
                .arg(series.machines.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    if (series.parts.size() > 1) {
        refusal =
            QCoreApplication::translate("ControlChartCommand",
                                        "Вибірка охоплює кілька деталей (%1): контрольна карта "
                                        "будується для однієї, назвіть її: --part P")
                .arg(series.parts.join(QStringLiteral(", ")));
        return std::nullopt;
    }
    return series;
}

// The charts of the selection's set-ups; the refusal when they make none.
std::optional<control::Chart> ComputeChart(const ControlChartOptions& options,
                                           const ControlSeries& series, QString& refusal) {
    // One group per set-up, in the same order and with none skipped: the writers rely on this to
    // find a point's set-up by its index.
    std::vector<control::Subgroup> groups;
    groups.reserve(static_cast<size_t>(series.setups.size()));
    for (const ControlSetup& s : series.setups)
        groups.push_back(s.group);
    control::ChartOutcome outcome = control::Compute(groups, options.baseline, options.rules);
    // The chart is a member of a local, which a return does not move by itself; without std::move
    // it would be copied.
    if (outcome.fault == control::ChartFault::None)
        return std::move(outcome.chart);
    refusal = CoreTexts::Text(control::FaultWords(outcome, options.baseline));
    // These two faults depend on how many set-ups were selected, so the count is added; the
    // translated text begins with a space to part it from the sentence before.
    if (outcome.fault == control::ChartFault::TooFewSubgroups ||
        outcome.fault == control::ChartFault::BaselineTooLong)
        refusal += QCoreApplication::translate("ControlChartCommand", " У вибірці налагоджень: %1.")
                       .arg(series.setups.size());
    return std::nullopt;
}

// The charts as JSON (docs/control-chart-output.schema.json).
QByteArray ChartJson(const ControlChartOptions& options, const ControlSeries& series,
                     const control::Chart& chart) {
    QJsonArray points;
    for (int i = 0; i < static_cast<int>(chart.points.size()); ++i) {
        const control::Point& p = chart.points[static_cast<size_t>(i)];
        const ControlSetup& s = series.setups.at(i);
        // QJsonObject keeps its keys sorted, so the output does not follow the order written here.
        points.append(QJsonObject{
            {QStringLiteral("id"), s.id},
            {QStringLiteral("recorded_at"), s.LocalTime().toString(Qt::ISODateWithMs)},
            {QStringLiteral("n"), p.n},
            {QStringLiteral("mean"), p.mean},
            {QStringLiteral("s"), p.s},
            {QStringLiteral("mean_centre"), p.meanCentre},
            {QStringLiteral("mean_lcl"), p.meanLcl},
            {QStringLiteral("mean_ucl"), p.meanUcl},
            {QStringLiteral("s_centre"), p.sCentre},
            {QStringLiteral("s_lcl"), p.sLcl},
            {QStringLiteral("s_ucl"), p.sUcl},
            {QStringLiteral("rules_mean"), Numbers(p.rulesMean)},
            {QStringLiteral("rules_s"), Numbers(p.rulesS)},
        });
    }
    // Needs at least one phase, so this runs only on a chart computed without a fault. Only the
    // first phase's base is written; the centres and limits in force later are found in each
    // point.
    const control::Phase& first = chart.phases.front();
    const QJsonObject document{
        {QStringLiteral("machine"), series.machines.value(0)},
        {QStringLiteral("part"), series.parts.value(0)},
        {QStringLiteral("rules"), QString::fromStdString(control::RuleSetName(options.rules))},
        {QStringLiteral("baseline"), QJsonObject{{QStringLiteral("subgroups"), first.baseline},
                                                 {QStringLiteral("grand_mean"), first.grandMean},
                                                 {QStringLiteral("s_pooled"), first.sPooled}}},
        {QStringLiteral("points"), points},
    };
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

// The heading of the text: the machine and the part, the rules, and each phase with its base.
QString ChartHeading(const ControlChartOptions& options, const ControlSeries& series,
                     const control::Chart& chart) {
    const QString& sep = options.decimalSeparator;
    QString text;
    // Both names go in with one arg call, so a "%2" inside a machine name is not taken for the
    // part's place.
    text += QCoreApplication::translate("ControlChartCommand",
                                        "Контрольна карта X̄–S: верстат «%1», деталь «%2»\n")
                .arg(series.machines.value(0), series.parts.value(0));
    text += QCoreApplication::translate("ControlChartCommand", "Правила: %1\n")
                .arg(options.rules == control::RuleSet::WesternElectric
                         ? QStringLiteral("Western Electric 1–4")
                         : Terms::Text(Term::NelsonRules));
    text += QCoreApplication::translate("ControlChartCommand", "Налагоджень: %1; фаз: %2\n")
                .arg(chart.points.size())
                .arg(chart.phases.size());
    // Phases are numbered from 1 for the reader, while ph.first is a zero-based index into the
    // set-ups.
    for (int k = 0; k < static_cast<int>(chart.phases.size()); ++k) {
        const control::Phase& ph = chart.phases[static_cast<size_t>(k)];
        text += QCoreApplication::translate(
                    "ControlChartCommand",
                    "Фаза %1 від %2: база %3 налагоджень, x̿ = %4 мм, s̄ = %5 мм\n")
                    .arg(k + 1)
                    .arg(series.setups.at(ph.first).LocalTime().toString(
                        QStringLiteral("yyyy-MM-dd HH:mm")))
                    .arg(ph.baseline)
                    .arg(Fixed(ph.grandMean, 4, sep), Fixed(ph.sPooled, 5, sep));
    }
    return text;
}

// The flagged set-ups as a table under the heading, or that none is flagged.
QString FlaggedTable(const ControlChartOptions& options, const ControlSeries& series,
                     const control::Chart& chart) {
    const QString& sep = options.decimalSeparator;
    int flagged = 0;
    QString rows;
    for (int i = 0; i < static_cast<int>(chart.points.size()); ++i) {
        const control::Point& p = chart.points[static_cast<size_t>(i)];
        if (!p.Flagged())
            continue;
        ++flagged;
        const ControlSetup& s = series.setups.at(i);
        // The number is the place in the whole selection, not among the flagged: indexes 2 and 7
        // print as 3 and 8. The widths 6, 10 and 9 align the columns to the right and belong with
        // the heading below. The rule words go in last, so a percent sign in them is not replaced.
        rows += QStringLiteral("%1  %2  %3  %4  %5\n")
                    .arg(i + 1, 6)
                    .arg(s.LocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")))
                    .arg(Fixed(p.mean, 4, sep), 10)
                    .arg(Fixed(p.s, 5, sep), 9)
                    .arg(RuleList(p, options.rules));
    }
    if (flagged == 0)
        return QCoreApplication::translate(
            "ControlChartCommand", "Позначених налагоджень немає: жодне правило не порушено.\n");
    // The count stands above the rows but is known only after the loop, hence the rows are
    // gathered first.
    return QCoreApplication::translate("ControlChartCommand", "Позначені налагодження: %1\n")
               .arg(flagged) +
           QCoreApplication::translate("ControlChartCommand",
                                       "     №  Дата                  x̄, мм     s, мм  Правила\n") +
           rows;
}

} // namespace

// Nothing is written to the output stream until the chart exists, so a refusal leaves it empty.
// Flagged points do not alter the status: a computed chart returns BatchComputed either way.
int RunControlChart(const ControlChartOptions& options, std::FILE* out, std::FILE* err) {
    QString refusal;
    const std::optional<ControlSeries> series = ReadSelection(options, refusal);
    if (!series)
        return Refuse(err, refusal);
    const std::optional<control::Chart> chart = ComputeChart(options, *series, refusal);
    if (!chart)
        return Refuse(err, refusal);
    // The decimal separator from the options affects the text only; JSON numbers keep the point.
    if (options.json)
        Write(out, QString::fromUtf8(ChartJson(options, *series, *chart)));
    else
        Write(out, ChartHeading(options, *series, *chart) + FlaggedTable(options, *series, *chart));
    std::fflush(out);
    return BatchComputed;
}
