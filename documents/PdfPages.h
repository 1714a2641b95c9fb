#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QPagedPaintDevice;

// The one set-up of every document's pages, for a PDF file or a printer alike, and of the PDF
// writer the documents are made with.

// A4 upright with margins of 20 mm on the left, 15 mm at the top and on the right and 12 mm at
// the bottom.
void SetDocumentPages(QPagedPaintDevice& device);

// A PDF made in memory: 300 dots an inch, the document's title, and the program with its version
// as its creator; the fonts the pages use are embedded. `paint` draws the pages on the writer and
// says whether it could; an empty array when it could not.
QByteArray MakePdf(const QString& title, const std::function<bool(QPagedPaintDevice&)>& paint);
