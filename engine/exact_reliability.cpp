// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/exact_reliability.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/connecting_counts.h"
#include "engine/element_odds.h"
#include "engine/failure_elements.h"
#include "engine/path_search.h"
#include "engine/simple_paths.h"
#include "engine/survival_integral.h"

namespace engine {

namespace {

// Reduces the network between two nodes to one polynomial in the link's chances per set of working
// middle nodes, then evaluates those polynomials at whatever time is asked for. Both constructors
// settle the answer in the same order: no path first, then bad rates, and only then the
// polynomials, so a network without a path answers 0 even when a rate is not a number. After
// construction the queries are const and only read what was built. Evaluate turns rates into
// chances and FromOdds sums over the sets; Mttf integrates Evaluate over time.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
// A not-a-number rate compares false with everything, so it needs its own test. Zero and +infinity
// both pass as usable rates.
bool BadRate(double rate) {
    return std::isnan(rate) || rate < 0;
}

}  // namespace

ExactReliability::ExactReliability(const int matrix[kNodes][kNodes],
                                   const double node_rates[kNodes], double link_rate, int start,
                                   int end) {
    // Returning early leaves the answer at Disconnected, its initial value, so At and Mttf give 0.
    if (start < 0 || start >= kNodes || end < 0 || end >= kNodes || start == end) {
        return;
    }
    bool connected = false;
    const unsigned between = NodesBetween(matrix, start, end, connected);
    if (!connected) {
        return;
    }
    const LocalNetwork network = LocalNetworkOf(matrix, start, end, between);
    if (TakeRates(matrix, node_rates, link_rate, network)) {
        Build(ConnectingCounts(network));
    }
}

ExactReliability::ExactReliability(const int matrix[kNodes][kNodes],
                                   const double node_rates[kNodes], double link_rate,
                                   const LocalNetwork& network, const ConnectingCounts& counts) {
    // Every node on a path is in the network, so it connects exactly where the whole one does.
    unsigned arcs[kNodes] = {};
    for (int a = 0; a < network.Nodes(); ++a) {
        arcs[a] = network.carried[a] | network.lasting[a];
    }
    // Local node 0 is the start and the last one the end. Without this test, bad rates in a
    // network with no path would turn the answer from 0 into not-a-number.
    if (!PathExists(arcs, 0, network.Nodes() - 1)) {
        return;
    }
    if (TakeRates(matrix, node_rates, link_rate, network)) {
        Build(counts);
    }
}

bool ExactReliability::TakeRates(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                                 double link_rate, const LocalNetwork& network) {
    const int n = network.Nodes();
    std::copy(network.global, network.global + n, global_);
    middles_ = network.middles;

    bool any_link = false;
    double total = 0;
    for (int a = 0; a < n; ++a) {
        rate_[a] = node_rates[global_[a]];
        if (BadRate(rate_[a])) {
            answer_ = Answer::NotANumber;
            return false;
        }
        // An infinite rate would make the total infinite and the time scale 0, so it is left out
        // of the sum.
        total += std::isfinite(rate_[a]) ? rate_[a] : 0;
        for (int b = 0; b < a; ++b) {
            // Local order need not follow the matrix numbers, but a link element sits in cell
            // [j][k] with j > k. With start 5 as local node 0 and node 2 as local node 1, the pair
            // is read at [5][2].
            const int j = std::max(global_[a], global_[b]);
            const int k = std::min(global_[a], global_[b]);
            if (HasLinkElement(matrix, j, k)) {
                any_link = true;
                total += std::isfinite(link_rate) ? link_rate : 0;
            }
        }
    }
    // Only after the loop is it known whether a link element exists, and a bad link rate matters
    // only then.
    if (any_link && BadRate(link_rate)) {
        answer_ = Answer::NotANumber;
        return false;
    }
    // Without a link element the link rate matters nowhere, whatever it holds.
    link_rate_ = any_link ? link_rate : 0;
    // Nodes at 0.1, 0.2 and 0.1 with two links at 0.05 give 0.5, hence a time scale of 2.
    total_rate_ = total;
    lasting_ = HasImmortalPath(matrix, node_rates, link_rate, global_[0], global_[n - 1]);
    answer_ = Answer::Polynomials;
    return true;
}

void ExactReliability::Build(const ConnectingCounts& counts) {
    // Only the sets of working middle nodes that can connect at all become columns.
    std::vector<const LinkCounts*> connecting;
    // Set 0 has no middle node working and stands for the ends joined directly.
    for (unsigned u = 0; u < 1u << middles_; ++u) {
        const LinkCounts& of = counts.Of(u);
        if (!AllZero(of)) {
            // The three lists grow together, so that index c means the same column in each.
            middle_set_.push_back(static_cast<std::uint16_t>(u));
            degree_.push_back(counts.Degree(u));
            connecting.push_back(&of);
        }
    }

    polynomials_.Assign(connecting, degree_);
    max_degree_ = polynomials_.MaxDegree();
    columns_ = polynomials_.Columns();
    // FromOdds reads a set and a degree for every column below columns_, so both lists must be
    // exactly that long.
    middle_set_.resize(static_cast<std::size_t>(columns_), 0);
    degree_.resize(static_cast<std::size_t>(columns_), 0);
}

double ExactReliability::Evaluate(double t) const {
    if (answer_ == Answer::Disconnected) {
        return 0;
    }
    if (answer_ == Answer::NotANumber || std::isnan(t)) {
        return kNotANumber;
    }
    // Answering here also keeps an infinite rate from being multiplied by a time of 0, which is
    // not a number.
    if (t <= 0) {
        return 1;
    }
    Odds odds[kNodes];
    for (int a = 0; a < middles_ + 2; ++a) {
        odds[a] = OddsAt(rate_[a], t);
    }
    return FromOdds(odds, OddsAt(link_rate_, t));
}

double ExactReliability::AtOdds(const Odds node_odds[kNodes], Odds link_odds) const {
    if (answer_ != Answer::Polynomials) {
        return answer_ == Answer::Disconnected ? 0 : kNotANumber;
    }
    Odds odds[kNodes];
    for (int a = 0; a < middles_ + 2; ++a) {
        // The caller's chances go by matrix number, those of FromOdds by local number.
        odds[a] = node_odds[global_[a]];
    }
    // Without a link element the link's chances matter nowhere.
    return FromOdds(odds, link_rate_ == 0 ? Odds{1, 0} : link_odds);
}

double ExactReliability::FromOdds(const Odds odds[kNodes], Odds link) const {
    // Both ends must work in every state that connects, so their chances are factored out of the
    // sum.
    const double ends = odds[0].alive * odds[middles_ + 1].alive;
    if (ends == 0 || columns_ == 0) {
        return 0;
    }
    double weights[std::size_t{1} << (kNodes - 2)];
    WeighMiddleSets(odds, middles_, -1, weights);
    // A column for each set of middle nodes at most.
    double sum[std::size_t{1} << (kNodes - 2)];
    // Each sum comes without the factor base^degree, which the powers below supply: a column of
    // degree 3 at base 0.9 is multiplied by 0.729.
    const double base = polynomials_.Sums(link.alive, link.dead, true, sum);
    double powers[kMaxLinks + 1];
    powers[0] = 1;
    for (int k = 1; k <= max_degree_; ++k) {
        powers[k] = powers[k - 1] * base;
    }
    double total = 0;
    // The sets exclude one another, so their chances add up. Take one middle node linked to both
    // ends, which are also linked directly, at p = 0.9. Without the middle node the chance is 0.9;
    // with it the counts 1, 3, 1 for one to three links give 0.009 + 0.243 + 0.729 = 0.981. If the
    // middle node works with chance 0.5, the total is 0.9405.
    for (int c = 0; c < columns_; ++c) {
        total += weights[middle_set_[static_cast<std::size_t>(c)]] * sum[c] *
                 powers[degree_[static_cast<std::size_t>(c)]];
    }
    // Rounding can lift a sum near 1 slightly above it.
    return std::min(1.0, ends * total);
}

double ExactReliability::At(double t) const {
    return Evaluate(t);
}

void ExactReliability::AtTimes(const double times[], int n, double out[]) const {
    for (int i = 0; i < n; ++i) {
        out[i] = Evaluate(times[i]);
    }
}

double ExactReliability::Mttf() const {
    if (answer_ == Answer::Disconnected) {
        return 0;
    }
    if (answer_ == Answer::NotANumber) {
        return kNotANumber;
    }
    // This must come before the integral, which has no finite value when a path lasts for good.
    if (lasting_) {
        return std::numeric_limits<double>::infinity();
    }
    // Rates of +infinity fail at once and set no time scale; without any finite one every path
    // is gone as soon as time begins.
    const double scale_rate = total_rate_;
    if (!(scale_rate > 0) || !std::isfinite(scale_rate)) {
        return 0;
    }
    // The first failure of anything comes at 1 / scale_rate on average: a time scale to start
    // from.
    const double tau = TimeScale();
    // The integral is at least tau, the mean time to the first failure of anything.
    if (!std::isfinite(tau)) {
        // A total rate as small as 1e-310 has a reciprocal beyond the range of a double.
        return std::numeric_limits<double>::infinity();
    }
    double mttf = 0;
    IntegrateSurvivals(
        tau, {true},
        [&](double t, double values[], const std::vector<bool>&) { values[0] = Evaluate(t); },
        &mttf);
    return mttf;
}

}  // namespace engine
