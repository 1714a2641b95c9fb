#include "cli/VariantsCommand.h"

#include "cli/Batch.h"

#include <QCoreApplication>
#include <QDir>

int RunVariants(const variants::Options& options, const QString& folder, std::FILE* out,
                std::FILE* err) {
    QStringList written;
    QString error;
    const bool ok = WriteVariantSet(options, folder, &written, &error);
    for (const QString& path : written)
        std::fprintf(out, "%s\n", QDir::toNativeSeparators(path).toUtf8().constData());
    if (!ok) {
        std::fprintf(err, "%s\n", error.toUtf8().constData());
        std::fflush(out);
        return BatchUsageOrFileError;
    }
    std::fprintf(out, "%s\n",
                 QCoreApplication::translate("VariantsCommand",
                                             "Варіантів: %1, насіння: %2, записано файлів: %3")
                     .arg(options.count)
                     .arg(options.seed)
                     .arg(written.size())
                     .toUtf8()
                     .constData());
    std::fflush(out);
    return BatchComputed;
}
