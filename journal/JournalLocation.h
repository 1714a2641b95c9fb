#pragma once

#include <QString>

// Where the journal is kept: an SQLite file on this computer, or a workshop's PostgreSQL server.
// The server's password is never kept here: PostgreSQL's own means give it (~/.pgpass or
// PGPASSWORD).
struct JournalLocation {
    enum Kind { ThisComputer, Server };
    Kind kind = ThisComputer;
    QString file; // the SQLite file on this computer (for a server: where unsent records wait);
                  // empty for the default one
    QString host;
    int port = 5432;
    QString database;
    QString user;
    // TLS, in libpq's own terms: sslmode (empty: libpq's choice, PGSSLMODE or else "prefer") and
    // sslrootcert, the file of the certificate authorities the server's certificate is checked
    // against (empty: PGSSLROOTCERT or else ~/.postgresql/root.crt).
    QString sslMode;
    QString sslRootCert;

    // libpq's values of sslmode, weakest first.
    static QStringList SslModes();

    // The default SQLite file: "journal.sqlite" in the user's data folder
    // (QStandardPaths::AppDataLocation).
    static QString DefaultFile();
    QString File() const { return file.isEmpty() ? DefaultFile() : file; }

    // Reads a location from the command line's text: a file path, or
    // "postgresql://USER@HOST:PORT/DATABASE" (a host that begins with '/' is a Unix socket's
    // folder, written "postgresql://USER@%2Fpath%2Fto:PORT/DATABASE"), optionally followed by
    // "?sslmode=MODE&sslrootcert=FILE" (percent-encoded). Returns false on a malformed text, an
    // unknown parameter or a password.
    static bool Parse(const QString& text, JournalLocation* location, QString* error);
    // The location in the same form, for messages.
    QString Describe() const;

    // Whether sslmode and sslrootcert can be given to libpq: a known mode, and a file name
    // without ';' (Qt's driver turns it into a separator) or control characters. The error names
    // what is wrong.
    static bool CheckTls(const QString& sslMode, const QString& sslRootCert, QString* error);
    // sslmode and sslrootcert as the options of QSqlDatabase::setConnectOptions, each value quoted
    // for libpq's connection string; empty when neither is set.
    QString TlsConnectOptions() const;
    // The sslmode libpq uses: the location's, else PGSSLMODE, else "prefer".
    QString EffectiveSslMode() const;
    // Whether that mode checks the server's certificate: verify-ca, verify-full, and require when
    // the authorities' file is there (libpq then checks as with verify-ca).
    bool VerifiesCertificate() const;

    // The setting kept with QSettings ("journal/..."): the location and whether every run is
    // recorded.
    static JournalLocation Load();
    void Save() const;

    bool operator==(const JournalLocation&) const = default;
};
