// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/graph_cuts.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/block_cuts.h"
#include "engine/graph_blocks.h"

namespace engine {

namespace {

struct Kept {
    double probability;
    std::vector<int> elements;
};

bool MoreLikely(const Kept& a, const Kept& b) {
    if (a.probability != b.probability) {
        return a.probability > b.probability;
    }
    if (a.elements.size() != b.elements.size()) {
        return a.elements.size() < b.elements.size();
    }
    return a.elements < b.elements;
}

}  // namespace

GraphCuts FindMinimalCuts(const Graph& graph, const std::vector<int>& terminals,
                          const std::vector<double>& dead, const CutSearchLimits& limits) {
    GraphCuts out;
    CutBudget budget{limits.most_steps};
    const std::size_t most = static_cast<std::size_t>(std::max(limits.most_listed, 0));
    std::vector<Kept> kept;
    const auto trim = [&] {
        if (kept.size() > most) {
            std::nth_element(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(most),
                             kept.end(), MoreLikely);
            kept.resize(most);
        }
    };
    const auto found = [&](std::vector<int> elements) {
        ++out.found;
        if (elements.size() == 1) {
            out.single_points.push_back(elements[0]);
        }
        double probability = 1;
        for (int e : elements) {
            probability *= dead[e];
        }
        kept.push_back({probability, std::move(elements)});
        if (kept.size() >= 2 * most + 64) {
            trim();
        }
    };

    // The nodes every connection passes, and the blocks between them.
    std::vector<int> series;
    std::vector<BlockCuts> blocks;
    const bool directed = terminals.size() == 2 && HasOneWayLink(graph);
    if (terminals.size() == 2) {
        const std::vector<SeriesBlock> chain = BlocksBetween(graph, terminals[0], terminals[1]);
        if (!chain.empty()) {
            series = terminals;
        }
        for (const SeriesBlock& block : chain) {
            if (block.exit != terminals[1]) {
                series.push_back(block.exit);
            }
            blocks.emplace_back(graph, block.nodes, block.links,
                                std::vector<int>{block.entry, block.exit}, directed, budget);
        }
    } else {
        const BlocksJoining joining = BlocksSpanning(graph, terminals);
        if (!joining.blocks.empty()) {
            series = terminals;
            series.insert(series.end(), joining.cut_nodes.begin(), joining.cut_nodes.end());
            std::sort(series.begin(), series.end());
            series.erase(std::unique(series.begin(), series.end()), series.end());
        }
        for (const JoiningBlock& block : joining.blocks) {
            blocks.emplace_back(graph, block.nodes, block.links, block.joints, false, budget);
        }
    }
    std::sort(series.begin(), series.end());
    out.complete_order = limits.max_order;
    // Where nothing joins the terminals, not even with everything working, nothing parts them.
    for (BlockCuts& block : blocks) {
        if (!block.Joined()) {
            out.steps = budget.used;
            return out;
        }
    }
    for (int order = 1; order <= limits.max_order; ++order) {
        if (order == 1) {
            for (int node : series) {
                if (graph.node_rates[node] > 0) {
                    found({node});
                }
            }
        }
        bool done = true;
        for (BlockCuts& block : blocks) {
            if (!block.Search(order, found)) {
                done = false;
                break;
            }
        }
        if (!done) {
            out.complete_order = order - 1;
            out.stopped_short = true;
            break;
        }
    }
    trim();
    std::sort(kept.begin(), kept.end(), MoreLikely);
    for (Kept& cut : kept) {
        out.cuts.push_back(std::move(cut.elements));
        out.probabilities.push_back(cut.probability);
    }
    std::sort(out.single_points.begin(), out.single_points.end());
    out.steps = budget.used;
    return out;
}

}  // namespace engine
