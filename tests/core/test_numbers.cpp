#include "core/Numbers.h"

#include <doctest/doctest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace {

std::uint64_t Bits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

} // namespace

TEST_CASE("reading a typed number") {
    struct Row {
        const char* name;
        std::string text;
        double value;
        int position;
    };
    const Row rows[] = {
        {"comma", "39,87", 39.87, 0},
        {"point", "39.87", 39.87, 0},
        {"leading blanks", "  39,87", 39.87, 0},
        {"plus", "+39,87", 39.87, 0},
        {"minus", "-0,5", -0.5, 0},
        {"integer", "40", 40.0, 0},
        {"point only after", "5.", 5.0, 0},
        {"point only before", ".5", 0.5, 0},
        {"small exponent", "1e-2", 0.01, 0},
        {"capital exponent", "1E2", 100.0, 0},
        {"exponent with plus", "2,5e+1", 25.0, 0},
        {"underflow reads as zero", "1e-400", 0.0, 0},
        {"largest double", "1.7976931348623157e308", 1.7976931348623157e308, 0},
        {"many digits", std::string(300, '1') + "e-299", 1.1111111111111112, 0},
        {"leading zeros", "000000000000000000000000039,870", 39.87, 0},
        {"twenty digits", "39.870000000000000000", 39.87, 0},
        {"smallest subnormal", "4.9406564584124654e-324", 0x1p-1074, 0},
        {"below half the smallest subnormal", "2.4703282292062327e-324", 0.0, 0},
        {"exponent far below", "1e-999999999999", 0.0, 0},
        {"zero with a huge exponent", "0e999999999999", 0.0, 0},
        // Through the working precision first: 1 + 2^-53 + 9.6e-34 rounds to 1 + 2^-53 there, a
        // tie that then goes to the even 1. Rounded straight to a double it would be 1 + 2^-52.
        {"rounded twice, as the working precision does", "1.000000000000000111022302462515655", 1.0,
         0},
        {"exactly half way stays half way",
         "1.00000000000000011102230246251565404236316680908203125", 1.0, 0},
        {"with an exponent of zeros", "1.000000000000000111022302462515655e0000", 1.0, 0},
        {"three-quarter unit", "1.0000000000000001665", 1.0000000000000002, 0},
        // 1 + 2^-53 + 2^-64 is a tie in the working precision: it goes to the even 1 + 2^-53,
        // a tie again for the double, so 1. One more digit, however far on, breaks the first tie
        // upwards, and the double then rounds up too.
        {"tie in the working precision",
         "1.0000000000000001110765125711399292640635394491255283355712890625", 1.0, 0},
        {"far digit breaks a tie",
         "1.0000000000000001110765125711399292640635394491255283355712890625" +
             std::string(1100, '0') + "1",
         1.0000000000000002, 0},
        {"digit past the kept ones breaks a tie",
         "1.0000000000000001110765125711399292640635394491255283355712890625" +
             std::string(1300, '0') + "1",
         1.0000000000000002, 0},
        {"zeros past the kept ones change nothing",
         "1.0000000000000001110765125711399292640635394491255283355712890625" +
             std::string(1300, '0'),
         1.0, 0},

        {"empty", "", 0.0, 1},
        {"blank", " ", 0.0, 2},
        {"lone plus", "+", 0.0, 2},
        {"exponent without digits", "1e", 0.0, 3},
        {"exponent sign without digits", "1e-", 0.0, 4},
        {"two points", "39..87", 0.0, 4},
        {"two commas", "39,,87", 0.0, 4},
        {"comma after fraction", "39,8,7", 0.0, 5},
        {"inner blank", "3 9", 0.0, 2},
        {"trailing blank", "39,87 ", 0.0, 6},
        {"letters", "abc", 0.0, 1},
        {"tab is not a blank", "\t1", 0.0, 1},
        {"second sign", "+-1", 0.0, 2},
        {"non-ASCII after number", "1мм", 0.0, 2},
        {"overflow", "1e400", 0.0, 1},
        {"negative overflow after blanks", "  -1e999", 0.0, 3},
        {"overflow beyond extended", "9e99999999999999999999", 0.0, 1},
        {"rounds up past the largest double", "1.7976931348623159e308", 0.0, 1},
        // No digit before the exponent: marked where the first digit was needed, never read as 0.
        {"lone point", ".", 0.0, 2},
        {"lone comma", ",", 0.0, 2},
        {"exponent without mantissa", "E5", 0.0, 1},
        {"signed exponent without mantissa", "-e2", 0.0, 2},
        {"sign and point", "+.", 0.0, 3},
        {"blanks and point", "  .", 0.0, 4},
        {"point and exponent", ".e5", 0.0, 2},
        {"minus, comma and exponent", "-,E-3", 0.0, 3},
        {"lone e", "e", 0.0, 1},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        const ParsedNumber parsed = ParseNumber(row.text);
        CHECK(parsed.errorPosition == row.position);
        if (row.position == 0) {
            CHECK(std::isfinite(parsed.value));
            // Exact: the value to the bit.
            CAPTURE(parsed.value);
            CHECK(Bits(parsed.value) == Bits(row.value));
        }
    }
}

TEST_CASE("reading and writing ignore the process locale") {
    // The windows run with the user's locale set for the whole process; a comma locale must not
    // change how a point is read or which separator is written.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    // Linux and Windows names of two locales that write a decimal comma.
    const char* comma = nullptr;
    for (const char* name :
         {"uk_UA.UTF-8", "de_DE.UTF-8", "uk-UA", "de-DE", "German_Germany.1252"}) {
        comma = std::setlocale(LC_ALL, name);
        if (comma)
            break;
    }
    if (!comma) {
        MESSAGE("no comma locale on this system: checked in the C locale only");
    }
    const ParsedNumber parsed = ParseNumber("39.87");
    const std::string text = FormatFixed(0.16, 3, ",");
    const std::string point = FormatFixed(0.16, 3, ".");
    std::setlocale(LC_ALL, saved.c_str());
    CHECK(parsed.errorPosition == 0);
    CHECK(parsed.value == 39.87);
    CHECK(text == "0,160");
    CHECK(point == "0.160");
}

TEST_CASE("fixed-point text") {
    struct Row {
        const char* name;
        Extended value;
        int digits;
        const char* separator;
        const char* text;
    };
    const Row rows[] = {
        {"pads zeros", 0.16, 3, ",", "0,160"},
        {"point separator", 0.16, 3, ".", "0.160"},
        {"half rounds away from zero", 0.0625, 3, ",", "0,063"},
        {"negative half away from zero", -0.0625, 3, ",", "-0,063"},
        {"tolerance just under 0.16", 0.15999999999999659, 3, ",", "0,160"},
        {"four decimals", 0.0065319726474216697, 4, ",", "0,0065"},
        {"eight significant digits win", 123456.789, 3, ",", "123456,790"},
        // 0.1245 is stored just below the half (0.12449999999999999956); its 18 digits are
        // 0.124500000000000000.
        {"eighteen-digit step decides", 0.1245, 3, ",", "0,125"},
        {"carry through nines", 9.9996, 3, ",", "10,000"},
        {"rounds to zero", 0.0004, 3, ",", "0,000"},
        {"negative rounds to zero without minus", -0.0004, 3, ",", "0,000"},
        {"tiny negative", -1.5e-20, 4, ",", "0,0000"},
        {"negative zero", -0.0, 3, ",", "0,000"},
        {"zero", 0.0, 4, ",", "0,0000"},
        {"half of last decimal rounds up", 0.0005, 3, ",", "0,001"},
        {"negative value", -0.16, 3, ",", "-0,160"},
        {"eight-digit integer", 12345678.4, 3, ",", "12345678,000"},
        {"nine-digit integer is scientific", 123456789.0, 3, ",", "1,2345679E+8"},
        {"carry into a ninth digit", 99999999.9996, 3, ",", "1E+8"},
        {"huge negative", -1.5e300, 3, ",", "-1,5E+300"},
        {"no decimals", 2.5, 0, ",", "3"},
        {"smallest subnormal", 0x1p-1074, 3, ",", "0,000"},
        {"largest double", 1.7976931348623157e308, 3, ",", "1,7976931E+308"},
        // Values only the working precision holds. 1000000049999999995 is a tie at 18 digits:
        // to even, up, then 8 digits round up; rounded down at 18 it would give 1E+18.
        {"eighteen-digit tie to the even one above",
         ComposeExtended({false, 1000000049999999995u, 0}), 3, ",", "1,0000001E+18"},
        {"eighteen-digit tie to the even one below",
         ComposeExtended({false, 1000000049999999985u, 0}), 3, ",", "1E+18"},
        {"twenty digits round at eighteen", ComposeExtended({false, 10000000499999999995u, 0}), 3,
         ",", "1,0000001E+19"},
        // The working precision's nearest to 0.0005 is 0.000499999999999999999979...: 18 digits
        // make it 0.000500000000000000000, which then rounds up. 2^-70 less is
        // 0.000499999999999999999132..., whose 18 digits stay below the half.
        {"just under a half, up at 18 digits", ComposeExtended({false, 0x83126E978D4FDF3Bu, -74}),
         3, ",", "0,001"},
        {"further under a half, down at 18 digits",
         ComposeExtended({false, 0x83126E978D4FDF3Bu, -74}) - ComposeExtended({false, 1, -70}), 3,
         ",", "0,000"},
        {"beyond any double", ComposeExtended({true, 0x8000000000000000u, 4000}), 3, ",",
         "-1,2158287E+1223"},
        {"far below any double", ComposeExtended({false, 0x8000000000000000u, -4000}), 2, ",",
         "0,00"},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        CHECK(FormatFixed(row.value, row.digits, row.separator) == row.text);
    }
    // The double and integer overloads give the same texts.
    CHECK(FormatFixed(0.16, 3, ",") == "0,160");
    CHECK(FormatFixed(7, 2, ",") == "7,00");
}

TEST_CASE("rounding to an integer, ties to even") {
    struct Row {
        const char* name;
        Extended value;
        int rounded;
    };
    const Row rows[] = {
        {"half to even below", 0.5, 0},
        {"half to even above", 1.5, 2},
        {"negative half to even", -2.5, -2},
        {"just above a half", ComposeExtended({false, 0x8000000000000001u, -64}), 1},
        {"just below a half", ComposeExtended({false, 0xFFFFFFFFFFFFFFFFu, -65}), 0},
        {"centring a label", 272.5 - 141.0 / 2, 202},
        {"large odd", 1073741823.0, 1073741823},
        {"held at the limit", 1e300, 1 << 30},
        {"held at the negative limit", -1e300, -(1 << 30)},
        {"NaN gives zero", std::nan(""), 0},
    };
    for (const Row& row : rows) {
        CAPTURE(row.name);
        CHECK(RoundEven(row.value) == row.rounded);
    }
    CHECK(RoundEven(2.5) == 2); // a double
    CHECK(RoundEven(1e9, 1000) == 1000);
}

#if defined(__GLIBC__) && (defined(__x86_64__) || defined(__i386__))
// The C library of this machine as an independent reference: strtold reads into the x87 format
// exactly, and printf writes its exact digits.
TEST_CASE("random texts and values against the C library") {
    std::setlocale(LC_ALL, "C");
    std::mt19937_64 random(1215);
    int failures = 0;
    for (int i = 0; i < 100000 && failures < 10; ++i) {
        // A number with 1 to 25 digits, a point somewhere, and an exponent.
        std::string text = random() % 2 ? "-" : "";
        const int count = 1 + static_cast<int>(random() % 25);
        const int point = static_cast<int>(random() % (count + 1));
        for (int k = 0; k < count; ++k) {
            if (k == point)
                text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        text += "e" + std::to_string(static_cast<int>(random() % 660) - 330);
        const ParsedNumber parsed = ParseNumber(text);
        const long double reference = std::strtold(text.c_str(), nullptr);
        const double expected = static_cast<double>(reference);
        if (!std::isfinite(expected)) {
            CHECK(parsed.errorPosition != 0);
            continue;
        }
        if (parsed.errorPosition != 0 || Bits(parsed.value) != Bits(expected)) {
            ++failures;
            CAPTURE(text);
            CHECK(Bits(parsed.value) == Bits(expected));
        }

        // The 18 digits of an extended value against printf's.
        const long double value = std::ldexp(static_cast<long double>(random() | 1),
                                             static_cast<int>(random() % 300) - 180);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17Le", value);
        const Decimal18 d = ToDecimal18(Extended(value));
        std::string digits(d.digits, d.digits + 18);
        std::string printed;
        for (const char* p = buffer; *p && *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9')
                printed += *p;
        const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);
        if (digits != printed || d.exponent != exponent) {
            ++failures;
            CAPTURE(buffer);
            CHECK(digits == printed);
            CHECK(d.exponent == exponent);
        }
    }
    CHECK(failures == 0);
}
#endif
