#include "documents/PdfPages.h"

#include "core/Version.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>

namespace {

constexpr int kPdfResolution = 300; // dots an inch

} // namespace

void SetDocumentPages(QPagedPaintDevice& device) {
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 15, 15, 12), QPageLayout::Millimeter));
}

QByteArray MakePdf(const QString& title, const std::function<bool(QPagedPaintDevice&)>& paint) {
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kPdfResolution);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("%1 %2").arg(QString::fromLatin1(kProgramName),
                                                      QString::fromLatin1(kProgramVersion)));
        if (!paint(writer))
            return {};
    }
    return pdf;
}
