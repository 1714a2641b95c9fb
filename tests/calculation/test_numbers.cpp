#include "Numbers.h"

#include <QTest>

#include <cmath>

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    void parseNumber_data();
    void parseNumber();
    void parseNumberIgnoresProcessLocale();
    void formatFixed_data();
    void formatFixed();
    void roundEven_data();
    void roundEven();
};

void TestNumbers::parseNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("position");

    QTest::newRow("comma") << "39,87" << 39.87 << 0;
    QTest::newRow("point") << "39.87" << 39.87 << 0;
    QTest::newRow("leading blanks") << "  39,87" << 39.87 << 0;
    QTest::newRow("plus") << "+39,87" << 39.87 << 0;
    QTest::newRow("minus") << "-0,5" << -0.5 << 0;
    QTest::newRow("integer") << "40" << 40.0 << 0;
    QTest::newRow("point only after") << "5." << 5.0 << 0;
    QTest::newRow("point only before") << ".5" << 0.5 << 0;
    QTest::newRow("lone point") << "." << 0.0 << 0;
    QTest::newRow("small exponent") << "1e-2" << 0.01 << 0;
    QTest::newRow("capital exponent") << "1E2" << 100.0 << 0;
    QTest::newRow("exponent with plus") << "2,5e+1" << 25.0 << 0;
    QTest::newRow("exponent without mantissa") << "E5" << 0.0 << 0;
    QTest::newRow("signed exponent without mantissa") << "-e2" << 0.0 << 0;
    QTest::newRow("underflow reads as zero") << "1e-400" << 0.0 << 0;
    QTest::newRow("largest double") << "1.7976931348623157e308" << 1.7976931348623157e308 << 0;
    QTest::newRow("many digits") << QString(300, '1') + "e-299" << 1.1111111111111112 << 0;

    QTest::newRow("empty") << "" << 0.0 << 1;
    QTest::newRow("blank") << " " << 0.0 << 2;
    QTest::newRow("lone plus") << "+" << 0.0 << 2;
    QTest::newRow("exponent without digits") << "1e" << 0.0 << 3;
    QTest::newRow("exponent sign without digits") << "1e-" << 0.0 << 4;
    QTest::newRow("two points") << "39..87" << 0.0 << 4;
    QTest::newRow("two commas") << "39,,87" << 0.0 << 4;
    QTest::newRow("comma after fraction") << "39,8,7" << 0.0 << 5;
    QTest::newRow("inner blank") << "3 9" << 0.0 << 2;
    QTest::newRow("trailing blank") << "39,87 " << 0.0 << 6;
    QTest::newRow("letters") << "abc" << 0.0 << 1;
    QTest::newRow("tab is not a blank") << "\t1" << 0.0 << 1;
    QTest::newRow("second sign") << "+-1" << 0.0 << 2;
    QTest::newRow("non-ASCII after number") << "1мм" << 0.0 << 2;
    QTest::newRow("overflow") << "1e400" << 0.0 << 1;
    QTest::newRow("negative overflow after blanks") << "  -1e999" << 0.0 << 3;
    QTest::newRow("overflow beyond extended") << "9e99999999999999999999" << 0.0 << 1;
    QTest::newRow("rounds up past the largest double") << "1.7976931348623159e308" << 0.0 << 1;
}

void TestNumbers::parseNumber() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(int, position);

    const ParsedNumber parsed = ParseNumber(text.toStdString());
    QCOMPARE(parsed.errorPosition, position);
    if (position == 0) {
        QVERIFY(std::isfinite(parsed.value));
        // Exact: the value is the double nearest to the text, read through extended precision.
        QVERIFY2(parsed.value == value, qPrintable(QString::number(parsed.value, 'g', 17)));
    }
}

void TestNumbers::parseNumberIgnoresProcessLocale() {
    // The windows run with the user's locale set for the whole process; a comma locale must not
    // change how a point is read.
    const char* old = setlocale(LC_NUMERIC, nullptr);
    const std::string saved = old ? old : "C";
    if (!setlocale(LC_NUMERIC, "uk_UA.UTF-8") && !setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        QSKIP("no comma locale installed");
    const ParsedNumber parsed = ParseNumber("39.87");
    const std::string text = FormatFixed(0.16, 3, ",");
    setlocale(LC_NUMERIC, saved.c_str());
    QCOMPARE(parsed.errorPosition, 0);
    QVERIFY(parsed.value == 39.87);
    QCOMPARE(text, std::string("0,160"));
}

void TestNumbers::formatFixed_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("digits");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("text");

    QTest::newRow("pads zeros") << 0.16 << 3 << ","
                                << "0,160";
    QTest::newRow("point separator") << 0.16 << 3 << "."
                                     << "0.160";
    QTest::newRow("half rounds away from zero") << 0.0625 << 3 << ","
                                                << "0,063";
    QTest::newRow("negative half away from zero") << -0.0625 << 3 << ","
                                                  << "-0,063";
    QTest::newRow("tolerance just under 0.16") << 0.15999999999999659 << 3 << ","
                                               << "0,160";
    QTest::newRow("four decimals") << 0.0065319726474216697 << 4 << ","
                                   << "0,0065";
    QTest::newRow("eight significant digits win") << 123456.789 << 3 << ","
                                                  << "123456,790";
    // 0.1245 is stored just below the half (0.12449999999999999956); its 18 digits are
    // 0.124500000000000000.
    QTest::newRow("eighteen-digit step decides") << 0.1245 << 3 << ","
                                                 << "0,125";
    QTest::newRow("carry through nines") << 9.9996 << 3 << ","
                                         << "10,000";
    QTest::newRow("rounds to zero") << 0.0004 << 3 << ","
                                    << "0,000";
    QTest::newRow("negative rounds to zero without minus") << -0.0004 << 3 << ","
                                                           << "0,000";
    QTest::newRow("tiny negative") << -1.5e-20 << 4 << ","
                                   << "0,0000";
    QTest::newRow("negative zero") << -0.0 << 3 << ","
                                   << "0,000";
    QTest::newRow("zero") << 0.0 << 4 << ","
                          << "0,0000";
    QTest::newRow("half of last decimal rounds up") << 0.0005 << 3 << ","
                                                    << "0,001";
    QTest::newRow("negative value") << -0.16 << 3 << ","
                                    << "-0,160";
    QTest::newRow("eight-digit integer") << 12345678.4 << 3 << ","
                                         << "12345678,000";
    QTest::newRow("nine-digit integer is scientific") << 123456789.0 << 3 << ","
                                                      << "1,2345679E+8";
    QTest::newRow("carry into a ninth digit") << 99999999.9996 << 3 << ","
                                              << "1E+8";
    QTest::newRow("huge negative") << -1.5e300 << 3 << ","
                                   << "-1,5E+300";
    QTest::newRow("no decimals") << 2.5 << 0 << ","
                                 << "3";
}

void TestNumbers::formatFixed() {
    QFETCH(double, value);
    QFETCH(int, digits);
    QFETCH(QString, separator);
    QFETCH(QString, text);

    QCOMPARE(QString::fromStdString(FormatFixed(value, digits, separator.toStdString())), text);
}

void TestNumbers::roundEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    QTest::newRow("half to even below") << 0.5 << 0;
    QTest::newRow("half to even above") << 1.5 << 2;
    QTest::newRow("negative half to even") << -2.5 << -2;
    QTest::newRow("centring a label") << 272.5 - 141.0 / 2 << 202;
    QTest::newRow("held at the limit") << 1e300 << (1 << 30);
    QTest::newRow("held at the negative limit") << -1e300 << -(1 << 30);
    QTest::newRow("NaN gives zero") << std::nan("") << 0;
}

void TestNumbers::roundEven() {
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(RoundEven(value), rounded);
}

QTEST_APPLESS_MAIN(TestNumbers)
#include "test_numbers.moc"
