// Fuzz target for the lines of a measuring instrument, as a port delivers them: in pieces. The
// first byte says how many cuts, the next bytes how long each piece is, the rest is the stream.
// Beyond not crashing or hanging:
// - the readings are the same whatever the pieces: fed whole, in the fuzzer's pieces, and a byte
//   at a time;
// - they are those of an independent cutting of the stream into lines (CR or LF ends a line, a
//   blank line is none, a line longer than the limit is refused as too long as soon as it is, and
//   its rest up to the next end skipped), each line read on its own;
// - every reading's value is an exact decimal text ("-0.5", "39.950") that reads back as the same
//   value, with a point or with the windows' decimal comma, and that the number fields read to
//   the same double either way;
// - every refusal quotes the line in at most 40 characters and "…".
#include "core/InstrumentReading.h"
#include "core/Numbers.h"
#include "tests/fuzz/References.h"

#include <cstdint>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace {

using reference::Check;

bool SameReading(const InstrumentReading& a, const InstrumentReading& b) {
    return a.ok == b.ok && a.value == b.value && a.refusal == b.refusal;
}

bool SameReadings(const std::vector<InstrumentReading>& a,
                  const std::vector<InstrumentReading>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!SameReading(a[i], b[i]))
            return false;
    }
    return true;
}

bool Blank(std::string_view line) {
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > 0x20 && byte != 0x7F)
            return false;
    }
    return true;
}

// The lines of the stream as the instrument's interface defines them, each read on its own.
std::vector<InstrumentReading> Expected(std::string_view stream) {
    std::vector<InstrumentReading> readings;
    std::size_t start = 0;
    while (start <= stream.size()) {
        const std::size_t end = stream.find_first_of("\r\n", start);
        const bool ended = end != std::string_view::npos;
        const std::string_view line =
            stream.substr(start, ended ? end - start : std::string_view::npos);
        if (line.size() > InstrumentLineReader::kMaxLine) {
            InstrumentReading tooLong;
            tooLong.refusal = Message(
                MessageId::InstrumentLineTooLong,
                {Argument::Verbatim(QuotedLine(line.substr(0, InstrumentLineReader::kMaxLine + 1))),
                 Argument::Integer(static_cast<long long>(InstrumentLineReader::kMaxLine))});
            readings.push_back(tooLong);
        } else if (ended && !Blank(line)) {
            readings.push_back(ReadInstrumentLine(line));
        }
        if (!ended)
            break;
        start = end + 1;
    }
    return readings;
}

std::size_t QuotedCharacters(const std::string& text) {
    std::size_t characters = 0;
    for (const char c : text)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return characters;
}

void CheckValue(const std::string& value) {
    static const std::regex exact("-?(0|[1-9][0-9]*)(\\.[0-9]+)?");
    Check(std::regex_match(value, exact), "a value is an exact decimal text", value);
    Check(value[0] != '-' || value.find_first_of("123456789") != std::string::npos,
          "zero has no minus sign", value);
    const InstrumentReading again = ReadInstrumentLine(value);
    Check(again.ok && again.value == value, "a value reads back as itself", value);
    const std::string comma = WithDecimalComma(value);
    const InstrumentReading withComma = ReadInstrumentLine(comma);
    Check(withComma.ok && withComma.value == value, "a value with a decimal comma reads back",
          comma);
    const ParsedNumber number = ParseNumber(value);
    const ParsedNumber field = ParseNumber(comma);
    Check(number.ok() && field.ok(), "a number field reads the value", comma);
    reference::CheckSameBits(field.value, number.value, "the same double with either separator",
                             comma);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::size_t cuts = data[0] % 16;
    std::size_t offset = 1;
    std::vector<std::size_t> lengths;
    for (std::size_t i = 0; i < cuts && offset < size; ++i)
        lengths.push_back(data[offset++]);
    const std::string_view stream(reinterpret_cast<const char*>(data) + offset, size - offset);

    InstrumentLineReader whole;
    const std::vector<InstrumentReading> once = whole.Feed(stream);

    InstrumentLineReader pieces;
    std::vector<InstrumentReading> inPieces;
    std::size_t at = 0;
    for (const std::size_t length : lengths) {
        const std::string_view piece = stream.substr(std::min(at, stream.size()), length);
        for (InstrumentReading& r : pieces.Feed(piece))
            inPieces.push_back(std::move(r));
        at += length;
    }
    if (at < stream.size()) {
        for (InstrumentReading& r : pieces.Feed(stream.substr(at)))
            inPieces.push_back(std::move(r));
    }

    InstrumentLineReader bytes;
    std::vector<InstrumentReading> byByte;
    for (const char c : stream) {
        for (InstrumentReading& r : bytes.Feed(std::string_view(&c, 1)))
            byByte.push_back(std::move(r));
    }

    const std::string shown(stream.substr(0, 200));
    Check(SameReadings(once, inPieces), "the same readings in the fuzzer's pieces", shown);
    Check(SameReadings(once, byByte), "the same readings a byte at a time", shown);
    Check(SameReadings(once, Expected(stream)), "the readings of the stream's lines", shown);

    for (const InstrumentReading& r : once) {
        if (r.ok) {
            CheckValue(r.value);
            continue;
        }
        Check(!r.refusal.empty() && !r.refusal.args.empty(), "a refusal says why", shown);
        const std::string& quoted = r.refusal.args.front().text;
        Check(QuotedCharacters(quoted) <= 41, "a refusal quotes at most 40 characters and …",
              quoted);
    }

    // After a Clear, a reader reads the next line as a fresh one.
    pieces.Clear();
    const std::vector<InstrumentReading> fresh = pieces.Feed("+039.950\r\n");
    Check(fresh.size() == 1 && fresh[0].ok && fresh[0].value == "39.950",
          "a cleared reader reads a fresh line", shown);
    return 0;
}
