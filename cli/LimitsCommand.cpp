#include "cli/LimitsCommand.h"

#include "core/LimitsNotation.h"
#include "texts/CoreTexts.h"

#include <string>

int RunLimits(const QStringList& codes, bool json, const QString& decimalSeparator,
              std::FILE* out) {
    int status = 0;
    const std::string separator = decimalSeparator.toStdString();
    std::string text = json ? "[\n" : "";
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const std::string code = codes.at(i).toStdString();
        const LimitsReading reading = ReadDrawingLimits(code);
        if (!reading.ok())
            status = 1;
        if (json) {
            text += "    " + LimitsJson(code, reading, CoreTexts::Utf8(reading.error, separator)) +
                    (i + 1 < codes.size() ? ",\n" : "\n");
        } else {
            text += code + ": " +
                    CoreTexts::Utf8(reading.ok() ? DescribeLimits(*reading.limits).oneLine()
                                                 : reading.error,
                                    separator) +
                    "\n";
        }
    }
    if (json)
        text += "]\n";
    std::fputs(text.c_str(), out);
    std::fflush(out);
    return status;
}
