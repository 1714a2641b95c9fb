// The ISO 286 tolerance model and the reading of a drawing's limits: values printed in handbooks
// (ISO 286-2's tables of limit deviations) across the whole size range, the standard's rules and
// refusals, and the program's tables compared entry by entry with two public transcriptions.

#include "core/Iso286.h"
#include "core/LimitsNotation.h"
#include "tests/core/Iso286Sources.h"
#include "tests/core/LimitsRefusals.h"

#include <doctest/doctest.h>

#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The exact sizes of a message's arguments, in order.
std::vector<std::int64_t> Nanometres(const Message& message) {
    std::vector<std::int64_t> sizes;
    for (const Argument& argument : message.args)
        sizes.push_back(argument.nanometres);
    return sizes;
}

// The character a "stray character" refusal names.
std::string StrayCharacter(const LimitsReading& reading) {
    if (reading.error.id != MessageId::LimitsAtPosition || reading.error.args.empty() ||
        reading.error.args[0].nested.empty())
        return {};
    const Message& why = reading.error.args[0].nested.front();
    if (why.id != MessageId::LimitsStrayCharacter || why.args.empty())
        return {};
    return why.args[0].text;
}

constexpr std::int64_t kMm = 1000000;

struct Printed {
    const char* code;
    const char* lower; // the limits as a handbook prints them, mm
    const char* upper;
};

// Limits from the printed tables (ISO 286-2 limit deviations added to the nominal size by hand),
// chosen on and beside the range boundaries.
const Printed kPrinted[] = {
    {"40 h11", "39,84", "40"},
    {"25 H7", "25", "25,021"},
    {"40 f7", "39,95", "39,975"},
    {"25 k6", "25,002", "25,015"},
    {"50 P7", "49,958", "49,983"},
    {"8 JS7", "7,9925", "8,0075"},
    {"280 M6", "279,959", "279,991"}, // the special case: ES = −9 µm, not −11
    {"315 M6", "314,959", "314,991"},
    {"250 M6", "249,963", "249,992"}, // 225–250: −8 / −37
    {"316 M6", "315,954", "315,99"},  // 315–355: −10 / −46
    {"3 h11", "2,94", "3"},
    {"3 H7", "3", "3,01"},
    {"2 K9", "1,975", "2"},
    {"5 J7", "4,994", "5,006"},
    {"6 h6", "5,992", "6"},
    {"5 cd7", "4,942", "4,954"},
    {"10 K7", "9,99", "10,005"},
    {"10 g6", "9,986", "9,995"},
    {"15 j6", "14,997", "15,008"},
    {"18 H8", "18", "18,027"},
    {"20 N7", "19,972", "19,993"},
    {"20 S7", "19,952", "19,973"},
    {"30 f7", "29,959", "29,98"},
    {"30 H7", "30", "30,021"},
    {"50 k6", "50,002", "50,018"},
    {"80 s6", "80,059", "80,078"},
    {"80 H7", "80", "80,03"},
    {"120 p6", "120,037", "120,059"},
    {"180 r6", "180,068", "180,093"},
    {"180 H7", "180", "180,04"},
    {"250 h6", "249,971", "250"},
    {"250 K7", "249,967", "250,013"},
    {"315 js6", "314,984", "315,016"},
    {"315 N7", "314,934", "314,986"},
    {"400 H7", "400", "400,057"},
    {"400 g6", "399,946", "399,982"},
    {"500 H7", "500", "500,063"},
    {"500 e8", "499,768", "499,865"},
    {"630 H7", "630", "630,07"},
    {"800 f7", "799,84", "799,92"},
    {"1000 h9", "999,77", "1000"},
    {"1250 H8", "1250", "1250,165"},
    {"1600 s6", "1600,72", "1600,798"},
    {"2000 H7", "2000", "2000,15"},
    {"2500 m6", "2500,068", "2500,178"},
    {"2800 M7", "2799,714", "2799,924"},
    {"3150 h11", "3148,65", "3150"},
    {"3150 h5", "3149,904", "3150"}, // IT5 = 96 µm, not the 98 of one transcription
    {"6,35 js6", "6,3455", "6,3545"},
    {"1 h01", "0,9997", "1"},
    {"450 ZC8", "447,503", "447,6"},
};

} // namespace

TEST_CASE("limits of tolerance codes as handbooks print them") {
    for (const Printed& printed : kPrinted) {
        CAPTURE(printed.code);
        const LimitsReading reading = ReadDrawingLimits(printed.code);
        REQUIRE_MESSAGE(reading.ok(), reading.errorPosition);
        CHECK(MillimetresText(reading.limits->lowerLimitNm()) == printed.lower);
        CHECK(MillimetresText(reading.limits->upperLimitNm()) == printed.upper);
        CHECK(reading.limits->toleranceNm ==
              reading.limits->upperDeviationNm - reading.limits->lowerDeviationNm);
    }
}

TEST_CASE("kind, grade and IT of a code") {
    const LimitsReading shaft = ReadDrawingLimits("40 h11");
    REQUIRE(shaft.ok());
    CHECK(shaft.limits->kind == iso286::Kind::Shaft);
    CHECK(iso286::GradeName(shaft.limits->grade) == "IT11");
    CHECK(MicrometresText(shaft.limits->toleranceNm) == "160");
    CHECK(shaft.limits->codeText() == "40 h11");
    const LimitsReading hole = ReadDrawingLimits("ø 25 H7");
    REQUIRE(hole.ok());
    CHECK(hole.limits->kind == iso286::Kind::Hole);
    CHECK(MicrometresText(hole.limits->upperDeviationNm) == "21");
    const LimitsReading js = ReadDrawingLimits("8 JS7");
    REQUIRE(js.ok());
    CHECK(MicrometresText(js.limits->upperDeviationNm) == "7,5");
    CHECK(MicrometresText(js.limits->lowerDeviationNm) == "-7,5");
    const LimitsReading it01 = ReadDrawingLimits("1 js01");
    REQUIRE(it01.ok());
    CHECK(MicrometresText(it01.limits->upperDeviationNm) == "0,15"); // ±IT/2 of 0,3 µm, exact
    CHECK(iso286::GradeName(it01.limits->grade) == "IT01");
}

TEST_CASE("the ways a drawing writes the same limits") {
    struct Case {
        const char* text;
        const char* lower;
        const char* upper;
    };
    const Case cases[] = {
        {"40 h11", "39,84", "40"},
        {"40h11", "39,84", "40"},
        {"Ø40 h11", "39,84", "40"},
        {"⌀40h11", "39,84", "40"},
        {"  40 h11  ", "39,84", "40"},
        {"6.35 js6", "6,3455", "6,3545"},
        {"40 -0,16", "39,84", "40"},
        {"40 −0,16", "39,84", "40"},
        {"40 +0,021 -0,005", "39,995", "40,021"},
        {"40 +0,021/-0,005", "39,995", "40,021"},
        {"40 +0.021 / -0.005", "39,995", "40,021"},
        {"40 ±0,05", "39,95", "40,05"},
        {"40 +0,1 +0,05", "40,05", "40,1"},
        {"40 -0,05 -0,1", "39,9", "39,95"},
        {"40 +0,1", "40", "40,1"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.text);
        const LimitsReading reading = ReadDrawingLimits(c.text);
        REQUIRE_MESSAGE(reading.ok(), reading.errorPosition);
        CHECK(MillimetresText(reading.limits->lowerLimitNm()) == c.lower);
        CHECK(MillimetresText(reading.limits->upperLimitNm()) == c.upper);
    }
}

TEST_CASE("a code typed with Cyrillic letters that look like Latin ones") {
    struct Case {
        const char* text;
        const char* code; // as read
    };
    const Case cases[] = {
        {"40 Н7", "40 H7"},   {"40 н7", "40 h7"},   {"40 А11", "40 A11"}, {"40 а11", "40 a11"},
        {"40 В11", "40 B11"}, {"40 в11", "40 b11"}, {"40 С11", "40 C11"}, {"40 с11", "40 c11"},
        {"40 Е8", "40 E8"},   {"40 е8", "40 e8"},   {"40 К7", "40 K7"},   {"40 к6", "40 k6"},
        {"40 М7", "40 M7"},   {"40 м6", "40 m6"},   {"40 Р7", "40 P7"},   {"40 р6", "40 p6"},
        {"40 Т7", "40 T7"},   {"40 т6", "40 t6"},   {"40 Х7", "40 X7"},   {"40 х7", "40 x7"},
        {"Ø40Н7", "40 H7"},   {"8 ЕF7", "8 EF7"},   {"5 сd8", "5 cd8"},   {"5 ЕF8", "5 EF8"},
    };
    for (const Case& c : cases) {
        CAPTURE(c.text);
        const LimitsReading reading = ReadDrawingLimits(c.text);
        REQUIRE_MESSAGE(reading.ok(), reading.errorPosition);
        CHECK(reading.limits->codeText() == c.code);
        CHECK(DescribeLimits(*reading.limits).code == c.code);
        const LimitsReading latin = ReadDrawingLimits(c.code);
        REQUIRE(latin.ok());
        CHECK(reading.limits->lowerLimitNm() == latin.limits->lowerLimitNm());
        CHECK(reading.limits->upperLimitNm() == latin.limits->upperLimitNm());
    }
    // Other Cyrillic letters stay refused, and positions still count characters.
    const LimitsReading other = ReadDrawingLimits("40 Д7");
    CHECK(other.errorPosition == 4);
    CHECK(StrayCharacter(other) == "Д");
    const LimitsReading after = ReadDrawingLimits("40 Н7Д");
    CHECK(after.errorPosition == 6);
    CHECK(StrayCharacter(after) == "Д");
}

TEST_CASE("descriptions write negative values with the minus sign") {
    const LimitsReading shaft = ReadDrawingLimits("40 h11");
    REQUIRE(shaft.ok());
    const Message shaftDeviations = DescribeLimits(*shaft.limits).deviations;
    CHECK(shaftDeviations.id == MessageId::LimitsShaftDeviations);
    CHECK(Nanometres(shaftDeviations) == std::vector<std::int64_t>{0, -160000});
    for (const Argument& argument : shaftDeviations.args)
        CHECK((argument.kind == Argument::Kind::Exact && argument.digits == 3 &&
               argument.minusSign && !argument.plusSign));
    const LimitsReading written = ReadDrawingLimits("40 +0,021/-0,005");
    REQUIRE(written.ok());
    const Message writtenDeviations = DescribeLimits(*written.limits).deviations;
    CHECK(writtenDeviations.id == MessageId::LimitsWrittenDeviations);
    CHECK(Nanometres(writtenDeviations) == std::vector<std::int64_t>{21000, -5000});
    for (const Argument& argument : writtenDeviations.args)
        CHECK((argument.kind == Argument::Kind::Exact && argument.digits == 6 &&
               argument.minusSign && argument.plusSign));
    CHECK(DescribeLimits(*written.limits).code.empty());
}

TEST_CASE("refusals name the position") {
    for (const LimitsRefusalCase& c : kLimitsRefusals) {
        CAPTURE(c.text);
        const LimitsReading reading = ReadDrawingLimits(c.text);
        CHECK_FALSE(reading.ok());
        CHECK_FALSE(reading.error.empty());
        CHECK(reading.errorPosition == c.position);
        // A refusal at a position names it in its words as well.
        if (c.position > 0) {
            REQUIRE(reading.error.id == MessageId::LimitsAtPosition);
            REQUIRE(reading.error.args.size() == 2);
            CHECK(reading.error.args[1].Value() == c.position);
        }
    }
}

TEST_CASE("exact decimals in their shortest form") {
    CHECK(MillimetresText(39840000) == "39,84");
    CHECK(MillimetresText(40000000) == "40");
    CHECK(MillimetresText(7500, ".") == "0.0075");
    CHECK(MicrometresText(-150) == "-0,15");
    CHECK(MicrometresText(160000) == "160");
    CHECK(ExactNanometres("39,84") == 39840000);
    CHECK(ExactNanometres(" 40.000 ") == 40000000);
    CHECK(ExactNanometres("-0,5") == -500000);
    CHECK_FALSE(ExactNanometres("4e1").has_value());
    CHECK_FALSE(ExactNanometres("39,8400001").has_value());
}

TEST_CASE("the code that matches limits exactly") {
    struct Case {
        iso286::Kind kind;
        const char* lower;
        const char* upper;
        const char* code; // "" for none
    };
    const Case cases[] = {
        {iso286::Kind::Shaft, "39,84", "40", "40 h11"},
        {iso286::Kind::Hole, "25", "25,021", "25 H7"},
        {iso286::Kind::Shaft, "39,95", "39,975", "40 f7"},
        {iso286::Kind::Hole, "49,958", "49,983", "50 P7"},
        {iso286::Kind::Hole, "279,959", "279,991", "280 M6"},
        {iso286::Kind::Hole, "39,84", "40", "40 N11"}, // N above IT8: ES = 0
        {iso286::Kind::Shaft, "39,85", "40", ""},
    };
    for (const Case& c : cases) {
        CAPTURE(c.lower);
        CAPTURE(c.upper);
        const auto match =
            MatchingCode(c.kind, *ExactNanometres(c.lower), *ExactNanometres(c.upper));
        CHECK((match ? match->codeText() : std::string()) == c.code);
    }
}

namespace {

struct SourceEntry {
    std::string table;
    std::string letter;
    int firstIt = 0;
    int lastIt = 0;
    int over = 0;
    int upTo = 0;
    std::int64_t valueNm = 0;
    std::string key; // the line without its value
};

int ItNumberOf(const std::string& text) {
    return text == "01" ? -1 : std::stoi(text);
}

std::vector<SourceEntry> ReadSource(const char* text) {
    std::vector<SourceEntry> entries;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        SourceEntry entry;
        std::string grades, sizes, value;
        fields >> entry.table >> entry.letter >> grades >> sizes >> value;
        const auto dash = grades.find('-');
        entry.firstIt = ItNumberOf(grades.substr(0, dash));
        entry.lastIt = ItNumberOf(grades.substr(dash + 1));
        const auto sizeDash = sizes.find('-');
        entry.over = std::stoi(sizes.substr(0, sizeDash));
        entry.upTo = std::stoi(sizes.substr(sizeDash + 1));
        const auto nm = ExactNanometres(value);
        REQUIRE(nm.has_value());
        entry.valueNm = *nm / 1000; // the value is in micrometres
        entry.key = entry.table + " " + entry.letter + " " + grades + " " + sizes;
        entries.push_back(entry);
    }
    return entries;
}

bool IsUpper(const std::string& letter) {
    return letter[0] >= 'A' && letter[0] <= 'Z';
}

// The model's value for one entry of a source at one grade, as the source tabulates it; nullopt
// where the model has none.
std::optional<std::int64_t> ModelValue(const SourceEntry& entry, int it) {
    const int grade = it + 1;
    const std::int64_t nominal = entry.upTo * kMm;
    if (entry.table == "it") {
        const auto outcome = iso286::StandardTolerance(grade, nominal);
        return outcome.zone ? std::optional(outcome.zone->toleranceNm) : std::nullopt;
    }
    if (entry.table == "delta")
        return iso286::DeltaNm(grade, nominal);
    const auto outcome = iso286::ToleranceZone(entry.letter, grade, nominal);
    if (!outcome.zone)
        return std::nullopt;
    const std::string lower = [&] {
        std::string text = entry.letter;
        for (char& c : text)
            c = static_cast<char>(c | 0x20);
        return text;
    }();
    const bool belowH = lower < "h" || lower == "cd" || lower == "ef" || lower == "fg";
    if (!IsUpper(entry.letter))
        return belowH || lower == "h" ? outcome.zone->upperNm : outcome.zone->lowerNm;
    if (belowH || lower == "h")
        return outcome.zone->lowerNm;
    if (lower == "j")
        return outcome.zone->upperNm;
    // The sources tabulate K … ZC without Δ; the standard adds it up to IT8 for K, M, N and up to
    // IT7 for P … ZC, and gives M6 from 250 to 315 mm its own value.
    const bool withDelta = (lower == "k" || lower == "m" || lower == "n") ? it <= 8 : it <= 7;
    std::int64_t value = outcome.zone->upperNm;
    if (lower == "m" && it == 6 && entry.over >= 250 && entry.upTo <= 315)
        return value == -9000 ? std::optional<std::int64_t>(entry.valueNm + 0) : std::nullopt;
    if (withDelta)
        value -= iso286::DeltaNm(grade, nominal);
    return value;
}

std::set<std::string> Disagreements(const char* source) {
    std::set<std::string> keys;
    for (const SourceEntry& entry : ReadSource(source)) {
        for (int it = entry.firstIt; it <= entry.lastIt; ++it) {
            const auto model = ModelValue(entry, it);
            if (!model || *model != entry.valueNm)
                keys.insert(entry.key);
        }
    }
    return keys;
}

void CheckDisagreements(const char* source, const std::set<std::string>& expected) {
    const std::set<std::string> actual = Disagreements(source);
    for (const std::string& key : actual) {
        if (!expected.count(key))
            FAIL_CHECK("the program's tables differ from the source at: " << key);
    }
    for (const std::string& key : expected) {
        if (!actual.count(key))
            FAIL_CHECK("a listed misprint is no longer a difference: " << key);
    }
}

} // namespace

// Every difference between the program's tables and a source is one of the misprints listed in
// calculation/iso286-sources.md, and each listed misprint is still there to be corrected.
TEST_CASE("the tables against source A, entry by entry") {
    const std::set<std::string> expected = {
        "it - 5-5 2500-2800",  "it - 5-5 2800-3150",  // IT5: 98 printed, 96 in the standard
        "fd G 1-18 3-6",                              // G: 2 printed, 4 (= −g)
        "fd M 1-18 2500-2800", "fd M 1-18 2800-3150", // M: −75 printed, −76 (= −m)
        "fd N 1-18 2000-2240", "fd N 1-18 2240-2500", // N: −92 printed, −110 (= −n)
    };
    CheckDisagreements(kIso286SourceA, expected);
}

TEST_CASE("the tables against source B, entry by entry") {
    const std::set<std::string> expected = {
        "it - 12-12 500-630", // IT12: 7000 µm printed (a digit too many), 700
        // cd, ef, fg beyond 10 mm: not in the standard's tables
        "fd cd 1-18 10-18",
        "fd cd 1-18 18-30",
        "fd cd 1-18 30-40",
        "fd cd 1-18 40-50",
        "fd ef 1-18 10-18",
        "fd ef 1-18 18-30",
        "fd ef 1-18 30-40",
        "fd ef 1-18 40-50",
        "fd fg 1-18 10-18",
        "fd fg 1-18 18-30",
        "fd fg 1-18 30-40",
        "fd fg 1-18 40-50",
    };
    CheckDisagreements(kIso286SourceB, expected);
}
