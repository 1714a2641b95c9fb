#include "journal/JournalLocation.h"

#include "core/Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>

namespace {
const QString kSslModeKey = QStringLiteral("sslmode");
const QString kSslRootCertKey = QStringLiteral("sslrootcert");
const QString kPasswordRefused = QCoreApplication::translate(
    "JournalLocation", "пароль у розташуванні журналу не приймається (його не показано): вкажіть "
                       "postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА, а пароль — у ~/.pgpass або "
                       "PGPASSWORD");

// A typed location as a message repeats it: without its parameters (a password may be among them)
// and with "***" for whatever stands between "USER:" and "@" in its address.
QString Shown(const QString& text) {
    QString shown = text;
    const int query = int(shown.indexOf(QLatin1Char('?')));
    if (query >= 0)
        shown = shown.left(query) + QStringLiteral("?…");
    const int scheme = int(shown.indexOf(QStringLiteral("://")));
    if (scheme < 0)
        return shown;
    const int start = scheme + 3;
    const int at = int(shown.lastIndexOf(QLatin1Char('@')));
    const int colon = int(shown.indexOf(QLatin1Char(':'), start));
    if (at > start && colon >= 0 && colon < at)
        shown = shown.left(colon + 1) + QStringLiteral("***") + shown.mid(at);
    return shown;
}

// A part of the address as Describe writes it: what would end or split the part, or be decoded
// when it is read again, percent-encoded; the rest (Cyrillic names too) as it is.
QString Encoded(const QString& part) {
    QString encoded;
    for (const QChar c : part) {
        static const QString special = QStringLiteral("%@:/?#&[]");
        if (special.contains(c) || c.unicode() < 0x20 || c.unicode() == 0x7F)
            encoded += QStringLiteral("%%1").arg(c.unicode(), 2, 16, QLatin1Char('0')).toUpper();
        else
            encoded += c;
    }
    return encoded;
}

// One value in libpq's connection string: in single quotes, with backslashes and quotes escaped.
QString Quoted(QString value) {
    value.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    value.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}
} // namespace

QStringList JournalLocation::SslModes() {
    return {QStringLiteral("disable"), QStringLiteral("allow"),     QStringLiteral("prefer"),
            QStringLiteral("require"), QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
}

bool JournalLocation::CheckTls(const QString& sslMode, const QString& sslRootCert, QString* error) {
    if (!sslMode.isEmpty() && !SslModes().contains(sslMode)) {
        if (error)
            *error =
                QCoreApplication::translate("JournalLocation", "sslmode «%1» невідомий: можна %2")
                    .arg(sslMode.left(20), SslModes().join(QStringLiteral(", ")));
        return false;
    }
    const bool control = std::any_of(sslRootCert.begin(), sslRootCert.end(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    if (control || sslRootCert.contains(QLatin1Char(';'))) {
        if (error)
            *error = QCoreApplication::translate(
                "JournalLocation", "sslrootcert: ім'я файлу сертифікатів не може містити «;» чи "
                                   "керівні символи");
        return false;
    }
    return true;
}

QString JournalLocation::TlsConnectOptions() const {
    QStringList options;
    if (!sslMode.isEmpty())
        options.append(kSslModeKey + QLatin1Char('=') + Quoted(sslMode));
    if (!sslRootCert.isEmpty())
        options.append(kSslRootCertKey + QLatin1Char('=') + Quoted(sslRootCert));
    return options.join(QLatin1Char(';'));
}

QString JournalLocation::EffectiveSslMode() const {
    if (!sslMode.isEmpty())
        return sslMode;
    const QString fromEnvironment = qEnvironmentVariable("PGSSLMODE");
    return fromEnvironment.isEmpty() ? QStringLiteral("prefer") : fromEnvironment;
}

bool JournalLocation::VerifiesCertificate() const {
    const QString mode = EffectiveSslMode();
    if (mode == QLatin1String("verify-ca") || mode == QLatin1String("verify-full"))
        return true;
    if (mode != QLatin1String("require"))
        return false;
    // libpq checks the authority with "require" too, as with verify-ca, when the authorities' file
    // is there: the location's, PGSSLROOTCERT, or its default one.
    QString authorities =
        sslRootCert.isEmpty() ? qEnvironmentVariable("PGSSLROOTCERT") : sslRootCert;
    if (authorities.isEmpty()) {
#ifdef Q_OS_WIN
        authorities = qEnvironmentVariable("APPDATA") + QStringLiteral("/postgresql/root.crt");
#else
        authorities = QDir::homePath() + QStringLiteral("/.postgresql/root.crt");
#endif
    }
    return QFileInfo::exists(authorities);
}

QString JournalLocation::DefaultFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("journal.sqlite"));
}

namespace {

// The options of a server's location, "sslmode=...&sslrootcert=...": libpq's names, and nothing
// else (a password least of all).
bool ParseOptions(const QString& query, JournalLocation& result, QString* error) {
    for (const QString& pair : query.split(QLatin1Char('&'))) {
        const int equals = int(pair.indexOf(QLatin1Char('=')));
        const QString key = QUrl::fromPercentEncoding(pair.left(equals).toUtf8());
        const QString value = QUrl::fromPercentEncoding(pair.mid(equals + 1).toUtf8());
        if (key == QLatin1String("password")) {
            if (error)
                *error = kPasswordRefused;
            return false;
        }
        QString* field = key == kSslModeKey       ? &result.sslMode
                         : key == kSslRootCertKey ? &result.sslRootCert
                                                  : nullptr;
        // The value is not repeated, nor a name that does not look like one: whatever
        // it is, it may be a secret.
        if (!field) {
            static const QRegularExpression name(QStringLiteral("^[a-z_]{1,30}$"));
            if (error)
                *error = (name.match(key).hasMatch()
                              ? QCoreApplication::translate("JournalLocation",
                                                            "параметр «%1» у розташуванні журналу "
                                                            "невідомий")
                                    .arg(key)
                              : QCoreApplication::translate("JournalLocation",
                                                            "невідомий параметр у розташуванні "
                                                            "журналу (його не показано)")) +
                         QCoreApplication::translate("JournalLocation",
                                                     ": можна лише sslmode і sslrootcert");
            return false;
        }
        if (equals < 0 || value.isEmpty() || !field->isEmpty()) {
            if (error)
                *error = QCoreApplication::translate(
                             "JournalLocation", "параметр %1 у розташуванні журналу: очікується "
                                                "одне непорожнє значення (%1=…)")
                             .arg(key);
            return false;
        }
        *field = value;
    }
    return JournalLocation::CheckTls(result.sslMode, result.sslRootCert, error);
}

// A server's location after its scheme and before its options, USER@HOST:PORT/DATABASE, the host
// possibly a Unix socket's folder, percent-encoded; `text` is the whole location, for the message.
bool ParseServer(const QString& rest, const QString& text, JournalLocation& result,
                 QString* error) {
    const int slash = int(rest.indexOf(QLatin1Char('/')));
    const QString authority = slash >= 0 ? rest.left(slash) : rest;
    const QString database = slash >= 0 ? rest.mid(slash + 1) : QString();
    const int at = int(authority.lastIndexOf(QLatin1Char('@')));
    const QString user = at >= 0 ? authority.left(at) : QString();
    // A password is never taken from the location, and the location is then not repeated:
    // PostgreSQL's client library reads it from ~/.pgpass or PGPASSWORD.
    if (user.contains(QLatin1Char(':'))) {
        if (error)
            *error = kPasswordRefused;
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
        database.contains(QLatin1Char('/'))) {
        if (error)
            *error =
                QCoreApplication::translate(
                    "JournalLocation", "«%1»: очікується postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА")
                    .arg(Shown(text));
        return false;
    }
    result.host = host;
    result.port = port;
    result.database = QUrl::fromPercentEncoding(database.toUtf8());
    result.user = QUrl::fromPercentEncoding(user.toUtf8());
    result.kind = JournalLocation::Server;
    return true;
}

} // namespace

bool JournalLocation::Parse(const QString& text, JournalLocation* location, QString* error) {
    JournalLocation result;
    QString rest;
    for (const QString& scheme : {QStringLiteral("postgresql://"), QStringLiteral("postgres://")}) {
        if (text.startsWith(scheme))
            rest = text.mid(scheme.size());
    }
    if (!rest.isEmpty()) {
        const int question = int(rest.indexOf(QLatin1Char('?')));
        if (question >= 0 && !ParseOptions(rest.mid(question + 1), result, error))
            return false;
        if (!ParseServer(question >= 0 ? rest.left(question) : rest, text, result, error))
            return false;
    } else {
        if (text.isEmpty() || text.contains(QStringLiteral("://"))) {
            if (error)
                *error = text.isEmpty()
                             ? QCoreApplication::translate("JournalLocation", "не вказано журнал")
                             : QCoreApplication::translate(
                                   "JournalLocation", "«%1»: очікується файл журналу або "
                                                      "postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА")
                                   .arg(Shown(text));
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
    // User, host and database percent-encoded where they hold what would end or split them (a
    // Unix socket's folder as the host: "%2Fvar%2Frun%2Fpostgresql").
    // An IPv6 address in brackets: "[::1]".
    const bool ipv6 = host.contains(QLatin1Char(':')) &&
                      Encoded(host).count(QLatin1Char('%')) == host.count(QLatin1Char(':'));
    // Joined, not with arg(): an encoded part holds "%2F" and the like.
    QString text = QStringLiteral("postgresql://") + Encoded(user) + QLatin1Char('@') +
                   (ipv6 ? QLatin1Char('[') + host + QLatin1Char(']') : Encoded(host)) +
                   QLatin1Char(':') + QString::number(port) + QLatin1Char('/') + Encoded(database);
    QStringList query;
    if (!sslMode.isEmpty())
        query.append(kSslModeKey + QLatin1Char('=') + sslMode);
    if (!sslRootCert.isEmpty()) {
        // Readable paths, on Windows too; what would end or split the parameter is encoded.
        query.append(kSslRootCertKey + QLatin1Char('=') +
                     QString::fromUtf8(QUrl::toPercentEncoding(sslRootCert, "/\\:.-_~")));
    }
    if (!query.isEmpty())
        text += QLatin1Char('?') + query.join(QLatin1Char('&'));
    return text;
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
    location.sslMode = settings.value(QStringLiteral("journal/sslmode")).toString();
    location.sslRootCert = settings.value(QStringLiteral("journal/sslrootcert")).toString();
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
    settings.setValue(QStringLiteral("journal/sslmode"), sslMode);
    settings.setValue(QStringLiteral("journal/sslrootcert"), sslRootCert);
}
