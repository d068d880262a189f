// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/link_candidates.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>

#include "engine/graph_blocks.h"
#include "engine/graph_reliability.h"
#include "engine/parallel_work.h"

namespace engine {

namespace {

constexpr std::int64_t kLeastCandidateBytes = std::int64_t{256} << 20;
constexpr std::int64_t kCandidateGrowth = 8;

using Pair = std::pair<int, int>;

Pair Ordered(int a, int b) {
    return {std::max(a, b), std::min(a, b)};
}

// Every pair joined by a link either way, in increasing order.
std::vector<Pair> LinkedPairs(const Graph& graph) {
    std::vector<Pair> linked;
    for (const GraphLink& link : graph.links) {
        linked.push_back(Ordered(link.from, link.to));
    }
    std::sort(linked.begin(), linked.end());
    linked.erase(std::unique(linked.begin(), linked.end()), linked.end());
    return linked;
}

// Whether the link `link` of `graph` lies on some way between the terminals.
bool OnTheWays(const Graph& graph, const std::vector<int>& terminals, int link) {
    const auto holds = [link](const std::vector<int>& links) {
        return std::binary_search(links.begin(), links.end(), link);
    };
    if (terminals.size() == 2) {
        const std::vector<SeriesBlock> chain = BlocksBetween(graph, terminals[0], terminals[1]);
        return std::any_of(chain.begin(), chain.end(),
                           [&](const SeriesBlock& block) { return holds(block.links); });
    }
    const BlocksJoining joining = BlocksSpanning(graph, terminals);
    return std::any_of(joining.blocks.begin(), joining.blocks.end(),
                       [&](const JoiningBlock& block) { return holds(block.links); });
}

}  // namespace

double MedianLinkRate(const Graph& graph) {
    std::vector<double> rates;
    for (const GraphLink& link : graph.links) {
        rates.push_back(link.rate);
    }
    if (rates.empty()) {
        return 0;
    }
    std::sort(rates.begin(), rates.end());
    const std::size_t middle = rates.size() / 2;
    return rates.size() % 2 == 1 ? rates[middle] : rates[middle - 1] / 2 + rates[middle] / 2;
}

CandidateLinks ChooseCandidateLinks(const Graph& graph, const std::vector<Pair>& asked,
                                    const std::vector<double>& weights) {
    CandidateLinks candidates;
    candidates.rate = MedianLinkRate(graph);
    const int nodes = graph.NodeCount();
    if (!asked.empty()) {
        candidates.rule = CandidateRule::AskedPairs;
        for (const auto& [a, b] : asked) {
            if (a < 0 || b < 0 || a >= nodes || b >= nodes || a == b) {
                throw std::invalid_argument("a candidate link joins two different nodes");
            }
            candidates.pairs.push_back(Ordered(a, b));
        }
        std::sort(candidates.pairs.begin(), candidates.pairs.end());
        candidates.pairs.erase(std::unique(candidates.pairs.begin(), candidates.pairs.end()),
                               candidates.pairs.end());
        return candidates;
    }
    const std::vector<Pair> linked = LinkedPairs(graph);
    const auto is_linked = [&](const Pair& pair) {
        return std::binary_search(linked.begin(), linked.end(), pair);
    };
    const long long absent =
        static_cast<long long>(nodes) * (nodes - 1) / 2 - static_cast<long long>(linked.size());
    if (absent <= kMostCandidateLinks) {
        for (int j = 1; j < nodes; ++j) {
            for (int k = 0; k < j; ++k) {
                if (!is_linked({j, k})) {
                    candidates.pairs.push_back({j, k});
                }
            }
        }
        return candidates;
    }

    candidates.rule = CandidateRule::NearImportantPairs;
    std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(nodes));
    for (const auto& [j, k] : linked) {
        neighbours[j].push_back(k);
        neighbours[k].push_back(j);
    }
    std::vector<Pair> near;
    for (const std::vector<int>& around : neighbours) {
        for (std::size_t a = 0; a < around.size(); ++a) {
            for (std::size_t b = a + 1; b < around.size(); ++b) {
                const Pair pair = Ordered(around[a], around[b]);
                if (!is_linked(pair)) {
                    near.push_back(pair);
                }
            }
        }
    }
    std::sort(near.begin(), near.end());
    near.erase(std::unique(near.begin(), near.end()), near.end());
    const auto weight = [&](const Pair& pair) {
        return weights[pair.first] + weights[pair.second];
    };
    const auto heavier = [&](const Pair& a, const Pair& b) {
        const double wa = weight(a);
        const double wb = weight(b);
        return wa != wb ? wa > wb : a < b;
    };
    const std::size_t most = std::min<std::size_t>(near.size(), kMostCandidateLinks);
    std::partial_sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(most), near.end(),
                      heavier);
    near.resize(most);
    std::sort(near.begin(), near.end());
    candidates.pairs = std::move(near);
    return candidates;
}

RatedCandidates RateCandidateLinks(const Graph& graph, const std::vector<int>& terminals,
                                   const CandidateLinks& candidates, double t, double reliability,
                                   double mttf, const DiagramLimit& limit, std::int64_t own_bytes,
                                   int threads) {
    const auto joined = [&](const Pair& pair) {
        Graph with = graph;
        with.links.push_back({pair.first, pair.second, candidates.rate});
        return with;
    };
    std::vector<LinkSuggestion> links;
    std::vector<std::size_t> changed;
    for (const Pair& pair : candidates.pairs) {
        links.push_back({pair.first, pair.second, mttf, reliability});
        if (OnTheWays(joined(pair), terminals, graph.LinkCount())) {
            changed.push_back(links.size() - 1);
        }
    }
    DiagramLimit within = limit;
    within.most_nodes_by_level.clear();
    within.most_bytes =
        std::min(limit.most_bytes, std::max(kLeastCandidateBytes, kCandidateGrowth * own_bytes));
    const int most_at_once =
        static_cast<int>(std::max<std::int64_t>(1, limit.most_bytes / within.most_bytes));
    std::vector<char> made(changed.size(), 0);
    ShareOut(
        static_cast<int>(changed.size()), std::min(threads, most_at_once), [] { return 0; },
        [&](int, int i) {
            LinkSuggestion& link = links[changed[static_cast<std::size_t>(i)]];
            const GraphReliability exact(joined({link.j, link.k}), terminals, within);
            if (!exact.Exact()) {
                return;
            }
            made[static_cast<std::size_t>(i)] = 1;
            // A link more never lowers the chance: a rounding step below the network's own is
            // none.
            link.mttf = std::max(mttf, exact.Mean());
            link.reliability = std::max(reliability, exact.At(t));
        });
    RatedCandidates rated;
    for (std::size_t i = 0; i < changed.size(); ++i) {
        if (!made[i]) {
            links[changed[i]].j = -1;
            ++rated.left_out;
        }
    }
    std::erase_if(links, [](const LinkSuggestion& link) { return link.j < 0; });
    std::stable_sort(
        links.begin(), links.end(),
        [](const LinkSuggestion& a, const LinkSuggestion& b) { return a.mttf > b.mttf; });
    rated.links = std::move(links);
    return rated;
}

}  // namespace engine
