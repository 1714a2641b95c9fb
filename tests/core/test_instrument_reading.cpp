// Lines from a measuring instrument: the two shapes, the refusals, and lines cut into pieces.

#include "core/InstrumentReading.h"
#include "tests/core/InstrumentLines.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

namespace {

// A refusal's reason and the line it quotes.
struct Quoted {
    MessageId why = MessageId::None;
    std::string line;
    bool operator==(const Quoted&) const = default;
};

Quoted Refusal(const InstrumentReading& reading) {
    if (reading.refusal.args.empty())
        return {reading.refusal.id, {}};
    return {reading.refusal.id, reading.refusal.args[0].text};
}

} // namespace

TEST_CASE("instrument lines: readings and refusals by their shape") {
    for (const InstrumentLineCase& line : kInstrumentLines) {
        CAPTURE(line.line);
        const InstrumentReading reading = ReadInstrumentLine(line.line);
        if (line.value) {
            CHECK(reading.ok);
            CHECK(reading.value == line.value);
            CHECK(reading.refusal.empty());
        } else {
            CHECK_FALSE(reading.ok);
            CHECK(reading.value.empty());
            CHECK_FALSE(reading.refusal.empty());
        }
    }
}

TEST_CASE("instrument lines: noise bytes around a line are not part of it") {
    // XON and NUL before the value, a stray DEL after it, as a cable gives them at power-up.
    const InstrumentReading reading = ReadInstrumentLine(std::string("\x11\x00"
                                                                     "39.97\x7f",
                                                                     8));
    CHECK(reading.ok);
    CHECK(reading.value == "39.97");
}

TEST_CASE("instrument lines: a refusal quotes the line, its bytes made printable and cut short") {
    CHECK(Refusal(ReadInstrumentLine("abc")) == Quoted{MessageId::InstrumentNotANumber, "abc"});
    CHECK(Refusal(ReadInstrumentLine("1.5 in")) == Quoted{MessageId::InstrumentInches, "1.5 in"});
    // A byte that is no text shows as "?"; a valid Cyrillic word stays.
    CHECK(Refusal(ReadInstrumentLine("ab\xff\x01"
                                     "c")) == Quoted{MessageId::InstrumentNotANumber, "ab??c"});
    CHECK(Refusal(ReadInstrumentLine("діаметр")) ==
          Quoted{MessageId::InstrumentNotANumber, "діаметр"});
    const std::string longLine(100, 'x');
    CHECK(Refusal(ReadInstrumentLine(longLine)) ==
          Quoted{MessageId::InstrumentNotANumber, std::string(40, 'x') + "…"});
}

TEST_CASE("instrument lines: the decimal comma of the windows") {
    CHECK(WithDecimalComma("39.950") == "39,950");
    CHECK(WithDecimalComma("-0.5") == "-0,5");
    CHECK(WithDecimalComma("40") == "40");
}

namespace {

std::vector<std::string> Values(const std::vector<InstrumentReading>& readings) {
    std::vector<std::string> values;
    for (const InstrumentReading& reading : readings)
        values.push_back(reading.ok ? reading.value : "refused");
    return values;
}

} // namespace

TEST_CASE("instrument lines: cut at CR or LF, whatever pieces the bytes come in") {
    const std::string stream = "01A+00039.950\r+039.91\n39,89 mm\r\n\r\n\n  \r01A E01\r39.97\n";
    const std::vector<std::string> expected{"39.950", "39.91", "39.89", "refused", "39.97"};

    SUBCASE("at once") {
        InstrumentLineReader reader;
        CHECK(Values(reader.Feed(stream)) == expected);
    }
    SUBCASE("byte by byte") {
        InstrumentLineReader reader;
        std::vector<InstrumentReading> all;
        for (const char c : stream) {
            for (InstrumentReading& reading : reader.Feed(std::string_view(&c, 1)))
                all.push_back(reading);
        }
        CHECK(Values(all) == expected);
    }
    SUBCASE("in every split into two pieces") {
        for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
            CAPTURE(cut);
            InstrumentLineReader reader;
            std::vector<InstrumentReading> all = reader.Feed(stream.substr(0, cut));
            for (InstrumentReading& reading : reader.Feed(stream.substr(cut)))
                all.push_back(reading);
            CHECK(Values(all) == expected);
        }
    }
    SUBCASE("a line without its end waits for it") {
        InstrumentLineReader reader;
        CHECK(reader.Feed("39.9").empty());
        CHECK(reader.Feed("5").empty());
        CHECK(Values(reader.Feed("\r")) == std::vector<std::string>{"39.95"});
    }
    SUBCASE("a cleared reader forgets a half line") {
        InstrumentLineReader reader;
        CHECK(reader.Feed("39.9").empty());
        reader.Clear();
        CHECK(Values(reader.Feed("40.1\r")) == std::vector<std::string>{"40.1"});
    }
}

TEST_CASE("instrument lines: an endless line is refused once and skipped to its end") {
    InstrumentLineReader reader;
    const std::string noise(InstrumentLineReader::kMaxLine, '~');
    CHECK(reader.Feed(noise).empty());
    const std::vector<InstrumentReading> refused = reader.Feed("~~~~");
    REQUIRE(refused.size() == 1);
    CHECK_FALSE(refused[0].ok);
    CHECK(refused[0].refusal.id == MessageId::InstrumentLineTooLong);
    REQUIRE(refused[0].refusal.args.size() == 2);
    CHECK(refused[0].refusal.args[1].Value() == 256);
    // The rest of that line, however long, is skipped; the next line reads again.
    CHECK(reader.Feed(std::string(1000, '7')).empty());
    CHECK(Values(reader.Feed("\n39.93\r")) == std::vector<std::string>{"39.93"});
}
