/*
 * Marks students' answers from a CSV table against an answer key and reports the result as text or
 * JSON. Both tables pass through the same reader, which splits bytes into a header and numbered
 * rows; the key is then indexed by variant number and each answer row is looked up in it. Numbers
 * are compared as scaled integers and verdicts as yes or no, and every compared answer ends as
 * right, wrong or missing. A fault in the key or in the answers' header stops the whole check,
 * while a fault in one answer row only sets that row aside. The entry point at the end reads the
 * two paths, key first, writes the report and turns the outcome into an exit code.
 */
#include "cli/AnswerCheck.h"

#include "chart/ChartStyle.h"
#include "cli/Batch.h"
#include "documents/VariantSet.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <cstdint>

namespace {

// 16 MiB, that is 16 777 216 bytes. A file of exactly this size is still read; one byte more is
// refused before its contents are loaded.
constexpr qint64 kMaxCsvBytes = 16 << 20;
constexpr int kScaleDigits = 9; // numbers are compared in units of 10^-9

// A table as read, before its shape is checked: rows may hold more or fewer fields than the
// header, so callers compare the sizes before they index by column.
struct Table {
    QStringList header;
    QList<std::pair<int, QStringList>> rows; // line, fields
};

// Splits one line at the separator; quotes hold separators and doubled quotes.
QStringList Fields(const QString& line, QChar separator) {
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (quoted) {
            if (ch == QLatin1Char('"')) {
                // Inside quotes a doubled quote stands for one quote character and the field goes
                // on, so "a""b" in quotes reads as a"b. A single one closes the quoted part.
                if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                    field += ch;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += ch;
            }
        } else if (ch == QLatin1Char('"')) {
            // A quote may open in the middle of a field too: with a semicolon as separator,
            // ab"c;d" gives the one field abc;d. A quote left open lasts to the end of the line at
            // most.
            quoted = true;
        } else if (ch == separator) {
            fields << field.trimmed();
            field.clear();
        } else {
            field += ch;
        }
    }
    // The last field has no separator after it, so it is added here. A line thus always gives at
    // least one field, and "a;" gives two, the second empty. Blanks at the ends go even if they
    // were quoted.
    fields << field.trimmed();
    return fields;
}

// Lines are cut before quotes are looked at, so a quoted field cannot contain a line break. Blank
// lines are skipped, and the first line that is not blank becomes the header.
Table ReadTable(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    // A byte order mark left in place would become part of the first column's name, and that name
    // would no longer match.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // A line ends at CR LF, LF or CR alone (as older spreadsheets on a Mac write).
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    // CR LF is tried before CR alone; otherwise each such ending would count as two and the
    // reported line numbers would double.
    const QStringList lines = text.split(lineEnd);
    Table table;
    QChar separator = QLatin1Char(',');
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.trimmed().isEmpty())
            continue;
        if (table.header.isEmpty()) {
            // The header alone decides the separator for the whole table: a semicolon wins over a
            // tab, and a comma is used when neither occurs. Decimal commas in later rows therefore
            // cannot change the choice.
            if (line.contains(QLatin1Char(';')))
                separator = QLatin1Char(';');
            else if (line.contains(QLatin1Char('\t')))
                separator = QLatin1Char('\t');
            table.header = Fields(line, separator);
            continue;
        }
        // The number counts from 1 and includes the skipped blank lines, so it matches what a text
        // editor shows.
        table.rows.append({i + 1, Fields(line, separator)});
    }
    return table;
}

// A decimal number in units of 10^-9, and how many decimals it was written with. Either
// separator, an optional sign (the minus sign "−" too); nullopt for anything else.
struct Decimal {
    std::int64_t units = 0;
    int decimals = 0;
};
// Collects the whole part and the decimals as separate integers and joins them at the end, so no
// binary rounding enters. "12,5" gives whole 12, fraction 5 and one decimal, hence 12 500 000 000
// units.
std::optional<Decimal> ReadDecimal(QString text) {
    text = text.trimmed();
    text.replace(kMinusSign, QLatin1Char('-'));
    bool negative = false;
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QLatin1Char('+'))) {
        negative = text.startsWith(QLatin1Char('-'));
        text.remove(0, 1);
    }
    std::int64_t whole = 0;
    std::int64_t fraction = 0;
    int decimals = 0;
    int digits = 0;
    bool point = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char(',') || ch == QLatin1Char('.')) {
            // A second separator is refused, so a number with grouped thousands such as "1.234,5"
            // is not read.
            if (point)
                return std::nullopt;
            point = true;
        } else if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) {
            const int digit = ch.unicode() - '0';
            ++digits;
            if (point) {
                // A tenth decimal is refused even when it is zero, since the units could not hold
                // it.
                if (++decimals > kScaleDigits)
                    return std::nullopt;
                fraction = fraction * 10 + digit;
            } else {
                // At most nine digits before the point: in units of 10^-9 the number and a
                // difference of two stay within 64 bits.
                if (whole > 99999999)
                    return std::nullopt;
                whole = whole * 10 + digit;
            }
        } else {
            return std::nullopt;
        }
    }
    // Refuses an empty text, a lone sign and a lone separator; "5," and ",5" each have a digit and
    // pass.
    if (digits == 0)
        return std::nullopt;
    // Pads the decimals to nine places: "0,25" has fraction 25 and two decimals, so seven
    // multiplications make it 250 000 000.
    for (int i = decimals; i < kScaleDigits; ++i)
        fraction *= 10;
    std::int64_t scale = 1;
    for (int i = 0; i < kScaleDigits; ++i)
        scale *= 10;
    const std::int64_t units = whole * scale + fraction;
    // The sign is applied to the joined number, because a whole part of zero could not carry it:
    // "-0,5" must become -500 000 000.
    return Decimal{negative ? -units : units, decimals};
}

// "так" or "ні" for a verdict as a student may write it; nullopt for anything else.
std::optional<bool> ReadYesNo(const QString& text) {
    // Case and outer blanks do not matter. Some accepted words, such as "1" and "0", also read as
    // numbers, so the caller has to decide which reading applies.
    const QString word = text.trimmed().toLower();
    static const QStringList yes{QStringLiteral("так"),  QStringLiteral("yes"),
                                 QStringLiteral("1"),    QStringLiteral("+"),
                                 QStringLiteral("true"), QStringLiteral("виконується"),
                                 QStringLiteral("т")};
    static const QStringList no{QStringLiteral("ні"),
                                QStringLiteral("no"),
                                QStringLiteral("0"),
                                QStringLiteral("-"),
                                QString(kMinusSign),
                                QStringLiteral("false"),
                                QStringLiteral("не виконується"),
                                QStringLiteral("н")};
    if (yes.contains(word))
        return true;
    if (no.contains(word))
        return false;
    return std::nullopt;
}

// The column of a name in a header, blanks aside; "T" and "t" are different quantities, so case
// counts except in the student's and the variant's columns.
int Column(const QStringList& header, const QString& name, bool anyCase = false) {
    // Both names go through the same change before they are compared, so blanks inside a name are
    // ignored as well as those around it.
    const auto plain = [&](QString text) {
        text.remove(QLatin1Char(' '));
        return anyCase ? text.toLower() : text;
    };
    for (int i = 0; i < header.size(); ++i) {
        if (plain(header[i]) == plain(name))
            return i;
    }
    return -1;
}

// The names are tried in order of preference: the first one found anywhere in the header wins,
// even if a later name stands in a column further left.
int Column(const QStringList& header, const QStringList& names) {
    for (const QString& name : names) {
        const int column = Column(header, name, true);
        if (column >= 0)
            return column;
    }
    return -1;
}

// A difference in units of 10^-9 as a number.
double Units(std::int64_t units) {
    return double(units) / 1e9;
}

// Marks one answer; the form of the key's value decides how the student's is read. A number in the
// key is tested before a verdict, so a key of "1" or "0" is compared as a number.
void Check(const QString& given, const QString& expected, CheckedAnswer& answer) {
    answer.given = given;
    answer.expected = expected;
    if (given.trimmed().isEmpty()) {
        answer.status = CheckedAnswer::Missing;
        // An answer of blanks alone counts as missing, and its text is dropped so that the reports
        // see no answer at all.
        answer.given.clear();
        return;
    }
    const std::optional<bool> keyVerdict = ReadYesNo(expected);
    const std::optional<Decimal> keyNumber = ReadDecimal(expected);
    if (keyNumber) {
        const std::optional<Decimal> number = ReadDecimal(given);
        if (!number) {
            answer.status = CheckedAnswer::Wrong;
            return;
        }
        const std::int64_t difference = number->units - keyNumber->units;
        // One unit of the last decimal written in the key. For "0,25" it is 10^7, for "3" it is
        // 10^9.
        std::int64_t unit = 1;
        for (int i = keyNumber->decimals; i < kScaleDigits; ++i)
            unit *= 10;
        // Set for right answers as well as wrong ones. Verdicts and unreadable numbers leave it
        // unset, and the reports choose their wording by that.
        answer.difference = Units(difference);
        const std::int64_t size = difference < 0 ? -difference : difference;
        // Right means within half of the key's last decimal, the limit included. Against "0,25",
        // an answer of 0,255 gives 2 · 5 000 000 = 10^7 and passes, while 0,256 gives 12 000 000
        // and fails. With nine decimals in the key only an equal number passes. Doubling the size
        // avoids halving an odd unit.
        answer.status = 2 * size <= unit ? CheckedAnswer::Right : CheckedAnswer::Wrong;
        return;
    }
    const std::optional<bool> verdict = ReadYesNo(given);
    answer.status = verdict && keyVerdict && *verdict == *keyVerdict ? CheckedAnswer::Right
                                                                     : CheckedAnswer::Wrong;
}

// These words go into the JSON as they are and are not translated, so programs that read it can
// rely on them.
QString StatusName(CheckedAnswer::Status status) {
    switch (status) {
    case CheckedAnswer::Right:
        return QStringLiteral("right");
    case CheckedAnswer::Wrong:
        return QStringLiteral("wrong");
    case CheckedAnswer::Missing:
        break;
    }
    return QStringLiteral("missing");
}

// A difference as the program writes numbers: a sign, a decimal comma, no trailing zeros.
QString DifferenceText(double difference) {
    // Nine decimals match the scale of the comparison. A difference of 0.004 is first
    // "0.004000000", then loses its zeros and becomes "+0,004".
    QString text = QString::number(difference, 'f', kScaleDigits);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    // The zeros before the point survive, because the point itself ends the loop above:
    // "10.000000000" becomes "10." and then "10".
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    if (difference > 0)
        text.prepend(QLatin1Char('+'));
    return WithMinusSign(text);
}

} // namespace

// Returns with `error` set and no students when the key or the answers' header cannot be used.
// Otherwise each answer row ends up either in `students` or in `malformed`.
AnswerCheck CheckAnswers(const QByteArray& keyBytes, const QString& keyName,
                         const QByteArray& answerBytes, const QString& answersName) {
    AnswerCheck check;
    const Table key = ReadTable(keyBytes);
    const QStringList columns = AnswerKeyColumns();
    // The key must have exactly these columns in this order, because its values are later taken by
    // position and not by name.
    if (key.header != QStringList{QStringLiteral("Варіант")} + columns) {
        check.error = QCoreApplication::translate(
                          "AnswerCheck", "«%1» не є ключем відповідей: його перший рядок має бути "
                                         "рядком назв стовпців, який записує --variants.")
                          .arg(keyName);
        return check;
    }
    QHash<int, QStringList> keyRows; // by the variant's number
    for (const auto& [line, fields] : key.rows) {
        bool ok = false;
        const int number = fields.value(0).toInt(&ok);
        // A variant that appears twice would leave it open which answers are right, so the key is
        // refused as a whole, as it is for a row of the wrong length.
        if (!ok || fields.size() != key.header.size() || keyRows.contains(number)) {
            check.error = QCoreApplication::translate(
                              "AnswerCheck", "«%1», рядок %2: це не рядок ключа відповідей.")
                              .arg(keyName)
                              .arg(line);
            return check;
        }
        keyRows.insert(number, fields);
    }

    const Table answers = ReadTable(answerBytes);
    const int studentColumn =
        Column(answers.header, {QStringLiteral("Студент"), QStringLiteral("student")});
    const int variantColumn =
        Column(answers.header, {QStringLiteral("Варіант"), QStringLiteral("variant")});
    if (studentColumn < 0 || variantColumn < 0) {
        check.error =
            QCoreApplication::translate(
                "AnswerCheck", "«%1»: у першому рядку мають бути назви стовпців, серед них "
                               "«Студент» і «Варіант».")
                .arg(answersName);
        return check;
    }
    QList<int> answerColumns;
    // The answers' columns are found by name and may stand in any order. An absent one is kept as
    // -1, which keeps this list in step with `columns`.
    for (const QString& column : columns)
        answerColumns << Column(answers.header, column);

    for (const auto& [line, fields] : answers.rows) {
        const auto malformed = [&, line = line](const QString& reason) {
            check.malformed.append({line, reason});
        };
        // The lookups by column below rely on this. It also catches an unquoted decimal comma in a
        // table separated by commas, where "0,25" falls into two fields.
        if (fields.size() != answers.header.size()) {
            malformed(QCoreApplication::translate("AnswerCheck", "полів %1, а в рядку назв %2")
                          .arg(fields.size())
                          .arg(answers.header.size()));
            continue;
        }
        const QString student = fields[studentColumn];
        if (student.isEmpty()) {
            malformed(QCoreApplication::translate("AnswerCheck", "не вказано студента"));
            continue;
        }
        bool ok = false;
        const int number = fields[variantColumn].toInt(&ok);
        // The test for the variant comes before the lookup by key below, which would otherwise
        // insert an empty row for an unknown number.
        if (!ok || !keyRows.contains(number)) {
            malformed(QCoreApplication::translate("AnswerCheck", "варіанта «%1» немає в ключі")
                          .arg(fields[variantColumn]));
            continue;
        }
        const QStringList& expected = keyRows[number];
        CheckedStudent checked;
        checked.line = line;
        checked.student = student;
        // Taken from the key, so a variant that a student writes as "07" is reported the way the
        // key spells it.
        checked.variant = expected[0];
        for (int i = 0; i < columns.size(); ++i) {
            // Shifted by one because field 0 of a key row is the variant's number.
            const QString& right = expected[i + 1];
            if (right.isEmpty())
                continue; // not asked of this variant: no move when the set-up is accepted
            CheckedAnswer answer;
            answer.quantity = columns[i];
            // A quantity without a column in the answers is passed as an empty text and so counts
            // as missing, not as an error.
            Check(answerColumns[i] >= 0 ? fields[answerColumns[i]] : QString(), right, answer);
            (answer.status == CheckedAnswer::Right   ? checked.right
             : answer.status == CheckedAnswer::Wrong ? checked.wrong
                                                     : checked.missing)++;
            checked.answers.append(answer);
        }
        // Rows are not merged by student: a name that occurs twice gives two entries, told apart
        // by their lines.
        check.students.append(checked);
    }
    return check;
}

QJsonObject AnswerCheckJson(const AnswerCheck& check) {
    if (!check.error.isEmpty())
        return {{QStringLiteral("ok"), false}, {QStringLiteral("error"), check.error}};
    QJsonArray students;
    for (const CheckedStudent& s : check.students) {
        QJsonArray answers;
        for (const CheckedAnswer& a : s.answers) {
            QJsonObject answer{{QStringLiteral("quantity"), a.quantity},
                               {QStringLiteral("status"), StatusName(a.status)},
                               {QStringLiteral("expected"), a.expected}};
            // A missing answer is written as null, so the member is present in every answer and an
            // absent value cannot be taken for a text.
            answer.insert(QStringLiteral("given"),
                          a.status == CheckedAnswer::Missing ? QJsonValue() : QJsonValue(a.given));
            answer.insert(QStringLiteral("difference"),
                          a.difference ? QJsonValue(*a.difference) : QJsonValue());
            answers.append(answer);
        }
        students.append(QJsonObject{{QStringLiteral("line"), s.line},
                                    {QStringLiteral("student"), s.student},
                                    {QStringLiteral("variant"), s.variant},
                                    {QStringLiteral("right"), s.right},
                                    {QStringLiteral("wrong"), s.wrong},
                                    {QStringLiteral("missing"), s.missing},
                                    {QStringLiteral("answers"), answers}});
    }
    QJsonArray malformed;
    for (const MalformedRow& row : check.malformed) {
        malformed.append(QJsonObject{{QStringLiteral("line"), row.line},
                                     {QStringLiteral("reason"), row.reason}});
    }
    // Here "ok" means that every row could be checked, not that the answers are right; wrong and
    // missing answers leave it true.
    return {{QStringLiteral("ok"), check.malformed.isEmpty()},
            {QStringLiteral("students"), students},
            {QStringLiteral("malformed"), malformed}};
}

QString AnswerCheckText(const AnswerCheck& check) {
    if (!check.error.isEmpty())
        return check.error + QLatin1Char('\n');
    QString text;
    for (const CheckedStudent& s : check.students) {
        text += QCoreApplication::translate(
                    "AnswerCheck", "%1, варіант %2 (рядок %3): правильно %4, неправильно %5, без "
                                   "відповіді %6\n")
                    .arg(s.student, s.variant)
                    .arg(s.line)
                    .arg(s.right)
                    .arg(s.wrong)
                    .arg(s.missing);
        for (const CheckedAnswer& a : s.answers) {
            // Right answers appear only in the student's totals; the lines below name just what
            // went wrong.
            if (a.status == CheckedAnswer::Right)
                continue;
            if (a.status == CheckedAnswer::Missing) {
                text += QCoreApplication::translate("AnswerCheck",
                                                    "  %1: немає відповіді (правильно %2)\n")
                            .arg(a.quantity, a.expected);
            } else if (a.difference) {
                // The answer was read as a number, so the report can say how far off it is; a
                // wrong verdict or an unreadable text takes the branch below.
                text += QCoreApplication::translate(
                            "AnswerCheck", "  %1: %2 — неправильно, правильно %3, різниця %4\n")
                            .arg(a.quantity, a.given, a.expected, DifferenceText(*a.difference));
            } else {
                text += QCoreApplication::translate("AnswerCheck",
                                                    "  %1: «%2» — неправильно, правильно %3\n")
                            .arg(a.quantity, a.given, a.expected);
            }
        }
    }
    // The rows set aside come after all the students, whatever their place in the table.
    for (const MalformedRow& row : check.malformed)
        text += QCoreApplication::translate("AnswerCheck", "Рядок %1 не перевірено: %2\n")
                    .arg(row.line)
                    .arg(row.reason);
    return text;
}

// Nothing goes to `out` until both files have been read. Wrong answers do not affect the exit
// code; rows that could not be checked do.
int RunAnswerCheck(const QString& keyPath, const QString& answersPath, bool json, std::FILE* out,
                   std::FILE* err) {
    QList<QByteArray> contents;
    for (const QString& path : {keyPath, answersPath}) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxCsvBytes) {
            // Two failures share this branch: an open file here means that it was too large, and
            // otherwise the reason comes from the failed opening.
            const QString reason =
                file.isOpen() ? QCoreApplication::translate("AnswerCheck", "файл завеликий")
                              : file.errorString();
            std::fprintf(
                err, "%s\n",
                QCoreApplication::translate("AnswerCheck", "Не вдається прочитати файл «%1»: %2")
                    .arg(path, reason)
                    .toUtf8()
                    .constData());
            return BatchUsageOrFileError;
        }
        contents << file.readAll();
    }
    const AnswerCheck check = CheckAnswers(contents[0], keyPath, contents[1], answersPath);
    if (!check.error.isEmpty()) {
        // With JSON asked for, the error goes to `out` as an object too, so a program reading it
        // still gets a valid document; the message on `err` is written in both modes.
        if (json)
            std::fputs(QJsonDocument(AnswerCheckJson(check)).toJson().constData(), out);
        std::fprintf(err, "%s\n", check.error.toUtf8().constData());
        std::fflush(out);
        return BatchUsageOrFileError;
    }
    const QByteArray bytes =
        json ? QJsonDocument(AnswerCheckJson(check)).toJson() : AnswerCheckText(check).toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), out);
    std::fflush(out);
    return check.malformed.isEmpty() ? BatchComputed : BatchBadInputs;
}
