#include "windows/JournalAmendments.h"

#include "texts/Terms.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QDialogButtonBox* Buttons(QDialog* dialog, const QString& ok) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(ok);
    buttons->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("JournalAmendments", "Скасувати"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

QComboBox* Choice(QWidget* parent, const QString& name, const QStringList& items,
                  const QString& current) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(items);
    combo->setEditText(current);
    combo->setMinimumContentsLength(24);
    return combo;
}

QLineEdit* Line(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(name);
    return edit;
}

// The record in one line: when it was made, its machine and part now.
QString Heading(const JournalRecord& r) {
    return QCoreApplication::translate("JournalAmendments",
                                       "Запис від %1: верстат «%2», деталь «%3»")
        .arg(r.LocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm")), r.machine, r.part);
}

} // namespace

CheckedDialog::CheckedDialog(QWidget* parent, const QString& objectName, const QString& title)
    : QDialog(parent) {
    setObjectName(objectName);
    setWindowTitle(title);
    error = new QLabel(this);
    error->setObjectName(QStringLiteral("DialogError"));
    error->setWordWrap(true);
    error->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    error->hide();
}

void CheckedDialog::accept() {
    const QString wrong = check_ ? check_() : QString();
    if (!wrong.isEmpty()) {
        error->setText(wrong);
        error->show();
        return;
    }
    QDialog::accept();
}

bool AskCorrection(QWidget* parent, JournalDatabase& db, const JournalRecord& record) {
    CheckedDialog dialog(parent, QStringLiteral("CorrectDialog"),
                         QCoreApplication::translate("JournalAmendments", "Виправити запис"));
    auto* form = new QFormLayout(&dialog);
    form->addRow(new QLabel(Heading(record), &dialog));
    auto* machine = Choice(&dialog, QStringLiteral("MachineEdit"),
                           db.Distinct(QStringLiteral("machine")), record.machine);
    auto* part = Choice(&dialog, QStringLiteral("PartEdit"), db.Distinct(QStringLiteral("part")),
                        record.part);
    auto* note = Line(&dialog, QStringLiteral("NoteEdit"), record.note);
    auto* person = Line(&dialog, QStringLiteral("PersonEdit"));
    auto* reason = Line(&dialog, QStringLiteral("ReasonEdit"));
    form->addRow(QCoreApplication::translate("JournalAmendments", "Верстат:"), machine);
    form->addRow(QCoreApplication::translate("JournalAmendments", "Деталь (креслення):"), part);
    form->addRow(QCoreApplication::translate("JournalAmendments", "Примітка:"), note);
    form->addRow(QCoreApplication::translate("JournalAmendments", "Хто виправляє:"), person);
    form->addRow(QCoreApplication::translate("JournalAmendments", "Причина:"), reason);
    form->addRow(dialog.error);
    form->addRow(Buttons(&dialog, QCoreApplication::translate("JournalAmendments", "Виправити")));
    dialog.SetCheck([&] {
        QString error;
        db.Correct(record.id, machine->currentText(), part->currentText(), note->text(),
                   person->text(), reason->text(), QDateTime::currentDateTime(), &error);
        return error;
    });
    return dialog.exec() == QDialog::Accepted;
}

bool AskWithdrawal(QWidget* parent, JournalDatabase& db, const JournalRecord& record) {
    CheckedDialog dialog(parent, QStringLiteral("WithdrawDialog"),
                         QCoreApplication::translate("JournalAmendments", "Відкликати запис"));
    auto* form = new QFormLayout(&dialog);
    form->addRow(new QLabel(Heading(record), &dialog));
    form->addRow(new QLabel(
        QCoreApplication::translate("JournalAmendments",
                                    "Відкликаний запис лишається в журналі, позначений, з "
                                    "причиною й історією."),
        &dialog));
    auto* person = Line(&dialog, QStringLiteral("PersonEdit"));
    auto* reason = Line(&dialog, QStringLiteral("ReasonEdit"));
    reason->setMinimumWidth(320);
    form->addRow(QCoreApplication::translate("JournalAmendments", "Хто відкликає:"), person);
    form->addRow(QCoreApplication::translate("JournalAmendments", "Причина:"), reason);
    form->addRow(dialog.error);
    form->addRow(Buttons(&dialog, QCoreApplication::translate("JournalAmendments", "Відкликати")));
    dialog.SetCheck([&] {
        QString error;
        db.Withdraw(record.id, person->text(), reason->text(), QDateTime::currentDateTime(),
                    &error);
        return error;
    });
    return dialog.exec() == QDialog::Accepted;
}

QStringList HistoryColumns() {
    return {QCoreApplication::translate("JournalAmendments", "Коли"),
            QCoreApplication::translate("JournalAmendments", "Хто"),
            QCoreApplication::translate("JournalAmendments", "Що"),
            Terms::Text(Term::Machine),
            Terms::Text(Term::Part),
            Terms::Text(Term::Note),
            QCoreApplication::translate("JournalAmendments", "Причина")};
}

QList<QStringList> HistoryRows(const JournalRecord& record,
                               const QList<JournalAmendment>& history) {
    const QString format = QStringLiteral("dd.MM.yyyy HH:mm");
    QList<QStringList> rows;
    // As it was made: the values the first amendment replaced, or the values now.
    const bool amended = !history.isEmpty();
    rows.append({record.LocalTime().toString(format), record.person,
                 QCoreApplication::translate("JournalAmendments", "записано"),
                 amended ? history.first().wasMachine : record.machine,
                 amended ? history.first().wasPart : record.part,
                 amended ? history.first().wasNote : record.note, QString()});
    for (const JournalAmendment& a : history) {
        rows.append({a.LocalTime().toString(format), a.person, AmendmentKindWord(a.kind), a.machine,
                     a.part, a.note, a.reason});
    }
    return rows;
}

void ShowHistory(QWidget* parent, const JournalRecord& record,
                 const QList<JournalAmendment>& history) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("HistoryDialog"));
    dialog.setWindowTitle(QCoreApplication::translate("JournalAmendments", "Історія запису"));
    auto* layout = new QVBoxLayout(&dialog);
    QString heading = Heading(record);
    if (record.withdrawn)
        heading += QCoreApplication::translate("JournalAmendments", "\nВідкликано: ") +
                   record.withdrawnReason;
    auto* label = new QLabel(heading, &dialog);
    label->setObjectName(QStringLiteral("HistoryHeading"));
    label->setWordWrap(true);
    layout->addWidget(label);
    const QList<QStringList> rows = HistoryRows(record, history);
    const QStringList columns = HistoryColumns();
    auto* table = new QTableWidget(int(rows.size()), int(columns.size()), &dialog);
    table->setObjectName(QStringLiteral("HistoryTable"));
    table->setHorizontalHeaderLabels(columns);
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < columns.size(); ++c) {
            auto* item = new QTableWidgetItem(rows[r].value(c));
            // What an amendment changed, in bold.
            if (r > 0 && c >= 3 && c <= 5 && rows[r].value(c) != rows[r - 1].value(c)) {
                QFont bold = item->font();
                bold.setBold(true);
                item->setFont(bold);
                item->setToolTip(QCoreApplication::translate("JournalAmendments", "було: %1")
                                     .arg(rows[r - 1].value(c)));
            }
            table->setItem(r, c, item);
        }
    }
    table->resizeColumnsToContents();
    layout->addWidget(table);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    close->button(QDialogButtonBox::Close)
        ->setText(QCoreApplication::translate("JournalAmendments", "Закрити"));
    QObject::connect(close, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(close);
    dialog.resize(820, 280);
    dialog.exec();
}
