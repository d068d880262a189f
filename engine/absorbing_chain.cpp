// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/absorbing_chain.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <utility>

#include "engine/parallel_work.h"

namespace engine {

namespace {

// Rates are kept as the magnitudes of the matrix's off-diagonal entries, all positive or 0.
// Eliminating pivot p from row r adds (a[r][p] / d[p]) a[p][j] to every a[r][j], and the same
// share of p's rate of absorption and right-hand side to r's: the chance that a visit to p goes
// on to j, to absorption, or adds p's mean time, taken over by r.

// One entry of a state's row and column at once: the rate from it to `state` and back.
struct Entry {
    int state;
    double out;
    double in;
};

// What back substitution needs of an eliminated state: its rates to the states eliminated after
// it.
struct Term {
    int state;
    double rate;
};
struct Eliminated {
    int state;
    double diagonal;
    double rhs;
    std::vector<Term> row;
};

// Below this many states left, or once the least degree reaches this share of them, the rest is
// as good as dense and a dense matrix is faster than lists.
constexpr int kLeastSparse = 96;
constexpr int kDenseDegreeShare = 6;  // degree * share >= states left
// Or once the lists hold as many entries as a third of the dense matrix would: an entry takes
// three times the room of a dense one, so the lists never outgrow the matrix that replaces them.
constexpr int kDenseEntriesShare = 3;
constexpr int kPanel = 32;
constexpr int kRowsPerPiece = 16;
constexpr long long kWorthThreads = 1 << 22;

std::vector<std::vector<Entry>> EntriesOf(const TransientChain& chain) {
    const int states = chain.StateCount();
    std::vector<std::vector<Entry>> entries(states);
    for (int s = 0; s < states; ++s) {
        for (int k = chain.first[s]; k < chain.first[s + 1]; ++k) {
            entries[s].push_back({chain.to[k], chain.rate[k], 0});
            entries[chain.to[k]].push_back({s, 0, chain.rate[k]});
        }
    }
    for (std::vector<Entry>& list : entries) {
        std::sort(list.begin(), list.end(),
                  [](const Entry& a, const Entry& b) { return a.state < b.state; });
        std::size_t kept = 0;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (kept > 0 && list[kept - 1].state == list[i].state) {
                list[kept - 1].out += list[i].out;
                list[kept - 1].in += list[i].in;
            } else {
                list[kept++] = list[i];
            }
        }
        list.resize(kept);
    }
    return entries;
}

// The dense rest, row-major, with each row's rate of absorption and right-hand side.
struct DenseRest {
    int size = 0;
    std::vector<double> a;
    std::vector<double> exit;
    std::vector<double> rhs;
    std::vector<double> diagonal;

    double* Row(int r) { return a.data() + static_cast<std::size_t>(r) * size; }
};

void EliminateInto(DenseRest& dense, int p, int r) {
    double* row = dense.Row(r);
    const double share = row[p] / dense.diagonal[p];
    if (share == 0) {
        return;
    }
    const double* pivot_row = dense.Row(p);
    for (int j = p + 1; j < dense.size; ++j) {
        row[j] += share * pivot_row[j];
    }
    dense.exit[r] += share * dense.exit[p];
    dense.rhs[r] += share * dense.rhs[p];
}

void DiagonalOf(DenseRest& dense, int q) {
    const double* row = dense.Row(q);
    double sum = dense.exit[q];
    for (int j = q + 1; j < dense.size; ++j) {
        sum += row[j];
    }
    dense.diagonal[q] = sum;
}

// Panel by panel: each row takes a panel's pivots one after another while it is in cache.
void EliminateDense(DenseRest& dense, int threads) {
    const int n = dense.size;
    for (int p0 = 0; p0 < n; p0 += kPanel) {
        const int p1 = std::min(n, p0 + kPanel);
        for (int q = p0; q < p1; ++q) {
            for (int p = p0; p < q; ++p) {
                EliminateInto(dense, p, q);
            }
            DiagonalOf(dense, q);
        }
        const int rows = n - p1;
        const int pieces = (rows + kRowsPerPiece - 1) / kRowsPerPiece;
        const long long work = static_cast<long long>(rows) * (p1 - p0) * (n - p0);
        ShareOut(
            pieces, work >= kWorthThreads ? threads : 1, [] { return 0; },
            [&](int, int piece) {
                const int first = p1 + piece * kRowsPerPiece;
                const int last = std::min(n, first + kRowsPerPiece);
                for (int r = first; r < last; ++r) {
                    for (int p = p0; p < p1; ++p) {
                        EliminateInto(dense, p, r);
                    }
                }
            });
    }
}

}  // namespace

std::vector<double> MeanAbsorptionTimes(const TransientChain& chain, int threads) {
    const int states = chain.StateCount();
    std::vector<std::vector<Entry>> entries = EntriesOf(chain);
    std::vector<double> exit = chain.exit;
    std::vector<double> rhs(states, 1.0);

    std::set<std::pair<int, int>> by_degree;
    long long listed = 0;
    for (int s = 0; s < states; ++s) {
        by_degree.insert({static_cast<int>(entries[s].size()), s});
        listed += static_cast<long long>(entries[s].size());
    }
    std::vector<Eliminated> eliminated;
    std::vector<Entry> merged;
    std::vector<double> shares;
    while (!by_degree.empty()) {
        const auto [degree, p] = *by_degree.begin();
        const int left = static_cast<int>(by_degree.size());
        if (left <= kLeastSparse || static_cast<long long>(degree) * kDenseDegreeShare >= left ||
            listed * kDenseEntriesShare >= static_cast<long long>(left) * left) {
            break;
        }
        by_degree.erase(by_degree.begin());
        std::vector<Entry>& row = entries[p];
        double diagonal = exit[p];
        for (const Entry& entry : row) {
            diagonal += entry.out;
        }
        shares.resize(row.size());
        for (std::size_t k = 0; k < row.size(); ++k) {
            shares[k] = row[k].in / diagonal;
        }
        for (std::size_t k = 0; k < row.size(); ++k) {
            const int r = row[k].state;
            exit[r] += shares[k] * exit[p];
            rhs[r] += shares[k] * rhs[p];
            // Row r without p, merged with p's other neighbours; both copies of a rate get the
            // same terms, so they stay equal.
            const std::vector<Entry>& old = entries[r];
            merged.clear();
            std::size_t i = 0;
            for (std::size_t kj = 0; kj <= row.size(); ++kj) {
                const int j = kj < row.size() ? row[kj].state : states;
                while (i < old.size() && old[i].state < j) {
                    if (old[i].state != p) {
                        merged.push_back(old[i]);
                    }
                    ++i;
                }
                if (kj == row.size()) {
                    break;
                }
                if (j == r) {
                    continue;
                }
                Entry entry{j, 0, 0};
                if (i < old.size() && old[i].state == j) {
                    entry = old[i++];
                }
                entry.out += shares[k] * row[kj].out;
                entry.in += shares[kj] * row[k].out;
                merged.push_back(entry);
            }
            by_degree.erase({static_cast<int>(old.size()), r});
            listed += static_cast<long long>(merged.size()) - static_cast<long long>(old.size());
            entries[r].swap(merged);
            by_degree.insert({static_cast<int>(entries[r].size()), r});
        }
        std::vector<Term> terms;
        terms.reserve(row.size());
        for (const Entry& entry : row) {
            terms.push_back({entry.state, entry.out});
        }
        eliminated.push_back({p, diagonal, rhs[p], std::move(terms)});
        listed -= static_cast<long long>(row.size());
        std::vector<Entry>().swap(row);
    }

    DenseRest dense;
    std::vector<int> dense_states;
    std::vector<int> dense_index(states, -1);
    for (const auto& [degree, s] : by_degree) {
        dense_index[s] = static_cast<int>(dense_states.size());
        dense_states.push_back(s);
    }
    dense.size = static_cast<int>(dense_states.size());
    dense.a.assign(static_cast<std::size_t>(dense.size) * dense.size, 0.0);
    dense.diagonal.assign(dense.size, 0.0);
    for (int r = 0; r < dense.size; ++r) {
        const int s = dense_states[r];
        dense.exit.push_back(exit[s]);
        dense.rhs.push_back(rhs[s]);
        for (const Entry& entry : entries[s]) {
            dense.Row(r)[dense_index[entry.state]] = entry.out;
        }
        std::vector<Entry>().swap(entries[s]);
    }
    EliminateDense(dense, threads);

    std::vector<double> mean(states, 0.0);
    for (int q = dense.size - 1; q >= 0; --q) {
        const double* row = dense.Row(q);
        double sum = dense.rhs[q];
        for (int j = q + 1; j < dense.size; ++j) {
            sum += row[j] * mean[dense_states[j]];
        }
        mean[dense_states[q]] = sum / dense.diagonal[q];
    }
    for (auto it = eliminated.rbegin(); it != eliminated.rend(); ++it) {
        double sum = it->rhs;
        for (const Term& term : it->row) {
            sum += term.rate * mean[term.state];
        }
        mean[it->state] = sum / it->diagonal;
    }
    return mean;
}

}  // namespace engine
