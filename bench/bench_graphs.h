// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The graphs the benchmarks of the exact method and of the analysis run on: grids, a sparse
/// network of 750 nodes and 900 links, and the complete ten-node network, every element at a
/// rate of its own drawn from a fixed seed.
#pragma once

#include <random>
#include <vector>

#include "engine/graph.h"
#include "engine/network.h"

namespace bench_graphs {

// Rates of their own, from 0.5 to 1.5 times `base`, drawn from a fixed seed.
class Rates {
  public:
    explicit Rates(unsigned seed) : draw_(seed) {}
    double Around(double base) { return base * (0.5 + draw_() / 4294967296.0); }
    std::mt19937& Draw() { return draw_; }

  private:
    std::mt19937 draw_;
};

// rows x columns nodes at their grid places, links to the right and down.
inline engine::Graph Grid(int rows, int columns, bool nodes_fail) {
    Rates rates(rows * 100 + columns);
    engine::Graph graph;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            graph.node_rates.push_back(nodes_fail ? rates.Around(1e-5) : 0.0);
            graph.positions.push_back({static_cast<double>(c), static_cast<double>(r)});
            const int v = r * columns + c;
            if (c + 1 < columns) {
                graph.links.push_back({v, v + 1, rates.Around(2e-5)});
            }
            if (r + 1 < rows) {
                graph.links.push_back({v, v + columns, rates.Around(2e-5)});
            }
        }
    }
    return graph;
}

// 750 nodes in six rows of 125, each row a chain, and 156 rungs between neighbouring rows at
// places drawn at random: 900 links, no position, a narrow frontier.
inline engine::Graph SparseNetwork() {
    constexpr int kRows = 6;
    constexpr int kColumns = 125;
    Rates rates(750900);
    engine::Graph graph;
    for (int v = 0; v < kRows * kColumns; ++v) {
        graph.node_rates.push_back(rates.Around(1e-5));
    }
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c + 1 < kColumns; ++c) {
            graph.links.push_back({r * kColumns + c, r * kColumns + c + 1, rates.Around(2e-6)});
        }
    }
    std::vector<char> rung((kRows - 1) * kColumns, 0);
    while (graph.LinkCount() < 900) {
        const int at = static_cast<int>(rates.Draw()() % rung.size());
        if (!rung[at]) {
            rung[at] = 1;
            graph.links.push_back({at, at + kColumns, rates.Around(2e-6)});
        }
    }
    return graph;
}

// A backbone with tree-like parts: a rows x columns grid, and from each node of its first row a
// chain of `chain` nodes hanging, each chain's last node with two leaves.
inline engine::Graph GridWithTrees(int rows, int columns, int chain) {
    engine::Graph graph = Grid(rows, columns, true);
    graph.positions.clear();
    Rates rates(rows * columns * chain);
    const auto add = [&](int to) {
        graph.node_rates.push_back(rates.Around(1e-5));
        const int node = graph.NodeCount() - 1;
        graph.links.push_back({to, node, rates.Around(2e-5)});
        return node;
    };
    for (int c = 0; c < columns; ++c) {
        int last = c;
        for (int k = 0; k < chain; ++k) {
            last = add(last);
        }
        add(last);
        add(last);
    }
    return graph;
}

inline engine::Graph CompleteTenNodes() {
    engine::Network network = engine::DefaultNetwork();
    for (int a = 0; a < engine::kNodes; ++a) {
        for (int b = 0; b < engine::kNodes; ++b) {
            network.links[a][b] = a == b ? 0 : 1;
        }
    }
    engine::Graph graph = engine::GraphOf(network);
    Rates rates(10);
    for (engine::GraphLink& link : graph.links) {
        link.rate = rates.Around(2e-7);
    }
    return graph;
}

}  // namespace bench_graphs
