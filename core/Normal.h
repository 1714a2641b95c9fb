#pragma once

#include "core/Extended.h"

// The normal distribution in the working precision, from its four operations and square root
// only, so that every build gives the same digits.

// e^x for x ≤ 0; 0 below −11000 (where the working precision has nothing left), 1 for a NaN.
Extended ExpOfNonPositive(Extended x);

// The standard normal distribution's upper tail Q(z) = P(Z > z) = 1 − Φ(z), with a relative error
// of a few units in the 16th digit; 0 for z above 150 and 1 below −150; 0,5 for a NaN.
Extended NormalUpperTail(Extended z);
