#include "journal/JournalLocation.h"

#include "core/Version.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

QString JournalLocation::DefaultFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("journal.sqlite"));
}

bool JournalLocation::Parse(const QString& text, JournalLocation* location, QString* error) {
    JournalLocation result;
    QString rest;
    for (const QString& scheme : {QStringLiteral("postgresql://"), QStringLiteral("postgres://")}) {
        if (text.startsWith(scheme))
            rest = text.mid(scheme.size());
    }
    if (!rest.isEmpty()) {
        // USER@HOST:PORT/DATABASE; the host may be a Unix socket's folder, percent-encoded.
        const int slash = int(rest.indexOf(QLatin1Char('/')));
        const QString authority = slash >= 0 ? rest.left(slash) : rest;
        const QString database = slash >= 0 ? rest.mid(slash + 1) : QString();
        const int at = int(authority.lastIndexOf(QLatin1Char('@')));
        const QString user = at >= 0 ? authority.left(at) : QString();
        // A password is never taken from the location, and the location is then not repeated:
        // PostgreSQL's client library reads it from ~/.pgpass or PGPASSWORD.
        if (user.contains(QLatin1Char(':'))) {
            if (error)
                *error = QStringLiteral("пароль у розташуванні журналу не приймається (його не "
                                        "показано): вкажіть postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/"
                                        "БАЗА, а пароль — у ~/.pgpass або PGPASSWORD");
            return false;
        }
        QString host = authority.mid(at + 1);
        int port = 5432;
        bool ok = true;
        const int colon = int(host.lastIndexOf(QLatin1Char(':')));
        if (colon >= 0 && !host.endsWith(QLatin1Char(']'))) {
            port = host.mid(colon + 1).toInt(&ok);
            host = host.left(colon);
        }
        if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
            host = host.mid(1, host.size() - 2);
        host = QUrl::fromPercentEncoding(host.toUtf8());
        if (!ok || port <= 0 || port > 65535 || host.isEmpty() || database.isEmpty() ||
            database.contains(QLatin1Char('/')) || database.contains(QLatin1Char('?'))) {
            if (error)
                *error = QStringLiteral("«%1»: очікується postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА")
                             .arg(text);
            return false;
        }
        result.kind = Server;
        result.host = host;
        result.port = port;
        result.database = QUrl::fromPercentEncoding(database.toUtf8());
        result.user = QUrl::fromPercentEncoding(user.toUtf8());
    } else {
        if (text.isEmpty() || text.contains(QStringLiteral("://"))) {
            if (error)
                *error = text.isEmpty() ? QStringLiteral("не вказано журнал")
                                        : QStringLiteral("«%1»: очікується файл журналу або "
                                                         "postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА")
                                              .arg(text);
            return false;
        }
        result.file = text;
    }
    *location = result;
    return true;
}

QString JournalLocation::Describe() const {
    if (kind == ThisComputer)
        return QDir::toNativeSeparators(File());
    return QStringLiteral("postgresql://%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
}

namespace {
QSettings Settings() {
    return QSettings(QString::fromLatin1(kProgramName), QString::fromLatin1(kProgramName));
}
} // namespace

JournalLocation JournalLocation::Load() {
    QSettings settings = Settings();
    JournalLocation location;
    location.kind =
        settings.value(QStringLiteral("journal/location")).toString() == QLatin1String("server")
            ? Server
            : ThisComputer;
    location.file = settings.value(QStringLiteral("journal/file")).toString();
    location.host = settings.value(QStringLiteral("journal/host")).toString();
    location.port = settings.value(QStringLiteral("journal/port"), 5432).toInt();
    location.database = settings.value(QStringLiteral("journal/database")).toString();
    location.user = settings.value(QStringLiteral("journal/user")).toString();
    return location;
}

void JournalLocation::Save() const {
    QSettings settings = Settings();
    settings.setValue(QStringLiteral("journal/location"),
                      kind == Server ? QStringLiteral("server") : QStringLiteral("local"));
    settings.setValue(QStringLiteral("journal/file"), file);
    settings.setValue(QStringLiteral("journal/host"), host);
    settings.setValue(QStringLiteral("journal/port"), port);
    settings.setValue(QStringLiteral("journal/database"), database);
    settings.setValue(QStringLiteral("journal/user"), user);
}
