#pragma once

#include "journal/Journal.h"

#include <QString>

// The filtered records, oldest first, written to a file:
// - ".csv": for LibreOffice Calc and Excel in the Ukrainian locale: UTF-8 with a byte order mark,
//   ';' between fields, a decimal comma, every text field quoted (quotes doubled), the date and
//   time as "ДД.ММ.РРРР ГГ:ХХ:СС" in the recording computer's local time, its offset as
//   "UTC+02:00", the program as "Kelvorn 1.1.0" (so that neither is read as a time or a date),
//   a typed text that holds a digit, is a truth value or starts as a formula or an error value
//   ("=+-@#") with an apostrophe before it, so that the spreadsheet neither runs it nor reads it
//   as a number, date, time, percentage or amount; CRLF line ends;
// - ".jsonl": one JSON object a line, every record in full (inputs as the input file's object).
// Machine, part and note are the current ones; both end with whether the record is withdrawn and
// why; the CSV then gives the number of the record's amendments, the JSON the amendments
// themselves (who, when, what the values were and became, why).
// The file is replaced only when all is written. Returns the number of records, or -1 with a
// message in `error`.
qint64 ExportJournal(JournalDatabase& database, const JournalFilter& filter, const QString& path,
                     QString* error);

// The CSV file's header line, and one record's line, without the line end.
QString CsvHeader();
QString CsvLine(const JournalRecord& record);
// One record as a JSON Lines object, with its amendments (oldest first) under "amendments".
QByteArray JsonLine(const JournalRecord& record, const QList<JournalAmendment>& history = {});
