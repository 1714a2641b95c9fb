#pragma once

#include "journal/JournalLocation.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// "Розташування журналу": this computer's file, or a workshop's PostgreSQL server with its TLS
// settings (sslmode, sslrootcert). "Перевірити з'єднання" connects without changing the journal
// and says whether the connection is encrypted and whether the server's certificate was verified,
// or why the server refused. "Зберегти" accepts only a location the program can use.
class JournalLocationDialog : public QDialog {
    Q_OBJECT
public:
    explicit JournalLocationDialog(const JournalLocation& location, QWidget* parent = nullptr);

    // The location the controls show.
    JournalLocation Location() const;
    // Connects to the server the controls show and tells how in the status line; returns whether
    // the connection was made. A location that cannot be used is told there too. The connection
    // is made on a thread of its own: the dialog goes on answering while the server is waited for.
    bool CheckConnection();

    QRadioButton* thisComputer;
    QRadioButton* server;
    QGroupBox* serverBox;
    QLineEdit* host;
    QSpinBox* port;
    QLineEdit* database;
    QLineEdit* user;
    QComboBox* sslMode;
    QLineEdit* sslRootCert;
    QPushButton* chooseRootCert;
    QPushButton* checkButton;
    QLabel* status;

private:
    // Why the controls' location cannot be used, or empty.
    QString Problem() const;
    void AcceptLocation();

    QString file_;
};
