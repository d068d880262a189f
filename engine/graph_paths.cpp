// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/graph_paths.h"

#include <algorithm>
#include <cstddef>

#include "engine/graph_blocks.h"

namespace engine {

namespace {

// One block of the chain between its entry and its exit, its nodes numbered locally, with its
// arcs both ways round: forward for the paths, backward for what still reaches the exit.
struct LocalBlock {
    struct Arc {
        int head;
        double rate;  // of the link
    };
    int entry = 0;
    int exit = 0;
    std::vector<double> node_rate;
    std::vector<int> first;
    std::vector<Arc> arcs;
    std::vector<int> first_in;
    std::vector<int> tails_in;
};

LocalBlock LocalBlockOf(const Graph& graph, const SeriesBlock& block, const std::vector<char>& kept,
                        std::vector<int>& local) {
    LocalBlock b;
    for (int n : block.nodes) {
        if (kept[n]) {
            local[n] = static_cast<int>(b.node_rate.size());
            b.node_rate.push_back(graph.node_rates[n]);
        }
    }
    b.entry = local[block.entry];
    b.exit = local[block.exit];
    const std::size_t nodes = b.node_rate.size();
    b.first.assign(nodes + 1, 0);
    b.first_in.assign(nodes + 1, 0);
    const auto each_arc = [&](auto&& arc) {
        for (int l : block.links) {
            const GraphLink& link = graph.links[l];
            if (!kept[link.from] || !kept[link.to]) {
                continue;
            }
            arc(local[link.from], local[link.to], link.rate);
            if (!link.one_way) {
                arc(local[link.to], local[link.from], link.rate);
            }
        }
    };
    each_arc([&](int tail, int head, double) {
        ++b.first[tail + 1];
        ++b.first_in[head + 1];
    });
    for (std::size_t a = 0; a < nodes; ++a) {
        b.first[a + 1] += b.first[a];
        b.first_in[a + 1] += b.first_in[a];
    }
    b.arcs.resize(b.first.back());
    b.tails_in.resize(b.first_in.back());
    std::vector<int> next(b.first.begin(), b.first.end() - 1);
    std::vector<int> next_in(b.first_in.begin(), b.first_in.end() - 1);
    each_arc([&](int tail, int head, double rate) {
        b.arcs[next[tail]++] = {head, rate};
        b.tails_in[next_in[head]++] = tail;
    });
    for (int n : block.nodes) {
        local[n] = -1;
    }
    return b;
}

// Hops from `from` to every node along `first` and `heads` (nodes - 1 ... where none lead).
std::vector<int> Hops(const std::vector<int>& first, const std::vector<int>& heads, int from) {
    const int nodes = static_cast<int>(first.size()) - 1;
    std::vector<int> hops(nodes, nodes);
    std::vector<int> queue{from};
    hops[from] = 0;
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const int v = queue[i];
        for (int a = first[v]; a < first[v + 1]; ++a) {
            if (hops[heads[a]] == nodes) {
                hops[heads[a]] = hops[v] + 1;
                queue.push_back(heads[a]);
            }
        }
    }
    return hops;
}

// Whether more than `most` of the block's paths never step back in an order of its nodes from
// the entry to the exit: by hops from the entry less hops to the exit. Such a path is simple,
// so they are a part of all paths, counted in one pass where a grid's or a long network's are
// past any limit at once.
bool MonotonePathsExceed(const LocalBlock& b, long long most) {
    const int nodes = static_cast<int>(b.node_rate.size());
    std::vector<int> heads(b.arcs.size());
    for (std::size_t a = 0; a < b.arcs.size(); ++a) {
        heads[a] = b.arcs[a].head;
    }
    const std::vector<int> from_entry = Hops(b.first, heads, b.entry);
    const std::vector<int> to_exit = Hops(b.first_in, b.tails_in, b.exit);
    std::vector<int> order(nodes);
    for (int v = 0; v < nodes; ++v) {
        order[v] = v;
    }
    const auto key = [&](int v) { return from_entry[v] - to_exit[v]; };
    std::sort(order.begin(), order.end(),
              [&](int x, int y) { return key(x) < key(y) || (key(x) == key(y) && x < y); });
    std::vector<int> rank(nodes);
    for (int i = 0; i < nodes; ++i) {
        rank[order[i]] = i;
    }
    std::vector<long long> paths(nodes, 0);
    paths[b.entry] = 1;
    for (int v : order) {
        for (int a = b.first[v]; a < b.first[v + 1] && paths[v] > 0; ++a) {
            const int w = b.arcs[a].head;
            if (rank[w] > rank[v]) {
                paths[w] = std::min(most + 1, paths[w] + paths[v]);
            }
        }
    }
    return paths[b.exit] > most;
}

// The rates of the block's paths from its entry to its exit, its own nodes between them and
// its links, while there are at most `most`. A depth-first search that steps only to nodes from
// which the exit can still be reached without coming back, so that every branch it takes ends
// in a path and a count that runs past `most` stops soon. `work` counts the arcs and nodes it
// looks at, up to kMostPathSearchWork.
SimplePaths BlockPathRates(const LocalBlock& b, long long most, long long& work,
                           const std::function<void(long long)>& tick) {
    if (MonotonePathsExceed(b, most)) {
        return {PathCount::TooMany, {}};
    }
    const int nodes = static_cast<int>(b.node_rate.size());
    std::vector<char> on_path(nodes, 0);
    std::vector<int> reaches(nodes, 0);  // the search that found it reaching the exit
    int searches = 0;
    std::vector<int> queue(nodes);
    struct Frame {
        int node;
        double rate;
        std::size_t begin;  // its arcs in `steps`
        std::size_t next;
        std::size_t end;
    };
    std::vector<Frame> frames;
    std::vector<LocalBlock::Arc> steps;  // the arcs each frame may take, frame after frame
    std::vector<double> rates;

    // Pushes the frame of `node`, reached at `rate`, with the arcs on from it worth taking. A
    // node is entered only when the exit can be reached from it without coming back, so where
    // one arc alone leads on from it, that one is worth taking without a search.
    const auto enter = [&](int node, double rate) {
        on_path[node] = 1;
        const std::size_t from = steps.size();
        for (int a = b.first[node]; a < b.first[node + 1]; ++a) {
            if (b.arcs[a].head == b.exit || !on_path[b.arcs[a].head]) {
                steps.push_back(b.arcs[a]);
            }
        }
        if (steps.size() - from > 1) {
            ++searches;
            int tail = 0;
            queue[tail++] = b.exit;
            reaches[b.exit] = searches;
            for (int head = 0; head < tail; ++head) {
                const int v = queue[head];
                for (int a = b.first_in[v]; a < b.first_in[v + 1]; ++a) {
                    const int u = b.tails_in[a];
                    if (!on_path[u] && reaches[u] != searches) {
                        reaches[u] = searches;
                        queue[tail++] = u;
                    }
                }
            }
            work += tail;
            if (tick) {
                tick(tail);
            }
            const auto worth = std::remove_if(
                steps.begin() + static_cast<std::ptrdiff_t>(from), steps.end(),
                [&](const LocalBlock::Arc& arc) { return reaches[arc.head] != searches; });
            steps.erase(worth, steps.end());
        }
        frames.push_back({node, rate, from, from, steps.size()});
    };

    enter(b.entry, 0);
    while (!frames.empty()) {
        Frame& frame = frames.back();
        if (frame.next == frame.end) {
            on_path[frame.node] = 0;
            steps.resize(frame.begin);
            frames.pop_back();
            continue;
        }
        const LocalBlock::Arc arc = steps[frame.next++];
        const double rate = frame.rate + arc.rate;
        if (++work > kMostPathSearchWork) {
            return {PathCount::TooLong, {}};
        }
        if (arc.head == b.exit) {
            if (static_cast<long long>(rates.size()) >= most) {
                return {PathCount::TooMany, {}};
            }
            rates.push_back(rate);
            continue;
        }
        enter(arc.head, rate + b.node_rate[arc.head]);
    }
    return {PathCount::Listed, std::move(rates)};
}

}  // namespace

SimplePaths SimplePathRates(const Graph& graph, int start, int end, int most,
                            const std::function<void(long long)>& tick) {
    const GraphPart part = PartBetween(graph, start, end);
    if (part.nodes.empty()) {
        return {};
    }
    std::vector<char> kept(graph.NodeCount(), 0);
    for (int n : part.nodes) {
        kept[n] = 1;
    }
    std::vector<int> local(graph.NodeCount(), -1);
    std::vector<LocalBlock> blocks;
    double through = graph.node_rates[start];  // the rates every path has: the cut nodes'
    for (const SeriesBlock& block : BlocksBetween(graph, start, end)) {
        blocks.push_back(LocalBlockOf(graph, block, kept, local));
        through += graph.node_rates[block.exit];
    }

    // The paths of the chain are those of its blocks one after another, so their count is the
    // product of the blocks' counts: the smallest blocks first may show it past `most` before a
    // large one is searched at all.
    std::vector<std::size_t> order(blocks.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&](std::size_t x, std::size_t y) {
        return blocks[x].arcs.size() < blocks[y].arcs.size();
    });
    std::vector<std::vector<double>> block_rates(blocks.size());
    long long product = 1;
    long long work = 0;
    for (std::size_t i : order) {
        SimplePaths own = BlockPathRates(blocks[i], most / product, work, tick);
        if (own.count != PathCount::Listed) {
            return own;
        }
        if (own.rates.empty()) {
            return {};
        }
        product *= static_cast<long long>(own.rates.size());
        block_rates[i] = std::move(own.rates);
    }

    std::vector<double> rates{through};
    for (const std::vector<double>& own : block_rates) {
        std::vector<double> longer;
        longer.reserve(rates.size() * own.size());
        for (double r : rates) {
            for (double q : own) {
                longer.push_back(r + q);
            }
        }
        rates = std::move(longer);
    }
    return {PathCount::Listed, std::move(rates)};
}

}  // namespace engine
