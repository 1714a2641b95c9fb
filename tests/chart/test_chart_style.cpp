// The charts' shared style: numbers written with the locale's separator and the minus sign
// U+2212, and the carried face of a chart drawn as a picture.

#include "chart/CarriedFonts.h"
#include "chart/ChartStyle.h"

#include <QFontInfo>
#include <QtTest>

class TestChartStyle : public QObject {
    Q_OBJECT
private slots:
    void chartNumber_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("digits");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("written");
        QTest::newRow("negative, comma")
            << -0.5 << 3 << QStringLiteral(",") << QStringLiteral("\u22120,500");
        QTest::newRow("negative whole")
            << -12.0 << 0 << QStringLiteral(",") << QStringLiteral("\u221212");
        QTest::newRow("positive, point")
            << 0.25 << 2 << QStringLiteral(".") << QStringLiteral("0.25");
        QTest::newRow("set-up size")
            << 39.918 << 3 << QStringLiteral(",") << QStringLiteral("39,918");
    }
    void chartNumber() {
        QFETCH(double, value);
        QFETCH(int, digits);
        QFETCH(QString, separator);
        QFETCH(QString, written);
        const QString text = ChartNumber(value, digits, separator);
        QCOMPARE(text, written);
        QVERIFY(!text.contains(QLatin1Char('-')));
    }

    void withMinusSign_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("none") << QStringLiteral("D налаг = 39,918")
                              << QStringLiteral("D налаг = 39,918");
        QTest::newRow("every one")
            << QStringLiteral("-0,1 .. -0,2") << QStringLiteral("\u22120,1 .. \u22120,2");
        QTest::newRow("already a minus sign")
            << QStringLiteral("\u22120,1") << QStringLiteral("\u22120,1");
    }
    void withMinusSign() {
        QFETCH(QString, text);
        QFETCH(QString, written);
        QCOMPARE(WithMinusSign(text), written);
        QCOMPARE(kMinusSign.unicode(), char16_t(0x2212));
    }

    void chartFontIsTheCarriedFace() {
        const QFont font = ChartFont(chart_style::kPicturePixels);
        QCOMPARE(font.family(), CarriedFontFamily());
        QCOMPARE(font.pixelSize(), 12);
        QCOMPARE(QFontInfo(font).family(), CarriedFontFamily());
    }
};

QTEST_MAIN(TestChartStyle)
#include "test_chart_style.moc"
