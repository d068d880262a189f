// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/link_polynomials.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Columns are padded to a multiple of this, so the evaluation runs over whole vectors: two
// doubles a vector, which every machine this runs on has, and two vectors a round.
constexpr int kColumnPadding = 4;
typedef double Lane __attribute__((vector_size(2 * sizeof(double))));

}  // namespace

void LinkPolynomials::Assign(const std::vector<const LinkCounts*>& counts,
                             const std::vector<int>& degrees) {
    const int kept = static_cast<int>(counts.size());
    columns_ = (kept + kColumnPadding - 1) / kColumnPadding * kColumnPadding;
    max_degree_ = 0;
    for (int m : degrees) {
        max_degree_ = std::max(max_degree_, m);
    }
    const std::size_t cells = static_cast<std::size_t>(columns_) * (max_degree_ + 1);
    rising_.assign(cells, 0);
    falling_.assign(cells, 0);
    // A few columns at a time, so that both the counts read and the rows written stay in the
    // cache.
    constexpr int kBlock = 8;
    for (int first = 0; first < kept; first += kBlock) {
        const int last = std::min(kept, first + kBlock);
        for (int k = 0; k <= max_degree_; ++k) {
            double* rising = rising_.data() + static_cast<std::size_t>(k) * columns_;
            double* falling = falling_.data() + static_cast<std::size_t>(k) * columns_;
            for (int c = first; c < last; ++c) {
                const int m = degrees[static_cast<std::size_t>(c)];
                if (k <= m) {
                    const LinkCounts& of = *counts[static_cast<std::size_t>(c)];
                    rising[c] = static_cast<double>(of[k]);
                    falling[c] = static_cast<double>(of[m - k]);
                }
            }
        }
    }
}

double LinkPolynomials::Sums(double p, double q, bool trim, double sums[]) const {
    // Sum N_k p^k q^(m-k) as q^m times a polynomial in p / q, or p^m times one in q / p,
    // whichever ratio is at most 1.
    const bool rising = p <= q;
    const double ratio = rising ? p / q : q / p;
    const std::vector<double>& coefficients = rising ? rising_ : falling_;
    std::fill(sums, sums + columns_, 0.0);
    // Row k weighs the sets of links with k of them on the rarer side; no column's terms from
    // row k on can add up to more than the chance that more than k - 1 of max_degree_ links
    // are there, a binomial tail. Rows whose tail lies below a part in 1e17 are left out.
    const double rarer = std::min(p, q);
    int rows = max_degree_;
    constexpr int kWorthTrimming = 12;
    if (trim && rarer < 0.5 && max_degree_ > kWorthTrimming) {
        double mass[kMaxLinks + 1];
        mass[0] = std::pow(1 - rarer, max_degree_);
        const double odds = rarer / (1 - rarer);
        for (int k = 0; k < max_degree_; ++k) {
            mass[k + 1] = mass[k] * (max_degree_ - k) / (k + 1) * odds;
        }
        constexpr double kUnseen = 1e-17;
        double tail = 0;
        while (rows > 0 && tail + mass[rows] < kUnseen) {
            tail += mass[rows];
            --rows;
        }
    }
    double* __restrict sum = sums;
    for (int k = rows; k >= 0; --k) {
        const double* __restrict row = coefficients.data() + static_cast<std::size_t>(k) * columns_;
        for (int c = 0; c < columns_; c += kColumnPadding) {
            Lane low, high, row_low, row_high;
            std::memcpy(&low, sum + c, sizeof low);
            std::memcpy(&high, sum + c + 2, sizeof high);
            std::memcpy(&row_low, row + c, sizeof row_low);
            std::memcpy(&row_high, row + c + 2, sizeof row_high);
            low = low * ratio + row_low;
            high = high * ratio + row_high;
            std::memcpy(sum + c, &low, sizeof low);
            std::memcpy(sum + c + 2, &high, sizeof high);
        }
    }
    return rising ? q : p;
}

double LosingChance(const LinkCounts& connecting, int degree, double p, double q) {
    const bool rising = p <= q;
    const double ratio = rising ? p / q : q / p;
    double sum = 0;
    for (int row = degree; row >= 0; --row) {
        const int k = rising ? row : degree - row;
        sum = sum * ratio + static_cast<double>(Binomial(degree, k) - connecting[k]);
    }
    const double base = rising ? q : p;
    for (int k = 0; k < degree; ++k) {
        sum *= base;
    }
    return sum;
}

}  // namespace engine
