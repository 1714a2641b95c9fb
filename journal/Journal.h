#pragma once

#include "journal/JournalLocation.h"
#include "journal/JournalRecord.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <limits>
#include <optional>

// The records shown, counted and exported: every condition that is set must hold.
struct JournalFilter {
    QString machine; // exact; empty for any
    QString part;
    QString person;
    qint64 fromMs = std::numeric_limits<qint64>::min(); // recorded at or after (UTC ms)
    qint64 toMs = std::numeric_limits<qint64>::max();   // recorded before (UTC ms)
    enum Verdict { AnyVerdict, BothPass, QualityFail, AccuracyFail, AnyFail };
    Verdict verdict = AnyVerdict;

    bool operator==(const JournalFilter&) const = default;
};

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
        Untrusted,   // the server's certificate did not pass the check (sslmode verify-ca,
                     // verify-full)
        Failed,      // anything else (a folder that cannot be made, no rights, ...)
    };

    // The newest schema this program writes, and the first one (for the migration tests).
    static constexpr int kSchemaVersion = 5;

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
    // The number of records that pass the filter, exact: the whole thirty-day periods in its
    // range are summed from counts the database keeps with every insert, the rest counted.
    qint64 Count(const JournalFilter& filter);
    // The different values of "machine", "part" or "person", sorted.
    QStringList Distinct(const QString& column);

    // The records kept here while the server could not be reached, oldest first; and marking one
    // sent.
    QList<JournalRecord> Unsent(int limit = 1000);
    qint64 UnsentCount();
    bool MarkSent(const QString& id);

    // The database connection (for tests that build or inspect a file by hand).
    QSqlDatabase Database() const;

private:
    bool Fail(State state, const QString& message);
    bool OpenSqlite(const QString& path, int targetVersion);
    bool OpenServer(const JournalLocation& location, int targetVersion);
    bool Migrate(int targetVersion);

    QString connection_;
    JournalLocation location_;
    State state_ = State::Closed;
    QString message_;
    bool server_ = false;
    Transport transport_;
};

// The journal as the program uses it: the location's database and, for a server, this computer's
// journal too, where records wait while the server cannot be reached. Each is sent once, and only
// once, when the server answers again.
class Journal {
public:
    explicit Journal(const JournalLocation& location);

    // Whether records can be kept at all (in the location's database, or unsent on this
    // computer).
    bool IsAvailable() const;
    // The database to read: the location's, or this computer's while the server is away.
    JournalDatabase& Reader();
    bool ServerReachable() const;
    // What is wrong, or empty when all is well; and how many records wait to be sent.
    QString Status();
    qint64 UnsentCount();

    enum class Outcome { Recorded, KeptUnsent, Failed };
    // Records the run; for a server, first sends what waits. `message` tells what happened when
    // the record was not written where the location says.
    Outcome Record(const JournalRecord& record, QString* message = nullptr);
    // Tries the server again and sends every waiting record; returns how many were sent.
    int SendPending();

    const JournalLocation& Location() const { return location_; }
    JournalDatabase& Local() { return local_; }
    JournalDatabase& Remote() { return server_; }

private:
    bool ReachServer();

    JournalLocation location_;
    JournalDatabase local_;
    JournalDatabase server_;
};
