/*
 * Offers the report on screen as a PDF file or a print preview through two actions added to the
 * parent window. The results window's reportChanged signal leads to Update, which enables both
 * actions only for a complete report that is not stale. Saving passes SaveProtocolTo to
 * SaveThroughDialog as the function that writes; printing paints the report, chart and details
 * gathered before the preview opens.
 */
#include "windows/ProtocolActions.h"

#include "texts/Terms.h"
#include "windows/FollowLanguage.h"

#include "core/Version.h"
#include "documents/Protocol.h"
#include "files/InputFile.h"
#include "windows/JournalActions.h"
#include "windows/ResultsWindow.h"
#include "windows/SavePath.h"

#include <QAction>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>

ProtocolActions::ProtocolActions(ResultsWindow* resultsWindow, QWidget* parentWindow,
                                 std::function<QString()> inputFileName)
    : QObject(parentWindow), results(resultsWindow), window(parentWindow),
      inputFile(std::move(inputFileName)) {
    // Both actions must exist before the language callback and Update, which use them without a
    // null check.
    saveAction = new QAction(this);
    printAction = new QAction(this);
    FollowLanguage(window, this, [this] {
        saveAction->setText(tr("Зберегти протокол (PDF)…"));
        printAction->setText(tr("Друкувати протокол…"));
    });
    printAction->setShortcut(QKeySequence::Print);
    for (QAction* action : {saveAction, printAction}) {
        // A QAction's shortcut works only once the action belongs to a widget, so both are added
        // to the window itself.
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    connect(saveAction, &QAction::triggered, this, &ProtocolActions::SaveProtocol);
    connect(printAction, &QAction::triggered, this, &ProtocolActions::PrintProtocol);
    connect(results, &ResultsWindow::reportChanged, this, &ProtocolActions::Update);
    // A new QAction starts enabled, so the state is set here without waiting for the first
    // reportChanged.
    Update();
}

void ProtocolActions::Update() {
    const bool calculated = results && results->CurrentReport().complete && !results->IsStale();
    saveAction->setEnabled(calculated);
    printAction->setEnabled(calculated);
}

ProtocolInfo ProtocolActions::Info() const {
    ProtocolInfo info{QDateTime::currentDateTime(), inputFile()};
    // The machine, part and note, when the run on screen was recorded in the journal.
    const auto* journal = window->findChild<JournalActions*>(QStringLiteral("JournalActions"));
    // Without a journal object of that name under the window, or with no recorded run, these three
    // fields keep their defaults.
    if (journal && journal->Recorded()) {
        info.machine = journal->Recorded()->machine;
        info.part = journal->Recorded()->part;
        info.note = journal->Recorded()->note;
    }
    return info;
}

bool ProtocolActions::SaveProtocolTo(const QString& path) {
    if (!results)
        return false;
    QString error;
    // The false result makes SaveThroughDialog ask for a path again once the message is closed.
    if (!WriteProtocolPdf(results->CurrentReport(), Info(), path, &error)) {
        QMessageBox::warning(window, QString::fromLatin1(kProgramName), error);
        return false;
    }
    return true;
}

void ProtocolActions::SaveProtocol() {
    if (!saveAction->isEnabled())
        return;
    // Beside the input file and named after it, or "протокол.pdf" where documents are saved.
    const QString file = inputFile();
    QString suggested;
    if (file.isEmpty()) {
        suggested = ProtocolFileName();
    } else {
        const QFileInfo info(file);
        QString base = info.fileName();
        // Only the first matching suffix is cut, so "shaft.json" is offered as "shaft.pdf"; a name
        // with neither suffix keeps its ending and gets ".pdf" after it.
        for (const QString& suffix :
             {QString::fromLatin1(kInputFileSuffix), QStringLiteral(".json")}) {
            if (base.endsWith(suffix)) {
                base.chop(suffix.size());
                break;
            }
        }
        suggested = info.absolutePath() + QLatin1Char('/') + base + QStringLiteral(".pdf");
    }
    SaveThroughDialog(window, tr("Зберегти протокол (PDF)"), QStringLiteral("SaveProtocolDialog"),
                      suggested, {PdfKind()},
                      [this](const QString& path) { return SaveProtocolTo(path); });
}

void ProtocolActions::PrintProtocol() {
    if (!printAction->isEnabled() || !results)
        return;
    // A copy, so the preview keeps painting this run whatever the results window holds later.
    const Report report = results->CurrentReport();
    QImage chart;
    try {
        chart = ProtocolChart(report.record, report.surfaceKind);
    } catch (const std::exception& e) {
        QMessageBox::warning(window, QString::fromLatin1(kProgramName),
                             Terms::ChartNotDrawn(QString::fromUtf8(e.what())));
        return;
    }
    const ProtocolInfo info = Info();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(tr("Протокол налагодження"));
    QPrintPreviewDialog preview(&printer, window);
    preview.setWindowTitle(tr("Друкувати протокол"));
    // The preview may ask for painting many times, for instance after a page setting changes. The
    // captured references stay valid because exec returns only when the preview is closed.
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&](QPrinter* target) { PaintProtocol(*target, report, chart, info); });
    preview.exec();
}
