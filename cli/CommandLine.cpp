#include "cli/CommandLine.h"

#include "cli/AnswerCheck.h"
#include "cli/Batch.h"
#include "cli/ControlChartCommand.h"
#include "cli/InstrumentCommand.h"
#include "cli/LimitsCommand.h"
#include "cli/VariantsCommand.h"
#include "core/Version.h"
#include "journal/JournalRecord.h"
#include "texts/Language.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QRandomGenerator>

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
#include <tuple>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

namespace {

struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")},
                            QCoreApplication::translate("CommandLine", "Показати цю довідку.")};
    QCommandLineOption version{
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Показати версію програми.")};
    QCommandLineOption batch{
        QStringLiteral("batch"),
        QCoreApplication::translate("CommandLine",
                                    "Розрахувати файли без вікон і вивести результати.")};
    QCommandLineOption json{
        QStringLiteral("json"),
        QCoreApplication::translate("CommandLine",
                                    "Виводити результати як JSON (з --batch або --limits).")};
    QCommandLineOption limits{
        QStringLiteral("limits"),
        QCoreApplication::translate(
            "CommandLine", "Вивести межі за позначеннями креслення (\"40 h11\", \"Ø25 H7\", \"40 "
                           "-0,16\") без вікон; позначення замість файлів.")};
    QCommandLineOption chart{QStringLiteral("chart"),
                             QCoreApplication::translate(
                                 "CommandLine", "Записати графік розрахунку одного файлу в PNG."),
                             QCoreApplication::translate("CommandLine", "ФАЙЛ.png")};
    QCommandLineOption protocol{
        QStringLiteral("protocol"),
        QCoreApplication::translate(
            "CommandLine",
            "Лише з одним файлом, з --batch або без: записати протокол налагодження в "
            "PDF, коли розрахунок завершено (зупинений розрахунок нічого не записує і "
            "каже про це). Дисплей і встановлені шрифти не потрібні: шрифт програма "
            "має з собою і вбудовує в PDF. Результати виводяться так, як їх виводить "
            "--batch."),
        QCoreApplication::translate("CommandLine", "ФАЙЛ.pdf")};

    QCommandLineOption record{
        QStringLiteral("record"),
        QCoreApplication::translate(
            "CommandLine", "Записати кожен повний розрахунок у журнал налагоджень (з --batch).")};
    QCommandLineOption machine{
        QStringLiteral("machine"),
        QCoreApplication::translate("CommandLine",
                                    "Верстат: для запису в журнал і для вивантаження."),
        QCoreApplication::translate("CommandLine", "ВЕРСТАТ")};
    QCommandLineOption part{QStringLiteral("part"),
                            QCoreApplication::translate(
                                "CommandLine", "Деталь: для запису в журнал і для вивантаження."),
                            QCoreApplication::translate("CommandLine", "ДЕТАЛЬ")};
    QCommandLineOption note{
        QStringLiteral("note"),
        QCoreApplication::translate("CommandLine", "Примітка до записів у журнал (з --record)."),
        QCoreApplication::translate("CommandLine", "ТЕКСТ")};
    QCommandLineOption journalExport{
        QStringLiteral("journal-export"),
        QCoreApplication::translate("CommandLine",
                                    "Вивантажити записи журналу у ФАЙЛ.csv або ФАЙЛ.jsonl."),
        QCoreApplication::translate("CommandLine", "ФАЙЛ")};
    QCommandLineOption from{QStringLiteral("from"),
                            QCoreApplication::translate(
                                "CommandLine", "Вивантажити записи від цього дня (РРРР-ММ-ДД або "
                                               "ДД.ММ.РРРР)."),
                            QCoreApplication::translate("CommandLine", "ДАТА")};
    QCommandLineOption to{QStringLiteral("to"),
                          QCoreApplication::translate(
                              "CommandLine", "Вивантажити записи до цього дня включно (РРРР-ММ-ДД "
                                             "або ДД.ММ.РРРР)."),
                          QCoreApplication::translate("CommandLine", "ДАТА")};
    QCommandLineOption journal{
        QStringLiteral("journal"),
        QCoreApplication::translate(
            "CommandLine", "Журнал: файл SQLite або postgresql://КОРИСТУВАЧ@СЕРВЕР:ПОРТ/БАЗА "
                           "[?sslmode=verify-full&sslrootcert=ФАЙЛ] (без цього — збережене "
                           "налаштування)."),
        QCoreApplication::translate("CommandLine", "ЖУРНАЛ")};

    // --machine, --part and --note, and the options that use them: each of the first needs one of
    // the second. An option that reads them too is added to the second list, and only there.
    QList<const QCommandLineOption*> JournalFields() const { return {&machine, &part, &note}; }
    QList<const QCommandLineOption*> JournalFieldUsers() const {
        return {&record, &journalExport, &controlChart};
    }

    // A measuring instrument on a serial port: the windows connected to it, or its readings
    // printed with no window.
    QCommandLineOption instrument{
        QStringLiteral("instrument"),
        QCoreApplication::translate(
            "CommandLine", "Відкрити вікна, під'єднані до вимірювального приладу на цьому порту "
                           "(ttyUSB0, COM3 або шлях), із запам'ятованими налаштуваннями."),
        QCoreApplication::translate("CommandLine", "ПОРТ")};
    QCommandLineOption instrumentSpeed{
        QStringLiteral("instrument-speed"),
        QCoreApplication::translate(
            "CommandLine", "Швидкість порту приладу, бод (з --instrument або --instrument-test)."),
        QCoreApplication::translate("CommandLine", "ЧИСЛО")};
    QCommandLineOption instrumentRequest{
        QStringLiteral("instrument-request"),
        QCoreApplication::translate(
            "CommandLine", "Текст запиту показу, що надсилається приладу з CR (з --instrument або "
                           "--instrument-test)."),
        QCoreApplication::translate("CommandLine", "ТЕКСТ")};
    QCommandLineOption instrumentTest{
        QStringLiteral("instrument-test"),
        QCoreApplication::translate(
            "CommandLine", "Без вікон: виводити кожен показ приладу на цьому порту (або чому його "
                           "відхилено) окремим рядком."),
        QCoreApplication::translate("CommandLine", "ПОРТ")};
    QCommandLineOption count{
        QStringLiteral("count"),
        QCoreApplication::translate("CommandLine",
                                    "Завершити --instrument-test після стількох рядків."),
        QCoreApplication::translate("CommandLine", "ЧИСЛО")};

    // The control charts of the journal's set-ups.
    QCommandLineOption controlChart{
        QStringLiteral("control-chart"),
        QCoreApplication::translate(
            "CommandLine", "Вивести контрольні карти X̄ і S налагоджень одного верстата й однієї "
                           "деталі з журналу та позначені правилами налагодження (з --machine, "
                           "--part, --from, --to, --rules, --baseline, --json).")};
    QCommandLineOption rules{
        QStringLiteral("rules"),
        QCoreApplication::translate(
            "CommandLine",
            "Правила серій для --control-chart: western-electric (типово) або nelson."),
        QCoreApplication::translate("CommandLine", "ПРАВИЛА")};
    QCommandLineOption baseline{
        QStringLiteral("baseline"),
        QCoreApplication::translate(
            "CommandLine", "База контрольної карти: перші ЧИСЛО налагоджень (типово — усі)."),
        QCoreApplication::translate("CommandLine", "ЧИСЛО")};

    // Exercise variants for a class and the checking of the students' answers.
    QCommandLineOption variantsCount{
        QStringLiteral("variants"),
        QCoreApplication::translate(
            "CommandLine",
            "Скласти КІЛЬКІСТЬ варіантів завдань у теку --out: файли вхідних даних, завдання "
            "(PDF), відповіді (key.pdf, key.csv) і список групи (class.csv)."),
        QCoreApplication::translate("CommandLine", "КІЛЬКІСТЬ")};
    QCommandLineOption seed{
        QStringLiteral("seed"),
        QCoreApplication::translate(
            "CommandLine", "Насіння варіантів (ціле число): те саме насіння дає ті самі варіанти."),
        QCoreApplication::translate("CommandLine", "НАСІННЯ")};
    QCommandLineOption outFolder{
        QStringLiteral("out"),
        QCoreApplication::translate("CommandLine", "Тека для варіантів (з --variants)."),
        QCoreApplication::translate("CommandLine", "ТЕКА")};
    QCommandLineOption codes{
        QStringLiteral("codes"),
        QCoreApplication::translate(
            "CommandLine", "Позначення креслень для варіантів через кому: \"40 h11, 25 H7\" (без "
                           "цього — поширені поля допусків валів і отворів від 10 до 120 мм)."),
        QCoreApplication::translate("CommandLine", "ПОЗНАЧЕННЯ")};
    QCommandLineOption partsRange{
        QStringLiteral("parts"),
        QCoreApplication::translate(
            "CommandLine",
            "Кількість пробних деталей у варіантах: \"5-10\" (типово) або одне число."),
        QCoreApplication::translate("CommandLine", "ВІД-ДО")};
    QCommandLineOption mix{
        QStringLiteral("mix"),
        QCoreApplication::translate(
            "CommandLine", "Частки варіантів, де не виконується умова якості, точності, обидві, "
                           "жодна: \"1,1,1,1\" (типово)."),
        QCoreApplication::translate("CommandLine", "Я,Т,ОБИДВІ,ЖОДНА")};
    QCommandLineOption checkAnswers{
        QStringLiteral("check-answers"),
        QCoreApplication::translate(
            "CommandLine", "Перевірити відповіді студентів (ВІДПОВІДІ.csv, позиційний аргумент) за "
                           "ключем КЛЮЧ.csv, складеним --variants."),
        QCoreApplication::translate("CommandLine", "КЛЮЧ.csv")};

    // The language of one run's texts, over the kept choice and the system's.
    QCommandLineOption lang{
        QStringLiteral("lang"),
        QCoreApplication::translate("CommandLine",
                                    "Мова текстів програми: uk або en (лише для цього запуску)."),
        QCoreApplication::translate("CommandLine", "МОВА")};

    CommandLine() {
        // "-platform offscreen" is one option, as Qt reads it, not eight letters.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine", "Налагодження токарного верстата за пробними деталями."));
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
        for (const QCommandLineOption* option : {&controlChart, &rules, &baseline})
            parser.addOption(*option);
        for (const QCommandLineOption* option :
             {&instrument, &instrumentSpeed, &instrumentRequest, &instrumentTest, &count})
            parser.addOption(*option);
        for (const QCommandLineOption* option :
             {&variantsCount, &seed, &outFolder, &codes, &partsRange, &mix, &checkAnswers})
            parser.addOption(*option);
        parser.addOption(lang);
        parser.addPositionalArgument(
            QCoreApplication::translate("CommandLine", "ФАЙЛ"),
            QCoreApplication::translate(
                "CommandLine",
                "Файл вхідних даних (.kelvorn.json); з --batch їх може бути кілька."),
            QCoreApplication::translate("CommandLine", "[ФАЙЛ…]"));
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

// "--machine діє лише з --record або --journal-export" for a journal field given without any option
// that uses it; empty when every one given has its use.
QString UnusedJournalField(const CommandLine& line) {
    for (const QCommandLineOption* user : line.JournalFieldUsers()) {
        if (line.parser.isSet(*user))
            return {};
    }
    QStringList users;
    for (const QCommandLineOption* user : line.JournalFieldUsers())
        users << QStringLiteral("--") + user->names().constLast();
    const QString last = users.takeLast();
    const QString anyUser = users.isEmpty()
                                ? last
                                : users.join(QStringLiteral(", ")) +
                                      QCoreApplication::translate("CommandLine", " або ") + last;
    for (const QCommandLineOption* field : line.JournalFields()) {
        if (line.parser.isSet(*field))
            return QCoreApplication::translate("CommandLine", "--%1 діє лише з %2")
                .arg(field->names().constLast(), anyUser);
    }
    return {};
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
    drawing = parsed && (line.parser.isSet(line.chart) || line.parser.isSet(line.protocol) ||
                         line.parser.isSet(line.variantsCount));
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
               arguments.contains(QStringLiteral("--control-chart")) ||
               arguments.contains(QStringLiteral("--chart")) ||
               arguments.contains(QStringLiteral("--protocol")) ||
               arguments.contains(QStringLiteral("--instrument-test")) ||
               arguments.contains(QStringLiteral("--variants")) ||
               arguments.contains(QStringLiteral("--check-answers"));
    }
    // A journal field with nothing to use it is refused without a window.
    if (!UnusedJournalField(line).isEmpty())
        return true;
    return drawing || line.parser.isSet(line.batch) || line.parser.isSet(line.json) ||
           line.parser.isSet(line.limits) || line.parser.isSet(line.journalExport) ||
           line.parser.isSet(line.controlChart) || line.parser.isSet(line.record) ||
           line.parser.isSet(line.help) || line.parser.isSet(line.version) ||
           line.parser.isSet(line.instrumentTest) || line.parser.isSet(line.variantsCount) ||
           line.parser.isSet(line.checkAnswers) || line.parser.isSet(line.seed) ||
           line.parser.isSet(line.outFolder) || line.parser.isSet(line.codes) ||
           line.parser.isSet(line.partsRange) || line.parser.isSet(line.mix) ||
           line.parser.positionalArguments().size() > 1;
}

// The instrument's settings for --instrument or --instrument-test: the kept ones on the given
// port, with the speed and the request given on the command line. False with the refusal in
// `error`.
bool ReadInstrumentOptions(const CommandLine& line, const QString& port,
                           InstrumentSettings& settings, QString& error) {
    if (port.trimmed().isEmpty()) {
        error = QCoreApplication::translate("CommandLine", "порт приладу не може бути порожнім");
        return false;
    }
    settings = LoadInstrumentSettings();
    settings.port = port;
    if (line.parser.isSet(line.instrumentSpeed)) {
        bool number = false;
        const int speed = line.parser.value(line.instrumentSpeed).toInt(&number);
        if (!number || speed < kMinSpeed || speed > kMaxSpeed) {
            error = QCoreApplication::translate(
                        "CommandLine", "«%1»: швидкість має бути цілим числом бод від %2 до %3")
                        .arg(line.parser.value(line.instrumentSpeed))
                        .arg(kMinSpeed)
                        .arg(kMaxSpeed);
            return false;
        }
        settings.speed = speed;
    }
    if (line.parser.isSet(line.instrumentRequest))
        settings.request = line.parser.value(line.instrumentRequest);
    return true;
}

// Refuses the instrument's options where they do not belong: those of one kind of run with the
// other, and the speed, the request and the count alone.
bool InstrumentOptionsFit(const CommandLine& line, QString& error) {
    const bool windows = line.parser.isSet(line.instrument);
    const bool test = line.parser.isSet(line.instrumentTest);
    if (windows && test) {
        error = QCoreApplication::translate("CommandLine",
                                            "--instrument не поєднується з --instrument-test");
    } else if (!windows && !test &&
               (line.parser.isSet(line.instrumentSpeed) ||
                line.parser.isSet(line.instrumentRequest))) {
        error = QCoreApplication::translate(
            "CommandLine",
            "--instrument-speed і --instrument-request діють лише з --instrument або "
            "--instrument-test");
    } else if (!test && line.parser.isSet(line.count)) {
        error = QCoreApplication::translate("CommandLine", "--count діє лише з --instrument-test");
    } else {
        return true;
    }
    return false;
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
    return QCoreApplication::translate("CommandLine", "без --batch відкривається лише один файл");
}

// Said instead of Qt's own abort when the windows cannot start for want of a display.
const char* const kNoDisplay = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Kelvorn: для вікон програми потрібен графічний дисплей, а підключитися до нього не "
    "вдається.\n"
    "Без вікон програма розраховує файли так: kelvorn --batch ФАЙЛ... (докладніше: kelvorn "
    "--help);\n"
    "вікна без дисплея відкриваються на віртуальному: xvfb-run -a kelvorn\n");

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
        std::fputs(QCoreApplication::translate("CommandLine", kNoDisplay).toUtf8().constData(),
                   stderr);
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

// The journal --journal names, read once for the commands that use a journal; none without it.
using JournalOption = std::optional<JournalLocation>;

// --instrument: the windows' option, refused without them.
int RefuseInstrumentWithoutWindows(const CommandLine&, const JournalOption&) {
    return UsageError(QCoreApplication::translate(
        "CommandLine", "--instrument діє лише з вікнами (без --batch, --limits "
                       "і --journal-export)"));
}

// --instrument-test PORT with --instrument-speed, --instrument-request and --count.
int RunInstrumentTestFromLine(const CommandLine& line, const JournalOption&) {
    const QCommandLineParser& p = line.parser;
    InstrumentSettings settings;
    QString error;
    if (!ReadInstrumentOptions(line, p.value(line.instrumentTest), settings, error))
        return UsageError(error);
    int count = 0;
    if (p.isSet(line.count)) {
        bool number = false;
        count = p.value(line.count).toInt(&number);
        if (!number || count < 1) {
            return UsageError(QCoreApplication::translate(
                                  "CommandLine", "«%1»: --count має бути цілим числом від 1")
                                  .arg(p.value(line.count)));
        }
    }
    return RunInstrumentTest(settings, count, stdout, stderr);
}

// --limits CODE…, with --json.
int RunLimitsFromLine(const CommandLine& line, const JournalOption&) {
    const QCommandLineParser& p = line.parser;
    if (p.positionalArguments().isEmpty()) {
        return UsageError(QCoreApplication::translate(
            "CommandLine", "--limits потребує хоча б одного позначення, наприклад "
                           "\"40 h11\""));
    }
    return RunLimits(p.positionalArguments(), p.isSet(line.json), QLocale().decimalPoint(), stdout);
}

// --check-answers KEY.csv ANSWERS.csv, with --json.
int RunAnswerCheckFromLine(const CommandLine& line, const JournalOption&) {
    const QCommandLineParser& p = line.parser;
    if (p.positionalArguments().size() != 1)
        return UsageError(QCoreApplication::translate(
            "CommandLine", "--check-answers КЛЮЧ.csv потребує одного файлу "
                           "відповідей ВІДПОВІДІ.csv"));
    return RunAnswerCheck(p.value(line.checkAnswers), p.positionalArguments().first(),
                          p.isSet(line.json), stdout, stderr);
}

// --variants COUNT --out DIR, with --seed, --codes, --parts and --mix.
int RunVariantsFromLine(const CommandLine& line, const JournalOption&) {
    const QCommandLineParser& p = line.parser;
    variants::Options options;
    bool ok = false;
    options.count = p.value(line.variantsCount).toInt(&ok);
    if (!ok || options.count < 1 || options.count > variants::kMaxVariants) {
        return UsageError(
            QCoreApplication::translate("CommandLine",
                                        "--variants: кількість варіантів — ціле число від 1 до %1")
                .arg(variants::kMaxVariants));
    }
    if (!p.isSet(line.outFolder))
        return UsageError(
            QCoreApplication::translate("CommandLine", "--variants потребує теки: --out DIR"));
    QString error;
    if (p.isSet(line.seed)) {
        if (!ReadSeed(p.value(line.seed), options.seed, &error))
            return UsageError(error);
    } else {
        // A seed of its own, said with the files, so that the same set can be made again.
        options.seed = QRandomGenerator::global()->bounded(1, 1000000);
    }
    if (p.isSet(line.codes) && !ReadVariantCodes(p.value(line.codes), options.codes, &error))
        return UsageError(error);
    if (p.isSet(line.partsRange) &&
        !ReadPartsRange(p.value(line.partsRange), options.minParts, options.maxParts, &error))
        return UsageError(error);
    if (p.isSet(line.mix) && !ReadMix(p.value(line.mix), options.mix, &error))
        return UsageError(error);
    return RunVariants(options, p.value(line.outFolder), stdout, stderr);
}

// --control-chart with --machine, --part, --from, --to, --rules, --baseline, --json and
// --journal.
int RunControlChartFromLine(const CommandLine& line, const JournalOption& journal) {
    const QCommandLineParser& p = line.parser;
    ControlChartOptions options;
    options.journal = journal;
    options.json = p.isSet(line.json);
    options.decimalSeparator = QLocale().decimalPoint();
    options.filter.machine = p.value(line.machine);
    options.filter.part = p.value(line.part);
    for (const auto& [option, to] : {std::pair{&line.from, false}, {&line.to, true}}) {
        if (p.isSet(*option) && !ReadFilterDate(p.value(*option), to, options.filter)) {
            return UsageError(QCoreApplication::translate(
                                  "CommandLine", "«%1»: дата має бути у вигляді РРРР-ММ-ДД")
                                  .arg(p.value(*option)));
        }
    }
    if (p.isSet(line.rules) &&
        !control::RuleSetFromName(p.value(line.rules).toStdString(), options.rules)) {
        return UsageError(QCoreApplication::translate(
                              "CommandLine", "«%1»: правила серій — western-electric або nelson")
                              .arg(p.value(line.rules)));
    }
    if (p.isSet(line.baseline)) {
        bool ok = false;
        const QString text = p.value(line.baseline);
        const int k = text.toInt(&ok);
        if (!ok || k < 2 || text.trimmed() != text) {
            return UsageError(QCoreApplication::translate(
                                  "CommandLine", "«%1»: база — ціле число налагоджень, не менше 2")
                                  .arg(text));
        }
        options.baseline = k;
    }
    return RunControlChart(options, stdout, stderr);
}

// --journal-export FILE with --machine, --part, --from, --to and --journal.
int RunJournalExportFromLine(const CommandLine& line, const JournalOption& journal) {
    const QCommandLineParser& p = line.parser;
    JournalFilter filter;
    filter.machine = p.value(line.machine);
    filter.part = p.value(line.part);
    for (const auto& [option, to] : {std::pair{&line.from, false}, {&line.to, true}}) {
        QString error;
        if (p.isSet(*option) && !ReadFilterDate(p.value(*option), to, filter, &error))
            return UsageError(QStringLiteral("--%1 %2").arg(option->names().constLast(), error));
    }
    return RunJournalExport(journal, filter, p.value(line.journalExport), stdout, stderr);
}

// --record's refusal before any run, so that nothing is recorded: without --batch, without a
// machine or a part (a record is found by them), or with a text the journal cannot keep. Empty
// when there is none.
QString RecordRefusal(const CommandLine& line) {
    const QCommandLineParser& p = line.parser;
    if (!p.isSet(line.record))
        return {};
    if (!p.isSet(line.batch))
        return QCoreApplication::translate("CommandLine", "--record діє лише з --batch");
    const QString missing = MissingSetupFields(p.value(line.machine), p.value(line.part));
    if (!missing.isEmpty())
        return QCoreApplication::translate(
                   "CommandLine", "%1 Для --record вкажіть верстат (--machine) і деталь (--part).")
            .arg(missing);
    const QList<std::tuple<QString, const QCommandLineOption*, int>> texts{
        {QStringLiteral("--machine"), &line.machine, kJournalNameLimit},
        {QStringLiteral("--part"), &line.part, kJournalNameLimit},
        {QStringLiteral("--note"), &line.note, kJournalNoteLimit}};
    for (const auto& [name, option, limit] : texts) {
        QString problem = JournalTextProblem(name, p.value(*option), limit, option == &line.note);
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

// --batch FILE… with --json, --chart, --protocol and --record (with --machine, --part, --note and
// --journal); --chart or --protocol alone calculate one file the same way. The command of a run
// that names no other.
int RunBatchFromLine(const CommandLine& line, const JournalOption& journal) {
    const QCommandLineParser& p = line.parser;
    if (const QString refusal = RecordRefusal(line); !refusal.isEmpty())
        return UsageError(refusal);
    if (!p.isSet(line.batch) && !p.isSet(line.chart) && !p.isSet(line.protocol)) {
        return UsageError(p.isSet(line.json)
                              ? QCoreApplication::translate(
                                    "CommandLine", "--json діє лише з --batch або --limits")
                              : OneFileWithoutBatch());
    }
    BatchOptions options;
    options.files = p.positionalArguments();
    options.json = p.isSet(line.json);
    options.chartPath = p.value(line.chart);
    options.protocolPath = p.value(line.protocol);
    options.decimalSeparator = QLocale().decimalPoint();
    options.record = p.isSet(line.record);
    options.machine = p.value(line.machine).trimmed();
    options.part = p.value(line.part).trimmed();
    options.note = p.value(line.note);
    options.journal = journal;
    if (options.files.isEmpty())
        return UsageError(QCoreApplication::translate(
            "CommandLine", "--batch потребує хоча б одного файлу вхідних даних"));
    const int status = RunBatch(options, stdout, stderr);
    if (closedOutput) {
        Fail(QCoreApplication::translate("CommandLine",
                                         "Стандартний вивід закрито: результати не виведено"));
        return std::max<int>(status, BatchUsageOrFileError);
    }
    return status;
}

using Option = QCommandLineOption CommandLine::*;

// Options a command cannot go with (and the input files, when `files`), and the refusal when one
// of them is given.
struct Conflict {
    std::vector<Option> options;
    bool files;
    const char* refusal; // a text of the context "CommandLine"
};

// One command of the run without windows: a row of the table below.
struct Command {
    Option name;                   // the option that asks for it
    std::vector<Conflict> refuses; // checked in this order
    // The options that only this command (or one above it in the table) reads: refused when
    // given without it; and the refusal.
    std::vector<Option> own;
    const char* ownOnly;
    bool readsJournal; // --journal is read (and a bad one refused) before this command's row
    int (*run)(const CommandLine&, const JournalOption&);
};

const char* const kClassCommandsAlone =
    QT_TRANSLATE_NOOP("CommandLine", "--variants і --check-answers не поєднуються з "
                                     "іншими командами");
const char* const kClassCommandsApart =
    QT_TRANSLATE_NOOP("CommandLine", "--variants і --check-answers — окремі команди");

// The commands, each with the options it refuses and the options it alone reads, in the order
// they are looked for: the first one given runs. A run that names none is a batch run.
const Command kCommands[] = {
    {&CommandLine::instrument, {}, {}, nullptr, false, RefuseInstrumentWithoutWindows},
    {&CommandLine::instrumentTest,
     {{{&CommandLine::batch, &CommandLine::limits, &CommandLine::journalExport, &CommandLine::chart,
        &CommandLine::protocol},
       true,
       QT_TRANSLATE_NOOP("CommandLine",
                         "--instrument-test не поєднується з іншими діями і файлами вхідних "
                         "даних")}},
     {},
     nullptr,
     false,
     RunInstrumentTestFromLine},
    {&CommandLine::limits,
     {{{&CommandLine::batch, &CommandLine::chart, &CommandLine::protocol},
       false,
       QT_TRANSLATE_NOOP("CommandLine",
                         "--limits не поєднується з --batch, --chart і --protocol")}},
     {},
     nullptr,
     false,
     RunLimitsFromLine},
    {&CommandLine::checkAnswers,
     {{{&CommandLine::batch, &CommandLine::limits, &CommandLine::chart, &CommandLine::protocol,
        &CommandLine::record, &CommandLine::journalExport},
       false,
       kClassCommandsAlone},
      {{&CommandLine::variantsCount}, false, kClassCommandsApart}},
     {},
     nullptr,
     false,
     RunAnswerCheckFromLine},
    {&CommandLine::variantsCount,
     {{{&CommandLine::batch, &CommandLine::limits, &CommandLine::chart, &CommandLine::protocol,
        &CommandLine::record, &CommandLine::journalExport},
       false,
       kClassCommandsAlone},
      {{&CommandLine::json},
       true,
       QT_TRANSLATE_NOOP("CommandLine", "--variants не бере файлів вхідних даних і --json")}},
     {&CommandLine::seed, &CommandLine::outFolder, &CommandLine::codes, &CommandLine::partsRange,
      &CommandLine::mix},
     QT_TRANSLATE_NOOP("CommandLine", "--seed, --out, --codes, --parts і --mix діють лише з "
                                      "--variants"),
     false,
     RunVariantsFromLine},
    {&CommandLine::controlChart,
     {{{&CommandLine::batch, &CommandLine::record, &CommandLine::journalExport},
       true,
       QT_TRANSLATE_NOOP("CommandLine", "--control-chart не поєднується з --batch, --record, "
                                        "--journal-export і файлами вхідних даних")}},
     {&CommandLine::rules, &CommandLine::baseline},
     QT_TRANSLATE_NOOP("CommandLine", "--rules і --baseline діють лише з --control-chart"),
     true,
     RunControlChartFromLine},
    {&CommandLine::journalExport,
     {{{&CommandLine::batch, &CommandLine::record},
       true,
       QT_TRANSLATE_NOOP("CommandLine", "--journal-export не поєднується з --batch, --record і "
                                        "файлами вхідних даних")}},
     {&CommandLine::from, &CommandLine::to},
     QT_TRANSLATE_NOOP("CommandLine",
                       "--from і --to діють лише з --journal-export або --control-chart"),
     true,
     RunJournalExportFromLine},
};

// The first conflict of a command that the line holds: its refusal, else null.
const char* ConflictOf(const Command& command, const CommandLine& line) {
    for (const Conflict& conflict : command.refuses) {
        const bool option = std::any_of(conflict.options.begin(), conflict.options.end(),
                                        [&](Option o) { return line.parser.isSet(line.*o); });
        if (option || (conflict.files && !line.parser.positionalArguments().isEmpty()))
            return conflict.refusal;
    }
    return nullptr;
}

// The command the line asks for, run; or the first refusal of the options.
int RunCommand(const CommandLine& line) {
    if (const QString unused = UnusedJournalField(line); !unused.isEmpty())
        return UsageError(unused);
    if (QString error; !InstrumentOptionsFit(line, error))
        return UsageError(error);
    JournalOption journal;
    bool journalRead = false;
    for (const Command& command : kCommands) {
        if (command.readsJournal && !journalRead && line.parser.isSet(line.journal)) {
            JournalLocation location;
            QString error;
            if (!JournalLocation::Parse(line.parser.value(line.journal), &location, &error))
                return UsageError(error);
            journal = location;
        }
        journalRead = journalRead || command.readsJournal;
        if (line.parser.isSet(line.*command.name)) {
            if (const char* refusal = ConflictOf(command, line))
                return UsageError(QCoreApplication::translate("CommandLine", refusal));
            return command.run(line, journal);
        }
        for (Option own : command.own) {
            if (line.parser.isSet(line.*own))
                return UsageError(QCoreApplication::translate("CommandLine", command.ownOnly));
        }
    }
    return RunBatchFromLine(line, journal);
}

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

namespace {

// The language --lang names ("--lang en" or "--lang=en"), read before the options are parsed (their
// descriptions are texts of the run's language); none when it names no known one.
std::optional<Language> RequestedLanguage(int argc, char** argv) {
    std::optional<Language> language;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--lang") && i + 1 < argc)
            language = LanguageOfCode(QString::fromLocal8Bit(argv[++i]));
        else if (argument.startsWith(QLatin1String("--lang=")))
            language = LanguageOfCode(argument.mid(7));
    }
    return language;
}

QString UnknownLanguage(const QString& code) {
    return QCoreApplication::translate("CommandLine", "--lang: мова «%1» невідома (uk або en)")
        .arg(code);
}

} // namespace

int RunCommandLine(int argc, char** argv) {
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
    // The run's language before any text is made: --lang, else the system's languages. A choice
    // kept from the windows' language menu is the windows' own: what a script reads does not
    // change with it. Qt's own texts (the help's headings, the parser's refusals) follow the
    // language as in the windows.
    const Language language =
        RequestedLanguage(argc, argv).value_or(LanguageForSystem(QLocale().uiLanguages()));
    SetLanguage(language);
    CommandLine line;
    if (!line.parser.parse(QCoreApplication::arguments()))
        return UsageError(line.parser.errorText());
    if (line.parser.isSet(line.lang) && !LanguageOfCode(line.parser.value(line.lang)))
        return UsageError(UnknownLanguage(line.parser.value(line.lang)));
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
    return RunCommand(line);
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

int ReadLanguageToUse(std::optional<Language>& language) {
    CommandLine line;
    if (!line.parser.parse(QCoreApplication::arguments()))
        return UsageError(line.parser.errorText());
    if (!line.parser.isSet(line.lang))
        return 0;
    const QString code = line.parser.value(line.lang);
    language = LanguageOfCode(code);
    if (!language)
        return UsageError(UnknownLanguage(code));
    return 0;
}

int ReadInstrumentToConnect(std::optional<InstrumentSettings>& settings) {
    CommandLine line;
    if (!line.parser.parse(QCoreApplication::arguments()))
        return UsageError(line.parser.errorText());
    QString error;
    if (!InstrumentOptionsFit(line, error))
        return UsageError(error);
    if (!line.parser.isSet(line.instrument))
        return 0;
    InstrumentSettings read;
    if (!ReadInstrumentOptions(line, line.parser.value(line.instrument), read, error))
        return UsageError(error);
    settings = read;
    return 0;
}
