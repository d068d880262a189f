// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/graph_reliability.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/diagram_passes.h"
#include "engine/element_odds.h"
#include "engine/element_order.h"
#include "engine/graph_blocks.h"
#include "engine/path_parts.h"
#include "engine/survival_integral.h"

namespace engine {

namespace {

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
// Times evaluated together: their chances for every element of a block are held at once, in
// at most about kChancesBytes.
constexpr int kTimesPerBatch = 32 * kDiagramLanes;
constexpr std::size_t kChancesBytes = std::size_t{64} << 20;
// An order tried after the first goes on while its levels so far hold fewer nodes than the best
// one's, from where those hold this share of its nodes on.
constexpr std::int64_t kKeepingUpFrom = 100;
// Steps of the search for the nodes on simple paths through a block with one-way links.
constexpr long long kPathSteps = 1 << 22;

}  // namespace

const SeriesDiagram* BlockDiagramCache::Find(int first_link, int entry, int exit) const {
    const auto kept = kept_.find({first_link, entry, exit});
    return kept == kept_.end() ? nullptr : &kept->second;
}

void BlockDiagramCache::Keep(int first_link, int entry, int exit, const SeriesDiagram& diagram) {
    kept_.emplace(std::tuple{first_link, entry, exit}, diagram);
}

GraphReliability::GraphReliability(const Graph& graph, const std::vector<int>& terminals,
                                   const DiagramLimit& limit) {
    Build(graph, terminals, limit, nullptr);
}

GraphReliability::GraphReliability(const Graph& graph, int start, int end,
                                   const DiagramLimit& limit, BlockDiagramCache& cache) {
    Build(graph, {start, end}, limit, &cache);
}

void GraphReliability::Build(const Graph& graph, const std::vector<int>& terminals,
                             const DiagramLimit& limit, BlockDiagramCache* cache) {
    const int nodes = graph.NodeCount();
    rates_ = graph.node_rates;
    for (const GraphLink& link : graph.links) {
        rates_.push_back(link.rate);
    }
    if (limit.off) {
        stop_ = DiagramStop::Off;
        return;
    }
    std::vector<int> distinct = terminals;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (distinct.size() != terminals.size() || terminals.size() < 2 || distinct.front() < 0 ||
        distinct.back() >= nodes) {
        return;
    }
    const bool directed = HasOneWayLink(graph);
    DiagramLimit left = limit;
    if (terminals.size() == 2) {
        const std::vector<SeriesBlock> chain = BlocksBetween(graph, terminals[0], terminals[1]);
        if (chain.empty()) {
            return;
        }
        series_nodes_ = terminals;
        for (const SeriesBlock& block : chain) {
            if (block.exit != terminals[1]) {
                series_nodes_.push_back(block.exit);
            }
        }
        connected_ = true;
        for (const SeriesBlock& block : chain) {
            // A block kept is one whose entry reached its exit, made within a limit as large.
            const SeriesDiagram* kept =
                cache != nullptr ? cache->Find(block.links.front(), block.entry, block.exit)
                                 : nullptr;
            if (kept != nullptr && kept->diagram->Size().bytes <= left.most_bytes &&
                kept->diagram->Size().nodes <= left.most_nodes) {
                TakeBlock(*kept, left);
                continue;
            }
            std::vector<int> kept_nodes = block.nodes;
            std::vector<int> kept_links = block.links;
            if (directed) {
                // Only what the entry reaches and what reaches the exit can carry a path.
                const std::vector<char> ahead =
                    ReachedWithin(graph, block.links, block.entry, false);
                const std::vector<char> behind =
                    ReachedWithin(graph, block.links, block.exit, true);
                if (!ahead[block.exit]) {
                    connected_ = false;
                    blocks_.clear();
                    return;
                }
                std::erase_if(kept_nodes, [&](int n) { return !ahead[n] || !behind[n]; });
                // Where the paths are few enough to follow, only the nodes on one matter.
                const std::vector<char> on = OnSimplePaths(graph, block.links, kept_nodes,
                                                           block.entry, block.exit, kPathSteps);
                if (!on.empty()) {
                    std::erase_if(kept_nodes, [&](int n) { return !on[n]; });
                    std::erase_if(kept_links, [&](int l) {
                        return !on[graph.links[l].from] || !on[graph.links[l].to];
                    });
                }
                std::erase_if(kept_links, [&](int l) {
                    const GraphLink& link = graph.links[l];
                    return !ahead[link.from] || !behind[link.from] || !ahead[link.to] ||
                           !behind[link.to];
                });
            }
            AddBlock(graph, kept_nodes, kept_links, {block.entry, block.exit}, directed, left);
            if (stop_ != DiagramStop::None) {
                return;
            }
            if (cache != nullptr) {
                cache->Keep(block.links.front(), block.entry, block.exit, blocks_.back());
            }
        }
    } else {
        if (directed) {
            stop_ = DiagramStop::OneWay;
            return;
        }
        const BlocksJoining joining = BlocksSpanning(graph, terminals);
        if (joining.blocks.empty()) {
            return;
        }
        connected_ = true;
        series_nodes_ = distinct;
        for (int n : joining.cut_nodes) {
            if (!std::binary_search(distinct.begin(), distinct.end(), n)) {
                series_nodes_.push_back(n);
            }
        }
        for (const JoiningBlock& block : joining.blocks) {
            AddBlock(graph, block.nodes, block.links, block.joints, false, left);
            if (stop_ != DiagramStop::None) {
                return;
            }
        }
    }
    lasting_ = JoinedByWhatLasts(graph, terminals);
    total_rate_ = 0;
    for (int n : series_nodes_) {
        total_rate_ += rates_[n];
    }
    for (const SeriesDiagram& block : blocks_) {
        for (int e : block.elements) {
            total_rate_ += rates_[e];
        }
    }
}

void GraphReliability::AddBlock(const Graph& graph, const std::vector<int>& nodes,
                                const std::vector<int>& links, const std::vector<int>& joints,
                                bool directed, DiagramLimit& limit) {
    SeriesDiagram block;
    std::vector<int> local(graph.NodeCount(), -1);
    for (int i = 0; i < static_cast<int>(nodes.size()); ++i) {
        local[nodes[i]] = i;
    }
    const auto element_of = [&](int global) {
        if (rates_[global] == 0) {
            return -1;
        }
        block.elements.push_back(global);
        return static_cast<int>(block.elements.size()) - 1;
    };
    for (int n : nodes) {
        const bool joint = std::find(joints.begin(), joints.end(), n) != joints.end();
        block.network.node_elements.push_back(joint ? -1 : element_of(n));
        if (!graph.positions.empty()) {
            block.network.positions.push_back(graph.positions[n]);
        }
    }
    for (int l : links) {
        const GraphLink& link = graph.links[l];
        block.network.links.push_back({local[link.from], local[link.to], directed && link.one_way,
                                       element_of(graph.NodeCount() + l)});
    }
    for (int j : joints) {
        block.network.terminals.push_back(local[j]);
    }

    // The orders guessed cheapest, each tried while it makes fewer nodes than the best so far.
    std::vector<std::vector<int>> orders = CandidateOrders(block.network);
    std::vector<std::pair<std::pair<int, double>, std::size_t>> costs;
    for (std::size_t i = 0; i < orders.size(); ++i) {
        costs.push_back({OrderCost(block.network, orders[i]), i});
    }
    std::sort(costs.begin(), costs.end());
    std::vector<std::size_t> tried;
    for (const auto& [cost, index] : costs) {
        const std::size_t i = index;
        const bool repeated = std::any_of(tried.begin(), tried.end(),
                                          [&](std::size_t j) { return orders[j] == orders[i]; });
        if (!repeated && cost.first == costs.front().first.first) {
            tried.push_back(i);
        }
    }
    // The first is built within the limit; each after it only while it stays below the best so
    // far, level by level.
    DiagramLimit within = limit;
    FrontierDiagram best;
    for (std::size_t t = 0; t < tried.size(); ++t) {
        FrontierDiagram diagram(block.network, orders[tried[t]], within);
        if (t == 0 || diagram.Made()) {
            best = std::move(diagram);
        }
        if (!best.Made()) {
            break;
        }
        const std::vector<DiagramLevel>& levels = best.Levels();
        within.most_nodes_by_level.resize(levels.size());
        std::int64_t so_far = 0;
        const std::int64_t total = best.Size().nodes;
        for (std::size_t k = 0; k < levels.size(); ++k) {
            so_far += static_cast<std::int64_t>(levels[k].nodes.size());
            // The first levels are small whatever the order: a bad one shows only later.
            within.most_nodes_by_level[k] =
                so_far < total / kKeepingUpFrom ? total - 1 : so_far - 1;
        }
    }

    block.diagram = std::make_shared<const FrontierDiagram>(std::move(best));
    TakeBlock(std::move(block), limit);
}

void GraphReliability::TakeBlock(SeriesDiagram block, DiagramLimit& limit) {
    const DiagramSize made = block.diagram->Size();
    size_.frontier_width = std::max(size_.frontier_width, made.frontier_width);
    size_.nodes += made.nodes;
    size_.bytes = std::max(size_.bytes, made.bytes);
    size_.widest_level = std::max(size_.widest_level, made.widest_level);
    size_.levels_done += made.levels_done;
    size_.levels += made.levels;
    if (!block.diagram->Made()) {
        stop_ = block.diagram->Stop();
        blocks_.clear();
        return;
    }
    // What this block keeps is no longer there for the next.
    limit.most_bytes -= made.nodes * static_cast<std::int64_t>(sizeof(DiagramNode));
    limit.most_nodes -= made.nodes;
    blocks_.push_back(std::move(block));
}

void GraphReliability::AtTimes(const double times[], int n, double reliability[],
                               double unreliability[]) const {
    AtTimes(times, n, reliability, unreliability,
            [this](int element, double t) { return OddsAt(rates_[element], std::max(t, 0.0)); });
}

void GraphReliability::AtTimes(const double times[], int n, double reliability[],
                               double unreliability[], const ElementOddsAt& odds_at) const {
    if (!Exact()) {
        std::fill(reliability, reliability + n, kNotANumber);
        std::fill(unreliability, unreliability + n, kNotANumber);
        return;
    }
    std::size_t most_elements = 1;
    for (const SeriesDiagram& block : blocks_) {
        most_elements = std::max(most_elements, block.elements.size());
    }
    const int per_batch = static_cast<int>(std::clamp<std::size_t>(
        kChancesBytes / (2 * sizeof(double) * most_elements) / kDiagramLanes * kDiagramLanes,
        kDiagramLanes, kTimesPerBatch));
    std::vector<double> alive;
    std::vector<double> dead;
    std::vector<double> block_connected(static_cast<std::size_t>(per_batch));
    std::vector<double> block_parted(static_cast<std::size_t>(per_batch));
    for (int first = 0; first < n; first += per_batch) {
        const int count = std::min(per_batch, n - first);
        const double* t = times + first;
        double* r = reliability + first;
        double* q = unreliability + first;
        // In series: R is the product, 1 - R the chance that some part fails while those
        // before it hold.
        std::fill(r, r + count, connected_ ? 1.0 : 0.0);
        std::fill(q, q + count, connected_ ? 0.0 : 1.0);
        const auto in_series = [&](int i, double works, double fails) {
            q[i] += r[i] * fails;
            r[i] *= works;
        };
        if (!connected_) {
            continue;
        }
        for (int node : series_nodes_) {
            // One that never fails leaves both as they are.
            if (rates_[node] == 0) {
                continue;
            }
            for (int i = 0; i < count; ++i) {
                const Odds odds = odds_at(node, t[i]);
                in_series(i, odds.alive, odds.dead);
            }
        }
        for (const SeriesDiagram& block : blocks_) {
            const std::size_t elements = block.elements.size();
            alive.resize(elements * static_cast<std::size_t>(count));
            dead.resize(alive.size());
            for (std::size_t e = 0; e < elements; ++e) {
                for (int i = 0; i < count; ++i) {
                    const Odds odds = odds_at(block.elements[e], t[i]);
                    alive[e * static_cast<std::size_t>(count) + static_cast<std::size_t>(i)] =
                        odds.alive;
                    dead[e * static_cast<std::size_t>(count) + static_cast<std::size_t>(i)] =
                        odds.dead;
                }
            }
            const ElementChances chances{alive.data(), dead.data(),
                                         static_cast<std::size_t>(count)};
            ReachEnds(*block.diagram, chances, count, block_connected.data(), block_parted.data());
            for (int i = 0; i < count; ++i) {
                in_series(i, block_connected[i], block_parted[i]);
            }
        }
        for (int i = 0; i < count; ++i) {
            if (std::isnan(t[i])) {
                r[i] = q[i] = kNotANumber;
            } else if (t[i] <= 0) {
                r[i] = 1;
                q[i] = 0;
            } else {
                r[i] = std::min(r[i], 1.0);
                q[i] = std::min(q[i], 1.0);
            }
        }
    }
}

double GraphReliability::At(double t) const {
    double r = 0;
    double q = 0;
    AtTimes(&t, 1, &r, &q);
    return r;
}

double GraphReliability::Mean() const {
    if (!Exact()) {
        return kNotANumber;
    }
    if (!connected_) {
        return 0;
    }
    if (lasting_) {
        return std::numeric_limits<double>::infinity();
    }
    double mean = 0;
    std::vector<double> unreliability;
    IntegrateSurvivalBatches(
        TimeScale(), {true}, 1 << 20,
        [&](const double times[], int n, double values[], const std::vector<bool>&) {
            unreliability.resize(static_cast<std::size_t>(n));
            AtTimes(times, n, values, unreliability.data());
        },
        &mean);
    return mean;
}

}  // namespace engine
