/*
 * Builds the arguments of a message and compares messages by value. Each factory sets the fields
 * its kind uses and leaves the others at their defaults, so equality can compare every field
 * without branching on the kind. Messages and arguments contain one another, and comparison
 * recurses through both.
 */
#include "core/Message.h"

#include <utility>

Argument Argument::Fixed(Extended value, int digits, bool minusSign) {
    Argument argument;
    argument.kind = Kind::Fixed;
    argument.number = value;
    argument.digits = digits;
    argument.minusSign = minusSign;
    return argument;
}

Argument Argument::Shortest(double value) {
    Argument argument;
    argument.kind = Kind::Shortest;
    argument.number = value;
    return argument;
}

// Passes through double, so whole numbers are exact up to 2^53 in magnitude.
Argument Argument::Integer(long long value) {
    Argument argument;
    argument.kind = Kind::Integer;
    argument.number = Extended(static_cast<double>(value));
    return argument;
}

// Six decimals hold any whole nanometre: 39840000 is 39,84 mm.
Argument Argument::Millimetres(std::int64_t nanometres, bool plusSign) {
    Argument argument;
    argument.kind = Kind::Exact;
    argument.nanometres = nanometres;
    argument.digits = 6;
    argument.plusSign = plusSign;
    return argument;
}

Argument Argument::Micrometres(std::int64_t nanometres) {
    Argument argument;
    argument.kind = Kind::Exact;
    argument.nanometres = nanometres;
    argument.digits = 3;
    return argument;
}

Argument Argument::Verbatim(std::string text) {
    Argument argument;
    argument.kind = Kind::Text;
    argument.text = std::move(text);
    return argument;
}

// A vector holds the single message because Message is still incomplete where Argument is defined.
Argument Argument::Of(Message message) {
    Argument argument;
    argument.kind = Kind::Nested;
    argument.nested.push_back(std::move(message));
    return argument;
}

// Gives 0 for Exact, Text and Nested arguments from these factories, which leave `number` unset.
double Argument::Value() const {
    return ToDouble(number);
}

// `digits` tells 1000 nm in millimetres from 1000 nm in micrometres.
bool Argument::operator==(const Argument& other) const {
    return kind == other.kind && number == other.number && digits == other.digits &&
           minusSign == other.minusSign && nanometres == other.nanometres &&
           plusSign == other.plusSign && text == other.text && nested == other.nested;
}

Message::Message(MessageId messageId, std::vector<Argument> arguments)
    : id(messageId), args(std::move(arguments)) {}

bool Message::operator==(const Message& other) const {
    return id == other.id && args == other.args;
}
