// kelvorn --limits run as a process with no display: the JSON as documented, key order and
// number forms included, refusals with exit status 1, the text form and usage errors.

#include "tests/support/HeadlessRun.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtTest>

class TestLimitsCommand : public QObject {
    Q_OBJECT
private slots:
    void jsonAsDocumented();
    void refusedCode();
    void writtenDeviations();
    void text();
    void usageErrors_data();
    void usageErrors();
};

void TestLimitsCommand::jsonAsDocumented() {
    const Run run =
        Kelvorn({QStringLiteral("--limits"), QStringLiteral("40 h11"), QStringLiteral("8 JS7"),
                 QStringLiteral("280 M6"), QStringLiteral("--json")});
    QCOMPARE(run.status, 0);
    QVERIFY2(run.err.isEmpty(), run.err.constData());
    // Exactly the documented object, its keys in the documented order.
    const QByteArray first =
        R"({"code": "40 h11", "kind": "shaft", "nominal_mm": 40, "grade": "IT11", "it_um": 160, )"
        R"("upper_deviation_um": 0, "lower_deviation_um": -160, "lower_mm": 39.84, "upper_mm": 40})";
    QVERIFY2(run.out.contains(first), run.out.constData());
    QJsonParseError error;
    const QJsonArray all = QJsonDocument::fromJson(run.out, &error).array();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(all.size(), 3);
    const QJsonObject js = all.at(1).toObject();
    QCOMPARE(js.value("code").toString(), QStringLiteral("8 JS7"));
    QCOMPARE(js.value("kind").toString(), QStringLiteral("hole"));
    QCOMPARE(js.value("upper_deviation_um").toDouble(), 7.5); // exactly IT/2, not rounded
    QCOMPARE(js.value("lower_mm").toDouble(), 7.9925);
    QVERIFY(run.out.contains("\"upper_mm\": 8.0075}"));
    const QJsonObject m6 = all.at(2).toObject();
    QCOMPARE(m6.value("upper_deviation_um").toDouble(), -9.0); // the standard's special case
    QCOMPARE(m6.value("lower_deviation_um").toDouble(), -41.0);
}

void TestLimitsCommand::refusedCode() {
    const Run run = Kelvorn({QStringLiteral("--limits"), QStringLiteral("25 H7"),
                             QStringLiteral("4 K9"), QStringLiteral("--json")});
    QCOMPARE(run.status, 1);
    const QJsonArray all = QJsonDocument::fromJson(run.out).array();
    QCOMPARE(all.size(), 2);
    QCOMPARE(all.at(0).toObject().value("upper_mm").toDouble(), 25.021);
    const QJsonObject refused = all.at(1).toObject();
    QCOMPARE(refused.keys(), (QStringList{"code", "error"}));
    QCOMPARE(refused.value("code").toString(), QStringLiteral("4 K9"));
    QCOMPARE(refused.value("error").toString(),
             QStringLiteral("K9 визначено лише для розмірів до 3 мм у позиції 3"));
}

void TestLimitsCommand::writtenDeviations() {
    const Run run = Kelvorn({QStringLiteral("--json"), QStringLiteral("--limits"),
                             QStringLiteral("Ø40 +0,021/-0,005")});
    QCOMPARE(run.status, 0);
    const QJsonObject limits = QJsonDocument::fromJson(run.out).array().at(0).toObject();
    QVERIFY(limits.value("kind").isNull());
    QVERIFY(limits.value("grade").isNull());
    QCOMPARE(limits.value("upper_deviation_um").toDouble(), 21.0);
    QCOMPARE(limits.value("lower_deviation_um").toDouble(), -5.0);
    QCOMPARE(limits.value("lower_mm").toDouble(), 39.995);
}

void TestLimitsCommand::text() {
    const Run run = Kelvorn({QStringLiteral("--limits"), QStringLiteral("40h11"),
                             QStringLiteral("6,35 js6"), QStringLiteral("40 q7")});
    QCOMPARE(run.status, 1);
    QCOMPARE(QString::fromUtf8(run.out),
             QStringLiteral("40h11: вал, IT11 = 160 мкм, es = 0 мкм, ei = −160 мкм, D нм = 39,84 "
                            "мм, D нб = 40 мм\n"
                            "6,35 js6: вал, IT6 = 9 мкм, es = 4,5 мкм, ei = −4,5 мкм, D нм = "
                            "6,3455 мм, D нб = 6,3545 мм\n"
                            "40 q7: Невідоме основне відхилення «q» у позиції 4\n"));
}

void TestLimitsCommand::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("no code") << QStringList{"--limits"}
                             << QStringLiteral("--limits потребує хоча б одного позначення");
    QTest::newRow("with --batch") << QStringList{"--limits", "--batch", "40 h11"}
                                  << QStringLiteral("--limits не поєднується з --batch");
}

void TestLimitsCommand::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run run = Kelvorn(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(QString::fromUtf8(run.err).contains(message), run.err.constData());
}

QTEST_GUILESS_MAIN(TestLimitsCommand)
#include "test_limits_command.moc"
