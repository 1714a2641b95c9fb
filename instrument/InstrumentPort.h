#pragma once

#include "core/InstrumentReading.h"
#include "instrument/InstrumentSettings.h"

#include <QObject>
#include <QString>
#include <QStringList>

class QSerialPort;
class QTimer;

// The connection to a measuring instrument on a serial port: opens the port with the settings,
// cuts what it sends into lines and hands on each reading or refusal. A port that cannot be
// opened, or an instrument unplugged while connected, is said once and tried again by a timer
// until it is back; then the connection goes on by itself.
class InstrumentPort : public QObject {
    Q_OBJECT
public:
    enum class State {
        Off,       // no instrument set
        Connected, // the port is open
        Waiting,   // the port is set but absent or refused: tried again every RetryInterval()
    };

    explicit InstrumentPort(QObject* parent = nullptr);
    ~InstrumentPort() override;

    // Opens the port with the settings (closing any other first); with no port, turns off.
    void Connect(const InstrumentSettings& settings);
    void Disconnect();

    State CurrentState() const { return state_; }
    // What the state means for the user ("Прилад під'єднано: …", why it waits).
    QString StateMessage() const { return message_; }
    const InstrumentSettings& Settings() const { return settings_; }

    // Sends the request text with a CR. False (nothing sent) without a request text or while
    // not connected.
    bool Request();

    int RetryInterval() const;
    void SetRetryInterval(int milliseconds);

    // The serial ports the system lists now, by name ("ttyUSB0", "COM3"). Pseudo-terminals are
    // not listed: they are typed as paths.
    static QStringList AvailablePorts();
    // The state message of a turned-off instrument: "Прилад не під'єднано".
    static QString NotConnectedText();
    // Whether this build can open serial ports at all.
    static bool Supported();

signals:
    void readingReceived(const InstrumentReading& reading);
    void stateChanged(InstrumentPort::State state, const QString& message);

private:
    bool Open();
    void ReadBytes();
    void Lost();
    void Retry();
    void SetState(State state, const QString& message);

    InstrumentSettings settings_;
    QSerialPort* port_ = nullptr;
    QTimer* retry_;
    InstrumentLineReader reader_;
    State state_ = State::Off;
    QString message_;
    bool wasConnected_ = false;
};
