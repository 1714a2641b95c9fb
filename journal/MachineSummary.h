#pragma once

#include "journal/ControlSeries.h"
#include "journal/JournalRecord.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// What each machine's set-ups of a selection come to: the period report's summary and the control
// chart window's table of machines.

// One machine's set-ups in the selection.
struct MachineSummary {
    QString machine;
    int setups = 0;
    int accepted = 0;                          // set-ups the advice let be kept
    std::optional<double> medianCp, medianCpk; // over the set-ups that have them
};
// Per machine, in the order the machines first appear, oldest record first.
std::vector<MachineSummary> SummariseByMachine(const QList<JournalRecord>& records);
std::vector<MachineSummary> SummariseByMachine(const QList<ControlSetup>& setups);

// The median of the finite values; none of none.
std::optional<double> Median(std::vector<double> values);
