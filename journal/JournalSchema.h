#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>

// The journal's schema: one text for both databases, SQLite reading BIGINT, SMALLINT and DOUBLE
// PRECISION by their affinity and PostgreSQL as they are; only the triggers are written in each
// database's own language. The schema grows by steps, each taking the journal one version
// forward; a journal's version is the number of steps it has had.
namespace JournalSchema {

// A statement of a step, for both databases or only one of them (triggers differ).
struct Statement {
    enum For { Both, File, Server };
    For only;
    QString text;
};
using Step = QList<Statement> (*)();

// Version 1: the records.
QList<Statement> RecordsStep();
// 2: indexes for the journal window's order and filters.
QList<Statement> IndexesStep();
// 3: the mark of a record not yet sent to the workshop's server.
QList<Statement> UnsentStep();
// 4: the number of records of each machine, part, person and verdicts in each thirty days, kept
// by the database itself in the transaction of each insert, so that the count of a filter is a
// sum over a small table.
QList<Statement> CountsStep();
// 5: an index for each verdict filter, so that the newest records of a verdict are read in order
// without reading the others.
QList<Statement> VerdictIndexesStep();
// 6: the schema's version in a table of one row that only its owner writes (a key that can only
// be 1), and the reason why the server refused a record that waits on this computer.
QList<Statement> VersionTableStep();
// 7: the phase marks of the control charts (setup_phases).
QList<Statement> PhasesStep();
// 8: amendments of records, kept as rows of their own.
QList<Statement> AmendmentsStep();
// 9: the measured diameters in a column of their own.
QList<Statement> DiametersStep();

// Every step in order: step i takes a journal from version i to version i + 1.
inline constexpr std::array kSteps{
    &RecordsStep,      &IndexesStep, &UnsentStep,     &CountsStep,    &VerdictIndexesStep,
    &VersionTableStep, &PhasesStep,  &AmendmentsStep, &DiametersStep,
};

// The newest schema: the version after every step.
inline constexpr int kVersion = int(kSteps.size());

// The version a journal has once it has had `step`; 0 for a step that is not in the list.
constexpr int VersionAfter(Step step) {
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        if (kSteps[i] == step)
            return int(i) + 1;
    }
    return 0;
}

// The span of the counts' periods: thirty days, in milliseconds.
inline constexpr qint64 kPeriodMs = 30LL * 24 * 60 * 60 * 1000;

// The period of a moment (`column`, UTC ms) in SQL: floor(moment / span), the same in both
// databases and before 1970 too.
QString PeriodOf(const QString& column);

// The period of a moment, as PeriodOf computes it in SQL.
constexpr qint64 FloorPeriod(qint64 ms) {
    return ms >= 0 ? ms / kPeriodMs : (ms + 1) / kPeriodMs - 1;
}

// 1 when both verdicts pass, else 0: one indexed expression, the same text in both databases, for
// the filters "both pass" and "any fails".
QString BothPass();

} // namespace JournalSchema
