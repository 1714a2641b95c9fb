// The general error handler: a floating-point error thrown by any event handler is shown in an
// error box and the program carries on.

#include "FloatingPointError.h"
#include "app/Application.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

struct ShownBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
};

// Waits for the error box inside its own event loop, notes what it shows and closes it.
void CloseErrorBoxWhenShown(ShownBox& shown) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            return;
        }
        shown.seen = true;
        shown.title = box->windowTitle();
        shown.text = box->text();
        shown.icon = box->icon();
        shown.modal = box->isModal();
        box->accept();
        poll->deleteLater();
    });
    poll->start(5);
}

} // namespace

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

    ShownBox shown;
    CloseErrorBoxWhenShown(shown);
    QPushButton button(QStringLiteral("Розрахувати"));
    if (fromButton) {
        QObject::connect(&button, &QPushButton::clicked, handler);
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTest::mouseClick(&button, Qt::LeftButton);
    } else {
        QTimer::singleShot(0, handler);
    }
    QTRY_VERIFY(shown.seen);
    QCOMPARE(shown.title, QStringLiteral("Kelvorn"));
    QCOMPARE(shown.icon, QMessageBox::Critical);
    QCOMPARE(shown.text, expected);
    QVERIFY(shown.modal);
    QCOMPARE(calls, 1);

    // The program goes on: events are handled again, the same handler included.
    bool later = false;
    QTimer::singleShot(0, [&later] { later = true; });
    QTRY_VERIFY(later);
    if (fromButton) {
        ShownBox again;
        CloseErrorBoxWhenShown(again);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTRY_VERIFY(again.seen);
        QCOMPARE(calls, 2);
    }
}

int main(int argc, char** argv) {
    KelvornApplication app(argc, argv);
    TestErrorHandler test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_error_handler.moc"
