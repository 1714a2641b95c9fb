// Fuzz target for the journal's location as typed (--journal, the location dialog): a file or
// "postgresql://USER@HOST:PORT/DATABASE?sslmode=…&sslrootcert=…". The first byte chooses the form:
// - the fuzzer's text as it is: an accepted location prints back (Describe) to a text that reads
//   to an equal location, and that text holds no password;
// - the fuzzer's text with a password planted where a user would type one, after "SCHEME://USER:"
//   in the address or as a "password" parameter, between two "§" that the rest of the text cannot
//   hold (and, as the address's grammar has it, without "/", "?", "#" or "@", nor "&" in a
//   parameter, all of which a password there has percent-encoded): a PostgreSQL location is
//   refused, and neither the refusal nor anything shown of a location holds a "§".
#include "journal/JournalLocation.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool condition, const char* what, const QString& text) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n  %s\n", what, qPrintable(text));
        std::abort();
    }
}

const QChar kMark(0x00A7); // §

// The text cut at the first byte 0xFF (the fuzzer's separator of fields), and the rest after it.
QByteArray Take(QByteArray& bytes) {
    const qsizetype cut = bytes.indexOf('\xFF');
    const QByteArray field = cut < 0 ? bytes : bytes.left(cut);
    bytes = cut < 0 ? QByteArray() : bytes.mid(cut + 1);
    return field;
}

QString Field(QByteArray& bytes, const QString& without) {
    QString field = QString::fromUtf8(Take(bytes));
    for (const QChar c : without)
        field.remove(c);
    return field;
}

// A scheme as an address's grammar has it: letters, digits, "+", "-" and ".".
QString Scheme(const QString& text) {
    QString scheme;
    for (const QChar c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '+' || c == '-' || c == '.')
            scheme += c;
    }
    return scheme;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const int form = data[0] % 4;
    QByteArray bytes(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));

    if (form == 0) {
        const QString text = QString::fromUtf8(bytes);
        JournalLocation location;
        QString error;
        if (!JournalLocation::Parse(text, &location, &error)) {
            Check(!error.isEmpty(), "a refusal says why", text);
            return 0;
        }
        const QString shown = location.Describe();
        JournalLocation again;
        Check(JournalLocation::Parse(shown, &again, &error), "the printed location is accepted",
              text + QStringLiteral(" -> ") + shown + QStringLiteral(": ") + error);
        Check(again == location, "the printed location reads to an equal one",
              text + QStringLiteral(" -> ") + shown);
        Check(again.Describe() == shown, "printing again gives the same text", shown);
        return 0;
    }

    // The scheme, the user, the password, and the rest of the address (host, port, database,
    // parameters); none holds the mark, and the user none of ":/?#@" (which would end it).
    const QString mark(kMark);
    static const QString schemes[] = {QStringLiteral("postgresql://"),
                                      QStringLiteral("postgres://"), QStringLiteral("mysql://")};
    const QString scheme =
        form == 3 ? Scheme(Field(bytes, mark)) + QStringLiteral("://") : schemes[form - 1];
    const QString user = Field(bytes, mark + QStringLiteral(":/?#@"));
    const QString rest = Field(bytes, mark);
    const QString parameter = Field(bytes, mark);
    const bool inQuery = !parameter.isEmpty() && parameter.front().unicode() % 2 == 1;
    const QString password =
        mark +
        Field(bytes, mark + QStringLiteral("/?#@") + (inQuery ? QStringLiteral("&") : QString())) +
        mark;
    const QString text =
        inQuery ? scheme + user + QLatin1Char('@') + rest + QLatin1Char('?') + parameter.mid(1) +
                      QStringLiteral("&password=") + password
                : scheme + user + QLatin1Char(':') + password + QLatin1Char('@') + rest;

    JournalLocation location;
    QString error;
    const bool accepted = JournalLocation::Parse(text, &location, &error);
    Check(!accepted || !location.Describe().contains(kMark), "no password in an accepted location",
          text);
    Check(!accepted || !location.TlsConnectOptions().contains(kMark),
          "no password in the options given to libpq", text);
    Check(!error.contains(kMark), "no password in a refusal", text + QStringLiteral(": ") + error);
    // A PostgreSQL location with a password is always refused.
    if (scheme.startsWith(QStringLiteral("postgres")))
        Check(!accepted, "a location with a password is refused", text);
    return 0;
}
