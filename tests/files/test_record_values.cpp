// A run's values as JSON: the exact bytes the journal has always stored and the command line has
// always printed (journals written before must reopen exactly, and the output's schema holds), and
// the journal's form read back to the bit.

#include "files/RecordValues.h"

#include <QJsonDocument>
#include <QtTest>

#include <cstring>

Q_DECLARE_METATYPE(RecordValuesForm)

namespace {

// A run of 7 parts with values that need every digit, a switched-off field's 0 past N and a
// missing comparison sign.
TSetupData Sample() {
    TSetupData r;
    r.D_nb = 39.98;
    r.D_nm = 39.84;
    r.D_ser = 39.918000000000006;
    r.D_nalag = 39.925;
    r.T = 0.1400000000000005;
    r.S = 0.014;
    r.S_fakt = 0.0083666002653407564;
    r.T_nalag = 0.0539;
    r.t_rozr = 1.8708286933869707;
    r.t_teor = 2.57;
    r.E_vym = 0.005;
    r.E_reg = 0.01;
    r.E_rozr = 0.006260990336999412;
    r.C = 0.01;
    r.D = {39.91, 39.92, 39.93, 39.91, 39.92, 39.93, 1e-7, 0, 0, 0};
    r.N = 7;
    r.Sign1 = '<';
    r.Sign3 = '>';
    return r;
}

// Every field of the record, compared by its bytes.
bool SameRecord(const TSetupData& a, const TSetupData& b) {
    const double TSetupData::*numbers[] = {
        &TSetupData::D_nb,   &TSetupData::D_nm,   &TSetupData::D_ser,  &TSetupData::D_nalag,
        &TSetupData::T,      &TSetupData::S,      &TSetupData::S_fakt, &TSetupData::T_nalag,
        &TSetupData::t_rozr, &TSetupData::t_teor, &TSetupData::E_vym,  &TSetupData::E_reg,
        &TSetupData::E_rozr, &TSetupData::C};
    for (const auto member : numbers) {
        if (std::memcmp(&(a.*member), &(b.*member), sizeof(double)) != 0)
            return false;
    }
    return std::memcmp(a.D.data(), b.D.data(), sizeof a.D) == 0 && a.N == b.N &&
           a.Sign1 == b.Sign1 && a.Sign2 == b.Sign2 && a.Sign3 == b.Sign3;
}

} // namespace

class TestRecordValues : public QObject {
    Q_OBJECT
private slots:
    void bytes_data();
    void bytes();
    void readBack();
};

void TestRecordValues::bytes_data() {
    QTest::addColumn<RecordValuesForm>("form");
    QTest::addColumn<QByteArray>("json");
    // Every slot of D and the signs, as each journal record's details keep them.
    QTest::newRow("journal")
        << RecordValuesForm::Whole
        << QByteArray(R"({"C":0.01,"D":[39.91,39.92,39.93,39.91,39.92,39.93,1e-07,0,0,0],)"
                      R"("D_nalag":39.925,"D_nb":39.98,"D_nm":39.84,)"
                      R"("D_ser":39.918000000000006,"E_reg":0.01,)"
                      R"("E_rozr":0.006260990336999412,"E_vym":0.005,"N":7,"S":0.014,)"
                      R"("S_fakt":0.008366600265340756,"Sign1":"<","Sign2":" ",)"
                      R"("Sign3":">","T":0.1400000000000005,"T_nalag":0.0539,)"
                      R"("t_rozr":1.8708286933869707,"t_teor":2.57})");
    // The N measured diameters and no signs, as --batch --json gives "values".
    QTest::newRow("command line")
        << RecordValuesForm::Measured
        << QByteArray(R"({"C":0.01,"D":[39.91,39.92,39.93,39.91,39.92,39.93,1e-07],)"
                      R"("D_nalag":39.925,"D_nb":39.98,"D_nm":39.84,"D_ser":39.918000000000006,)"
                      R"("E_reg":0.01,"E_rozr":0.006260990336999412,"E_vym":0.005,"N":7,)"
                      R"("S":0.014,"S_fakt":0.008366600265340756,"T":0.1400000000000005,)"
                      R"("T_nalag":0.0539,"t_rozr":1.8708286933869707,"t_teor":2.57})");
}

void TestRecordValues::bytes() {
    QFETCH(RecordValuesForm, form);
    QFETCH(QByteArray, json);
    QCOMPARE(QJsonDocument(RecordValuesJson(Sample(), form)).toJson(QJsonDocument::Compact), json);
}

// A record stored by a journal reads back to the bit, through the text the database keeps.
void TestRecordValues::readBack() {
    const QByteArray stored =
        QJsonDocument(RecordValuesJson(Sample(), RecordValuesForm::Whole)).toJson();
    const TSetupData back = RecordValuesFromJson(QJsonDocument::fromJson(stored).object());
    QVERIFY(SameRecord(back, Sample()));
}

QTEST_GUILESS_MAIN(TestRecordValues)
#include "test_record_values.moc"
