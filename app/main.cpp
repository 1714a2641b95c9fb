#include "cli/CommandLine.h"
#include "core/Version.h"
#include "texts/Language.h"
#include "windows/Application.h"
#include "windows/FormDesign.h"
#include "windows/InstrumentActions.h"
#include "windows/MainMenu.h"
#include "windows/WindowSet.h"

#include <QCoreApplication>

#include <optional>

int main(int argc, char** argv) {
    PrepareOutputs();
    if (NeedsNoWindow(argc, argv))
        return RunCommandLine(argc, argv);

    StartReadingFontConfiguration();
    SetStartingWindows(true);
    KelvornApplication app(argc, argv);
    SetStartingWindows(false);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(kProgramVersion));
    std::optional<Language> language;
    if (const int status = ReadLanguageToUse(language))
        return status;
    SetLanguage(StartLanguage(language));
    std::optional<QString> file;
    if (const int status = ReadFileToOpen(file))
        return status;
    std::optional<InstrumentSettings> instrument;
    if (const int status = ReadInstrumentToConnect(instrument))
        return status;
    // The one object that makes, owns and connects the windows; they go before the application.
    WindowSet windows;
    windows.Show();
    if (file)
        windows.Menu()->OpenFile(*file);
    // The measuring instrument of the command line, or the one kept, when there is one.
    InstrumentActionsOf(windows.mainWindow())->ConnectAtStart(instrument);
    return app.exec();
}
