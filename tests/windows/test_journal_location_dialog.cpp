// "Розташування журналу": the server's TLS settings (sslmode, sslrootcert) shown, read back and
// checked before they are kept; and, against the throw-away TLS server of
// tests/journal/postgresql-tls-tests.sh (KELVORN_TEST_PG_TLS), what "Перевірити з'єднання" says
// for a verified, an encrypted-not-verified and an unencrypted connection, and for a server whose
// certificate does not match its name. With KELVORN_GRABS set, the dialog in each state is saved
// there as a picture to be looked at.

#include "journal/Journal.h"
#include "journal/JournalLocation.h"
#include "tests/support/SilentServer.h"
#include "windows/JournalLocationDialog.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// How many pixels of the widget's grab are close to the colour.
int PixelsOf(QWidget* widget, QColor colour) {
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) < 40 && qAbs(c.green() - colour.green()) < 40 &&
                qAbs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    }
    return count;
}

} // namespace

class JournalLocationDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The settings are shown in the controls and read back as they were; the port and the host
    // keep their places.
    void showsAndReadsBack_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("verify-full with a file")
            << "postgresql://майстер@cex-3.local:5433/kelvorn?sslmode=verify-full&sslrootcert=/etc/"
               "kelvorn/ca.crt";
        QTest::newRow("require") << "postgresql://u@10.0.0.5:5432/k?sslmode=require";
        QTest::newRow("libpq's default") << "postgresql://u@host:5432/k";
        QTest::newRow("a file with spaces and a quote")
            << "postgresql://u@host:5432/k?sslmode=verify-ca&sslrootcert=/srv/ЦС%20цеху/o'ca.pem";
    }
    void showsAndReadsBack() {
        QFETCH(QString, text);
        JournalLocation location;
        QString error;
        QVERIFY2(JournalLocation::Parse(text, &location, &error), qPrintable(error));
        JournalLocationDialog dialog(location);
        QVERIFY(dialog.server->isChecked());
        QVERIFY(dialog.serverBox->isEnabled());
        QCOMPARE(dialog.sslMode->currentData().toString(), location.sslMode);
        QCOMPARE(dialog.sslRootCert->text(), QDir::toNativeSeparators(location.sslRootCert));
        JournalLocation back = dialog.Location();
        back.sslRootCert = QDir::fromNativeSeparators(back.sslRootCert);
        QCOMPARE(back, location);
        // Every one of libpq's modes can be chosen.
        for (const QString& mode : JournalLocation::SslModes())
            QVERIFY2(dialog.sslMode->findData(mode) >= 0, qPrintable(mode));
    }

    // A file name that libpq would not get whole is refused by the check, in red, before any
    // connection; choosing "this computer" switches the server's settings off.
    void refusesBadFile() {
        JournalLocation location;
        QVERIFY(JournalLocation::Parse("postgresql://u@127.0.0.1:9/k", &location, nullptr));
        JournalLocationDialog dialog(location);
        dialog.sslMode->setCurrentIndex(dialog.sslMode->findData(QStringLiteral("verify-full")));
        dialog.sslRootCert->setText(QStringLiteral("/tmp/a;host=evil"));
        QTest::mouseClick(dialog.checkButton, Qt::LeftButton);
        QVERIFY2(dialog.status->text().contains(QStringLiteral("sslrootcert")),
                 qPrintable(dialog.status->text()));
        dialog.resize(dialog.sizeHint());
        QVERIFY(PixelsOf(dialog.status, Qt::red) > 0);
        dialog.thisComputer->setChecked(true);
        QVERIFY(!dialog.serverBox->isEnabled());
        QCOMPARE(dialog.Location().kind, JournalLocation::ThisComputer);
    }

    // Against the throw-away TLS server: what the check says in each state, and its colour.
    void connectionStates_data() {
        QTest::addColumn<QString>("sslMode");
        QTest::addColumn<bool>("authority");
        QTest::addColumn<QString>("expected"); // with the matching certificate
        QTest::newRow("verified") << "verify-full" << true << "verified";
        QTest::newRow("encrypted") << "require" << false << "encrypted";
        QTest::newRow("unencrypted") << "disable" << false << "plain";
        QTest::newRow("refused") << "verify-full" << true << "verified";
    }
    void connectionStates() {
        QFETCH(QString, sslMode);
        QFETCH(bool, authority);
        QFETCH(QString, expected);
        const QString server = qEnvironmentVariable("KELVORN_TEST_PG_TLS");
        if (server.isEmpty())
            QSKIP("needs the throw-away TLS server of tests/journal/postgresql-tls-tests.sh");
        const bool rightName =
            qEnvironmentVariable("KELVORN_TEST_PG_TLS_CERTIFICATE") == QLatin1String("localhost");
        // The refused state is the verify-full row against the server with the other name.
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        if ((row == QLatin1String("refused")) == rightName)
            QSKIP("this state needs the server with the other certificate");
        if (!rightName)
            expected = QStringLiteral("refused");
        JournalLocation location;
        QVERIFY(JournalLocation::Parse(server, &location, nullptr));
        JournalLocationDialog dialog(location);
        dialog.sslMode->setCurrentIndex(dialog.sslMode->findData(sslMode));
        dialog.sslRootCert->setText(
            authority ? QDir::toNativeSeparators(qEnvironmentVariable("KELVORN_TEST_PG_TLS_CA"))
                      : QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.checkButton, Qt::LeftButton);
        const QString text = dialog.status->text();
        if (expected == QLatin1String("refused")) {
            QVERIFY2(text.contains(QStringLiteral("не пройшов перевірку сертифіката")),
                     qPrintable(text));
        } else {
            // The same words as the command line's, for what the connection was.
            JournalDatabase db;
            QVERIFY2(db.OpenAtVersion(dialog.Location(), 0), qPrintable(db.Message()));
            const JournalDatabase::Transport transport = db.ConnectionSecurity();
            QCOMPARE(transport.encrypted, expected != QLatin1String("plain"));
            QCOMPARE(transport.verified, expected == QLatin1String("verified"));
            QCOMPARE(text, JournalDatabase::DescribeSecurity(transport));
        }
        QApplication::processEvents();
        // Green for a verified certificate, red for a refusal, neither otherwise.
        QCOMPARE(PixelsOf(dialog.status, QColor(0, 128, 0)) > 0, expected == "verified");
        QCOMPARE(PixelsOf(dialog.status, Qt::red) > 0, expected == "refused");
        const QString grabs = qEnvironmentVariable("KELVORN_GRABS");
        if (!grabs.isEmpty()) {
            QDir().mkpath(grabs);
            QVERIFY(dialog.grab().save(QDir(grabs).filePath("location-" + row + ".png")));
        }
    }

    // A server that takes the connection and never answers: while the check waits for it, the
    // dialog says so and its event loop runs (a timer every 50 ms keeps ticking); then the check
    // says, in red, that the server does not answer.
    void checkNeverFreezesTheDialog() {
#ifdef _WIN32
        QSKIP("a Unix-like system's sockets");
#else
        SilentServer silent;
        QVERIFY(silent.IsListening());
        JournalLocation location;
        QVERIFY(JournalLocation::Parse(
            QStringLiteral("postgresql://kelvorn_workshop@127.0.0.1:%1/kelvorn").arg(silent.Port()),
            &location, nullptr));
        JournalLocationDialog dialog(location);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QElapsedTimer clock;
        qint64 last = 0, longest = 0;
        QString during;
        QTimer heartbeat;
        connect(&heartbeat, &QTimer::timeout, [&] {
            longest = qMax(longest, clock.elapsed() - last);
            last = clock.elapsed();
            if (during.isEmpty())
                during = dialog.status->text();
        });
        clock.start();
        heartbeat.start(50);
        QVERIFY(!dialog.CheckConnection());
        longest = qMax(longest, clock.elapsed() - last);
        heartbeat.stop();
        QVERIFY2(during.startsWith(QStringLiteral("Перевірка з'єднання")), qPrintable(during));
        QVERIFY2(longest < 1500,
                 qPrintable(QStringLiteral("the event loop stood still for %1 ms").arg(longest)));
        QVERIFY2(dialog.status->text().contains(QStringLiteral("не відповідає")),
                 qPrintable(dialog.status->text()));
        QVERIFY(dialog.checkButton->isEnabled());
        QApplication::processEvents();
        QVERIFY(PixelsOf(dialog.status, Qt::red) > 0);
#endif
    }
};

QTEST_MAIN(JournalLocationDialogTest)
#include "test_journal_location_dialog.moc"
