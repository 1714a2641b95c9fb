// The one set-up of the documents' pages and of their PDF writer: A4 upright with the margins,
// 300 dots an inch, the title and the program as the creator; nothing when the pages fail.

#include "core/Version.h"
#include "documents/PdfPages.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QtTest>

class TestPdfPages : public QObject {
    Q_OBJECT
private slots:
    void pagesAreA4WithTheMargins() {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                                         QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter));
        SetDocumentPages(writer);
        const QPageLayout layout = writer.pageLayout();
        QCOMPARE(layout.pageSize().id(), QPageSize::A4);
        QCOMPARE(layout.orientation(), QPageLayout::Portrait);
        QCOMPARE(layout.units(), QPageLayout::Millimeter);
        QCOMPARE(layout.margins(), QMarginsF(20, 15, 15, 12));
    }

    void writerIsSetUp() {
        QString title, creator;
        int resolution = 0;
        const QByteArray pdf = MakePdf(QStringLiteral("Протокол"), [&](QPagedPaintDevice& device) {
            auto* writer = dynamic_cast<QPdfWriter*>(&device);
            if (!writer)
                return false;
            title = writer->title();
            creator = writer->creator();
            resolution = writer->resolution();
            QPainter painter(&device);
            painter.drawLine(0, 0, 100, 100);
            return painter.end();
        });
        QVERIFY(pdf.startsWith("%PDF-"));
        QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        QCOMPARE(title, QStringLiteral("Протокол"));
        QCOMPARE(creator, QStringLiteral("%1 %2").arg(QString::fromLatin1(kProgramName),
                                                      QString::fromLatin1(kProgramVersion)));
        QCOMPARE(resolution, 300);
    }

    void failedPagesMakeNothing() {
        bool painted = false;
        const QByteArray pdf = MakePdf(QStringLiteral("x"), [&](QPagedPaintDevice&) {
            painted = true;
            return false;
        });
        QVERIFY(painted);
        QVERIFY(pdf.isEmpty());
    }
};

QTEST_MAIN(TestPdfPages)
#include "test_pdf_pages.moc"
