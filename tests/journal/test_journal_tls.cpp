// The journal on a server over TLS: a throw-away PostgreSQL server with ssl = on and a certificate
// issued by a throw-away authority, started by postgresql-tls-tests.sh, first with the
// certificate for "localhost" (the name the tests connect to), then with one for another name.
// Each case connects with libpq's sslmode and sslrootcert from the location and checks what the
// program says: encrypted or not, the certificate verified or not, or refused with the
// certificate named. Without the server (KELVORN_TEST_PG_TLS unset) the tests skip.

#include "journal/Journal.h"
#include "journal/JournalLocation.h"
#include "tests/support/PinnedLanguage.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <tuple>

namespace {

QString Server() {
    return qEnvironmentVariable("KELVORN_TEST_PG_TLS");
}

// "localhost" while the server's certificate matches the name connected to; another name after.
bool RightName() {
    return qEnvironmentVariable("KELVORN_TEST_PG_TLS_CERTIFICATE") == QLatin1String("localhost");
}

// The location of the server with sslmode and the authorities' file ("right": the one that issued
// the server's certificate, "other": one that did not, empty: none).
QString Location(const QString& sslMode, const QString& authority) {
    QStringList query;
    if (!sslMode.isEmpty())
        query.append(QStringLiteral("sslmode=") + sslMode);
    if (authority == QLatin1String("right"))
        query.append(QStringLiteral("sslrootcert=") +
                     qEnvironmentVariable("KELVORN_TEST_PG_TLS_CA"));
    else if (authority == QLatin1String("other"))
        query.append(QStringLiteral("sslrootcert=") +
                     qEnvironmentVariable("KELVORN_TEST_PG_TLS_OTHER_CA"));
    return Server() + (query.isEmpty() ? QString() : QLatin1Char('?') + query.join('&'));
}

} // namespace

class JournalTlsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (Server().isEmpty())
            QSKIP("needs the throw-away TLS server of postgresql-tls-tests.sh");
        // The machine's own settings and files must not decide: the script empties them.
        QVERIFY(qEnvironmentVariableIsEmpty("PGSSLMODE"));
        QVERIFY(qEnvironmentVariableIsEmpty("PGSSLROOTCERT"));
        QVERIFY(!QFile::exists(QDir::homePath() + "/.postgresql/root.crt"));
    }

    // What each sslmode gives, with the right certificate and with one for another name:
    // "verified", "encrypted" (not verified), "plain" (not encrypted) or "refused".
    void connections_data() {
        QTest::addColumn<QString>("sslMode");
        QTest::addColumn<QString>("authority");
        QTest::addColumn<QString>("rightName");
        QTest::addColumn<QString>("wrongName");
        QTest::newRow("verify-full") << "verify-full"
                                     << "right"
                                     << "verified"
                                     << "refused";
        QTest::newRow("verify-ca") << "verify-ca"
                                   << "right"
                                   << "verified"
                                   << "verified";
        QTest::newRow("verify-full, other authority") << "verify-full"
                                                      << "other"
                                                      << "refused"
                                                      << "refused";
        QTest::newRow("verify-ca, other authority") << "verify-ca"
                                                    << "other"
                                                    << "refused"
                                                    << "refused";
        QTest::newRow("verify-full, no authority") << "verify-full"
                                                   << ""
                                                   << "refused"
                                                   << "refused";
        QTest::newRow("require, no authority") << "require"
                                               << ""
                                               << "encrypted"
                                               << "encrypted";
        // With an authorities' file, libpq checks the authority under "require" too.
        QTest::newRow("require, right authority") << "require"
                                                  << "right"
                                                  << "verified"
                                                  << "verified";
        QTest::newRow("require, other authority") << "require"
                                                  << "other"
                                                  << "refused"
                                                  << "refused";
        QTest::newRow("prefer") << "prefer"
                                << ""
                                << "encrypted"
                                << "encrypted";
        QTest::newRow("libpq's default") << ""
                                         << ""
                                         << "encrypted"
                                         << "encrypted";
        QTest::newRow("disable") << "disable"
                                 << "right"
                                 << "plain"
                                 << "plain";
    }
    void connections() {
        QFETCH(QString, sslMode);
        QFETCH(QString, authority);
        QFETCH(QString, rightName);
        QFETCH(QString, wrongName);
        const QString expected = RightName() ? rightName : wrongName;
        JournalLocation location;
        QString error;
        QVERIFY2(JournalLocation::Parse(Location(sslMode, authority), &location, &error),
                 qPrintable(error));
        JournalDatabase db;
        const bool opened = db.Open(location);
        if (expected == QLatin1String("refused")) {
            QVERIFY(!opened);
            QCOMPARE(db.GetState(), JournalDatabase::State::Untrusted);
            QVERIFY2(db.Message().contains(QStringLiteral("не пройшов перевірку сертифіката")),
                     qPrintable(db.Message()));
            return;
        }
        QVERIFY2(opened, qPrintable(db.Message()));
        const JournalDatabase::Transport transport = db.ConnectionSecurity();
        QCOMPARE(transport.encrypted, expected != QLatin1String("plain"));
        QCOMPARE(transport.verified, expected == QLatin1String("verified"));
        if (transport.encrypted)
            QVERIFY2(transport.protocol.startsWith(QLatin1String("TLSv1.")),
                     qPrintable(transport.protocol));
        const QString text = JournalDatabase::DescribeSecurity(transport);
        const QString words = expected == QLatin1String("verified")
                                  ? QStringLiteral("сертифікат сервера перевірено")
                              : expected == QLatin1String("encrypted")
                                  ? QStringLiteral("сертифікат сервера не перевірено")
                                  : QStringLiteral("З'єднання не зашифроване");
        QVERIFY2(text.contains(words), qPrintable(text));
    }

    // The program itself: a run recorded with verify-full and exported, the export saying how the
    // records travelled; against a server whose certificate does not match, the export is refused
    // with the certificate named and a non-zero status.
    void commandLine() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString location = Location(QStringLiteral("verify-full"), QStringLiteral("right"));
        const QString machine =
            QStringLiteral("ТВ-tls-%1").arg(QDateTime::currentMSecsSinceEpoch());
        auto run = [&](const QStringList& arguments) {
            QProcess program;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert("LC_ALL", "C.UTF-8");
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral(KELVORN_PROGRAM), PinnedLanguage(arguments));
            if (!program.waitForFinished(120000))
                program.kill();
            return std::make_tuple(program.exitCode(),
                                   QString::fromUtf8(program.readAllStandardOutput()),
                                   QString::fromUtf8(program.readAllStandardError()));
        };
        const QString csv = dir.filePath("export.csv");
        const auto [recorded, recordOut, recordErr] =
            run({"--batch", KELVORN_EXAMPLE, "--record", "--machine", machine, "--part", "Вал",
                 "--journal", location});
        const auto [exported, out, err] =
            run({"--journal-export", csv, "--journal", location, "--machine", machine});
        if (RightName()) {
            QCOMPARE(recorded, 0);
            QVERIFY2(!recordErr.contains("не відповідає") && !recordOut.contains("не відповідає"),
                     qPrintable(recordOut + recordErr));
            QVERIFY2(exported == 0, qPrintable(out + err));
            QVERIFY2(out.contains(QStringLiteral("З'єднання зашифроване")) &&
                         out.contains(QStringLiteral("сертифікат сервера перевірено")),
                     qPrintable(out));
            QVERIFY2(out.contains(QStringLiteral("Вивантажено записів: 1")), qPrintable(out));
            QFile file(csv);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(QString::fromUtf8(file.readAll()).contains(machine));
        } else {
            QVERIFY2(exported != 0, qPrintable(out + err));
            QVERIFY2(err.contains(QStringLiteral("не пройшов перевірку сертифіката")) &&
                         err.contains(QStringLiteral("localhost")),
                     qPrintable(err));
            QVERIFY(!QFile::exists(csv));
        }
    }
};

QTEST_GUILESS_MAIN(JournalTlsTest)
#include "test_journal_tls.moc"
