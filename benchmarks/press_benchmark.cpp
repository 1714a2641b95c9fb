// One whole press of "Розрахувати" in-process: read the snapshot of the inputs, compute, and format
// every result text. Prints the median time of one press.
//
//   press_benchmark [presses]
#include "core/Calculation.h"

#include "tests/support/DefaultExample.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    const int presses = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const CalculationInput input = DefaultInput();
    TSetupData record;
    std::size_t sink = 0;
    std::vector<double> micros;
    micros.reserve(static_cast<std::size_t>(presses));
    for (int i = 0; i < presses; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const CalculationOutcome out = RunCalculation(record, input, ",");
        const auto end = std::chrono::steady_clock::now();
        record = out.record;
        sink += out.setupSizeText.args.size() + out.accuracyLine.size();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("press: median %.2f us, 90th percentile %.2f us over %d presses (%zu)\n",
                micros[micros.size() / 2], micros[micros.size() * 9 / 10], presses, sink);
    return 0;
}
