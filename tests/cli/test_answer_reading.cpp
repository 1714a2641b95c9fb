// Reading the answers CSV of --check-answers: every line after the header reported, whatever ends
// the lines (CR LF, LF, or CR alone as older spreadsheets on a Mac write), and numbers too long to
// compare counted as wrong answers, never computed past 64 bits.

#include "cli/AnswerCheck.h"
#include "documents/VariantSet.h"

#include <QTest>

namespace {

QByteArray Key() {
    return (QStringList{QStringLiteral("Варіант")} + AnswerKeyColumns()).join(';').toUtf8() +
           "\r\n01;0,160;0,016;0,05;0,02;0,061;39,918;39,925;так;2,1;ні;0,004;2\r\n";
}

} // namespace

class TestAnswerReading : public QObject {
    Q_OBJECT

private slots:
    void everyLineReported_data() {
        QTest::addColumn<QByteArray>("end");
        QTest::newRow("CR LF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
    }
    void everyLineReported() {
        QFETCH(QByteArray, end);
        const QByteArray answers = "Студент;Варіант;T" + end + "Іваненко;1;0,16" + end + end +
                                   "Петренко;7;0,2" + end + "Коваль;1;0,17" + end;
        const AnswerCheck check = CheckAnswers(Key(), "key.csv", answers, "answers.csv");
        QVERIFY2(check.error.isEmpty(), qPrintable(check.error));
        QCOMPARE(check.students.size(), 2);
        QCOMPARE(check.students[0].line, 2);
        QCOMPARE(check.students[0].student, QStringLiteral("Іваненко"));
        QCOMPARE(check.students[0].right, 1);
        QCOMPARE(check.students[1].line, 5);
        QCOMPARE(check.students[1].wrong, 1);
        QCOMPARE(check.malformed.size(), 1);
        QCOMPARE(check.malformed[0].line, 4); // variant 7 is not in the key
    }

    void longNumbersAreWrong_data() {
        QTest::addColumn<QString>("given");
        QTest::addColumn<int>("right");
        QTest::newRow("nine digits") << "999999999" << 0;
        QTest::newRow("ten digits") << "9999999999" << 0;
        QTest::newRow("ten digits, negative") << "−9999999999,5" << 0;
        QTest::newRow("twenty digits") << "99999999999999999999" << 0;
        QTest::newRow("leading zeros") << "000000000000,16" << 1;
    }
    void longNumbersAreWrong() {
        QFETCH(QString, given);
        QFETCH(int, right);
        const QByteArray answers = "Студент;Варіант;T\nІваненко;1;" + given.toUtf8() + "\n";
        const AnswerCheck check = CheckAnswers(Key(), "key.csv", answers, "answers.csv");
        QCOMPARE(check.students.size(), 1);
        QCOMPARE(check.students[0].right, right);
        QCOMPARE(check.students[0].wrong, 1 - right);
    }
};

QTEST_GUILESS_MAIN(TestAnswerReading)
#include "test_answer_reading.moc"
