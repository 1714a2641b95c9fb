#pragma once

#include "core/ControlChart.h"
#include "journal/Journal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The set-ups of a control chart as the journal keeps them: one subgroup per record (its measured
// diameters), oldest first, with the phase marks set on them.
struct ControlSetup {
    QString id;
    qint64 recordedAtMs = 0;
    int utcOffset = 0;
    QString machine;
    QString part;
    double dNm = 0, dNb = 0, dNalag = 0;
    bool accepted = false;
    std::optional<double> cp, cpk;
    control::Subgroup group; // n, x̄, s of the measured diameters; phaseStart from the marks

    // The moment in the recording computer's local time.
    QDateTime LocalTime() const;
};

struct ControlSeries {
    bool ok = false;
    QString error; // why the records could not be read, in Ukrainian
    QList<ControlSetup> setups;
    QStringList machines; // the different machines and parts of the selection, sorted
    QStringList parts;
};

// The records that pass the filter, ordered by the moment of recording and, within one moment,
// by the order of recording (their time-ordered ids).
ControlSeries ReadControlSeries(JournalDatabase& db, const JournalFilter& filter);

// The records whose newest phase mark starts a new phase.
QStringList PhaseStarts(JournalDatabase& db, QString* error = nullptr);
// Marks the record as the start of a new phase (`start`), or clears the mark: one more row in the
// marks, the record itself untouched. Returns false with a message on failure (an unknown record
// too).
bool SetPhaseMark(JournalDatabase& db, const QString& recordId, bool start, const QString& person,
                  qint64 atMs, QString* error = nullptr);
