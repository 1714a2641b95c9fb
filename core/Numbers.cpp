#include "core/Numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A non-negative integer of any size, 32-bit limbs, least significant first; no leading zero
// limbs. Just what exact decimal conversion needs.
class Big {
public:
    Big() = default;
    explicit Big(std::uint64_t value) {
        while (value) {
            limbs_.push_back(static_cast<std::uint32_t>(value));
            value >>= 32;
        }
    }

    bool isZero() const { return limbs_.empty(); }

    void multiplyAdd(std::uint32_t factor, std::uint32_t addend = 0) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t t = std::uint64_t(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        if (carry)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        trim();
    }

    void multiplyPow5(long long n) {
        constexpr std::uint32_t kPow5_13 = 1220703125; // 5^13
        for (; n >= 13; n -= 13)
            multiplyAdd(kPow5_13);
        std::uint32_t rest = 1;
        for (; n > 0; --n)
            rest *= 5;
        multiplyAdd(rest);
    }

    // Divides in place and returns the remainder.
    std::uint32_t divide(std::uint32_t divisor) {
        std::uint64_t remainder = 0;
        for (std::size_t i = limbs_.size(); i-- > 0;) {
            const std::uint64_t t = (remainder << 32) | limbs_[i];
            limbs_[i] = static_cast<std::uint32_t>(t / divisor);
            remainder = t % divisor;
        }
        trim();
        return static_cast<std::uint32_t>(remainder);
    }

    void shiftLeft(long long bits) {
        if (isZero() || bits <= 0)
            return;
        const std::size_t whole = static_cast<std::size_t>(bits / 32);
        const int part = static_cast<int>(bits % 32);
        if (part) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0);
    }

    void shiftRightOne() {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            limbs_[i] >>= 1;
            if (i + 1 < limbs_.size())
                limbs_[i] |= limbs_[i + 1] << 31;
        }
        trim();
    }

    long long bitLength() const {
        if (isZero())
            return 0;
        long long n = static_cast<long long>(limbs_.size() - 1) * 32;
        for (std::uint32_t top = limbs_.back(); top; top >>= 1)
            ++n;
        return n;
    }

    bool bit(long long index) const {
        const std::size_t limb = static_cast<std::size_t>(index / 32);
        return index >= 0 && limb < limbs_.size() && (limbs_[limb] >> (index % 32)) & 1;
    }

    // Whether any bit below `index` is set.
    bool anyBelow(long long index) const {
        for (long long i = 0; i < index; ++i) {
            if (i % 32 == 0 && i + 32 <= index) {
                if (limbs_.size() > static_cast<std::size_t>(i / 32) && limbs_[i / 32])
                    return true;
                i += 31;
                continue;
            }
            if (bit(i))
                return true;
        }
        return false;
    }

    friend int Compare(const Big& a, const Big& b) {
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        }
        return 0;
    }

    // this -= other, for this >= other.
    void subtract(const Big& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t t = std::int64_t(limbs_[i]) - borrow -
                             (i < other.limbs_.size() ? std::int64_t(other.limbs_[i]) : 0);
            borrow = t < 0;
            if (t < 0)
                t += std::int64_t(1) << 32;
            limbs_[i] = static_cast<std::uint32_t>(t);
        }
        trim();
    }

    // Decimal digits, most significant first; "0" for zero.
    std::string decimal() const {
        if (isZero())
            return "0";
        Big n = *this;
        std::string reversed;
        while (!n.isZero()) {
            std::uint32_t chunk = n.divide(1000000000);
            for (int i = 0; i < 9; ++i) {
                reversed += static_cast<char>('0' + chunk % 10);
                chunk /= 10;
            }
        }
        while (reversed.size() > 1 && reversed.back() == '0')
            reversed.pop_back();
        return {reversed.rbegin(), reversed.rend()};
    }

private:
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// n·2^e (plus a fraction of its last unit when sticky) rounded to a 64-bit mantissa, ties to
// even, with an unbounded exponent.
ExtendedParts RoundToExtended(const Big& n, long long e, bool sticky) {
    const long long length = n.bitLength();
    if (length == 0)
        return {};
    const long long drop = std::max(0LL, length - 64);
    std::uint64_t m = 0;
    for (long long i = length - 1; i >= drop; --i)
        m = (m << 1) | (n.bit(i) ? 1 : 0);
    if (drop > 0) {
        const bool half = n.bit(drop - 1);
        const bool below = sticky || n.anyBelow(drop - 1);
        if (half && (below || (m & 1))) {
            if (++m == 0) {
                m = std::uint64_t(1) << 63;
                e += 1;
            }
        }
    }
    const long long exponent = e + drop;
    return {false, m, static_cast<int>(std::clamp(exponent, -100000LL, 100000LL))};
}

constexpr int kMaxSignificantDigits = 1200;

// digits·10^exponent10 (digits without leading zeros, then a sticky '1' when more non-zero digits
// followed) to the nearest extended, then to the nearest double. Infinite when it is beyond the
// largest double.
double DecimalToDouble(const std::string& digits, long long exponent10) {
    if (digits.empty())
        return 0;
    const long long magnitude = static_cast<long long>(digits.size()) + exponent10;
    if (magnitude > 5000)
        return std::numeric_limits<double>::infinity();
    if (magnitude < -5000)
        return 0;

    // Exact operands in the working precision: one correctly rounded operation gives the
    // correctly rounded value.
    constexpr std::uint64_t kPow5[] = {1,
                                       5,
                                       25,
                                       125,
                                       625,
                                       3125,
                                       15625,
                                       78125,
                                       390625,
                                       1953125,
                                       9765625,
                                       48828125,
                                       244140625,
                                       1220703125,
                                       6103515625,
                                       30517578125,
                                       152587890625,
                                       762939453125,
                                       3814697265625,
                                       19073486328125,
                                       95367431640625,
                                       476837158203125,
                                       2384185791015625,
                                       11920928955078125,
                                       59604644775390625,
                                       298023223876953125,
                                       1490116119384765625,
                                       7450580596923828125};
    if (digits.size() <= 19 && exponent10 >= -27 && exponent10 <= 27) {
        std::uint64_t n = 0;
        for (char c : digits)
            n = n * 10 + static_cast<std::uint64_t>(c - '0');
        const Extended value = ComposeExtended({false, n, 0});
        const long long k = exponent10 < 0 ? -exponent10 : exponent10;
        const Extended power = ComposeExtended({false, kPow5[k], static_cast<int>(k)});
        return ToDouble(exponent10 < 0 ? value / power : value * power);
    }

    Big n;
    for (char c : digits)
        n.multiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    if (exponent10 >= 0) {
        n.multiplyPow5(exponent10);
        return PartsToDouble(RoundToExtended(n, exponent10, false));
    }
    // n / 10^k = n·2^s / 5^k · 2^-(s + k), with at least 66 bits of quotient.
    const long long k = -exponent10;
    Big divisor(1);
    divisor.multiplyPow5(k);
    const long long s = std::max(0LL, 66 + divisor.bitLength() - n.bitLength());
    n.shiftLeft(s);
    long long offset = n.bitLength() - divisor.bitLength();
    divisor.shiftLeft(std::max(0LL, offset));
    Big quotient;
    for (; offset >= 0; --offset) {
        quotient.shiftLeft(1);
        if (Compare(n, divisor) >= 0) {
            n.subtract(divisor);
            quotient.multiplyAdd(1, 1);
        }
        divisor.shiftRightOne();
    }
    return PartsToDouble(RoundToExtended(quotient, -(s + k), !n.isZero()));
}

// Adds one in the last place of a string of decimal digits. On a carry out of the first digit the
// digits become "10…0" of the same length and the result is true: the caller raises the exponent.
bool AddOneInLastPlace(std::string& digits) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9')
        digits[i--] = '0';
    if (i >= 0) {
        ++digits[i];
        return false;
    }
    digits.insert(digits.begin(), '1');
    digits.pop_back();
    return true;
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

    bool negative = false;
    if (i < n && (at(i) == '+' || at(i) == '-'))
        negative = at(i++) == '-';
    // Significant digits without leading zeros, and the power of ten of the last one kept.
    std::string digits;
    long long exponent10 = 0;
    bool sticky = false;
    const auto digit = [&](char c, bool fraction) {
        if (digits.empty() && c == '0') {
            if (fraction)
                --exponent10;
            return;
        }
        if (static_cast<int>(digits.size()) < kMaxSignificantDigits) {
            digits += c;
            if (fraction)
                --exponent10;
        } else {
            sticky = sticky || c != '0';
            if (!fraction)
                ++exponent10;
        }
    };
    bool mantissaDigits = false;
    while (i < n && IsDigit(at(i))) {
        digit(at(i++), false);
        mantissaDigits = true;
    }
    if (i < n && at(i) == '.') {
        ++i;
        while (i < n && IsDigit(at(i))) {
            digit(at(i++), true);
            mantissaDigits = true;
        }
    }
    // A number needs a digit before its exponent: ".", "E5", "-e2" are marked where the first
    // digit was due.
    if (!mantissaDigits)
        return {0, position(i)};
    if (i < n && (at(i) == 'e' || at(i) == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < n && (at(i) == '+' || at(i) == '-'))
            exponentNegative = at(i++) == '-';
        bool exponentDigits = false;
        long long exponent = 0;
        while (i < n && IsDigit(at(i))) {
            // Far beyond any double either way; held there.
            exponent = std::min(exponent * 10 + (at(i++) - '0'), 1000000000LL);
            exponentDigits = true;
        }
        if (!exponentDigits)
            return {0, position(i)};
        exponent10 += exponentNegative ? -exponent : exponent;
    }
    if (i < n)
        return {0, position(i)};

    if (sticky) {
        // Digits past the kept ones only break ties and must not be lost: one more non-zero
        // digit far below stands for them all.
        digits += '1';
        --exponent10;
    }
    const double magnitude = DecimalToDouble(digits, exponent10);
    if (magnitude == std::numeric_limits<double>::infinity())
        return {0, position(start)};
    return {negative ? -magnitude : magnitude, 0};
}

int RoundEven(Extended value, int limit) {
    if (IsNan(value))
        return 0;
    const Extended bound = limit;
    if (value >= bound)
        return limit;
    if (value <= -bound)
        return -limit;
    const ExtendedParts parts = Decompose(value);
    long long magnitude = 0;
    if (parts.mantissa != 0) {
        if (parts.exponent >= 0) {
            const std::uint64_t shifted = parts.mantissa << parts.exponent;
            magnitude = static_cast<long long>(shifted);
        } else if (parts.exponent > -64) {
            const int shift = -parts.exponent;
            const std::uint64_t whole = parts.mantissa >> shift;
            const std::uint64_t rest = parts.mantissa & ((std::uint64_t(1) << shift) - 1);
            const std::uint64_t half = std::uint64_t(1) << (shift - 1);
            const std::uint64_t rounded = whole + (rest > half || (rest == half && (whole & 1)));
            magnitude = static_cast<long long>(rounded);
        } else if (parts.exponent == -64) {
            magnitude = parts.mantissa > (std::uint64_t(1) << 63) ? 1 : 0; // [0.5, 1)
        }
    }
    return static_cast<int>(parts.negative ? -magnitude : magnitude);
}

#ifdef KELVORN_EXTENDED_IS_SOFT
int RoundEven(double value, int limit) {
    return RoundEven(Extended(value), limit);
}

std::string FormatFixed(long double value, int digits, std::string_view separator) {
    return FormatFixed(Extended(value), digits, separator);
}
#endif

std::string FormatFixed(double value, int digits, std::string_view separator) {
    return FormatFixed(Extended(value), digits, separator);
}

Decimal18 ToDecimal18(Extended value) {
    Decimal18 d{};
    std::fill(std::begin(d.digits), std::end(d.digits), '0');
    const ExtendedParts parts = Decompose(value);
    d.negative = parts.negative;
    if (parts.mantissa == 0)
        return d;
    // The exact decimal digits of m·2^e: m·2^e for e >= 0, m·5^-e·10^e otherwise.
    Big n(parts.mantissa);
    long long exponent10 = 0;
    if (parts.exponent >= 0) {
        n.shiftLeft(parts.exponent);
    } else {
        n.multiplyPow5(-static_cast<long long>(parts.exponent));
        exponent10 = parts.exponent;
    }
    std::string all = n.decimal();
    long long first = static_cast<long long>(all.size()) - 1 + exponent10;
    if (all.size() > 18) {
        const char next = all[18];
        const bool rest = all.find_first_not_of('0', 19) != std::string::npos;
        const bool up = next > '5' || (next == '5' && (rest || (all[17] - '0') % 2 == 1));
        all.resize(18);
        if (up && AddOneInLastPlace(all))
            ++first;
    }
    std::copy(all.begin(), all.end(), d.digits);
    d.exponent = static_cast<int>(first);
    return d;
}

namespace {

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
    if (keep < 18 && d.digits[keep] >= '5' && AddOneInLastPlace(kept))
        exponent += 1;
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
    out += std::to_string(exponent < 0 ? -exponent : exponent);
    return out;
}

} // namespace

std::string FormatFixed(Extended value, int digits, std::string_view separator) {
    if (!IsFinite(value))
        return {}; // never shown: the calculation raises an error before a value gets here
    if (digits < 0)
        digits = 0;
    if (value == 0) {
        std::string out = "0"; // no sign on a negative zero
        if (digits > 0)
            out += std::string(separator) + std::string(static_cast<std::size_t>(digits), '0');
        return out;
    }

    const Decimal18 d = ToDecimal18(value);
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
