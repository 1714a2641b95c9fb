#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// One kind of file a save dialog offers: its filter ("PDF (*.pdf)") and suffix ("pdf").
struct SaveKind {
    QString filter;
    QString suffix;
};

// A PDF document.
SaveKind PdfKind();

// Where a save dialog for a document starts: the folder a document was last saved in (kept in the
// settings) while it exists, else the system's documents folder when it exists (a desktop in
// another language may name it otherwise, or have none), else the home folder.
QString SaveFolder();
// Keeps the folder of a document just saved for the next save dialog.
void RememberSaveFolder(const QString& path);

// Whether the user agrees to replace the existing file at `path` (a question naming the file,
// "Скасувати" chosen unless the user picks "Замінити").
bool ConfirmReplace(QWidget* parent, const QString& path);

// The name a protocol is offered under when nothing else names it: "протокол.pdf".
QString ProtocolFileName();

// Asks where to save, starting at `suggested` (a bare file name goes into SaveFolder()), in a
// dialog carrying `objectName`. The path ends in the chosen kind's suffix, and replacing an
// existing file has been agreed to. Empty when cancelled.
QString AskSavePath(QWidget* parent, const QString& title, const QString& objectName,
                    const QString& suggested, const QList<SaveKind>& kinds);

// Asks where to save and writes there with `write`, which says why itself when it fails; then the
// dialog opens again at the name that failed, so that the user can choose another place and loses
// nothing. A written path's folder is remembered. False when the user cancels.
bool SaveThroughDialog(QWidget* parent, const QString& title, const QString& objectName,
                       const QString& suggested, const QList<SaveKind>& kinds,
                       const std::function<bool(const QString& path)>& write);
