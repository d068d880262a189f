// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/graph_trials.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/graph_blocks.h"
#include "engine/graph_checks.h"
#include "engine/parallel_work.h"
#include "engine/progress_reports.h"
#include "engine/trial_player.h"

namespace engine {

namespace {

// Trials are shared out in pieces of this many, each piece's trials from streams of their own.
constexpr int kTrialsPerPiece = 256;

// The block's nodes by local number and its arcs along the links' directions.
GraphTrials::Block LocalBlock(const Graph& graph, const SeriesBlock& block,
                              const std::vector<int>& node_element,
                              const std::vector<int>& link_element, std::vector<int>& local) {
    GraphTrials::Block b;
    for (int n : block.nodes) {
        if (node_element[n] >= 0) {
            local[n] = static_cast<int>(b.node_element.size());
            b.node_element.push_back(node_element[n]);
        }
    }
    b.entry = local[block.entry];
    b.exit = local[block.exit];
    const int nodes = static_cast<int>(b.node_element.size());
    b.first.assign(static_cast<std::size_t>(nodes) + 1, 0);
    const auto each_arc = [&](auto&& arc) {
        for (int l : block.links) {
            if (link_element[l] < 0) {
                continue;
            }
            const GraphLink& link = graph.links[l];
            b.two_way = b.two_way && !link.one_way;
            arc(local[link.from], local[link.to], link_element[l]);
            if (!link.one_way) {
                arc(local[link.to], local[link.from], link_element[l]);
            }
        }
    };
    each_arc([&](int tail, int, int) { ++b.first[tail + 1]; });
    for (int a = 0; a < nodes; ++a) {
        b.first[a + 1] += b.first[a];
    }
    b.arcs.resize(b.first.back());
    std::vector<int> next(b.first.begin(), b.first.end() - 1);
    each_arc([&](int tail, int head, int link) {
        b.arcs[next[tail]++] = {head, b.node_element[head], link};
    });
    for (int n : block.nodes) {
        local[n] = -1;
    }
    return b;
}

// A shortest path through the intact block, found by a breadth-first search from its entry.
void FindFirstPath(GraphTrials::Block& b) {
    const int nodes = static_cast<int>(b.node_element.size());
    std::vector<int> parent_node(nodes, -1);
    std::vector<int> parent_link(nodes, -1);
    std::vector<int> queue{b.entry};
    parent_node[b.entry] = b.entry;
    for (std::size_t i = 0; i < queue.size() && parent_node[b.exit] < 0; ++i) {
        const int v = queue[i];
        for (int a = b.first[v]; a < b.first[v + 1]; ++a) {
            const int w = b.arcs[a].head;
            if (parent_node[w] < 0) {
                parent_node[w] = v;
                parent_link[w] = b.arcs[a].link;
                queue.push_back(w);
            }
        }
    }
    for (int w = b.exit; w != b.entry; w = parent_node[w]) {
        b.path_nodes.push_back(w);
        b.path_links.push_back(parent_link[w]);
    }
    b.path_nodes.push_back(b.entry);
    std::reverse(b.path_nodes.begin(), b.path_nodes.end());
    std::reverse(b.path_links.begin(), b.path_links.end());
}

}  // namespace

GraphTrials::GraphTrials(const Graph& graph, int start, int end) {
    CheckModellableGraph(graph, start, end);
    const GraphPart part = PartBetween(graph, start, end);
    std::vector<int> node_element(graph.NodeCount(), -1);
    std::vector<int> link_element(graph.LinkCount(), -1);
    for (int n : part.nodes) {
        node_element[n] = static_cast<int>(rates_.size());
        rates_.push_back(graph.node_rates[n]);
    }
    node_elements_ = Elements();
    for (int l : part.links) {
        link_element[l] = static_cast<int>(rates_.size());
        rates_.push_back(graph.links[l].rate);
    }
    block_of_.assign(rates_.size(), -1);
    intact_place_.assign(rates_.size(), -1);

    std::vector<int> local(graph.NodeCount(), -1);
    for (const SeriesBlock& chain_block : BlocksBetween(graph, start, end)) {
        const auto kept_links = std::count_if(chain_block.links.begin(), chain_block.links.end(),
                                              [&](int l) { return link_element[l] >= 0; });
        // A bridge parts the ends alone, as its block's entry and exit do.
        if (kept_links < 2) {
            continue;
        }
        Block block = LocalBlock(graph, chain_block, node_element, link_element, local);
        FindFirstPath(block);
        for (std::size_t i = 0; i < block.path_links.size(); ++i) {
            intact_place_[block.path_links[i]] = static_cast<int>(i);
            if (i > 0) {
                intact_place_[block.node_element[block.path_nodes[i]]] = static_cast<int>(i);
            }
        }
        const int index = static_cast<int>(blocks_.size());
        for (int a = 0; a < static_cast<int>(block.node_element.size()); ++a) {
            if (a != block.entry && a != block.exit) {
                block_of_[block.node_element[a]] = index;
            }
        }
        for (const Block::Arc& arc : block.arcs) {
            block_of_[arc.link] = index;
        }
        most_block_nodes_ =
            std::max(most_block_nodes_, static_cast<int>(block.node_element.size()));
        blocks_.push_back(std::move(block));
    }

    std::vector<int> ids(rates_.size());
    for (int e = 0; e < Elements(); ++e) {
        ids[e] = e;
    }
    sampler_.Build(rates_.data(), ids.data(), Elements());
}

void PlayGraphTrials(const GraphTrials& plan, TrialRepair repair, int trials, std::uint64_t seed,
                     int threads, double times[], double repairs[], RunProgress* progress) {
    const int pieces = (std::max(trials, 0) + kTrialsPerPiece - 1) / kTrialsPerPiece;
    // Only the calling thread talks to the listener; the others learn of a stop from it.
    ProgressReports reports(progress, trials);
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> done{0};
    std::atomic<bool> stopped{false};
    ShareOut(
        pieces, threads, [&plan] { return TrialPlayer(plan); },
        [&](TrialPlayer& player, int piece) {
            const int first = piece * kTrialsPerPiece;
            const int last = std::min(trials, first + kTrialsPerPiece);
            const bool reporting = progress != nullptr && std::this_thread::get_id() == caller;
            for (int i = first; i < last; ++i) {
                if (stopped.load(std::memory_order_relaxed)) {
                    throw RunStopped();
                }
                if (reporting) {
                    try {
                        reports.Tick(done.load(std::memory_order_relaxed));
                    } catch (const RunStopped&) {
                        stopped = true;
                        throw;
                    }
                }
                player.Play(seed, i, repair, times[i], repairs[i]);
            }
            done += last - first;
        });
}

}  // namespace engine
