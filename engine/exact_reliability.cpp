// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/exact_reliability.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#include "engine/failure_elements.h"

namespace engine {

namespace {

constexpr int kMaxLinks = kNodes * (kNodes - 1) / 2;
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
// Columns are padded to a multiple of this, so the evaluation runs over whole vectors: two
// doubles a vector, which every machine this runs on has, and two vectors a round.
constexpr int kColumnPadding = 4;
typedef double Lane __attribute__((vector_size(2 * sizeof(double))));

using Counts = std::vector<std::int64_t>;

// C(n, k) for every n up to the most links, exact in 64 bits (C(45, 22) is about 4e12).
struct Binomials {
    std::int64_t c[kMaxLinks + 1][kMaxLinks + 1] = {};
};

const Binomials& BinomialTable() {
    static const Binomials table = [] {
        Binomials b;
        for (int n = 0; n <= kMaxLinks; ++n) {
            b.c[n][0] = 1;
            for (int k = 1; k <= n; ++k) {
                b.c[n][k] = b.c[n - 1][k - 1] + (k < n ? b.c[n - 1][k] : 0);
            }
        }
        return b;
    }();
    return table;
}

// The counts of all sets of working links among `links`: C(links, k).
Counts Everything(int links) {
    const Binomials& b = BinomialTable();
    return Counts(b.c[links], b.c[links] + links + 1);
}

// total -= part combined with `free` links that may work or not: total[k] loses the sets of
// part[j] with k - j of the free links working.
void SubtractSpread(Counts& total, const Counts& part, int free) {
    const Binomials& b = BinomialTable();
    for (std::size_t j = 0; j < part.size(); ++j) {
        if (part[j] == 0) {
            continue;
        }
        for (int f = 0; f <= free; ++f) {
            total[j + static_cast<std::size_t>(f)] -= part[j] * b.c[free][f];
        }
    }
}

// Set bits of a set of at most ten nodes; the baseline instruction set has no count of its own.
int Count(unsigned set) {
    static constexpr auto kBits = [] {
        std::array<std::uint8_t, 1u << kNodes> bits{};
        for (unsigned s = 1; s < bits.size(); ++s) {
            bits[s] = static_cast<std::uint8_t>(bits[s >> 1] + (s & 1u));
        }
        return bits;
    }();
    return kBits[set];
}

// Nodes reached from `from` along `arcs`, never entering `avoid` and not going on from `stop`.
unsigned Reach(const unsigned arcs[kNodes], int from, unsigned avoid, unsigned stop) {
    unsigned reached = 1u << from;
    unsigned pending = reached;
    while (pending != 0) {
        const int node = std::countr_zero(pending);
        pending &= pending - 1;
        if ((stop >> node & 1u) != 0) {
            continue;
        }
        const unsigned fresh = arcs[node] & ~reached & ~avoid;
        reached |= fresh;
        pending |= fresh;
    }
    return reached;
}

// Whether the simple path `visited`, which has got to `node`, can go on to pass `via` (unless it
// has `passed` it already) and then end at `end`. A branch is taken only while what it looks
// for can still be reached without coming back, so a search that fails ends soon.
bool GoesOnThrough(const unsigned arcs[kNodes], int node, unsigned visited, bool passed, int via,
                   int end) {
    for (unsigned next = arcs[node] & ~visited; next != 0; next &= next - 1) {
        const int b = std::countr_zero(next);
        if (b == end) {
            if (passed) {
                return true;
            }
            continue;
        }
        const bool now_passed = passed || b == via;
        const unsigned avoid = visited | (now_passed ? 0u : 1u << end);
        const int target = now_passed ? end : via;
        if ((Reach(arcs, b, avoid, 0) >> target & 1u) == 0) {
            continue;
        }
        if (GoesOnThrough(arcs, b, visited | (1u << b), now_passed, via, end)) {
            return true;
        }
    }
    return false;
}

// The chance that an element of `rate` still works at time t, and that it has failed. The
// smaller of the two is taken directly, so that it keeps its digits; the other is 1 minus it.
struct Odds {
    double alive;
    double dead;
};
Odds OddsAt(double rate, double t) {
    if (rate == 0) {
        return {1, 0};
    }
    const double x = rate * t;
    constexpr double kEven = 0.6931471805599453;  // ln 2: both chances are 1/2
    if (x < kEven) {
        const double dead = -std::expm1(-x);
        return {1 - dead, dead};
    }
    const double alive = std::exp(-x);
    return {alive, 1 - alive};
}

bool BadRate(double rate) {
    return std::isnan(rate) || rate < 0;
}

}  // namespace

ExactReliability::ExactReliability(const int matrix[kNodes][kNodes],
                                   const double node_rates[kNodes], double link_rate, int start,
                                   int end) {
    if (start < 0 || start >= kNodes || end < 0 || end >= kNodes || start == end) {
        return;
    }
    unsigned out[kNodes] = {};
    unsigned in[kNodes] = {};
    for (int a = 0; a < kNodes; ++a) {
        for (int b = 0; b < kNodes; ++b) {
            if (a != b && matrix[a][b] == 1) {
                out[a] |= 1u << b;
                in[b] |= 1u << a;
            }
        }
    }
    // A node matters only if some simple path from the start to the end passes it; leaving
    // any other out changes nothing, since every walk that uses it holds a path that does not.
    const unsigned from_start = Reach(out, start, 0, 1u << end);
    if ((from_start >> end & 1u) == 0) {
        return;
    }
    const unsigned candidates =
        from_start & Reach(in, end, 0, 1u << start) & ~(1u << start) & ~(1u << end);
    unsigned between = 0;
    for (unsigned left = candidates; left != 0; left &= left - 1) {
        const int via = std::countr_zero(left);
        if (GoesOnThrough(out, start, 1u << start, false, via, end)) {
            between |= 1u << via;
        }
    }

    int n = 0;
    global_[n++] = start;
    for (int node = 0; node < kNodes; ++node) {
        if ((between >> node & 1u) != 0) {
            global_[n++] = node;
        }
    }
    global_[n++] = end;
    middles_ = n - 2;

    bool any_link = false;
    double total = 0;
    for (int a = 0; a < n; ++a) {
        rate_[a] = node_rates[global_[a]];
        if (BadRate(rate_[a])) {
            answer_ = Answer::NotANumber;
            return;
        }
        total += std::isfinite(rate_[a]) ? rate_[a] : 0;
        for (int b = 0; b < a; ++b) {
            const int j = std::max(global_[a], global_[b]);
            const int k = std::min(global_[a], global_[b]);
            if (HasLinkElement(matrix, j, k)) {
                any_link = true;
                total += std::isfinite(link_rate) ? link_rate : 0;
            }
        }
    }
    if (any_link && BadRate(link_rate)) {
        answer_ = Answer::NotANumber;
        return;
    }
    // Without a link element the link rate matters nowhere, whatever it holds.
    link_rate_ = any_link ? link_rate : 0;
    total_rate_ = total;
    lasting_ = HasImmortalPath(matrix, node_rates, link_rate, start, end);
    answer_ = Answer::Polynomials;
    Build(matrix);
}

void ExactReliability::Build(const int matrix[kNodes][kNodes]) {
    const int n = middles_ + 2;
    const unsigned end_bit = 1u << (n - 1);
    // Arcs between the nodes that matter, by whether a link element takes them with it.
    unsigned carried[kNodes] = {};
    unsigned lasting[kNodes] = {};
    unsigned element_pairs[kMaxLinks] = {};
    int elements = 0;
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            if (a == b || matrix[global_[a]][global_[b]] != 1) {
                continue;
            }
            if (LinkElementCarries(matrix, global_[a], global_[b])) {
                carried[a] |= 1u << b;
            } else {
                lasting[a] |= 1u << b;
            }
        }
        for (int b = 0; b < a; ++b) {
            if (HasLinkElement(matrix, std::max(global_[a], global_[b]),
                               std::min(global_[a], global_[b]))) {
                element_pairs[elements++] = (1u << a) | (1u << b);
            }
        }
    }
    std::vector<int> inside(std::size_t{1} << n, 0);  // link elements with both ends in a set
    for (unsigned set = 0; set < inside.size(); ++set) {
        for (int e = 0; e < elements; ++e) {
            inside[set] += (element_pairs[e] & ~set) == 0 ? 1 : 0;
        }
    }
    // Links that must fail, or a lasting arc that forbids it, for a search from the start to
    // reach exactly `reached` among `among`.
    const auto leaving = [&](unsigned reached, unsigned among, int& must_fail) {
        const unsigned rest = among & ~reached;
        must_fail = 0;
        for (unsigned left = reached; left != 0; left &= left - 1) {
            const int a = std::countr_zero(left);
            if ((lasting[a] & rest) != 0) {
                return false;
            }
            must_fail += Count(carried[a] & rest);
        }
        return true;
    };
    const auto with_start = [](unsigned middle_set) { return 1u | middle_set << 1; };

    // The sets of working links among `set` whose search from the start reaches none of the
    // sets {start} + P, P a submask of `parts` (all of them, or only the proper ones): all
    // link sets, less those that reach exactly such a set.
    std::vector<Counts> spanned;
    const auto reaching_none = [&](unsigned set, unsigned parts, bool proper) {
        Counts counts = Everything(inside[set]);
        for (unsigned part = proper ? (parts - 1) & parts : parts; !proper || parts != 0;
             part = (part - 1) & parts) {
            const unsigned reached = with_start(part);
            int must_fail = 0;
            if (leaving(reached, set, must_fail)) {
                SubtractSpread(counts, spanned[part], inside[set] - inside[reached] - must_fail);
            }
            if (part == 0) {
                break;
            }
        }
        return counts;
    };
    // spanned[M]: the sets of working links within {start} + M that let the start reach all of
    // it, as every smaller set the start may reach is known before.
    const unsigned middle_sets = 1u << middles_;
    spanned.reserve(middle_sets);
    for (unsigned m = 0; m < middle_sets; ++m) {
        spanned.push_back(reaching_none(with_start(m), m, true));
    }

    // For the working middle nodes U: the sets of links among U and the two ends whose search
    // does not stop short of the end.
    std::vector<Counts> connecting;
    for (unsigned u = 0; u < middle_sets; ++u) {
        const unsigned set = with_start(u) | end_bit;
        Counts counts = reaching_none(set, u, false);
        if (std::any_of(counts.begin(), counts.end(), [](std::int64_t c) { return c != 0; })) {
            middle_set_.push_back(static_cast<std::uint16_t>(u));
            degree_.push_back(inside[set]);
            max_degree_ = std::max(max_degree_, inside[set]);
            connecting.push_back(std::move(counts));
        }
    }

    const int kept = static_cast<int>(connecting.size());
    columns_ = (kept + kColumnPadding - 1) / kColumnPadding * kColumnPadding;
    middle_set_.resize(static_cast<std::size_t>(columns_), 0);
    degree_.resize(static_cast<std::size_t>(columns_), 0);
    const std::size_t cells = static_cast<std::size_t>(columns_) * (max_degree_ + 1);
    rising_.assign(cells, 0);
    falling_.assign(cells, 0);
    for (int c = 0; c < kept; ++c) {
        const Counts& counts = connecting[static_cast<std::size_t>(c)];
        const int m = degree_[static_cast<std::size_t>(c)];
        for (int k = 0; k <= m; ++k) {
            rising_[static_cast<std::size_t>(k * columns_ + c)] = static_cast<double>(counts[k]);
            falling_[static_cast<std::size_t>(k * columns_ + c)] =
                static_cast<double>(counts[m - k]);
        }
    }
}

double ExactReliability::Evaluate(double t, std::vector<double>& weights,
                                  std::vector<double>& sums) const {
    if (answer_ == Answer::Disconnected) {
        return 0;
    }
    if (answer_ == Answer::NotANumber || std::isnan(t)) {
        return kNotANumber;
    }
    if (t <= 0) {
        return 1;
    }
    const double ends = OddsAt(rate_[0], t).alive * OddsAt(rate_[middles_ + 1], t).alive;
    if (ends == 0 || columns_ == 0) {
        return 0;
    }
    // The chance of each set of working middle nodes, the others failed.
    weights.assign(std::size_t{1} << middles_, 0);
    weights[0] = 1;
    for (int i = 0; i < middles_; ++i) {
        const Odds node = OddsAt(rate_[i + 1], t);
        const std::size_t half = std::size_t{1} << i;
        for (std::size_t set = 0; set < half; ++set) {
            weights[set | half] = weights[set] * node.alive;
            weights[set] *= node.dead;
        }
    }
    // Sum N_k p^k q^(m-k) as q^m times a polynomial in p / q, or p^m times one in q / p,
    // whichever ratio is at most 1.
    const Odds link = OddsAt(link_rate_, t);
    const double p = link.alive;
    const double q = link.dead;
    const bool rising = p <= q;
    const double ratio = rising ? p / q : q / p;
    const double base = rising ? q : p;
    const std::vector<double>& coefficients = rising ? rising_ : falling_;
    sums.assign(static_cast<std::size_t>(columns_), 0);
    // Row k weighs the sets of links with k of them on the rarer side; no column's terms from
    // row k on can add up to more than the chance that more than k - 1 of max_degree_ links
    // are there, a binomial tail. Rows whose tail lies below a part in 1e17 are left out.
    const double rarer = std::min(p, q);
    int rows = max_degree_;
    constexpr int kWorthTrimming = 12;
    if (rarer < 0.5 && max_degree_ > kWorthTrimming) {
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
    double* __restrict sum = sums.data();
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
    double powers[kMaxLinks + 1];
    powers[0] = 1;
    for (int k = 1; k <= max_degree_; ++k) {
        powers[k] = powers[k - 1] * base;
    }
    double total = 0;
    for (int c = 0; c < columns_; ++c) {
        total += weights[middle_set_[static_cast<std::size_t>(c)]] * sum[c] *
                 powers[degree_[static_cast<std::size_t>(c)]];
    }
    return std::min(1.0, ends * total);
}

double ExactReliability::At(double t) const {
    std::vector<double> weights;
    std::vector<double> sums;
    return Evaluate(t, weights, sums);
}

void ExactReliability::AtTimes(const double times[], int n, double out[]) const {
    std::vector<double> weights;
    std::vector<double> sums;
    for (int i = 0; i < n; ++i) {
        out[i] = Evaluate(times[i], weights, sums);
    }
}

double ExactReliability::Mttf() const {
    if (answer_ == Answer::Disconnected) {
        return 0;
    }
    if (answer_ == Answer::NotANumber) {
        return kNotANumber;
    }
    if (lasting_) {
        return std::numeric_limits<double>::infinity();
    }
    // Rates of +infinity fail at once and set no time scale; without any finite one every path
    // is gone as soon as time begins.
    const double scale_rate = total_rate_;
    if (!(scale_rate > 0) || !std::isfinite(scale_rate)) {
        return 0;
    }
    // The double-exponential rule for [0, infinity): t = tau exp(pi/2 sinh x) turns the
    // integral into one over the whole line whose integrand falls off double exponentially on
    // both sides, where the trapezoidal rule converges exponentially as its step halves. The
    // first failure of anything comes at 1 / scale_rate on average: a time scale to start from.
    const double tau = 1 / scale_rate;
    // The integral is at least tau, the mean time to the first failure of anything.
    if (!std::isfinite(tau)) {
        return std::numeric_limits<double>::infinity();
    }
    std::vector<double> weights;
    std::vector<double> sums;
    constexpr double kHalfPi = std::numbers::pi / 2;
    const auto time_at = [&](double x) { return tau * std::exp(kHalfPi * std::sinh(x)); };
    // In units of tau, so that a tau near the largest double cannot overflow the sum; the
    // estimate is scaled back at the end.
    const auto weight_at = [&](double x) {
        return std::exp(kHalfPi * std::sinh(x)) * kHalfPi * std::cosh(x);
    };
    const auto term = [&](double x) {
        const double t = time_at(x);
        return std::isfinite(t) ? Evaluate(t, weights, sums) * weight_at(x) : 0.0;
    };

    // Where the integrand matters, found with the coarsest step: to the right until the
    // reliability itself has died away, to the left until even a reliability of 1 adds nothing.
    constexpr double kCoarse = 0.5;
    constexpr double kNothing = 1e-18;
    constexpr double kDead = 1e-20;
    constexpr double kWidest = 8;
    double sum = term(0);
    double right = 0;
    while (right < kWidest) {
        const double x = right + kCoarse;
        const double t = time_at(x);
        if (!std::isfinite(t)) {
            break;
        }
        const double r = Evaluate(t, weights, sums);
        const double value = r * weight_at(x);
        sum += value;
        right = x;
        if (value < kNothing * sum && r < kDead) {
            break;
        }
    }
    double left = 0;
    while (left > -kWidest) {
        const double x = left - kCoarse;
        if (weight_at(x) < kNothing * sum) {
            break;
        }
        sum += term(x);
        left = x;
    }

    // Halve the step until the estimate is good enough. Once the rule converges, every halving
    // doubles the digits that are right, so the change d it makes is about the error of the
    // estimate before it, and the error of the new estimate about d squared over the change
    // before: far below 1e-9 once that is below kGoodEnough.
    const int coarse_steps = static_cast<int>(std::lround((right - left) / kCoarse));
    double estimate = kCoarse * sum;
    double change = 1;
    constexpr int kMostHalvings = 12;
    constexpr double kConverging = 1e-4;
    constexpr double kGoodEnough = 1e-13;
    for (int level = 1; level <= kMostHalvings; ++level) {
        const double step = kCoarse / static_cast<double>(1 << level);
        const int added = coarse_steps << (level - 1);
        for (int i = 0; i < added; ++i) {
            sum += term(left + (2 * i + 1) * step);
        }
        const double refined = step * sum;
        const double new_change = std::abs(refined - estimate) / refined;
        estimate = refined;
        if (level >= 2 && new_change < kConverging &&
            new_change * new_change < kGoodEnough * change) {
            break;
        }
        change = new_change;
    }
    return estimate * tau;
}

}  // namespace engine
