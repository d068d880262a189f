// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pair_means.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

#include "engine/graph_blocks.h"
#include "engine/graph_checks.h"
#include "engine/graph_reliability.h"
#include "engine/parallel_work.h"
#include "engine/settings_error.h"

namespace engine {

namespace {

// Pairs worked out in one piece of work, on one cache: few enough that a network made of
// little more than bridges still shares its pieces out over the threads.
constexpr std::size_t kPairsPerPiece = 64;

using BlockEnds = std::tuple<int, int, int>;  // a block's first link, its entry and its exit

}  // namespace

std::vector<double> ExactPairMeans(const Graph& graph, const DiagramLimit& each, int threads) {
    const int nodes = graph.NodeCount();
    std::vector<double> means(static_cast<std::size_t>(nodes) * nodes,
                              std::numeric_limits<double>::quiet_NaN());
    const bool one_way = HasOneWayLink(graph);
    // The pairs that cross the same blocks of more than one link between the same nodes, which
    // are the diagrams worth keeping, go together, in reading order.
    std::map<std::vector<BlockEnds>, std::vector<std::pair<int, int>>> by_blocks;
    for (int from = 0; from < nodes; ++from) {
        for (int to = one_way ? 0 : from + 1; to < nodes; ++to) {
            if (from == to) {
                continue;
            }
            std::vector<BlockEnds> crossed;
            for (const SeriesBlock& block : BlocksBetween(graph, from, to)) {
                if (block.links.size() > 1) {
                    crossed.emplace_back(block.links.front(), block.entry, block.exit);
                }
            }
            by_blocks[crossed].emplace_back(from, to);
        }
    }
    std::vector<std::vector<std::pair<int, int>>> pieces;
    for (auto& [crossed, pairs] : by_blocks) {
        for (std::size_t first = 0; first < pairs.size(); first += kPairsPerPiece) {
            const auto begin = pairs.begin() + static_cast<std::ptrdiff_t>(first);
            pieces.emplace_back(begin, begin + static_cast<std::ptrdiff_t>(
                                                   std::min(kPairsPerPiece, pairs.size() - first)));
        }
    }
    // The largest pieces first, so that no thread is left with a long one at the end.
    std::stable_sort(pieces.begin(), pieces.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    const auto cell = [&](int from, int to) -> double& {
        return means[static_cast<std::size_t>(from) * nodes + to];
    };
    ShareOut(
        static_cast<int>(pieces.size()), threads, [] { return 0; },
        [&](int, int piece) {
            const std::vector<std::pair<int, int>>& pairs = pieces[static_cast<std::size_t>(piece)];
            BlockDiagramCache cache;
            for (const auto& [from, to] : pairs) {
                try {
                    CheckModellableGraph(graph, from, to);
                } catch (const SettingsError&) {
                    continue;  // no path, or one that cannot fail: no mean to compare
                }
                const GraphReliability exact(graph, from, to, each, cache);
                if (exact.Exact()) {
                    cell(from, to) = exact.Mean();
                    if (!one_way) {
                        cell(to, from) = cell(from, to);
                    }
                }
            }
        });
    return means;
}

}  // namespace engine
