// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/path_rates.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/run_scratch.h"

namespace engine {

int ComputePathRates(const Network& network, const ModelState& model, double rates[]) {
    int row = 0;
    for (; row < kPathRows && model.paths[row][0] != -1; ++row) {
        double rate = 0;
        int nodes = 0;
        for (; nodes < kNodes && model.paths[row][nodes] != -1; ++nodes) {
            rate = network.node_rates[model.paths[row][nodes]] + rate;
        }
        rates[row] = (nodes - 1) * network.link_rate + rate;
    }
    return row;
}

int ComputePathRates(const ModelState& model, double rates[]) {
    return ComputePathRates(process_network, model, rates);
}

int GroupEqualRates(const double rates[], int n, RateGroup groups[]) {
    return GroupEqualRates(rates, n, groups, run_scratch.rate_slots);
}

int GroupEqualRates(const double rates[], int n, RateGroup groups[], RateSlots& slots) {
    std::uint64_t* slot_key = slots.key;
    int* slot_group = slots.group;
    int bits = 4;
    while ((1 << bits) < 2 * n) {
        ++bits;
    }
    const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
    std::fill(slot_group, slot_group + (1 << bits), -1);

    int count = 0;
    bool any_nan = false;
    for (int i = 0; i < n; ++i) {
        const auto key = std::bit_cast<std::uint64_t>(rates[i]);
        any_nan = any_nan || std::isnan(rates[i]);
        std::uint64_t slot = (key * 0x9e3779b97f4a7c15ULL) >> (64 - bits);
        while (slot_group[slot] != -1 && slot_key[slot] != key) {
            slot = (slot + 1) & mask;
        }
        if (slot_group[slot] == -1) {
            slot_key[slot] = key;
            slot_group[slot] = count;
            groups[count++] = {rates[i], 0, 0};
        }
        ++groups[slot_group[slot]].count;
    }
    if (!any_nan) {
        std::sort(groups, groups + count,
                  [](const RateGroup& a, const RateGroup& b) { return a.rate < b.rate; });
    }
    return count;
}

namespace {

// Far below one part in 1e16: leaving such factors out cannot move the product.
constexpr double kNegligible = 1e-17;
// Below exp(-40) the product cannot move 1 - product off 1 in double precision.
constexpr double kVanishingLog = -40;
// Up to this, log(1 - e) is its series to the sixth power within a part in 1e19.
constexpr double kSeriesLimit = 1.0 / 1024;
// Carried exponentials are taken anew this often, so their rounding cannot pile up.
constexpr int kRefreshEvery = 32;
// Steps that differ from the nominal one by more than this (in units of rate * time) are not
// carried: the first-order correction would no longer be exact in double precision.
constexpr double kCarriedStepLimit = 1e-9;
// So few groups cost less path by path than carried.
constexpr int kFewGroups = 8;

double LogOneMinus(double e) {
    if (e <= kSeriesLimit) {
        return -e * (1 + e * (1.0 / 2 + e * (1.0 / 3 + e * (1.0 / 4 + e * (1.0 / 5 + e / 6)))));
    }
    return std::log1p(-e);
}

}  // namespace

FailureProduct::FailureProduct(const double rates[], int count, RateGroup groups[])
    : FailureProduct(rates, count, groups, run_scratch.rate_slots) {}

FailureProduct::FailureProduct(const double rates[], int count, RateGroup groups[],
                               RateSlots& slots)
    : rates_(rates), paths_(count), groups_(groups), group_count_(0), bounded_factors_(true) {
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(rates[i]) || rates[i] < 0) {
            bounded_factors_ = false;
            return;
        }
    }
    group_count_ = GroupEqualRates(rates, count, groups, slots);
    int paths = 0;
    for (int i = group_count_ - 1; i >= 0; --i) {
        paths += groups[i].count;
        groups[i].paths_from = paths;
    }
}

double FailureProduct::At(double t, double scale, double extra) const {
    double product = 1;
    if (!bounded_factors_ || !(t >= 0) || !std::isfinite(t) || !(scale >= 0) || !(extra >= 0)) {
        for (int i = 0; i < paths_; ++i) {
            product *= 1 - std::exp(-rates_[i] * t * scale * extra);
        }
        return product;
    }
    for (int i = 0; i < group_count_; ++i) {
        const RateGroup& g = groups_[i];
        const double e = std::exp(-g.rate * t * scale * extra);
        if (e * g.paths_from < kNegligible) {
            break;
        }
        // 1 - e rounded once and raised to the group's count would carry that rounding count
        // times over, some 1e-12 on the complete network; the logarithm keeps e's own digits.
        product *= g.count == 1 ? 1 - e : std::exp(g.count * LogOneMinus(e));
        if (product == 0) {
            break;
        }
    }
    return product;
}

void FailureProduct::Along(const double times[], int n, double scale, double extra, double out[],
                           GroupAlong along[], const std::function<void(long long)>& tick) const {
    if (!bounded_factors_ || group_count_ <= kFewGroups || !(scale >= 0) || !(extra >= 0) ||
        !std::isfinite(scale * extra) || n < 2) {
        for (int i = 0; i < n; ++i) {
            out[i] = At(times[i], scale, extra);
            if (tick) {
                tick(bounded_factors_ ? group_count_ : paths_);
            }
        }
        return;
    }
    // The steps of a curve's time differ from the first one only by the rounding of the sum,
    // so exp(-r * s * t) moves on by one factor for the first step and a first-order correction
    // for the difference, both exact to a part in 1e16.
    const double step = times[1] - times[0];
    const double fastest = groups_[group_count_ - 1].rate * scale * extra;
    for (int g = 0; g < group_count_; ++g) {
        const double rs = groups_[g].rate * scale * extra;
        const double factor = std::exp(-rs * step);
        along[g] = {0, factor, factor * rs, static_cast<double>(groups_[g].count),
                    static_cast<double>(groups_[g].paths_from)};
    }
    // The groups taken at the last time form a prefix: a group whose part has become
    // negligible stays so as time goes on, and so does every later one; a product that has
    // vanished before some group vanishes at every earlier time too.
    int taken_before = 0;
    for (int i = 0; i < n; ++i) {
        const double t = times[i];
        if (!(t >= 0) || !std::isfinite(t)) {
            out[i] = At(t, scale, extra);
            taken_before = 0;
            continue;
        }
        const double deviation = i > 0 ? (t - times[i - 1]) - step : 0;
        const bool carried =
            i % kRefreshEvery != 0 && std::abs(deviation * fastest) < kCarriedStepLimit;
        const int carried_until = carried ? taken_before : 0;
        // Two sums, so that the additions need not wait for one another; whether the product
        // has vanished is asked every few groups, which can only take a few groups more.
        double even_sum = 0;
        double odd_sum = 0;
        int g = 0;
        for (; g < group_count_; ++g) {
            GroupAlong& a = along[g];
            const double e = g < carried_until ? a.e * (a.step_factor - a.step_slope * deviation)
                                               : std::exp(-groups_[g].rate * t * scale * extra);
            a.e = e;
            if (e * a.paths_from < kNegligible) {
                ++g;
                break;
            }
            const double term = a.count * LogOneMinus(e);
            if ((g & 1) == 0) {
                even_sum += term;
            } else {
                odd_sum += term;
            }
            if ((g & 7) == 7 && even_sum + odd_sum < kVanishingLog) {
                ++g;
                break;
            }
        }
        taken_before = g;
        const double log_product = even_sum + odd_sum;
        out[i] = log_product < kVanishingLog ? 0 : std::exp(log_product);
        if (tick) {
            tick(g + 1);
        }
    }
}

}  // namespace engine
