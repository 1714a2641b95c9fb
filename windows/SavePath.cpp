/*
 * Asks where to save a document and has the caller's function write it. SaveThroughDialog repeats
 * AskSavePath until a write succeeds or no path comes back; an empty path stands for a cancelled
 * choice. After a successful write the folder goes into the settings, where SaveFolder finds it
 * for the next name offered without a folder.
 */
#include "windows/SavePath.h"

#include "core/Version.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

namespace {

const QString kSaveFolderKey = QStringLiteral("documents/last_folder");

// Reading and writing the remembered folder both open the store here, so they use the same one.
QSettings Settings() {
    return QSettings(QString::fromLatin1(kProgramName), QString::fromLatin1(kProgramName));
}

// A folder since deleted or a path to a file gives false as well, which sends callers to their
// fallback.
bool IsFolder(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

bool ConfirmReplace(QWidget* parent, const QString& path) {
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(kProgramName),
                    QCoreApplication::translate("SavePath", "«%1» вже існує. Замінити його?")
                        .arg(QFileInfo(path).fileName()),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("ReplaceFileBox"));
    // Only the captions change; the buttons keep their standard codes, so the result can still be
    // compared with Yes.
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("SavePath", "Замінити"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("SavePath", "Скасувати"));
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString ProtocolFileName() {
    return QCoreApplication::translate("SavePath", "протокол.pdf");
}

SaveKind PdfKind() {
    return {QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")};
}

// Tries the remembered folder, then the documents folder, then the home folder, taking the first
// of the former two that exists.
QString SaveFolder() {
    QString remembered = Settings().value(kSaveFolderKey).toString();
    if (IsFolder(remembered))
        return remembered;
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (IsFolder(documents))
        return documents;
    return QDir::homePath();
}

// Takes the saved file's path, not a folder: "/docs/a.pdf" stores "/docs".
void RememberSaveFolder(const QString& path) {
    Settings().setValue(kSaveFolderKey, QFileInfo(path).absolutePath());
}

bool SaveThroughDialog(QWidget* parent, const QString& title, const QString& objectName,
                       const QString& suggested, const QList<SaveKind>& kinds,
                       const std::function<bool(const QString& path)>& write) {
    QString start = suggested;
    for (;;) {
        const QString path = AskSavePath(parent, title, objectName, start, kinds);
        if (path.isEmpty())
            return false;
        if (write(path)) {
            // Remembered only after a successful write, so a folder that refused the file does not
            // become the next start.
            RememberSaveFolder(path);
            return true;
        }
        // The failure has said why; the same name is offered again, in a folder that exists.
        start = IsFolder(QFileInfo(path).absolutePath()) ? path : QFileInfo(path).fileName();
    }
}

QString AskSavePath(QWidget* parent, const QString& title, const QString& objectName,
                    const QString& suggested, const QList<SaveKind>& kinds) {
    QStringList filters;
    for (const SaveKind& kind : kinds)
        filters << kind.filter;
    QFileDialog dialog(parent, title, QString(), filters.join(QStringLiteral(";;")));
    dialog.setObjectName(objectName);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto kindOf = [&kinds](const QString& filter) {
        for (const SaveKind& kind : kinds) {
            if (kind.filter == filter)
                return kind;
        }
        // An unknown filter falls back to the first kind; with an empty list, value(0) gives a
        // default-built one instead of failing.
        return kinds.value(0);
    };
    // A name typed without the suffix gets it in the dialog, whose question about replacing a
    // file then sees the name that will be written.
    dialog.setDefaultSuffix(kinds.value(0).suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(kindOf(filter).suffix);
    });
    // A bare name starts where documents were last saved; a whole path where it says.
    const bool bare = !suggested.contains(QLatin1Char('/'));
    const QString folder = bare ? SaveFolder() : QFileInfo(suggested).absolutePath();
    // A whole path whose folder is gone also starts in SaveFolder(), still with its file name.
    dialog.setDirectory(IsFolder(folder) ? folder : SaveFolder());
    dialog.selectFile(bare ? suggested : QFileInfo(suggested).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().constFirst();
    // The suffix of any offered kind is accepted, whichever filter is chosen and in either case:
    // "a.PDF" is returned unchanged.
    for (const SaveKind& kind : kinds) {
        if (path.endsWith(QLatin1Char('.') + kind.suffix, Qt::CaseInsensitive))
            return path;
    }
    // A name with a suffix of its own ("b.txt"): the kind's suffix is added, and replacing is
    // asked anew.
    path += QLatin1Char('.') + kindOf(dialog.selectedNameFilter()).suffix;
    // The dialog could ask only about "b.txt", while "b.txt.pdf" is what would be replaced.
    // Declining returns an empty path, which ends SaveThroughDialog without writing.
    if (QFileInfo::exists(path) && !ConfirmReplace(parent, path))
        return {};
    return path;
}
