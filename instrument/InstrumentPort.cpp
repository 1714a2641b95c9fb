#include "instrument/InstrumentPort.h"

#include <QTimer>

#ifndef KELVORN_NO_SERIAL_PORT
#include <QSerialPort>
#include <QSerialPortInfo>
#endif

namespace {

constexpr int kRetryMilliseconds = 1000;

} // namespace

InstrumentPort::InstrumentPort(QObject* parent) : QObject(parent), retry_(new QTimer(this)) {
    retry_->setInterval(kRetryMilliseconds);
    connect(retry_, &QTimer::timeout, this, &InstrumentPort::Retry);
#ifndef KELVORN_NO_SERIAL_PORT
    port_ = new QSerialPort(this);
    connect(port_, &QSerialPort::readyRead, this, &InstrumentPort::ReadBytes);
    connect(port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // A cable pulled out (or the other end of a pseudo-terminal gone) shows as a resource
        // error, or as a failed read or write; the system's reason then says nothing more.
        if (port_->isOpen() &&
            (error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
             error == QSerialPort::WriteError)) {
            Lost();
        }
    });
#endif
}

InstrumentPort::~InstrumentPort() = default;

bool InstrumentPort::Supported() {
#ifdef KELVORN_NO_SERIAL_PORT
    return false;
#else
    return true;
#endif
}

QStringList InstrumentPort::AvailablePorts() {
    QStringList names;
#ifndef KELVORN_NO_SERIAL_PORT
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        names << info.portName();
    names.sort();
#endif
    return names;
}

int InstrumentPort::RetryInterval() const {
    return retry_->interval();
}

void InstrumentPort::SetRetryInterval(int milliseconds) {
    retry_->setInterval(milliseconds);
}

void InstrumentPort::Connect(const InstrumentSettings& settings) {
    Disconnect();
    settings_ = settings;
    if (settings_.port.isEmpty())
        return;
    wasConnected_ = false;
    if (!Open())
        retry_->start();
}

void InstrumentPort::Disconnect() {
    retry_->stop();
#ifndef KELVORN_NO_SERIAL_PORT
    if (port_->isOpen())
        port_->close();
#endif
    reader_.Clear();
    settings_ = InstrumentSettings();
    SetState(State::Off, NotConnectedText());
}

QString InstrumentPort::NotConnectedText() {
    return tr("Прилад не під'єднано");
}

bool InstrumentPort::Open() {
#ifdef KELVORN_NO_SERIAL_PORT
    SetState(State::Waiting, tr("Прилад: ця збірка програми не має підтримки послідовних портів"));
    return false;
#else
    port_->setPortName(settings_.port);
    const bool opened =
        port_->open(QIODevice::ReadWrite) && port_->setBaudRate(settings_.speed) &&
        port_->setDataBits(settings_.dataBits == 7 ? QSerialPort::Data7 : QSerialPort::Data8) &&
        port_->setParity(
            settings_.parity == InstrumentSettings::Parity::Even  ? QSerialPort::EvenParity
            : settings_.parity == InstrumentSettings::Parity::Odd ? QSerialPort::OddParity
                                                                  : QSerialPort::NoParity) &&
        port_->setStopBits(settings_.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
        port_->setFlowControl(QSerialPort::NoFlowControl);
    if (!opened) {
        const QString why = port_->errorString();
        if (port_->isOpen())
            port_->close();
        SetState(State::Waiting, tr("Прилад недоступний: %1 (%2). Під'єднайте його — програма "
                                    "під'єднається сама.")
                                     .arg(settings_.port, why));
        return false;
    }
    port_->clear();
    reader_.Clear();
    SetState(State::Connected,
             (wasConnected_ ? tr("Прилад знову під'єднано: %1") : tr("Прилад під'єднано: %1"))
                 .arg(settings_.Describe()));
    wasConnected_ = true;
    return true;
#endif
}

void InstrumentPort::ReadBytes() {
#ifndef KELVORN_NO_SERIAL_PORT
    const QByteArray bytes = port_->readAll();
    for (const InstrumentReading& reading :
         reader_.Feed(std::string_view(bytes.constData(), std::size_t(bytes.size())))) {
        emit readingReceived(reading);
        // A receiver may have turned the connection off or changed it.
        if (state_ != State::Connected)
            return;
    }
#endif
}

void InstrumentPort::Lost() {
#ifndef KELVORN_NO_SERIAL_PORT
    // Closed later: the port's own signal is still being delivered.
    QTimer::singleShot(0, this, [this] {
        if (state_ == State::Waiting && port_->isOpen())
            port_->close();
    });
#endif
    reader_.Clear();
    SetState(State::Waiting, tr("Прилад від'єднано (%1): під'єднайте кабель — програма "
                                "під'єднається сама")
                                 .arg(settings_.port));
    retry_->start();
}

void InstrumentPort::Retry() {
#ifndef KELVORN_NO_SERIAL_PORT
    if (port_->isOpen())
        port_->close();
#endif
    if (Open())
        retry_->stop();
}

bool InstrumentPort::Request() {
#ifdef KELVORN_NO_SERIAL_PORT
    return false;
#else
    if (state_ != State::Connected || settings_.request.isEmpty())
        return false;
    port_->write(settings_.request.toUtf8() + '\r');
    return true;
#endif
}

void InstrumentPort::SetState(State state, const QString& message) {
    if (state == state_ && message == message_)
        return;
    const bool lostAgain = state == State::Waiting && state_ == State::Waiting;
    state_ = state;
    // While waiting, a retry that fails for the reason already said keeps the first message:
    // "unplugged" stays until the instrument is back.
    if (lostAgain)
        return;
    message_ = message;
    emit stateChanged(state, message);
}
