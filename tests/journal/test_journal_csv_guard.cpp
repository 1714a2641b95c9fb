// The journal's CSV export guards every typed text (machine, part, person, note, the reason of a
// withdrawal) so that a spreadsheet reads it back as the very text: checked on many random texts
// made of what a spreadsheet reads as a formula or a value (formula starts, digits of any script
// and plane, signs, separators, quotes, line ends, truth values). For each text: the line splits
// into its 22 fields by the CSV rules; the cell comes back as the text, or as "'" and the text; and
// the apostrophe is there exactly when the text starts as a formula or an error value, holds a
// character that is a number in any script, or is a truth value. How LibreOffice Calc really reads
// such cells is test_journal_csv_libreoffice's.

#include "journal/JournalExport.h"
#include "journal/JournalRecord.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// The pieces random texts are made of.
const QStringList& Pieces() {
    static const QStringList pieces{
        "=",      "+",      "-",    "@",   "#",  "\t",      "\r",  "\n",        " ",
        "\u00A0", "\"",     "'",    ";",   ",",  ".",       ":",   "%",         "/",
        "(",      ")",      "$",    "₴",   "€",  "e",       "E",   "0",         "7",
        "12",     "٣",      "½",    "²",   "Ⅻ",  "①",       "𝟘",   "𑁧",         "a",
        "Z",      "Вал",    "ж",    "І",   "ї",  "«",       "»",   "ІСТИНА",    "хибність",
        "TRUE",   "False",  "грн",  "лют", "PM", "SUM(A1)", "N/A", "HYPERLINK", "—",
        "−",      "\u200B", "🙂",
    };
    return pieces;
}

QString RandomText(QRandomGenerator& random) {
    QString text;
    const int pieces = int(random.bounded(0, 7));
    for (int i = 0; i < pieces; ++i)
        text += Pieces()[int(random.bounded(qsizetype(Pieces().size())))];
    // Now and then a truth value alone, with blanks around it.
    if (random.bounded(12) == 0)
        text = QStringLiteral("  ") + (random.bounded(2) ? "true" : "Хибність") + " ";
    return text;
}

// A CSV line split into its cells: ';' between fields, a quoted field holds anything with its
// quotes doubled.
QStringList Cells(const QString& line) {
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell += c;
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ';') {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell;
    return cells;
}

// Whether a spreadsheet may take the text for a formula or a value: a formula's or an error
// value's start (or a tab or carriage return before them), a character of any script that is a
// number (whole code points: digits beyond the first plane too), or a truth value.
bool NeedsGuard(const QString& text) {
    if (!text.isEmpty() && QStringLiteral("=+-@#\t\r").contains(text.front()))
        return true;
    for (const char32_t c : text.toUcs4()) {
        const QChar::Category category = QChar::category(c);
        if (category == QChar::Number_DecimalDigit || category == QChar::Number_Letter ||
            category == QChar::Number_Other)
            return true;
    }
    const QString word = text.trimmed().toUpper();
    return word == QStringLiteral("TRUE") || word == QStringLiteral("FALSE") ||
           word == QStringLiteral("ІСТИНА") || word == QStringLiteral("ХИБНІСТЬ");
}

} // namespace

class TestJournalCsvGuard : public QObject {
    Q_OBJECT

private slots:
    void typedTextsComeBack_data() {
        QTest::addColumn<quint32>("seed");
        for (const quint32 seed : {1u, 2u, 46u, 2026u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void typedTextsComeBack() {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        const int typedColumns[] = {2, 3, 4, 16, 20}; // machine, part, person, note, reason
        for (int n = 0; n < 2000; ++n) {
            JournalRecord r;
            r.recordedAtMs = 1772344800000;
            r.utcOffset = 7200;
            r.programVersion = QStringLiteral("1.1.0");
            r.id = QStringLiteral("0190a1b2-c3d4-7e5f-8a9b-0c1d2e3f4a5b");
            QString texts[5];
            for (QString& text : texts)
                text = RandomText(random);
            r.machine = texts[0];
            r.part = texts[1];
            r.person = texts[2];
            r.note = texts[3];
            r.withdrawn = !texts[4].isEmpty();
            r.withdrawnReason = texts[4];
            const QString line = CsvLine(r);
            const QStringList cells = Cells(line);
            const QString context =
                QStringLiteral("seed %1, text %2: %3").arg(seed).arg(n).arg(line);
            QVERIFY2(cells.size() == 22, qPrintable(context));
            for (int k = 0; k < 5; ++k) {
                const QString& text = texts[k];
                const QString& cell = cells[typedColumns[k]];
                const QString expected = NeedsGuard(text) ? QLatin1Char('\'') + text : text;
                QVERIFY2(cell == expected, qPrintable(context + QStringLiteral(" — cell «") + cell +
                                                      QStringLiteral("», expected «") + expected +
                                                      QStringLiteral("»")));
            }
        }
    }

    // The texts that need no guard stay as they are, and the header is not guarded.
    void plainTextsUnchanged() {
        JournalRecord r;
        r.machine = QStringLiteral("Токарний «Вектор»");
        r.person = QStringLiteral("Петренко І. В.");
        r.note = QStringLiteral("вал, чистова");
        const QStringList cells = Cells(CsvLine(r));
        QCOMPARE(cells[2], r.machine);
        QCOMPARE(cells[4], r.person);
        QCOMPARE(cells[16], r.note);
        QCOMPARE(Cells(CsvHeader()).size(), 22);
    }
};

QTEST_GUILESS_MAIN(TestJournalCsvGuard)
#include "test_journal_csv_guard.moc"
