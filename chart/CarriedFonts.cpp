/*
 * Carries the program's own font faces into Qt under a private family name. Each face is read from
 * the resources, its name table is patched in memory, and the patched bytes go to QFontDatabase.
 * The patch overwrites text in place, so it depends on the old and new names being equally long.
 */
#include "chart/CarriedFonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QResource>
#include <QtEndian>

namespace {

// Liberation is a reserved font name: a face renamed for the program's own use does not carry it.
const QString kCarriedFamily = QStringLiteral("Kelvorn Carried");
// Both names have 15 characters, so each takes 15 bytes in a Macintosh record and 30 in a UTF-16
// one.
const QString kOriginalFamily = QStringLiteral("Liberation Sans");

// Does no bounds check: the caller must first make sure that two bytes exist at this position.
quint16 U16(const QByteArray& data, qsizetype at) {
    return qFromBigEndian<quint16>(data.constData() + at);
}

quint32 U32(const QByteArray& data, qsizetype at) {
    return qFromBigEndian<quint32>(data.constData() + at);
}

// A name record's text in its encoding: UTF-16 big-endian for the Unicode and Windows platforms,
// one byte a character (here ASCII) for the Macintosh one.
QByteArray Encoded(const QString& text, quint16 platform) {
    if (platform == 1)
        return text.toLatin1();
    QByteArray bytes(text.size() * 2, '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        qToBigEndian<quint16>(text.at(i).unicode(), bytes.data() + 2 * i);
    return bytes;
}

} // namespace

QByteArray RenamedFontFamily(QByteArray font, const QString& from, const QString& to) {
    // With equal lengths no offset or table size in the font has to change. The 12 bytes are the
    // header before the table directory.
    if (from.size() != to.size() || font.size() < 12)
        return font;
    const quint16 tables = U16(font, 4);
    if (font.size() < 12 + 16 * qsizetype(tables))
        return font;
    for (quint16 t = 0; t < tables; ++t) {
        const qsizetype entry = 12 + 16 * qsizetype(t);
        if (font.mid(entry, 4) != "name")
            continue;
        const qsizetype offset = U32(font, entry + 8);
        const qsizetype length = U32(font, entry + 12);
        if (offset + length > font.size() || length < 6)
            return font;
        const quint16 count = U16(font, offset + 2);
        const qsizetype strings = offset + U16(font, offset + 4);
        if (6 + 12 * qsizetype(count) > length)
            return font;
        for (quint16 r = 0; r < count; ++r) {
            const qsizetype record = offset + 6 + 12 * qsizetype(r);
            const quint16 platform = U16(font, record);
            const quint16 nameId = U16(font, record + 6);
            const qsizetype size = U16(font, record + 8);
            const qsizetype at = strings + U16(font, record + 10);
            // Name 1 is the family and 16 the typographic family. A record whose text would run
            // past the table is skipped.
            if ((nameId != 1 && nameId != 16) || at + size > offset + length)
                continue;
            const QByteArray old = Encoded(from, platform);
            // Records may share the same stored text; once the first has renamed it, the others no
            // longer match and need no change.
            if (font.mid(at, size) == old)
                font.replace(at, size, Encoded(to, platform));
        }
        // The table's checksum in the directory: the sum of its big-endian words.
        quint32 sum = 0;
        // A last word cut short is padded with zeros: a length of 6 gives two words, the second
        // holding two real bytes.
        for (qsizetype i = 0; i < length; i += 4) {
            char word[4] = {0, 0, 0, 0};
            for (qsizetype k = 0; k < 4 && i + k < length; ++k)
                word[k] = font.at(offset + i + k);
            sum += qFromBigEndian<quint32>(word);
        }
        qToBigEndian<quint32>(sum, font.data() + entry + 4);
        return font;
    }
    return font;
}

QString CarriedFontFamily() {
    return kCarriedFamily;
}

bool RegisterCarriedFonts() {
    // The static result is computed on the first call only, so a failure is remembered too and not
    // retried.
    static const bool all = [] {
        bool ok = true;
        for (const char* file :
             {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
              ":/fonts/LiberationSans-Italic.ttf", ":/fonts/LiberationSans-BoldItalic.ttf"}) {
            QFile carried(QString::fromLatin1(file));
            const QByteArray data =
                carried.open(QIODevice::ReadOnly) ? carried.readAll() : QByteArray();
            const int id = QFontDatabase::addApplicationFontFromData(
                RenamedFontFamily(data, kOriginalFamily, kCarriedFamily));
            // A face that loads but kept its old name also counts as a failure; the remaining
            // faces are still registered.
            if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(kCarriedFamily))
                ok = false;
        }
        return ok;
    }();
    return all;
}
