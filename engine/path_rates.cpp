#include "engine/path_rates.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace engine {

int ComputePathRates(const ModelState& model, double rates[]) {
    int row = 0;
    for (; row < kPathRows && model.paths[row][0] != -1; ++row) {
        double rate = 0;
        int nodes = 0;
        for (; nodes < kNodes && model.paths[row][nodes] != -1; ++nodes) {
            rate = jfr[model.paths[row][nodes]] + rate;
        }
        rates[row] = (nodes - 1) * frtie + rate;
    }
    return row;
}

namespace {

// Open addressing on the rates' bit patterns; only the part a run needs is cleared.
constexpr int kHashBits = 18;  // 262,144 slots: at least twice the most paths there can be
std::uint64_t slot_key[1 << kHashBits];
int slot_group[1 << kHashBits];

}  // namespace

int GroupEqualRates(const double rates[], int n, RateGroup groups[]) {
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

FailureProduct::FailureProduct(const double rates[], int count, RateGroup groups[])
    : rates_(rates), paths_(count), groups_(groups), group_count_(0), bounded_factors_(true) {
    for (int i = 0; i < count; ++i) {
        if (!std::isfinite(rates[i]) || rates[i] < 0) {
            bounded_factors_ = false;
            return;
        }
    }
    group_count_ = GroupEqualRates(rates, count, groups);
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
    // Far below one part in 1e16: leaving such factors out cannot move the product.
    constexpr double kNegligible = 1e-17;
    for (int i = 0; i < group_count_; ++i) {
        const RateGroup& g = groups_[i];
        const double e = std::exp(-g.rate * t * scale * extra);
        if (e * g.paths_from < kNegligible) {
            break;
        }
        const double factor = 1 - e;
        product *= g.count == 1 ? factor : std::pow(factor, g.count);
        if (product == 0) {
            break;
        }
    }
    return product;
}

}  // namespace engine
