#pragma once

#include "core/Calculation.h"
#include "core/Report.h"
#include "core/SetupData.h"

#include "files/InputFile.h"
#include "journal/Journal.h"

#include <QImage>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <optional>

// The calculation without any window: input files in, the results as text or JSON out.

// Exit statuses of a batch run; when files differ, the highest of these wins (a floating-point
// error in one file and a missing file in another give BatchFloatingPoint). An output that cannot
// be written (the chart, the protocol, the standard output) is a file error.
enum BatchStatus : int {
    BatchComputed = 0,         // every file computed
    BatchBadInputs = 1,        // some file had bad inputs
    BatchUsageOrFileError = 2, // a usage error, or a file that could not be read or written
    BatchFloatingPoint = 3,    // some file met a floating-point error
};

struct BatchOptions {
    QStringList files;
    bool json = false;
    QString chartPath;    // with exactly one file: write its chart as PNG there
    QString protocolPath; // with exactly one file: write its protocol as PDF there
    QString decimalSeparator = QStringLiteral(",");
    // Write each complete run into the set-up journal at `journal` (the saved setting when not
    // given), with the machine and the part.
    bool record = false;
    QString machine;
    QString part;
    QString note;
    std::optional<JournalLocation> journal;
};

// Writes the journal's records that pass the filter to OUT.csv or OUT.jsonl. Returns a batch exit
// status: 0 when written, 2 on a usage, file or journal error (message on `err`).
int RunJournalExport(const std::optional<JournalLocation>& location, const JournalFilter& filter,
                     const QString& path, std::FILE* out, std::FILE* err);
// Reads the command line's "--from"/"--to" date (РРРР-ММ-ДД or the CSV's ДД.ММ.РРРР, this
// computer's local day) into the filter: from the day's start, to the next day's start. Returns
// false for a malformed date, with what is wrong in `error` ("«2026-13-01»: місяця 13 немає").
bool ReadFilterDate(const QString& text, bool to, JournalFilter& filter, QString* error = nullptr);

// Runs the files one after the other, writing the results to `out` and refusals to `err`.
int RunBatch(const BatchOptions& options, std::FILE* out, std::FILE* err);

// One file's calculation, as the windows would run it on a fresh start with the file opened.
struct BatchResult {
    QString file;
    bool readOk = false;
    QString fileError; // the refusal, when the file could not be used
    bool floatingPoint = false;
    QString floatingPointText; // the message as the error box shows it, full stop included
    QString explanation;       // the error box's explanation under it; may be empty
    CalculationOutcome outcome;
    CalculationInput input;
    InputFileData data; // the file's inputs, when read
    Report report;      // of a complete run
    int status = BatchComputed;
    // With --record: what was recorded and where, once it is in a journal.
    struct Recorded {
        QString id;
        QString location;        // the journal as JournalLocation::Describe() writes it
        bool keptUnsent = false; // kept on this computer until the server can take it
        QString machine;
        QString part;
        QString note;
    };
    std::optional<Recorded> recorded;
};
BatchResult RunFile(const QString& path, const QString& decimalSeparator);

// The machine-readable form of one file's outcome.
QJsonObject BatchJson(const BatchResult& result);
// The same, in Ukrainian as the windows show it.
QString BatchText(const BatchResult& result);

// The chart of a complete run as the chart window shows it: the drawing on the workpiece picture
// with the marker and cutter pictures placed over it, cut to the picture control's 1012 x 641
// pixels. Throws FloatingPointError as the chart window's opening does.
QImage ChartPicture(const TSetupData& record, int surfaceKind);
