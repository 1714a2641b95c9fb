#include "core/InputMessages.h"

#include "core/FloatingPointError.h"

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The UTF-8 character that starts at byte `index`.
std::string_view CharacterAt(std::string_view text, std::size_t index) {
    std::size_t end = index + 1;
    while (end < text.size() && IsContinuationByte(text[end]))
        ++end;
    return text.substr(index, end - index);
}

// 1-based character position of the character that starts at byte `index`.
int CharacterPosition(std::string_view text, std::size_t index) {
    int position = 1;
    for (std::size_t i = 0; i < index && i < text.size(); ++i) {
        if (!IsContinuationByte(text[i]))
            ++position;
    }
    return position;
}

// Characters that cannot be seen in a quotation get a visible stand-in.
std::string Visible(std::string_view character) {
    if (character == " ")
        return "␣";
    if (character == "\t")
        return "⇥";
    if (character == "\n" || character == "\r")
        return "↵";
    return std::string(character);
}

bool StartsNumber(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ',';
}

} // namespace

Message NumberMarkText(std::string_view text, int errorPosition) {
    if (errorPosition <= 0)
        return {};
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {MessageId::EmptyField};
    const std::size_t index = static_cast<std::size_t>(errorPosition) - 1;
    if (index >= text.size())
        return {MessageId::NumberIncomplete};
    // A number that fits the grammar from its first character on is refused there only because it
    // is beyond the range of a number.
    if (index == first && StartsNumber(text[index]))
        return {MessageId::NumberTooLarge};
    return {MessageId::NumberStrayCharacter,
            {Argument::Verbatim(Visible(CharacterAt(text, index))),
             Argument::Integer(CharacterPosition(text, index))}};
}

std::string ShortenedText(std::string_view text, std::size_t maxCharacters) {
    // The byte where each character starts, up to one past the last one kept.
    std::size_t characters = 0;
    std::size_t keptEnd = 0; // the end of the first maxCharacters - 1 characters
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i]))
            continue;
        if (characters + 1 == maxCharacters)
            keptEnd = i;
        if (++characters > maxCharacters)
            return std::string(text.substr(0, maxCharacters == 0 ? 0 : keptEnd)) + "…";
    }
    return std::string(text);
}

Message NumberFieldMarkText(std::string_view text, int errorPosition, RangeFault range) {
    if (errorPosition != 0)
        return NumberMarkText(text, errorPosition);
    switch (range) {
    case RangeFault::NotPositive:
        return {MessageId::NotPositiveDiameter};
    case RangeFault::Negative:
        return {MessageId::NegativeDivisionValue};
    case RangeFault::None:
        break;
    }
    return {};
}

Message CalculationErrorExplanation(std::string_view message) {
    // The only division by zero of the calculation is by the spread of the measured diameters.
    if (message == FloatingPointError::divisionByZero().what())
        return {MessageId::AllDiametersEqual};
    if (message == FloatingPointError::overflow().what() ||
        message == FloatingPointError::invalidOperation().what())
        return {MessageId::NumbersOutOfRange};
    return {};
}
