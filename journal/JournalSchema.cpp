#include "journal/JournalSchema.h"

namespace JournalSchema {

namespace {

// The columns the counts are kept by, besides the period.
const QString kCountKey = QStringLiteral("machine, part, person, quality_pass, accuracy_pass");

// The columns of a record that its count follows: its moment and its key.
const QString kKeyColumns =
    QStringLiteral("recorded_at, machine, part, person, quality_pass, accuracy_pass");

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

} // namespace

QString PeriodOf(const QString& column) {
    return QStringLiteral("CASE WHEN %1 >= 0 THEN %1 / %2 ELSE (%1 + 1) / %2 - 1 END")
        .arg(column)
        .arg(kPeriodMs);
}

QString BothPass() {
    return QStringLiteral("quality_pass * accuracy_pass");
}

QList<Statement> RecordsStep() {
    return {
        {Statement::Both, QStringLiteral("CREATE TABLE journal_schema (version INTEGER NOT NULL)")},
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
                                         "program_version TEXT NOT NULL)")}};
}

QList<Statement> IndexesStep() {
    return {{Statement::Both,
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
                                             "part, recorded_at, id)")}};
}

QList<Statement> UnsentStep() {
    return {{Statement::Both,
             QStringLiteral("ALTER TABLE setups ADD COLUMN unsent SMALLINT NOT NULL DEFAULT 0")},
            {Statement::Both,
             QStringLiteral("CREATE INDEX setups_unsent ON setups (unsent, recorded_at)")}};
}

QList<Statement> CountsStep() {
    return {
        {Statement::Both, QStringLiteral("CREATE TABLE setup_counts ("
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
                              .arg(kKeyColumns, CountDown(QStringLiteral("OLD")),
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
             .arg(kKeyColumns)},
        {Statement::Server,
         QStringLiteral("CREATE OR REPLACE FUNCTION setup_counts_empty() RETURNS trigger "
                        "LANGUAGE plpgsql SECURITY DEFINER SET search_path FROM CURRENT AS $$ "
                        "BEGIN DELETE FROM setup_counts; RETURN NULL; END $$")},
        {Statement::Server, QStringLiteral("CREATE TRIGGER setups_emptied AFTER TRUNCATE ON "
                                           "setups EXECUTE FUNCTION setup_counts_empty()")},
        {Statement::Both,
         QStringLiteral("INSERT INTO setup_counts (bucket, %1, n) SELECT %2, %1, COUNT(*) FROM "
                        "setups GROUP BY 1, 2, 3, 4, 5, 6")
             .arg(kCountKey, PeriodOf(QStringLiteral("recorded_at")))}};
}

QList<Statement> VerdictIndexesStep() {
    return {
        {Statement::Both, QStringLiteral("DROP INDEX setups_verdict")},
        {Statement::Both,
         QStringLiteral("CREATE INDEX setups_quality ON setups (quality_pass, recorded_at, id)")},
        {Statement::Both, QStringLiteral("CREATE INDEX setups_accuracy ON setups (accuracy_pass, "
                                         "recorded_at, id)")},
        {Statement::Both, QStringLiteral("CREATE INDEX setups_both_pass ON setups ((%1), "
                                         "recorded_at, id)")
                              .arg(BothPass())}};
}

QList<Statement> VersionTableStep() {
    return {
        {Statement::Both, QStringLiteral("CREATE TABLE journal_schema_one (id SMALLINT PRIMARY KEY "
                                         "CHECK (id = 1), version INTEGER NOT NULL)")},
        // The version before this step; rows that another role added to the old table go with
        // it.
        {Statement::Both,
         QStringLiteral("INSERT INTO journal_schema_one (id, version) VALUES (1, 5)")},
        {Statement::Both, QStringLiteral("DROP TABLE journal_schema")},
        {Statement::Both,
         QStringLiteral("ALTER TABLE journal_schema_one RENAME TO journal_schema")},
        {Statement::Server, OnlyOwnerWrites(QStringLiteral("journal_schema"))},
        {Statement::Both, QStringLiteral("ALTER TABLE setups ADD COLUMN refusal TEXT")}};
}

// The marks of a new phase of a machine's control chart (after a repair, a new tool
// holder, a re-levelled machine): a record is never changed, so a mark is a row of its
// own, and clearing it is one more row (phase_start 0). The newest row of a record
// decides; the workshop's role may insert and read them as it does the records.
QList<Statement> PhasesStep() {
    return {{Statement::Both, QStringLiteral("CREATE TABLE setup_phases ("
                                             "id TEXT PRIMARY KEY, "
                                             "record_id TEXT NOT NULL, "
                                             "set_at BIGINT NOT NULL, "
                                             "person TEXT NOT NULL, "
                                             "phase_start SMALLINT NOT NULL)")},
            {Statement::Both, QStringLiteral("CREATE INDEX setup_phases_record ON setup_phases "
                                             "(record_id, set_at, id)")}};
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

// Each step is listed once: the version after it is its place in the list.
static_assert([] {
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        if (VersionAfter(kSteps[i]) != int(i) + 1)
            return false;
    }
    return true;
}());

} // namespace JournalSchema
