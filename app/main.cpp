#include "Batch.h"
#include "Main/MainMenu.h"
#include "Version.h"
#include "app/Application.h"
#include "app/Windows.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>

#include <cstdio>
#include <memory>

namespace {

struct CommandLine {
    QCommandLineParser parser;
    QCommandLineOption batch{QStringLiteral("batch"),
                             QStringLiteral("Розрахувати файли без вікон і вивести результати.")};
    QCommandLineOption json{QStringLiteral("json"),
                            QStringLiteral("Виводити результати як JSON (з --batch).")};
    QCommandLineOption chart{QStringLiteral("chart"),
                             QStringLiteral("Записати графік розрахунку одного файла в PNG."),
                             QStringLiteral("FILE.png")};
    QCommandLineOption protocol{
        QStringLiteral("protocol"),
        QStringLiteral("Записати протокол налагодження одного файла в PDF (з --batch)."),
        QStringLiteral("OUT.pdf")};

    CommandLine() {
        parser.setApplicationDescription(
            QStringLiteral("Налагоджування токарного верстата за пробними деталями."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOption(batch);
        parser.addOption(json);
        parser.addOption(chart);
        parser.addOption(protocol);
        parser.addPositionalArgument(
            QStringLiteral("FILE"),
            QStringLiteral("Файл вхідних даних (.kelvorn.json); з --batch їх може бути кілька."),
            QStringLiteral("[FILE...]"));
    }
};

QStringList Arguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

void Fail(const QString& message) {
    std::fputs(message.toUtf8().constData(), stderr);
    std::fputs("\n", stderr);
}

} // namespace

int main(int argc, char** argv) {
    CommandLine line;
    const bool parsed = line.parser.parse(Arguments(argc, argv));
    const bool headless =
        parsed && (line.parser.isSet(line.batch) || line.parser.isSet(line.chart) ||
                   line.parser.isSet(line.protocol));

    // --help, --version and the batch run need no window and no display. The chart and the
    // protocol are drawn on a picture and on pages; the off-screen platform gives the drawing code
    // what it needs without a display.
    std::unique_ptr<QCoreApplication> core;
    if (!parsed || headless || line.parser.isSet(QStringLiteral("help")) ||
        line.parser.isSet(QStringLiteral("version"))) {
        if (parsed && (line.parser.isSet(line.chart) || line.parser.isSet(line.protocol))) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            core = std::make_unique<QGuiApplication>(argc, argv);
        } else {
            core = std::make_unique<QCoreApplication>(argc, argv);
        }
        QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
        QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
        if (!parsed) {
            Fail(line.parser.errorText());
            return BatchUsageOrFileError;
        }
        if (line.parser.isSet(QStringLiteral("help")))
            line.parser.showHelp(0);
        if (line.parser.isSet(QStringLiteral("version")))
            line.parser.showVersion();

        BatchOptions options;
        options.files = line.parser.positionalArguments();
        options.json = line.parser.isSet(line.json);
        options.chartPath = line.parser.value(line.chart);
        options.protocolPath = line.parser.value(line.protocol);
        options.decimalSeparator = QLocale().decimalPoint();
        if (options.files.isEmpty()) {
            Fail(QStringLiteral("--batch потребує хоча б одного файла вхідних даних"));
            return BatchUsageOrFileError;
        }
        return RunBatch(options, stdout, stderr);
    }

    const QStringList files = line.parser.positionalArguments();
    if (files.size() > 1 || line.parser.isSet(line.json)) {
        Fail(files.size() > 1 ? QStringLiteral("без --batch відкривається лише один файл")
                              : QStringLiteral("--json діє лише з --batch"));
        return BatchUsageOrFileError;
    }

    KelvornApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    CreateWindows();
    if (!files.isEmpty())
        MainMenuOf(Form1)->OpenFile(files.first());
    const int code = app.exec();
    DestroyWindows();
    return code;
}
