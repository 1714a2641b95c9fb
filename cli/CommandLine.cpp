#include "cli/CommandLine.h"

#include "cli/Batch.h"
#include "cli/LimitsCommand.h"
#include "core/Version.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#if defined(__unix__)
#include <fcntl.h>
#include <unistd.h>
#else
#define STDOUT_FILENO 1
#endif

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QStringLiteral("Показати цю довідку.")};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               QStringLiteral("Показати версію програми.")};
    QCommandLineOption batch{QStringLiteral("batch"),
                             QStringLiteral("Розрахувати файли без вікон і вивести результати.")};
    QCommandLineOption json{
        QStringLiteral("json"),
        QStringLiteral("Виводити результати як JSON (з --batch або --limits).")};
    QCommandLineOption limits{
        QStringLiteral("limits"),
        QStringLiteral("Вивести межі за позначеннями креслення (\"40 h11\", \"Ø25 H7\", \"40 "
                       "-0,16\") без вікон; позначення замість файлів.")};
    QCommandLineOption chart{QStringLiteral("chart"),
                             QStringLiteral("Записати графік розрахунку одного файла в PNG."),
                             QStringLiteral("FILE.png")};
    QCommandLineOption protocol{
        QStringLiteral("protocol"),
        QStringLiteral("Лише з одним файлом, з --batch або без: записати протокол налагодження в "
                       "PDF, коли розрахунок завершено (зупинений розрахунок нічого не записує і "
                       "каже про це). Дисплей і встановлені шрифти не потрібні: шрифт програма "
                       "має з собою і вбудовує в PDF. Результати виводяться так, як їх виводить "
                       "--batch."),
        QStringLiteral("OUT.pdf")};

    QCommandLineOption record{
        QStringLiteral("record"),
        QStringLiteral("Записати кожен повний розрахунок у журнал налагоджень (з --batch).")};
    QCommandLineOption machine{QStringLiteral("machine"),
                               QStringLiteral("Верстат: для запису в журнал і для вивантаження."),
                               QStringLiteral("M")};
    QCommandLineOption part{QStringLiteral("part"),
                            QStringLiteral("Деталь: для запису в журнал і для вивантаження."),
                            QStringLiteral("P")};
    QCommandLineOption note{QStringLiteral("note"),
                            QStringLiteral("Примітка до записів у журнал (з --record)."),
                            QStringLiteral("TEXT")};
    QCommandLineOption journalExport{
        QStringLiteral("journal-export"),
        QStringLiteral("Вивантажити записи журналу в OUT.csv або OUT.jsonl."),
        QStringLiteral("OUT")};
    QCommandLineOption from{QStringLiteral("from"),
                            QStringLiteral("Вивантажити записи від цього дня (РРРР-ММ-ДД)."),
                            QStringLiteral("DATE")};
    QCommandLineOption to{QStringLiteral("to"),
                          QStringLiteral("Вивантажити записи до цього дня включно (РРРР-ММ-ДД)."),
                          QStringLiteral("DATE")};
    QCommandLineOption journal{
        QStringLiteral("journal"),
        QStringLiteral("Журнал: файл SQLite або postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА "
                       "[?sslmode=verify-full&sslrootcert=ФАЙЛ] (без цього — збережене "
                       "налаштування)."),
        QStringLiteral("LOCATION")};

    CommandLine() {
        // "-platform offscreen" is one option, as Qt reads it, not eight letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(
            QStringLiteral("Налагодження токарного верстата за пробними деталями."));
        // Their own options rather than Qt's, so that their descriptions are Ukrainian too.
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(batch);
        parser.addOption(json);
        parser.addOption(chart);
        parser.addOption(protocol);
        parser.addOption(limits);
        for (const QCommandLineOption* option :
             {&record, &machine, &part, &note, &journalExport, &from, &to, &journal})
            parser.addOption(*option);
        parser.addPositionalArgument(
            QStringLiteral("ФАЙЛ"),
            QStringLiteral("Файл вхідних даних (.kelvorn.json); з --batch їх може бути кілька."),
            QStringLiteral("[ФАЙЛ…]"));
    }
};

// Options that Qt's application object reads and takes out of the arguments itself.
bool IsQtOption(const QString& name) {
    static const QStringList names{QStringLiteral("platform"),
                                   QStringLiteral("platformpluginpath"),
                                   QStringLiteral("platformtheme"),
                                   QStringLiteral("plugin"),
                                   QStringLiteral("qwindowgeometry"),
                                   QStringLiteral("qwindowicon"),
                                   QStringLiteral("qwindowtitle"),
                                   QStringLiteral("reverse"),
                                   QStringLiteral("session"),
                                   QStringLiteral("style"),
                                   QStringLiteral("stylesheet"),
                                   QStringLiteral("widgetcount"),
                                   QStringLiteral("display"),
                                   QStringLiteral("geometry"),
                                   QStringLiteral("name"),
                                   QStringLiteral("title"),
                                   QStringLiteral("visual"),
                                   QStringLiteral("ncols"),
                                   QStringLiteral("cmap"),
                                   QStringLiteral("nograb"),
                                   QStringLiteral("dograb"),
                                   QStringLiteral("sync"),
                                   QStringLiteral("fontengine"),
                                   QStringLiteral("qmljsdebugger")};
    return names.contains(name);
}

// Whether the run needs no window: decided before any application object exists, since that
// decides which one to make. A usage error needs no window either.
bool Headless(int argc, char** argv, bool& drawing) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    CommandLine line;
    const bool parsed = line.parser.parse(arguments);
    // The chart and the protocol are drawn on a picture and on pages.
    drawing = parsed && (line.parser.isSet(line.chart) || line.parser.isSet(line.protocol));
    if (!parsed) {
        // A usage error of our own options ("--batch=1": an option given a value) is told without
        // a window, with or without a display.
        if (line.parser.unknownOptionNames().isEmpty())
            return true;
        for (const QString& name : line.parser.unknownOptionNames()) {
            if (!IsQtOption(name))
                return true;
        }
        // Only Qt's own options are unknown here: the windows' application object takes them.
        return arguments.contains(QStringLiteral("--batch")) ||
               arguments.contains(QStringLiteral("--limits")) ||
               arguments.contains(QStringLiteral("--journal-export")) ||
               arguments.contains(QStringLiteral("--chart")) ||
               arguments.contains(QStringLiteral("--protocol"));
    }
    return drawing || line.parser.isSet(line.batch) || line.parser.isSet(line.json) ||
           line.parser.isSet(line.limits) || line.parser.isSet(line.journalExport) ||
           line.parser.isSet(line.record) || line.parser.isSet(line.help) ||
           line.parser.isSet(line.version) || line.parser.positionalArguments().size() > 1;
}

#ifdef _WIN32
// A windowed program on Windows starts with no console: what the command line prints would be lost
// when it is started from a command prompt. Outputs that are already somewhere (redirected to a
// file or a pipe) stay there; the others go to the console of the prompt that started the program,
// if there is one, in UTF-8. Both are written in binary mode, so that the lines end in "\n" as on
// every other system and the output is the same bytes.
void UseParentConsole() {
    const bool outRedirected = GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) != FILE_TYPE_UNKNOWN;
    const bool errRedirected = GetFileType(GetStdHandle(STD_ERROR_HANDLE)) != FILE_TYPE_UNKNOWN;
    if ((!outRedirected || !errRedirected) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        SetConsoleOutputCP(CP_UTF8);
        if (!outRedirected && !std::freopen("CONOUT$", "w", stdout))
            return;
        if (!errRedirected && !std::freopen("CONOUT$", "w", stderr))
            return;
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
#endif

void Fail(const QString& message) {
    std::fputs(message.toUtf8().constData(), stderr);
    std::fputs("\n", stderr);
}

// A usage error: said on standard error; the run ends with the usage error's status.
int UsageError(const QString& message) {
    Fail(message);
    return BatchUsageOrFileError;
}

// The refusal of several files to open in the windows.
QString OneFileWithoutBatch() {
    return QStringLiteral("без --batch відкривається лише один файл");
}

// Said instead of Qt's own abort when the windows cannot start for want of a display.
const char* const kNoDisplay =
    "Kelvorn: для вікон програми потрібен графічний дисплей, а підключитися до нього не "
    "вдається.\n"
    "Без вікон програма розраховує файли так: kelvorn --batch ФАЙЛ... (докладніше: kelvorn "
    "--help);\n"
    "вікна без дисплея відкриваються на віртуальному: xvfb-run -a kelvorn\n";

// Whether Qt's own messages (warnings such as "QStandardPaths: XDG_RUNTIME_DIR not set") are shown:
// only when asked for with KELVORN_QT_MESSAGES=1; they say nothing a user can act on.
bool showQtMessages = false;
// While the windows' application object is being made, a fatal message means that no display
// could be opened.
bool startingWindows = false;

void QtMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg && startingWindows) {
        if (showQtMessages)
            std::fprintf(stderr, "%s\n", qPrintable(message));
        std::fputs(kNoDisplay, stderr);
        std::fflush(stderr);
        std::_Exit(BatchUsageOrFileError);
    }
    if (showQtMessages || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Whether a standard stream's descriptor is closed. It is then opened on /dev/null, so that no
// file the run opens takes its number and receives what is meant for the stream.
bool ClosedStream(int descriptor) {
#if defined(__unix__)
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF)
        return false;
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0 && null != descriptor) {
        ::dup2(null, descriptor);
        ::close(null);
    }
    return true;
#else
    (void)descriptor;
    return false;
#endif
}

// Whether the standard output was found closed at the start.
bool closedOutput = false;

} // namespace

void PrepareOutputs() {
    closedOutput = ClosedStream(STDOUT_FILENO);
    showQtMessages = qEnvironmentVariableIntValue("KELVORN_QT_MESSAGES") != 0;
    qInstallMessageHandler(QtMessages);
}

bool NeedsNoWindow(int argc, char** argv) {
    bool drawing = false;
    return Headless(argc, argv, drawing);
}

int RunCommandLine(int argc, char** argv, QtTranslationsInstaller installQtTranslations) {
    // Read again for whether the run draws: that decides which application object to make.
    bool drawing = false;
    Headless(argc, argv, drawing);
#ifdef _WIN32
    UseParentConsole();
#endif
    // --help, --version and the batch run need no window and no display. The chart is drawn on
    // a picture; the off-screen platform gives the picture code what it needs without a
    // display.
    std::unique_ptr<QCoreApplication> core;
    if (drawing) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        core = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        core = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    // The help's headings and the parser's refusals come from Qt.
    installQtTranslations(*core, QLocale());
    CommandLine line;
    if (!line.parser.parse(QCoreApplication::arguments()))
        return UsageError(line.parser.errorText());
    // Printed here rather than by QCommandLineParser::showHelp() and showVersion(): on Windows
    // those open a message box in a windowed program that was started without a console.
    if (line.parser.isSet(line.help)) {
        std::fputs(line.parser.helpText().toUtf8().constData(), stdout);
        return 0;
    }
    if (line.parser.isSet(line.version)) {
        std::fputs(
            QStringLiteral("%1 %2\n")
                .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion())
                .toUtf8()
                .constData(),
            stdout);
        return 0;
    }
    if (line.parser.isSet(line.limits)) {
        if (line.parser.isSet(line.batch) || line.parser.isSet(line.chart) ||
            line.parser.isSet(line.protocol)) {
            return UsageError(
                QStringLiteral("--limits не поєднується з --batch, --chart і --protocol"));
        }
        if (line.parser.positionalArguments().isEmpty()) {
            return UsageError(
                QStringLiteral("--limits потребує хоча б одного позначення, наприклад "
                               "\"40 h11\""));
        }
        return RunLimits(line.parser.positionalArguments(), line.parser.isSet(line.json),
                         QLocale().decimalPoint(), stdout);
    }
    std::optional<JournalLocation> journal;
    if (line.parser.isSet(line.journal)) {
        JournalLocation location;
        QString error;
        if (!JournalLocation::Parse(line.parser.value(line.journal), &location, &error))
            return UsageError(error);
        journal = location;
    }
    if (line.parser.isSet(line.journalExport)) {
        if (line.parser.isSet(line.batch) || line.parser.isSet(line.record) ||
            !line.parser.positionalArguments().isEmpty()) {
            return UsageError(
                QStringLiteral("--journal-export не поєднується з --batch, --record і "
                               "файлами вхідних даних"));
        }
        JournalFilter filter;
        filter.machine = line.parser.value(line.machine);
        filter.part = line.parser.value(line.part);
        for (const auto& [option, to] : {std::pair{&line.from, false}, {&line.to, true}}) {
            if (line.parser.isSet(*option) &&
                !ReadFilterDate(line.parser.value(*option), to, filter)) {
                return UsageError(QStringLiteral("«%1»: дата має бути у вигляді РРРР-ММ-ДД")
                                      .arg(line.parser.value(*option)));
            }
        }
        return RunJournalExport(journal, filter, line.parser.value(line.journalExport), stdout,
                                stderr);
    }
    if (line.parser.isSet(line.from) || line.parser.isSet(line.to))
        return UsageError(QStringLiteral("--from і --to діють лише з --journal-export"));
    if (line.parser.isSet(line.record) && !line.parser.isSet(line.batch)) {
        return UsageError(QStringLiteral("--record діє лише з --batch"));
    }
    if (!line.parser.isSet(line.batch) && !line.parser.isSet(line.chart) &&
        !line.parser.isSet(line.protocol)) {
        return UsageError(line.parser.isSet(line.json)
                              ? QStringLiteral("--json діє лише з --batch або --limits")
                              : OneFileWithoutBatch());
    }
    BatchOptions options;
    options.files = line.parser.positionalArguments();
    options.json = line.parser.isSet(line.json);
    options.chartPath = line.parser.value(line.chart);
    options.protocolPath = line.parser.value(line.protocol);
    options.decimalSeparator = QLocale().decimalPoint();
    options.record = line.parser.isSet(line.record);
    options.machine = line.parser.value(line.machine);
    options.part = line.parser.value(line.part);
    options.note = line.parser.value(line.note);
    options.journal = journal;
    if (options.files.isEmpty())
        return UsageError(QStringLiteral("--batch потребує хоча б одного файла вхідних даних"));
    const int status = RunBatch(options, stdout, stderr);
    if (closedOutput) {
        Fail(QStringLiteral("Стандартний вивід закрито: результати не виведено"));
        return std::max<int>(status, BatchUsageOrFileError);
    }
    return status;
}

void SetStartingWindows(bool starting) {
    startingWindows = starting;
}

int ReadFileToOpen(std::optional<QString>& file) {
    CommandLine line;
    if (!line.parser.parse(QCoreApplication::arguments()))
        return UsageError(line.parser.errorText());
    const QStringList files = line.parser.positionalArguments();
    if (files.size() > 1)
        return UsageError(OneFileWithoutBatch());
    if (!files.isEmpty())
        file = files.first();
    return 0;
}
