#include "instrument/InstrumentSettings.h"

#include "core/Version.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

QSettings Settings() {
    return QSettings(QString::fromLatin1(kProgramName), QString::fromLatin1(kProgramName));
}

QChar ParityLetter(InstrumentSettings::Parity parity) {
    switch (parity) {
    case InstrumentSettings::Parity::Even:
        return QLatin1Char('E');
    case InstrumentSettings::Parity::Odd:
        return QLatin1Char('O');
    default:
        return QLatin1Char('N');
    }
}

} // namespace

QString InstrumentSettings::Describe() const {
    QString text = QCoreApplication::translate("InstrumentSettings", "%1, %2 бод, %3%4%5")
                       .arg(port)
                       .arg(speed)
                       .arg(dataBits)
                       .arg(ParityLetter(parity))
                       .arg(stopBits);
    if (!request.isEmpty())
        text += QCoreApplication::translate("InstrumentSettings", ", запит «%1»").arg(request);
    return text;
}

const QList<int>& StandardSpeeds() {
    static const QList<int> speeds{1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    return speeds;
}

InstrumentSettings LoadInstrumentSettings() {
    QSettings settings = Settings();
    settings.beginGroup(QStringLiteral("instrument"));
    InstrumentSettings kept;
    const InstrumentSettings defaults;
    kept.port = settings.value(QStringLiteral("port")).toString();
    const int speed = settings.value(QStringLiteral("speed"), defaults.speed).toInt();
    kept.speed = speed >= kMinSpeed && speed <= kMaxSpeed ? speed : defaults.speed;
    const int dataBits = settings.value(QStringLiteral("data_bits"), defaults.dataBits).toInt();
    kept.dataBits = dataBits == 7 || dataBits == 8 ? dataBits : defaults.dataBits;
    const QString parity = settings.value(QStringLiteral("parity")).toString();
    kept.parity = parity == QLatin1String("even")  ? InstrumentSettings::Parity::Even
                  : parity == QLatin1String("odd") ? InstrumentSettings::Parity::Odd
                                                   : InstrumentSettings::Parity::None;
    const int stopBits = settings.value(QStringLiteral("stop_bits"), defaults.stopBits).toInt();
    kept.stopBits = stopBits == 1 || stopBits == 2 ? stopBits : defaults.stopBits;
    kept.request = settings.value(QStringLiteral("request")).toString();
    return kept;
}

void SaveInstrumentSettings(const InstrumentSettings& kept) {
    QSettings settings = Settings();
    settings.beginGroup(QStringLiteral("instrument"));
    settings.setValue(QStringLiteral("port"), kept.port);
    settings.setValue(QStringLiteral("speed"), kept.speed);
    settings.setValue(QStringLiteral("data_bits"), kept.dataBits);
    settings.setValue(QStringLiteral("parity"),
                      kept.parity == InstrumentSettings::Parity::Even  ? QStringLiteral("even")
                      : kept.parity == InstrumentSettings::Parity::Odd ? QStringLiteral("odd")
                                                                       : QStringLiteral("none"));
    settings.setValue(QStringLiteral("stop_bits"), kept.stopBits);
    settings.setValue(QStringLiteral("request"), kept.request);
}
