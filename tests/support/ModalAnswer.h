#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QTest>
#include <QTimer>

#include <memory>

// Answers the next modal window the application opens: a message box, or any other dialog. From
// the moment it is made it looks for a modal window every 10 ms, inside whatever event loop runs
// (the box's own one included), notes what the window shows and presses `button` of a message box
// (with NoButton, or for another dialog, it closes the window as Escape would).
//
// The wait is bounded: after `seconds` without a modal window it gives up, and a window that opens
// later, a second modal window while it lives, or a message box without the wanted button, is
// closed and noted in failure(). So a test whose box never comes, comes late, comes twice or is
// the wrong one fails within seconds with a clear message instead of hanging in the box's event
// loop until the test time-out.
//
//     ModalAnswer answer(QMessageBox::Ok);
//     menu.OpenFile(path);                      // shows its box and returns once it is answered
//     QVERIFY2(answer.answered(), qPrintable(answer.failure()));
//     QCOMPARE(answer.text, ...);
class ModalAnswer {
public:
    explicit ModalAnswer(QMessageBox::StandardButton button = QMessageBox::NoButton,
                         int seconds = 5)
        : button_(button), seconds_(seconds), deadline_(seconds * 1000), poll_(new QTimer) {
        QObject::connect(poll_.get(), &QTimer::timeout, [this] { Poll(); });
        poll_->start(10);
    }
    ~ModalAnswer() { poll_->stop(); }
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    // True once a modal window was found and answered as asked, and nothing went wrong.
    bool answered() const { return answered_ && failure_.isEmpty(); }
    // Why the answer went wrong, or why there was none; for QVERIFY2.
    QString failure() const {
        if (!failure_.isEmpty())
            return failure_;
        if (!answered_)
            return QStringLiteral("no modal window has opened (waited up to %1 s)").arg(seconds_);
        return QString();
    }
    // Runs the event loop until the answer is given or the wait is over; for a box shown later
    // from a timer or another event.
    bool wait() {
        while (!answered_ && failure_.isEmpty() && !deadline_.hasExpired())
            QTest::qWait(10);
        return answered_;
    }

    // What the window showed.
    QString objectName;
    QString title;
    QString text; // a message box's text
    QString informativeText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool modal = false;
    QSize size; // the window's size as shown

private:
    void Poll() {
        QWidget* window = QApplication::activeModalWidget();
        if (!window) {
            if (!answered_ && deadline_.hasExpired()) {
                failure_ = QStringLiteral("no modal window opened within %1 s").arg(seconds_);
                poll_->stop();
            }
            return;
        }
        if (answered_) {
            // Another modal window after the answered one: nobody waits for it.
            failure_ = QStringLiteral("a second modal window %1 \"%2\" (%3) opened; closed")
                           .arg(QString::fromLatin1(window->metaObject()->className()),
                                WindowText(window), window->objectName());
            poll_->stop();
            Dismiss(window);
            return;
        }
        objectName = window->objectName();
        title = window->windowTitle();
        modal = window->isModal();
        size = window->size();
        auto* box = qobject_cast<QMessageBox*>(window);
        if (box) {
            text = box->text();
            informativeText = box->informativeText();
            icon = box->icon();
        }
        const QString what = QStringLiteral("%1 \"%2\" (%3)")
                                 .arg(QString::fromLatin1(window->metaObject()->className()),
                                      WindowText(window), objectName);
        if (deadline_.hasExpired()) {
            failure_ =
                QStringLiteral("%1 opened after the %2 s wait; closed").arg(what).arg(seconds_);
            poll_->stop();
            Dismiss(window);
            return;
        }
        if (box && button_ != QMessageBox::NoButton) {
            if (QAbstractButton* wanted = box->button(button_)) {
                answered_ = true;
                wanted->click();
                return;
            }
            failure_ = QStringLiteral("%1 has no button %2; closed").arg(what).arg(int(button_));
            poll_->stop();
            Dismiss(window);
            return;
        }
        answered_ = true;
        Dismiss(window);
    }

    static QString WindowText(QWidget* window) {
        if (auto* box = qobject_cast<QMessageBox*>(window))
            return box->text();
        return window->windowTitle();
    }

    // Ends the window's event loop whatever buttons it has (a message box without an Escape button
    // ignores close()).
    static void Dismiss(QWidget* window) {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->done(QDialog::Rejected);
        else
            window->close();
    }

    QMessageBox::StandardButton button_;
    int seconds_;
    QDeadlineTimer deadline_;
    std::unique_ptr<QTimer> poll_;
    bool answered_ = false;
    QString failure_;
};
