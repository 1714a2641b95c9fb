// The general error handler: a floating-point error thrown by any event handler is shown in an
// error box and the program carries on.

#include "core/FloatingPointError.h"
#include "tests/support/ModalAnswer.h"
#include "windows/Application.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <optional>

class TestErrorHandler : public QObject {
    Q_OBJECT
private slots:
    void showsErrorAndCarriesOn_data();
    void showsErrorAndCarriesOn();
};

void TestErrorHandler::showsErrorAndCarriesOn_data() {
    QTest::addColumn<bool>("fromButton");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    QTest::newRow("timer handler, division by zero")
        << false << QString::fromUtf8(FloatingPointError::divisionByZero().what())
        << QStringLiteral("Floating point division by zero.");
    QTest::newRow("button click, invalid operation")
        << true << QString::fromUtf8(FloatingPointError::invalidOperation().what())
        << QStringLiteral("Invalid floating point operation.");
    QTest::newRow("button click, overflow")
        << true << QString::fromUtf8(FloatingPointError::overflow().what())
        << QStringLiteral("Floating point overflow.");
    QTest::newRow("message that has its full stop already")
        << false << QStringLiteral("Ділення на нуль.") << QStringLiteral("Ділення на нуль.");
}

void TestErrorHandler::showsErrorAndCarriesOn() {
    QFETCH(bool, fromButton);
    QFETCH(QString, message);
    QFETCH(QString, expected);

    int calls = 0;
    auto handler = [&calls, message] {
        ++calls;
        throw FloatingPointError(message.toStdString());
    };

    // Answers the first box; a second one while it lives would be a fault.
    std::optional<ModalAnswer> shown(std::in_place);
    QPushButton button(QStringLiteral("Розрахувати"));
    if (fromButton) {
        QObject::connect(&button, &QPushButton::clicked, handler);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTest::mouseClick(&button, Qt::LeftButton);
    } else {
        QTimer::singleShot(0, handler);
    }
    QVERIFY2(shown->wait(), qPrintable(shown->failure()));
    QCOMPARE(shown->title, QStringLiteral("Kelvorn"));
    QCOMPARE(shown->icon, QMessageBox::Critical);
    QCOMPARE(shown->text, expected);
    QVERIFY(shown->modal);
    QCOMPARE(calls, 1);
    QVERIFY2(shown->answered(), qPrintable(shown->failure()));
    shown.reset();

    // The program goes on: events are handled again, the same handler included.
    bool later = false;
    QTimer::singleShot(0, [&later] { later = true; });
    QTRY_VERIFY(later);
    if (fromButton) {
        ModalAnswer again;
        QTest::mouseClick(&button, Qt::LeftButton);
        QVERIFY2(again.wait(), qPrintable(again.failure()));
        QCOMPARE(calls, 2);
    }
}

int main(int argc, char** argv) {
    KelvornApplication app(argc, argv);
    TestErrorHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_error_handler.moc"
