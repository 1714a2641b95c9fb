#pragma once

#include "journal/JournalRecord.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>

// What the journal's files share about the records' rows: which columns a query reads, the
// reading of a row by its columns' names, and the binding of values.
namespace JournalRows {

// Which columns a query of records reads: those of the list, with the note, or all.
enum class Columns { List, WithNote, Full };
// Those columns as a SELECT list, with the mark of a record not yet sent.
QString Select(Columns columns);

// Reads records from the rows of a query by the names of the columns it selected: the columns
// of the list always, the note, the inputs, the details and the unsent mark when selected.
class RecordReader {
public:
    explicit RecordReader(const QSqlRecord& columns);
    JournalRecord Read(const QSqlQuery& q) const;

private:
    int id_, recordedAt_, utcOffset_, person_, machine_, part_, dNm_, dNb_, dSer_, dNalag_, tNalag_,
        delta_, qualityPass_, accuracyPass_, accepted_, cp_, cpk_, programVersion_, withdrawn_,
        withdrawnReason_, amendments_, note_, inputs_, details_, unsent_;
};

// Every record of an executed query, read by RecordReader.
QList<JournalRecord> ReadRecords(QSqlQuery& q);

// An empty text, never SQL's NULL.
QVariant Text(const QString& text);
QVariant OptionalDouble(const std::optional<double>& value);

// Binds the values in order and executes the prepared query.
bool Run(QSqlQuery& q, const QVariantList& values);

} // namespace JournalRows
