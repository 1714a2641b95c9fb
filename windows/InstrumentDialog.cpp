/*
 * Lets the user edit an instrument's settings and try them on a connection of the dialog's own
 * before keeping them. The constructor fills the fields, Settings() reads them back, and accept()
 * and Check() both refuse a speed out of range. A check ends with the first line received, refused
 * or not, with a lost connection, with the timeout or with OK. All of these go through EndCheck(),
 * which closes the trial port and enables the button again. The caller has to release the port
 * beforehand, as the check opens it itself.
 */
#include "windows/InstrumentDialog.h"

#include "core/Calculation.h"
#include "instrument/InstrumentPort.h"
#include "texts/CoreTexts.h"
#include "windows/Colours.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

// Only fills the fields and connects the signals; no port is opened until Check().
InstrumentDialog::InstrumentDialog(const InstrumentSettings& settings, QWidget* parent)
    : QDialog(parent), checkTimeout_(new QTimer(this)) {
    setObjectName(QStringLiteral("InstrumentDialog"));
    setWindowTitle(tr("Прилад"));

    portBox = new QComboBox(this);
    portBox->setObjectName(QStringLiteral("InstrumentPortBox"));
    portBox->setEditable(true);
    // Typed text is used as it is, but Enter does not add it to the list.
    portBox->setInsertPolicy(QComboBox::NoInsert);
    portBox->addItems(InstrumentPort::AvailablePorts());
    // In an editable box this shows the text even if the list lacks it, so the port of an
    // unplugged instrument is not lost.
    portBox->setCurrentText(settings.port);
    portBox->lineEdit()->setPlaceholderText(tr("немає приладу"));
    portBox->setToolTip(
        tr("Порт зі списку або шлях, якого список не показує (наприклад, /dev/pts/5); порожньо — "
           "без приладу"));
    portBox->setMinimumContentsLength(24);

    speedBox = new QComboBox(this);
    speedBox->setObjectName(QStringLiteral("InstrumentSpeedBox"));
    speedBox->setEditable(true);
    speedBox->setInsertPolicy(QComboBox::NoInsert);
    for (const int speed : StandardSpeeds())
        speedBox->addItem(QString::number(speed));
    // The lower limit is 1, not `kMinSpeed`: a speed that is too low can be entered, and accept()
    // or Check() then explains the allowed range.
    speedBox->setValidator(new QIntValidator(1, kMaxSpeed, speedBox));
    speedBox->setCurrentText(QString::number(settings.speed));

    dataBitsBox = new QComboBox(this);
    dataBitsBox->setObjectName(QStringLiteral("InstrumentDataBitsBox"));
    dataBitsBox->addItems({QStringLiteral("7"), QStringLiteral("8")});
    // Anything but 7 is shown as 8. Settings() turns the index back, 0 into 7 and 1 into 8, so the
    // order of the items matters.
    dataBitsBox->setCurrentIndex(settings.dataBits == 7 ? 0 : 1);

    parityBox = new QComboBox(this);
    parityBox->setObjectName(QStringLiteral("InstrumentParityBox"));
    parityBox->addItems({tr("немає"), tr("парна"), tr("непарна")});
    // The index is the enumerator's value, here and in Settings(). The three items must stay in
    // the order of `InstrumentSettings::Parity`; swapping two would silently keep the wrong
    // parity.
    parityBox->setCurrentIndex(int(settings.parity));

    stopBitsBox = new QComboBox(this);
    stopBitsBox->setObjectName(QStringLiteral("InstrumentStopBitsBox"));
    stopBitsBox->addItems({QStringLiteral("1"), QStringLiteral("2")});
    // Anything but 2 is shown as 1, with the same index rule in Settings().
    stopBitsBox->setCurrentIndex(settings.stopBits == 2 ? 1 : 0);

    requestEdit = new QLineEdit(settings.request, this);
    requestEdit->setObjectName(QStringLiteral("InstrumentRequestEdit"));
    requestEdit->setPlaceholderText(tr("порожньо — прилад надсилає покази сам"));
    requestEdit->setToolTip(tr("Текст, яким прилад просять надіслати показ (наприклад, ? або 1); "
                               "надсилається з CR кнопкою «Запит» або клавішею F2"));

    auto* form = new QFormLayout;
    form->addRow(tr("Порт:"), portBox);
    form->addRow(tr("Швидкість, бод:"), speedBox);
    form->addRow(tr("Біти даних:"), dataBitsBox);
    form->addRow(tr("Парність:"), parityBox);
    form->addRow(tr("Стоп-біти:"), stopBitsBox);
    form->addRow(tr("Запит показу:"), requestEdit);

    checkButton = new QPushButton(tr("Перевірити"), this);
    checkButton->setObjectName(QStringLiteral("InstrumentCheckButton"));
    // Otherwise Enter could start a check, as a dialog's push buttons become its default button
    // when focused.
    checkButton->setAutoDefault(false);
    connect(checkButton, &QPushButton::clicked, this, &InstrumentDialog::Check);
    checkResult = new QLabel(this);
    checkResult->setObjectName(QStringLiteral("InstrumentCheckResult"));
    checkResult->setWordWrap(true);
    checkResult->setMinimumWidth(360);
    auto* check = new QHBoxLayout;
    check->addWidget(checkButton);
    check->addWidget(checkResult, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Скасувати"));
    connect(buttons, &QDialogButtonBox::accepted, this, &InstrumentDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &InstrumentDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(check);
    layout->addWidget(buttons);

    // One timeout for each check; EndCheck() stops it when a result comes earlier.
    checkTimeout_->setSingleShot(true);
    checkTimeout_->setInterval(kCheckMilliseconds);
    connect(checkTimeout_, &QTimer::timeout, this, [this] {
        // Whole seconds by integer division: 10000 ms would be shown as 10.
        EndCheck(tr("За %1 с прилад не надіслав жодного рядка").arg(kCheckMilliseconds / 1000),
                 true);
    });
}

InstrumentDialog::~InstrumentDialog() = default;

// Reads the fields as they stand, without judging them; the range of the speed is left to accept()
// and Check().
InstrumentSettings InstrumentDialog::Settings() const {
    InstrumentSettings settings;
    // Blanks around a port are dropped, so a field of blanks counts as no instrument. The request
    // text below is kept exactly, as its blanks may be part of the command.
    settings.port = portBox->currentText().trimmed();
    bool number = false;
    const int speed = speedBox->currentText().toInt(&number);
    // Text that is no number, such as an empty field, becomes 0 and goes through the same
    // comparison with `kMinSpeed` as any other speed.
    settings.speed = number ? speed : 0;
    settings.dataBits = dataBitsBox->currentIndex() == 0 ? 7 : 8;
    settings.parity = InstrumentSettings::Parity(parityBox->currentIndex());
    settings.stopBits = stopBitsBox->currentIndex() == 1 ? 2 : 1;
    settings.request = requestEdit->text();
    return settings;
}

// An empty port is accepted here, unlike in Check(): it is how the user says that there is no
// instrument.
void InstrumentDialog::accept() {
    const InstrumentSettings settings = Settings();
    if (settings.speed < kMinSpeed || settings.speed > kMaxSpeed) {
        EndCheck(tr("Швидкість має бути від %1 до %2 бод").arg(kMinSpeed).arg(kMaxSpeed), true);
        speedBox->setFocus();
        return;
    }
    // Ends a running check but leaves its text. The trial port has to be closed before the dialog
    // returns, because the caller then connects, possibly to the same port.
    EndCheck(checkResult->text(), false);
    QDialog::accept();
}

// Starts a trial with the settings as typed and returns at once; the result comes later through
// the signals or the timeout.
void InstrumentDialog::Check() {
    const InstrumentSettings settings = Settings();
    if (settings.port.isEmpty()) {
        EndCheck(tr("Виберіть або введіть порт"), true);
        return;
    }
    if (settings.speed < kMinSpeed || settings.speed > kMaxSpeed) {
        EndCheck(tr("Швидкість має бути від %1 до %2 бод").arg(kMinSpeed).arg(kMaxSpeed), true);
        return;
    }
    delete checking_;
    checking_ = new InstrumentPort(this);
    checking_->Connect(settings);
    // Looked at before the signals are connected, so a port that cannot be opened is reported
    // once, from here.
    if (checking_->CurrentState() != InstrumentPort::State::Connected) {
        EndCheck(checking_->StateMessage(), true);
        return;
    }
    // Both connections have the dialog as their context object, which lets EndCheck() cut them
    // together with disconnect(this).
    connect(checking_, &InstrumentPort::readingReceived, this,
            [this](const InstrumentReading& reading) {
                EndCheck(reading.ok
                             ? tr("Показ: %1 мм")
                                   .arg(QString::fromStdString(WithDecimalComma(reading.value)))
                             : tr("Відмова: %1").arg(CoreTexts::Text(reading.refusal)),
                         !reading.ok);
            });
    connect(checking_, &InstrumentPort::stateChanged, this,
            [this](InstrumentPort::State state, const QString& message) {
                // A change to Connected is no result; any other state means the trial connection
                // is gone.
                if (state != InstrumentPort::State::Connected)
                    EndCheck(message, true);
            });
    checkResult->setText(settings.request.isEmpty()
                             ? tr("Чекаю на показ: натисніть кнопку передачі на "
                                  "приладі…")
                             : tr("Запит надіслано, чекаю на показ…"));
    // An earlier check may have left the label red.
    SetFontColour(checkResult, palette().color(QPalette::WindowText));
    checkButton->setEnabled(false);
    // The result is not needed: without a request text the check simply waits for the instrument
    // to send by itself.
    checking_->Request();
    checkTimeout_->start();
}

// Also called when no check is running, to show why one was not started; the timer and the port
// are then left with nothing to do.
void InstrumentDialog::EndCheck(const QString& result, bool warning) {
    checkTimeout_->stop();
    if (checking_) {
        // Closed later: its own signal may be the one being delivered.
        checking_->disconnect(this);
        checking_->Disconnect();
        checking_->deleteLater();
        checking_ = nullptr;
    }
    checkButton->setEnabled(true);
    checkResult->setText(result);
    SetFontColour(checkResult, warning ? ToQColor(clRed) : palette().color(QPalette::WindowText));
}
