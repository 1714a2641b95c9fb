#include "windows/SolutionWindow.h"

#include "windows/FollowLanguage.h"

#include "documents/Protocol.h"
#include "texts/CoreTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Takes Ctrl+C from a text that has no selection: the text itself would copy nothing.
class CopyAllFilter : public QObject {
public:
    CopyAllFilter(QObject* parent, std::function<bool()> selectionShown,
                  std::function<QString()> shownText)
        : QObject(parent), hasSelection(std::move(selectionShown)),
          wholeText(std::move(shownText)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool key =
            event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (key && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) && !hasSelection()) {
            if (event->type() == QEvent::KeyPress)
                QApplication::clipboard()->setText(wholeText());
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool()> hasSelection;
    std::function<QString()> wholeText;
};

} // namespace

void CopyAllWhenNothingSelected(QPlainTextEdit* edit, std::function<QString()> wholeText) {
    edit->installEventFilter(new CopyAllFilter(
        edit, [edit] { return edit->textCursor().hasSelection(); }, std::move(wholeText)));
}

void CopyAllWhenNothingSelected(QTextEdit* edit, std::function<QString()> wholeText) {
    edit->installEventFilter(new CopyAllFilter(
        edit, [edit] { return edit->textCursor().hasSelection(); }, std::move(wholeText)));
}

SolutionWindow::SolutionWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SolutionWindow"));
    setModal(false);
    resize(720, 420);
    solutionView = new QTextEdit(this);
    solutionView->setObjectName(QStringLiteral("solutionView"));
    FollowLanguage(this, this, [this] {
        setWindowTitle(tr("Kelvorn. Хід розв'язку"));
        solutionView->setAccessibleName(tr("Хід розв'язку"));
    });
    solutionView->setReadOnly(true);
    solutionView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A read-only document: selectable by mouse and keyboard, but no text cursor drawn.
    solutionView->setCursorWidth(0);
    QFont font = solutionView->font();
    font.setPixelSize(14);
    solutionView->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(solutionView);
    CopyAllWhenNothingSelected(solutionView, [this] { return solutionText; });
}

void SolutionWindow::ShowSolution(const Report& report, bool stale) {
    solutionText = CoreTexts::WorkedText(report);
    const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
    QPalette palette = solutionView->palette();
    palette.setColor(QPalette::Text, stale ? grey : QApplication::palette().color(QPalette::Text));
    solutionView->setPalette(palette);
    const int scroll = solutionView->verticalScrollBar()->value();
    solutionView->setHtml(WorkedSolutionHtml(report, stale ? &grey : nullptr));
    solutionView->verticalScrollBar()->setValue(scroll);
}
