#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The record of the last calculation. Lengths are millimetres.
struct TSetupData {
    double D_nb = 0;    // largest diameter allowed by the drawing (D нб)
    double D_nm = 0;    // smallest diameter allowed by the drawing (D нм)
    double D_ser = 0;   // mean size of the test parts
    double D_nalag = 0; // set-up size
    double T = 0;       // tolerance
    double S = 0;       // standard deviation assumed for the process
    double S_fakt = 0;  // sample standard deviation of the test parts
    double T_nalag = 0; // set-up tolerance
    double t_rozr = 0;  // computed Student criterion
    double t_teor = 0;  // theoretical Student value for N
    double E_vym = 0;   // measurement error
    double E_reg = 0;   // tool positioning error
    double E_rozr = 0;  // calculation error
    double C = 0;       // division value of the measuring instrument
    // Measured diameters D1..D10 at indices 0..9; 0 for a part switched off.
    std::array<double, 10> D{};
    std::int32_t N = 5; // number of test parts in the run, 5..10
    char Sign1 = 0;     // comparison signs of the conditions: '<', '=' or '>'
    char Sign2 = 0;
    char Sign3 = 0;
};

// Selected index of the surface list: 0 external (a shaft), 1 internal (a bore), -1 none.
enum SurfaceKind : int { SurfaceNone = -1, SurfaceExternal = 0, SurfaceInternal = 1 };

// The method's constants, held in extended precision.
inline constexpr long double kSigmaShare = 0.1L;  // S = 0.1 T
inline constexpr long double kSetupFactor = 1.1L; // K of the set-up tolerance
inline constexpr int kMinParts = 5;
inline constexpr int kMaxParts = 10;

// Selected index of the positioning list: the dial, the dial-indicator stop, the rigid stop.
enum MethodKind : int { MethodDial = 0, MethodIndicator = 1, MethodRigid = 2 };

// Tool positioning error E_reg, mm, for the method's index and the selected division index.
// Returns false, leaving E_reg unchanged, when the table has no such row.
bool ToolPositionErrorTable(int method, int divisionIndex, double& E_reg);

// Theoretical Student value for N test parts. Returns false, leaving t_teor unchanged, when N is
// outside 5..10.
bool StudentTable(int N, double& t_teor);
