// Lines from a measuring instrument: the two shapes, the refusals, and lines cut into pieces.

#include "core/InstrumentReading.h"

#include <doctest/doctest.h>

#include <string>
#include <vector>

namespace {

struct Line {
    const char* line;
    const char* value;   // the reading's digits, or nullptr when refused
    const char* because; // a part of the refusal, when refused
};

} // namespace

TEST_CASE("instrument lines: readings and refusals by their shape") {
    const Line lines[] = {
        // The data line: header, sign, value with its leading zeros dropped, decimals as sent.
        {"01A+00039.950", "39.950", nullptr},
        {"01A-00000.125", "-0.125", nullptr},
        {"11B+00000.000", "0.000", nullptr},
        {"01A-00000.000", "0.000", nullptr}, // no minus before zero
        {"01A+   39.950", "39.950", nullptr},
        {"01A+0039950", "39950", nullptr}, // an integer value stays an integer
        {"01A+", nullptr, "без жодної цифри"},
        {"01A+00039.9x0", nullptr, "не число"},
        {"01A E01", nullptr, "помилку"},
        {"01AXYZ", nullptr, "не число"},
        // Plain signed decimals, point or comma, with or without millimetres.
        {"+039.950", "39.950", nullptr},
        {"39.95", "39.95", nullptr},
        {"39,950 mm", "39.950", nullptr},
        {"39.950mm", "39.950", nullptr},
        {"39.950 MM", "39.950", nullptr},
        {"39,950 мм", "39.950", nullptr},
        {"-.5", "-0.5", nullptr},
        {"40.", "40", nullptr},
        {"  \t+ 40.005\t ", "40.005", nullptr},
        // Refusals.
        {"abc", nullptr, "не число"},
        {"#@!", nullptr, "не число"},
        {"39.95.1", nullptr, "не число"},
        {"1,234.5", nullptr, "не число"},
        {"3.9e1", nullptr, "не число"},
        {"39.95 mm 2", nullptr, "не число"},
        {"+", nullptr, "без жодної цифри"},
        {"-.", nullptr, "без жодної цифри"},
        {",", nullptr, "без жодної цифри"},
        {"+. mm", nullptr, "не число"},
        {"1.5730 in", nullptr, "дюймах"},
        {"1.5730in", nullptr, "дюймах"},
        {"1.5730 IN", nullptr, "дюймах"},
        {"1.5730\"", nullptr, "дюймах"},
        {"39.95 cm", nullptr, "невідома одиниця «cm»"},
        {"39.95 мкм", nullptr, "невідома одиниця «мкм»"},
        {"E", nullptr, "помилку"},
        {"E01", nullptr, "помилку"},
        {"Err 3", nullptr, "помилку"},
        {"ERROR", nullptr, "помилку"},
    };
    for (const Line& line : lines) {
        CAPTURE(line.line);
        const InstrumentReading reading = ReadInstrumentLine(line.line);
        if (line.value) {
            CHECK(reading.ok);
            CHECK(reading.value == line.value);
            CHECK(reading.refusal.empty());
        } else {
            CHECK_FALSE(reading.ok);
            CHECK(reading.value.empty());
            CHECK(reading.refusal.find(line.because) != std::string::npos);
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
    CHECK(ReadInstrumentLine("abc").refusal == "«abc»: не число");
    CHECK(ReadInstrumentLine("1.5 in").refusal.rfind("«1.5 in»: значення в дюймах", 0) == 0);
    // A byte that is no text shows as "?"; a valid Cyrillic word stays.
    CHECK(ReadInstrumentLine("ab\xff\x01"
                             "c")
              .refusal == "«ab??c»: не число");
    CHECK(ReadInstrumentLine("діаметр").refusal == "«діаметр»: не число");
    const std::string longLine(100, 'x');
    CHECK(ReadInstrumentLine(longLine).refusal == "«" + std::string(40, 'x') + "…»: не число");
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
    CHECK(refused[0].refusal.find("довший за 256 байтів") != std::string::npos);
    // The rest of that line, however long, is skipped; the next line reads again.
    CHECK(reader.Feed(std::string(1000, '7')).empty());
    CHECK(Values(reader.Feed("\n39.93\r")) == std::vector<std::string>{"39.93"});
}
