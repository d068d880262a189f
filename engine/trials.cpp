#include "engine/trials.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "engine/failure_elements.h"
#include "engine/float_ops.h"
#include "engine/path_search.h"
#include "engine/random.h"

namespace engine {

namespace {

constexpr double kMinutest = 0.00001;  // keeps u above 0, so the logarithm stays finite
constexpr double kLongestInterval = 1e10;
constexpr double kTminStart = 268435455.0;

// -ln(u) for every possible draw, u = (r + 0.00001) / 32767: the values the trials would compute,
// without a logarithm in every step. The compiler may fill it, correctly rounded, where the
// runtime library's logarithm can differ in the last place.
const std::array<double, kRandomMax + 1>& MinusLogTable() {
    static const auto table = [] {
        std::array<double, kRandomMax + 1> t{};
        for (int r = 0; r <= kRandomMax; ++r) {
            t[r] = -std::log((r + kMinutest) / kRandomMax);
        }
        return t;
    }();
    return table;
}

// Times of the trials of one run. Module storage, as the run is the only user; pages that a run
// with few trials never touches are never mapped.
double trial_times[kMaxTrials];
double repair_times[kMaxTrials];

// nbars * time / Tmax truncated; the product is formed in extended precision so that a time
// equal to Tmax gives exactly nbars. Indices a negative time could give are held at bar 0.
int HistogramIndex(int nbars, double time, double tmax) {
    const long double q =
        Divide(static_cast<long double>(nbars) * time, static_cast<long double>(tmax));
    return std::clamp(TruncToInt(q), 0, nbars);
}

// A failed node loses every link, a failed link its two directions.
void Cut(unsigned network[kNodes], const FailureElement& e) {
    if (e.kind == kNodeElement) {
        network[e.j] = 0;
        for (int node = 0; node < kNodes; ++node) {
            network[node] &= ~(1u << e.j);
        }
    } else {
        network[e.j] &= ~(1u << e.k);
        network[e.k] &= ~(1u << e.j);
    }
}

void ComputeStatistics(ModelState& m, int ntests, int nbars) {
    double sum_times = 0;
    double sum_cycles = 0;
    m.Trep = 0;
    for (int i = 0; i < ntests; ++i) {
        ++m.bar_counts[HistogramIndex(nbars, trial_times[i], m.Tmax)];
        sum_times += trial_times[i];
        sum_cycles += trial_times[i] + repair_times[i];
        m.Trep += repair_times[i];
    }
    m.Kr = Divide(sum_times, sum_cycles);
    m.Trep = Divide(m.Trep, static_cast<double>(ntests));

    double maximum = 0;
    int mode = 0;
    for (int i = 0; i < nbars; ++i) {
        if (m.bar_counts[i] != 0) {
            m.bar_values[i] =
                Divide(static_cast<double>(m.bar_counts[i]), static_cast<double>(ntests));
        }
        if (m.bar_values[i] > maximum) {
            maximum = m.bar_values[i];
            mode = i;
        }
    }
    for (int i = 0; i < nbars; ++i) {
        if (i < mode && m.bar_values[i] < m.bar_values[mode]) {
            m.bar_values[i] = m.bar_values[mode];
        }
        m.bar_values[i] = Divide(m.bar_values[i], maximum);
    }
    m.Pc = 1 - Divide(m.Pc, static_cast<double>(ntests));
    m.Tc = Divide(m.Tc, static_cast<double>(ntests));
}

}  // namespace

void CheckRunSettings(int jstart, int jend, int ntests, int nbars) {
    if (jstart < 0 || jstart >= kNodes) {
        throw SettingsError("Начало пути: номер узла должен быть от 0 до 9");
    }
    if (jend < 0 || jend >= kNodes) {
        throw SettingsError("Конец пути: номер узла должен быть от 0 до 9");
    }
    if (ntests > kMaxTrials) {
        throw SettingsError("Nmod: допускается не более 1000000 испытаний");
    }
    if (nbars < 0 || nbars > kMaxBars) {
        throw SettingsError("Количество столбцов: допускается от 0 до 999");
    }
}

void RunTrials(ModelState& m, int jstart, int jend, int ntests, int nbars) {
    CheckRunSettings(jstart, jend, ntests, nbars);
    const auto& minus_log = MinusLogTable();

    std::fill(std::begin(m.bar_values), std::end(m.bar_values), 0.0);
    std::fill(std::begin(m.bar_counts), std::end(m.bar_counts), 0);
    std::fill(std::begin(m.on_path), std::end(m.on_path), 0);
    std::fill(&m.tie_listed[0][0], &m.tie_listed[0][0] + kNodes * kNodes, 0);
    FailureElement elements[kMaxElements] = {};
    FailureElement work_elements[kMaxElements];

    m.Tc = 0;
    m.Pc = 0;
    m.Tmax = 0;
    m.Tmin = kTminStart;
    std::memcpy(m.work_connectivity, connectivity, sizeof connectivity);
    RestorePathTable(m);

    int link_count = 0;
    const int element_count = BuildElementList(m, elements, link_count);
    double initial_rate = link_count * frtie;
    for (int node = 0; node < kNodes; ++node) {
        if (m.on_path[node] == 1) {
            initial_rate += jfr[node];
        }
    }

    // A step needs only whether a path is left, not the paths themselves, so the trials never
    // re-enumerate them and `paths` keeps the intact network's table throughout. The working
    // network is held as one bit mask of neighbours per node, the cheapest form to cut and to
    // search; `work_connectivity` ends the run equal to `connectivity`, as every trial leaves it.
    const bool intact_connected = m.paths[0][0] != -1;
    unsigned intact[kNodes];
    for (int node = 0; node < kNodes; ++node) {
        intact[node] = NeighbourMask(connectivity[node]);
    }
    unsigned network[kNodes];
    // A repair rate that is not positive draws repair times that are not either; sparing steps
    // for them would keep a trial going for ever.
    const bool can_spare = m.repair && m.repair_speed > 0;
    for (int i = 0; i < ntests; ++i) {
        std::copy(elements, elements + element_count, work_elements);
        std::copy(std::begin(intact), std::end(intact), network);
        m.total_rate = initial_rate;
        double time = 0;
        repair_times[i] = 0;

        bool connected = intact_connected;
        while (connected) {
            double interval;
            do {
                interval = Divide(minus_log[RandomDraw()], m.total_rate);
            } while (interval >= kLongestInterval);
            const double repair_time = Divide(minus_log[RandomDraw()], m.repair_speed);

            // A repair spares the step only when it is definitely the quicker; an interval that
            // is no number fails an element, so every trial comes to an end.
            if (!can_spare || !(repair_time < interval)) {
                Cut(network,
                    work_elements[FailChosenElement(work_elements, m.total_rate, element_count)]);
                connected = PathExists(network, jstart, jend);
            }
            time += interval;
            if (repair_time > repair_times[i]) {
                repair_times[i] = repair_time;
            }
        }

        if (time > m.Tmax) {
            m.Tmax = time;
        }
        if (time < m.Tmin) {
            m.Tmin = time;
        }
        trial_times[i] = time;
        m.Tc += time;
        if (m.t > time) {
            m.Pc += 1;
        }
    }

    ComputeStatistics(m, ntests, nbars);
}

}  // namespace engine
