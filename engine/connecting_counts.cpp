// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/connecting_counts.h"

#include <algorithm>
#include <array>
#include <bit>

#include "engine/failure_elements.h"

namespace engine {

namespace {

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
LinkCounts Everything(int links) {
    const Binomials& b = BinomialTable();
    return LinkCounts(b.c[links], b.c[links] + links + 1);
}

// total -= part combined with `free` links that may work or not: total[k] loses the sets of
// part[j] with k - j of the free links working.
void SubtractSpread(LinkCounts& total, const LinkCounts& part, int free) {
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

unsigned WithStart(unsigned middle_set) {
    return 1u | middle_set << 1;
}

// Links that must fail, or a lasting arc that forbids it, for a search from the start to reach
// exactly `reached` among `among`.
bool Leaving(const unsigned carried[kNodes], const unsigned lasting[kNodes], unsigned reached,
             unsigned among, int& must_fail) {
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
}

// The sets of working links among `set` whose search from the start reaches none of the sets
// {start} + P, P a submask of `parts` (all of them, or only the proper ones): all link sets,
// less those that reach exactly such a set. `inside(set)` counts the links within a set,
// `spanned(P)` the link sets within {start} + P that let the start reach all of it.
template <typename Inside, typename Spanned>
LinkCounts ReachingNone(const unsigned carried[kNodes], const unsigned lasting[kNodes],
                        Inside inside, Spanned spanned, unsigned set, unsigned parts, bool proper) {
    const int links = inside(set);
    LinkCounts counts = Everything(links);
    for (unsigned part = proper ? (parts - 1) & parts : parts; !proper || parts != 0;
         part = (part - 1) & parts) {
        // A set the start cannot span holds no counts, and nothing reaches exactly it.
        const LinkCounts& spans = spanned(part);
        const unsigned reached = WithStart(part);
        int must_fail = 0;
        if (!spans.empty() && Leaving(carried, lasting, reached, set, must_fail)) {
            SubtractSpread(counts, spans, links - inside(reached) - must_fail);
        }
        if (part == 0) {
            break;
        }
    }
    return counts;
}

// The counts of a set the start spans, none at all where no set of links lets it.
LinkCounts Spanning(LinkCounts counts) {
    if (AllZero(counts)) {
        counts.clear();
    }
    return counts;
}

}  // namespace

std::int64_t Binomial(int n, int k) {
    return BinomialTable().c[n][k];
}

LocalNetwork LocalNetworkOf(const int matrix[kNodes][kNodes], int start, int end,
                            unsigned between) {
    LocalNetwork local;
    int n = 0;
    local.global[n++] = start;
    for (int node = 0; node < kNodes; ++node) {
        if ((between >> node & 1u) != 0) {
            local.global[n++] = node;
        }
    }
    local.global[n++] = end;
    local.middles = n - 2;
    for (int a = 0; a < n; ++a) {
        for (int b = 0; b < n; ++b) {
            if (a == b || matrix[local.global[a]][local.global[b]] != 1) {
                continue;
            }
            if (LinkElementCarries(matrix, local.global[a], local.global[b])) {
                local.carried[a] |= 1u << b;
            } else {
                local.lasting[a] |= 1u << b;
            }
        }
        for (int b = 0; b < a; ++b) {
            if (HasLinkElement(matrix, std::max(local.global[a], local.global[b]),
                               std::min(local.global[a], local.global[b]))) {
                local.link_pair[local.links++] = (1u << a) | (1u << b);
            }
        }
    }
    return local;
}

ConnectingCounts::ConnectingCounts(const LocalNetwork& network) : network_(network) {
    const int n = network.Nodes();
    const unsigned end_bit = 1u << (n - 1);
    inside_.assign(std::size_t{1} << n, 0);
    for (unsigned set = 0; set < inside_.size(); ++set) {
        for (int e = 0; e < network.links; ++e) {
            inside_[set] += (network.link_pair[e] & ~set) == 0 ? 1 : 0;
        }
    }
    const auto inside = [this](unsigned set) { return inside_[set]; };
    const auto spanned = [this](unsigned part) -> const LinkCounts& { return spanned_[part]; };
    // spanned[M]: the sets of working links within {start} + M that let the start reach all of
    // it, as every smaller set the start may reach is known before.
    const unsigned middle_sets = 1u << network.middles;
    spanned_.reserve(middle_sets);
    for (unsigned m = 0; m < middle_sets; ++m) {
        spanned_.push_back(Spanning(ReachingNone(network.carried, network.lasting, inside, spanned,
                                                 WithStart(m), m, true)));
    }
    // For the working middle nodes U: the sets of links among U and the two ends whose search
    // does not stop short of the end.
    connecting_.reserve(middle_sets);
    for (unsigned u = 0; u < middle_sets; ++u) {
        connecting_.push_back(ReachingNone(network.carried, network.lasting, inside, spanned,
                                           WithStart(u) | end_bit, u, false));
    }
}

int ConnectingCounts::Degree(unsigned middle_set) const {
    return inside_[WithStart(middle_set) | 1u << (network_.Nodes() - 1)];
}

std::vector<LinkCounts> ConnectingCounts::Without(int link) const {
    const int n = network_.Nodes();
    const unsigned end_bit = 1u << (n - 1);
    const unsigned pair = network_.link_pair[link];
    unsigned carried[kNodes];
    std::copy(std::begin(network_.carried), std::end(network_.carried), carried);
    const int a = std::countr_zero(pair);
    const int b = 31 - std::countl_zero(pair);
    carried[a] &= ~(1u << b);
    carried[b] &= ~(1u << a);
    const auto inside = [this, pair](unsigned set) {
        return inside_[set] - ((pair & ~set) == 0 ? 1 : 0);
    };
    // The middle nodes of the link: a set of the recursion changes only if it holds them.
    const unsigned needs = (pair & ~1u & ~end_bit) >> 1;
    const unsigned middle_sets = 1u << network_.middles;
    // A link to the end lies in no set the start spans on the way, so those stay as they are.
    std::vector<LinkCounts> spanned_without;
    const bool spans_change = (pair & end_bit) == 0;
    if (spans_change) {
        spanned_without.resize(middle_sets);
    }
    const auto spanned = [&](unsigned part) -> const LinkCounts& {
        return spans_change && (part & needs) == needs ? spanned_without[part] : spanned_[part];
    };
    if (spans_change) {
        for (unsigned m = 0; m < middle_sets; ++m) {
            if ((m & needs) == needs) {
                spanned_without[m] = Spanning(ReachingNone(carried, network_.lasting, inside,
                                                           spanned, WithStart(m), m, true));
            }
        }
    }
    std::vector<LinkCounts> connecting(middle_sets);
    for (unsigned u = 0; u < middle_sets; ++u) {
        if ((u & needs) == needs) {
            connecting[u] = ReachingNone(carried, network_.lasting, inside, spanned,
                                         WithStart(u) | end_bit, u, false);
        }
    }
    return connecting;
}

}  // namespace engine
