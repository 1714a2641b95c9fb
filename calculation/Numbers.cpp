#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <locale.h>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The "C" locale for strtold, whatever locale the application has set for the process.
locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return c;
}

} // namespace

ParsedNumber ParseNumber(std::string_view text) {
    const std::size_t n = text.size();
    // Past 1-based positions the int cannot hold, report the last one it can.
    const auto position = [](std::size_t index) {
        return index + 1 > static_cast<std::size_t>(std::numeric_limits<int>::max())
                   ? std::numeric_limits<int>::max()
                   : static_cast<int>(index + 1);
    };
    const auto at = [&](std::size_t i) { return text[i] == ',' ? '.' : text[i]; };

    std::size_t i = 0;
    while (i < n && text[i] == ' ')
        ++i;
    const std::size_t start = i;

    std::string number; // the accepted text, normalised for strtold
    if (i < n && (at(i) == '+' || at(i) == '-'))
        number += at(i++);
    bool mantissaDigits = false;
    while (i < n && IsDigit(at(i))) {
        number += at(i++);
        mantissaDigits = true;
    }
    bool point = false;
    if (i < n && at(i) == '.') {
        number += at(i++);
        point = true;
        while (i < n && IsDigit(at(i))) {
            number += at(i++);
            mantissaDigits = true;
        }
    }
    if (i < n && (at(i) == 'e' || at(i) == 'E')) {
        ++i;
        std::string exponent = "e";
        if (i < n && (at(i) == '+' || at(i) == '-'))
            exponent += at(i++);
        bool exponentDigits = false;
        while (i < n && IsDigit(at(i))) {
            exponent += at(i++);
            exponentDigits = true;
        }
        if (!exponentDigits)
            return {0, position(i)};
        if (mantissaDigits)
            number += exponent;
    } else if (!mantissaDigits && !point) {
        return {0, position(i)};
    }
    if (i < n)
        return {0, position(i)};

    // A mantissa without digits ("E5", "-e2", ".") reads as 0.
    if (!mantissaDigits)
        return {0, 0};

    // Read through extended precision, then store as a double, as the calculation does with
    // every value it keeps.
    const long double extended = strtold_l(number.c_str(), nullptr, CLocale());
    const double value = static_cast<double>(extended);
    if (!std::isfinite(value))
        return {0, position(start)};
    return {value, 0};
}

int RoundEven(long double value, int limit) {
    if (std::isnan(value))
        return 0;
    const long double bound = limit;
    return static_cast<int>(std::nearbyintl(std::clamp(value, -bound, bound)));
}

namespace {

// The value to 18 significant decimal digits: digits[0..17] and the decimal exponent of the first.
struct Decimal18 {
    char digits[18];
    int exponent = 0;
    bool negative = false;
};

Decimal18 ToDecimal18(long double value) {
    Decimal18 d{};
    d.negative = std::signbit(value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    // The text is "d.ddd…e±x"; the point may be the process locale's, so take digits only.
    int count = 0;
    const char* p = buffer;
    for (; *p && *p != 'e'; ++p) {
        if (IsDigit(*p) && count < 18)
            d.digits[count++] = *p;
    }
    d.exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    return d;
}

// Rounds the 18-digit string half away from zero to `keep` digits. Returns the kept digits and
// updates the exponent on a carry out of the first digit. Fewer than one kept digit gives either
// nothing (rounded to zero) or a single "1" one place above.
std::string RoundDigits(const Decimal18& d, int keep, int& exponent) {
    exponent = d.exponent;
    if (keep < 0)
        return {};
    if (keep == 0) {
        if (d.digits[0] >= '5') {
            exponent += 1;
            return "1";
        }
        return {};
    }
    std::string kept(d.digits, d.digits + keep);
    if (keep < 18 && d.digits[keep] >= '5') {
        int i = keep - 1;
        while (i >= 0 && kept[i] == '9')
            kept[i--] = '0';
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            exponent += 1;
        }
    }
    return kept;
}

constexpr int kSignificant = 8;

std::string Scientific(const Decimal18& d, std::string_view separator) {
    int exponent = 0;
    std::string digits = RoundDigits(d, kSignificant, exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out = d.negative ? "-" : "";
    out += digits[0];
    if (digits.size() > 1) {
        out += separator;
        out.append(digits, 1);
    }
    out += exponent < 0 ? "E-" : "E+";
    out += std::to_string(std::abs(exponent));
    return out;
}

} // namespace

std::string FormatFixed(long double value, int digits, std::string_view separator) {
    if (!std::isfinite(value))
        return {}; // never shown: the calculation raises an error before a value gets here
    if (digits < 0)
        digits = 0;
    if (value == 0)
        value = 0; // drops the sign of a negative zero

    const Decimal18 d = ToDecimal18(value);
    if (value == 0) {
        std::string out = "0";
        if (digits > 0)
            out += std::string(separator) + std::string(static_cast<std::size_t>(digits), '0');
        return out;
    }
    const int keep = std::min(kSignificant, d.exponent + 1 + digits);
    int exponent = 0;
    const std::string kept = RoundDigits(d, keep, exponent);
    if (exponent + 1 > kSignificant)
        return Scientific(d, separator);

    // Place each kept digit at its decimal position: exponent, exponent − 1, …
    const auto digitAt = [&](int position) {
        const int index = exponent - position;
        return index >= 0 && index < static_cast<int>(kept.size()) ? kept[index] : '0';
    };
    std::string integer;
    for (int position = std::max(exponent, 0); position >= 0; --position)
        integer += digitAt(position);
    std::string fraction;
    for (int position = -1; position >= -digits; --position)
        fraction += digitAt(position);

    const bool zero = kept.find_first_not_of('0') == std::string::npos;
    std::string out = d.negative && !zero ? "-" : "";
    out += integer;
    if (digits > 0) {
        out += separator;
        out += fraction;
    }
    return out;
}
