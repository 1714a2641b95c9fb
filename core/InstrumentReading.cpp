#include "core/InstrumentReading.h"

#include <cstdint>

namespace {

constexpr std::size_t kMaxQuoted = 40;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Spaces, tabs and other control bytes (a line's noise: NUL, XON, XOFF …) around a line.
bool IsBlank(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    }
    return lower;
}

// The length of the valid UTF-8 sequence at the start of text (2 to 4 bytes), or 0.
std::size_t Utf8Sequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte & 0x3F);
    }
    const std::uint32_t least = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

bool AllLetters(std::string_view text) {
    if (text.empty())
        return false;
    for (std::size_t i = 0; i < text.size();) {
        if (IsAsciiLetter(text[i])) {
            ++i;
            continue;
        }
        const std::size_t length = Utf8Sequence(text.substr(i));
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

InstrumentReading Refused(std::string_view line, MessageId why, std::vector<Argument> more = {}) {
    InstrumentReading reading;
    std::vector<Argument> arguments{Argument::Verbatim(QuotedLine(line))};
    for (Argument& argument : more)
        arguments.push_back(std::move(argument));
    reading.refusal = Message(why, std::move(arguments));
    return reading;
}

InstrumentReading NotANumber(std::string_view line) {
    return Refused(line, MessageId::InstrumentNotANumber);
}

// An instrument's error line: "E", "E01", "E-3", "Err", "ERROR 2" …
bool IsErrorLine(std::string_view text) {
    if (text.empty() || (text[0] != 'E' && text[0] != 'e'))
        return false;
    if (text.size() == 1 || IsDigit(text[1]) || text[1] == '-' || text[1] == ' ')
        return true;
    return AsciiLower(text.substr(0, 3)) == "err";
}

// A signed decimal: its sign, its digits before and after the point (or comma).
struct Number {
    bool negative = false;
    std::string integer;
    std::string fraction;
    bool digits = false;
};

// Takes the signed decimal at the start of text (a sign, blanks after it, digits with at most one
// point or comma) off it.
Number TakeNumber(std::string_view& text) {
    Number number;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        number.negative = text[0] == '-';
        text.remove_prefix(1);
        while (!text.empty() && (text[0] == ' ' || text[0] == '\t'))
            text.remove_prefix(1);
    }
    bool point = false;
    while (!text.empty()) {
        const char c = text[0];
        if (IsDigit(c)) {
            (point ? number.fraction : number.integer) += c;
            number.digits = true;
        } else if ((c == '.' || c == ',') && !point) {
            point = true;
        } else {
            break;
        }
        text.remove_prefix(1);
    }
    return number;
}

std::string ValueText(const Number& number) {
    std::size_t first = 0;
    while (first + 1 < number.integer.size() && number.integer[first] == '0')
        ++first;
    std::string value = number.integer.empty() ? "0" : number.integer.substr(first);
    if (!number.fraction.empty())
        value += "." + number.fraction;
    bool zero = true;
    for (const char c : number.integer + number.fraction)
        zero = zero && c == '0';
    return number.negative && !zero ? "-" + value : value;
}

InstrumentReading Accepted(const Number& number) {
    InstrumentReading reading;
    reading.ok = true;
    reading.value = ValueText(number);
    return reading;
}

// The data line's header: two digits and an upper-case item letter, then the sign or an error.
bool IsDataLine(std::string_view text) {
    return text.size() > 3 && IsDigit(text[0]) && IsDigit(text[1]) && text[2] >= 'A' &&
           text[2] <= 'Z';
}

} // namespace

std::string QuotedLine(std::string_view line) {
    std::string quoted;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < line.size(); ++characters) {
        if (characters == kMaxQuoted)
            return quoted + "…";
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte >= 0x20 && byte < 0x7F) {
            quoted += line[i];
            ++i;
        } else if (const std::size_t length = byte >= 0x80 ? Utf8Sequence(line.substr(i)) : 0) {
            quoted += line.substr(i, length);
            i += length;
        } else {
            quoted += '?';
            ++i;
        }
    }
    return quoted;
}

std::string WithDecimalComma(const std::string& value) {
    std::string text = value;
    for (char& c : text) {
        if (c == '.')
            c = ',';
    }
    return text;
}

InstrumentReading ReadInstrumentLine(std::string_view line) {
    const std::string_view text = Trimmed(line);
    if (text.empty())
        return Refused(line, MessageId::InstrumentEmptyLine);

    if (IsDataLine(text)) {
        std::string_view rest = text.substr(3);
        if (rest[0] == '+' || rest[0] == '-') {
            const Number number = TakeNumber(rest);
            if (!Trimmed(rest).empty())
                return NotANumber(text);
            if (!number.digits)
                return Refused(text, MessageId::InstrumentNoDigits);
            return Accepted(number);
        }
        if (IsErrorLine(Trimmed(rest)))
            return Refused(text, MessageId::InstrumentReportedError);
        return NotANumber(text);
    }

    if (IsErrorLine(text))
        return Refused(text, MessageId::InstrumentReportedError);

    std::string_view rest = text;
    const Number number = TakeNumber(rest);
    if (rest.size() == text.size())
        return NotANumber(text);
    if (!number.digits) {
        // A sign or a point alone is a value with no digits; followed by anything, no number.
        if (!Trimmed(rest).empty())
            return NotANumber(text);
        return Refused(text, MessageId::InstrumentNoDigits);
    }
    const std::string_view unit = Trimmed(rest);
    if (unit.empty())
        return Accepted(number);
    if (!AllLetters(unit) && unit != "\"")
        return NotANumber(text);
    const std::string lower = AsciiLower(unit);
    if (lower == "mm" || unit == "мм")
        return Accepted(number);
    if (lower == "in" || lower == "inch" || unit == "\"")
        return Refused(text, MessageId::InstrumentInches);
    return Refused(text, MessageId::InstrumentUnknownUnit, {Argument::Verbatim(QuotedLine(unit))});
}

std::vector<InstrumentReading> InstrumentLineReader::Feed(std::string_view bytes) {
    std::vector<InstrumentReading> readings;
    for (const char c : bytes) {
        if (c == '\r' || c == '\n') {
            if (!skipping_ && !Trimmed(pending_).empty())
                readings.push_back(ReadInstrumentLine(pending_));
            pending_.clear();
            skipping_ = false;
            continue;
        }
        if (skipping_)
            continue;
        pending_ += c;
        if (pending_.size() > kMaxLine) {
            readings.push_back(Refused(pending_, MessageId::InstrumentLineTooLong,
                                       {Argument::Integer(static_cast<long long>(kMaxLine))}));
            pending_.clear();
            skipping_ = true;
        }
    }
    return readings;
}

void InstrumentLineReader::Clear() {
    pending_.clear();
    skipping_ = false;
}
