#pragma once

// Records and pictures shared by the chart's tests and benchmark.

#include "core/SetupData.h"

#include <QImage>
#include <QString>

#include <cmath>
#include <initializer_list>

// The shipped workpiece picture, as the program loads it.
inline QImage ShippedBackground() {
    return QImage(QStringLiteral(KELVORN_RESOURCES_DIR "/chart_background.png"))
        .convertToFormat(QImage::Format_RGB32);
}

// A record as a complete run leaves it, computed the way the calculation does: each formula in
// extended precision, stored as 64-bit reals. The measurements are D1.., N is their count.
inline TSetupData ComputedRecord(double dNm, double dNb, std::initializer_list<double> d, double c,
                                 double eReg, int surfaceKind) {
    TSetupData r;
    r.D_nm = dNm;
    r.D_nb = dNb;
    int i = 0;
    for (double v : d)
        r.D[i++] = v;
    r.N = i;
    r.C = c;
    r.T = static_cast<double>(static_cast<long double>(r.D_nb) - r.D_nm);
    r.S = static_cast<double>(kSigmaShare * r.T);
    r.E_vym = r.C;
    r.E_reg = eReg;
    r.E_rozr = static_cast<double>(r.S / std::sqrt(static_cast<long double>(r.N)));
    const long double ev = r.E_vym, er = r.E_reg, ez = r.E_rozr;
    r.T_nalag = static_cast<double>(std::sqrt(ev * ev + er * er + ez * ez) * kSetupFactor);
    if (surfaceKind == SurfaceExternal)
        r.D_nalag = static_cast<double>(3.0L * r.S + r.D_nm + 0.5L * r.T_nalag);
    else
        r.D_nalag = static_cast<double>(r.D_nb - 3.0L * r.S - 0.5L * r.T_nalag);
    long double sum = 0;
    for (int k = 0; k < r.N; ++k)
        sum += r.D[k];
    r.D_ser = static_cast<double>(sum / r.N);
    return r;
}

// The main window's default inputs with "за лімбом", "0,05".
inline TSetupData DefaultRecord(int surfaceKind) {
    return ComputedRecord(39.84, 40, {39.87, 39.95, 39.91, 39.89, 39.97, 39.96}, 0.05, 0.0225,
                          surfaceKind);
}
