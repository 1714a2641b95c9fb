#pragma once

#include "core/Report.h"
#include "tests/support/DefaultExample.h"

#include <string>
#include <vector>

// The inputs of a run as the main window reads them: the default example, or the same with other
// measured diameters.
inline CalculationInput ProtocolInput(const std::vector<const char*>& parts = kDefaultParts) {
    CalculationInput in = DefaultInput(parts);
    in.user = "Петренко І. В.";
    return in;
}

// Parts turned too small: both conditions fail and the cutter must go out by two divisions.
inline const std::vector<const char*> kFailingParts{"39,74", "39,78", "39,75",
                                                    "39,77", "39,76", "39,76"};
