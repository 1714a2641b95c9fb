// The records that wait on this computer for the workshop's server, and Journal: the location's
// database and this computer's, the server reached on the calling thread or in the background,
// what waits sent once it answers.

#include "journal/Journal.h"
#include "journal/JournalConnector.h"
#include "journal/JournalRows.h"

#include <QCoreApplication>
#include <QSqlQuery>

#include <chrono>

QList<JournalRecord> JournalDatabase::Unsent(int limit) {
    QSqlQuery q(Database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT %1 FROM setups WHERE unsent = 1 ORDER BY recorded_at, id "
                             "LIMIT ?")
                  .arg(JournalRows::Select(JournalRows::Columns::Full)));
    q.addBindValue(limit);
    if (!q.exec())
        return {};
    return JournalRows::ReadRecords(q);
}

qint64 JournalDatabase::UnsentCount() {
    if (!IsReady())
        return 0;
    QSqlQuery q(Database());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM setups WHERE unsent = 1")) || !q.next())
        return 0;
    return q.value(0).toLongLong();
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
        lines.append(QCoreApplication::translate("Journal", "Під'єднання до сервера журналу %1…")
                         .arg(location_.Describe()));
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
                QCoreApplication::translate("Journal", "Сервер журналу %1 не відповідає.")
                    .arg(location_.Describe()));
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
