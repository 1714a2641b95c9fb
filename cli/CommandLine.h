#pragma once

#include "instrument/InstrumentSettings.h"
#include "texts/Language.h"

#include <QString>

#include <optional>

// The program's command line: its options, the decision whether a run needs a window, and the
// whole run without one (--help, --version, --limits, --batch with --chart and --protocol,
// --record, --journal-export). main() calls these in this order.

// First thing in main(), before any application object: a closed standard output is opened on
// /dev/null (and remembered, so that a batch run says its results went nowhere), and Qt's own
// messages are kept from the user unless KELVORN_QT_MESSAGES=1 asks for them.
void PrepareOutputs();

// Whether the run needs no window, read from the arguments before any application object exists:
// that decides which one to make. A usage error of the program's own options needs no window.
bool NeedsNoWindow(int argc, char** argv);

// The run without windows, from making its application object to the end: --help, --version, or
// the command the arguments name, found in the table of commands (each with the options it
// refuses and those it alone reads), the batch run when they name none. Returns the exit status
// (a BatchStatus).
int RunCommandLine(int argc, char** argv);

// Set while the windows' application object is being made: a fatal message of Qt's then means that
// no display could be opened; that is said in the program's words and the run ends with the usage
// error's status.
void SetStartingWindows(bool starting);

// The file the windows open, read from the arguments that the windows' application object left
// (Qt's own options taken out): none or one. Returns 0, or the usage error's exit status when the
// arguments are refused (an unknown option, several files without --batch); the refusal is then
// said on standard error.
int ReadFileToOpen(std::optional<QString>& file);

// The language of the windows' texts for this run, from --lang uk|en: none when not given. Returns
// 0, or the usage error's exit status for any other value (said on standard error).
int ReadLanguageToUse(std::optional<Language>& language);

// The instrument the windows connect to at the start, from --instrument PORT with
// --instrument-speed and --instrument-request over the kept settings: none when not given.
// Returns 0, or the usage error's exit status when the options are refused (said on standard
// error).
int ReadInstrumentToConnect(std::optional<InstrumentSettings>& settings);
