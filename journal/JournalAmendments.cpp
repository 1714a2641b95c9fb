// JournalDatabase, amendments: a record corrected or withdrawn, kept as a row of its own with the
// values it replaced, and a record's history of them.

#include "journal/Journal.h"
#include "journal/JournalRows.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

using JournalRows::Run;
using JournalRows::Text;

// Both public methods only trim their texts and fill an amendment; Amend does the checking and the
// writing. It runs one transaction that reads the record's current values from setups, refuses
// what the rules forbid and inserts a row into setup_amendments, its only write. Because the old
// values are read inside that transaction, the was_ columns hold what the record said when it was
// amended. History reads those rows back and depends on the same kind words that Amend stores.
bool JournalDatabase::Correct(const QString& recordId, const QString& machine, const QString& part,
                              const QString& note, const QString& person, const QString& reason,
                              const QDateTime& when, QString* error) {
    JournalAmendment a;
    a.recordId = recordId;
    a.amendedAtMs = when.toMSecsSinceEpoch();
    // The instant is stored in UTC and the offset, in seconds, beside it, so the local time can be
    // rebuilt: +03:00 gives 10800.
    a.utcOffset = when.offsetFromUtc();
    a.person = person.trimmed();
    a.kind = JournalAmendment::Correction;
    a.machine = machine.trimmed();
    a.part = part.trimmed();
    a.note = note.trimmed();
    a.reason = reason.trimmed();
    return Amend(a, error);
}

// Leaves machine, part and note empty, since Amend copies them from the record: a withdrawal
// changes none of them.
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

// Takes the amendment by value because it completes it here with the replaced values and the id.
// The checks that need no database come first; after BEGIN, every way out must end the
// transaction, or the connection would stay inside it.
bool JournalDatabase::Amend(JournalAmendment a, QString* error) {
    const auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (!IsReady())
        return fail(message_);
    // The callers have trimmed the texts, so a name or reason made only of spaces counts as
    // missing.
    if (a.person.isEmpty())
        return fail(QCoreApplication::translate("Journal", "Не вказано, хто змінює запис."));
    const bool withdrawal = a.kind == JournalAmendment::Withdrawal;
    if (withdrawal && a.reason.isEmpty())
        return fail(QCoreApplication::translate("Journal", "Не вказано причину відкликання."));
    QSqlDatabase db = Database();
    // For failures after BEGIN. The rollback runs on a query of its own, and its result is ignored
    // so that the first error is the one reported.
    const auto sqlFailure = [&](const QSqlError& e) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return fail(QCoreApplication::translate("Journal", "Запис у журналі %1 не змінено: %2")
                        .arg(location_.Describe(), e.text().trimmed()));
    };
    // IMMEDIATE takes SQLite's write lock at once, so no other connection can change the record
    // between the SELECT and the INSERT. PostgreSQL does not know the word. If this fails no
    // transaction is open, hence the plain fail without a rollback.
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
    // Ends the transaction when a rule, not the database, stops the amendment.
    const auto refuse = [&](const QString& message) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        return fail(message);
    };
    if (!now.next())
        return refuse(QCoreApplication::translate("Journal", "Такого запису в журналі немає."));
    a.wasMachine = now.value(QStringLiteral("machine")).toString();
    a.wasPart = now.value(QStringLiteral("part")).toString();
    a.wasNote = now.value(QStringLiteral("note")).toString();
    const bool withdrawn = now.value(QStringLiteral("withdrawn")).toInt() != 0;
    // Closes the SELECT before the INSERT and COMMIT run on the same connection; its values are
    // already copied out.
    now.finish();
    // Only a withdrawal looks at the withdrawn flag: a correction is accepted on a withdrawn
    // record too.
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
        // Trimmed input is compared with the stored text, so " M1 " over a stored "M1" is no
        // change. A NULL note reads as an empty string and equals an empty one.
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
    // Bound by position: the order must match the column list above, thirteen values for thirteen
    // marks.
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

// An empty list can mean no amendments, a journal that is not ready or a failed query; the caller
// cannot tell which. The order follows the time given by the caller, not the order of insertion,
// with the id settling equal times.
QList<JournalAmendment> JournalDatabase::History(const QString& recordId) {
    QList<JournalAmendment> history;
    if (!IsReady())
        return history;
    QSqlQuery q(Database());
    // Set before exec, as Qt requires; the rows are read once, front to back, so none need
    // caching.
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, record_id, amended_at, utc_offset, person, kind, "
                             "machine, part, note, reason, was_machine, was_part, was_note FROM "
                             "setup_amendments WHERE record_id = ? ORDER BY amended_at, id"));
    q.addBindValue(recordId);
    if (!q.exec())
        return history;
    const QSqlRecord columns = q.record();
    // Looks each column up by name once, before the loop, instead of in every row.
    const auto at = [&](const char* name) { return columns.indexOf(QLatin1String(name)); };
    const int id = at("id"), record = at("record_id"), amendedAt = at("amended_at"),
              utcOffset = at("utc_offset"), person = at("person"), kind = at("kind"),
              machine = at("machine"), part = at("part"), note = at("note"), reason = at("reason"),
              wasMachine = at("was_machine"), wasPart = at("was_part"), wasNote = at("was_note");
    while (q.next()) {
        JournalAmendment a;
        a.id = q.value(id).toString();
        a.recordId = q.value(record).toString();
        a.amendedAtMs = q.value(amendedAt).toLongLong();
        a.utcOffset = q.value(utcOffset).toInt();
        a.person = q.value(person).toString();
        // Any word other than "withdrawal" reads as a correction, so a new kind needs a branch
        // here as well as in Amend.
        a.kind = q.value(kind).toString() == QLatin1String("withdrawal")
                     ? JournalAmendment::Withdrawal
                     : JournalAmendment::Correction;
        a.machine = q.value(machine).toString();
        a.part = q.value(part).toString();
        a.note = q.value(note).toString();
        a.reason = q.value(reason).toString();
        a.wasMachine = q.value(wasMachine).toString();
        a.wasPart = q.value(wasPart).toString();
        a.wasNote = q.value(wasNote).toString();
        history.append(a);
    }
    return history;
}
