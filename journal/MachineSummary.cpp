#include "journal/MachineSummary.h"

#include <algorithm>
#include <cmath>

namespace {

template <typename Setup> std::vector<MachineSummary> Summarise(const QList<Setup>& setups) {
    std::vector<const Setup*> oldestFirst;
    for (const Setup& s : setups)
        oldestFirst.push_back(&s);
    std::stable_sort(oldestFirst.begin(), oldestFirst.end(), [](const Setup* a, const Setup* b) {
        return a->recordedAtMs < b->recordedAtMs;
    });
    std::vector<MachineSummary> summaries;
    std::vector<std::vector<double>> cps, cpks;
    for (const Setup* s : oldestFirst) {
        auto it = std::find_if(summaries.begin(), summaries.end(),
                               [&](const MachineSummary& m) { return m.machine == s->machine; });
        if (it == summaries.end()) {
            summaries.push_back({s->machine, 0, 0, std::nullopt, std::nullopt});
            cps.emplace_back();
            cpks.emplace_back();
            it = summaries.end() - 1;
        }
        const size_t k = size_t(it - summaries.begin());
        ++it->setups;
        it->accepted += s->accepted ? 1 : 0;
        if (s->cp)
            cps[k].push_back(*s->cp);
        if (s->cpk)
            cpks[k].push_back(*s->cpk);
    }
    for (size_t k = 0; k < summaries.size(); ++k) {
        summaries[k].medianCp = Median(cps[k]);
        summaries[k].medianCpk = Median(cpks[k]);
    }
    return summaries;
}

} // namespace

std::vector<MachineSummary> SummariseByMachine(const QList<JournalRecord>& records) {
    return Summarise(records);
}

std::vector<MachineSummary> SummariseByMachine(const QList<ControlSetup>& setups) {
    return Summarise(setups);
}

std::optional<double> Median(std::vector<double> values) {
    values.erase(
        std::remove_if(values.begin(), values.end(), [](double v) { return !std::isfinite(v); }),
        values.end());
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
