#pragma once

#include "core/Message.h"
#include "core/Report.h"

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>

// The words of the core's messages in the chosen language: each message's text comes from the
// translation catalogue (context "CoreTexts"; the source texts are the program's Ukrainian), its
// numbers are written with the given decimal separator exactly as the core formats them, and
// texts the user typed are put in as they are.
namespace CoreTexts {

QString Text(const Message& message, std::string_view decimalSeparator);
// A message of no numbers (a verdict, an input mark, a note).
QString Text(const Message& message);
std::string Utf8(const Message& message, std::string_view decimalSeparator);

// One line of the worked solution: "formula = substituted = result (note)", or for a condition
// "formula: value line — verdict".
QString StepText(const ReportStep& step, std::string_view decimalSeparator);

// The report of a run, written with the run's decimal separator.
QString WorkedText(const Report& report); // the steps, the note and inputCheck, one line each
QStringList Advice(const Report& report);
// The warnings a window shows below the advice (Report::WarningLines()).
QStringList WarningLines(const Report& report);
QString AdviceText(const Report& report); // the advice, then the warning lines, one a line
// Both conditions with their value lines and verdicts, then the advice text.
QString SummaryText(const Report& report);
QStringList Texts(const std::vector<Message>& messages, std::string_view decimalSeparator);

// The surface and method lists' items. The values are the Ukrainian texts that input files and
// the journal store, whatever the language; the names are the same items in the run's language,
// as the main window's lists and every document show them. A name out of range is empty.
QStringList SurfaceValues(); // "зовнішня", "внутрішня"
QStringList MethodValues(); // "за лімбом", "за індикаторним упором", "за жорстким упором"
QStringList SurfaceNames();
QStringList MethodNames();
QString SurfaceName(int index);
QString MethodName(int index);

} // namespace CoreTexts
