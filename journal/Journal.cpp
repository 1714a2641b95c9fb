#include "journal/Journal.h"
#include "journal/JournalConnector.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <chrono>

namespace {

// The span of the counts' periods: thirty days, in milliseconds.
constexpr qint64 kPeriodMs = 30LL * 24 * 60 * 60 * 1000;

// The period of a moment (`column`, UTC ms) in SQL: floor(moment / span), the same in both
// databases and before 1970 too.
QString PeriodOf(const QString& column) {
    return QStringLiteral("CASE WHEN %1 >= 0 THEN %1 / %2 ELSE (%1 + 1) / %2 - 1 END")
        .arg(column)
        .arg(kPeriodMs);
}

// 1 when both verdicts pass, else 0: one indexed expression, the same text in both databases, for
// the filters "both pass" and "any fails".
const QString kBothPass = QStringLiteral("quality_pass * accuracy_pass");

// The columns the counts are kept by, besides the period.
const QString kCountKey = QStringLiteral("machine, part, person, quality_pass, accuracy_pass");

// A statement of a migration step, for both databases or only one of them (triggers differ).
struct Statement {
    enum For { Both, File, Server };
    For only;
    QString text;
};

// The counts of version 4: SQLite's triggers add a record's key to its period's count, take it
// away when a record is deleted, and move it when a record's key changes.
QString SqliteCountUp(const QString& row) {
    return QStringLiteral("INSERT INTO setup_counts (bucket, %1, n) VALUES (%2, %3.machine, "
                          "%3.part, %3.person, %3.quality_pass, %3.accuracy_pass, 1) "
                          "ON CONFLICT (bucket, %1) DO UPDATE SET n = n + 1;")
        .arg(kCountKey, PeriodOf(row + QStringLiteral(".recorded_at")), row);
}
QString CountDown(const QString& row) {
    return QStringLiteral("UPDATE setup_counts SET n = n - 1 WHERE bucket = %1 AND machine = "
                          "%2.machine AND part = %2.part AND person = %2.person AND "
                          "quality_pass = %2.quality_pass AND accuracy_pass = %2.accuracy_pass;")
        .arg(PeriodOf(row + QStringLiteral(".recorded_at")), row);
}

// A server's statement that takes from every role but the table's owner the right to change the
// table: whatever the workshop's default rights give other roles on new tables, they may read it
// but not write it.
QString OnlyOwnerWrites(const QString& table) {
    return QStringLiteral(
               "DO $$ DECLARE r record; BEGIN FOR r IN SELECT DISTINCT a.grantee FROM pg_class c, "
               "aclexplode(c.relacl) a WHERE c.oid = '%1'::regclass AND a.grantee <> "
               "c.relowner LOOP EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE ON "
               "%1 FROM %s', CASE WHEN r.grantee = 0 THEN 'PUBLIC' ELSE "
               "quote_ident(pg_get_userbyid(r.grantee)) END); END LOOP; END $$")
        .arg(table);
}

// Amendments: a record's machine, part and note corrected, or the record withdrawn, each kept as a
// row of its own that is never changed or deleted, with the values it replaced. The row's trigger
// writes the current values into the record, in the same transaction: the journal's order,
// filters, indexes and counts (whose triggers follow a record's machine and part) stay as they
// are. On a server the trigger runs with its owner's rights, and reads the values it replaces
// under the record's lock, so that two amendments at once are kept one after the other. The
// workshop's insert-only role may read the amendments, not add them; the role kelvorn_clerk, when
// the server has it, may add them and nothing else.
QList<Statement> AmendmentsStep() {
    const QString apply = QStringLiteral(
        "UPDATE setups SET machine = NEW.machine, part = NEW.part, note = NEW.note, "
        "withdrawn = CASE WHEN NEW.kind = 'withdrawal' THEN 1 ELSE withdrawn END, "
        "withdrawn_reason = CASE WHEN NEW.kind = 'withdrawal' THEN NEW.reason ELSE "
        "withdrawn_reason END, amendments = amendments + 1 WHERE id = NEW.record_id;");
    return {
        {Statement::Both, QStringLiteral("ALTER TABLE setups ADD COLUMN withdrawn SMALLINT NOT "
                                         "NULL DEFAULT 0")},
        {Statement::Both, QStringLiteral("ALTER TABLE setups ADD COLUMN withdrawn_reason TEXT NOT "
                                         "NULL DEFAULT ''")},
        {Statement::Both, QStringLiteral("ALTER TABLE setups ADD COLUMN amendments INTEGER NOT "
                                         "NULL DEFAULT 0")},
        {Statement::Both,
         QStringLiteral("CREATE TABLE setup_amendments ("
                        "id TEXT PRIMARY KEY, "
                        "record_id TEXT NOT NULL REFERENCES setups (id), "
                        "amended_at BIGINT NOT NULL, "
                        "utc_offset INTEGER NOT NULL, "
                        "person TEXT NOT NULL CHECK (trim(person) <> ''), "
                        "kind TEXT NOT NULL CHECK (kind IN ('correction', 'withdrawal')), "
                        "machine TEXT NOT NULL, "
                        "part TEXT NOT NULL, "
                        "note TEXT NOT NULL, "
                        "reason TEXT NOT NULL, "
                        "was_machine TEXT NOT NULL, "
                        "was_part TEXT NOT NULL, "
                        "was_note TEXT NOT NULL, "
                        "CHECK (kind <> 'correction' OR (trim(machine) <> '' AND "
                        "trim(part) <> '')), "
                        "CHECK (kind <> 'withdrawal' OR trim(reason) <> ''))")},
        {Statement::Both, QStringLiteral("CREATE INDEX setup_amendments_record ON "
                                         "setup_amendments (record_id, amended_at, id)")},
        {Statement::Both,
         QStringLiteral("CREATE INDEX setups_withdrawn ON setups (withdrawn, recorded_at, id)")},
        {Statement::File,
         QStringLiteral("CREATE TRIGGER setup_amendments_apply AFTER INSERT ON setup_amendments "
                        "BEGIN %1 END")
             .arg(apply)},
        {Statement::File, QStringLiteral("CREATE TRIGGER setup_amendments_kept BEFORE UPDATE ON "
                                         "setup_amendments BEGIN SELECT RAISE(ABORT, "
                                         "'amendments are kept as written'); END")},
        {Statement::File, QStringLiteral("CREATE TRIGGER setup_amendments_not_deleted BEFORE "
                                         "DELETE ON setup_amendments BEGIN SELECT RAISE(ABORT, "
                                         "'amendments are kept as written'); END")},
        {Statement::Server,
         QStringLiteral("CREATE OR REPLACE FUNCTION setup_amendments_follow() RETURNS trigger "
                        "LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$ "
                        "DECLARE was_withdrawn SMALLINT; "
                        "BEGIN SELECT machine, part, note, withdrawn INTO NEW.was_machine, "
                        "NEW.was_part, NEW.was_note, was_withdrawn FROM setups WHERE id = "
                        "NEW.record_id FOR UPDATE; "
                        "IF NOT FOUND THEN RAISE EXCEPTION 'no record %', NEW.record_id; END IF; "
                        "IF NEW.kind = 'withdrawal' AND was_withdrawn = 1 THEN RAISE EXCEPTION "
                        "'record % is already withdrawn', NEW.record_id; END IF; "
                        "IF NEW.kind = 'withdrawal' THEN NEW.machine := NEW.was_machine; "
                        "NEW.part := NEW.was_part; NEW.note := NEW.was_note; END IF; "
                        "%1 RETURN NEW; END $$")
             .arg(apply)},
        {Statement::Server,
         QStringLiteral("CREATE TRIGGER setup_amendments_follow BEFORE INSERT ON setup_amendments "
                        "FOR EACH ROW EXECUTE FUNCTION setup_amendments_follow()")},
        {Statement::Server,
         QStringLiteral("CREATE OR REPLACE FUNCTION setup_amendments_kept() RETURNS trigger "
                        "LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'amendments are kept as "
                        "written'; END $$")},
        {Statement::Server,
         QStringLiteral("CREATE TRIGGER setup_amendments_kept BEFORE UPDATE OR DELETE ON "
                        "setup_amendments FOR EACH ROW EXECUTE FUNCTION setup_amendments_kept()")},
        {Statement::Server,
         QStringLiteral("CREATE TRIGGER setup_amendments_not_emptied BEFORE TRUNCATE ON "
                        "setup_amendments FOR EACH STATEMENT EXECUTE FUNCTION "
                        "setup_amendments_kept()")},
        // Whatever the workshop's default rights give other roles on new tables, they may read
        // the amendments but not write them; then the clerk's role may add them.
        {Statement::Server,
         QStringLiteral(
             "DO $$ DECLARE r record; BEGIN FOR r IN SELECT DISTINCT a.grantee FROM pg_class c, "
             "aclexplode(c.relacl) a WHERE c.oid = 'setup_amendments'::regclass AND a.grantee <> "
             "c.relowner LOOP EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE, "
             "REFERENCES, TRIGGER ON setup_amendments FROM %s', CASE WHEN r.grantee = 0 THEN "
             "'PUBLIC' ELSE quote_ident(pg_get_userbyid(r.grantee)) END); END LOOP; "
             "IF EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'kelvorn_clerk') THEN "
             "GRANT SELECT, INSERT ON setup_amendments TO kelvorn_clerk; END IF; END $$")},
    };
}

// The schema whose step adds the diameters' column (DiametersStep).
constexpr int kDiametersVersion = 9;

// The measured diameters of each record in a column of their own, so that a control chart reads
// them without the details: the first N numbers of the details' values.D, each as the details'
// JSON writes it (so that it reads back to the bit), separated by commas; NULL where the details
// hold no such list (the reader then takes the details). Filled here once from the details by
// each database's JSON functions, and with every new record by Insert (ControlDiameters).
QList<Statement> DiametersStep() {
    return {
        {Statement::Both, QStringLiteral("ALTER TABLE setups ADD COLUMN diameters TEXT")},
        {Statement::File,
         QStringLiteral("UPDATE setups SET diameters = (SELECT CASE WHEN min(type IN ('integer', "
                        "'real')) THEN group_concat(setups.details -> ('$.values.D[' || key || "
                        "']'), ',') END FROM json_each(setups.details, '$.values.D') WHERE key < "
                        "CASE WHEN json_type(setups.details, '$.values.N') = 'integer' AND "
                        "json_extract(setups.details, '$.values.N') BETWEEN 1 AND 999999 AND "
                        "json_type(setups.details, '$.values.D') = 'array' AND "
                        "json_array_length(setups.details, '$.values.D') >= "
                        "json_extract(setups.details, '$.values.N') THEN "
                        "json_extract(setups.details, '$.values.N') ELSE 0 END)")},
        {Statement::Server,
         QStringLiteral("UPDATE setups SET diameters = (SELECT CASE WHEN bool_and(json_typeof(e.v) "
                        "= 'number') THEN string_agg(e.v::text, ',' ORDER BY e.i) END FROM "
                        "(SELECT details::json -> 'values' AS vs) AS d, json_array_elements(CASE "
                        "WHEN json_typeof(d.vs -> 'D') = 'array' THEN d.vs -> 'D' END) WITH "
                        "ORDINALITY AS e(v, i) WHERE e.i <= CASE WHEN (d.vs ->> 'N') ~ "
                        "'^[0-9]{1,6}$' THEN CASE WHEN json_array_length(d.vs -> 'D') >= (d.vs "
                        "->> 'N')::int THEN (d.vs ->> 'N')::int ELSE 0 END ELSE 0 END)")},
    };
}

// The schema, one text for both databases: SQLite reads BIGINT, SMALLINT and DOUBLE PRECISION
// by their affinity, PostgreSQL as they are; only the triggers are written in each database's
// own language. Each step takes the journal one version forward. Version 1: the records; 2:
// indexes for the journal window's order and filters; 3: the mark of a record not yet sent to the
// workshop's server; 4: the number of records of each machine, part, person and verdicts in each
// thirty days, kept by the database itself in the transaction of each insert, so that the count
// of a filter is a sum over a small table; 5: an index for each verdict filter, so that the newest
// records of a verdict are read in order without reading the others; 6: the schema's version in a
// table of one row that only its owner writes (a key that can only be 1), and the reason why the
// server refused a record that waits on this computer; 7: the phase marks of the control charts
// (setup_phases); 8: amendments (above); 9: the measured diameters in a column (above).
const QList<QList<Statement>>& Migrations() {
    static const QString keyColumns =
        QStringLiteral("recorded_at, machine, part, person, quality_pass, accuracy_pass");
    static const QList<QList<Statement>> steps{
        {{Statement::Both,
          QStringLiteral("CREATE TABLE journal_schema (version INTEGER NOT NULL)")},
         {Statement::Both, QStringLiteral("INSERT INTO journal_schema (version) VALUES (0)")},
         {Statement::Both, QStringLiteral("CREATE TABLE setups ("
                                          "id TEXT PRIMARY KEY, "
                                          "recorded_at BIGINT NOT NULL, "
                                          "utc_offset INTEGER NOT NULL, "
                                          "person TEXT NOT NULL, "
                                          "machine TEXT NOT NULL, "
                                          "part TEXT NOT NULL, "
                                          "note TEXT NOT NULL, "
                                          "inputs TEXT NOT NULL, "
                                          "d_nm DOUBLE PRECISION NOT NULL, "
                                          "d_nb DOUBLE PRECISION NOT NULL, "
                                          "d_ser DOUBLE PRECISION NOT NULL, "
                                          "d_nalag DOUBLE PRECISION NOT NULL, "
                                          "t_nalag DOUBLE PRECISION NOT NULL, "
                                          "delta DOUBLE PRECISION NOT NULL, "
                                          "quality_pass SMALLINT NOT NULL, "
                                          "accuracy_pass SMALLINT NOT NULL, "
                                          "accepted SMALLINT NOT NULL, "
                                          "cp DOUBLE PRECISION, "
                                          "cpk DOUBLE PRECISION, "
                                          "details TEXT NOT NULL, "
                                          "program_version TEXT NOT NULL)")}},
        {{Statement::Both,
          QStringLiteral("CREATE INDEX setups_recorded ON setups (recorded_at, id)")},
         {Statement::Both,
          QStringLiteral("CREATE INDEX setups_machine ON setups (machine, recorded_at, id)")},
         {Statement::Both,
          QStringLiteral("CREATE INDEX setups_part ON setups (part, recorded_at, id)")},
         {Statement::Both,
          QStringLiteral("CREATE INDEX setups_person ON setups (person, recorded_at, id)")},
         {Statement::Both, QStringLiteral("CREATE INDEX setups_verdict ON setups (quality_pass, "
                                          "accuracy_pass, recorded_at, id)")},
         {Statement::Both, QStringLiteral("CREATE INDEX setups_machine_part ON setups (machine, "
                                          "part, recorded_at, id)")}},
        {{Statement::Both,
          QStringLiteral("ALTER TABLE setups ADD COLUMN unsent SMALLINT NOT NULL DEFAULT 0")},
         {Statement::Both,
          QStringLiteral("CREATE INDEX setups_unsent ON setups (unsent, recorded_at)")}},
        {{Statement::Both, QStringLiteral("CREATE TABLE setup_counts ("
                                          "bucket BIGINT NOT NULL, "
                                          "machine TEXT NOT NULL, "
                                          "part TEXT NOT NULL, "
                                          "person TEXT NOT NULL, "
                                          "quality_pass SMALLINT NOT NULL, "
                                          "accuracy_pass SMALLINT NOT NULL, "
                                          "n BIGINT NOT NULL, "
                                          "PRIMARY KEY (bucket, %1))")
                               .arg(kCountKey)},
         // Only the triggers write the counts: whatever the workshop's default rights give other
         // roles on new tables, they may read the counts but not write them.
         {Statement::Server, OnlyOwnerWrites(QStringLiteral("setup_counts"))},
         // The triggers come before the counting of the records already there: on a server,
         // creating them waits for the inserts under way and holds new ones until the step is
         // committed, so that every record is counted once.
         {Statement::File, QStringLiteral("CREATE TRIGGER setups_count_insert AFTER INSERT ON "
                                          "setups BEGIN %1 END")
                               .arg(SqliteCountUp(QStringLiteral("NEW")))},
         {Statement::File, QStringLiteral("CREATE TRIGGER setups_count_delete AFTER DELETE ON "
                                          "setups BEGIN %1 END")
                               .arg(CountDown(QStringLiteral("OLD")))},
         {Statement::File, QStringLiteral("CREATE TRIGGER setups_count_update AFTER UPDATE OF %1 "
                                          "ON setups BEGIN %2 %3 END")
                               .arg(keyColumns, CountDown(QStringLiteral("OLD")),
                                    SqliteCountUp(QStringLiteral("NEW")))},
         // The function runs with its owner's rights: the workshop's role, which may only insert
         // and read, keeps the counts right without being able to change them.
         {Statement::Server,
          QStringLiteral("CREATE OR REPLACE FUNCTION setup_counts_follow() RETURNS trigger "
                         "LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$ "
                         "BEGIN IF TG_OP <> 'INSERT' THEN %1 END IF; "
                         "IF TG_OP <> 'DELETE' THEN "
                         "INSERT INTO setup_counts (bucket, %2, n) VALUES (%3, NEW.machine, "
                         "NEW.part, NEW.person, NEW.quality_pass, NEW.accuracy_pass, 1) "
                         "ON CONFLICT (bucket, %2) DO UPDATE SET n = setup_counts.n + 1; "
                         "END IF; RETURN NULL; END $$")
              .arg(CountDown(QStringLiteral("OLD")), kCountKey,
                   PeriodOf(QStringLiteral("NEW.recorded_at")))},
         {Statement::Server,
          QStringLiteral("CREATE TRIGGER setups_counted AFTER INSERT OR DELETE OR UPDATE OF %1 ON "
                         "setups FOR EACH ROW EXECUTE FUNCTION setup_counts_follow()")
              .arg(keyColumns)},
         {Statement::Server,
          QStringLiteral("CREATE OR REPLACE FUNCTION setup_counts_empty() RETURNS trigger "
                         "LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$ "
                         "BEGIN DELETE FROM setup_counts; RETURN NULL; END $$")},
         {Statement::Server, QStringLiteral("CREATE TRIGGER setups_emptied AFTER TRUNCATE ON "
                                            "setups EXECUTE FUNCTION setup_counts_empty()")},
         {Statement::Both,
          QStringLiteral("INSERT INTO setup_counts (bucket, %1, n) SELECT %2, %1, COUNT(*) FROM "
                         "setups GROUP BY 1, 2, 3, 4, 5, 6")
              .arg(kCountKey, PeriodOf(QStringLiteral("recorded_at")))}},
        {{Statement::Both, QStringLiteral("DROP INDEX setups_verdict")},
         {Statement::Both,
          QStringLiteral("CREATE INDEX setups_quality ON setups (quality_pass, recorded_at, id)")},
         {Statement::Both, QStringLiteral("CREATE INDEX setups_accuracy ON setups (accuracy_pass, "
                                          "recorded_at, id)")},
         {Statement::Both, QStringLiteral("CREATE INDEX setups_both_pass ON setups ((%1), "
                                          "recorded_at, id)")
                               .arg(kBothPass)}},
        {{Statement::Both,
          QStringLiteral("CREATE TABLE journal_schema_one (id SMALLINT PRIMARY KEY "
                         "CHECK (id = 1), version INTEGER NOT NULL)")},
         // The version before this step; rows that another role added to the old table go with
         // it.
         {Statement::Both,
          QStringLiteral("INSERT INTO journal_schema_one (id, version) VALUES (1, 5)")},
         {Statement::Both, QStringLiteral("DROP TABLE journal_schema")},
         {Statement::Both,
          QStringLiteral("ALTER TABLE journal_schema_one RENAME TO journal_schema")},
         {Statement::Server, OnlyOwnerWrites(QStringLiteral("journal_schema"))},
         {Statement::Both, QStringLiteral("ALTER TABLE setups ADD COLUMN refusal TEXT")}},
        // The marks of a new phase of a machine's control chart (after a repair, a new tool
        // holder, a re-levelled machine): a record is never changed, so a mark is a row of its
        // own, and clearing it is one more row (phase_start 0). The newest row of a record
        // decides; the workshop's role may insert and read them as it does the records.
        {{Statement::Both, QStringLiteral("CREATE TABLE setup_phases ("
                                          "id TEXT PRIMARY KEY, "
                                          "record_id TEXT NOT NULL, "
                                          "set_at BIGINT NOT NULL, "
                                          "person TEXT NOT NULL, "
                                          "phase_start SMALLINT NOT NULL)")},
         {Statement::Both, QStringLiteral("CREATE INDEX setup_phases_record ON setup_phases "
                                          "(record_id, set_at, id)")}},
        AmendmentsStep(),
        DiametersStep(),
    };
    return steps;
}

// Columns of a row in the lists, and of a full record.
const QString kListColumns = QStringLiteral(
    "id, recorded_at, utc_offset, person, machine, part, d_nm, d_nb, d_ser, d_nalag, t_nalag, "
    "delta, quality_pass, accuracy_pass, accepted, cp, cpk, program_version, withdrawn, "
    "withdrawn_reason, amendments");
const QString kFullColumns = kListColumns + QStringLiteral(", note, inputs, details");
const QString kNoteColumns = kListColumns + QStringLiteral(", note");

// Which columns a query reads: those of the list, with the note, or all.
enum class Columns { List, WithNote, Full };

// Every journal on the thread gets its own connection name.
QString NewConnectionName() {
    return QStringLiteral("journal-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// An empty text, never SQL's NULL.
QVariant Text(const QString& text) {
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

QVariant OptionalDouble(const std::optional<double>& value) {
    return value ? QVariant(*value) : QVariant(QMetaType(QMetaType::Double));
}

JournalRecord ReadRow(const QSqlQuery& q, Columns columns, bool withUnsent) {
    JournalRecord r;
    r.id = q.value(0).toString();
    r.recordedAtMs = q.value(1).toLongLong();
    r.utcOffset = q.value(2).toInt();
    r.person = q.value(3).toString();
    r.machine = q.value(4).toString();
    r.part = q.value(5).toString();
    r.dNm = q.value(6).toDouble();
    r.dNb = q.value(7).toDouble();
    r.dSer = q.value(8).toDouble();
    r.dNalag = q.value(9).toDouble();
    r.tNalag = q.value(10).toDouble();
    r.delta = q.value(11).toDouble();
    r.qualityPass = q.value(12).toInt() != 0;
    r.accuracyPass = q.value(13).toInt() != 0;
    r.accepted = q.value(14).toInt() != 0;
    if (!q.isNull(15))
        r.cp = q.value(15).toDouble();
    if (!q.isNull(16))
        r.cpk = q.value(16).toDouble();
    r.programVersion = q.value(17).toString();
    r.withdrawn = q.value(18).toInt() != 0;
    r.withdrawnReason = q.value(19).toString();
    r.amendments = q.value(20).toInt();
    int next = 21;
    if (columns != Columns::List)
        r.note = q.value(next++).toString();
    if (columns == Columns::Full) {
        r.inputs = q.value(next++).toString().toUtf8();
        r.details = QJsonDocument::fromJson(q.value(next++).toString().toUtf8()).object();
    }
    if (withUnsent)
        r.unsent = q.value(next).toInt() != 0;
    return r;
}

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
        conditions.append(kBothPass + QStringLiteral(" = 1"));
        break;
    case JournalFilter::QualityFail:
        conditions.append(QStringLiteral("quality_pass = 0"));
        break;
    case JournalFilter::AccuracyFail:
        conditions.append(QStringLiteral("accuracy_pass = 0"));
        break;
    case JournalFilter::AnyFail:
        conditions.append(kBothPass + QStringLiteral(" = 0"));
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

// The period of a moment, as PeriodOf computes it in SQL.
qint64 FloorPeriod(qint64 ms) {
    return ms >= 0 ? ms / kPeriodMs : (ms + 1) / kPeriodMs - 1;
}

// The schema's version from the rows of its table. Since version 6 the table holds one row; an
// older one may hold rows that another role added: the highest version that this program knows
// is then the one a program wrote (no program writes a version it does not know), and a table of
// unknown versions only is newer. -1 for no row at all.
int VersionOf(const QList<int>& rows) {
    int known = -1, lowest = std::numeric_limits<int>::max();
    for (int v : rows) {
        if (v <= JournalDatabase::kSchemaVersion)
            known = std::max(known, v);
        lowest = std::min(lowest, v);
    }
    return rows.isEmpty() ? -1 : known >= 0 ? known : lowest;
}

// Why a server that answered refused the connection for a reason that trying again does not
// change, in Ukrainian, or empty for anything else (no answer, a refused or lost connection).
// libpq's texts are English or in the language of the computer, the server's in the server's:
// both are recognised.
QString LastingRefusal(const QString& error) {
    const QString text = error.toLower();
    auto any = [&](std::initializer_list<const char*> words) {
        return std::any_of(words.begin(), words.end(),
                           [&](const char* w) { return text.contains(QString::fromUtf8(w)); });
    };
    if (any({"password authentication failed", "authentication failed", "no password supplied",
             "fe_sendauth", "pg_hba.conf", "28p01", "автентифікац"}))
        return QCoreApplication::translate(
            "Journal", "сервер не прийняв користувача або пароль (перевірте ~/.pgpass або "
                       "PGPASSWORD)");
    if (any({"certificate", "сертифікат", "ssl was required", "ssl вимагається"}))
        return QCoreApplication::translate(
            "Journal", "з'єднання не пройшло перевірку шифрування або сертифіката сервера");
    if ((text.contains(QStringLiteral("role \"")) || text.contains(QStringLiteral("роль \""))) &&
        any({"does not exist", "не існує"}))
        return QCoreApplication::translate("Journal", "такого користувача на сервері немає");
    if ((text.contains(QStringLiteral("database \"")) ||
         text.contains(QStringLiteral("база даних \""))) &&
        any({"does not exist", "не існує"}))
        return QCoreApplication::translate("Journal", "такої бази даних на сервері немає");
    return {};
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
    const QVariant none{QMetaType(QMetaType::QString)};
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

bool Run(QSqlQuery& q, const QVariantList& values) {
    for (const QVariant& v : values)
        q.addBindValue(v);
    return q.exec();
}

} // namespace

QString FilterCondition(const JournalFilter& filter, QVariantList& values) {
    return Where(filter, values);
}

JournalDatabase::JournalDatabase() : connection_(NewConnectionName()) {}

JournalDatabase::~JournalDatabase() {
    Close();
}

void JournalDatabase::Close() {
    if (QSqlDatabase::contains(connection_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(connection_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(connection_);
    }
    if (state_ == State::Ready)
        state_ = State::Closed;
    transport_ = Transport();
}

QSqlDatabase JournalDatabase::Database() const {
    return QSqlDatabase::database(connection_, false);
}

bool JournalDatabase::Fail(State state, const QString& message) {
    // Queries of the caller may still be alive: the connection is closed here and removed by the
    // next Open or Close.
    if (QSqlDatabase::contains(connection_))
        QSqlDatabase::database(connection_, false).close();
    state_ = state;
    message_ = message;
    return false;
}

QString JournalDatabase::DescribeSecurity(const Transport& transport) {
    if (!transport.encrypted)
        return QCoreApplication::translate("Journal", "З'єднання не зашифроване.");
    const QString protocol =
        transport.protocol.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(transport.protocol);
    return transport.verified
               ? QCoreApplication::translate(
                     "Journal", "З'єднання зашифроване%1, сертифікат сервера перевірено.")
                     .arg(protocol)
               : QCoreApplication::translate(
                     "Journal", "З'єднання зашифроване%1, сертифікат сервера не перевірено.")
                     .arg(protocol);
}

bool JournalDatabase::Open(const JournalLocation& location) {
    return OpenAtVersion(location, kSchemaVersion);
}

bool JournalDatabase::OpenAtVersion(const JournalLocation& location, int schemaVersion) {
    Close();
    location_ = location;
    message_.clear();
    readOnly_ = false;
    recordRefused_ = false;
    server_ = location.kind == JournalLocation::Server;
    return server_ ? OpenServer(location, schemaVersion)
                   : OpenSqlite(location.File(), schemaVersion);
}

bool JournalDatabase::OpenSqlite(const QString& path, int targetVersion) {
    const QString shown = QDir::toNativeSeparators(path);
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) {
        return Fail(State::NoDriver,
                    QCoreApplication::translate(
                        "Journal", "Журнал недоступний: немає драйвера SQLite для Qt (QSQLITE). "
                                   "Програма працює без журналу."));
    }
    const QFileInfo info(path);
    // Only a regular file (or a link to one) is a journal: a named pipe would be waited on for
    // ever, and a device or a folder is no place for records.
    if (info.exists() && !info.isFile()) {
        return Fail(State::NotJournal,
                    QCoreApplication::translate(
                        "Journal", "Журнал «%1» — не звичайний файл (тека, канал або пристрій); "
                                   "його не змінено. Програма працює без журналу.")
                        .arg(shown));
    }
    if (info.exists()) {
        // A file that is not an SQLite database is never opened by SQLite, which could write it.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            return Fail(State::Failed,
                        QCoreApplication::translate(
                            "Journal", "Журнал «%1» не вдається відкрити: %2. Програма працює без "
                                       "журналу.")
                            .arg(shown, file.errorString()));
        }
        const QByteArray header = file.read(16);
        if (info.size() > 0 && header != QByteArray("SQLite format 3\0", 16)) {
            return Fail(State::Damaged,
                        QCoreApplication::translate(
                            "Journal", "Файл журналу «%1» пошкоджений або не є журналом; його не "
                                       "змінено. Програма працює без журналу.")
                            .arg(shown));
        }
    } else if (!QDir().mkpath(info.absolutePath())) {
        return Fail(State::Failed,
                    QCoreApplication::translate(
                        "Journal", "Теку журналу «%1» не вдається створити. Програма працює без "
                                   "журналу.")
                        .arg(QDir::toNativeSeparators(info.absolutePath())));
    }
    // A journal this program may not write (a read-only file or folder, a read-only disk) is read
    // as it is: never "damaged", and nothing is written beside it.
    QString readOnlyWhy;
    if (info.exists() && !info.isWritable())
        readOnlyWhy = QCoreApplication::translate("Journal", "немає права запису у файл");
    else if (info.exists() && !QFileInfo(info.absolutePath()).isWritable())
        readOnlyWhy = QCoreApplication::translate("Journal", "немає права запису в теку «%1»")
                          .arg(QDir::toNativeSeparators(info.absolutePath()));
    readOnly_ = !readOnlyWhy.isEmpty();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        if (readOnly_) {
            // Read only, and without the -shm and -wal files a reader of a WAL journal makes
            // (with the journal's own mode, so a read-only -shm would outlive a chmod of the
            // journal): "immutable" reads the file alone. Only when a writer left both of them
            // are they read, as they are.
            const bool walThere = QFileInfo::exists(path + QStringLiteral("-wal")) &&
                                  QFileInfo::exists(path + QStringLiteral("-shm"));
            db.setDatabaseName(
                QUrl::fromLocalFile(info.absoluteFilePath()).toString(QUrl::FullyEncoded) +
                (walThere ? QStringLiteral("?mode=ro") : QStringLiteral("?immutable=1")));
            db.setConnectOptions(QStringLiteral(
                "QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=10000"));
        } else {
            db.setDatabaseName(path);
            // A journal that another program is writing is waited for, at most this long.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
        }
        if (!db.open()) {
            return Fail(State::Failed, QCoreApplication::translate(
                                           "Journal", "Журнал «%1» не вдається відкрити: %2. "
                                                      "Програма працює без журналу.")
                                           .arg(shown, db.lastError().text()));
        }
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
            return Fail(State::Damaged,
                        QCoreApplication::translate(
                            "Journal", "Файл журналу «%1» пошкоджений (%2); його не змінено. "
                                       "Програма працює без журналу.")
                            .arg(shown, q.lastError().text()));
        }
        QStringList tables;
        while (q.next())
            tables.append(q.value(0).toString());
        if (!tables.isEmpty() && !tables.contains(QStringLiteral("journal_schema"))) {
            return Fail(State::NotJournal,
                        QCoreApplication::translate(
                            "Journal", "Файл «%1» — база даних, але не журнал налагоджень; його не "
                                       "змінено. Програма працює без журналу.")
                            .arg(shown));
        }
        int version = 0;
        if (!tables.isEmpty()) {
            version = SchemaVersion();
            if (version < 0) {
                return Fail(State::Damaged,
                            QCoreApplication::translate(
                                "Journal", "Файл журналу «%1» пошкоджений: немає версії схеми; "
                                           "його не змінено. Програма працює без журналу.")
                                .arg(shown));
            }
            if (version > kSchemaVersion) {
                return Fail(State::Newer,
                            QCoreApplication::translate(
                                "Journal", "Журнал «%1» записано новішою версією програми (схема "
                                           "%2, ця програма знає до %3); його не змінено. "
                                           "Програма працює без журналу.")
                                .arg(shown)
                                .arg(version)
                                .arg(kSchemaVersion));
            }
        }
        if (readOnly_) {
            version_ = version;
            if (version < kReadableSchemaVersion) {
                return Fail(State::Failed,
                            QCoreApplication::translate(
                                "Journal", "Журнал «%1» доступний лише для читання (%2), а його "
                                           "схему (версія %3) треба оновити, щоб його прочитати; "
                                           "відкрийте його один раз із правом запису. Програма "
                                           "працює без журналу.")
                                .arg(shown, readOnlyWhy)
                                .arg(version));
            }
            state_ = State::Ready;
            message_ = QCoreApplication::translate(
                           "Journal", "Журнал «%1» відкрито лише для читання (%2): записи можна "
                                      "переглядати й вивантажувати, але не додавати.")
                           .arg(shown, readOnlyWhy);
            return true;
        }
        // Readers do not wait for the writer, and a killed writer leaves whole transactions only.
        QSqlQuery pragma(db);
        if (!pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
            !pragma.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))) {
            return Fail(State::Failed, QCoreApplication::translate(
                                           "Journal", "Журнал «%1» не вдається відкрити для "
                                                      "запису: %2. Програма працює без журналу.")
                                           .arg(shown, pragma.lastError().text()));
        }
    }
    state_ = State::Ready;
    if (!Migrate(targetVersion))
        return false;
    return true;
}

bool JournalDatabase::OpenServer(const JournalLocation& location, int targetVersion) {
    const QString shown = location.Describe();
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        return Fail(State::NoDriver,
                    QCoreApplication::translate(
                        "Journal", "Журнал на сервері недоступний: немає драйвера PostgreSQL для "
                                   "Qt (QPSQL)."));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection_);
        db.setHostName(location.host);
        db.setPort(location.port);
        db.setDatabaseName(location.database);
        db.setUserName(location.user);
        // No password here: libpq reads PGPASSWORD or ~/.pgpass itself.
        QString options = QStringLiteral("connect_timeout=5;application_name=kelvorn");
        // TLS: sslmode and sslrootcert of the location, each value quoted for libpq.
        QString tlsError;
        if (!JournalLocation::CheckTls(location.sslMode, location.sslRootCert, &tlsError))
            return Fail(
                State::Failed,
                QCoreApplication::translate("Journal", "Журнал %1: %2").arg(shown, tlsError));
        if (!location.TlsConnectOptions().isEmpty())
            options += QLatin1Char(';') + location.TlsConnectOptions();
        db.setConnectOptions(options);
        if (!db.open()) {
            const QString error = db.lastError().text().trimmed();
            // libpq's reasons name the certificate (in English, or in its Ukrainian translation).
            if (location.VerifiesCertificate() &&
                (error.contains(QLatin1String("certificate"), Qt::CaseInsensitive) ||
                 error.contains(QStringLiteral("сертифікат"), Qt::CaseInsensitive))) {
                return Fail(State::Untrusted,
                            QCoreApplication::translate(
                                "Journal", "Сервер журналу %1 не пройшов перевірку сертифіката "
                                           "(sslmode=%2): %3")
                                .arg(shown, location.EffectiveSslMode(), error));
            }
            if (const QString why = LastingRefusal(error); !why.isEmpty()) {
                return Fail(State::Refused,
                            QCoreApplication::translate(
                                "Journal", "Сервер журналу %1 відповів, але не приймає записів: %2 "
                                           "(%3).")
                                .arg(shown, why, error));
            }
            return Fail(State::Unreachable, QCoreApplication::translate(
                                                "Journal", "Сервер журналу %1 не відповідає: %2")
                                                .arg(shown, error));
        }
        // Whether this connection is encrypted: the server's own view of it.
        transport_ = Transport();
        QSqlQuery ssl(db);
        if (ssl.exec(QStringLiteral("SELECT ssl, version FROM pg_stat_ssl WHERE pid = "
                                    "pg_backend_pid()")) &&
            ssl.next()) {
            transport_.encrypted = ssl.value(0).toBool();
            transport_.protocol = ssl.value(1).toString();
        }
        transport_.verified = transport_.encrypted && location.VerifiesCertificate();
    }
    state_ = State::Ready;
    return Migrate(targetVersion);
}

int JournalDatabase::SchemaVersion() {
    QSqlDatabase db = Database();
    if (!db.isOpen() || !db.tables().contains(QStringLiteral("journal_schema")))
        return 0;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT version FROM journal_schema")))
        return -1;
    QList<int> rows;
    while (q.next())
        rows.append(q.value(0).toInt());
    return VersionOf(rows);
}

bool JournalDatabase::Migrate(int targetVersion) {
    QSqlDatabase db = Database();
    const QString shown = location_.Describe();
    // One program migrates at a time; the others wait and then find the journal up to date.
    QSqlQuery begin(db);
    if (!begin.exec(server_ ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"))) {
        return Fail(State::Failed,
                    QCoreApplication::translate("Journal", "Журнал %1 зайнятий або недоступний: %2")
                        .arg(shown, begin.lastError().text()));
    }
    if (server_) {
        // The lock is waited for at most as long as a busy file: any role of the workshop may take
        // it, and one that holds it must not stop every computer's recording for ever.
        QSqlQuery limit(db);
        if (!limit.exec(QStringLiteral("SET LOCAL lock_timeout = '10s'"))) {
            db.rollback();
            return Fail(State::Failed, QCoreApplication::translate("Journal", "Журнал %1: %2")
                                           .arg(shown, limit.lastError().text()));
        }
        QSqlQuery lock(db);
        lock.prepare(QStringLiteral("SELECT pg_advisory_xact_lock(?)"));
        lock.addBindValue(qint64(0x4b656c76)); // "Kelv"
        if (!lock.exec()) {
            const QString why = lock.lastError().text();
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            // The statements go before the connection that Fail closes.
            lock.clear();
            limit.clear();
            begin.clear();
            return Fail(State::Failed,
                        QCoreApplication::translate(
                            "Journal", "Журнал %1 зайнятий: інший клієнт тримає його понад 10 с "
                                       "(%2)")
                            .arg(shown, why));
        }
    }
    const int version = SchemaVersion();
    auto abort = [&](State state, const QString& message) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return Fail(state, message);
    };
    if (version < 0)
        return abort(State::Damaged, QCoreApplication::translate(
                                         "Journal", "Журнал %1 пошкоджений: немає версії схеми.")
                                         .arg(shown));
    if (version > kSchemaVersion) {
        return abort(State::Newer,
                     QCoreApplication::translate(
                         "Journal", "Журнал %1 записано новішою версією програми (схема %2, ця "
                                    "програма знає до %3); його не змінено.")
                         .arg(shown)
                         .arg(version)
                         .arg(kSchemaVersion));
    }
    for (int step = version; step < targetVersion; ++step) {
        for (const Statement& statement : Migrations().at(step)) {
            if (statement.only == (server_ ? Statement::File : Statement::Server))
                continue;
            QSqlQuery q(db);
            if (!q.exec(statement.text)) {
                return abort(State::Failed,
                             QCoreApplication::translate(
                                 "Journal", "Схему журналу %1 не вдається оновити до версії %2: "
                                            "%3")
                                 .arg(shown)
                                 .arg(step + 1)
                                 .arg(q.lastError().text()));
            }
        }
        QSqlQuery set(db);
        set.prepare(QStringLiteral("UPDATE journal_schema SET version = ?"));
        set.addBindValue(step + 1);
        if (!set.exec())
            return abort(State::Failed, QCoreApplication::translate(
                                            "Journal", "Схему журналу %1 не вдається оновити: %2")
                                            .arg(shown, set.lastError().text()));
    }
    QSqlQuery commit(db);
    if (!commit.exec(QStringLiteral("COMMIT")))
        return abort(State::Failed, QCoreApplication::translate(
                                        "Journal", "Схему журналу %1 не вдається оновити: %2")
                                        .arg(shown, commit.lastError().text()));
    version_ = std::max(version, targetVersion);
    return true;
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
    QSqlQuery q(db);
    // The diameters' column from schema 9 on (older tables only in the migration tests).
    const bool diameters = version_ >= kDiametersVersion;
    q.prepare(QStringLiteral(
                  "INSERT INTO setups (id, recorded_at, utc_offset, person, machine, part, note, "
                  "inputs, d_nm, d_nb, d_ser, d_nalag, t_nalag, delta, quality_pass, "
                  "accuracy_pass, accepted, cp, cpk, details, program_version, unsent%1) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?%2) "
                  "ON CONFLICT (id) DO NOTHING")
                  .arg(diameters ? QStringLiteral(", diameters") : QString(),
                       diameters ? QStringLiteral(", ?") : QString()));
    for (const JournalRecord& r : records) {
        const QVariantList values{
            Text(r.id),
            r.recordedAtMs,
            r.utcOffset,
            Text(r.person),
            Text(r.machine),
            Text(r.part),
            Text(r.note),
            QString::fromUtf8(r.inputs),
            r.dNm,
            r.dNb,
            r.dSer,
            r.dNalag,
            r.tNalag,
            r.delta,
            int(r.qualityPass),
            int(r.accuracyPass),
            int(r.accepted),
            OptionalDouble(r.cp),
            OptionalDouble(r.cpk),
            QString::fromUtf8(QJsonDocument(r.details).toJson(QJsonDocument::Compact)),
            Text(r.programVersion),
            int(r.unsent),
        };
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        if (diameters)
            q.bindValue(values.size(), ControlDiameters(r.details));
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

bool JournalDatabase::ConnectionLost() {
    if (!server_)
        return false;
    QSqlDatabase db = Database();
    if (!db.isOpen())
        return true;
    QSqlQuery q(db);
    return !q.exec(QStringLiteral("SELECT 1"));
}

std::optional<JournalRecord> JournalDatabase::Find(const QString& id) {
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("SELECT %1, unsent FROM setups WHERE id = ?").arg(kFullColumns));
    q.addBindValue(id);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return ReadRow(q, Columns::Full, true);
}

namespace {

// Up to `limit` records of the filter after `after`, in the order asked, with the columns asked.
QList<JournalRecord> ReadPage(QSqlDatabase database, const JournalFilter& filter, int limit,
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
    const QString& read = columns == Columns::Full       ? kFullColumns
                          : columns == Columns::WithNote ? kNoteColumns
                                                         : kListColumns;
    q.prepare(
        QStringLiteral("SELECT %1, unsent FROM setups%2 ORDER BY recorded_at %3, id %3 "
                       "LIMIT ?")
            .arg(read, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where, order));
    values.append(limit);
    QList<JournalRecord> page;
    if (!Run(q, values))
        return page;
    while (q.next())
        page.append(ReadRow(q, columns, true));
    return page;
}

} // namespace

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

bool JournalDatabase::Correct(const QString& recordId, const QString& machine, const QString& part,
                              const QString& note, const QString& person, const QString& reason,
                              const QDateTime& when, QString* error) {
    JournalAmendment a;
    a.recordId = recordId;
    a.amendedAtMs = when.toMSecsSinceEpoch();
    a.utcOffset = when.offsetFromUtc();
    a.person = person.trimmed();
    a.kind = JournalAmendment::Correction;
    a.machine = machine.trimmed();
    a.part = part.trimmed();
    a.note = note.trimmed();
    a.reason = reason.trimmed();
    return Amend(a, error);
}

bool JournalDatabase::Withdraw(const QString& recordId, const QString& person,
                               const QString& reason, const QDateTime& when, QString* error) {
    JournalAmendment a;
    a.recordId = recordId;
    a.amendedAtMs = when.toMSecsSinceEpoch();
    a.utcOffset = when.offsetFromUtc();
    a.person = person.trimmed();
    a.kind = JournalAmendment::Withdrawal;
    a.reason = reason.trimmed();
    return Amend(a, error);
}

bool JournalDatabase::Amend(JournalAmendment a, QString* error) {
    const auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (!IsReady())
        return fail(message_);
    if (a.person.isEmpty())
        return fail(QCoreApplication::translate("Journal", "Не вказано, хто змінює запис."));
    const bool withdrawal = a.kind == JournalAmendment::Withdrawal;
    if (withdrawal && a.reason.isEmpty())
        return fail(QCoreApplication::translate("Journal", "Не вказано причину відкликання."));
    QSqlDatabase db = Database();
    const auto sqlFailure = [&](const QSqlError& e) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return fail(QCoreApplication::translate("Journal", "Запис у журналі %1 не змінено: %2")
                        .arg(location_.Describe(), e.text().trimmed()));
    };
    QSqlQuery begin(db);
    if (!begin.exec(server_ ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE")))
        return fail(QCoreApplication::translate("Journal", "Запис у журналі %1 не змінено: %2")
                        .arg(location_.Describe(), begin.lastError().text().trimmed()));
    // The values it replaces, read in the transaction that replaces them.
    QSqlQuery now(db);
    now.prepare(QStringLiteral("SELECT machine, part, note, withdrawn FROM setups WHERE id = ?"));
    now.addBindValue(a.recordId);
    if (!now.exec())
        return sqlFailure(now.lastError());
    const auto refuse = [&](const QString& message) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return fail(message);
    };
    if (!now.next())
        return refuse(QCoreApplication::translate("Journal", "Такого запису в журналі немає."));
    a.wasMachine = now.value(0).toString();
    a.wasPart = now.value(1).toString();
    a.wasNote = now.value(2).toString();
    const bool withdrawn = now.value(3).toInt() != 0;
    now.finish();
    if (withdrawal) {
        if (withdrawn)
            return refuse(QCoreApplication::translate("Journal", "Запис уже відкликано."));
        a.machine = a.wasMachine;
        a.part = a.wasPart;
        a.note = a.wasNote;
    } else {
        const QString missing = MissingSetupFields(a.machine, a.part);
        if (!missing.isEmpty())
            return refuse(missing);
        if (a.machine == a.wasMachine && a.part == a.wasPart && a.note == a.wasNote)
            return refuse(QCoreApplication::translate(
                "Journal", "Нічого не змінено: верстат, деталь і примітка ті "
                           "самі."));
    }
    a.id = TimeOrderedId(a.amendedAtMs);
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO setup_amendments (id, record_id, amended_at, utc_offset, person, kind, "
        "machine, part, note, reason, was_machine, was_part, was_note) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const QVariantList values{
        a.id,
        a.recordId,
        a.amendedAtMs,
        a.utcOffset,
        Text(a.person),
        withdrawal ? QStringLiteral("withdrawal") : QStringLiteral("correction"),
        Text(a.machine),
        Text(a.part),
        Text(a.note),
        Text(a.reason),
        Text(a.wasMachine),
        Text(a.wasPart),
        Text(a.wasNote),
    };
    if (!Run(q, values))
        return sqlFailure(q.lastError());
    QSqlQuery commit(db);
    if (!commit.exec(QStringLiteral("COMMIT")))
        return sqlFailure(commit.lastError());
    return true;
}

QList<JournalAmendment> JournalDatabase::History(const QString& recordId) {
    QList<JournalAmendment> history;
    if (!IsReady())
        return history;
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, record_id, amended_at, utc_offset, person, kind, "
                             "machine, part, note, reason, was_machine, was_part, was_note FROM "
                             "setup_amendments WHERE record_id = ? ORDER BY amended_at, id"));
    q.addBindValue(recordId);
    if (!q.exec())
        return history;
    while (q.next()) {
        JournalAmendment a;
        a.id = q.value(0).toString();
        a.recordId = q.value(1).toString();
        a.amendedAtMs = q.value(2).toLongLong();
        a.utcOffset = q.value(3).toInt();
        a.person = q.value(4).toString();
        a.kind = q.value(5).toString() == QLatin1String("withdrawal")
                     ? JournalAmendment::Withdrawal
                     : JournalAmendment::Correction;
        a.machine = q.value(6).toString();
        a.part = q.value(7).toString();
        a.note = q.value(8).toString();
        a.reason = q.value(9).toString();
        a.wasMachine = q.value(10).toString();
        a.wasPart = q.value(11).toString();
        a.wasNote = q.value(12).toString();
        history.append(a);
    }
    return history;
}

QList<JournalRecord> JournalDatabase::Unsent(int limit) {
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1, unsent FROM setups WHERE unsent = 1 ORDER BY "
                             "recorded_at, id LIMIT ?")
                  .arg(kFullColumns));
    q.addBindValue(limit);
    QList<JournalRecord> records;
    if (!q.exec())
        return records;
    while (q.next())
        records.append(ReadRow(q, Columns::Full, true));
    return records;
}

qint64 JournalDatabase::UnsentCount() {
    if (!IsReady())
        return 0;
    QSqlQuery q(Database());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM setups WHERE unsent = 1")) || !q.next())
        return 0;
    return q.value(0).toLongLong();
}

void JournalDatabase::TakeFailure(const JournalLocation& location, State state,
                                  const QString& message) {
    Close();
    location_ = location;
    server_ = location.kind == JournalLocation::Server;
    state_ = state;
    message_ = message;
}

bool JournalDatabase::MarkSent(const QString& id) {
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("UPDATE setups SET unsent = 0 WHERE id = ?"));
    q.addBindValue(id);
    return q.exec();
}

bool JournalDatabase::SetAside(const QString& id, const QString& reason) {
    QSqlQuery q(Database());
    q.prepare(QStringLiteral("UPDATE setups SET unsent = 2, refusal = ? WHERE id = ?"));
    q.addBindValue(reason);
    q.addBindValue(id);
    return q.exec() && q.numRowsAffected() == 1;
}

qint64 JournalDatabase::SetAsideCount() {
    if (!IsReady())
        return 0;
    QSqlQuery q(Database());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM setups WHERE unsent = 2")) || !q.next())
        return 0;
    return q.value(0).toLongLong();
}

QString JournalDatabase::LastSetAsideReason() {
    QSqlQuery q(Database());
    if (!q.exec(QStringLiteral("SELECT refusal FROM setups WHERE unsent = 2 ORDER BY "
                               "recorded_at DESC, id DESC LIMIT 1")) ||
        !q.next())
        return {};
    return q.value(0).toString();
}

// ---------------------------------------------------------------------------------------------

namespace {

qint64 NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

Journal::Journal(const JournalLocation& location, Connect connect)
    : location_(location), background_(connect == Connect::InBackground) {
    if (location.kind == JournalLocation::ThisComputer) {
        local_.Open(location);
        return;
    }
    // This computer's own journal keeps what the server cannot take now.
    JournalLocation here;
    here.file = location.file;
    local_.Open(here);
    if (!background_)
        OpenServer();
}

Journal::~Journal() = default;

bool Journal::Connecting() const {
    return connector_ && connector_->Running();
}

bool Journal::ReachInBackground() {
    if (!background_ || location_.kind != JournalLocation::Server)
        return false;
    if (Connecting())
        return true;
    if (server_.IsReady() || server_.GetState() == JournalDatabase::State::NoDriver)
        return false;
    if (failedAt_ >= 0 && NowMs() - failedAt_ < kRetryAfterMs)
        return false;
    if (!connector_)
        connector_ = std::make_unique<JournalConnector>();
    return connector_->Start(location_, JournalDatabase::kSchemaVersion,
                             [this](const ServerAnswer& answer) { AttemptEnded(answer); });
}

void Journal::AttemptEnded(const ServerAnswer& answer) {
    // Only a server that took the attempt's connection is connected to again, here: it answers
    // at once, and its schema is up to date. Any other outcome is taken as it is.
    if (answer.state != JournalDatabase::State::Ready) {
        server_.TakeFailure(location_, answer.state, answer.message);
        failedAt_ = NowMs();
    } else if (OpenServer()) {
        SendPending();
    }
    if (attemptEnded_)
        attemptEnded_();
}

bool Journal::IsAvailable() const {
    return (local_.IsReady() && !local_.IsReadOnly()) || server_.IsReady() ||
           (location_.kind == JournalLocation::ThisComputer && local_.IsReady());
}

bool Journal::ServerReachable() const {
    return server_.IsReady();
}

JournalDatabase& Journal::Reader() {
    return location_.kind == JournalLocation::Server && server_.IsReady() ? server_ : local_;
}

qint64 Journal::UnsentCount() {
    return location_.kind == JournalLocation::Server ? local_.UnsentCount() : 0;
}

QString Journal::Status() {
    if (location_.kind == JournalLocation::ThisComputer)
        return local_.IsReady() && !local_.IsReadOnly() ? QString() : local_.Message();
    QStringList lines;
    if (Connecting() && !server_.IsReady())
        lines.append(
            QCoreApplication::translate("Journal", "Під'єднання до сервера журналу %1…").arg(location_.Describe()));
    else if (!server_.IsReady() && !server_.Message().isEmpty())
        lines.append(server_.Message());
    const qint64 unsent = UnsentCount();
    if (unsent > 0) {
        lines.append(server_.GetState() == JournalDatabase::State::Unreachable ||
                             server_.GetState() == JournalDatabase::State::Closed ||
                             server_.IsReady()
                         ? QCoreApplication::translate(
                               "Journal", "Не надіслано на сервер: %1 записів; їх буде надіслано, "
                                          "щойно сервер відповість.")
                               .arg(unsent)
                         : QCoreApplication::translate(
                               "Journal", "Не надіслано на сервер: %1 записів; їх буде надіслано, "
                                          "щойно сервер прийматиме записи.")
                               .arg(unsent));
    }
    if (const qint64 aside = local_.SetAsideCount(); aside > 0) {
        lines.append(QCoreApplication::translate(
                         "Journal", "Сервер не прийняв записів: %1; їх збережено лише на цьому "
                                    "комп'ютері. Причина останнього: %2")
                         .arg(aside)
                         .arg(local_.LastSetAsideReason()));
    }
    if (local_.IsReadOnly() || (!local_.IsReady() && !server_.IsReady()))
        lines.append(local_.Message());
    return lines.join(QLatin1Char('\n'));
}

bool Journal::OpenServer() {
    if (server_.Open(location_)) {
        failedAt_ = -1;
        return true;
    }
    failedAt_ = NowMs();
    return false;
}

bool Journal::ReachServer() {
    if (server_.IsReady() && !server_.ConnectionLost())
        return true;
    if (server_.GetState() == JournalDatabase::State::NoDriver)
        return false;
    // In the background: never waited for here; the records wait until the attempt ends.
    if (background_) {
        if (server_.IsReady())
            server_.TakeFailure(
                location_, JournalDatabase::State::Unreachable,
                QCoreApplication::translate("Journal", "Сервер журналу %1 не відповідає.").arg(location_.Describe()));
        ReachInBackground();
        return false;
    }
    // A server that did not answer a moment ago is not asked again per record.
    if (failedAt_ >= 0 && NowMs() - failedAt_ < kRetryAfterMs)
        return false;
    return OpenServer();
}

QStringList Journal::TakeRefusals() {
    QStringList taken;
    taken.swap(refusals_);
    return taken;
}

int Journal::SendPending() {
    if (location_.kind != JournalLocation::Server || !local_.IsReady() || local_.IsReadOnly() ||
        !ReachServer())
        return 0;
    int sent = 0;
    for (;;) {
        const QList<JournalRecord> waiting = local_.Unsent(200);
        if (waiting.isEmpty())
            break;
        for (JournalRecord record : waiting) {
            record.unsent = false;
            // The id decides: a record that reached the server before is not written again. Its
            // mark here is cleared only once the server has taken it.
            QString error;
            if (server_.Insert(record, &error)) {
                if (!local_.MarkSent(record.id))
                    return sent;
                ++sent;
                continue;
            }
            // A record the server refuses for its own values would be refused again: set aside,
            // so that the records after it are sent. Anything else stops the sending; the
            // records wait.
            if (!server_.RecordRefused() || !local_.SetAside(record.id, error))
                return sent;
            refusals_.append(
                QCoreApplication::translate("Journal",
                                            "Запис від %1 (верстат «%2», деталь «%3») сервер не "
                                            "прийняв; його збережено лише на цьому комп'ютері. "
                                            "%4")
                    .arg(record.LocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
                         record.machine.left(40), record.part.left(40), error));
        }
    }
    return sent;
}

Journal::Outcome Journal::Keep(JournalRecord record, const QString& reason, QString* message) {
    record.unsent = true;
    if (!local_.Insert(record, message))
        return Outcome::Failed;
    if (message)
        *message = reason;
    return Outcome::KeptNotSent;
}

JournalDatabase* Journal::Amendable(QString* why) {
    JournalDatabase& db = location_.kind == JournalLocation::Server ? server_ : local_;
    if (db.IsReady())
        return &db;
    if (why) {
        *why = location_.kind == JournalLocation::Server
                   ? QCoreApplication::translate(
                         "Journal", "Сервер журналу не відповідає: записи можна виправити чи "
                                    "відкликати, лише коли він доступний.")
                   : db.Message();
    }
    return nullptr;
}

Journal::Outcome Journal::Record(const JournalRecord& record, QString* message) {
    const QString missing = MissingSetupFields(record.machine, record.part);
    if (!missing.isEmpty()) {
        if (message)
            *message = missing;
        return Outcome::Failed;
    }
    // A text the journal cannot store is refused before anything is written, the same on both
    // databases.
    if (const QString problem = JournalRecordProblem(record); !problem.isEmpty()) {
        if (message)
            *message = problem;
        return Outcome::Failed;
    }
    if (location_.kind == JournalLocation::ThisComputer) {
        return local_.Insert(record, message) ? Outcome::Recorded : Outcome::Failed;
    }
    const QString kept =
        QCoreApplication::translate("Journal", " Запис збережено на цьому комп'ютері; його буде "
                                               "надіслано, щойно сервер прийматиме записи.");
    // What waits goes first; when nothing waits and the server answered last time, it is not
    // asked again before the record (a lost connection shows in the insert).
    if (!server_.IsReady() || local_.UnsentCount() > 0)
        SendPending();
    QString error;
    if (server_.IsReady()) {
        JournalRecord copy = record;
        copy.unsent = false;
        if (server_.Insert(copy, &error))
            return Outcome::Recorded;
        if (!server_.ConnectionLost()) {
            // The server answered and refused: for this record's values it is set aside at once;
            // for anything else (no right to insert) it waits with the others.
            if (server_.RecordRefused()) {
                JournalRecord aside = record;
                aside.unsent = true;
                if (!local_.Insert(aside, message) || !local_.SetAside(aside.id, error))
                    return Outcome::Failed;
                if (message)
                    *message = error + QCoreApplication::translate(
                                           "Journal", " Запис збережено лише на цьому комп'ютері.");
                return Outcome::KeptNotSent;
            }
            return Keep(record, error + kept, message);
        }
        // The connection was lost (the server may have restarted): once more on a new one. The
        // id keeps the record once even if the first insert reached the server. In the
        // background, the record waits for the new connection made there.
        if (background_) {
            server_.TakeFailure(location_, JournalDatabase::State::Unreachable, error);
            ReachInBackground();
        } else if (OpenServer()) {
            if (server_.Insert(copy, &error))
                return Outcome::Recorded;
            server_.Close();
            failedAt_ = NowMs();
        }
    }
    // A server that answers but refuses for a lasting reason (a password, a certificate, a newer
    // schema, a driver missing here) is named, and someone has to act.
    using State = JournalDatabase::State;
    if (server_.GetState() != State::Unreachable && server_.GetState() != State::Closed)
        return Keep(record, server_.Message() + kept, message);
    JournalRecord waiting = record;
    waiting.unsent = true;
    if (!local_.Insert(waiting, message))
        return Outcome::Failed;
    if (message) {
        *message = Connecting()
                       ? QCoreApplication::translate(
                             "Journal", "Сервер журналу ще не відповів; запис збережено на цьому "
                                        "комп'ютері й буде надіслано, щойно сервер відповість.")
                       : QCoreApplication::translate(
                             "Journal", "Сервер журналу не відповідає; запис збережено на цьому "
                                        "комп'ютері й буде надіслано, щойно сервер відповість.");
    }
    return Outcome::KeptUnsent;
}
