#include "files/InputFile.h"

#include "core/InputMessages.h"
#include "core/LimitsNotation.h"
#include "files/InputLists.h"
#include "files/SaveFile.h"
#include "files/StrictJson.h"
#include "texts/CoreTexts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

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

// A key or a text of the file as a message quotes it: an overlong one cut to its start and "…",
// so that a message box stays readable (and as narrow as a line of text).
QString QuotedText(const QString& text) {
    return QString::fromStdString(ShortenedText(text.toStdString(), kQuotedTextMaxCharacters));
}

class Reader {
public:
    explicit Reader(const QString& fileName) : fileName_(fileName) {}

    InputFileRead Refuse(int line, const QString& key, const QString& what) const {
        InputFileRead read;
        read.line = line;
        read.key = key;
        if (key.isEmpty()) {
            read.message = QCoreApplication::translate("InputFile", "«%1», рядок %2: %3")
                               .arg(fileName_)
                               .arg(line)
                               .arg(what);
        } else {
            read.message = QCoreApplication::translate("InputFile", "«%1», рядок %2, ключ «%3»: %4")
                               .arg(fileName_)
                               .arg(line)
                               .arg(QuotedText(key), what);
        }
        return read;
    }

    InputFileRead Read(const QByteArray& text) {
        const JsonParse parse = ParseJson(text);
        if (!parse.ok) {
            return Refuse(parse.line, {},
                          parse.empty ? parse.error
                                      : QCoreApplication::translate("InputFile", "це не JSON: ") +
                                            parse.error);
        }
        if (!parse.value.isObject()) {
            return Refuse(
                parse.value.line, {},
                QCoreApplication::translate("InputFile", "файл має містити один об'єкт { … }"));
        }
        members_ = parse.value.members;
        QSet<QString> seen;
        for (const JsonMember& member : members_) {
            if (seen.contains(member.key))
                return Refuse(member.line, member.key,
                              QCoreApplication::translate("InputFile", "ключ повторюється"));
            seen.insert(member.key);
        }
        for (const JsonMember& member : members_) {
            if (!KnownKeys().contains(member.key))
                return Refuse(member.line, member.key,
                              QCoreApplication::translate("InputFile", "невідомий ключ"));
        }

        const JsonValue* format = Find(kFormat);
        if (!format)
            return Refuse(
                1, kFormat,
                QCoreApplication::translate("InputFile", "ключа немає; має бути \"format\": 1"));
        if (!format->isNumber())
            return WrongType(kFormat, QCoreApplication::translate("InputFile", "має бути число 1"));
        if (format->text != QString::number(kInputFileFormat)) {
            return Refuse(
                LineOf(kFormat), kFormat,
                QCoreApplication::translate(
                    "InputFile", "невідомий формат %1; ця версія програми читає формат %2")
                    .arg(format->text)
                    .arg(kInputFileFormat));
        }

        InputFileRead read;
        InputFileData& data = read.data;
        if (!Text(kUser, false, data.user) || !Text(kSurface, false, data.surface) ||
            !Text(kDNm, true, data.dNm) || !Text(kDNb, true, data.dNb) ||
            !Text(kMethod, false, data.method) || !Text(kDivision, false, data.division) ||
            !Text(kC, true, data.c)) {
            return refusal_;
        }
        if (const JsonValue* parts = Find(kParts)) {
            if (!parts->isArray())
                return WrongType(kParts,
                                 QCoreApplication::translate("InputFile", "має бути список [ … ]"));
            for (qsizetype i = 0; i < qsizetype(parts->items.size()); ++i) {
                const JsonValue& item = parts->items.at(i);
                QString part;
                if (!Number(item, PartKey(int(i)), item.line, part))
                    return refusal_;
                data.parts.append(part);
            }
        }
        if (data.parts.size() < kMinParts || data.parts.size() > kMaxParts) {
            return Refuse(
                LineOf(kParts), kParts,
                QCoreApplication::translate("InputFile", "має бути від %1 до %2 вимірів, а є %3")
                    .arg(kMinParts)
                    .arg(kMaxParts)
                    .arg(data.parts.size()));
        }

        if (Find(kTolerance) && !Tolerance(data))
            return refusal_;
        if (!Item(kSurface, data.surface, InputLists::SurfaceItems()) ||
            !Item(kMethod, data.method, InputLists::MethodItems())) {
            return refusal_;
        }
        const QStringList divisions =
            InputLists::DivisionItems(InputLists::MethodItems().indexOf(data.method));
        if (!data.division.isEmpty() && divisions.isEmpty()) {
            return Refuse(
                LineOf(kDivision), kDivision,
                QCoreApplication::translate(
                    "InputFile", "ціна поділки вибирається лише для способів «%1» і «%2»")
                    .arg(InputLists::MethodItems().at(0), InputLists::MethodItems().at(1)));
        }
        if (!Item(kDivision, data.division, divisions))
            return refusal_;
        read.ok = true;
        return read;
    }

private:
    // The top-level object's member of that name (keys are not repeated once read).
    const JsonValue* Find(const QString& key) const {
        for (const JsonMember& member : members_) {
            if (member.key == key)
                return &member.value;
        }
        return nullptr;
    }

    // The line where the key stands, or the first line for an absent one.
    int LineOf(const QString& key) const {
        for (const JsonMember& member : members_) {
            if (member.key == key)
                return member.line;
        }
        return 1;
    }

    InputFileRead WrongType(const QString& key, const QString& what) {
        return Refuse(LineOf(key), key, what);
    }

    // A text that a field can hold: UTF-16 without broken pairs, so that it is saved unchanged, and
    // no longer than a field takes.
    bool CheckText(const QString& text, const QString& key, int line) {
        if (text.size() > kInputFieldMaxLength) {
            refusal_ = Refuse(line, key,
                              QCoreApplication::translate(
                                  "InputFile", "текст задовгий: %1 символів, поле вміщує %2")
                                  .arg(text.size())
                                  .arg(kInputFieldMaxLength));
            return false;
        }
        if (QStringView(text).isValidUtf16())
            return true;
        refusal_ =
            Refuse(line, key,
                   QCoreApplication::translate("InputFile", "текст містить недопустимі символи"));
        return false;
    }

    // A number field: its typed text, or a JSON number as the shortest text of its exact value
    // (no digit rounded away).
    bool Number(const JsonValue& value, const QString& key, int line, QString& out) {
        if (value.isString() || value.isNumber()) {
            out = value.text;
            return CheckText(out, key, line);
        }
        refusal_ =
            Refuse(line, key, QCoreApplication::translate("InputFile", "має бути текст або число"));
        return false;
    }

    // A text field or a list's item text; absent (or null for a list) leaves it empty.
    bool Text(const QString& key, bool number, QString& out) {
        const JsonValue* found = Find(key);
        if (!found)
            return true;
        const JsonValue& value = *found;
        const int line = LineOf(key);
        if (number)
            return Number(value, key, line, out);
        const bool list = key != kUser;
        if (list && value.isNull())
            return true;
        if (!value.isString()) {
            refusal_ = Refuse(line, key,
                              list ? QCoreApplication::translate(
                                         "InputFile", "має бути текст пункту списку або null")
                                   : QCoreApplication::translate("InputFile", "має бути текст"));
            return false;
        }
        out = value.text;
        return CheckText(out, key, line);
    }

    // "tolerance": the drawing's notation ("40 h11", "40 +0,021/-0,005") in place of "d_nm" and
    // "d_nb", read as the "Межі за позначенням" dialog reads it. A code also names the surface
    // kind: a shaft is external, a hole internal; it fills an absent "surface" and must agree
    // with a given one.
    bool Tolerance(InputFileData& data) {
        const int line = LineOf(kTolerance);
        for (const QString& key : {kDNm, kDNb}) {
            if (Find(key)) {
                refusal_ = Refuse(line, kTolerance,
                                  QCoreApplication::translate(
                                      "InputFile", "задає D нм і D нб, тому разом з «%1» його не "
                                                   "вказують")
                                      .arg(key));
                return false;
            }
        }
        const JsonValue& value = *Find(kTolerance);
        if (!value.isString()) {
            refusal_ = Refuse(
                line, kTolerance,
                QCoreApplication::translate("InputFile", "має бути текст, наприклад \"40 h11\""));
            return false;
        }
        const LimitsReading reading = ReadDrawingLimits(value.text.toStdString());
        if (!reading.ok()) {
            refusal_ = Refuse(line, kTolerance, CoreTexts::Text(reading.error));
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
                refusal_ = Refuse(
                    line, kTolerance,
                    QCoreApplication::translate("InputFile", "«%1» — %2, а поверхня «%3»")
                        .arg(QuotedText(value.text), CoreTexts::Text(DescribeLimits(limits).kind),
                             QuotedText(data.surface)));
                return false;
            }
        }
        return true;
    }

    bool Item(const QString& key, const QString& text, const QStringList& items) {
        if (text.isEmpty() || items.contains(text))
            return true;
        refusal_ =
            Refuse(LineOf(key), key,
                   QCoreApplication::translate("InputFile", "«%1» немає серед пунктів списку: «%2»")
                       .arg(QuotedText(text), items.join(QStringLiteral("», «"))));
        return false;
    }

    QString fileName_;
    std::vector<JsonMember> members_;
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
        read.message =
            QCoreApplication::translate("InputFile", "«%1»: файл завеликий (понад %2 байтів)")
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
        read.message = QCoreApplication::translate(
                           "InputFile", "«%1»: не вдається відкрити файл (це не звичайний файл)")
                           .arg(path);
        return read;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        InputFileRead read;
        read.message =
            QCoreApplication::translate("InputFile", "«%1»: не вдається відкрити файл (%2)")
                .arg(path, file.errorString());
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
