#include "windows/JournalLocationDialog.h"

#include "core/Version.h"
#include "journal/Journal.h"
#include "journal/JournalConnector.h"
#include "windows/Colours.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <optional>

namespace {

// sslmode's choices: libpq's value and what it means to the user; the first leaves it to libpq.
struct SslChoice {
    const char* mode;
    const char* text;
};
constexpr SslChoice kSslChoices[] = {
    {"",
     QT_TRANSLATE_NOOP("JournalLocationDialog", "як вирішить libpq (PGSSLMODE, інакше prefer)")},
    {"disable", QT_TRANSLATE_NOOP("JournalLocationDialog", "disable — без шифрування")},
    {"allow",
     QT_TRANSLATE_NOOP("JournalLocationDialog", "allow — шифрування, якщо сервер вимагає")},
    {"prefer", QT_TRANSLATE_NOOP("JournalLocationDialog", "prefer — шифрування, якщо сервер може")},
    {"require",
     QT_TRANSLATE_NOOP("JournalLocationDialog",
                       "require — лише зашифроване; центр перевіряється, якщо є його файл")},
    {"verify-ca", QT_TRANSLATE_NOOP("JournalLocationDialog",
                                    "verify-ca — сертифікат виданий довіреним центром")},
    {"verify-full",
     QT_TRANSLATE_NOOP("JournalLocationDialog",
                       "verify-full — сертифікат довіреного центру на ім'я сервера")},
};

} // namespace

JournalLocationDialog::JournalLocationDialog(const JournalLocation& location, QWidget* parent)
    : QDialog(parent), file_(location.file) {
    setObjectName(QStringLiteral("JournalLocationDialog"));
    setWindowTitle(tr("Розташування журналу"));
    auto* layout = new QVBoxLayout(this);
    thisComputer = new QRadioButton(tr("на цьому комп'ютері"), this);
    server = new QRadioButton(tr("на сервері"), this);
    thisComputer->setObjectName(QStringLiteral("ThisComputer"));
    server->setObjectName(QStringLiteral("Server"));
    layout->addWidget(thisComputer);
    auto* file = new QLabel(QDir::toNativeSeparators(location.File()), this);
    file->setIndent(24);
    file->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(file);
    layout->addWidget(server);
    serverBox = new QGroupBox(this);
    auto* form = new QFormLayout(serverBox);
    host = new QLineEdit(location.host, serverBox);
    port = new QSpinBox(serverBox);
    port->setRange(1, 65535);
    port->setValue(location.port);
    database = new QLineEdit(location.database, serverBox);
    user = new QLineEdit(location.user, serverBox);
    host->setObjectName(QStringLiteral("HostEdit"));
    port->setObjectName(QStringLiteral("PortEdit"));
    database->setObjectName(QStringLiteral("DatabaseEdit"));
    user->setObjectName(QStringLiteral("UserEdit"));
    form->addRow(tr("Сервер:"), host);
    form->addRow(tr("Порт:"), port);
    form->addRow(tr("База даних:"), database);
    form->addRow(tr("Користувач:"), user);
    auto* password = new QLabel(tr("Пароль програма не зберігає: його дає PostgreSQL "
                                   "з ~/.pgpass або PGPASSWORD."),
                                serverBox);
    password->setWordWrap(true);
    form->addRow(password);

    // TLS: libpq's sslmode and the certificate authorities' file.
    sslMode = new QComboBox(serverBox);
    sslMode->setObjectName(QStringLiteral("SslModeCombo"));
    for (const SslChoice& choice : kSslChoices)
        sslMode->addItem(tr(choice.text), QString::fromLatin1(choice.mode));
    const int known = sslMode->findData(location.sslMode);
    if (known >= 0) {
        sslMode->setCurrentIndex(known);
    } else {
        // A mode this list does not know (a setting edited by hand) is shown as it is, and
        // refused on checking or saving.
        sslMode->addItem(location.sslMode, location.sslMode);
        sslMode->setCurrentIndex(sslMode->count() - 1);
    }
    form->addRow(tr("Шифрування (sslmode):"), sslMode);
    sslRootCert = new QLineEdit(QDir::toNativeSeparators(location.sslRootCert), serverBox);
    sslRootCert->setObjectName(QStringLiteral("SslRootCertEdit"));
    sslRootCert->setPlaceholderText(QStringLiteral("~/.postgresql/root.crt"));
    chooseRootCert = new QPushButton(tr("Вибрати…"), serverBox);
    chooseRootCert->setObjectName(QStringLiteral("ChooseRootCertButton"));
    auto* rootCertRow = new QHBoxLayout;
    rootCertRow->addWidget(sslRootCert, 1);
    rootCertRow->addWidget(chooseRootCert);
    form->addRow(tr("Сертифікати центру (sslrootcert):"), rootCertRow);
    connect(chooseRootCert, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getOpenFileName(
            this, tr("Сертифікати центру сертифікації"), sslRootCert->text(),
            tr("Сертифікати (*.crt *.pem *.cer);;Усі файли (*)"));
        if (!chosen.isEmpty())
            sslRootCert->setText(QDir::toNativeSeparators(chosen));
    });

    checkButton = new QPushButton(tr("Перевірити з'єднання"), serverBox);
    checkButton->setObjectName(QStringLiteral("CheckConnectionButton"));
    checkButton->setAutoDefault(false);
    status = new QLabel(serverBox);
    status->setObjectName(QStringLiteral("ConnectionStatus"));
    status->setWordWrap(true);
    status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    form->addRow(checkButton);
    form->addRow(status);
    connect(checkButton, &QPushButton::clicked, this, [this] { CheckConnection(); });
    layout->addWidget(serverBox);

    (location.kind == JournalLocation::Server ? server : thisComputer)->setChecked(true);
    serverBox->setEnabled(server->isChecked());
    connect(server, &QRadioButton::toggled, serverBox, &QWidget::setEnabled);
    // What was said about the connection no longer holds once a setting changes.
    for (QLineEdit* edit : {host, database, user, sslRootCert})
        connect(edit, &QLineEdit::textEdited, status, &QLabel::clear);
    connect(port, &QSpinBox::valueChanged, status, &QLabel::clear);
    connect(sslMode, &QComboBox::currentIndexChanged, status, &QLabel::clear);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Зберегти"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Скасувати"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &JournalLocationDialog::AcceptLocation);
    layout->addWidget(buttons);
}

JournalLocation JournalLocationDialog::Location() const {
    JournalLocation location;
    location.kind = server->isChecked() ? JournalLocation::Server : JournalLocation::ThisComputer;
    location.file = file_;
    location.host = host->text().trimmed();
    location.port = port->value();
    location.database = database->text().trimmed();
    location.user = user->text().trimmed();
    location.sslMode = sslMode->currentData().toString();
    location.sslRootCert = sslRootCert->text().trimmed();
    return location;
}

QString JournalLocationDialog::Problem() const {
    if (!server->isChecked())
        return QString();
    const JournalLocation location = Location();
    if (location.host.isEmpty() || location.database.isEmpty())
        return tr("Для журналу на сервері вкажіть сервер і базу даних.");
    QString error;
    if (!JournalLocation::CheckTls(location.sslMode, location.sslRootCert, &error))
        return error;
    return QString();
}

bool JournalLocationDialog::CheckConnection() {
    const QString problem = Problem();
    bool ok = false;
    QString text = problem;
    if (problem.isEmpty()) {
        // The server is reached on a thread of its own, at most for the connection's time limit:
        // meanwhile the dialog is painted and answers, saying what it does. Schema version 0: the
        // journal is read, never created or migrated, by a check.
        SetFontColour(status, palette().color(QPalette::WindowText));
        status->setText(tr("Перевірка з'єднання з сервером журналу…"));
        checkButton->setEnabled(false);
        std::optional<ServerAnswer> answer;
        {
            QEventLoop loop;
            JournalConnector connector;
            connector.Start(Location(), 0, [&](const ServerAnswer& a) {
                answer = a;
                loop.quit();
            });
            // The program quitting ends the wait too; the check is then left unfinished.
            loop.exec();
        }
        checkButton->setEnabled(true);
        ok = answer && answer->state == JournalDatabase::State::Ready;
        text = !answer ? tr("Перевірку з'єднання перервано.")
               : ok    ? JournalDatabase::DescribeSecurity(answer->transport)
                       : answer->message;
        if (ok)
            SetFontColour(status, answer->transport.verified
                                      ? ToQColor(clGreen)
                                      : palette().color(QPalette::WindowText));
    }
    if (!ok)
        SetFontColour(status, ToQColor(clRed));
    status->setText(text);
    // A refusal's reason may take several lines: the dialog grows to show all of it.
    if (isVisible())
        resize(width(), qMax(height(), sizeHint().height()));
    return ok;
}

void JournalLocationDialog::AcceptLocation() {
    const QString problem = Problem();
    if (!problem.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kProgramName), problem,
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("JournalMessageBox"));
        box.exec();
        return;
    }
    accept();
}
