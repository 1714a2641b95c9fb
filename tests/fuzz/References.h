#pragma once

// Independent references for the number fuzz targets: the typed-number grammar as a regular
// expression, the error position derived from it alone, the C library's reading of a text, and
// fixed-point formatting redone in decimal integer arithmetic. None of them calls the code under
// test.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace reference {

[[noreturn]] inline void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "reference disagrees: %s (%s)\n", what, detail.c_str());
    std::abort();
}

inline void Check(bool condition, const char* what, const std::string& detail) {
    if (!condition)
        Fail(what, detail);
}

// Leading blanks, an optional sign, digits with at most one decimal mark (a point or a comma) and
// at least one digit before the exponent, an optional exponent with at least one digit.
inline bool GrammarAccepts(std::string_view text) {
    static const std::regex grammar(" *[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)([eE][+-]?[0-9]+)?",
                                    std::regex::optimize);
    return std::regex_match(text.begin(), text.end(), grammar);
}

// A prefix that some text in the grammar starts with. For this grammar one or two more digits
// always finish such a prefix ("1e-" + "0", "." + "0"), so that is the test.
inline bool CanContinue(std::string_view prefix) {
    const std::string text(prefix);
    return GrammarAccepts(text) || GrammarAccepts(text + "0");
}

// The 1-based position of the first character that cannot continue a number, or length + 1 when
// the text stops too early; 0 for a text of the grammar. Prefixes that can continue are closed
// under shortening, so a binary search finds the longest one.
inline int GrammarErrorPosition(std::string_view text) {
    if (GrammarAccepts(text))
        return 0;
    std::size_t good = 0; // the prefix of this length can continue
    std::size_t bad = text.size() + 1;
    if (CanContinue(text))
        return static_cast<int>(text.size()) + 1;
    bad = text.size();
    while (bad - good > 1) {
        const std::size_t middle = good + (bad - good) / 2;
        if (CanContinue(text.substr(0, middle)))
            good = middle;
        else
            bad = middle;
    }
    return static_cast<int>(bad);
}

// The C library's reading of a text of the grammar: strtold in the C locale reads the exact value
// into the x87 format (rounded to nearest), and the cast rounds that to a double.
inline long double CLibraryValue(std::string_view text) {
    std::string normalised(text);
    for (char& c : normalised)
        if (c == ',')
            c = '.';
    return std::strtold(normalised.c_str(), nullptr);
}

// ---- Fixed-point formatting, redone in base-10^9 integer arithmetic ----

// The exact decimal digits of mantissa·2^exponent, most significant first, and the power of ten
// of the first digit.
struct ExactDecimal {
    std::string digits;
    long long firstExponent = 0;
};

inline ExactDecimal ExactDigits(std::uint64_t mantissa, int exponent) {
    constexpr std::uint64_t kBase = 1000000000;
    std::vector<std::uint64_t> limbs; // base 10^9, least significant first
    for (std::uint64_t m = mantissa; m; m /= kBase)
        limbs.push_back(m % kBase);
    const auto multiply = [&](std::uint64_t factor) {
        std::uint64_t carry = 0;
        for (std::uint64_t& limb : limbs) {
            const std::uint64_t t = limb * factor + carry;
            limb = t % kBase;
            carry = t / kBase;
        }
        while (carry) {
            limbs.push_back(carry % kBase);
            carry /= kBase;
        }
    };
    long long shift10 = 0;
    if (exponent >= 0) {
        int e = exponent;
        for (; e >= 29; e -= 29)
            multiply(std::uint64_t(1) << 29);
        multiply(std::uint64_t(1) << e);
    } else {
        // m·2^-k = m·5^k·10^-k
        int k = -exponent;
        shift10 = exponent;
        for (; k >= 12; k -= 12)
            multiply(244140625); // 5^12
        std::uint64_t rest = 1;
        for (; k > 0; --k)
            rest *= 5;
        multiply(rest);
    }
    std::string text;
    for (std::size_t i = limbs.size(); i-- > 0;) {
        char chunk[16];
        std::snprintf(chunk, sizeof chunk, i + 1 == limbs.size() ? "%llu" : "%09llu",
                      static_cast<unsigned long long>(limbs[i]));
        text += chunk;
    }
    ExactDecimal d;
    d.digits = text;
    d.firstExponent = static_cast<long long>(text.size()) - 1 + shift10;
    return d;
}

inline std::uint64_t Pow10(int n) {
    std::uint64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// FormatFixed's rule: the value to 18 significant digits (ties to even), then half away from zero
// to at most 8 significant digits and at most `digits` decimals; more than 8 integer digits in
// scientific form.
inline std::string FormatFixed(bool negative, std::uint64_t mantissa, int exponent, int digits,
                               const std::string& separator) {
    if (digits < 0)
        digits = 0;
    if (mantissa == 0)
        return digits > 0 ? "0" + separator + std::string(digits, '0') : "0";
    const ExactDecimal exact = ExactDigits(mantissa, exponent);
    // 18 digits as an integer n18 with the first digit's power e: value ≈ n18·10^(e - 17).
    std::uint64_t n18 = 0;
    long long e = exact.firstExponent;
    for (std::size_t i = 0; i < 18; ++i)
        n18 = n18 * 10 + (i < exact.digits.size() ? std::uint64_t(exact.digits[i] - '0') : 0);
    if (exact.digits.size() > 18) {
        const char next = exact.digits[18];
        const bool beyond = exact.digits.find_first_not_of('0', 19) != std::string::npos;
        if (next > '5' || (next == '5' && (beyond || n18 % 2 == 1)))
            ++n18;
        if (n18 == Pow10(18)) {
            n18 /= 10;
            ++e;
        }
    }
    // Half away from zero at the unit 10^u.
    const long long u = std::max<long long>(-digits, e - 7);
    const long long drop = u - (e - 17);
    std::uint64_t q = n18;
    if (drop > 18) {
        q = 0;
    } else if (drop > 0) {
        const std::uint64_t p = Pow10(static_cast<int>(drop));
        q = n18 / p + (n18 % p >= p / 2 ? 1 : 0);
    }
    const std::string sign = negative && q != 0 ? "-" : "";
    // q·10^u with u >= -digits; 10^8 or more is scientific.
    const bool large = u >= 0 && (u > 8 || q >= Pow10(static_cast<int>(8 - u)));
    if (large) {
        // 8 significant digits of n18, half away from zero.
        std::uint64_t q8 = n18 / Pow10(10) + (n18 % Pow10(10) >= Pow10(10) / 2 ? 1 : 0);
        long long e8 = e;
        if (q8 == Pow10(8)) {
            q8 /= 10;
            ++e8;
        }
        std::string m = std::to_string(q8);
        while (m.size() > 1 && m.back() == '0')
            m.pop_back();
        std::string out = (negative ? "-" : "") + m.substr(0, 1);
        if (m.size() > 1)
            out += separator + m.substr(1);
        out += e8 < 0 ? "E-" : "E+";
        out += std::to_string(e8 < 0 ? -e8 : e8);
        return out;
    }
    std::string whole = q == 0 ? "0" : std::to_string(q) + std::string(u + digits, '0');
    if (whole.size() < static_cast<std::size_t>(digits) + 1)
        whole = std::string(digits + 1 - whole.size(), '0') + whole;
    if (digits == 0)
        return sign + whole;
    return sign + whole.substr(0, whole.size() - digits) + separator +
           whole.substr(whole.size() - digits);
}

} // namespace reference
