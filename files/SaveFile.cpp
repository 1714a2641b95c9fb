#include "files/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

QString WriteFailureText(const QString& path, const QString& reason) {
    return QCoreApplication::translate("SaveFile", "«%1»: не вдається записати файл (%2)")
        .arg(path, reason);
}

bool WriteFileSafely(const QString& path, const QByteArray& bytes, QString* message) {
    QSaveFile file(path);
    // Unbuffered, so that every write reaches the system at once and its failure is seen here:
    // a buffered last write that fails on a full disk would otherwise surface only inside
    // commit(), which does not always refuse to replace the old file then.
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    if (ok) {
        qint64 done = 0;
        while (ok && done < bytes.size()) {
            const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
            ok = written > 0;
            done += qMax<qint64>(written, 0);
        }
        ok = ok && file.flush() && file.error() == QFileDevice::NoError;
        if (!ok) {
            const QString reason = file.errorString();
            file.cancelWriting();
            if (message)
                *message = WriteFailureText(path, reason);
            return false;
        }
        ok = file.commit();
    }
    if (!ok && message)
        *message = WriteFailureText(path, file.errorString());
    return ok;
}

namespace {

QString CanonicalPath(const QString& path) {
    const QFileInfo info(path);
    if (info.exists())
        return info.canonicalFilePath();
    const QString folder = info.absoluteDir().canonicalPath();
    return folder.isEmpty() ? info.absoluteFilePath() : QDir(folder).filePath(info.fileName());
}

} // namespace

bool SameFile(const QString& a, const QString& b) {
    return CanonicalPath(a) == CanonicalPath(b);
}
