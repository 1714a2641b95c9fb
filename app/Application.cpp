#include "Application.h"

#include "FloatingPointError.h"
#include "FormDesign.h"

#include <QIcon>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>

KelvornApplication::KelvornApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kelvorn"));
    // The launcher's name, so that the desktop matches the windows to it.
    setDesktopFileName(QStringLiteral("org.kelvorn.Kelvorn"));
    // Every window, message boxes included, carries the program's icon. Only the title-bar size:
    // reading the large one too costs start-up time and memory, and the desktop's launcher takes
    // its icon from the installed theme.
    setWindowIcon(QIcon(QStringLiteral(":/icons/kelvorn-48.png")));
    InstallFontSubstitutes();
    // The windows were drawn for the classic desktop look: group box titles stand on the frame
    // line, and the controls' coordinates count on that.
    if (QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"))) {
        setStyle(classic);
    }
}

bool KelvornApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const FloatingPointError& error) {
        ShowException(QString::fromUtf8(error.what()));
        return false;
    }
}

QString KelvornApplication::ExceptionText(const QString& message) {
    return message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.');
}

void KelvornApplication::ShowException(const QString& message) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kelvorn"), ExceptionText(message),
                    QMessageBox::Ok);
    box.setObjectName(QStringLiteral("ErrorMessageBox"));
    box.exec();
}
