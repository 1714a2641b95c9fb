// Fuzz target for reading input files. Beyond not crashing:
// - a refused file gets a message that names the file and a line within the text;
// - an accepted file holds 5 to 10 parts and list texts that are items of their lists (the
//   division one of its method's), so the window can show it as read;
// - an accepted file saved and read again gives the same inputs, and saving those gives the same
//   bytes;
// - the calculation of an accepted file runs to an outcome or a floating-point error.
// - the reader is no more lenient than Qt's: text it takes for JSON Qt parses too (save a number
//   beyond a double's range, which Qt refuses and the reader keeps as its digits).
#include "core/FloatingPointError.h"
#include "core/InputMessages.h"
#include "files/InputFile.h"
#include "files/InputLists.h"
#include "files/StrictJson.h"

#include <QJsonDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString name = QStringLiteral("fuzz.kelvorn.json");
    // Qt takes only an object or an array for a whole document.
    if (const JsonParse json = ParseJson(bytes);
        json.ok && (json.value.isObject() || json.value.isArray())) {
        QJsonParseError error;
        const QByteArrayView text = QByteArrayView(bytes).startsWith("\xEF\xBB\xBF")
                                        ? QByteArrayView(bytes).sliced(3)
                                        : QByteArrayView(bytes);
        QJsonDocument::fromJson(text.toByteArray(), &error);
        Check(error.error == QJsonParseError::NoError ||
                  error.error == QJsonParseError::IllegalNumber,
              "JSON the reader accepts, Qt parses");
    }
    const InputFileRead read = ParseInputFile(bytes, name);
    if (!read.ok) {
        Check(read.message.startsWith(QStringLiteral("«fuzz.kelvorn.json»")),
              "a refusal names the file");
        Check(read.line >= 1 && read.line <= bytes.count('\n') + 1,
              "a refusal names a line of the text");
        // An overlong key is quoted by its start and "…".
        Check(read.key.isEmpty() || read.message.contains(QString::fromStdString(ShortenedText(
                                        read.key.toStdString(), kQuotedTextMaxCharacters))),
              "a refusal names its key");
        return 0;
    }

    const InputFileData& in = read.data;
    Check(in.parts.size() >= kMinParts && in.parts.size() <= kMaxParts, "5 to 10 parts");
    Check(in.surface.isEmpty() || InputLists::SurfaceItems().contains(in.surface),
          "the surface is an item");
    const int method = int(InputLists::MethodItems().indexOf(in.method));
    Check(in.method.isEmpty() || method >= 0, "the method is an item");
    Check(in.division.isEmpty() || InputLists::DivisionItems(method).contains(in.division),
          "the division is an item of its method's list");

    const QByteArray saved = SerializeInputFile(in);
    const InputFileRead again = ParseInputFile(saved, name);
    Check(again.ok, "a saved file is accepted");
    Check(again.data == in, "a saved file reads back the same inputs");
    Check(SerializeInputFile(again.data) == saved, "saving again gives the same bytes");

    try {
        const CalculationOutcome outcome =
            RunCalculation(TSetupData{}, ToCalculationInput(in), ",");
        Check(outcome.record.N == in.parts.size(), "the calculation counts the file's parts");
    } catch (const FloatingPointError&) {
    }
    return 0;
}
