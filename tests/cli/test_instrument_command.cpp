// The instrument from the command line, with no display: --instrument-test printing the fake
// instrument's readings and refusals as they come, asking with a request text, waiting for an
// unplugged instrument; the options' refusals; --instrument keeping its settings for the windows.

#include "tests/support/FakeInstrument.h"
#include "tests/support/HeadlessRun.h"

#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kWait = 15000;

// The program started with no display, left running: its outputs are read as they come.
class Started {
public:
    explicit Started(const QStringList& arguments) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("uk_UA.UTF-8"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config_.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(KELVORN_PROGRAM), PinnedLanguage(arguments));
    }
    ~Started() {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    QString ConfigFile() const { return config_.filePath(QStringLiteral("Kelvorn/Kelvorn.conf")); }
    // Standard error so far.
    QString Err() {
        err_ += process.readAllStandardError();
        return QString::fromUtf8(err_);
    }

    QProcess process;

private:
    QTemporaryDir config_;
    QByteArray err_;
};

} // namespace

class TestInstrumentCommand : public QObject {
    Q_OBJECT
private slots:
    void printsReadingsAndRefusals();
    void asksWithTheRequestText();
    void waitsForAnUnpluggedInstrument();
    void absentPort();
    void windowsKeepTheGivenInstrument();
    void refusedOptions_data();
    void refusedOptions();
};

void TestInstrumentCommand::printsReadingsAndRefusals() {
    FakeInstrument fake;
    QVERIFY2(fake.Plug(), qPrintable(fake.Error()));
    Started run({QStringLiteral("--instrument-test"), fake.Port(), QStringLiteral("--count"),
                 QStringLiteral("5")});
    QTRY_VERIFY_WITH_TIMEOUT(run.Err().contains(QStringLiteral("Прилад під'єднано")), kWait);
    fake.SendInPieces("01A+00039.950\r+039.91\n");
    fake.Send(QByteArray("\x00#@!\r1.5 in\r\n39,890 mm\r", 24));
    // The event loop runs meanwhile: the fake instrument answers from it.
    QTRY_COMPARE_WITH_TIMEOUT(run.process.state(), QProcess::NotRunning, kWait);
    QCOMPARE(run.process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(run.process.readAllStandardOutput()),
             QStringLiteral("39,950 мм\n"
                            "39,91 мм\n"
                            "відмова: «#@!»: не число\n"
                            "відмова: «1.5 in»: значення в дюймах; програма приймає лише міліметри "
                            "— перемкніть прилад на мм\n"
                            "39,890 мм\n"));
}

void TestInstrumentCommand::asksWithTheRequestText() {
    FakeInstrument fake;
    QVERIFY2(fake.Plug(), qPrintable(fake.Error()));
    fake.AnswerRequests("?", {"+039.950\r", "E01\r"});
    Started run({QStringLiteral("--instrument-test"), fake.Port(), QStringLiteral("--count"),
                 QStringLiteral("2"), QStringLiteral("--instrument-request"), QStringLiteral("?"),
                 QStringLiteral("--instrument-speed"), QStringLiteral("19200")});
    // The event loop runs meanwhile: the fake instrument answers from it.
    QTRY_COMPARE_WITH_TIMEOUT(run.process.state(), QProcess::NotRunning, kWait);
    QCOMPARE(run.process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(run.process.readAllStandardOutput()),
             QStringLiteral("39,950 мм\nвідмова: «E01»: прилад повідомив про помилку\n"));
    QVERIFY(fake.Received().startsWith("?\r?\r"));
    QVERIFY(run.Err().contains(QStringLiteral("19200 бод, 8N1, запит «?»")));
}

void TestInstrumentCommand::waitsForAnUnpluggedInstrument() {
    FakeInstrument fake;
    QVERIFY2(fake.Plug(), qPrintable(fake.Error()));
    Started run({QStringLiteral("--instrument-test"), fake.Port(), QStringLiteral("--count"),
                 QStringLiteral("2")});
    QTRY_VERIFY_WITH_TIMEOUT(run.Err().contains(QStringLiteral("Прилад під'єднано")), kWait);
    fake.Send("39.87\r");
    QTRY_VERIFY_WITH_TIMEOUT(run.process.bytesAvailable() > 0, kWait);
    fake.Unplug();
    QTRY_VERIFY_WITH_TIMEOUT(run.Err().contains(QStringLiteral("Прилад від'єднано")), kWait);
    QCOMPARE(run.process.state(), QProcess::Running);
    QVERIFY2(fake.Plug(), qPrintable(fake.Error()));
    QTRY_VERIFY_WITH_TIMEOUT(run.Err().contains(QStringLiteral("Прилад знову під'єднано")), kWait);
    fake.Send("39.95\r");
    // The event loop runs meanwhile: the fake instrument answers from it.
    QTRY_COMPARE_WITH_TIMEOUT(run.process.state(), QProcess::NotRunning, kWait);
    QCOMPARE(run.process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(run.process.readAllStandardOutput()),
             QStringLiteral("39,87 мм\n39,95 мм\n"));
}

void TestInstrumentCommand::absentPort() {
    QTemporaryDir dir;
    const Run run = Kelvorn(
        {QStringLiteral("--instrument-test"), dir.filePath(QStringLiteral("no-such-port"))});
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(QString::fromUtf8(run.err).contains(QStringLiteral("Прилад недоступний: ")),
             run.err.constData());
}

void TestInstrumentCommand::windowsKeepTheGivenInstrument() {
    FakeInstrument fake;
    QVERIFY2(fake.Plug(), qPrintable(fake.Error()));
    {
        // The windows start (on the off-screen platform) and keep the instrument they were given.
        Started run({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                     QStringLiteral("--instrument"), fake.Port(),
                     QStringLiteral("--instrument-speed"), QStringLiteral("19200")});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(run.ConfigFile()), kWait);
        QCOMPARE(run.process.state(), QProcess::Running);
        QSettings kept(run.ConfigFile(), QSettings::IniFormat);
        QTRY_COMPARE_WITH_TIMEOUT(kept.value(QStringLiteral("instrument/port")).toString(),
                                  fake.Port(), kWait);
        QCOMPARE(kept.value(QStringLiteral("instrument/speed")).toInt(), 19200);
    }
    // A refused option ends the windows' start with the usage error's status.
    Started refused({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                     QStringLiteral("--instrument"), fake.Port(),
                     QStringLiteral("--instrument-speed"), QStringLiteral("0")});
    QTRY_COMPARE_WITH_TIMEOUT(refused.process.state(), QProcess::NotRunning, kWait);
    QCOMPARE(refused.process.exitCode(), 2);
    QVERIFY(refused.Err().contains(QStringLiteral("«0»: швидкість має бути")));
}

void TestInstrumentCommand::refusedOptions_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("says");
    const QString port = QStringLiteral("/dev/ttyS0");
    QTest::newRow("speed not a number")
        << QStringList{"--instrument-test", port, "--instrument-speed", "fast"}
        << "«fast»: швидкість має бути цілим числом бод від 50 до 4000000";
    QTest::newRow("speed too low")
        << QStringList{"--instrument-test", port, "--instrument-speed", "10"}
        << "швидкість має бути";
    QTest::newRow("count zero") << QStringList{"--instrument-test", port, "--count", "0"}
                                << "«0»: --count має бути цілим числом від 1";
    QTest::newRow("count alone") << QStringList{"--count", "3", "--batch", "x.kelvorn.json"}
                                 << "--count діє лише з --instrument-test";
    QTest::newRow("speed alone") << QStringList{"--instrument-speed", "9600", "--batch", "x"}
                                 << "діють лише з --instrument або --instrument-test";
    QTest::newRow("both kinds") << QStringList{"--instrument-test", port, "--instrument", port}
                                << "--instrument не поєднується з --instrument-test";
    QTest::newRow("with a batch run")
        << QStringList{"--instrument-test", port, "--batch", "x.kelvorn.json"}
        << "--instrument-test не поєднується";
    QTest::newRow("windows' option in a batch run")
        << QStringList{"--instrument", port, "--batch", "x.kelvorn.json"}
        << "--instrument діє лише з вікнами";
    QTest::newRow("empty port") << QStringList{"--instrument-test", ""}
                                << "порт приладу не може бути порожнім";
}

void TestInstrumentCommand::refusedOptions() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, says);
    const Run run = Kelvorn(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(QString::fromUtf8(run.err).contains(says), run.err.constData());
}

QTEST_GUILESS_MAIN(TestInstrumentCommand)
#include "test_instrument_command.moc"
