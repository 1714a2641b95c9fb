// JournalDatabase, queries: the filters as SQL, the records written, found, read a page at a time,
// counted, and the different values of a column.

#include "journal/Journal.h"
#include "journal/JournalRows.h"
#include "journal/JournalSchema.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlError>
#include <QSqlQuery>

#include <limits>
#include <utility>

using namespace JournalRows;
using JournalSchema::BothPass;
using JournalSchema::FloorPeriod;
using JournalSchema::kPeriodMs;

namespace {

// The filter's conditions on the columns that the records and their counts share (machine, part,
// person, verdicts), and their values, in order.
QStringList KeyConditions(const JournalFilter& f, QVariantList& values) {
    QStringList conditions;
    auto equal = [&](const char* column, const QString& value) {
        if (value.isEmpty())
            return;
        conditions.append(QString::fromLatin1(column) + QStringLiteral(" = ?"));
        values.append(value);
    };
    equal("machine", f.machine);
    equal("part", f.part);
    equal("person", f.person);
    switch (f.verdict) {
    case JournalFilter::BothPass:
        conditions.append(BothPass() + QStringLiteral(" = 1"));
        break;
    case JournalFilter::QualityFail:
        conditions.append(QStringLiteral("quality_pass = 0"));
        break;
    case JournalFilter::AccuracyFail:
        conditions.append(QStringLiteral("accuracy_pass = 0"));
        break;
    case JournalFilter::AnyFail:
        conditions.append(BothPass() + QStringLiteral(" = 0"));
        break;
    case JournalFilter::AnyVerdict:
        break;
    }
    return conditions;
}

// The records' moments from `fromMs` (included) to `toMs` (excluded), each end when it is set.
void TimeConditions(QStringList& conditions, QVariantList& values, qint64 fromMs, qint64 toMs) {
    if (fromMs != std::numeric_limits<qint64>::min()) {
        conditions.append(QStringLiteral("recorded_at >= ?"));
        values.append(fromMs);
    }
    if (toMs != std::numeric_limits<qint64>::max()) {
        conditions.append(QStringLiteral("recorded_at < ?"));
        values.append(toMs);
    }
}

QString WhereClause(const QStringList& conditions) {
    return conditions.isEmpty()
               ? QString()
               : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

// The filter's condition on the records' withdrawal, which their counts do not keep.
void WithdrawalCondition(QStringList& conditions, const JournalFilter& f) {
    if (f.withdrawal == JournalFilter::NotWithdrawn)
        conditions.append(QStringLiteral("withdrawn = 0"));
    else if (f.withdrawal == JournalFilter::OnlyWithdrawn)
        conditions.append(QStringLiteral("withdrawn = 1"));
}

// The filter as a condition and its values, in order.
QString Where(const JournalFilter& f, QVariantList& values) {
    QStringList conditions = KeyConditions(f, values);
    WithdrawalCondition(conditions, f);
    TimeConditions(conditions, values, f.fromMs, f.toMs);
    return conditions.join(QStringLiteral(" AND "));
}

// Whether the server refused an insert for the record's own values: a data exception (a text the
// server's encoding cannot hold, a number out of range), a broken constraint, a row over the
// index's size, or a statement that the values themselves broke (a NUL ends a text early). The
// SQLSTATE decides; the statement's text is the program's own, so only the values can break it.
bool RefusedForItsValues(const QSqlError& e) {
    const QString code = e.nativeErrorCode();
    return code.startsWith(QLatin1String("22")) || code.startsWith(QLatin1String("23")) ||
           code.startsWith(QLatin1String("54")) || code == QLatin1String("42601");
}

// The diameters' column of a record (DiametersStep): the same text that the step makes of the
// same details, or NULL.
QVariant ControlDiameters(const QJsonObject& details) {
    QVariant none{QMetaType(QMetaType::QString)};
    const QJsonObject values = details.value(QStringLiteral("values")).toObject();
    const QJsonValue n = values.value(QStringLiteral("N"));
    const QJsonValue d = values.value(QStringLiteral("D"));
    const double count = n.toDouble(-1);
    const QJsonArray all = d.toArray();
    if (!n.isDouble() || !d.isArray() || count < 1 || count > 999999 ||
        count != double(qint64(count)) || all.size() < qsizetype(count))
        return none;
    QJsonArray first;
    for (qsizetype k = 0; k < all.size() && k < qsizetype(count); ++k) {
        if (!all.at(k).isDouble())
            return none;
        first.append(all.at(k));
    }
    if (first.isEmpty())
        return none;
    const QByteArray text = QJsonDocument(first).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(text.mid(1, text.size() - 2));
}

// A record's values by the columns of its row, in the order of the insert.
QList<std::pair<QString, QVariant>> RowValues(const JournalRecord& r) {
    return {
        {QStringLiteral("id"), Text(r.id)},
        {QStringLiteral("recorded_at"), r.recordedAtMs},
        {QStringLiteral("utc_offset"), r.utcOffset},
        {QStringLiteral("person"), Text(r.person)},
        {QStringLiteral("machine"), Text(r.machine)},
        {QStringLiteral("part"), Text(r.part)},
        {QStringLiteral("note"), Text(r.note)},
        {QStringLiteral("inputs"), QString::fromUtf8(r.inputs)},
        {QStringLiteral("d_nm"), r.dNm},
        {QStringLiteral("d_nb"), r.dNb},
        {QStringLiteral("d_ser"), r.dSer},
        {QStringLiteral("d_nalag"), r.dNalag},
        {QStringLiteral("t_nalag"), r.tNalag},
        {QStringLiteral("delta"), r.delta},
        {QStringLiteral("quality_pass"), int(r.qualityPass)},
        {QStringLiteral("accuracy_pass"), int(r.accuracyPass)},
        {QStringLiteral("accepted"), int(r.accepted)},
        {QStringLiteral("cp"), OptionalDouble(r.cp)},
        {QStringLiteral("cpk"), OptionalDouble(r.cpk)},
        {QStringLiteral("details"),
         QString::fromUtf8(QJsonDocument(r.details).toJson(QJsonDocument::Compact))},
        {QStringLiteral("program_version"), Text(r.programVersion)},
        {QStringLiteral("unsent"), int(r.unsent)},
    };
}

// Up to `limit` records of the filter after `after`, in the order asked, with the columns asked.
QList<JournalRecord> ReadPage(const QSqlDatabase& database, const JournalFilter& filter, int limit,
                              const std::optional<JournalKey>& after, Columns columns,
                              bool ascending) {
    QVariantList values;
    QString where = Where(filter, values);
    if (after) {
        const QString before = ascending ? QStringLiteral(">") : QStringLiteral("<");
        // One comparison of the pair, as the index orders it: both databases then read on from
        // the key in the index instead of testing every row before it.
        const QString key = QStringLiteral("(recorded_at, id) %1 (?, ?)").arg(before);
        where = where.isEmpty() ? key : where + QStringLiteral(" AND ") + key;
        values << after->recordedAtMs << after->id;
    }
    const QString order = ascending ? QStringLiteral("ASC") : QStringLiteral("DESC");
    QSqlQuery q(database);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM setups%2 ORDER BY recorded_at %3, id %3 LIMIT ?")
                  .arg(Select(columns),
                       where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where, order));
    values.append(limit);
    if (!Run(q, values))
        return {};
    return ReadRecords(q);
}

} // namespace

QString FilterCondition(const JournalFilter& filter, QVariantList& values) {
    return Where(filter, values);
}

bool JournalDatabase::Insert(const JournalRecord& record, QString* error) {
    return InsertMany({record}, error);
}

bool JournalDatabase::InsertMany(const QList<JournalRecord>& records, QString* error) {
    QSqlDatabase db = Database();
    auto fail = [&](const QSqlError& e) {
        if (error)
            *error = QCoreApplication::translate("Journal", "Запис у журнал %1 не вдався: %2")
                         .arg(location_.Describe(), e.text().trimmed());
        return false;
    };
    recordRefused_ = false;
    if (!IsReady())
        return fail(QSqlError(message_));
    if (readOnly_) {
        if (error)
            *error = message_ + QCoreApplication::translate("Journal", " Запис не зроблено.");
        return false;
    }
    // A server takes one record as one statement, its own transaction with the trigger's count:
    // one round trip instead of three.
    const bool transaction = !server_ || records.size() > 1;
    QSqlQuery begin(db);
    if (transaction &&
        !begin.exec(server_ ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE")))
        return fail(begin.lastError());
    // The diameters' column from its schema on (older tables only in the migration tests).
    const bool diameters = version_ >= JournalSchema::VersionAfter(&JournalSchema::DiametersStep);
    QStringList columns;
    for (const auto& [column, value] : RowValues(JournalRecord()))
        columns.append(column);
    if (diameters)
        columns.append(QStringLiteral("diameters"));
    QStringList marks;
    marks.fill(QStringLiteral("?"), columns.size());
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO setups (%1) VALUES (%2) ON CONFLICT (id) DO NOTHING")
                  .arg(columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    for (const JournalRecord& r : records) {
        int at = 0;
        for (const auto& [column, value] : RowValues(r))
            q.bindValue(at++, value);
        if (diameters)
            q.bindValue(at, ControlDiameters(r.details));
        if (!q.exec()) {
            const QSqlError e = q.lastError();
            recordRefused_ = server_ && RefusedForItsValues(e);
            if (transaction)
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            return fail(e);
        }
    }
    QSqlQuery commit(db);
    if (transaction && !commit.exec(QStringLiteral("COMMIT"))) {
        const QSqlError e = commit.lastError();
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return fail(e);
    }
    return true;
}

std::optional<JournalRecord> JournalDatabase::Find(const QString& id) {
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("SELECT %1 FROM setups WHERE id = ?").arg(Select(Columns::Full)));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return RecordReader(q.record()).Read(q);
}

QList<JournalRecord> JournalDatabase::Page(const JournalFilter& filter, int limit,
                                           const std::optional<JournalKey>& after, bool full,
                                           bool ascending) {
    return ReadPage(Database(), filter, limit, after, full ? Columns::Full : Columns::List,
                    ascending);
}

QList<JournalRecord> JournalDatabase::PageWithNotes(const JournalFilter& filter, int limit,
                                                    const std::optional<JournalKey>& after) {
    return ReadPage(Database(), filter, limit, after, Columns::WithNote, true);
}

qint64 JournalDatabase::Count(const JournalFilter& filter) {
    constexpr qint64 kNone = std::numeric_limits<qint64>::min();
    constexpr qint64 kAll = std::numeric_limits<qint64>::max();
    // Moments this far from 1970 are counted record by record (their periods' bounds would not
    // fit in 64 bits); no journal holds them.
    constexpr qint64 kFar = qint64(1) << 62;
    const bool from = filter.fromMs != kNone, to = filter.toMs != kAll;
    // The whole periods in the range, [first, end), come from the counts; the parts of a period
    // at either end from the records. One statement: one moment's view of the journal, whatever
    // else is writing to it.
    const qint64 first = from ? -FloorPeriod(-filter.fromMs) : kNone; // ceil(from / span)
    const qint64 end = to ? FloorPeriod(filter.toMs) : kAll;
    auto isFar = [&](qint64 ms) { return ms > kFar || ms < -kFar; };
    const bool far = (from && isFar(filter.fromMs)) || (to && isFar(filter.toMs));
    QStringList parts;
    QVariantList values;
    auto records = [&](qint64 fromMs, qint64 toMs) {
        QStringList conditions = KeyConditions(filter, values);
        WithdrawalCondition(conditions, filter);
        TimeConditions(conditions, values, fromMs, toMs);
        parts.append(
            QStringLiteral("(SELECT COUNT(*) FROM setups%1)").arg(WhereClause(conditions)));
    };
    // The counts do not know which records are withdrawn: that filter counts the records.
    if (far || first >= end || filter.withdrawal != JournalFilter::WithWithdrawn) {
        records(filter.fromMs, filter.toMs);
    } else {
        QStringList conditions = KeyConditions(filter, values);
        if (from) {
            conditions.append(QStringLiteral("bucket >= ?"));
            values.append(first);
        }
        if (to) {
            conditions.append(QStringLiteral("bucket < ?"));
            values.append(end);
        }
        parts.append(
            QStringLiteral("(SELECT CAST(COALESCE(SUM(n), 0) AS BIGINT) FROM setup_counts%1)")
                .arg(WhereClause(conditions)));
        if (from && first * kPeriodMs > filter.fromMs)
            records(filter.fromMs, first * kPeriodMs);
        if (to && end * kPeriodMs < filter.toMs)
            records(end * kPeriodMs, filter.toMs);
    }
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT ") + parts.join(QStringLiteral(" + ")));
    if (!Run(q, values) || !q.next())
        return 0;
    return q.value(0).toLongLong();
}

QStringList JournalDatabase::Distinct(const QString& column) {
    QStringList values;
    if (column != QLatin1String("machine") && column != QLatin1String("part") &&
        column != QLatin1String("person"))
        return values;
    // From the counts: a few rows a month instead of every record.
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    // A blank value (of a record made before machine and part were required) is no choice.
    if (!q.exec(QStringLiteral("SELECT DISTINCT %1 FROM setup_counts WHERE n > 0 AND trim(%1) "
                               "<> '' ORDER BY %1")
                    .arg(column)))
        return values;
    while (q.next())
        values.append(q.value(0).toString());
    return values;
}
