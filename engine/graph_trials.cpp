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

// Numbers the nodes of a block locally, in the order given, and lists its arcs along the links'
// directions by local tail; `local` holds the local numbers until the caller clears them.
// Whether every link is two-way.
template <typename LocalBlock>
bool LocalArcs(const Graph& graph, const std::vector<int>& nodes, const std::vector<int>& links,
               const std::vector<int>& node_element, const std::vector<int>& link_element,
               std::vector<int>& local, LocalBlock& b) {
    for (int n : nodes) {
        if (node_element[n] >= 0) {
            local[n] = static_cast<int>(b.node_element.size());
            b.node_element.push_back(node_element[n]);
        }
    }
    const int count = static_cast<int>(b.node_element.size());
    b.first.assign(static_cast<std::size_t>(count) + 1, 0);
    bool two_way = true;
    const auto each_arc = [&](auto&& arc) {
        for (int l : links) {
            if (link_element[l] < 0) {
                continue;
            }
            const GraphLink& link = graph.links[l];
            two_way = two_way && !link.one_way;
            arc(local[link.from], local[link.to], link_element[l]);
            if (!link.one_way) {
                arc(local[link.to], local[link.from], link_element[l]);
            }
        }
    };
    each_arc([&](int tail, int, int) { ++b.first[tail + 1]; });
    for (int a = 0; a < count; ++a) {
        b.first[a + 1] += b.first[a];
    }
    b.arcs.resize(b.first.back());
    std::vector<int> next(b.first.begin(), b.first.end() - 1);
    each_arc([&](int tail, int head, int link) {
        b.arcs[next[tail]++] = {head, b.node_element[head], link};
    });
    return two_way;
}

// The block's nodes by local number and its arcs along the links' directions.
GraphTrials::Block LocalBlock(const Graph& graph, const SeriesBlock& block,
                              const std::vector<int>& node_element,
                              const std::vector<int>& link_element, std::vector<int>& local) {
    GraphTrials::Block b;
    b.two_way = LocalArcs(graph, block.nodes, block.links, node_element, link_element, local, b);
    b.entry = local[block.entry];
    b.exit = local[block.exit];
    for (int n : block.nodes) {
        local[n] = -1;
    }
    return b;
}

GraphTrials::TreeBlock LocalTreeBlock(const Graph& graph, const JoiningBlock& block,
                                      const std::vector<int>& node_element,
                                      const std::vector<int>& link_element,
                                      std::vector<int>& local) {
    GraphTrials::TreeBlock b;
    LocalArcs(graph, block.nodes, block.links, node_element, link_element, local, b);
    b.joint.assign(b.node_element.size(), 0);
    for (int n : block.joints) {
        b.joints.push_back(local[n]);
        b.joint[local[n]] = 1;
    }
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

// The elements of a tree through the intact block that joins its joints: the breadth-first
// search tree from the first joint, cut back to the ways from the others to it.
std::vector<int> FirstTree(const GraphTrials::TreeBlock& b) {
    const int nodes = static_cast<int>(b.node_element.size());
    const int root = b.joints.front();
    std::vector<int> parent_node(nodes, -1);
    std::vector<int> parent_link(nodes, -1);
    std::vector<int> queue{root};
    parent_node[root] = root;
    for (std::size_t i = 0; i < queue.size(); ++i) {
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
    std::vector<char> on_tree(nodes, 0);
    on_tree[root] = 1;
    std::vector<int> elements{b.node_element[root]};
    for (int joint : b.joints) {
        for (int v = joint; !on_tree[v]; v = parent_node[v]) {
            on_tree[v] = 1;
            elements.push_back(b.node_element[v]);
            elements.push_back(parent_link[v]);
        }
    }
    return elements;
}

}  // namespace

GraphTrials::GraphTrials(const Graph& graph, int start, int end)
    : GraphTrials((CheckModellableGraph(graph, start, end), Checked{}), graph,
                  std::vector<int>{start, end}) {}

GraphTrials::GraphTrials(const Graph& graph, const std::vector<int>& terminals)
    : GraphTrials((CheckModellableTerminals(graph, terminals), Checked{}), graph, terminals) {}

GraphTrials::GraphTrials(Checked, const Graph& graph, const std::vector<int>& terminals) {
    std::vector<int> node_element(graph.NodeCount(), -1);
    std::vector<int> link_element(graph.LinkCount(), -1);
    std::vector<int> local(graph.NodeCount(), -1);
    if (terminals.size() == 2) {
        const int start = terminals[0];
        const int end = terminals[1];
        AddElements(graph, PartBetween(graph, start, end), node_element, link_element);
        for (const SeriesBlock& chain_block : BlocksBetween(graph, start, end)) {
            const auto kept_links =
                std::count_if(chain_block.links.begin(), chain_block.links.end(),
                              [&](int l) { return link_element[l] >= 0; });
            // A bridge parts the ends alone, as its block's entry and exit do.
            if (kept_links >= 2) {
                AddBlock(LocalBlock(graph, chain_block, node_element, link_element, local));
            }
        }
    } else {
        const BlocksJoining joining = BlocksSpanning(graph, terminals);
        GraphPart part;
        for (const JoiningBlock& block : joining.blocks) {
            part.nodes.insert(part.nodes.end(), block.nodes.begin(), block.nodes.end());
            part.links.insert(part.links.end(), block.links.begin(), block.links.end());
        }
        std::sort(part.nodes.begin(), part.nodes.end());
        part.nodes.erase(std::unique(part.nodes.begin(), part.nodes.end()), part.nodes.end());
        std::sort(part.links.begin(), part.links.end());
        AddElements(graph, part, node_element, link_element);
        for (const JoiningBlock& block : joining.blocks) {
            if (block.links.size() < 2) {
                continue;
            }
            if (block.joints.size() == 2) {
                const SeriesBlock between{block.joints[0], block.joints[1], block.nodes,
                                          block.links};
                AddBlock(LocalBlock(graph, between, node_element, link_element, local));
            } else {
                AddTreeBlock(LocalTreeBlock(graph, block, node_element, link_element, local));
            }
        }
    }
    std::vector<int> ids(rates_.size());
    for (int e = 0; e < Elements(); ++e) {
        ids[e] = e;
    }
    sampler_.Build(rates_.data(), ids.data(), Elements());
}

void GraphTrials::AddElements(const Graph& graph, const GraphPart& part,
                              std::vector<int>& node_element, std::vector<int>& link_element) {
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
    tree_block_of_.assign(rates_.size(), -1);
    on_first_tree_.assign(rates_.size(), 0);
}

void GraphTrials::AddBlock(Block block) {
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
    most_block_nodes_ = std::max(most_block_nodes_, static_cast<int>(block.node_element.size()));
    blocks_.push_back(std::move(block));
}

void GraphTrials::AddTreeBlock(TreeBlock block) {
    for (int e : FirstTree(block)) {
        on_first_tree_[e] = 1;
    }
    const int index = static_cast<int>(tree_blocks_.size());
    for (std::size_t a = 0; a < block.node_element.size(); ++a) {
        if (!block.joint[a]) {
            tree_block_of_[block.node_element[a]] = index;
        }
    }
    for (const Block::Arc& arc : block.arcs) {
        tree_block_of_[arc.link] = index;
    }
    most_tree_block_nodes_ =
        std::max(most_tree_block_nodes_, static_cast<int>(block.node_element.size()));
    tree_blocks_.push_back(std::move(block));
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
