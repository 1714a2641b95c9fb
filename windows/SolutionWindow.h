#pragma once

#include "core/Report.h"

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QTextEdit;

// The worked solution of the last run: a scrollable, selectable text with its formulas set as in
// the protocol. Ctrl+C copies the selection, or the whole solution as the report writes it when
// nothing is selected.
class SolutionWindow : public QDialog {
    Q_OBJECT
public:
    explicit SolutionWindow(QWidget* parent = nullptr);

    QTextEdit* solutionView;

    // Shows the worked solution of a report; the solution of inputs changed since is shown in the
    // results window's grey.
    void ShowSolution(const Report& report, bool stale);

private:
    QString solutionText;
};

// Makes Ctrl+C in a read-only text copy `wholeText()` as plain text when nothing is selected there;
// a selection is copied as usual.
void CopyAllWhenNothingSelected(QPlainTextEdit* edit, std::function<QString()> wholeText);
void CopyAllWhenNothingSelected(QTextEdit* edit, std::function<QString()> wholeText);
