// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/graph_blocks.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

// Every link at both its ends, directions set aside: node a's links are
// arcs[first[a] .. first[a + 1]).
struct Adjacency {
    struct Arc {
        int node;
        int link;
    };
    std::vector<int> first;
    std::vector<Arc> arcs;
};

Adjacency UndirectedAdjacency(const Graph& graph) {
    Adjacency adjacency;
    adjacency.first.assign(static_cast<std::size_t>(graph.NodeCount()) + 1, 0);
    for (const GraphLink& link : graph.links) {
        ++adjacency.first[link.from + 1];
        ++adjacency.first[link.to + 1];
    }
    for (std::size_t n = 1; n < adjacency.first.size(); ++n) {
        adjacency.first[n] += adjacency.first[n - 1];
    }
    adjacency.arcs.resize(adjacency.first.back());
    std::vector<int> next(adjacency.first.begin(), adjacency.first.end() - 1);
    for (int l = 0; l < graph.LinkCount(); ++l) {
        const GraphLink& link = graph.links[l];
        adjacency.arcs[next[link.from]++] = {link.to, l};
        adjacency.arcs[next[link.to]++] = {link.from, l};
    }
    return adjacency;
}

// Only the arcs a link lets a path take: node a's are arcs[first[a] .. first[a + 1]); with
// `backward`, each arc turned round, to find the nodes that reach a node.
Adjacency DirectedAdjacency(const Graph& graph, bool backward) {
    Adjacency adjacency;
    adjacency.first.assign(static_cast<std::size_t>(graph.NodeCount()) + 1, 0);
    const auto tail = [&](const GraphLink& link) { return backward ? link.to : link.from; };
    const auto head = [&](const GraphLink& link) { return backward ? link.from : link.to; };
    for (const GraphLink& link : graph.links) {
        ++adjacency.first[tail(link) + 1];
        if (!link.one_way) {
            ++adjacency.first[head(link) + 1];
        }
    }
    for (std::size_t n = 1; n < adjacency.first.size(); ++n) {
        adjacency.first[n] += adjacency.first[n - 1];
    }
    adjacency.arcs.resize(adjacency.first.back());
    std::vector<int> next(adjacency.first.begin(), adjacency.first.end() - 1);
    for (int l = 0; l < graph.LinkCount(); ++l) {
        const GraphLink& link = graph.links[l];
        adjacency.arcs[next[tail(link)]++] = {head(link), l};
        if (!link.one_way) {
            adjacency.arcs[next[head(link)]++] = {tail(link), l};
        }
    }
    return adjacency;
}

std::vector<char> Reached(const Adjacency& adjacency, int from) {
    std::vector<char> reached(adjacency.first.size() - 1, 0);
    std::vector<int> queue{from};
    reached[from] = 1;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int a = queue[i];
        for (int e = adjacency.first[a]; e < adjacency.first[a + 1]; ++e) {
            const int b = adjacency.arcs[e].node;
            if (!reached[b]) {
                reached[b] = 1;
                queue.push_back(b);
            }
        }
    }
    return reached;
}

// The biconnected blocks of the part the start reaches, by a depth-first search from it
// (iterative, as a long chain would overflow the stack): each link reached gets its block, and
// each node reached the link to its parent in the search tree.
struct BlockSearch {
    std::vector<int> block_of_link;
    std::vector<int> parent_link;
    std::vector<int> parent;
    std::vector<int> order;
};

BlockSearch SearchBlocks(const Graph& graph, const Adjacency& adjacency, int start) {
    const int nodes = graph.NodeCount();
    BlockSearch search;
    search.block_of_link.assign(graph.LinkCount(), -1);
    search.parent_link.assign(nodes, -1);
    search.parent.assign(nodes, -1);
    search.order.assign(nodes, -1);
    std::vector<int> low(nodes, 0);
    struct Frame {
        int node;
        int next;
    };
    std::vector<Frame> frames;
    std::vector<int> link_stack;
    int clock = 0;
    int blocks = 0;
    search.order[start] = low[start] = clock++;
    frames.push_back({start, adjacency.first[start]});
    while (!frames.empty()) {
        Frame& frame = frames.back();
        const int v = frame.node;
        if (frame.next < adjacency.first[v + 1]) {
            const Adjacency::Arc arc = adjacency.arcs[frame.next++];
            if (arc.link == search.parent_link[v]) {
                continue;
            }
            const int w = arc.node;
            if (search.order[w] < 0) {
                link_stack.push_back(arc.link);
                search.parent[w] = v;
                search.parent_link[w] = arc.link;
                search.order[w] = low[w] = clock++;
                frames.push_back({w, adjacency.first[w]});
            } else if (search.order[w] < search.order[v]) {
                // A link back to an ancestor, or a parallel twin of the tree link.
                link_stack.push_back(arc.link);
                low[v] = std::min(low[v], search.order[w]);
            }
            continue;
        }
        frames.pop_back();
        if (frames.empty()) {
            break;
        }
        const int u = frames.back().node;
        low[u] = std::min(low[u], low[v]);
        if (low[v] >= search.order[u]) {
            // u cuts v's subtree off: the links since the tree link u-v make one block.
            const int block = blocks++;
            int link;
            do {
                link = link_stack.back();
                link_stack.pop_back();
                search.block_of_link[link] = block;
            } while (link != search.parent_link[v]);
        }
    }
    return search;
}

}  // namespace

std::vector<SeriesBlock> BlocksBetween(const Graph& graph, int start, int end) {
    if (start == end) {
        return {};
    }
    const Adjacency adjacency = UndirectedAdjacency(graph);
    const BlockSearch search = SearchBlocks(graph, adjacency, start);
    if (search.order[end] < 0) {
        return {};
    }
    // The search tree's path from the end back to the start is a simple path, so it crosses the
    // chain's blocks in turn, each in one stretch; where its block changes it passes a cut node.
    std::vector<SeriesBlock> chain;
    std::vector<int> block_ids;
    for (int v = end; v != start; v = search.parent[v]) {
        const int block = search.block_of_link[search.parent_link[v]];
        if (block_ids.empty() || block_ids.back() != block) {
            if (!chain.empty()) {
                chain.back().entry = v;
            }
            block_ids.push_back(block);
            chain.push_back({});
            chain.back().exit = v;
        }
    }
    chain.back().entry = start;
    std::reverse(chain.begin(), chain.end());
    std::reverse(block_ids.begin(), block_ids.end());

    std::vector<int> place(
        block_ids.empty() ? 0 : *std::max_element(block_ids.begin(), block_ids.end()) + 1, -1);
    for (std::size_t i = 0; i < block_ids.size(); ++i) {
        place[block_ids[i]] = static_cast<int>(i);
    }
    for (int l = 0; l < graph.LinkCount(); ++l) {
        const int block = search.block_of_link[l];
        if (block >= 0 && block < static_cast<int>(place.size()) && place[block] >= 0) {
            chain[place[block]].links.push_back(l);
        }
    }
    for (SeriesBlock& block : chain) {
        for (int l : block.links) {
            block.nodes.push_back(graph.links[l].from);
            block.nodes.push_back(graph.links[l].to);
        }
        std::sort(block.nodes.begin(), block.nodes.end());
        block.nodes.erase(std::unique(block.nodes.begin(), block.nodes.end()), block.nodes.end());
    }
    return chain;
}

BlocksJoining BlocksSpanning(const Graph& graph, const std::vector<int>& terminals) {
    BlocksJoining joining;
    std::vector<int> distinct = terminals;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (distinct.size() < 2) {
        return joining;
    }
    const Adjacency adjacency = UndirectedAdjacency(graph);
    const BlockSearch search = SearchBlocks(graph, adjacency, terminals[0]);
    // A path from a terminal to the first crosses the blocks between them in the tree of
    // blocks; the search tree's paths cross them all, and together they span the terminals.
    std::vector<char> on_path(graph.NodeCount(), 0);
    std::vector<int> block_place;
    std::vector<int> used;
    on_path[terminals[0]] = 1;
    for (int t : distinct) {
        if (search.order[t] < 0) {
            return {};
        }
        for (int v = t; !on_path[v]; v = search.parent[v]) {
            on_path[v] = 1;
            const int block = search.block_of_link[search.parent_link[v]];
            if (block >= static_cast<int>(block_place.size())) {
                block_place.resize(static_cast<std::size_t>(block) + 1, -1);
            }
            if (block_place[block] < 0) {
                block_place[block] = static_cast<int>(used.size());
                used.push_back(block);
            }
        }
    }
    joining.blocks.resize(used.size());
    for (int l = 0; l < graph.LinkCount(); ++l) {
        const int block = search.block_of_link[l];
        if (block >= 0 && block < static_cast<int>(block_place.size()) && block_place[block] >= 0) {
            joining.blocks[block_place[block]].links.push_back(l);
        }
    }
    std::vector<int> blocks_of_node(graph.NodeCount(), 0);
    for (JoiningBlock& block : joining.blocks) {
        for (int l : block.links) {
            block.nodes.push_back(graph.links[l].from);
            block.nodes.push_back(graph.links[l].to);
        }
        std::sort(block.nodes.begin(), block.nodes.end());
        block.nodes.erase(std::unique(block.nodes.begin(), block.nodes.end()), block.nodes.end());
        for (int n : block.nodes) {
            ++blocks_of_node[n];
        }
    }
    std::vector<char> terminal(graph.NodeCount(), 0);
    for (int t : distinct) {
        terminal[t] = 1;
    }
    for (JoiningBlock& block : joining.blocks) {
        for (int n : block.nodes) {
            if (terminal[n] || blocks_of_node[n] > 1) {
                block.joints.push_back(n);
            }
        }
    }
    for (int n = 0; n < graph.NodeCount(); ++n) {
        if (blocks_of_node[n] > 1) {
            joining.cut_nodes.push_back(n);
        }
    }
    return joining;
}

bool HasOneWayLink(const Graph& graph) {
    return std::any_of(graph.links.begin(), graph.links.end(),
                       [](const GraphLink& link) { return link.one_way; });
}

GraphPart PartBetween(const Graph& graph, int start, int end) {
    GraphPart part;
    const std::vector<SeriesBlock> chain = BlocksBetween(graph, start, end);
    if (chain.empty()) {
        return part;
    }
    std::vector<char> kept(graph.NodeCount(), 0);
    for (const SeriesBlock& block : chain) {
        for (int n : block.nodes) {
            kept[n] = 1;
        }
    }
    if (HasOneWayLink(graph)) {
        const std::vector<char> from_start = Reached(DirectedAdjacency(graph, false), start);
        const std::vector<char> to_end = Reached(DirectedAdjacency(graph, true), end);
        if (!from_start[end]) {
            return part;
        }
        for (int n = 0; n < graph.NodeCount(); ++n) {
            kept[n] = kept[n] && from_start[n] && to_end[n];
        }
    }
    for (int n = 0; n < graph.NodeCount(); ++n) {
        if (kept[n]) {
            part.nodes.push_back(n);
        }
    }
    for (const SeriesBlock& block : chain) {
        for (int l : block.links) {
            if (kept[graph.links[l].from] && kept[graph.links[l].to]) {
                part.links.push_back(l);
            }
        }
    }
    std::sort(part.links.begin(), part.links.end());
    return part;
}

}  // namespace engine
