#pragma once

#include <QApplication>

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
};
