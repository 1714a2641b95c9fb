#include "windows/LimitsDialog.h"

#include "core/LimitsNotation.h"
#include "texts/CoreTexts.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* ValueLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

LimitsDialog::LimitsDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LimitsDialog"));
    setWindowTitle(tr("Межі за позначенням"));

    field = new QLineEdit(this);
    field->setObjectName(QStringLiteral("LimitsField"));
    field->setPlaceholderText(QStringLiteral("40 h11, Ø25 H7, 40 -0,16"));
    field->setAccessibleName(tr("Позначення з креслення"));
    field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 34);

    codeValue = ValueLabel(this, "LimitsCode");
    kindValue = ValueLabel(this, "LimitsKind");
    gradeValue = ValueLabel(this, "LimitsGrade");
    deviationsValue = ValueLabel(this, "LimitsDeviations");
    limitsValue = ValueLabel(this, "LimitsLimits");
    refusal = ValueLabel(this, "LimitsRefusal");
    refusal->setWordWrap(true);
    QPalette palette = refusal->palette();
    palette.setColor(QPalette::WindowText, QColor(176, 0, 0));
    refusal->setPalette(palette);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("LimitsOk"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Позначення з креслення:"), field);
    form->addRow(tr("Прочитано як:"), codeValue);
    form->addRow(tr("Вид:"), kindValue);
    form->addRow(tr("Квалітет, допуск:"), gradeValue);
    form->addRow(tr("Відхилення:"), deviationsValue);
    form->addRow(tr("Межі:"), limitsValue);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(refusal);
    layout->addStretch(1);
    layout->addWidget(buttons);

    connect(field, &QLineEdit::textChanged, this, &LimitsDialog::Update);
    field->setFocus();
    Update();
    // Room for the longest refusal without the dialog changing its size as the user types.
    refusal->setMinimumHeight(refusal->fontMetrics().lineSpacing() * 2);
    setFixedSize(sizeHint());
}

void LimitsDialog::Update() {
    const LimitsReading reading = ReadDrawingLimits(field->text().toStdString());
    limits_ = reading.limits;
    const bool typed = !field->text().trimmed().isEmpty();
    LimitsDescription description;
    if (limits_)
        description = DescribeLimits(*limits_);
    // The code with the letters it was read as: "40 Н7" typed in Cyrillic shows "40 H7".
    codeValue->setText(limits_
                           ? (description.code.empty() ? QStringLiteral("—")
                                                       : QString::fromStdString(description.code))
                           : QString());
    kindValue->setText(limits_ ? (description.kind.empty() ? QStringLiteral("—")
                                                           : CoreTexts::Text(description.kind))
                               : QString());
    gradeValue->setText(CoreTexts::Text(description.grade));
    deviationsValue->setText(CoreTexts::Text(description.deviations));
    limitsValue->setText(CoreTexts::Text(description.limits));
    refusal->setText(limits_ || !typed ? QString() : CoreTexts::Text(reading.error));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(limits_.has_value());
}
