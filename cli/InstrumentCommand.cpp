#include "cli/InstrumentCommand.h"

#include "cli/Batch.h"
#include "instrument/InstrumentPort.h"
#include "texts/CoreTexts.h"
#include "texts/Terms.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace {

// An instrument that answers only when asked is asked again after this long without an answer.
constexpr int kRequestAgainMilliseconds = 2000;

void PrintLine(std::FILE* stream, const QString& line) {
    std::fputs((line + QLatin1Char('\n')).toUtf8().constData(), stream);
    std::fflush(stream);
}

} // namespace

int RunInstrumentTest(const InstrumentSettings& settings, int count, std::FILE* out,
                      std::FILE* err) {
    InstrumentPort port;
    port.Connect(settings);
    if (port.CurrentState() != InstrumentPort::State::Connected) {
        PrintLine(err, port.StateMessage());
        return BatchUsageOrFileError;
    }
    PrintLine(err, port.StateMessage());

    QEventLoop loop;
    QTimer askAgain;
    askAgain.setInterval(kRequestAgainMilliseconds);
    const bool asks = !settings.request.isEmpty();
    int left = count;
    QObject::connect(
        &port, &InstrumentPort::readingReceived, &loop, [&](const InstrumentReading& reading) {
            PrintLine(out, reading.ok
                               ? Terms::Millimetres(
                                     QString::fromStdString(WithDecimalComma(reading.value)))
                               : QCoreApplication::translate("InstrumentCommand", "відмова: %1")
                                     .arg(CoreTexts::Text(reading.refusal)));
            if (count > 0 && --left == 0) {
                loop.quit();
                return;
            }
            if (asks) {
                port.Request();
                askAgain.start();
            }
        });
    QObject::connect(&port, &InstrumentPort::stateChanged, &loop,
                     [&](InstrumentPort::State state, const QString& message) {
                         PrintLine(err, message);
                         if (asks && state == InstrumentPort::State::Connected)
                             port.Request();
                     });
    if (asks) {
        QObject::connect(&askAgain, &QTimer::timeout, &port, [&port] { port.Request(); });
        port.Request();
        askAgain.start();
    }
    loop.exec();
    return 0;
}
