// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/trials.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/float_ops.h"
#include "engine/path_search.h"
#include "engine/progress_reports.h"
#include "engine/random.h"
#include "engine/run_scratch.h"
#include "engine/run_settings.h"
#include "engine/trial_statistics.h"

namespace engine {

namespace {

constexpr double kLongestInterval = 1e10;

// -ln(u) for every possible draw, u = (r + 0.5) / 32768: the middle of the draw's slice of
// (0, 1), so no wait is 0 or negative and the longest is 11.1 / rate, and the mean over the
// draws is 0.99999. The values the trials would compute, without a logarithm in every step; the
// compiler may fill it, correctly rounded, where the runtime library's logarithm can differ in
// the last place.
const std::array<double, kRandomMax + 1>& MinusLogTable() {
    static const auto table = [] {
        std::array<double, kRandomMax + 1> t{};
        for (int r = 0; r <= kRandomMax; ++r) {
            t[r] = -std::log((r + 0.5) / (kRandomMax + 1.0));
        }
        return t;
    }();
    return table;
}

// Written only once every trial is over, so that a stopped run changes none of the results.
void WriteStatistics(const RunScratch& scratch, ModelState& m, const TrialTotals& totals,
                     int ntests, int nbars) {
    const TrialStatistics s =
        ComputeTrialStatistics(scratch.trial_times, scratch.repair_times, ntests, nbars, totals,
                               m.bar_values, m.bar_counts);
    m.Tmax = s.Tmax;
    m.Tmin = s.Tmin;
    m.Kr = s.Kr;
    m.Trep = s.Trep;
    m.Tc_ci = s.Tc_ci;
    m.Pc = s.Pc;
    m.Tc = s.Tc;
}

void CheckTrialBounds(int jstart, int jend, int ntests, int nbars) {
    if (jstart < 0 || jstart >= kNodes) {
        throw SettingsError::StartNode();
    }
    if (jend < 0 || jend >= kNodes) {
        throw SettingsError::EndNode();
    }
    if (ntests > kMaxTrials) {
        throw SettingsError::Trials();
    }
    if (nbars < 0 || nbars > kMaxBars) {
        throw SettingsError::Bars();
    }
}

}  // namespace

void ListTrialElements(ModelState& m, TrialElements& e) {
    ListTrialElements(process_network, m, e);
}

void ListTrialElements(const Network& network, ModelState& m, TrialElements& e) {
    std::fill(std::begin(m.on_path), std::end(m.on_path), 0);
    std::fill(&m.tie_listed[0][0], &m.tie_listed[0][0] + kNodes * kNodes, 0);
    std::fill(std::begin(e.list), std::end(e.list), FailureElement{});
    e.count = BuildElementList(network, m, e.list, e.links);
    e.total_rate = e.links * network.link_rate;
    for (int node = 0; node < kNodes; ++node) {
        if (m.on_path[node] == 1) {
            e.total_rate += network.node_rates[node];
        }
    }
}

void RunTrials(ModelState& m, int jstart, int jend, int ntests, int nbars, RunProgress* progress) {
    RunTrials(process_runner, process_network, m, jstart, jend, ntests, nbars, progress);
}

void RunTrials(ModelRunner& runner, const Network& network, ModelState& m, int jstart, int jend,
               int ntests, int nbars, RunProgress* progress) {
    CheckTrialBounds(jstart, jend, ntests, nbars);
    RestorePathTable(m);
    TrialElements elements;
    ListTrialElements(network, m, elements);
    RunListedTrials(runner, network, m, elements, jstart, jend, ntests, nbars, progress);
}

void RunListedTrials(ModelState& m, const TrialElements& elements, int jstart, int jend, int ntests,
                     int nbars, RunProgress* progress) {
    RunListedTrials(process_runner, process_network, m, elements, jstart, jend, ntests, nbars,
                    progress);
}

void RunListedTrials(ModelRunner& runner, const Network& network, ModelState& m,
                     const TrialElements& elements, int jstart, int jend, int ntests, int nbars,
                     RunProgress* progress) {
    CheckTrialBounds(jstart, jend, ntests, nbars);
    const auto& minus_log = MinusLogTable();
    RunScratch& scratch = runner.Scratch();
    double* trial_times = scratch.trial_times;
    double* repair_times = scratch.repair_times;
    Random& random = runner.Generator();

    std::memcpy(m.work_connectivity, network.links, sizeof network.links);
    const int count = elements.count;
    double intact_rates[kMaxElements];
    ElementCut cuts[kMaxElements];
    for (int i = 0; i < count; ++i) {
        intact_rates[i] = elements.list[i].rate;
        cuts[i] = CutOf(elements.list[i]);
    }

    // A step needs only whether a path is left, not the paths themselves, so the trials never
    // re-enumerate them and `paths` keeps the intact network's table throughout. The working
    // network is held as one bit mask of neighbours per node, the cheapest form to cut and to
    // search; `work_connectivity` ends the run equal to the network's links, as every trial leaves
    // it. Every path begins with the start node, which is listed as soon as there is one.
    const bool intact_connected = count > 0;
    unsigned intact[kNodes];
    for (int node = 0; node < kNodes; ++node) {
        intact[node] = NeighbourMask(network.links[node]);
    }
    // A repair rate that is not positive draws repair times that are not either; sparing steps
    // for them would keep a trial going for ever.
    const bool can_spare = m.repair && m.repair_speed > 0;
    const double repair_speed = m.repair_speed;
    const int horizon = m.t;

    // Whether the failure of each element alone parts the two nodes: the first failure of a
    // trial needs no search, and as long as nothing has failed the trial works on the intact
    // rates and network without copying them.
    bool parts_alone[kMaxElements];
    for (int k = 0; k < count; ++k) {
        unsigned cut[kNodes];
        for (int node = 0; node < kNodes; ++node) {
            cut[node] = intact[node] & cuts[k].keep[node];
        }
        parts_alone[k] = !PathExists(cut, jstart, jend);
    }

    ProgressReports reports(progress, ntests);
    TrialTotals totals;
    double rates[kMaxElements];
    unsigned working[kNodes];
    double total_rate = elements.total_rate;
    // Cuts element `failed` out of the trial's own copies of the rates and the network.
    const auto fail_in_copies = [&](int failed) {
        rates[failed] = 0;
        for (int node = 0; node < kNodes; ++node) {
            working[node] &= cuts[failed].keep[node];
        }
    };
    for (int i = 0; i < ntests; ++i) {
        total_rate = elements.total_rate;
        // The intact rates until the trial's first failure, its own copy from there on.
        const double* trial_rates = intact_rates;
        double time = 0;
        double longest_repair = 0;
        reports.Tick(i);

        bool connected = intact_connected;
        while (connected) {
            double interval;
            do {
                // Subtraction can cancel the total to nothing while rates are left; then it is
                // taken anew from what is left.
                if (!(total_rate > 0)) {
                    double left = 0;
                    bool positive_left = false;
                    for (int k = 0; k < count; ++k) {
                        left += trial_rates[k];
                        positive_left = positive_left || trial_rates[k] > 0;
                    }
                    if (positive_left) {
                        total_rate = left;
                    }
                }
                interval = Divide(minus_log[random.Draw()], total_rate);
                reports.Tick(i);
                // Where even the shortest wait reaches the cap, drawing again would never end;
                // a run refuses such networks before its trials, direct callers learn it here.
                if (interval >= kLongestInterval &&
                    Divide(minus_log[kRandomMax], total_rate) >= kLongestInterval) {
                    throw SettingsError::SlowPath();
                }
            } while (interval >= kLongestInterval);
            // Drawn in every step, with repair or without, so that the order of draws never
            // depends on it; a repair rate that is not positive repairs nothing, and without
            // repair need not be one a run with repair would accept.
            const double repair_draw = minus_log[random.Draw()];
            const double repair_time = repair_speed > 0 ? repair_draw / repair_speed : 0;

            // A repair spares the step only when it is definitely the quicker; an interval that
            // is no number fails an element, so every trial comes to an end.
            if (!can_spare || !(repair_time < interval)) {
                const int failed = ChooseByRate(
                    random, [trial_rates](int k) { return trial_rates[k]; }, total_rate, count);
                total_rate -= trial_rates[failed];
                if (trial_rates == rates) {
                    fail_in_copies(failed);
                    connected = PathExists(working, jstart, jend);
                } else {
                    connected = !parts_alone[failed];
                    if (connected) {
                        std::copy(intact_rates, intact_rates + count, rates);
                        std::copy(std::begin(intact), std::end(intact), working);
                        trial_rates = rates;
                        fail_in_copies(failed);
                    }
                }
            }
            time += interval;
            if (repair_time > longest_repair) {
                longest_repair = repair_time;
            }
        }

        trial_times[i] = time;
        repair_times[i] = longest_repair;
        totals.Add(i, time, horizon);
    }
    m.total_rate = total_rate;

    WriteStatistics(scratch, m, totals, ntests, nbars);
}

}  // namespace engine
