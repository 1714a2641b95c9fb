// The journal's CSV export as a Ukrainian user gets it in LibreOffice Calc: runs recorded by the
// program itself, exported with --journal-export, opened by LibreOffice headless with the CSV
// import filter in the Ukrainian locale (language 1058) and converted to flat ODS, whose cells are
// read back: their types, values and texts against the same records' JSON Lines export.
// LibreOffice (Debian's libreoffice-calc-nogui) is installed by scripts/install-deps.sh
// --with-checks; without it the test fails, it does not skip.

#include "journal/Journal.h"
#include "journal/JournalExport.h"
#include "journal/JournalRecord.h"
#include "tests/journal/JournalTestData.h"
#include "tests/support/PinnedLanguage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One cell of the converted sheet.
struct Cell {
    QString type; // office:value-type: "float", "date", "time", "string", ... or empty
    QString value;
    QString dateValue;
    QString formula;
    QString text; // its paragraphs, joined by line ends
};
using Sheet = QList<QList<Cell>>;

const QString kTable = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
const QString kOffice = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
const QString kText = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

// A text element's content with its spaces (<text:s text:c="n"/>), tabs and line breaks.
QString ReadText(QXmlStreamReader& xml) {
    QString text;
    for (;;) {
        xml.readNext();
        if (xml.atEnd() ||
            (xml.isEndElement() && xml.namespaceUri() == kText && xml.name() == QLatin1String("p")))
            return text;
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement() && xml.namespaceUri() == kText) {
            if (xml.name() == QLatin1String("s"))
                text += QString(qMax(1, xml.attributes().value(kText, "c").toInt()), ' ');
            else if (xml.name() == QLatin1String("tab"))
                text += QLatin1Char('\t');
            else if (xml.name() == QLatin1String("line-break"))
                text += QLatin1Char('\n');
        }
    }
}

// The first table of a flat ODS file, trailing empty cells and rows left out.
Sheet ReadFods(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = path + ": " + file.errorString();
        return {};
    }
    QXmlStreamReader xml(&file);
    Sheet sheet;
    bool inTable = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.namespaceUri() == kTable &&
            xml.name() == QLatin1String("table"))
            break;
        if (!xml.isStartElement())
            continue;
        if (xml.namespaceUri() == kTable && xml.name() == QLatin1String("table")) {
            inTable = true;
        } else if (inTable && xml.namespaceUri() == kTable &&
                   xml.name() == QLatin1String("table-row")) {
            sheet.append(QList<Cell>());
        } else if (inTable && xml.namespaceUri() == kTable &&
                   (xml.name() == QLatin1String("table-cell") ||
                    xml.name() == QLatin1String("covered-table-cell"))) {
            const QXmlStreamAttributes a = xml.attributes();
            Cell cell;
            cell.type = a.value(kOffice, "value-type").toString();
            cell.value = a.value(kOffice, "value").toString();
            cell.dateValue = a.value(kOffice, "date-value").toString();
            cell.formula = a.value(kTable, "formula").toString();
            const int repeated = qMax(1, a.value(kTable, "number-columns-repeated").toInt());
            while (!(xml.isEndElement() && xml.namespaceUri() == kTable &&
                     (xml.name() == QLatin1String("table-cell") ||
                      xml.name() == QLatin1String("covered-table-cell"))) &&
                   !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.namespaceUri() == kText &&
                    xml.name() == QLatin1String("p"))
                    cell.text +=
                        (cell.text.isEmpty() ? QString() : QStringLiteral("\n")) + ReadText(xml);
            }
            const bool empty = cell.type.isEmpty() && cell.text.isEmpty();
            if (!empty || repeated < 100)
                for (int k = 0; k < repeated; ++k)
                    sheet.last().append(cell);
        }
    }
    if (xml.hasError())
        *error = path + ": " + xml.errorString();
    for (QList<Cell>& row : sheet)
        while (!row.isEmpty() && row.last().type.isEmpty() && row.last().text.isEmpty())
            row.removeLast();
    while (!sheet.isEmpty() && sheet.last().isEmpty())
        sheet.removeLast();
    return sheet;
}

// A CSV line's fields: ';' between them, quoted with doubled quotes (the header has no line ends).
QStringList CsvFields(const QString& line) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"') && quoted && i + 1 < line.size() && line.at(i + 1) == '"') {
            field += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == QLatin1Char(';') && !quoted) {
            fields.append(field);
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field);
    return fields;
}

// The columns of numbers (0-based), with their keys in the JSON Lines export.
const QList<QPair<int, QString>> kNumberColumns{{5, "d_nm"},    {6, "d_nb"},    {7, "d_ser"},
                                                {8, "d_nalag"}, {9, "t_nalag"}, {10, "delta"},
                                                {14, "cp"},     {15, "cpk"}};

QString ColumnName(int column) {
    return QString(QChar('A' + column));
}

// A run recorded by the program: the typed texts, and the cells LibreOffice must show for them
// (a text the spreadsheet would run as a formula or read as a number or a date is exported with
// an apostrophe before it, which stays in the cell).
struct TypedRun {
    QString person, machine, part, note;
    QString personCell, machineCell, partCell, noteCell;
};

const QString kNote = QStringLiteral("Ґрунтовна перевірка: різець Т15К6, їжак і ще щось; «лапки»");
const TypedRun kRuns[] = {
    {"Оператор", "Токарний №3", "Вал 40", kNote, "Оператор", "'Токарний №3", "'Вал 40",
     "'" + kNote},
    {"=1+2", "Токарний \"Вектор\"; 16К20", "=СУМ(1;2)+1", "@примітка", "'=1+2",
     "'Токарний \"Вектор\"; 16К20", "'=СУМ(1;2)+1", "'@примітка"},
    {"Петренко І. В.", "Токарний №3", "Вал 40", kNote, "Петренко І. В.", "'Токарний №3", "'Вал 40",
     "'" + kNote},
    {"ІСТИНА", "007", "8.01.05", "(3)", "'ІСТИНА", "'007", "'8.01.05", "'(3)"},
};

// Typed texts that LibreOffice Calc reads as a number, a date, a time, a percentage, an amount, a
// truth value or an error value in the Ukrainian or the English locale.
const char* const kValueLike[] = {
    // Dates with month names, Ukrainian (genitive, nominative, short) and English.
    "12 січня 2024",
    "15 лют",
    "1 берез. 2024",
    "березень 2024",
    "3 травня",
    "лютий 15",
    "12 January 2024",
    "15 Feb",
    "Feb 15",
    "March 2024",
    "1-Jan-24",
    "Jan-24",
    // Dates and times in digits.
    "8.01.05",
    "2024-01-12",
    "12/01/2024",
    "1/2",
    "10:30",
    "10:30:15",
    "10 PM",
    "10:30 am",
    "10 AM",
    "11:30 PM",
    "2024-01-12 10:30",
    "12.01",
    // Numbers, signs, exponents, percentages, fractions.
    "007",
    "(3)",
    "1e5",
    "1E-3",
    "50%",
    "5 %",
    "1 1/2",
    "0,5",
    "1 000",
    "1,5e3",
    "٣",
    // Currency words and signs.
    "5 грн.",
    "5 грн",
    "₴5",
    "5 ₴",
    "$5",
    "5 $",
    "€5",
    "5 €",
    "5,00 грн",
    "-5 грн.",
    "5 UAH",
    "USD 5",
    // Truth values and error values.
    "ІСТИНА",
    "хибність",
    "TRUE",
    "False",
    "#N/A",
    "#DIV/0!",
};
// Words with no digit: they stay exactly as typed, with no apostrophe.
const char* const kPlainWords[] = {
    "січня", "лют", "PM", "грн", "Вал", "Петренко І. В.", "Токарний «Вектор»", "ЄС", "Істина?",
};

} // namespace

class TestJournalCsvLibreOffice : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString soffice_;

    // `locale`: the program's Ukrainian, or for LibreOffice one that every system has (with a
    // locale that is not installed, it cannot open a file whose name is not ASCII); the language it
    // reads the CSV in comes from the import filter's options.
    QProcessEnvironment Environment(const QString& locale) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        env.remove("QT_QPA_PLATFORM");
        env.insert("LC_ALL", locale);
        // Two hours ahead of UTC in winter: the offset column is not "+00:00".
        env.insert("TZ", "Europe/Kyiv");
        // Nothing of the user's: settings, data (the default journal) and LibreOffice's home.
        env.insert("HOME", dir_.filePath("home"));
        env.insert("XDG_CONFIG_HOME", dir_.filePath("config"));
        env.insert("XDG_DATA_HOME", dir_.filePath("data"));
        env.insert("XDG_CACHE_HOME", dir_.filePath("cache"));
        return env;
    }

    // Runs a program to its end within `seconds`; its status, or a message in `output`.
    int Run(const QString& program, const QStringList& arguments, int seconds, QString* output) {
        QProcess process;
        process.setProcessEnvironment(
            Environment(program == soffice_ ? QStringLiteral("C.UTF-8") : "uk_UA.UTF-8"));
        process.setProcessChannelMode(QProcess::MergedChannels);
        // The program in Ukrainian, whatever the machine's languages.
        process.start(program, program == soffice_ ? arguments : PinnedLanguage(arguments));
        if (!process.waitForFinished(seconds * 1000)) {
            process.kill();
            process.waitForFinished(5000);
            *output = QStringLiteral("%1 did not finish in %2 s: %3")
                          .arg(program)
                          .arg(seconds)
                          .arg(QString::fromUtf8(process.readAll()));
            return -1;
        }
        *output = QString::fromUtf8(process.readAll());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    }

    QString Journal() const { return dir_.filePath("journal.sqlite"); }

    QString Input(const QString& name, InputFileData data) {
        const QString path = dir_.filePath(name);
        SaveInputFile(path, data, nullptr);
        return path;
    }

private slots:
    void initTestCase() {
        soffice_ = QStandardPaths::findExecutable("soffice");
        if (soffice_.isEmpty())
            QFAIL("soffice is not installed (Debian's libreoffice-calc-nogui, which "
                  "scripts/install-deps.sh --with-checks installs): the CSV export cannot be "
                  "checked");
        QVERIFY(dir_.isValid());
        dir_.setAutoRemove(qEnvironmentVariableIsEmpty("KELVORN_KEEP_TEMP"));
        QVERIFY(QDir().mkpath(dir_.filePath("home")));
    }

    void csvOpensInLibreOfficeCalc() {
        // Runs recorded by the program: the example, a failing set-up, one of ten parts and one
        // of seven.
        QStringList files{QStringLiteral(KELVORN_EXAMPLE)};
        const InputFileData inputs[] = {SampleInputs(6), SampleInputs(3, 10), SampleInputs(1, 7)};
        for (const InputFileData& data : inputs) {
            InputFileData typed = data;
            typed.user = kRuns[files.size()].person;
            files.append(Input(QStringLiteral("%1.kelvorn.json").arg(files.size()), typed));
        }
        QString output;
        for (int i = 0; i < files.size(); ++i)
            QVERIFY2(Run(KELVORN_PROGRAM,
                         {"--batch", files[i], "--record", "--machine", kRuns[i].machine, "--part",
                          kRuns[i].part, "--note", kRuns[i].note, "--journal", Journal()},
                         60, &output) == 0,
                     qPrintable(output));

        const QString csv = dir_.filePath("журнал.csv");
        const QString jsonl = dir_.filePath("журнал.jsonl");
        for (const QString& out : {csv, jsonl}) {
            QCOMPARE(Run(KELVORN_PROGRAM, {"--journal-export", out, "--journal", Journal()}, 60,
                         &output),
                     0);
            QVERIFY2(output.contains("Вивантажено записів: 4"), qPrintable(output));
        }
        QFile lines(jsonl);
        QVERIFY(lines.open(QIODevice::ReadOnly));
        QList<QJsonObject> records;
        for (const QByteArray& line : lines.readAll().trimmed().split('\n'))
            records.append(QJsonDocument::fromJson(line).object());
        QCOMPARE(records.size(), 4);

        // LibreOffice writes at most 15 significant digits into the file it converts to; what it
        // holds is checked by rows of formulas appended to a copy of the CSV: each takes the
        // exported cell minus the JSON's value at 17 significant digits, exactly (RAWSUBTRACT
        // rounds nothing away), which must be 0. (A formula in a CSV file separates its arguments
        // with ',' whatever the locale.)
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QByteArray check = bytes;
        const int firstCheckRow = int(records.size()) + 2; // 1-based, after the header and records
        for (int i = 0; i < records.size(); ++i) {
            QStringList fields;
            for (const auto& [column, key] : kNumberColumns) {
                const QJsonValue v = records[i].value(key);
                fields.append(v.isNull()
                                  ? QString()
                                  : QString::number(v.toDouble(), 'g', 17).replace('.', ','));
            }
            for (int k = 0; k < kNumberColumns.size(); ++k)
                fields.append(records[i].value(kNumberColumns[k].second).isNull()
                                  ? QString()
                                  : QStringLiteral("=RAWSUBTRACT(%1%2,%3%4)")
                                        .arg(ColumnName(kNumberColumns[k].first))
                                        .arg(i + 2)
                                        .arg(ColumnName(k))
                                        .arg(firstCheckRow + i));
            check += fields.join(';').toUtf8() + "\r\n";
        }
        const QString checkCsv = dir_.filePath("digits.csv");
        QFile checkFile(checkCsv);
        QVERIFY(checkFile.open(QIODevice::WriteOnly));
        QCOMPARE(checkFile.write(check), check.size());
        checkFile.close();

        // As a Ukrainian user opens it: ';' between fields, '"' around texts, UTF-8 (76), from
        // line 1, the Ukrainian locale (1058) for numbers and dates; everything else as
        // LibreOffice's defaults have it (formulas evaluated, quoted numbers read as numbers).
        const QString converted = dir_.filePath("converted");
        const QElapsedTimer timer = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        const int status =
            Run(soffice_,
                {"--headless", "--norestore", "--nologo",
                 "-env:UserInstallation=" +
                     QUrl::fromLocalFile(dir_.filePath("lo-profile")).toString(QUrl::FullyEncoded),
                 "--infilter=CSV:59,34,76,1,,1058", "--convert-to", "fods", "--outdir", converted,
                 csv, checkCsv},
                180, &output);
        qInfo("LibreOffice converted the two files in %.1f s", timer.elapsed() / 1000.0);
        QVERIFY2(status == 0, qPrintable(output));
        QString error;
        const Sheet sheet = ReadFods(converted + "/журнал.fods", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error + "\n" + output));
        const Sheet digits = ReadFods(converted + "/digits.fods", &error);
        QVERIFY2(error.isEmpty(), qPrintable(error + "\n" + output));

        // The headers as written, every one a text.
        const QString text = QString::fromUtf8(bytes.mid(3));
        const QStringList header = CsvFields(text.left(text.indexOf("\r\n")));
        QCOMPARE(header.size(), 22);
        QCOMPARE(header.at(7), QStringLiteral("D̄"));
        QCOMPARE(sheet.size(), 1 + records.size());
        QCOMPARE(sheet[0].size(), header.size());
        for (int c = 0; c < header.size(); ++c) {
            QCOMPARE(sheet[0][c].type, QStringLiteral("string"));
            QCOMPARE(sheet[0][c].text, header.at(c));
        }

        for (int i = 0; i < records.size(); ++i) {
            const QJsonObject& r = records[i];
            const QList<Cell>& row = sheet[i + 1];
            QVERIFY(row.size() >= 18);
            for (const Cell& cell : row)
                QVERIFY2(cell.formula.isEmpty(), qPrintable(cell.formula));
            const auto isText = [&](int column, const QString& expected) {
                const Cell& cell = row.value(column);
                if (cell.type != QLatin1String("string") || cell.text != expected)
                    qWarning("row %d, column %d: %s «%s», not the text «%s»", i + 2, column + 1,
                             qPrintable(cell.type), qPrintable(cell.text), qPrintable(expected));
                return cell.type == QLatin1String("string") && cell.text == expected;
            };

            // The date and time: a date of the recording computer's local time, to the second.
            QCOMPARE(row[0].type, QStringLiteral("date"));
            // (LibreOffice leaves out the time of a moment at midnight.)
            const QString date = row[0].dateValue;
            QCOMPARE(date.size() == 10 ? date + "T00:00:00" : date,
                     r.value("recorded_at").toString().left(19));
            const int offset = r.value("utc_offset").toInt();
            QVERIFY(offset == 7200 || offset == 10800); // Kyiv's winter or summer time
            QVERIFY(isText(1, QStringLiteral("UTC+0%1:00").arg(offset / 3600)));
            const TypedRun& typed = kRuns[i];
            QCOMPARE(r.value("person").toString(), typed.person);
            QCOMPARE(r.value("machine").toString(), typed.machine);
            QCOMPARE(r.value("note").toString(), typed.note);
            QVERIFY(isText(2, typed.machineCell));
            QVERIFY(isText(3, typed.partCell));
            QVERIFY(isText(4, typed.personCell));
            // After the columns it always had: not withdrawn, no reason, no amendments.
            QVERIFY(isText(19, QStringLiteral("ні")));
            QVERIFY(row.value(20).type.isEmpty());
            QCOMPARE(row.value(21).type, QStringLiteral("float"));
            QCOMPARE(row.value(21).value, QStringLiteral("0"));

            // Numbers as numbers: LibreOffice's 15 digits of each, and in the check rows every
            // digit.
            for (const auto& [column, key] : kNumberColumns) {
                const QJsonValue v = r.value(key);
                if (v.isNull()) {
                    QVERIFY(row.value(column).type.isEmpty());
                    continue;
                }
                QCOMPARE(row[column].type, QStringLiteral("float"));
                QCOMPARE(row[column].value.toDouble(),
                         QString::number(v.toDouble(), 'g', 15).toDouble());
            }
            const QList<Cell>& differences = digits.value(firstCheckRow - 1 + i);
            for (int k = 0; k < kNumberColumns.size(); ++k) {
                if (r.value(kNumberColumns[k].second).isNull())
                    continue;
                const Cell& difference = differences.value(kNumberColumns.size() + k);
                QVERIFY2(difference.formula.contains("RAWSUBTRACT"),
                         qPrintable(difference.formula));
                QVERIFY2(
                    difference.type == QLatin1String("float") &&
                        difference.value == QLatin1String("0"),
                    qPrintable(QStringLiteral("%1 of row %2: %3 − %4 = %5")
                                   .arg(kNumberColumns[k].second)
                                   .arg(i + 2)
                                   .arg(row.value(kNumberColumns[k].first).value)
                                   .arg(r.value(kNumberColumns[k].second).toDouble(), 0, 'g', 17)
                                   .arg(difference.value)));
            }
            QCOMPARE(digits.value(i + 1).value(7).text, row[7].text);

            QVERIFY(isText(11, QualityWord(r.value("quality_pass").toBool())));
            QVERIFY(isText(12, AccuracyWord(r.value("accuracy_pass").toBool())));
            QVERIFY(isText(13, r.value("accepted").toBool() ? "так" : "ні"));
            QVERIFY(isText(16, typed.noteCell));
            QVERIFY(isText(17, "Kelvorn " + r.value("program_version").toString()));
            QVERIFY(isText(18, r.value("id").toString()));
        }
        // The failing set-up is there: its verdicts are not those of the example.
        QVERIFY(!records[1].value("quality_pass").toBool());
        QVERIFY(records[0].value("quality_pass").toBool());
    }

    // Every value-like typed text comes back as the text typed, in the Ukrainian locale and in
    // the English ones: in each of the four typed columns a text cell, with at most the
    // apostrophe before it that guards it; plain words without one. Records are written straight
    // into a journal and exported by the same function as --journal-export.
    void valueLikeTextsStayTexts() {
        JournalDatabase db;
        const QString journal = dir_.filePath("value-like.sqlite");
        QVERIFY2(db.OpenFile(journal), qPrintable(db.Message()));
        QHash<QString, QString> typedById;
        QSet<QString> plain;
        QStringList texts;
        for (const char* typed : kValueLike)
            texts.append(QString::fromUtf8(typed));
        for (const char* typed : kPlainWords) {
            texts.append(QString::fromUtf8(typed));
            plain.insert(texts.last());
        }
        for (int i = 0; i < texts.size(); ++i) {
            const QString& text = texts[i];
            JournalRecord record = SampleRecord(i, text, text, SampleTime(i), text);
            record.person = text;
            QVERIFY(db.Insert(record));
            typedById.insert(record.id, text);
        }
        const QString csv = dir_.filePath("value-like.csv");
        QString error;
        QCOMPARE(ExportJournal(db, JournalFilter(), csv, &error), qint64(typedById.size()));
        db.Close();

        // Ukrainian (1058), English of the United States (1033) and of Britain (2057).
        for (const QString& language : QStringList{"1058", "1033", "2057"}) {
            const QString converted = dir_.filePath("value-like-" + language);
            QString output;
            const int status = Run(
                soffice_,
                {"--headless", "--norestore", "--nologo",
                 "-env:UserInstallation=" +
                     QUrl::fromLocalFile(dir_.filePath("lo-profile")).toString(QUrl::FullyEncoded),
                 "--infilter=CSV:59,34,76,1,," + language, "--convert-to", "fods", "--outdir",
                 converted, csv},
                180, &output);
            QVERIFY2(status == 0, qPrintable(output));
            const Sheet sheet = ReadFods(converted + "/value-like.fods", &error);
            QVERIFY2(error.isEmpty(), qPrintable(error + "\n" + output));
            QCOMPARE(sheet.size(), 1 + typedById.size());
            QStringList wrong;
            for (int r = 1; r < sheet.size(); ++r) {
                const QList<Cell>& row = sheet[r];
                const QString typed = typedById.value(row.value(18).text);
                QVERIFY2(!typed.isEmpty(), qPrintable(row.value(18).text));
                const bool word = plain.contains(typed);
                for (int column : {2, 3, 4, 16}) {
                    const Cell& cell = row.value(column);
                    const QString shown =
                        cell.text.startsWith('\'') && !word ? cell.text.mid(1) : cell.text;
                    if (cell.type != QLatin1String("string") || shown != typed ||
                        !cell.formula.isEmpty())
                        wrong.append(QStringLiteral("«%1» in column %2: %3 «%4»")
                                         .arg(typed)
                                         .arg(column + 1)
                                         .arg(cell.type, cell.text));
                }
            }
            QVERIFY2(wrong.isEmpty(),
                     qPrintable("language " + language + ":\n" + wrong.join('\n')));
        }
    }
};

QTEST_GUILESS_MAIN(TestJournalCsvLibreOffice)
#include "test_journal_csv_libreoffice.moc"
