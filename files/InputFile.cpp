#include "InputFile.h"

#include "InputLists.h"
#include "InputMessages.h"
#include "LimitsNotation.h"
#include "SaveFile.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

namespace {

const QString kFormat = QStringLiteral("format");
const QString kUser = QStringLiteral("user");
const QString kSurface = QStringLiteral("surface");
const QString kDNm = QStringLiteral("d_nm");
const QString kDNb = QStringLiteral("d_nb");
const QString kParts = QStringLiteral("parts");
const QString kMethod = QStringLiteral("method");
const QString kDivision = QStringLiteral("division");
const QString kC = QStringLiteral("c");
const QString kTolerance = QStringLiteral("tolerance");

const QStringList& KnownKeys() {
    static const QStringList keys{kFormat, kUser,   kSurface,  kDNm, kDNb,
                                  kParts,  kMethod, kDivision, kC,   kTolerance};
    return keys;
}

// Where each key of the top-level object and each entry of "parts" starts: QJsonDocument keeps no
// positions, so the (already valid) text is walked once more. Also finds repeated keys, which
// QJsonDocument would silently merge.
struct KeyLines {
    QHash<QString, int> keys;
    QString repeatedKey;
    int repeatedLine = 0;
    QList<int> parts;

    int lineOf(const QString& key) const { return keys.value(key, 1); }
    int lineOfPart(qsizetype index) const {
        return index < parts.size() ? parts.at(index) : lineOf(kParts);
    }
};

bool IsJsonSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

QString DecodeKey(const QByteArray& token) {
    const QJsonDocument doc = QJsonDocument::fromJson("[" + token + "]");
    return doc.array().at(0).toString();
}

KeyLines ScanKeyLines(const QByteArray& text) {
    KeyLines found;
    const qsizetype n = text.size();
    int line = 1;
    int depth = 0;
    QString currentKey;
    bool inParts = false;
    bool expectPart = false;
    auto partStarts = [&](int at) {
        if (depth == 2 && inParts && expectPart) {
            found.parts.append(at);
            expectPart = false;
        }
    };
    for (qsizetype i = 0; i < n; ++i) {
        const char ch = text.at(i);
        if (ch == '\n') {
            ++line;
        } else if (ch == '"') {
            const qsizetype start = i;
            for (++i; i < n && text.at(i) != '"'; ++i) {
                if (text.at(i) == '\\')
                    ++i;
            }
            if (depth == 1) {
                qsizetype j = i + 1;
                while (j < n && IsJsonSpace(text.at(j)))
                    ++j;
                if (j < n && text.at(j) == ':') {
                    currentKey = DecodeKey(text.mid(start, i - start + 1));
                    if (found.keys.contains(currentKey)) {
                        if (found.repeatedKey.isEmpty()) {
                            found.repeatedKey = currentKey;
                            found.repeatedLine = line;
                        }
                    } else {
                        found.keys.insert(currentKey, line);
                    }
                    continue;
                }
            }
            partStarts(line);
        } else if (ch == '{' || ch == '[') {
            partStarts(line);
            ++depth;
            if (depth == 2 && ch == '[' && currentKey == kParts) {
                inParts = true;
                expectPart = true;
            }
        } else if (ch == '}' || ch == ']') {
            if (depth == 2)
                inParts = false;
            --depth;
        } else if (ch == ',') {
            if (depth == 2 && inParts)
                expectPart = true;
        } else if (!IsJsonSpace(ch) && ch != ':') {
            partStarts(line);
        }
    }
    return found;
}

int LineAtOffset(const QByteArray& text, qsizetype offset) {
    offset = qBound<qsizetype>(0, offset, text.size());
    return 1 + int(QByteArrayView(text).first(offset).count('\n'));
}

// A key or a text of the file as a message quotes it: an overlong one cut to its start and "…",
// so that a message box stays readable (and as narrow as a line of text).
QString QuotedText(const QString& text) {
    return QString::fromStdString(ShortenedText(text.toStdString(), kQuotedTextMaxCharacters));
}

QString ParseErrorText(QJsonParseError::ParseError error) {
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("об'єкт не закрито");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("після ключа бракує «:»");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("список не закрито");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("між значеннями бракує «,»");
    case QJsonParseError::IllegalValue:
        return QStringLiteral("недопустиме значення");
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("текст обривається на числі");
    case QJsonParseError::IllegalNumber:
        return QStringLiteral("недопустиме число");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("недопустима послідовність після «\\»");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("текст не в кодуванні UTF-8");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("текст у лапках не закрито");
    case QJsonParseError::MissingObject:
        return QStringLiteral("очікується об'єкт { … }");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("надто глибока вкладеність");
    case QJsonParseError::DocumentTooLarge:
        return QStringLiteral("документ завеликий");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("зайві символи після об'єкта");
    default:
        return QStringLiteral("помилка синтаксису");
    }
}

class Reader {
public:
    explicit Reader(const QString& fileName) : fileName_(fileName) {}

    InputFileRead Refuse(int line, const QString& key, const QString& what) const {
        InputFileRead read;
        read.line = line;
        read.key = key;
        if (key.isEmpty()) {
            read.message = QStringLiteral("«%1», рядок %2: %3").arg(fileName_).arg(line).arg(what);
        } else {
            read.message = QStringLiteral("«%1», рядок %2, ключ «%3»: %4")
                               .arg(fileName_)
                               .arg(line)
                               .arg(QuotedText(key), what);
        }
        return read;
    }

    InputFileRead Read(QByteArray text) {
        // A byte order mark, as some editors write, is no part of the JSON.
        if (text.startsWith("\xEF\xBB\xBF"))
            text.remove(0, 3);
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
        if (error.error != QJsonParseError::NoError) {
            return Refuse(LineAtOffset(text, error.offset), {},
                          QStringLiteral("це не JSON: ") + ParseErrorText(error.error));
        }
        if (!doc.isObject()) {
            return Refuse(1, {}, QStringLiteral("файл має містити один об'єкт { … }"));
        }
        lines_ = ScanKeyLines(text);
        if (!lines_.repeatedKey.isEmpty()) {
            return Refuse(lines_.repeatedLine, lines_.repeatedKey,
                          QStringLiteral("ключ повторюється"));
        }
        const QJsonObject object = doc.object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!KnownKeys().contains(it.key()))
                return Refuse(lines_.lineOf(it.key()), it.key(), QStringLiteral("невідомий ключ"));
        }

        if (!object.contains(kFormat))
            return Refuse(1, kFormat, QStringLiteral("ключа немає; має бути \"format\": 1"));
        const QJsonValue format = object.value(kFormat);
        if (!format.isDouble())
            return WrongType(kFormat, QStringLiteral("має бути число 1"));
        if (format.toDouble() != kInputFileFormat) {
            return Refuse(lines_.lineOf(kFormat), kFormat,
                          QStringLiteral("невідомий формат %1; ця версія програми читає формат %2")
                              .arg(format.toDouble())
                              .arg(kInputFileFormat));
        }

        InputFileRead read;
        InputFileData& data = read.data;
        if (!Text(object, kUser, false, data.user) ||
            !Text(object, kSurface, false, data.surface) || !Text(object, kDNm, true, data.dNm) ||
            !Text(object, kDNb, true, data.dNb) || !Text(object, kMethod, false, data.method) ||
            !Text(object, kDivision, false, data.division) || !Text(object, kC, true, data.c)) {
            return refusal_;
        }
        if (object.contains(kParts)) {
            const QJsonValue parts = object.value(kParts);
            if (!parts.isArray())
                return WrongType(kParts, QStringLiteral("має бути список [ … ]"));
            const QJsonArray array = parts.toArray();
            for (qsizetype i = 0; i < array.size(); ++i) {
                QString text;
                if (!Number(array.at(i), PartKey(int(i)), lines_.lineOfPart(i), text))
                    return refusal_;
                data.parts.append(text);
            }
        }
        if (data.parts.size() < kMinParts || data.parts.size() > kMaxParts) {
            return Refuse(lines_.lineOf(kParts), kParts,
                          QStringLiteral("має бути від %1 до %2 вимірів, а є %3")
                              .arg(kMinParts)
                              .arg(kMaxParts)
                              .arg(data.parts.size()));
        }

        if (object.contains(kTolerance) && !Tolerance(object, data))
            return refusal_;
        if (!Item(kSurface, data.surface, InputLists::SurfaceItems()) ||
            !Item(kMethod, data.method, InputLists::MethodItems())) {
            return refusal_;
        }
        const QStringList divisions =
            InputLists::DivisionItems(InputLists::MethodItems().indexOf(data.method));
        if (!data.division.isEmpty() && divisions.isEmpty()) {
            return Refuse(
                lines_.lineOf(kDivision), kDivision,
                QStringLiteral("ціна поділки вибирається лише для способів «%1» і «%2»")
                    .arg(InputLists::MethodItems().at(0), InputLists::MethodItems().at(1)));
        }
        if (!Item(kDivision, data.division, divisions))
            return refusal_;
        read.ok = true;
        return read;
    }

private:
    InputFileRead WrongType(const QString& key, const QString& what) {
        return Refuse(lines_.lineOf(key), key, what);
    }

    // A text that a field can hold: UTF-16 without broken pairs, so that it is saved unchanged, and
    // no longer than a field takes.
    bool CheckText(const QString& text, const QString& key, int line) {
        if (text.size() > kInputFieldMaxLength) {
            refusal_ = Refuse(line, key,
                              QStringLiteral("текст задовгий: %1 символів, поле вміщує %2")
                                  .arg(text.size())
                                  .arg(kInputFieldMaxLength));
            return false;
        }
        if (QStringView(text).isValidUtf16())
            return true;
        refusal_ = Refuse(line, key, QStringLiteral("текст містить недопустимі символи"));
        return false;
    }

    // A number field: its typed text, or a JSON number as its shortest round-trip text.
    bool Number(const QJsonValue& value, const QString& key, int line, QString& out) {
        if (value.isString()) {
            out = value.toString();
            return CheckText(out, key, line);
        }
        if (value.isDouble()) {
            out = QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
            return true;
        }
        refusal_ = Refuse(line, key, QStringLiteral("має бути текст або число"));
        return false;
    }

    // A text field or a list's item text; absent (or null for a list) leaves it empty.
    bool Text(const QJsonObject& object, const QString& key, bool number, QString& out) {
        if (!object.contains(key))
            return true;
        const QJsonValue value = object.value(key);
        const int line = lines_.lineOf(key);
        if (number)
            return Number(value, key, line, out);
        const bool list = key != kUser;
        if (list && value.isNull())
            return true;
        if (!value.isString()) {
            refusal_ = Refuse(line, key,
                              list ? QStringLiteral("має бути текст пункту списку або null")
                                   : QStringLiteral("має бути текст"));
            return false;
        }
        out = value.toString();
        return CheckText(out, key, line);
    }

    // "tolerance": the drawing's notation ("40 h11", "40 +0,021/-0,005") in place of "d_nm" and
    // "d_nb", read as the "Межі за позначенням" dialog reads it. A code also names the surface
    // kind: a shaft is external, a hole internal; it fills an absent "surface" and must agree
    // with a given one.
    bool Tolerance(const QJsonObject& object, InputFileData& data) {
        const int line = lines_.lineOf(kTolerance);
        for (const QString& key : {kDNm, kDNb}) {
            if (object.contains(key)) {
                refusal_ = Refuse(line, kTolerance,
                                  QStringLiteral("задає D нм і D нб, тому разом з «%1» його не "
                                                 "вказують")
                                      .arg(key));
                return false;
            }
        }
        const QJsonValue value = object.value(kTolerance);
        if (!value.isString()) {
            refusal_ =
                Refuse(line, kTolerance, QStringLiteral("має бути текст, наприклад \"40 h11\""));
            return false;
        }
        const LimitsReading reading = ReadDrawingLimits(value.toString().toStdString());
        if (!reading.ok()) {
            refusal_ = Refuse(line, kTolerance, QString::fromStdString(reading.error));
            return false;
        }
        const DrawingLimits& limits = *reading.limits;
        data.dNm = QString::fromStdString(MillimetresText(limits.lowerLimitNm()));
        data.dNb = QString::fromStdString(MillimetresText(limits.upperLimitNm()));
        if (limits.kind) {
            // The surface list holds "зовнішня", then "внутрішня".
            const QString surface =
                InputLists::SurfaceItems().at(*limits.kind == iso286::Kind::Shaft ? 0 : 1);
            if (data.surface.isEmpty()) {
                data.surface = surface;
            } else if (data.surface != surface) {
                refusal_ = Refuse(line, kTolerance,
                                  QStringLiteral("«%1» — %2, а поверхня «%3»")
                                      .arg(QuotedText(value.toString()),
                                           QString::fromStdString(DescribeLimits(limits).kind),
                                           QuotedText(data.surface)));
                return false;
            }
        }
        return true;
    }

    bool Item(const QString& key, const QString& text, const QStringList& items) {
        if (text.isEmpty() || items.contains(text))
            return true;
        refusal_ = Refuse(lines_.lineOf(key), key,
                          QStringLiteral("«%1» немає серед пунктів списку: «%2»")
                              .arg(QuotedText(text), items.join(QStringLiteral("», «"))));
        return false;
    }

    QString fileName_;
    KeyLines lines_;
    InputFileRead refusal_;
};

QByteArray Quoted(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

} // namespace

QString PartKey(int index) {
    return QStringLiteral("parts[%1]").arg(index);
}

InputFileRead ParseInputFile(const QByteArray& bytes, const QString& fileName) {
    if (bytes.size() > kInputFileMaxBytes) {
        InputFileRead read;
        read.message = QStringLiteral("«%1»: файл завеликий (понад %2 байтів)")
                           .arg(fileName)
                           .arg(kInputFileMaxBytes);
        return read;
    }
    return Reader(fileName).Read(bytes);
}

InputFileRead LoadInputFile(const QString& path) {
    // Only a regular file: opening a named pipe that nobody writes to would wait forever, and a
    // device or a folder holds no inputs.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        InputFileRead read;
        read.message =
            QStringLiteral("«%1»: не вдається відкрити файл (це не звичайний файл)").arg(path);
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        InputFileRead read;
        read.message =
            QStringLiteral("«%1»: не вдається відкрити файл (%2)").arg(path, file.errorString());
        return read;
    }
    // One byte more than allowed is enough to know that it is too large.
    return ParseInputFile(file.read(kInputFileMaxBytes + 1), path);
}

QByteArray SerializeInputFile(const InputFileData& data) {
    QList<QByteArray> entries;
    auto add = [&](const QString& key, const QByteArray& value) {
        entries.append("    " + Quoted(key) + ": " + value);
    };
    add(kFormat, QByteArray::number(kInputFileFormat));
    add(kUser, Quoted(data.user));
    if (!data.surface.isEmpty())
        add(kSurface, Quoted(data.surface));
    add(kDNm, Quoted(data.dNm));
    add(kDNb, Quoted(data.dNb));
    QList<QByteArray> parts;
    for (const QString& part : data.parts)
        parts.append(Quoted(part));
    add(kParts, "[" + parts.join(", ") + "]");
    if (!data.method.isEmpty())
        add(kMethod, Quoted(data.method));
    if (!data.division.isEmpty())
        add(kDivision, Quoted(data.division));
    add(kC, Quoted(data.c));
    return "{\n" + entries.join(",\n") + "\n}\n";
}

bool SaveInputFile(const QString& path, const InputFileData& data, QString* message) {
    return WriteFileSafely(path, SerializeInputFile(data), message);
}

CalculationInput ToCalculationInput(const InputFileData& data) {
    CalculationInput in;
    in.user = data.user.toStdString();
    in.surface = {int(InputLists::SurfaceItems().indexOf(data.surface)), data.surface.toStdString(),
                  true};
    in.dNm = {data.dNm.toStdString(), true};
    in.dNb = {data.dNb.toStdString(), true};
    for (int i = 0; i < kMaxParts; ++i) {
        if (i < data.parts.size())
            in.d[i] = {data.parts.at(i).toStdString(), true};
        else
            in.d[i] = {std::string(), i < kMinParts};
    }
    const int method = int(InputLists::MethodItems().indexOf(data.method));
    in.method = {method, data.method.toStdString(), true};
    const QStringList divisions = InputLists::DivisionItems(method);
    in.division = {int(divisions.indexOf(data.division)), data.division.toStdString(),
                   !divisions.isEmpty()};
    in.c = {data.c.toStdString(), true};
    return in;
}
