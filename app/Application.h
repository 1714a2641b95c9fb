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

    // Shows the error's message followed by a full stop.
    static void ShowException(const QString& message);
};
