#pragma once

#include "journal/JournalLocation.h"
#include "journal/JournalRecord.h"
#include "journal/JournalSchema.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <limits>
#include <memory>
#include <optional>

class JournalConnector;
struct ServerAnswer;

// The records shown, counted and exported: every condition that is set must hold.
struct JournalFilter {
    QString machine; // exact; empty for any
    QString part;
    QString person;
    qint64 fromMs = std::numeric_limits<qint64>::min(); // recorded at or after (UTC ms)
    qint64 toMs = std::numeric_limits<qint64>::max();   // recorded before (UTC ms)
    enum Verdict { AnyVerdict, BothPass, QualityFail, AccuracyFail, AnyFail };
    Verdict verdict = AnyVerdict;
    // Withdrawn records: shown marked, or left out, or alone.
    enum Withdrawal { WithWithdrawn, NotWithdrawn, OnlyWithdrawn };
    Withdrawal withdrawal = WithWithdrawn;

    bool operator==(const JournalFilter&) const = default;
};

// The filter as an SQL condition on the records' columns (empty when it keeps every record), its
// values appended to `values` in order: for readers of the records beside JournalDatabase's own.
QString FilterCondition(const JournalFilter& filter, QVariantList& values);

// The position of a record in the journal's order (newest first): where the next page starts.
struct JournalKey {
    qint64 recordedAtMs = 0;
    QString id;
};

// One journal database through Qt SQL: an SQLite file or a PostgreSQL server, with one schema for
// both. Every statement binds its values. Opening never writes to a file that is damaged, that
// is not a journal, or whose schema is newer than this program's: the journal is then unavailable
// and Message() says why.
class JournalDatabase {
public:
    enum class State {
        Closed,
        Ready,
        NoDriver,    // Qt's driver for the database is not installed
        Damaged,     // the file is not an SQLite database, or is damaged
        Newer,       // written by a newer program: its schema is unknown to this one
        NotJournal,  // an SQLite database with other tables
        Unreachable, // the server did not answer
        Refused,     // the server answered but refuses this program for a lasting reason: a
                     // wrong password, a certificate that fails its check, no such role or
                     // database
        Untrusted,   // the server's certificate did not pass the check (sslmode verify-ca,
                     // verify-full)
        Failed,      // anything else (a folder that cannot be made, no rights, ...)
    };

    // The newest schema this program writes: the number of the schema's steps.
    static constexpr int kSchemaVersion = JournalSchema::kVersion;
    // The oldest schema whose tables this program reads as they are, without migrating: the
    // oldest a read-only journal may have.
    static constexpr int kReadableSchemaVersion = 9;

    JournalDatabase();
    ~JournalDatabase();
    JournalDatabase(const JournalDatabase&) = delete;
    JournalDatabase& operator=(const JournalDatabase&) = delete;

    // Opens (creating when new, migrating when older) the journal at the location. Returns
    // whether it is ready.
    bool Open(const JournalLocation& location);
    // Opens the SQLite file of the location kind ThisComputer.
    bool OpenFile(const QString& path) {
        JournalLocation l;
        l.file = path;
        return Open(l);
    }
    // Opens without creating or migrating past `schemaVersion`: for building a journal of an
    // older schema in the tests.
    bool OpenAtVersion(const JournalLocation& location, int schemaVersion);
    void Close();

    State GetState() const { return state_; }
    bool IsReady() const { return state_ == State::Ready; }
    // Whether the journal was opened only for reading (an SQLite file in a read-only folder or
    // without the right to write it): it is read and exported, never written.
    bool IsReadOnly() const { return readOnly_; }
    // What went wrong, in Ukrainian, naming the file or server.
    QString Message() const { return message_; }
    const JournalLocation& Location() const { return location_; }
    int SchemaVersion();

    // Writes the record in one transaction. A record whose id is already there is left as it is
    // (so a record sent twice is kept once). Returns false with a message on failure.
    bool Insert(const JournalRecord& record, QString* error = nullptr);
    // Writes the records in one transaction, each as Insert does: all of them or none.
    bool InsertMany(const QList<JournalRecord>& records, QString* error = nullptr);
    // Whether the last failure looked like a lost connection (server kind only).
    bool ConnectionLost();
    // Whether the last failed insert was refused for the record's own values (a server's data,
    // integrity, size or syntax error): a refusal that sending it again would meet again.
    bool RecordRefused() const { return recordRefused_; }

    // How the connection to a server went, read from pg_stat_ssl when it was opened.
    struct Transport {
        bool encrypted = false;
        bool verified = false; // encrypted, with sslmode verify-ca or verify-full in effect
        QString protocol;      // "TLSv1.3"
    };
    Transport ConnectionSecurity() const { return transport_; }
    // That in words, for the location dialog and --journal-export.
    static QString DescribeSecurity(const Transport& transport);

    // The record with the id, in full.
    std::optional<JournalRecord> Find(const QString& id);
    // Up to `limit` records that pass the filter, newest first (or oldest first with
    // `ascending`), after `after` when given. With `full`, the inputs, note and details too.
    QList<JournalRecord> Page(const JournalFilter& filter, int limit,
                              const std::optional<JournalKey>& after = std::nullopt,
                              bool full = false, bool ascending = false);
    // The same, oldest first, with the note but without the inputs and the details: what the CSV
    // export writes, read without the few kilobytes of each record that it does not.
    QList<JournalRecord> PageWithNotes(const JournalFilter& filter, int limit,
                                       const std::optional<JournalKey>& after);
    // The number of records that pass the filter, exact: the whole thirty-day periods in its
    // range are summed from counts the database keeps with every insert, the rest counted.
    qint64 Count(const JournalFilter& filter);
    // The different values of "machine", "part" or "person", sorted.
    QStringList Distinct(const QString& column);

    // Amendments: a record's machine, part and note corrected, or the record withdrawn, by
    // `person` at `when`, with a reason (required for a withdrawal). Each is kept in the journal's
    // insert-only table of amendments, with the values it replaced; the record then shows, is
    // filtered and counted by, its current values. Machine and part stay required; a withdrawn
    // record is not withdrawn again; a correction must change something. Returns false with a
    // Ukrainian message on failure, changing nothing.
    bool Correct(const QString& recordId, const QString& machine, const QString& part,
                 const QString& note, const QString& person, const QString& reason,
                 const QDateTime& when, QString* error = nullptr);
    bool Withdraw(const QString& recordId, const QString& person, const QString& reason,
                  const QDateTime& when, QString* error = nullptr);
    // A record's amendments, oldest first.
    QList<JournalAmendment> History(const QString& recordId);

    // The records kept here while the server could not be reached, oldest first; and marking one
    // sent.
    QList<JournalRecord> Unsent(int limit = 1000);
    qint64 UnsentCount();
    bool MarkSent(const QString& id);
    // Takes the outcome of an attempt at the location that failed on another connection (another
    // thread's): closed, in the attempt's state, with its message.
    void TakeFailure(const JournalLocation& location, State state, const QString& message);
    // Sets a waiting record aside with the server's reason for refusing it: it stays on this
    // computer and is no longer sent, so that it never holds back the records after it.
    bool SetAside(const QString& id, const QString& reason);
    // How many records were set aside, and the reason of the newest.
    qint64 SetAsideCount();
    QString LastSetAsideReason();

    // The database connection (for tests that build or inspect a file by hand).
    QSqlDatabase Database() const;

private:
    bool Fail(State state, const QString& message);
    bool OpenSqlite(const QString& path, int targetVersion);
    bool CheckSqliteFile(const QString& path);
    bool ConnectSqlite(const QString& path);
    bool ReadSqliteVersion(const QString& shown, int& version);
    bool KeepReadOnly(const QString& shown, const QString& why, int version);
    bool OpenServer(const JournalLocation& location, int targetVersion);
    bool Migrate(int targetVersion);
    bool Amend(JournalAmendment amendment, QString* error);

    QString connection_;
    JournalLocation location_;
    State state_ = State::Closed;
    QString message_;
    bool server_ = false;
    bool readOnly_ = false;
    bool recordRefused_ = false;
    // The schema the tables have once opened (older than the newest only in the migration tests,
    // which write records at an older schema).
    int version_ = 0;
    Transport transport_;
};

// The journal as the program uses it: the location's database and, for a server, this computer's
// journal too, where records wait while the server cannot be reached. Each is sent once, and only
// once, when the server answers again.
class Journal {
public:
    // Waiting: the server is opened, when needed, on the calling thread, each attempt bound by the
    // connection's time limit (the command line). InBackground: the calling thread never waits for
    // the server's connection: it is reached on a thread of its own (see ReachInBackground), and
    // meanwhile the records are read and kept on this computer (the windows).
    enum class Connect { Waiting, InBackground };
    explicit Journal(const JournalLocation& location, Connect connect = Connect::Waiting);
    ~Journal();
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // Whether records can be kept at all (in the location's database, or unsent on this
    // computer).
    bool IsAvailable() const;
    // The database to read: the location's, or this computer's while the server is away.
    JournalDatabase& Reader();
    bool ServerReachable() const;
    // What is wrong, or empty when all is well; and how many records wait to be sent.
    QString Status();
    qint64 UnsentCount();

    // KeptUnsent: the server did not answer; the record waits here and is sent when it does.
    // KeptNotSent: the server answered but refuses for a lasting reason (a wrong password, a
    // certificate, a newer schema, no right to insert, or this record's own values): the record
    // is kept here and the message names the reason; someone has to act. Failed: not kept at all
    // (a text the journal cannot store, a journal that cannot be written).
    enum class Outcome { Recorded, KeptUnsent, KeptNotSent, Failed };
    // Records the run; for a server, first sends what waits. `message` tells what happened when
    // the record was not written where the location says. A record without a machine or a part
    // is refused (Failed, with MissingSetupFields' message).
    Outcome Record(const JournalRecord& record, QString* message = nullptr);
    // The database where records are corrected and withdrawn: the location's own. Amendments are
    // never kept unsent: while the server cannot be reached this is nullptr, and `why` says so.
    JournalDatabase* Amendable(QString* why);
    // Tries the server (unless it failed within the last kRetryAfterMs) and sends every waiting
    // record; returns how many were sent. A record the server refuses for its own values is set
    // aside (see TakeRefusals) and the others are sent past it.
    int SendPending();
    // Forgets the last failed attempt: the next use tries the server at once.
    void RetryServer() { failedAt_ = -1; }

    // InBackground: starts reaching the server on a thread of its own, unless it is connected, an
    // attempt runs, or it did not answer within the last kRetryAfterMs. When the attempt ends
    // (through this thread's event loop) and the server answered, this thread's own connection
    // opens (at once: the server answers) and what waits is sent; then the function given to
    // OnAttemptEnded is called. Returns whether an attempt runs.
    bool ReachInBackground();
    // Whether an attempt to reach the server runs on its own thread.
    bool Connecting() const;
    void OnAttemptEnded(std::function<void()> ended) { attemptEnded_ = std::move(ended); }
    // The messages of the records the server refused for good since the last call.
    QStringList TakeRefusals();

    // After a server did not answer or refused, it is not asked again for this long: a run of many
    // records costs one connection timeout, not one per record.
    static constexpr qint64 kRetryAfterMs = 60000;

    const JournalLocation& Location() const { return location_; }
    JournalDatabase& Local() { return local_; }
    JournalDatabase& Remote() { return server_; }

private:
    bool ReachServer();
    bool OpenServer();
    Outcome Keep(JournalRecord record, const QString& reason, QString* message);
    void AttemptEnded(const ServerAnswer& answer);

    JournalLocation location_;
    JournalDatabase local_;
    JournalDatabase server_;
    qint64 failedAt_ = -1; // when the server last failed to open (monotonic ms), or -1
    QStringList refusals_;
    bool background_ = false;
    std::unique_ptr<JournalConnector> connector_;
    std::function<void()> attemptEnded_;
};
