#pragma once

#include <QApplication>

class QCoreApplication;
class QLocale;

// Qt's own texts (the command line's help, context menus, message box buttons) in the locale's
// language, when the locale is Ukrainian and Qt has its translation. Returns whether one was
// installed.
bool InstallQtTranslations(QCoreApplication& application, const QLocale& locale);

// The application object. Its general error handler catches a floating-point error raised in any
// event handler, shows it in an error message box titled with the application's title, and
// returns to the event loop.
class KelvornApplication : public QApplication {
    Q_OBJECT
public:
    KelvornApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows the error's message followed by a full stop in a modal box with the error icon and the
    // title "Kelvorn", with the explanation (if any) under it; returns when the user closes it.
    static void ShowException(const QString& message, const QString& explanation = QString());
    // The box's text for a message: the message with a full stop added, unless it has one.
    static QString ExceptionText(const QString& message);

    // Qt's own texts in the locale's language, as the free function of that name installs them.
    bool InstallQtTranslations(const QLocale& locale);
};
