#include "Calculation.h"
#include "FloatingPointError.h"

#include <QTest>

#include <bit>
#include <cstdint>

// QCOMPARE on doubles forgives the last digits; the record must match to the bit.
#define COMPARE_BITS(actual, expected)                                                             \
    QCOMPARE(std::bit_cast<std::uint64_t>(double(actual)),                                         \
             std::bit_cast<std::uint64_t>(double(expected)))

// The main window's inputs as they stand at start, with a surface kind, the dial method with the
// 0,05 division, and a user name chosen.
static CalculationInput DefaultInput() {
    CalculationInput in;
    in.user = "Петренко";
    in.surface = {SurfaceExternal, "зовнішня", true};
    in.dNm = {"39,84"};
    in.dNb = {"40"};
    const char* measured[10] = {"39,87", "39,95", "39,91", "39,89", "39,97",
                                "39,96", "",      "",      "",      ""};
    for (int i = 0; i < 10; ++i)
        in.d[i] = {measured[i], i < 6};
    in.method = {0, std::string(kMethodDial), true};
    in.division = {1, "0,05", true};
    in.c = {"0,05"};
    return in;
}

class TestCalculation : public QObject {
    Q_OBJECT
private slots:
    void defaultRun();
    void internalSurface();
    void methodTable_data();
    void methodTable();
    void partsCountFollowsEnabledFields_data();
    void partsCountFollowsEnabledFields();
    void badInputsAllMarkedAtOnce();
    void stoppedRunKeepsPreviousResults();
    void userField_data();
    void userField();
    void limitsOutOfOrder_data();
    void limitsOutOfOrder();
    void floatingPointErrors_data();
    void floatingPointErrors();
    void failingVerdicts();
};

void TestCalculation::defaultRun() {
    const CalculationOutcome out = RunCalculation(TSetupData{}, DefaultInput(), ",");
    QVERIFY(out.go);
    QVERIFY(!out.marks.anyError());

    QCOMPARE(out.resultT, std::string("= 0,160 мм"));
    QCOMPARE(out.resultS, std::string("= 0,0160 мм"));
    QCOMPARE(out.resultTcina, std::string("= ± 0,050 мм"));
    QCOMPARE(out.resultE_rozr, std::string("= 0,0065 мм"));
    QCOMPARE(out.resultT_nalag, std::string("= 0,061 мм"));
    QCOMPARE(out.resultD_nalag, std::string("= 39,918 мм"));
    QCOMPARE(out.resultD_ser, std::string("= 39,925 мм"));
    QCOMPARE(out.qualityLine, std::string("39,858 < 39,925 < 39,979"));
    QCOMPARE(out.accuracyLine, std::string("0,397 < 2,570"));
    QVERIFY(out.quality.pass);
    QCOMPARE(out.quality.text, std::string(kQualityPass));
    QVERIFY(out.quality.colour == clGreen);
    QVERIFY(out.accuracy.pass);
    QCOMPARE(out.accuracy.text, std::string(kAccuracyPass));
    QVERIFY(out.accuracy.colour == clGreen);

    // The record to the last bit: every formula in extended precision, rounded when stored.
    const TSetupData& r = out.record;
    QCOMPARE(r.N, 6);
    COMPARE_BITS(r.D_nm, 39.84);
    COMPARE_BITS(r.D_nb, 40.0);
    COMPARE_BITS(r.C, 0.05);
    COMPARE_BITS(r.T, 0.15999999999999659);
    QVERIFY(r.T != 0.16);
    COMPARE_BITS(r.S, 0.01599999999999966);
    COMPARE_BITS(r.E_vym, 0.05);
    COMPARE_BITS(r.E_reg, 0.0225);
    COMPARE_BITS(r.E_rozr, 0.0065319726474216697);
    COMPARE_BITS(r.T_nalag, 0.060738695793263991);
    COMPARE_BITS(r.D_nalag, 39.918369347896636);
    COMPARE_BITS(r.D_ser, 39.924999999999997);
    COMPARE_BITS(r.S_fakt, 0.040865633483406182);
    COMPARE_BITS(r.t_rozr, 0.39744188284127679);
    COMPARE_BITS(r.t_teor, 2.57);
    QCOMPARE(r.Sign1, '<');
    QCOMPARE(r.Sign2, '<');
    QCOMPARE(r.Sign3, '<');
    const std::array<double, 10> d{39.87, 39.95, 39.91, 39.89, 39.97, 39.96, 0, 0, 0, 0};
    QVERIFY(r.D == d);
}

void TestCalculation::internalSurface() {
    CalculationInput in = DefaultInput();
    in.surface = {SurfaceInternal, "внутрішня", true};
    const CalculationOutcome out = RunCalculation(TSetupData{}, in, ",");
    QVERIFY(out.go);
    QCOMPARE(out.resultD_nalag, std::string("= 39,922 мм"));
    COMPARE_BITS(out.record.D_nalag, 39.921630652103367);
    QCOMPARE(out.accuracyLine, std::string("0,202 < 2,570"));
    QCOMPARE(out.qualityLine, std::string("39,861 < 39,925 < 39,982"));
}

void TestCalculation::methodTable_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("division");
    QTest::addColumn<bool>("divisionVisible");
    QTest::addColumn<double>("E_reg");

    QTest::newRow("dial 0,03") << QString::fromUtf8(kMethodDial) << 0 << true << 0.02;
    QTest::newRow("dial 0,05") << QString::fromUtf8(kMethodDial) << 1 << true << 0.0225;
    QTest::newRow("dial 0,1 - 0,5") << QString::fromUtf8(kMethodDial) << 2 << true << 0.05;
    QTest::newRow("indicator 0,01") << QString::fromUtf8(kMethodIndicator) << 0 << true << 0.0125;
    QTest::newRow("indicator 0,002") << QString::fromUtf8(kMethodIndicator) << 1 << true << 0.004;
    // The division list is hidden for the rigid stop: an empty list neither stops the run nor
    // matters for the error.
    QTest::newRow("rigid stop, hidden empty list")
        << QString::fromUtf8(kMethodRigid) << -1 << false << 0.035;
    QTest::newRow("rigid stop, hidden list with a leftover index")
        << QString::fromUtf8(kMethodRigid) << 2 << false << 0.035;
}

void TestCalculation::methodTable() {
    QFETCH(QString, method);
    QFETCH(int, division);
    QFETCH(bool, divisionVisible);
    QFETCH(double, E_reg);

    CalculationInput in = DefaultInput();
    in.method = {method == QString::fromUtf8(kMethodDial)        ? 0
                 : method == QString::fromUtf8(kMethodIndicator) ? 1
                                                                 : 2,
                 method.toStdString(), true};
    in.division = {division, "", divisionVisible};
    const CalculationOutcome out = RunCalculation(TSetupData{}, in, ",");
    QVERIFY(out.go);
    QCOMPARE(out.marks.divisionExamined, divisionVisible);
    COMPARE_BITS(out.record.E_reg, E_reg);
}

void TestCalculation::partsCountFollowsEnabledFields_data() {
    QTest::addColumn<int>("enabled");
    QTest::addColumn<double>("t_teor");
    QTest::newRow("five") << 5 << 2.78;
    QTest::newRow("six") << 6 << 2.57;
    QTest::newRow("seven") << 7 << 2.45;
    QTest::newRow("eight") << 8 << 2.36;
    QTest::newRow("nine") << 9 << 2.31;
    QTest::newRow("ten") << 10 << 2.26;
}

void TestCalculation::partsCountFollowsEnabledFields() {
    QFETCH(int, enabled);
    QFETCH(double, t_teor);

    CalculationInput in = DefaultInput();
    const char* extra[10] = {"", "", "", "", "", "39,96", "39,93", "39,90", "39,94", "39,92"};
    for (int i = 5; i < 10; ++i)
        in.d[i] = {extra[i], i < enabled};
    // A switched-off field with text left in it is ignored and counts as 0.
    if (enabled < 10)
        in.d[9] = {"junk", false};

    TSetupData previous;
    previous.N = 10;
    const CalculationOutcome out = RunCalculation(previous, in, ",");
    QVERIFY(out.go);
    QCOMPARE(out.record.N, enabled);
    COMPARE_BITS(out.record.t_teor, t_teor);
    for (int i = enabled; i < 10; ++i) {
        COMPARE_BITS(out.record.D[i], 0.0);
        QVERIFY(!out.marks.dExamined[i]);
    }
    long double sum = 0;
    for (int i = 0; i < enabled; ++i)
        sum += out.record.D[i];
    COMPARE_BITS(out.record.D_ser, static_cast<double>(sum / enabled));
}

void TestCalculation::badInputsAllMarkedAtOnce() {
    CalculationInput in = DefaultInput();
    in.user = "";
    in.surface = {-1, "", true};
    in.dNm = {"39,,84"};
    in.d[0] = {"39,87 "};
    in.d[5] = {"abc", true};
    in.method = {-1, "", true};
    in.division = {-1, "", true};
    in.c = {""};

    const CalculationOutcome out = RunCalculation(TSetupData{}, in, ",");
    QVERIFY(!out.go);
    QCOMPARE(out.marks.user, 1);
    QCOMPARE(out.marks.surface, 1);
    QCOMPARE(out.marks.dNm, 4);
    QVERIFY(out.marks.dNmError());
    QCOMPARE(out.marks.dNb, 0);
    QVERIFY(!out.marks.dNbError());
    QCOMPARE(out.marks.d[0], 6);
    QCOMPARE(out.marks.d[5], 1);
    for (int i : {1, 2, 3, 4})
        QCOMPARE(out.marks.d[i], 0);
    QCOMPARE(out.marks.method, 1);
    QVERIFY(out.marks.divisionExamined);
    QCOMPARE(out.marks.division, 1);
    QCOMPARE(out.marks.c, 1);
}

void TestCalculation::stoppedRunKeepsPreviousResults() {
    const CalculationOutcome first = RunCalculation(TSetupData{}, DefaultInput(), ",");
    CalculationInput in = DefaultInput();
    in.dNb = {"41"};
    in.d[2] = {"x"};
    const CalculationOutcome second = RunCalculation(first.record, in, ",");
    QVERIFY(!second.go);
    // The readings of the stopped run are kept, the results are the previous run's.
    COMPARE_BITS(second.record.D_nb, 41.0);
    COMPARE_BITS(second.record.T, first.record.T);
    COMPARE_BITS(second.record.D_nalag, first.record.D_nalag);
    QVERIFY(second.resultT.empty());
    QVERIFY(second.qualityLine.empty());
}

void TestCalculation::userField_data() {
    QTest::addColumn<QString>("user");
    QTest::addColumn<bool>("go");
    QTest::newRow("empty stops") << "" << false;
    QTest::newRow("blanks count as filled") << "   " << true;
    QTest::newRow("name") << "Іваненко І. І." << true;
}

void TestCalculation::userField() {
    QFETCH(QString, user);
    QFETCH(bool, go);
    CalculationInput in = DefaultInput();
    in.user = user.toStdString();
    const CalculationOutcome out = RunCalculation(TSetupData{}, in, ",");
    QCOMPARE(out.go, go);
    QCOMPARE(out.marks.user, go ? 0 : 1);
    // Nothing else is marked.
    InputMarks others = out.marks;
    others.user = 0;
    QVERIFY(!others.anyError());
}

void TestCalculation::limitsOutOfOrder_data() {
    QTest::addColumn<QString>("dNm");
    QTest::addColumn<QString>("dNb");
    QTest::addColumn<bool>("bothMarked");
    QTest::newRow("swapped") << "40"
                             << "39,84" << true;
    QTest::newRow("equal") << "40"
                           << "40,0" << true;
    QTest::newRow("in order") << "39,84"
                              << "40" << false;
    // When one limit is not a number only that one is marked.
    QTest::newRow("smallest unreadable") << "4o"
                                         << "39" << false;
}

void TestCalculation::limitsOutOfOrder() {
    QFETCH(QString, dNm);
    QFETCH(QString, dNb);
    QFETCH(bool, bothMarked);
    CalculationInput in = DefaultInput();
    in.dNm = {dNm.toStdString()};
    in.dNb = {dNb.toStdString()};
    const CalculationOutcome out = RunCalculation(TSetupData{}, in, ",");
    QCOMPARE(out.marks.limitsOutOfOrder, bothMarked);
    if (bothMarked) {
        QVERIFY(!out.go);
        QVERIFY(out.marks.dNmError());
        QVERIFY(out.marks.dNbError());
    }
    QCOMPARE(out.marks.dNbError(), bothMarked);
}

void TestCalculation::floatingPointErrors_data() {
    QTest::addColumn<QStringList>("measured");
    QTest::addColumn<QString>("dNm");
    QTest::addColumn<QString>("dNb");
    QTest::addColumn<QString>("message");

    QTest::newRow("equal measurements")
        << QStringList{"39,9", "39,9", "39,9", "39,9", "39,9", "39,9"} << "39,84"
        << "40"
        << "Floating point division by zero";
    QTest::newRow("limits too far apart for a double")
        << QStringList{"1", "2", "3", "4", "5", "6"} << "-1,7e308"
        << "1,7e308"
        << "Floating point overflow";
    QTest::newRow("squares too large for a double")
        << QStringList{"1e300", "-1e300", "1e300", "-1e300", "1e300", "-1e300"} << "39,84"
        << "40"
        << "Floating point overflow";
}

void TestCalculation::floatingPointErrors() {
    QFETCH(QStringList, measured);
    QFETCH(QString, dNm);
    QFETCH(QString, dNb);
    QFETCH(QString, message);

    CalculationInput in = DefaultInput();
    for (int i = 0; i < measured.size(); ++i)
        in.d[i].text = measured[i].toStdString();
    in.dNm = {dNm.toStdString()};
    in.dNb = {dNb.toStdString()};
    try {
        RunCalculation(TSetupData{}, in, ",");
        QFAIL("the run should have raised a floating-point error");
    } catch (const FloatingPointError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void TestCalculation::failingVerdicts() {
    // The mean far above the set-up size: the set-up is neither good nor accurate.
    CalculationInput in = DefaultInput();
    const char* measured[6] = {"39,99", "40,01", "40,00", "39,98", "40,02", "40,00"};
    for (int i = 0; i < 6; ++i)
        in.d[i].text = measured[i];
    const CalculationOutcome out = RunCalculation(TSetupData{}, in, ",");
    QVERIFY(out.go);
    QCOMPARE(out.record.Sign1, '<');
    QCOMPARE(out.record.Sign2, '>');
    QVERIFY(!out.quality.pass);
    QCOMPARE(out.quality.text, std::string(kQualityFail));
    QVERIFY(out.quality.colour == clRed);
    QCOMPARE(out.record.Sign3, '>');
    QVERIFY(!out.accuracy.pass);
    QCOMPARE(out.accuracy.text, std::string(kAccuracyFail));
    QVERIFY(out.accuracy.colour == clRed);

    // The mean below the band.
    const char* low[6] = {"39,84", "39,85", "39,84", "39,86", "39,85", "39,84"};
    for (int i = 0; i < 6; ++i)
        in.d[i].text = low[i];
    const CalculationOutcome below = RunCalculation(TSetupData{}, in, ".");
    QCOMPARE(below.record.Sign1, '>');
    QCOMPARE(below.record.Sign2, '<');
    QVERIFY(!below.quality.pass);
    QVERIFY(below.qualityLine.find('.') != std::string::npos);
}

QTEST_APPLESS_MAIN(TestCalculation)
#include "test_calculation.moc"
