#include "windows/SavePath.h"

#include "core/Version.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStringList>

SaveKind PdfKind() {
    return {QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")};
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
        return kinds.value(0);
    };
    // A name typed without the suffix gets it in the dialog, whose question about replacing a
    // file then sees the name that will be written.
    dialog.setDefaultSuffix(kinds.value(0).suffix);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(kindOf(filter).suffix);
    });
    dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    QString path = dialog.selectedFiles().constFirst();
    for (const SaveKind& kind : kinds) {
        if (path.endsWith(QLatin1Char('.') + kind.suffix, Qt::CaseInsensitive))
            return path;
    }
    // A name with a suffix of its own ("b.txt"): the kind's suffix is added, and replacing is
    // asked anew.
    path += QLatin1Char('.') + kindOf(dialog.selectedNameFilter()).suffix;
    if (QFileInfo::exists(path) &&
        QMessageBox::question(
            parent, QString::fromLatin1(kProgramName),
            QStringLiteral("«%1» вже існує. Замінити його?").arg(QFileInfo(path).fileName())) !=
            QMessageBox::Yes)
        return {};
    return path;
}
