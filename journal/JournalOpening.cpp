// JournalDatabase, opening: an SQLite file or a PostgreSQL server made ready, its schema brought
// up to date by the schema's steps (journal/JournalSchema.h), and closing.

#include "journal/Journal.h"
#include "journal/JournalSchema.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <limits>

namespace {

// Every journal on the thread gets its own connection name.
QString NewConnectionName() {
    return QStringLiteral("journal-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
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

// Why this program may not write the journal (a read-only file or folder, a read-only disk), or
// empty when it may. Such a journal is read as it is: never "damaged", and nothing is written
// beside it.
QString ReadOnlyReason(const QFileInfo& info) {
    if (info.exists() && !info.isWritable())
        return QCoreApplication::translate("Journal", "немає права запису у файл");
    if (info.exists() && !QFileInfo(info.absolutePath()).isWritable())
        return QCoreApplication::translate("Journal", "немає права запису в теку «%1»")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    return {};
}

} // namespace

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

// Whether the file may be opened as a journal by SQLite: the driver is there, the file is a
// regular file that holds an SQLite database (or nothing), or its folder can be made.
bool JournalDatabase::CheckSqliteFile(const QString& path) {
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
    return true;
}

// Opens the connection to the file: for reading only when readOnly_ is set.
bool JournalDatabase::ConnectSqlite(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    const QFileInfo info(path);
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
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=10000"));
    } else {
        db.setDatabaseName(path);
        // A journal that another program is writing is waited for, at most this long.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    }
    if (!db.open()) {
        return Fail(State::Failed,
                    QCoreApplication::translate("Journal", "Журнал «%1» не вдається відкрити: %2. "
                                                           "Програма працює без журналу.")
                        .arg(shown, db.lastError().text()));
    }
    return true;
}

// The version of the opened file's schema: 0 for a new, empty file. Fails for a database that
// is not a journal, a damaged one, or one of a newer schema.
bool JournalDatabase::ReadSqliteVersion(const QString& shown, int& version) {
    QSqlDatabase db = Database();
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
    version = 0;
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
    return true;
}

// Keeps the opened journal for reading only, when its schema can be read as it is.
bool JournalDatabase::KeepReadOnly(const QString& shown, const QString& why, int version) {
    version_ = version;
    if (version < kReadableSchemaVersion) {
        return Fail(State::Failed,
                    QCoreApplication::translate(
                        "Journal", "Журнал «%1» доступний лише для читання (%2), а його "
                                   "схему (версія %3) треба оновити, щоб його прочитати; "
                                   "відкрийте його один раз із правом запису. Програма "
                                   "працює без журналу.")
                        .arg(shown, why)
                        .arg(version));
    }
    state_ = State::Ready;
    message_ = QCoreApplication::translate(
                   "Journal", "Журнал «%1» відкрито лише для читання (%2): записи можна "
                              "переглядати й вивантажувати, але не додавати.")
                   .arg(shown, why);
    return true;
}

bool JournalDatabase::OpenSqlite(const QString& path, int targetVersion) {
    if (!CheckSqliteFile(path))
        return false;
    const QString shown = QDir::toNativeSeparators(path);
    const QString readOnlyWhy = ReadOnlyReason(QFileInfo(path));
    readOnly_ = !readOnlyWhy.isEmpty();
    int version = 0;
    if (!ConnectSqlite(path) || !ReadSqliteVersion(shown, version))
        return false;
    if (readOnly_)
        return KeepReadOnly(shown, readOnlyWhy, version);
    {
        // Readers do not wait for the writer, and a killed writer leaves whole transactions only.
        QSqlQuery pragma(Database());
        if (!pragma.exec(QStringLiteral("PRAGMA journal_mode = WAL")) ||
            !pragma.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))) {
            return Fail(State::Failed, QCoreApplication::translate(
                                           "Journal", "Журнал «%1» не вдається відкрити для "
                                                      "запису: %2. Програма працює без журналу.")
                                           .arg(shown, pragma.lastError().text()));
        }
    }
    state_ = State::Ready;
    return Migrate(targetVersion);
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
        using JournalSchema::Statement;
        for (const Statement& statement : JournalSchema::kSteps[step]()) {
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

bool JournalDatabase::ConnectionLost() {
    if (!server_)
        return false;
    QSqlDatabase db = Database();
    if (!db.isOpen())
        return true;
    QSqlQuery q(db);
    return !q.exec(QStringLiteral("SELECT 1"));
}

void JournalDatabase::TakeFailure(const JournalLocation& location, State state,
                                  const QString& message) {
    Close();
    location_ = location;
    server_ = location.kind == JournalLocation::Server;
    state_ = state;
    message_ = message;
}
