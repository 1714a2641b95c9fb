#pragma once

#include "Report.h"

#include <string>
#include <vector>

// The inputs of a run as the main window reads them: the default example, or the same with other
// measured diameters.
inline CalculationInput ProtocolInput(const std::vector<const char*>& parts = {
                                          "39,87", "39,95", "39,91", "39,89", "39,97", "39,96"}) {
    CalculationInput in;
    in.user = "Петренко І. В.";
    in.surface = {SurfaceExternal, "зовнішня", true};
    in.dNm = {"39,84"};
    in.dNb = {"40"};
    for (int i = 0; i < 10; ++i) {
        const bool used = i < int(parts.size());
        in.d[i] = {used ? parts[i] : "", used || i < 5};
    }
    in.method = {0, std::string(kMethodDial), true};
    in.division = {1, "0,05", true};
    in.c = {"0,05"};
    return in;
}

// Parts turned too small: both conditions fail and the cutter must go out by two divisions.
inline const std::vector<const char*> kFailingParts{"39,74", "39,78", "39,75",
                                                    "39,77", "39,76", "39,76"};
