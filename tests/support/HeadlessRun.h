#pragma once

// The program run as a process the way a user runs it from a console with no display at all: no
// DISPLAY, no WAYLAND_DISPLAY, no QT_QPA_PLATFORM, the locale given, in Ukrainian unless the
// arguments name the language (tests/support/PinnedLanguage.h). Collects its exit status and both
// outputs. The test's build defines KELVORN_PROGRAM, the program's path.

#include "tests/support/PinnedLanguage.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

struct Run {
    int status = -1; // -1: did not finish in time; -2: crashed; else the exit code
    QByteArray out;
    QByteArray err;
};

// Sets up the process further before it starts (where its output goes, a limit).
using Prepare = std::function<void(QProcess&)>;

// A Prepare that sends the standard output to `file` (such as /dev/full) instead of the test.
inline Prepare StandardOutputTo(const QString& file) {
    return [file](QProcess& process) { process.setStandardOutputFile(file); };
}

inline Run Kelvorn(const QStringList& arguments,
                   const QString& locale = QStringLiteral("uk_UA.UTF-8"),
                   const Prepare& prepare = {}) {
    QProcess process;
    if (prepare)
        prepare(process);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(KELVORN_PROGRAM), PinnedLanguage(arguments));
    Run run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(5000);
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
