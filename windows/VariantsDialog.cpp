#include "windows/VariantsDialog.h"

#include "documents/VariantSet.h"
#include "texts/CoreTexts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

VariantsDialog::VariantsDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("Варіанти завдань"));
    auto* form = new QFormLayout;

    count = new QSpinBox(this);
    count->setRange(1, variants::kMaxVariants);
    count->setValue(30);
    form->addRow(tr("Кількість варіантів:"), count);

    seed = new QLineEdit(this);
    seed->setText(QString::number(QRandomGenerator::global()->bounded(1, 1000000)));
    seed->setToolTip(tr("Те саме насіння дає ті самі варіанти."));
    form->addRow(tr("Насіння:"), seed);

    codes = new QLineEdit(this);
    QStringList defaults;
    for (const std::string& code : variants::DefaultCodes())
        defaults << QString::fromStdString(code);
    codes->setPlaceholderText(tr("поширені поля допусків від 10 до 120 мм"));
    codes->setToolTip(tr("Позначення через кому, наприклад «40 h11, 25 H7». Без них: ") +
                      defaults.join(QStringLiteral(", ")));
    form->addRow(tr("Позначення креслень:"), codes);

    auto* parts = new QHBoxLayout;
    minParts = new QSpinBox(this);
    maxParts = new QSpinBox(this);
    for (QSpinBox* box : {minParts, maxParts})
        box->setRange(kMinParts, kMaxParts);
    minParts->setValue(kMinParts);
    maxParts->setValue(kMaxParts);
    parts->addWidget(new QLabel(tr("від"), this));
    parts->addWidget(minParts);
    parts->addWidget(new QLabel(tr("до"), this));
    parts->addWidget(maxParts);
    parts->addStretch();
    form->addRow(tr("Пробних деталей:"), parts);

    const char* const kinds[] = {QT_TR_NOOP("Частка, де не виконується умова якості:"),
                                 QT_TR_NOOP("Частка, де не виконується умова точності:"),
                                 QT_TR_NOOP("Частка, де не виконуються обидві умови:"),
                                 QT_TR_NOOP("Частка, де обидві умови виконуються:")};
    for (int i = 0; i < variants::kFailingKinds; ++i) {
        mix[std::size_t(i)] = new QSpinBox(this);
        mix[std::size_t(i)]->setRange(0, 1000);
        mix[std::size_t(i)]->setValue(1);
        form->addRow(tr(kinds[i]), mix[std::size_t(i)]);
    }

    auto* where = new QHBoxLayout;
    folder = new QLineEdit(this);
    browse = new QPushButton(tr("Огляд…"), this);
    where->addWidget(folder);
    where->addWidget(browse);
    form->addRow(tr("Тека:"), where);
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen = QFileDialog::getExistingDirectory(
            this, tr("Тека для варіантів"),
            folder->text().isEmpty() ? QDir::homePath() : folder->text());
        if (!chosen.isEmpty())
            folder->setText(QDir::toNativeSeparators(chosen));
    });

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Скласти"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Скасувати"));
    connect(buttons, &QDialogButtonBox::accepted, this, &VariantsDialog::Make);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

std::optional<variants::Options> VariantsDialog::Options(QString* error) const {
    variants::Options options;
    options.count = count->value();
    if (!ReadSeed(seed->text(), options.seed, error))
        return std::nullopt;
    if (!codes->text().trimmed().isEmpty() &&
        !ReadVariantCodes(codes->text(), options.codes, error))
        return std::nullopt;
    options.minParts = minParts->value();
    options.maxParts = maxParts->value();
    for (int i = 0; i < variants::kFailingKinds; ++i)
        options.mix[std::size_t(i)] = mix[std::size_t(i)]->value();
    const Message refusal = variants::CheckOptions(options);
    if (!refusal.empty()) {
        if (error)
            *error = CoreTexts::Text(refusal);
        return std::nullopt;
    }
    return options;
}

bool VariantsDialog::Write(QString* error) {
    const std::optional<variants::Options> options = Options(error);
    if (!options)
        return false;
    if (folder->text().trimmed().isEmpty()) {
        if (error)
            *error = tr("Виберіть теку для варіантів.");
        return false;
    }
    return WriteVariantSet(*options, QDir::fromNativeSeparators(folder->text().trimmed()), nullptr,
                           error);
}

void VariantsDialog::Make() {
    QString error;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool written = Write(&error);
    QApplication::restoreOverrideCursor();
    if (!written) {
        QMessageBox::warning(this, windowTitle(), error);
        return;
    }
    QMessageBox::information(
        this, windowTitle(),
        tr("Варіантів: %1, насіння: %2. У теці «%3» записано файли вхідних даних і "
           "завдання (variant-NN), відповіді (key.pdf, key.csv) і список групи "
           "(class.csv).")
            .arg(count->value())
            .arg(seed->text().trimmed(), folder->text().trimmed()));
    accept();
}
