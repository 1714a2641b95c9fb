#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// A strict reader of JSON text (RFC 8259) that keeps what the input file needs and QJsonDocument
// does not: the line where each key and value starts, repeated keys, and a number's exact value.
// Anything that is not JSON is refused at the first fault, with its line and a message saying what
// is wrong there: a raw control character inside a string, a trailing comma, a number with a
// leading zero, a second byte order mark, an empty text, ...

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, False, True, Number, String, Array, Object };

    Kind kind = Kind::Null;
    int line = 1; // 1-based line where the value starts
    // A string's value (lone surrogates from \u escapes kept as they are); a number's exact value
    // as text (JsonNumberText), so that no digit is rounded.
    QString text;
    std::vector<JsonValue> items;    // an array's entries
    std::vector<JsonMember> members; // an object's members in the order of the text

    bool isNull() const { return kind == Kind::Null; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isString() const { return kind == Kind::String; }
    bool isArray() const { return kind == Kind::Array; }
    bool isObject() const { return kind == Kind::Object; }
};

struct JsonMember {
    QString key;
    int line = 1; // where the key starts
    JsonValue value;
};

struct JsonParse {
    bool ok = false;
    JsonValue value;
    int line = 1;       // of the fault
    QString error;      // what is wrong there, in the user's words
    bool empty = false; // nothing but white space (and a byte order mark)
};

// Arrays and objects nested deeper than this are refused (the reader is recursive).
inline constexpr int kJsonMaxDepth = 100;

// Reads one JSON value from UTF-8 text; one leading byte order mark is skipped.
JsonParse ParseJson(QByteArrayView text);

// The exact value of a JSON number (valid RFC 8259 number text) as the shortest text that states
// it: the plain decimal form or the exponent form ("1e+21", "1.5e-07"), whichever is shorter
// (the plain one when equal), without a sign on zero. For every number a double holds exactly as
// its shortest round-trip digits this is QString::number(value, 'g',
// QLocale::FloatingPointShortest); any other number keeps all its digits.
QString JsonNumberText(QByteArrayView number);
