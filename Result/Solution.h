#pragma once

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QTextEdit;

// The worked solution of the last run: a scrollable, selectable text. Ctrl+C copies the selection,
// or the whole solution when nothing is selected, as plain text.
class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget* parent = nullptr);

    QPlainTextEdit* Memo_rozvyazok;

    // Shows the text (UTF-8 lines); a stale solution is shown in grey.
    void ShowSolution(const QString& text, bool stale);

private:
    QString solutionText;
};

// Makes Ctrl+C in a read-only text copy `wholeText()` as plain text when nothing is selected there;
// a selection is copied as usual.
void CopyAllWhenNothingSelected(QPlainTextEdit* edit, std::function<QString()> wholeText);
void CopyAllWhenNothingSelected(QTextEdit* edit, std::function<QString()> wholeText);
