#include "files/StrictJson.h"

#include "core/InputMessages.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>

namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

bool IsAsciiLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

// The code point of the UTF-8 sequence at `at` and its length, or 0 for a malformed one
// (overlong forms, surrogates and values past U+10FFFF are malformed).
qsizetype DecodeUtf8(QByteArrayView text, qsizetype at, char32_t& codePoint) {
    const auto byte = [&](qsizetype i) { return uchar(text[i]); };
    const uchar first = byte(at);
    qsizetype length = 0;
    uchar low = 0x80;
    uchar high = 0xBF;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        codePoint = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        codePoint = first & 0x0F;
        if (first == 0xE0)
            low = 0xA0;
        else if (first == 0xED)
            high = 0x9F;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        codePoint = first & 0x07;
        if (first == 0xF0)
            low = 0x90;
        else if (first == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > text.size())
        return 0;
    for (qsizetype k = 1; k < length; ++k) {
        const uchar next = byte(at + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return length;
}

QString Hex(uint value, int width) {
    return QString::number(value, 16).toUpper().rightJustified(width, QLatin1Char('0'));
}

class Parser {
public:
    explicit Parser(QByteArrayView text) : text_(text) {}

    JsonParse Run() {
        JsonParse parse;
        const bool bom = text_.startsWith(kByteOrderMark);
        if (bom)
            at_ = 3;
        SkipSpace();
        if (AtEnd()) {
            parse.empty = true;
            parse.error = at_ == (bom ? 3 : 0)
                              ? QCoreApplication::translate("StrictJson", "файл порожній")
                              : QCoreApplication::translate("StrictJson",
                                                            "файл порожній: у ньому лише пропуски");
            return parse;
        }
        if (bom && text_.sliced(at_).startsWith(kByteOrderMark)) {
            Fail(QCoreApplication::translate("StrictJson", "знак порядку байтів (BOM) повторено"));
        } else if (Value(parse.value, 0, Place::Top)) {
            SkipSpace();
            if (!AtEnd()) {
                Fail(QCoreApplication::translate("StrictJson", "зайві символи після %1: %2")
                         .arg(parse.value.isObject()
                                  ? QCoreApplication::translate("StrictJson", "об'єкта")
                                  : QCoreApplication::translate("StrictJson", "значення"),
                              Shown(at_)));
            }
        }
        parse.ok = error_.isEmpty();
        parse.line = errorLine_;
        parse.error = error_;
        return parse;
    }

private:
    // Where a value is expected: what a character that starts no value means there.
    enum class Place { Top, AfterColon, FirstItem, ItemAfterComma };

    bool AtEnd() const { return at_ >= text_.size(); }
    char Peek() const { return text_[at_]; }

    bool Fail(const QString& what, int line = 0) {
        if (error_.isEmpty()) {
            error_ = what;
            errorLine_ = line > 0 ? line : line_;
        }
        return false;
    }

    void SkipSpace() {
        for (; !AtEnd(); ++at_) {
            const char ch = Peek();
            if (ch == '\n')
                ++line_;
            else if (ch != ' ' && ch != '\t' && ch != '\r')
                break;
        }
    }

    // The character at `at` as a message shows it.
    QString Shown(qsizetype at) const {
        const uchar byte = uchar(text_[at]);
        if (byte < 0x20 || byte == 0x7F)
            return QCoreApplication::translate("StrictJson", "керівний символ U+%1")
                .arg(Hex(byte, 4));
        if (byte < 0x80)
            return QStringLiteral("«%1»").arg(QLatin1Char(char(byte)));
        char32_t codePoint = 0;
        const qsizetype length = DecodeUtf8(text_, at, codePoint);
        if (length == 0)
            return QCoreApplication::translate("StrictJson",
                                               "байт 0x%1 (текст не в кодуванні UTF-8)")
                .arg(Hex(byte, 2));
        if (codePoint == 0xFEFF)
            return QCoreApplication::translate("StrictJson", "знак порядку байтів (BOM)");
        return QStringLiteral("«%1»").arg(QString::fromUtf8(text_.sliced(at, length)));
    }

    // The word that starts at the current place (letters, digits, other characters up to a
    // separator), as a message quotes it: an overlong one cut to its start and "…".
    QString Word() const {
        qsizetype end = at_;
        while (end < text_.size()) {
            const char ch = text_[end];
            if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == ',' || ch == ':' ||
                ch == '{' || ch == '}' || ch == '[' || ch == ']' || ch == '"' || uchar(ch) < 0x20)
                break;
            ++end;
        }
        const QByteArrayView word = QByteArrayView(text_).sliced(at_, end - at_);
        return QString::fromStdString(
            ShortenedText(std::string_view(word.data(), word.size()), kQuotedTextMaxCharacters));
    }

    bool Value(JsonValue& out, int depth, Place place) {
        out.line = line_;
        const char ch = Peek();
        switch (ch) {
        case '{':
            return Object(out, depth);
        case '[':
            return Array(out, depth);
        case '"':
            out.kind = JsonValue::Kind::String;
            return String(out.text);
        case '-':
        case '0':
        case '1':
        case '2':
        case '3':
        case '4':
        case '5':
        case '6':
        case '7':
        case '8':
        case '9':
            return Number(out);
        case ']':
            if (place == Place::ItemAfterComma)
                return Fail(QCoreApplication::translate("StrictJson", "зайва кома перед «]»"));
            [[fallthrough]];
        case '}':
        case ',':
        case ':':
            if (place == Place::AfterColon)
                return Fail(QCoreApplication::translate("StrictJson", "після «:» бракує значення"));
            return Fail(QCoreApplication::translate("StrictJson", "бракує значення перед «%1»")
                            .arg(QLatin1Char(ch)));
        case '\'':
            return Fail(QCoreApplication::translate(
                "StrictJson", "текст пишуть у подвійних лапках \"…\", а не в одинарних"));
        case '+':
            return Fail(
                QCoreApplication::translate("StrictJson", "число не може починатися з «+»: «%1»")
                    .arg(Word()));
        case '.':
            return Fail(
                QCoreApplication::translate("StrictJson", "число не може починатися з крапки: «%1»")
                    .arg(Word()));
        default:
            break;
        }
        if (IsAsciiLetter(ch)) {
            const QString word = Word();
            if (word == QLatin1String("true") || word == QLatin1String("false") ||
                word == QLatin1String("null")) {
                at_ += word.size();
                out.kind = word == QLatin1String("null")   ? JsonValue::Kind::Null
                           : word == QLatin1String("true") ? JsonValue::Kind::True
                                                           : JsonValue::Kind::False;
                return true;
            }
            return Fail(QCoreApplication::translate(
                            "StrictJson", "недопустиме значення «%1» (текст пишуть у лапках \"…\"; "
                                          "true, false і null — малими літерами)")
                            .arg(word));
        }
        if (text_.sliced(at_).startsWith(kByteOrderMark))
            return Fail(QCoreApplication::translate("StrictJson",
                                                    "знак порядку байтів (BOM) посеред тексту"));
        return Fail(
            QCoreApplication::translate("StrictJson", "недопустиме значення: %1").arg(Shown(at_)));
    }

    bool Object(JsonValue& out, int depth) {
        if (depth >= kJsonMaxDepth)
            return Fail(QCoreApplication::translate("StrictJson", "надто глибока вкладеність"));
        out.kind = JsonValue::Kind::Object;
        ++at_;
        const QString unclosed =
            QCoreApplication::translate("StrictJson", "об'єкт не закрито: текст обривається");
        bool afterComma = false;
        bool afterNumber = false;
        for (;;) {
            SkipSpace();
            if (AtEnd())
                return Fail(unclosed);
            const char ch = Peek();
            if (ch == '}' && !afterComma) {
                ++at_;
                return true;
            }
            if (ch != '"') {
                if (ch == '}')
                    return Fail(QCoreApplication::translate("StrictJson", "зайва кома перед «}»"));
                if (afterNumber && IsDigit(ch)) {
                    return Fail(QCoreApplication::translate(
                        "StrictJson", "кома посеред числа: дробову частину відділяють "
                                      "крапкою (39.84) або пишуть текст у лапках "
                                      "(\"39,84\")"));
                }
                if (ch == '\'') {
                    return Fail(QCoreApplication::translate(
                        "StrictJson", "ключ пишуть у подвійних лапках \"…\", а не в одинарних"));
                }
                if (IsAsciiLetter(ch))
                    return Fail(QCoreApplication::translate("StrictJson",
                                                            "ключ «%1» має бути в лапках \"…\"")
                                    .arg(Word()));
                return Fail(QCoreApplication::translate("StrictJson",
                                                        "очікується ключ у лапках \"…\", а не %1")
                                .arg(Shown(at_)));
            }
            JsonMember member;
            member.line = line_;
            if (!String(member.key))
                return false;
            SkipSpace();
            if (AtEnd())
                return Fail(unclosed);
            if (Peek() != ':')
                return Fail(QCoreApplication::translate("StrictJson", "після ключа бракує «:»"));
            ++at_;
            SkipSpace();
            if (AtEnd())
                return Fail(unclosed);
            if (!Value(member.value, depth + 1, Place::AfterColon))
                return false;
            afterNumber = member.value.isNumber();
            out.members.push_back(std::move(member));
            switch (AfterValue(
                '}', ']', unclosed,
                QCoreApplication::translate("StrictJson", "об'єкт закривають «}», а не «]»"))) {
            case Next::More:
                afterComma = true;
                break;
            case Next::Closed:
                return true;
            case Next::Failed:
                return false;
            }
        }
    }

    bool Array(JsonValue& out, int depth) {
        if (depth >= kJsonMaxDepth)
            return Fail(QCoreApplication::translate("StrictJson", "надто глибока вкладеність"));
        out.kind = JsonValue::Kind::Array;
        ++at_;
        const QString unclosed =
            QCoreApplication::translate("StrictJson", "список не закрито: текст обривається");
        bool afterComma = false;
        for (;;) {
            SkipSpace();
            if (AtEnd())
                return Fail(unclosed);
            if (Peek() == ']' && !afterComma) {
                ++at_;
                return true;
            }
            JsonValue item;
            if (!Value(item, depth + 1, afterComma ? Place::ItemAfterComma : Place::FirstItem))
                return false;
            out.items.push_back(std::move(item));
            switch (AfterValue(
                ']', '}', unclosed,
                QCoreApplication::translate("StrictJson", "список закривають «]», а не «}»"))) {
            case Next::More:
                afterComma = true;
                break;
            case Next::Closed:
                return true;
            case Next::Failed:
                return false;
            }
        }
    }

    enum class Next { More, Closed, Failed };

    // What follows a member or an item: "," (more to come), the closing bracket, or a fault.
    Next AfterValue(char close, char otherClose, const QString& unclosed,
                    const QString& wrongClose) {
        SkipSpace();
        if (AtEnd()) {
            Fail(unclosed);
            return Next::Failed;
        }
        const char next = Peek();
        if (next == ',' || next == close) {
            ++at_;
            return next == ',' ? Next::More : Next::Closed;
        }
        Fail(next == otherClose
                 ? wrongClose
                 : QCoreApplication::translate("StrictJson", "між значеннями бракує «,»"));
        return Next::Failed;
    }

    bool String(QString& out) {
        const int startLine = line_;
        ++at_;
        for (;;) {
            if (AtEnd())
                return Fail(QCoreApplication::translate("StrictJson", "текст у лапках не закрито"),
                            startLine);
            const uchar byte = uchar(Peek());
            if (byte == '"') {
                ++at_;
                return true;
            }
            if (byte == '\\') {
                if (!Escape(out))
                    return false;
                continue;
            }
            if (byte < 0x20)
                return ControlCharacter(byte);
            if (byte < 0x80) {
                out += QLatin1Char(char(byte));
                ++at_;
                continue;
            }
            char32_t codePoint = 0;
            const qsizetype length = DecodeUtf8(text_, at_, codePoint);
            if (length == 0)
                return Fail(
                    QCoreApplication::translate("StrictJson", "текст не в кодуванні UTF-8"));
            out += QChar::fromUcs4(codePoint);
            at_ += length;
        }
    }

    bool ControlCharacter(uchar byte) {
        switch (byte) {
        case '\n':
            return Fail(QCoreApplication::translate(
                "StrictJson", "текст у лапках не закрито до кінця рядка (розрив рядка "
                              "в тексті пишуть як \\n)"));
        case '\r':
            return Fail(QCoreApplication::translate(
                "StrictJson", "текст у лапках не закрито до кінця рядка (повернення "
                              "каретки в тексті пишуть як \\r)"));
        case '\t':
            return Fail(QCoreApplication::translate(
                "StrictJson", "у тексті в лапках знак табуляції; його пишуть як \\t"));
        default:
            return Fail(QCoreApplication::translate(
                            "StrictJson", "у тексті в лапках керівний символ U+%1; його пишуть як "
                                          "\\u%1")
                            .arg(Hex(byte, 4)));
        }
    }

    bool Escape(QString& out) {
        ++at_;
        if (AtEnd())
            return Fail(QCoreApplication::translate("StrictJson", "текст у лапках не закрито"));
        const char ch = Peek();
        ++at_;
        switch (ch) {
        case '"':
        case '\\':
        case '/':
            out += QLatin1Char(ch);
            return true;
        case 'b':
            out += QLatin1Char('\b');
            return true;
        case 'f':
            out += QLatin1Char('\f');
            return true;
        case 'n':
            out += QLatin1Char('\n');
            return true;
        case 'r':
            out += QLatin1Char('\r');
            return true;
        case 't':
            out += QLatin1Char('\t');
            return true;
        case 'u':
            break;
        default:
            --at_;
            if (uchar(ch) < 0x20 || uchar(ch) >= 0x80)
                return Fail(QCoreApplication::translate("StrictJson",
                                                        "після «\\» у тексті в лапках стоїть %1")
                                .arg(Shown(at_)));
            return Fail(QCoreApplication::translate(
                            "StrictJson", "недопустима послідовність «\\%1» у тексті в лапках "
                                          "(можна \\\" \\\\ \\/ \\b \\f \\n \\r \\t \\uXXXX)")
                            .arg(QLatin1Char(ch)));
        }
        char16_t unit = 0;
        for (int k = 0; k < 4; ++k, ++at_) {
            const char hex = AtEnd() ? '\0' : Peek();
            int digit = -1;
            if (IsDigit(hex))
                digit = hex - '0';
            else if (hex >= 'a' && hex <= 'f')
                digit = hex - 'a' + 10;
            else if (hex >= 'A' && hex <= 'F')
                digit = hex - 'A' + 10;
            if (digit < 0)
                return Fail(QCoreApplication::translate(
                    "StrictJson", "після «\\u» мають стояти чотири шістнадцяткові цифри"));
            unit = char16_t(unit * 16 + digit);
        }
        // A lone surrogate is kept: the reader of the text refuses it with its key.
        out += QChar(unit);
        return true;
    }

    // The number's characters up to a separator, for a message.
    bool BadNumber(qsizetype start, const QString& what) {
        at_ = start;
        return Fail(QStringLiteral("%1: «%2»").arg(what, Word()));
    }

    bool Number(JsonValue& out) {
        const qsizetype start = at_;
        const auto digits = [&] {
            const qsizetype from = at_;
            while (!AtEnd() && IsDigit(Peek()))
                ++at_;
            return at_ > from;
        };
        if (Peek() == '-')
            ++at_;
        if (AtEnd() || !IsDigit(Peek()))
            return BadNumber(start,
                             QCoreApplication::translate("StrictJson", "після «-» бракує цифр"));
        if (Peek() == '0') {
            ++at_;
            if (!AtEnd() && IsDigit(Peek()))
                return BadNumber(start, QCoreApplication::translate(
                                            "StrictJson", "число не може починатися з нуля"));
        } else {
            digits();
        }
        if (!AtEnd() && Peek() == '.') {
            ++at_;
            if (!digits())
                return BadNumber(start, QCoreApplication::translate(
                                            "StrictJson", "після десяткової крапки бракує цифр"));
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            ++at_;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-'))
                ++at_;
            if (!digits())
                return BadNumber(start, QCoreApplication::translate(
                                            "StrictJson", "у показнику степеня бракує цифр"));
        }
        if (!AtEnd() && (IsAsciiLetter(Peek()) || IsDigit(Peek()) || Peek() == '.' ||
                         Peek() == '+' || Peek() == '-' || uchar(Peek()) >= 0x80))
            return BadNumber(start, QCoreApplication::translate("StrictJson", "недопустиме число"));
        out.kind = JsonValue::Kind::Number;
        out.text = JsonNumberText(text_.sliced(start, at_ - start));
        return true;
    }

    QByteArrayView text_;
    qsizetype at_ = 0;
    int line_ = 1;
    QString error_;
    int errorLine_ = 1;
};

qsizetype DecimalDigits(qint64 value) {
    qsizetype count = 1;
    for (; value >= 10; value /= 10)
        ++count;
    return count;
}

} // namespace

JsonParse ParseJson(QByteArrayView text) {
    return Parser(text).Run();
}

QString JsonNumberText(QByteArrayView number) {
    qsizetype at = 0;
    const bool negative = number.startsWith('-');
    if (negative)
        ++at;
    QByteArray digits;
    qsizetype integerDigits = 0;
    for (; at < number.size() && IsDigit(number[at]); ++at, ++integerDigits)
        digits += number[at];
    if (at < number.size() && number[at] == '.') {
        for (++at; at < number.size() && IsDigit(number[at]); ++at)
            digits += number[at];
    }
    qint64 exponent = 0;
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        ++at;
        const bool negativeExponent = number[at] == '-';
        if (number[at] == '-' || number[at] == '+')
            ++at;
        while (at < number.size() && number[at] == '0')
            ++at;
        if (number.size() - at > 15) {
            // An exponent beyond any use: the text as written, still exact.
            if (digits.count('0') == digits.size())
                return QStringLiteral("0");
            return QString::fromLatin1(number);
        }
        for (; at < number.size(); ++at)
            exponent = exponent * 10 + (number[at] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }
    // value = 0.significant × 10^point
    qsizetype lead = 0;
    while (lead < digits.size() && digits[lead] == '0')
        ++lead;
    if (lead == digits.size())
        return QStringLiteral("0");
    qsizetype end = digits.size();
    while (digits[end - 1] == '0')
        --end;
    const QByteArray significant = digits.sliced(lead, end - lead);
    const qint64 point = qint64(integerDigits) - qint64(lead) + exponent;
    const qint64 count = significant.size();

    qint64 plainLength = 0;
    if (point <= 0)
        plainLength = 2 - point + count;
    else if (point >= count)
        plainLength = point;
    else
        plainLength = count + 1;
    const qint64 shownExponent = point - 1;
    const qint64 exponentLength =
        std::max<qsizetype>(2, DecimalDigits(shownExponent < 0 ? -shownExponent : shownExponent));
    const qint64 scientificLength = count + (count > 1 ? 1 : 0) + 2 + exponentLength;

    QString text = negative ? QStringLiteral("-") : QString();
    if (scientificLength < plainLength) {
        text += QLatin1Char(significant[0]);
        if (count > 1)
            text += QLatin1Char('.') + QString::fromLatin1(significant.sliced(1));
        text += QLatin1Char('e');
        text += QLatin1Char(shownExponent < 0 ? '-' : '+');
        text += QString::number(shownExponent < 0 ? -shownExponent : shownExponent)
                    .rightJustified(2, QLatin1Char('0'));
    } else if (point <= 0) {
        text += QStringLiteral("0.") + QString(qsizetype(-point), QLatin1Char('0')) +
                QString::fromLatin1(significant);
    } else if (point >= count) {
        text +=
            QString::fromLatin1(significant) + QString(qsizetype(point - count), QLatin1Char('0'));
    } else {
        text += QString::fromLatin1(significant.first(point)) + QLatin1Char('.') +
                QString::fromLatin1(significant.sliced(point));
    }
    return text;
}
