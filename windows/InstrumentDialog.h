#pragma once

#include "instrument/InstrumentSettings.h"

#include <QDialog>

class InstrumentPort;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

// "Прилад": the serial port of a measuring instrument (from the system's list, or typed: a path
// the list does not show, such as a pseudo-terminal; empty for none), its speed, data bits,
// parity and stop bits and an optional request text. "Перевірити" opens the port with what the
// dialog holds and shows the next reading, or why there is none.
class InstrumentDialog : public QDialog {
    Q_OBJECT
public:
    explicit InstrumentDialog(const InstrumentSettings& settings, QWidget* parent = nullptr);
    ~InstrumentDialog() override;

    // What the dialog holds now.
    InstrumentSettings Settings() const;

    QComboBox* portBox;
    QComboBox* speedBox;
    QComboBox* dataBitsBox;
    QComboBox* parityBox;
    QComboBox* stopBitsBox;
    QLineEdit* requestEdit;
    QPushButton* checkButton;
    QLabel* checkResult;

    // How long "Перевірити" waits for a reading.
    static constexpr int kCheckMilliseconds = 10000;

public slots:
    void Check();
    void accept() override;

private:
    void EndCheck(const QString& result, bool warning);

    InstrumentPort* checking_ = nullptr;
    QTimer* checkTimeout_;
};
