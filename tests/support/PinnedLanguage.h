#pragma once

// The language of a test's run of the program, pinned on its command line: without it the run
// would take the machine's user-interface languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), and a
// test's expected texts would depend on the machine. The environment's LANGUAGE is left alone: it
// also chooses the C library's error texts, which the tests compare.

#include <QString>
#include <QStringList>

// The arguments with "--lang <language>" put first, unless they name a language already. First,
// so that it stays an option however the arguments end ("--" and what follows are files), and
// the decision whether the run needs a window reads it as the option it is (it needs none by
// itself).
inline QStringList PinnedLanguage(const QStringList& arguments,
                                  const QString& language = QStringLiteral("uk")) {
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--lang") || argument.startsWith(QLatin1String("--lang=")))
            return arguments;
    }
    return QStringList{QStringLiteral("--lang"), language} + arguments;
}
