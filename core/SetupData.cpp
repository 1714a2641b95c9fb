#include "core/SetupData.h"

#include <array>

bool ToolPositionErrorTable(int method, int divisionIndex, double& E_reg) {
    // E_reg, mm, by the division of the dial ("0,03", "0,05", "0,1 - 0,5") and of the indicator
    // stop ("0,01", "0,002"); the rigid stop has no division.
    static constexpr std::array<double, 3> dial{0.02, 0.0225, 0.05};
    static constexpr std::array<double, 2> indicator{0.0125, 0.004};
    if (method == MethodDial) {
        if (divisionIndex < 0 || divisionIndex >= static_cast<int>(dial.size()))
            return false;
        E_reg = dial[divisionIndex];
        return true;
    }
    if (method == MethodIndicator) {
        if (divisionIndex < 0 || divisionIndex >= static_cast<int>(indicator.size()))
            return false;
        E_reg = indicator[divisionIndex];
        return true;
    }
    if (method == MethodRigid) {
        E_reg = 0.035;
        return true;
    }
    return false;
}

bool StudentTable(int N, double& t_teor) {
    static constexpr std::array<double, 6> values{2.78, 2.57, 2.45, 2.36, 2.31, 2.26};
    if (N < kMinParts || N > kMaxParts)
        return false;
    t_teor = values[N - kMinParts];
    return true;
}
