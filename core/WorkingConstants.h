#pragma once

#include "core/Extended.h"

// The method's constants (kSigmaShare = 0.1 and kSetupFactor = 1.1 of SetupData.h) rounded to the
// working precision, given as mantissa·2^exponent so that every build multiplies by the same
// numbers, whatever its compiler makes of 0.1L.
inline Extended SigmaShare() {
    return ComposeExtended({false, 0xCCCCCCCCCCCCCCCDu, -67});
}
inline Extended SetupFactor() {
    return ComposeExtended({false, 0x8CCCCCCCCCCCCCCDu, -63});
}
