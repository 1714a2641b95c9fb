#include "journal/JournalExport.h"

#include "core/Version.h"
#include "files/SaveFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>

namespace {

QString Quoted(const QString& text) {
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// Whether the spreadsheet might read a typed text as a value and lose what was typed. LibreOffice
// Calc reads far more than plain numbers, each differently by locale: "007" as 7, "8.01.05" as
// 08.01.2005, "(3)" as −3, "12:30" and "10 PM" as times, "12 січня 2024" and "15 лют" as dates,
// "5 грн.", "₴5" and "$5" as amounts, "50%", "1/2", "1e5". So the rule lists none of them: every
// such value holds a digit, and every typed text that holds a digit (of any script: "٣", "½", "²")
// is guarded. The only values without a digit are the truth values.
bool ReadAsValue(const QString& text) {
    static const QRegularExpression digit(QStringLiteral("\\p{N}"));
    static const QStringList truth{QStringLiteral("ІСТИНА"), QStringLiteral("ХИБНІСТЬ"),
                                   QStringLiteral("TRUE"), QStringLiteral("FALSE")};
    return digit.match(text).hasMatch() || truth.contains(text.trimmed(), Qt::CaseInsensitive);
}

// A text the user typed (machine, part, person, note). A spreadsheet takes a cell that starts with
// one of "=+-@" (or a tab or carriage return before them) for a formula: typed as "=...", it must
// come back as text, never run; "#" starts its error values ("#N/A"). Nor may a text turn into a
// value (ReadAsValue). Such a text gets an apostrophe before it, which stays in the cell ("'=...",
// "'007", "'Вал 40"): LibreOffice Calc and Excel both show it. A text without a digit that starts
// with none of these ("Петренко І. В.", "Токарний «Вектор»") is written as it is.
QString TypedText(const QString& text) {
    static const QString formulaStarts = QStringLiteral("=+-@#\t\r");
    if ((!text.isEmpty() && formulaStarts.contains(text.front())) || ReadAsValue(text))
        return Quoted(QLatin1Char('\'') + text);
    return Quoted(text);
}

// A full-precision number as the spreadsheet reads it in the Ukrainian locale: the shortest text
// that reads back to the same double, with a decimal comma and no thousands separator.
QString Number(double value) {
    QString text = QString::number(value, 'g', QLocale::FloatingPointShortest);
    // Spreadsheets read "1e-05" too, but a plain decimal is clearer for the small values here.
    if (text.contains(QLatin1Char('e')) && std::fabs(value) >= 1e-9 && std::fabs(value) < 1e15)
        text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString OptionalNumber(const std::optional<double>& value) {
    return value ? Number(*value) : QString();
}

// "UTC+02:00": a bare "+02:00" would be read by the spreadsheet as the time 02:00 and lose its
// sign.
QString Offset(int seconds) {
    const QChar sign = seconds < 0 ? QLatin1Char('-') : QLatin1Char('+');
    seconds = std::abs(seconds);
    return QStringLiteral("UTC%1%2:%3")
        .arg(sign)
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds % 3600 / 60, 2, 10, QLatin1Char('0'));
}

} // namespace

QString CsvHeader() {
    const QStringList names{QStringLiteral("Дата і час"),
                            QStringLiteral("Зміщення від UTC"),
                            QStringLiteral("Верстат"),
                            QStringLiteral("Деталь"),
                            QStringLiteral("Особа"),
                            QStringLiteral("D нм"),
                            QStringLiteral("D нб"),
                            QStringLiteral("D̄"),
                            QStringLiteral("D налаг"),
                            QStringLiteral("T налаг"),
                            QStringLiteral("Δ"),
                            QStringLiteral("Якість налагоджування"),
                            QStringLiteral("Точність налагоджування"),
                            QStringLiteral("Налагодження прийнято"),
                            QStringLiteral("Cp"),
                            QStringLiteral("Cpk"),
                            QStringLiteral("Примітка"),
                            QStringLiteral("Версія програми"),
                            QStringLiteral("Ідентифікатор"),
                            QStringLiteral("Відкликано"),
                            QStringLiteral("Причина відкликання"),
                            QStringLiteral("Змін запису")};
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(Quoted(name));
    return quoted.join(QLatin1Char(';'));
}

QString CsvLine(const JournalRecord& r) {
    const QStringList fields{
        r.LocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")),
        Quoted(Offset(r.utcOffset)),
        TypedText(r.machine),
        TypedText(r.part),
        TypedText(r.person),
        Number(r.dNm),
        Number(r.dNb),
        Number(r.dSer),
        Number(r.dNalag),
        Number(r.tNalag),
        Number(r.delta),
        Quoted(QualityWord(r.qualityPass, false)),
        Quoted(AccuracyWord(r.accuracyPass, false)),
        Quoted(r.accepted ? QStringLiteral("так") : QStringLiteral("ні")),
        OptionalNumber(r.cp),
        OptionalNumber(r.cpk),
        TypedText(r.note),
        // "Kelvorn 1.1.0", as the protocol's footer has it: a bare "1.1.0" is read as 01.01.2000.
        Quoted(QStringLiteral("%1 %2").arg(QString::fromLatin1(kProgramName), r.programVersion)),
        Quoted(r.id),
        Quoted(r.withdrawn ? QStringLiteral("так") : QStringLiteral("ні")),
        TypedText(r.withdrawnReason),
        QString::number(r.amendments),
    };
    return fields.join(QLatin1Char(';'));
}

QByteArray JsonLine(const JournalRecord& r, const QList<JournalAmendment>& history) {
    QJsonObject json{
        {QStringLiteral("id"), r.id},
        {QStringLiteral("recorded_at"), r.LocalTime().toString(Qt::ISODateWithMs)},
        {QStringLiteral("recorded_at_ms"), double(r.recordedAtMs)},
        {QStringLiteral("utc_offset"), r.utcOffset},
        {QStringLiteral("person"), r.person},
        {QStringLiteral("machine"), r.machine},
        {QStringLiteral("part"), r.part},
        {QStringLiteral("note"), r.note},
        {QStringLiteral("inputs"), QJsonDocument::fromJson(r.inputs).object()},
        {QStringLiteral("d_nm"), r.dNm},
        {QStringLiteral("d_nb"), r.dNb},
        {QStringLiteral("d_ser"), r.dSer},
        {QStringLiteral("d_nalag"), r.dNalag},
        {QStringLiteral("t_nalag"), r.tNalag},
        {QStringLiteral("delta"), r.delta},
        {QStringLiteral("quality_pass"), r.qualityPass},
        {QStringLiteral("accuracy_pass"), r.accuracyPass},
        {QStringLiteral("accepted"), r.accepted},
        {QStringLiteral("cp"), r.cp ? QJsonValue(*r.cp) : QJsonValue()},
        {QStringLiteral("cpk"), r.cpk ? QJsonValue(*r.cpk) : QJsonValue()},
        {QStringLiteral("details"), r.details},
        {QStringLiteral("program_version"), r.programVersion},
        {QStringLiteral("withdrawn"), r.withdrawn},
        {QStringLiteral("withdrawn_reason"), r.withdrawnReason},
    };
    QJsonArray amendments;
    for (const JournalAmendment& a : history) {
        amendments.append(QJsonObject{
            {QStringLiteral("id"), a.id},
            {QStringLiteral("amended_at"), a.LocalTime().toString(Qt::ISODateWithMs)},
            {QStringLiteral("amended_at_ms"), double(a.amendedAtMs)},
            {QStringLiteral("utc_offset"), a.utcOffset},
            {QStringLiteral("person"), a.person},
            {QStringLiteral("kind"), a.kind == JournalAmendment::Withdrawal
                                         ? QStringLiteral("withdrawal")
                                         : QStringLiteral("correction")},
            {QStringLiteral("machine"), a.machine},
            {QStringLiteral("part"), a.part},
            {QStringLiteral("note"), a.note},
            {QStringLiteral("reason"), a.reason},
            {QStringLiteral("was_machine"), a.wasMachine},
            {QStringLiteral("was_part"), a.wasPart},
            {QStringLiteral("was_note"), a.wasNote},
        });
    }
    json.insert(QStringLiteral("amendments"), amendments);
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

qint64 ExportJournal(JournalDatabase& database, const JournalFilter& filter, const QString& path,
                     QString* error) {
    const bool csv = path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive);
    const bool jsonl = path.endsWith(QStringLiteral(".jsonl"), Qt::CaseInsensitive);
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        return qint64(-1);
    };
    if (!csv && !jsonl)
        return fail(QCoreApplication::translate("JournalExport",
                                                "«%1»: вивантажити можна лише у .csv або .jsonl")
                        .arg(QDir::toNativeSeparators(path)));
    if (!database.IsReady())
        return fail(database.Message());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(WriteFailureText(QDir::toNativeSeparators(path), file.errorString()));
    // Every write is checked and the file flushed before it replaces the old one: a full disk
    // leaves the old export as it was and says why, never a cut file reported as written.
    bool written = true;
    const auto put = [&](const QByteArray& bytes) {
        if (written && file.write(bytes) != bytes.size())
            written = false;
    };
    if (csv) {
        put("\xEF\xBB\xBF");
        put(CsvHeader().toUtf8() + "\r\n");
    }
    qint64 count = 0;
    std::optional<JournalKey> after;
    for (;;) {
        const QList<JournalRecord> page = csv ? database.PageWithNotes(filter, 1000, after)
                                              : database.Page(filter, 1000, after, true, true);
        for (const JournalRecord& record : page) {
            if (csv) {
                put(CsvLine(record).toUtf8() + "\r\n");
            } else {
                // A record's history is read only when it has one.
                const QList<JournalAmendment> history =
                    record.amendments > 0 ? database.History(record.id) : QList<JournalAmendment>();
                put(JsonLine(record, history) + "\n");
            }
            ++count;
        }
        if (!written || page.size() < 1000)
            break;
        after = JournalKey{page.last().recordedAtMs, page.last().id};
    }
    if (!written || !file.flush() || !file.commit()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return fail(WriteFailureText(QDir::toNativeSeparators(path), reason));
    }
    return count;
}
