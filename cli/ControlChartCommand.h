#pragma once

#include "core/ControlChart.h"
#include "journal/Journal.h"

#include <QString>

#include <cstdio>
#include <optional>

// --control-chart: the X̄ and S charts of the journal's set-ups of one machine and one part, with
// the flags of the run rules, as a table of the flagged set-ups or as JSON
// (docs/control-chart-output.schema.json).
struct ControlChartOptions {
    std::optional<JournalLocation> journal;
    JournalFilter filter;
    control::RuleSet rules = control::RuleSet::WesternElectric;
    int baseline = 0; // K; 0 for every set-up of the selection
    bool json = false;
    QString decimalSeparator = QStringLiteral(",");
};

// Returns 0, or 2 (BatchUsageOrFileError) with the reason on `err` when the journal cannot be
// read or the selection makes no chart.
int RunControlChart(const ControlChartOptions& options, std::FILE* out, std::FILE* err);
