#include "Application.h"

#include "FloatingPointError.h"

#include <QMessageBox>

KelvornApplication::KelvornApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kelvorn"));
}

bool KelvornApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const FloatingPointError& error) {
        ShowException(QString::fromUtf8(error.what()));
        return false;
    }
}

void KelvornApplication::ShowException(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kelvorn"), message + QLatin1Char('.'),
                    QMessageBox::Ok);
    box.exec();
}
