// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/element_variants.h"

#include <algorithm>
#include <limits>

#include "engine/element_odds.h"
#include "engine/parallel_work.h"
#include "engine/path_search.h"
#include "engine/simple_paths.h"
#include "engine/survival_integral.h"

namespace engine {

namespace {

LocalNetwork NetworkBetween(const int matrix[kNodes][kNodes], int start, int end) {
    bool connected = false;
    const unsigned between = NodesBetween(matrix, start, end, connected);
    return LocalNetworkOf(matrix, start, end, between);
}

}  // namespace

ElementVariants::ElementVariants(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                                 double link_rate, int start, int end, int threads)
    : network_(NetworkBetween(matrix, start, end)),
      counts_(network_),
      exact_(matrix, node_rates, link_rate, network_, counts_) {
    const int n = network_.Nodes();
    link_rate_ = link_rate;
    for (int a = 0; a < n; ++a) {
        rate_[a] = node_rates[network_.global[a]];
    }

    const unsigned middle_sets = 1u << network_.middles;
    minus_.assign(static_cast<std::size_t>(network_.links) * middle_sets, -1);
    plus_.assign(minus_.size(), -1);
    // The counts without each link are the bulk of the work and independent of one another.
    std::vector<std::vector<LinkCounts>> withouts(static_cast<std::size_t>(network_.links));
    ShareOut(
        network_.links, ThreadsWorthIt(1LL * network_.links * middle_sets, threads),
        [] { return 0; },
        [&](int, int e) { withouts[static_cast<std::size_t>(e)] = counts_.Without(e); });
    for (int e = 0; e < network_.links; ++e) {
        std::vector<LinkCounts>& without = withouts[static_cast<std::size_t>(e)];
        for (unsigned u = 0; u < middle_sets; ++u) {
            if (without[u].empty()) {
                continue;
            }
            const int m = counts_.Degree(u);
            const LinkCounts& all = counts_.Of(u);
            // Sets that hold the link, by the number of the other links working in them.
            LinkCounts with(static_cast<std::size_t>(m));
            for (int k = 0; k < m; ++k) {
                with[k] = all[k + 1] - (k + 1 < m ? without[u][k + 1] : 0);
            }
            const std::size_t at = static_cast<std::size_t>(e) * middle_sets + u;
            minus_[at] = static_cast<int>(columns_.size());
            columns_.push_back({m - 1, std::move(without[u])});
            plus_[at] = static_cast<int>(columns_.size());
            columns_.push_back({m - 1, std::move(with)});
        }
        without = {};
    }
    reliability_ = MakeTables();
}

int ElementVariants::NodeVariant(int node) const {
    for (int a = 0; a < network_.Nodes(); ++a) {
        if (network_.global[a] == node) {
            return a;
        }
    }
    return -1;
}

int ElementVariants::LinkVariant(int j, int k) const {
    const int a = NodeVariant(j);
    const int b = NodeVariant(k);
    if (a < 0 || b < 0) {
        return -1;
    }
    const unsigned pair = 1u << a | 1u << b;
    for (int e = 0; e < network_.links; ++e) {
        if (network_.link_pair[e] == pair) {
            return network_.Nodes() + e;
        }
    }
    return -1;
}

ElementVariants::Tables ElementVariants::MakeTables() const {
    Tables tables;
    // The exact method keeps a column for the same sets in the same order.
    int whole = 0;
    for (unsigned u = 0; u < 1u << network_.middles; ++u) {
        tables.whole_column.push_back(AllZero(counts_.Of(u)) ? -1 : whole++);
    }
    std::vector<const LinkCounts*> counts;
    std::vector<int> degrees;
    for (const Column& column : columns_) {
        if (AllZero(column.counts)) {
            tables.variant_column.push_back(-1);
            continue;
        }
        tables.variant_column.push_back(static_cast<int>(counts.size()));
        counts.push_back(&column.counts);
        degrees.push_back(column.degree);
    }
    tables.variants.Assign(counts, degrees);
    return tables;
}

void ElementVariants::Evaluate(double t, bool trim, Values& values) const {
    const Odds link = OddsAt(link_rate_, t);
    double powers[kMaxLinks + 1];
    std::vector<double> sums;
    const auto evaluate = [&](const LinkPolynomials& table, const std::vector<int>& column,
                              auto degree_of, std::vector<double>& out) {
        sums.resize(static_cast<std::size_t>(table.Columns()));
        const double base = table.Sums(link.alive, link.dead, trim, sums.data());
        powers[0] = 1;
        for (int k = 1; k <= table.MaxDegree(); ++k) {
            powers[k] = powers[k - 1] * base;
        }
        out.resize(column.size());
        for (std::size_t i = 0; i < column.size(); ++i) {
            out[i] = column[i] < 0 ? 0.0 : sums[column[i]] * powers[degree_of(i)];
        }
    };
    evaluate(
        exact_.Polynomials(), reliability_.whole_column,
        [this](std::size_t u) { return counts_.Degree(static_cast<unsigned>(u)); }, values.whole);
    evaluate(
        reliability_.variants, reliability_.variant_column,
        [this](std::size_t i) { return columns_[i].degree; }, values.variants);
}

void ElementVariants::EvaluateLosing(double t, Values& values) const {
    const Odds link = OddsAt(link_rate_, t);
    values.whole.resize(std::size_t{1} << network_.middles);
    for (unsigned u = 0; u < values.whole.size(); ++u) {
        values.whole[u] = LosingChance(counts_.Of(u), counts_.Degree(u), link.alive, link.dead);
    }
    values.variants.resize(columns_.size());
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        values.variants[i] =
            LosingChance(columns_[i].counts, columns_[i].degree, link.alive, link.dead);
    }
}

void ElementVariants::Aggregate(const Values& values, double t, bool unreliability, double whole[],
                                double perfect[], double failed[]) const {
    const int n = network_.Nodes();
    const int middles = network_.middles;
    const std::size_t middle_sets = std::size_t{1} << middles;
    Odds odds[kNodes];
    for (int a = 0; a < n; ++a) {
        odds[a] = OddsAt(rate_[a], t);
    }
    std::vector<double> weights(middle_sets);
    // The ends must both work: with the chance `works` of that and `fails` of its opposite, the
    // chance of the connection given the sum `sum` over the middle sets, or of its loss.
    const auto chance = [unreliability](double works, double fails, double sum) {
        return std::min(1.0, unreliability ? fails + works * sum : works * sum);
    };
    const Odds start = odds[0];
    const Odds end = odds[n - 1];
    const double works = start.alive * end.alive;
    const double fails = start.dead + start.alive * end.dead;
    const double lost = unreliability ? 1.0 : 0.0;

    WeighMiddleSets(odds, middles, -1, weights.data());
    double sum = 0;
    for (std::size_t u = 0; u < middle_sets; ++u) {
        sum += weights[u] * values.whole[u];
    }
    *whole = chance(works, fails, sum);
    perfect[0] = chance(end.alive, end.dead, sum);
    perfect[n - 1] = chance(start.alive, start.dead, sum);
    failed[0] = lost;
    failed[n - 1] = lost;
    for (int e = 0; e < network_.links; ++e) {
        double with = 0;
        double without = 0;
        for (std::size_t u = 0; u < middle_sets; ++u) {
            const std::size_t at = static_cast<std::size_t>(e) * middle_sets + u;
            if (minus_[at] < 0) {
                with += weights[u] * values.whole[u];
                without += weights[u] * values.whole[u];
            } else {
                with += weights[u] * values.variants[plus_[at]];
                without += weights[u] * values.variants[minus_[at]];
            }
        }
        perfect[n + e] = chance(works, fails, with);
        failed[n + e] = chance(works, fails, without);
    }
    for (int i = 0; i < middles; ++i) {
        WeighMiddleSets(odds, middles, i, weights.data());
        double with = 0;
        double without = 0;
        for (std::size_t u = 0; u < middle_sets; ++u) {
            ((u >> i & 1u) != 0 ? with : without) += weights[u] * values.whole[u];
        }
        perfect[i + 1] = chance(works, fails, with);
        failed[i + 1] = chance(works, fails, without);
    }
}

ElementVariants::AtTime ElementVariants::At(double t) const {
    const std::size_t variants = static_cast<std::size_t>(Variants());
    AtTime at;
    at.perfect.resize(variants);
    at.failed.resize(variants);
    std::vector<double> perfect(variants);
    std::vector<double> failed(variants);
    Values values;
    Evaluate(t, false, values);
    Aggregate(values, t, false, &at.whole.reliability, perfect.data(), failed.data());
    for (std::size_t v = 0; v < variants; ++v) {
        at.perfect[v].reliability = perfect[v];
        at.failed[v].reliability = failed[v];
    }
    EvaluateLosing(t, values);
    Aggregate(values, t, true, &at.whole.unreliability, perfect.data(), failed.data());
    // An element that never fails cannot lower the chance of the connection, nor one failed
    // raise it; the sums of each differ from the whole network's in their last digits, whose
    // rounding could put a variant a step on the wrong side of it.
    const Chances& whole = at.whole;
    for (std::size_t v = 0; v < variants; ++v) {
        at.perfect[v].unreliability = std::min(perfect[v], whole.unreliability);
        at.perfect[v].reliability = std::max(at.perfect[v].reliability, whole.reliability);
        at.failed[v].unreliability = std::max(failed[v], whole.unreliability);
        at.failed[v].reliability = std::min(at.failed[v].reliability, whole.reliability);
    }
    return at;
}

bool ElementVariants::PathWithout(int variant) const {
    const int n = network_.Nodes();
    unsigned arcs[kNodes] = {};
    for (int a = 0; a < n; ++a) {
        arcs[a] = network_.carried[a] | network_.lasting[a];
    }
    if (variant < n) {
        for (int a = 0; a < n; ++a) {
            arcs[a] &= ~(1u << variant);
        }
        arcs[variant] = 0;
    } else {
        const unsigned pair = network_.link_pair[variant - n];
        for (int a = 0; a < n; ++a) {
            if ((pair >> a & 1u) != 0) {
                arcs[a] &= ~pair;
            }
        }
    }
    return PathExists(arcs, 0, n - 1);
}

bool ElementVariants::LastingPathWith(int variant) const {
    const int n = network_.Nodes();
    unsigned lasting[kNodes] = {};
    const auto lasts = [&](int a) { return rate_[a] == 0 || a == variant; };
    for (int a = 0; a < n; ++a) {
        if (!lasts(a)) {
            continue;
        }
        unsigned arcs = network_.lasting[a];
        if (link_rate_ == 0) {
            arcs |= network_.carried[a];
        } else if (variant >= n && (network_.link_pair[variant - n] >> a & 1u) != 0) {
            arcs |= network_.carried[a] & network_.link_pair[variant - n];
        }
        for (int b = 0; b < n; ++b) {
            if ((arcs >> b & 1u) != 0 && lasts(b)) {
                lasting[a] |= 1u << b;
            }
        }
    }
    return PathExists(lasting, 0, n - 1);
}

void ElementVariants::Mttfs(std::vector<double>& perfect, std::vector<double>& failed) const {
    const int variants = Variants();
    perfect.assign(static_cast<std::size_t>(variants), 0);
    failed.assign(static_cast<std::size_t>(variants), 0);
    // Perfect ones at 2v, failed ones at 2v + 1.
    std::vector<bool> wanted(2 * static_cast<std::size_t>(variants));
    std::vector<double> results(wanted.size(), 0);
    for (int v = 0; v < variants; ++v) {
        if (LastingPathWith(v)) {
            results[2 * v] = std::numeric_limits<double>::infinity();
        } else {
            wanted[2 * v] = true;
        }
        wanted[2 * v + 1] = PathWithout(v);
    }
    Values values;
    std::vector<double> perfect_at(static_cast<std::size_t>(variants));
    std::vector<double> failed_at(static_cast<std::size_t>(variants));
    double whole = 0;
    IntegrateSurvivals(
        TimeScale(), wanted,
        [&](double t, double out[], const std::vector<bool>&) {
            Evaluate(t, true, values);
            Aggregate(values, t, false, &whole, perfect_at.data(), failed_at.data());
            for (int v = 0; v < variants; ++v) {
                out[2 * v] = perfect_at[v];
                out[2 * v + 1] = failed_at[v];
            }
        },
        results.data());
    for (int v = 0; v < variants; ++v) {
        perfect[v] = results[2 * v];
        failed[v] = results[2 * v + 1];
    }
}

}  // namespace engine
