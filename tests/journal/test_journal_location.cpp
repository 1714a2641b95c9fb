// The journal's location as typed and as shown again: every accepted location prints back to a
// text that reads to an equal location, whatever its user, host (a Unix socket's folder, an IPv6
// address) or database hold; no refusal repeats a password, whatever the location looks like.

#include "journal/JournalLocation.h"

#include <QTest>

// Two table-driven tests of JournalLocation::Parse: printsBack() feeds it texts it must accept,
// noPasswordShown() texts it must refuse. Qt Test runs the slot ending in _data first and then the
// test once per row.
class TestJournalLocation : public QObject {
    Q_OBJECT

private slots:
    // "shown" differs from "text" where Describe() settles on one form: "postgres" becomes
    // "postgresql" and a port left out is written as 5432.
    void printsBack_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "postgresql://майстер@cex-3.local:5433/kelvorn"
                               << "postgresql://майстер@cex-3.local:5433/kelvorn";
        // The slashes of the folder must come back as %2F: a bare slash would end the host and
        // begin the database.
        QTest::newRow("Unix socket") << "postgresql://u@%2Fvar%2Frun%2Fpostgresql/k"
                                     << "postgresql://u@%2Fvar%2Frun%2Fpostgresql:5432/k";
        QTest::newRow("IPv6") << "postgresql://u@[::1]:6000/k"
                              << "postgresql://u@[::1]:6000/k";
        // The user is a@b:c. Printed bare, its colon would start a password and its @ would end
        // the user too early.
        QTest::newRow("user with @ and :") << "postgresql://a%40b%3Ac@h/k"
                                           << "postgresql://a%40b%3Ac@h:5432/k";
        QTest::newRow("database with / ? % #") << "postgresql://u@h/a%2Fb%3Fc%25d%23"
                                               << "postgresql://u@h:5432/a%2Fb%3Fc%25d%23";
        // One digit after the percent makes no escape, so the database is "k%4". It is shown as
        // "k%254", since %25 reads back as the percent.
        QTest::newRow("percent that is not an escape") << "postgresql://u@h/k%4"
                                                       << "postgresql://u@h:5432/k%254";
        QTest::newRow("no user") << "postgres://h/k"
                                 << "postgresql://@h:5432/k";
        QTest::newRow("with TLS")
            << "postgresql://u@h/k?sslmode=verify-full&sslrootcert=C:%5C%D0%A6%D0%A1.crt"
            << "postgresql://u@h:5432/k?sslmode=verify-full&sslrootcert=C:\\%D0%A6%D0%A1.crt";
    }
    void printsBack() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        JournalLocation location;
        QString error;
        QVERIFY2(JournalLocation::Parse(text, &location, &error), qPrintable(error));
        QCOMPARE(location.Describe(), shown);
        JournalLocation again;
        // The second reading starts from the shown text, so anything Describe() drops or escapes
        // wrongly makes the two locations differ.
        QVERIFY2(JournalLocation::Parse(shown, &again, &error), qPrintable(error));
        QCOMPARE(again, location);
    }

    void noPasswordShown_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("in the address") << "postgresql://u:Секрет-42@h:5432/k";
        QTest::newRow("another scheme") << "mysql://u:Секрет-42@h/k";
        QTest::newRow("a misspelt scheme") << "postgresq://u:Секрет-42@h/k";
        QTest::newRow("a malformed address") << "postgresql://u:Секрет-42@h:порт/k";
        QTest::newRow("as a parameter") << "postgresql://u@h/k?password=Секрет-42";
        QTest::newRow("as a parameter of another scheme") << "mysql://u@h/k?password=Секрет-42";
        QTest::newRow("as a parameter of a malformed address")
            << "postgresql://u@h:порт/k?sslmode=require&password=Секрет-42";
    }
    void noPasswordShown() {
        QFETCH(QString, text);
        JournalLocation location;
        QString error;
        QVERIFY(!JournalLocation::Parse(text, &location, &error));
        // An empty message would pass the search below without proving anything, so a refusal must
        // also give a reason.
        QVERIFY(!error.isEmpty());
        QVERIFY2(!error.contains(QStringLiteral("Секрет")), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestJournalLocation)
#include "test_journal_location.moc"
