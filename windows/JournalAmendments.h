#pragma once

#include "journal/Journal.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <functional>

class QLabel;

// A dialog whose accepting button first asks `check` what is wrong: a non-empty answer is shown
// in the dialog, in red, and the dialog stays open with everything typed in it.
class CheckedDialog : public QDialog {
public:
    CheckedDialog(QWidget* parent, const QString& objectName, const QString& title);
    void SetCheck(std::function<QString()> check) { check_ = std::move(check); }
    QLabel* error;

    void accept() override;

private:
    std::function<QString()> check_;
};

// "Виправити запис": the record's machine, part and note to correct, who corrects them and why.
// The correction is made in `db` when the dialog is accepted; a refusal is shown in the dialog.
// Returns whether the record was corrected.
bool AskCorrection(QWidget* parent, JournalDatabase& db, const JournalRecord& record);
// "Відкликати запис": who withdraws the record and why (required). Returns whether it was
// withdrawn.
bool AskWithdrawal(QWidget* parent, JournalDatabase& db, const JournalRecord& record);

// The record's history as rows of the history table: the record as it was made, then each
// amendment with what it changed (the columns of HistoryColumns()).
QList<QStringList> HistoryRows(const JournalRecord& record, const QList<JournalAmendment>& history);
QStringList HistoryColumns();
// "Історія запису": the record's history in a table.
void ShowHistory(QWidget* parent, const JournalRecord& record,
                 const QList<JournalAmendment>& history);
