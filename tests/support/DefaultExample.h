#pragma once

#include "core/Calculation.h"

#include <string>
#include <vector>

// The main window's inputs for the default example: an external surface between 39,84 and 40,
// the dial with the 0,05 division, c = 0,05 and a user name; the measured diameters are the
// example's six (kDefaultParts), or the given ones.
inline const std::vector<const char*> kDefaultParts{"39,87", "39,95", "39,91",
                                                    "39,89", "39,97", "39,96"};
inline CalculationInput DefaultInput(const std::vector<const char*>& parts = kDefaultParts) {
    CalculationInput in;
    in.user = "Петренко";
    in.surface = {SurfaceExternal, "зовнішня", true};
    in.dNm = {"39,84"};
    in.dNb = {"40"};
    for (int i = 0; i < 10; ++i) {
        const bool used = i < int(parts.size());
        in.d[i] = {used ? parts[i] : "", used || i < 5};
    }
    in.method = {MethodDial, "за лімбом", true};
    in.division = {1, "0,05", true};
    in.c = {"0,05"};
    return in;
}
