#pragma once

#include <QString>
#include <QStringList>

// How the program talks to a measuring instrument on a serial port.
struct InstrumentSettings {
    enum class Parity { None, Even, Odd };

    // A port's name as the system lists it ("ttyUSB0", "COM3") or a path ("/dev/ttyACM0", a
    // pseudo-terminal or a link to one). Empty: no instrument.
    QString port;
    int speed = 9600;
    int dataBits = 8; // 7 or 8
    Parity parity = Parity::None;
    int stopBits = 1; // 1 or 2
    // Sent with a CR to ask for a reading; empty when the instrument sends by itself.
    QString request;

    bool operator==(const InstrumentSettings&) const = default;

    // "ttyUSB0, 9600 бод, 8N1", and the request when there is one.
    QString Describe() const;
};

// The speeds offered in the settings; any other from 50 to 4 000 000 is taken when given.
const QList<int>& StandardSpeeds();
constexpr int kMinSpeed = 50;
constexpr int kMaxSpeed = 4000000;

// The settings the program keeps (QSettings, group "instrument"); the defaults with no port when
// none were kept. Values out of range read as the defaults.
InstrumentSettings LoadInstrumentSettings();
void SaveInstrumentSettings(const InstrumentSettings& kept);
