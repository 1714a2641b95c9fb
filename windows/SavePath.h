#pragma once

#include <QList>
#include <QString>

class QWidget;

// One kind of file a save dialog offers: its filter ("PDF (*.pdf)") and suffix ("pdf").
struct SaveKind {
    QString filter;
    QString suffix;
};

// A PDF document.
SaveKind PdfKind();

// Asks where to save, starting at `suggested`, in a dialog carrying `objectName`. The path ends in
// the chosen kind's suffix, and replacing an existing file has been agreed to. Empty when
// cancelled.
QString AskSavePath(QWidget* parent, const QString& title, const QString& objectName,
                    const QString& suggested, const QList<SaveKind>& kinds);
