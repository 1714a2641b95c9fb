#include "core/LimitsNotation.h"

#include "core/Iso286Tables.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int64_t kNmPerMm = iso286::kNanometresPerMm;

// The Latin letter a Cyrillic one looks like (А В С Е Н К М Р Т Х and their lowercase), or '\0'.
char LookAlike(std::string_view character) {
    struct Pair {
        std::string_view cyrillic;
        char latin;
    };
    static constexpr Pair kPairs[] = {
        {"\u0410", 'A'}, {"\u0412", 'B'}, {"\u0421", 'C'}, {"\u0415", 'E'}, {"\u041D", 'H'},
        {"\u041A", 'K'}, {"\u041C", 'M'}, {"\u0420", 'P'}, {"\u0422", 'T'}, {"\u0425", 'X'},
        {"\u0430", 'a'}, {"\u0432", 'b'}, {"\u0441", 'c'}, {"\u0435", 'e'}, {"\u043D", 'h'},
        {"\u043A", 'k'}, {"\u043C", 'm'}, {"\u0440", 'p'}, {"\u0442", 't'}, {"\u0445", 'x'},
    };
    for (const Pair& pair : kPairs) {
        if (character == pair.cyrillic)
            return pair.latin;
    }
    return '\0';
}

// Walks a UTF-8 text and counts characters for the positions a refusal names.
class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}

    bool atEnd() const { return index_ >= text_.size(); }
    int position() const { return position_; } // 1-based, of the current character
    char peek() const { return atEnd() ? '\0' : text_[index_]; }
    bool peekDigit() const { return peek() >= '0' && peek() <= '9'; }
    // A letter of a tolerance code: a Latin one, or a Cyrillic one that looks the same (as a
    // Ukrainian keyboard types "Н7"), read as that Latin letter.
    char peekLatin() const {
        const char c = peek();
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            return c;
        return LookAlike(character());
    }
    // Steps over the letter peekLatin() saw and returns it as Latin.
    char nextLatin() {
        const char latin = peekLatin();
        index_ += character().size();
        ++position_;
        return latin;
    }
    // Whether the text continues with `sequence`; if so, steps over it.
    bool take(std::string_view sequence) {
        if (text_.substr(index_, sequence.size()) != sequence)
            return false;
        index_ += sequence.size();
        ++position_;
        return true;
    }
    char next() {
        const char c = text_[index_++];
        ++position_;
        return c;
    }
    std::string_view character() const {
        if (atEnd())
            return {};
        std::size_t end = index_ + 1;
        while (end < text_.size() && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80)
            ++end;
        return text_.substr(index_, end - index_);
    }
    bool skipBlanks() {
        bool any = false;
        while (take(" ") || take("\t") || take("\u00A0") || take("\u202F") || take("\u2009"))
            any = true;
        return any;
    }

private:
    std::string_view text_;
    std::size_t index_ = 0;
    int position_ = 1;
};

std::string Visible(std::string_view character) {
    if (character == "\n" || character == "\r")
        return "↵";
    return std::string(character);
}

LimitsReading Refusal(int position, Message why) {
    LimitsReading reading;
    reading.errorPosition = position;
    reading.error = std::move(why);
    return reading;
}

// A refusal that names the position of the character at fault.
LimitsReading RefusalAt(int position, MessageId id, std::vector<Argument> arguments = {}) {
    return Refusal(position, Message(MessageId::LimitsAtPosition,
                                     {Argument::Of(Message(id, std::move(arguments))),
                                      Argument::Integer(position)}));
}

LimitsReading UnexpectedCharacter(const Cursor& cursor) {
    if (cursor.atEnd())
        return RefusalAt(cursor.position(), MessageId::LimitsIncomplete);
    return RefusalAt(cursor.position(), MessageId::LimitsStrayCharacter,
                     {Argument::Verbatim(Visible(cursor.character()))});
}

// A number of millimetres: digits, then a comma or point and digits. Exact to the nanometre.
struct NumberRead {
    bool ok = false;
    std::int64_t nanometres = 0;
    LimitsReading refusal;
};

NumberRead ReadMillimetres(Cursor& cursor) {
    NumberRead read;
    const int start = cursor.position();
    if (!cursor.peekDigit()) {
        read.refusal = cursor.atEnd()
                           ? RefusalAt(start, MessageId::LimitsNumberMissing)
                           : RefusalAt(start, MessageId::LimitsNumberExpected,
                                       {Argument::Verbatim(Visible(cursor.character()))});
        return read;
    }
    std::int64_t whole = 0;
    while (cursor.peekDigit()) {
        whole = whole * 10 + (cursor.next() - '0');
        if (whole > 100000) {
            read.refusal = RefusalAt(start, MessageId::NumberTooLarge);
            return read;
        }
    }
    std::int64_t fraction = 0;
    if (cursor.peek() == ',' || cursor.peek() == '.') {
        cursor.next();
        if (!cursor.peekDigit()) {
            read.refusal = RefusalAt(cursor.position(), MessageId::LimitsNoDecimals);
            return read;
        }
        std::int64_t scale = kNmPerMm / 10;
        while (cursor.peekDigit()) {
            const int position = cursor.position();
            const int digit = cursor.next() - '0';
            if (scale == 0) {
                if (digit != 0) {
                    read.refusal = RefusalAt(position, MessageId::LimitsTooManyDecimals,
                                             {Argument::Verbatim("0,000001")});
                    return read;
                }
                continue;
            }
            fraction += digit * scale;
            scale /= 10;
        }
    }
    read.ok = true;
    read.nanometres = whole * kNmPerMm + fraction;
    return read;
}

enum class Sign { None, Plus, Minus, PlusMinus };

Sign ReadSign(Cursor& cursor) {
    if (cursor.take("+"))
        return Sign::Plus;
    if (cursor.take("-") || cursor.take("\u2212") || cursor.take("\u2013"))
        return Sign::Minus;
    if (cursor.take("\u00B1"))
        return Sign::PlusMinus;
    return Sign::None;
}

LimitsReading Accepted(DrawingLimits limits) {
    LimitsReading reading;
    reading.limits = std::move(limits);
    return reading;
}

LimitsReading ReadCode(Cursor& cursor, std::int64_t nominal) {
    const int letterPosition = cursor.position();
    std::string letter;
    while (cursor.peekLatin() && letter.size() < 3)
        letter += cursor.nextLatin();
    if (!iso286::KindOfLetter(letter))
        return RefusalAt(letterPosition, MessageId::LimitsUnknownLetter,
                         {Argument::Verbatim(letter)});
    const int gradePosition = cursor.position();
    std::string digits;
    while (cursor.peekDigit() && digits.size() < 3)
        digits += cursor.next();
    if (digits.empty()) {
        if (cursor.atEnd())
            return RefusalAt(gradePosition, MessageId::LimitsNoGrade, {Argument::Verbatim(letter)});
        return UnexpectedCharacter(cursor);
    }
    const std::optional<int> grade = iso286::GradeFromDigits(digits);
    if (!grade)
        return RefusalAt(gradePosition, MessageId::LimitsNoSuchGrade, {Argument::Verbatim(digits)});
    cursor.skipBlanks();
    if (!cursor.atEnd())
        return UnexpectedCharacter(cursor);
    const iso286::ZoneOutcome outcome = iso286::ToleranceZone(letter, *grade, nominal);
    if (!outcome.zone)
        return Refusal(letterPosition,
                       Message(MessageId::LimitsAtPosition,
                               {Argument::Of(outcome.error), Argument::Integer(letterPosition)}));
    DrawingLimits limits;
    limits.nominalNm = nominal;
    limits.kind = outcome.zone->kind;
    limits.letter = letter;
    limits.grade = *grade;
    limits.toleranceNm = outcome.zone->toleranceNm;
    limits.upperDeviationNm = outcome.zone->upperNm;
    limits.lowerDeviationNm = outcome.zone->lowerNm;
    // A nominal size below its zone's lower deviation ("0,000001 h1") leaves no part to make.
    if (limits.lowerLimitNm() <= 0)
        return RefusalAt(letterPosition, MessageId::LimitsLowerNotPositive);
    return Accepted(std::move(limits));
}

struct DeviationRead {
    bool ok = false;
    Sign sign = Sign::None;
    std::int64_t nanometres = 0;
    int position = 0;
    LimitsReading refusal;
};

DeviationRead ReadDeviation(Cursor& cursor) {
    DeviationRead read;
    read.position = cursor.position();
    read.sign = ReadSign(cursor);
    if (read.sign == Sign::None) {
        read.refusal = cursor.peekDigit() ? RefusalAt(read.position, MessageId::LimitsSignNeeded)
                                          : UnexpectedCharacter(cursor);
        return read;
    }
    cursor.skipBlanks();
    NumberRead number = ReadMillimetres(cursor);
    if (!number.ok) {
        read.refusal = std::move(number.refusal);
        return read;
    }
    read.ok = true;
    read.nanometres = read.sign == Sign::Minus ? -number.nanometres : number.nanometres;
    return read;
}

LimitsReading ReadDeviations(Cursor& cursor, std::int64_t nominal) {
    DeviationRead first = ReadDeviation(cursor);
    if (!first.ok)
        return first.refusal;
    DrawingLimits limits;
    limits.nominalNm = nominal;
    cursor.skipBlanks();
    if (first.sign == Sign::PlusMinus) {
        if (!cursor.atEnd())
            return UnexpectedCharacter(cursor);
        limits.upperDeviationNm = first.nanometres;
        limits.lowerDeviationNm = -first.nanometres;
    } else if (cursor.atEnd()) {
        // One deviation: the other one is zero.
        limits.upperDeviationNm = first.nanometres > 0 ? first.nanometres : 0;
        limits.lowerDeviationNm = first.nanometres < 0 ? first.nanometres : 0;
    } else {
        if (cursor.take("/"))
            cursor.skipBlanks();
        DeviationRead second = ReadDeviation(cursor);
        if (!second.ok)
            return second.refusal;
        if (second.sign == Sign::PlusMinus)
            return RefusalAt(second.position, MessageId::LimitsPlusMinusAlone);
        cursor.skipBlanks();
        if (!cursor.atEnd())
            return UnexpectedCharacter(cursor);
        if (second.nanometres > first.nanometres)
            return RefusalAt(second.position, MessageId::LimitsUpperFirst);
        limits.upperDeviationNm = first.nanometres;
        limits.lowerDeviationNm = second.nanometres;
    }
    limits.toleranceNm = limits.upperDeviationNm - limits.lowerDeviationNm;
    if (limits.toleranceNm <= 0)
        return RefusalAt(first.position, MessageId::LimitsZeroTolerance);
    if (limits.lowerLimitNm() <= 0)
        return RefusalAt(first.position, MessageId::LimitsLowerNotPositive);
    return Accepted(std::move(limits));
}

std::string DecimalText(std::int64_t value, int decimals, std::string_view separator) {
    std::string text;
    if (value < 0)
        text = "-";
    const std::uint64_t magnitude = value < 0 ? static_cast<std::uint64_t>(-(value + 1)) + 1
                                              : static_cast<std::uint64_t>(value);
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    text += std::to_string(magnitude / scale);
    std::uint64_t fraction = magnitude % scale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, static_cast<std::size_t>(decimals) - digits.size(), '0');
        while (!digits.empty() && digits.back() == '0')
            digits.pop_back();
        text += separator;
        text += digits;
    }
    return text;
}

} // namespace

std::string DrawingLimits::codeText() const {
    if (!kind)
        return {};
    const int it = grade - 1;
    return MillimetresText(nominalNm) + " " + letter +
           (it < 0 ? std::string("01") : std::to_string(it));
}

LimitsReading ReadDrawingLimits(std::string_view text) {
    Cursor cursor(text);
    cursor.skipBlanks();
    if (cursor.atEnd())
        return Refusal(0, Message(MessageId::EmptyField));
    if (cursor.take("\u00D8") || cursor.take("\u00F8") || cursor.take("\u2300"))
        cursor.skipBlanks();
    const int nominalPosition = cursor.position();
    NumberRead nominal = ReadMillimetres(cursor);
    if (!nominal.ok)
        return nominal.refusal;
    if (nominal.nanometres <= 0 || nominal.nanometres > iso286::kLargestNominalNm)
        return RefusalAt(nominalPosition, MessageId::LimitsNominalRange);
    cursor.skipBlanks();
    if (cursor.atEnd())
        return RefusalAt(cursor.position(), MessageId::LimitsNoZone);
    if (cursor.peekLatin())
        return ReadCode(cursor, nominal.nanometres);
    return ReadDeviations(cursor, nominal.nanometres);
}

std::string MillimetresText(std::int64_t nanometres, std::string_view decimalSeparator) {
    return DecimalText(nanometres, 6, decimalSeparator);
}

std::string MicrometresText(std::int64_t nanometres, std::string_view decimalSeparator) {
    return DecimalText(nanometres, 3, decimalSeparator);
}

std::optional<std::int64_t> ExactNanometres(std::string_view millimetresText) {
    Cursor cursor(millimetresText);
    cursor.skipBlanks();
    bool negative = false;
    if (cursor.take("-"))
        negative = true;
    else
        cursor.take("+");
    NumberRead number = ReadMillimetres(cursor);
    cursor.skipBlanks();
    if (!number.ok || !cursor.atEnd())
        return std::nullopt;
    return negative ? -number.nanometres : number.nanometres;
}

namespace {

int DecimalsOf(std::int64_t nanometres) {
    int decimals = 6;
    while (decimals > 0 && nanometres % 10 == 0) {
        nanometres /= 10;
        --decimals;
    }
    return decimals;
}

std::int64_t Magnitude(std::int64_t value) {
    return value < 0 ? -value : value;
}

} // namespace

std::optional<DrawingLimits> MatchingCode(iso286::Kind kind, std::int64_t lowerNm,
                                          std::int64_t upperNm) {
    const std::int64_t tolerance = upperNm - lowerNm;
    if (tolerance <= 0 || lowerNm <= 0 || upperNm > 2 * iso286::kLargestNominalNm)
        return std::nullopt;
    std::optional<DrawingLimits> best;
    auto better = [](const DrawingLimits& a, const DrawingLimits& b) {
        const int da = DecimalsOf(a.nominalNm);
        const int db = DecimalsOf(b.nominalNm);
        if (da != db)
            return da < db;
        const std::int64_t fa =
            std::min(Magnitude(a.upperDeviationNm), Magnitude(a.lowerDeviationNm));
        const std::int64_t fb =
            std::min(Magnitude(b.upperDeviationNm), Magnitude(b.lowerDeviationNm));
        return fa < fb;
    };
    std::array<std::string, iso286::kShaftColumns + 2> letters;
    for (int i = 0; i < iso286::kShaftColumns; ++i)
        letters[static_cast<std::size_t>(i)] = iso286::kShaftLetters[static_cast<std::size_t>(i)];
    letters[iso286::kShaftColumns] = "js";
    letters[iso286::kShaftColumns + 1] = "j";
    if (kind == iso286::Kind::Hole) {
        for (std::string& letter : letters) {
            for (char& c : letter)
                c = static_cast<char>(c - 'a' + 'A');
        }
    }
    for (int step = 0; step < iso286::kSizeSteps; ++step) {
        const std::int64_t stepTop = iso286::kStepUpToMm[static_cast<std::size_t>(step)] * kNmPerMm;
        const std::int64_t stepBottom =
            step == 0 ? 0 : iso286::kStepUpToMm[static_cast<std::size_t>(step - 1)] * kNmPerMm;
        for (int grade = 0; grade <= iso286::kLastGrade; ++grade) {
            const iso286::ZoneOutcome it = iso286::StandardTolerance(grade, stepTop);
            if (!it.zone || it.zone->toleranceNm != tolerance)
                continue;
            for (const std::string& letter : letters) {
                const iso286::ZoneOutcome atTop = iso286::ToleranceZone(letter, grade, stepTop);
                if (!atTop.zone)
                    continue;
                // Deviations are constant within a step but for the special case of M6, which
                // the check at the candidate itself covers.
                const std::int64_t nominal = upperNm - atTop.zone->upperNm;
                if (nominal <= stepBottom || nominal > stepTop)
                    continue;
                const iso286::ZoneOutcome here = iso286::ToleranceZone(letter, grade, nominal);
                if (!here.zone || nominal + here.zone->lowerNm != lowerNm ||
                    nominal + here.zone->upperNm != upperNm)
                    continue;
                DrawingLimits candidate;
                candidate.nominalNm = nominal;
                candidate.kind = kind;
                candidate.letter = letter;
                candidate.grade = grade;
                candidate.toleranceNm = tolerance;
                candidate.upperDeviationNm = here.zone->upperNm;
                candidate.lowerDeviationNm = here.zone->lowerNm;
                if (!best || better(candidate, *best))
                    best = std::move(candidate);
            }
        }
    }
    return best;
}

Message LimitsDescription::oneLine() const {
    std::vector<Argument> parts;
    for (const Message* part : {&kind, &grade, &deviations, &limits}) {
        if (!part->empty())
            parts.push_back(Argument::Of(*part));
    }
    return Message(MessageId::List, std::move(parts));
}

LimitsDescription DescribeLimits(const DrawingLimits& limits) {
    LimitsDescription description;
    using Mm = Argument;
    if (limits.kind) {
        const bool hole = *limits.kind == iso286::Kind::Hole;
        description.kind = Message(hole ? MessageId::LimitsHole : MessageId::LimitsShaft);
        description.code = limits.codeText();
        description.grade =
            Message(MessageId::LimitsGrade, {Argument::Verbatim(iso286::GradeName(limits.grade)),
                                             Argument::Micrometres(limits.toleranceNm)});
        description.deviations =
            Message(hole ? MessageId::LimitsHoleDeviations : MessageId::LimitsShaftDeviations,
                    {Argument::Micrometres(limits.upperDeviationNm),
                     Argument::Micrometres(limits.lowerDeviationNm)});
    } else {
        description.grade =
            Message(MessageId::LimitsTolerance, {Mm::Millimetres(limits.toleranceNm)});
        description.deviations = Message(MessageId::LimitsWrittenDeviations,
                                         {Mm::Millimetres(limits.upperDeviationNm, true),
                                          Mm::Millimetres(limits.lowerDeviationNm, true)});
    }
    description.limits = Message(MessageId::LimitsLimits, {Mm::Millimetres(limits.lowerLimitNm()),
                                                           Mm::Millimetres(limits.upperLimitNm())});
    return description;
}

namespace {

std::string JsonString(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (u < 0x20) {
            static const char* const hex = "0123456789abcdef";
            quoted += "\\u00";
            quoted += hex[u >> 4];
            quoted += hex[u & 0x0F];
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

} // namespace

std::string LimitsJson(std::string_view text, const LimitsReading& reading,
                       std::string_view errorText) {
    std::string json = "{\"code\": " + JsonString(text);
    if (!reading.limits)
        return json + ", \"error\": " + JsonString(errorText) + "}";
    const DrawingLimits& limits = *reading.limits;
    const bool code = limits.kind.has_value();
    json += ", \"kind\": ";
    json += code ? (*limits.kind == iso286::Kind::Hole ? "\"hole\"" : "\"shaft\"") : "null";
    json += ", \"nominal_mm\": " + MillimetresText(limits.nominalNm, ".");
    json += ", \"grade\": " + (code ? JsonString(iso286::GradeName(limits.grade)) : "null");
    json += ", \"it_um\": " + (code ? MicrometresText(limits.toleranceNm, ".") : "null");
    json += ", \"upper_deviation_um\": " + MicrometresText(limits.upperDeviationNm, ".");
    json += ", \"lower_deviation_um\": " + MicrometresText(limits.lowerDeviationNm, ".");
    json += ", \"lower_mm\": " + MillimetresText(limits.lowerLimitNm(), ".");
    json += ", \"upper_mm\": " + MillimetresText(limits.upperLimitNm(), ".");
    return json + "}";
}
