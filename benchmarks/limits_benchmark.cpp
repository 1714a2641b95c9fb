// Reading a drawing's notation and computing its limits ("40 h11" → 39,84 … 40), in-process.
// Prints the median time of one reading over rounds of every notation below.
//
//   limits_benchmark [rounds]
#include "core/LimitsNotation.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    // Codes across the size range and both kinds, the rules with Δ, and written deviations.
    const std::string_view notations[] = {
        "40 h11",    "25 H7",      "40 f7",   "25 k6",   "50 P7", "8 JS7",    "280 M6",
        "Ø3150 h11", "ø 6,35 js6", "450 ZC8", "2800 M7", "4 K9",  "40 -0,16", "40 +0,021/-0,005",
        "40 ±0,05",  "1600 s6"};
    constexpr int kCount = static_cast<int>(sizeof(notations) / sizeof(notations[0]));
    std::size_t sink = 0;
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(rounds));
    for (int i = 0; i < rounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        for (const std::string_view text : notations) {
            const LimitsReading reading = ReadDrawingLimits(text);
            sink += reading.ok() ? static_cast<std::size_t>(reading.limits->lowerLimitNm() & 0xFF)
                                 : static_cast<std::size_t>(reading.errorPosition);
        }
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count() / kCount);
    }
    std::sort(micros.begin(), micros.end());
    std::printf("limits: median %.3f us, 90th percentile %.3f us per notation over %d rounds of "
                "%d (%zu)\n",
                micros[micros.size() / 2], micros[micros.size() * 9 / 10], rounds, kCount, sink);
    return 0;
}
