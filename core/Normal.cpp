#include "core/Normal.h"

namespace {

// √(2π) in the working precision: π rounded to 64 bits, 0xC90FDAA22168C235·2^−62, whatever the
// build's long double.
Extended SqrtTwoPi() {
    static const Extended value =
        Sqrt(2 * ComposeExtended(ExtendedParts{false, 0xC90FDAA22168C235u, -62}));
    return value;
}

// The standard normal density φ(z) = e^(−z²/2) / √(2π).
Extended Density(Extended z) {
    return ExpOfNonPositive(-(z * z) / 2) / SqrtTwoPi();
}

} // namespace

Extended ExpOfNonPositive(Extended x) {
    if (IsNan(x) || x >= 0)
        return 1;
    if (x < -11000)
        return 0;
    // e^x = (e^(x / 2^k))^(2^k) with |x / 2^k| ≤ 1/2, where the series converges fast. Halving
    // is exact; each squaring doubles the relative error, 2^15 times at most.
    int halvings = 0;
    while (x < Extended(-0.5)) {
        x /= 2;
        ++halvings;
    }
    Extended sum = 1;
    Extended term = 1;
    for (int n = 1; n < 30; ++n) {
        term = term * x / n;
        sum += term;
    }
    for (int i = 0; i < halvings; ++i)
        sum *= sum;
    return sum;
}

Extended NormalUpperTail(Extended z) {
    if (IsNan(z))
        return Extended(0.5);
    if (z < 0)
        return 1 - NormalUpperTail(-z);
    if (z > 150)
        return 0;
    if (z < 3) {
        // Φ(z) − 1/2 = φ(z)·Σ z^(2n+1) / (1·3·…·(2n+1)): every term positive, no cancellation
        // but the last subtraction, which loses at most the two digits Q(3) ≈ 0,00135 lacks.
        Extended term = z;
        Extended sum = z;
        const Extended square = z * z;
        for (int n = 1; n < 200 && term > sum * Extended(1e-21); ++n) {
            term = term * square / (2 * n + 1);
            sum += term;
        }
        return Extended(0.5) - Density(z) * sum;
    }
    // Q(z) = φ(z) / (z + 1 / (z + 2 / (z + 3 / (z + …)))), evaluated from a deep enough level
    // upwards: from z = 3 on, 300 levels leave the working precision's last digit untouched.
    Extended fraction = z;
    for (int k = 300; k >= 1; --k)
        fraction = z + Extended(k) / fraction;
    return Density(z) / fraction;
}
