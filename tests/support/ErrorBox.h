#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QTimer>

// Once the event loop runs again (inside the modal box's own loop), notes the text of the error
// box the application shows and closes it.
inline void AcceptErrorBoxLater(QString& message, int milliseconds = 0) {
    QTimer::singleShot(milliseconds, [&message] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            message = box->text();
            box->accept();
        }
    });
}
