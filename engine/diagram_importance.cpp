// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/diagram_importance.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

#include "engine/diagram_passes.h"
#include "engine/parallel_work.h"

namespace engine {

namespace {

constexpr int kLanes = kDiagramLanes;
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
using Lanes = double[kLanes];

// A block's values for one of its elements, each kLanes wide: the chances of the block's
// connection and of its loss with the element working and failed, and its Birnbaum importance.
enum Slot { kUpConnected, kUpParted, kDownConnected, kDownParted, kBirnbaum, kSlots };

// Two chances in series, the second part met once the first holds: the connection needs both,
// its loss is the first's or, the first holding, the second's.
struct InSeries {
    double connected;
    double parted;
};

}  // namespace

FailureElement GraphElementOf(const Graph& graph, int number) {
    if (number < graph.NodeCount()) {
        return {kNodeElement, number, 0, graph.node_rates[number], number};
    }
    const int l = number - graph.NodeCount();
    const GraphLink& link = graph.links[l];
    return {kLinkElement, link.from, link.to, link.rate, l};
}

struct DiagramImportance::BlockValues {
    Lanes connected = {};
    Lanes parted = {};
    std::vector<double> elements;  // by element, then Slot, then lane
};

struct DiagramImportance::Scratch {
    std::vector<double> alive;
    std::vector<double> dead;
    std::vector<double> reach;  // every level's chances of being reached, by node, then lane
    // By level: what it sends to the two ends, and what all levels before it sent.
    std::vector<double> to_connected;
    std::vector<double> to_parted;
    std::vector<double> before_connected;
    std::vector<double> before_parted;
    // The bottom-up values of the level below and of this one.
    std::vector<double> connected_below;
    std::vector<double> parted_below;
    std::vector<double> connected_here;
    std::vector<BlockValues> blocks;
};

DiagramImportance::DiagramImportance(const GraphReliability& exact, const Graph& graph)
    : exact_(exact) {
    rates_ = graph.node_rates;
    for (const GraphLink& link : graph.links) {
        rates_.push_back(link.rate);
    }
    std::vector<std::pair<int, std::pair<int, int>>> listed;
    int factor = 0;
    for (int node : exact.SeriesNodes()) {
        if (rates_[node] > 0) {
            listed.push_back({node, {factor++, -1}});
        }
    }
    const std::vector<SeriesDiagram>& blocks = exact.Blocks();
    for (const SeriesDiagram& block : blocks) {
        for (int e = 0; e < static_cast<int>(block.elements.size()); ++e) {
            listed.push_back({block.elements[e], {factor, e}});
        }
        ++factor;
        const std::vector<DiagramLevel>& levels = block.diagram->Levels();
        std::vector<int> level_of(block.elements.size(), -1);
        std::vector<std::size_t> start;
        std::size_t nodes = 0;
        for (std::size_t k = 0; k < levels.size(); ++k) {
            level_of[static_cast<std::size_t>(levels[k].element)] = static_cast<int>(k);
            start.push_back(nodes);
            nodes += levels[k].nodes.size();
            widest_level_ = std::max(widest_level_, levels[k].nodes.size());
        }
        most_nodes_ = std::max(most_nodes_, nodes);
        most_levels_ = std::max(most_levels_, levels.size());
        most_elements_ = std::max(most_elements_, block.elements.size());
        level_of_.push_back(std::move(level_of));
        level_start_.push_back(std::move(start));
    }
    std::sort(listed.begin(), listed.end());
    for (const auto& [element, place] : listed) {
        elements_.push_back(element);
        factor_of_.push_back(place.first);
        local_of_.push_back(place.second);
    }
}

std::int64_t DiagramImportance::Bytes() const {
    std::size_t doubles = most_nodes_ * kLanes + 3 * widest_level_ * kLanes +
                          4 * most_levels_ * kLanes + 2 * most_elements_ * kLanes;
    for (const SeriesDiagram& block : exact_.Blocks()) {
        doubles += block.elements.size() * kSlots * kLanes + 2 * kLanes;
    }
    return static_cast<std::int64_t>(doubles * sizeof(double));
}

void DiagramImportance::AtTimes(const double times[], int n, double reliability[],
                                double unreliability[], ElementVariant variants[],
                                int threads) const {
    AtTimes(
        times, n,
        [this](int element, double t) { return OddsAt(rates_[element], std::max(t, 0.0)); },
        reliability, unreliability, variants, threads);
}

void DiagramImportance::AtTimes(const double times[], int n, const ElementOddsAt& odds,
                                double reliability[], double unreliability[],
                                ElementVariant variants[], int threads) const {
    const int groups = (n + kLanes - 1) / kLanes;
    const std::size_t listed = elements_.size();
    ShareOut(
        groups, threads,
        [this] {
            Scratch scratch;
            scratch.alive.resize(most_elements_ * kLanes);
            scratch.dead.resize(scratch.alive.size());
            scratch.reach.resize(most_nodes_ * kLanes);
            for (auto* level : {&scratch.to_connected, &scratch.to_parted,
                                &scratch.before_connected, &scratch.before_parted}) {
                level->resize(most_levels_ * kLanes);
            }
            for (auto* below :
                 {&scratch.connected_below, &scratch.parted_below, &scratch.connected_here}) {
                below->resize(widest_level_ * kLanes);
            }
            scratch.blocks.resize(exact_.Blocks().size());
            for (std::size_t b = 0; b < scratch.blocks.size(); ++b) {
                scratch.blocks[b].elements.resize(exact_.Blocks()[b].elements.size() * kSlots *
                                                  kLanes);
            }
            return scratch;
        },
        [&](Scratch& scratch, int group) {
            const int first = group * kLanes;
            AtLanes(times + first, std::min(kLanes, n - first), odds, scratch, reliability + first,
                    unreliability + first, variants + static_cast<std::size_t>(first) * listed);
        });
}

void DiagramImportance::AtLanes(const double times[], int lanes, const ElementOddsAt& odds,
                                Scratch& scratch, double reliability[], double unreliability[],
                                ElementVariant variants[]) const {
    const std::vector<SeriesDiagram>& blocks = exact_.Blocks();
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const std::vector<int>& elements = blocks[b].elements;
        for (std::size_t e = 0; e < elements.size(); ++e) {
            for (int l = 0; l < kLanes; ++l) {
                const Odds o = odds(elements[e], times[std::min(l, lanes - 1)]);
                scratch.alive[e * kLanes + static_cast<std::size_t>(l)] = o.alive;
                scratch.dead[e * kLanes + static_cast<std::size_t>(l)] = o.dead;
            }
        }
        WeighBlock(b, lanes, scratch);
    }

    // The parts in series, in the order GraphReliability::AtTimes takes them: the nodes in series
    // that can fail, then the blocks; before[f] all parts before part f, after[f] all from it on.
    std::vector<int> series;
    for (int node : exact_.SeriesNodes()) {
        if (rates_[node] > 0) {
            series.push_back(node);
        }
    }
    const std::size_t parts = series.size() + blocks.size();
    std::vector<InSeries> before(parts + 1);
    std::vector<InSeries> after(parts + 1);
    const std::size_t listed = elements_.size();
    for (int l = 0; l < lanes; ++l) {
        const double t = times[l];
        std::vector<InSeries> part(parts);
        for (std::size_t f = 0; f < series.size(); ++f) {
            const Odds o = odds(series[f], t);
            part[f] = {o.alive, o.dead};
        }
        for (std::size_t b = 0; b < blocks.size(); ++b) {
            part[series.size() + b] = {scratch.blocks[b].connected[l], scratch.blocks[b].parted[l]};
        }
        before[0] = {1, 0};
        for (std::size_t f = 0; f < parts; ++f) {
            before[f + 1].parted = before[f].parted + before[f].connected * part[f].parted;
            before[f + 1].connected = before[f].connected * part[f].connected;
        }
        after[parts] = {1, 0};
        for (std::size_t f = parts; f-- > 0;) {
            after[f].parted = part[f].parted + part[f].connected * after[f + 1].parted;
            after[f].connected = part[f].connected * after[f + 1].connected;
        }
        double r = before[parts].connected;
        double q = before[parts].parted;
        if (!exact_.CanConnect()) {
            r = 0;
            q = 1;
        } else if (std::isnan(t)) {
            r = q = kNotANumber;
        } else if (t <= 0) {
            r = 1;
            q = 0;
        } else {
            r = std::min(r, 1.0);
            q = std::min(q, 1.0);
        }
        reliability[l] = r;
        unreliability[l] = q;

        // An element in part f in place of that part.
        const auto with = [&](std::size_t f, double works, double fails) {
            return InSeries{
                before[f].connected * works * after[f + 1].connected,
                before[f].parted + before[f].connected * (fails + works * after[f + 1].parted)};
        };
        for (std::size_t j = 0; j < listed; ++j) {
            const std::size_t f = static_cast<std::size_t>(factor_of_[j]);
            InSeries perfect{};
            InSeries failed{};
            double birnbaum = 0;
            const double others = before[f].connected * after[f + 1].connected;
            if (local_of_[j] < 0) {
                perfect = with(f, 1, 0);
                failed = with(f, 0, 1);
                birnbaum = others;
            } else {
                const double* v = scratch.blocks[f - series.size()].elements.data() +
                                  static_cast<std::size_t>(local_of_[j]) * kSlots * kLanes;
                const auto at = [&](Slot slot) { return v[slot * kLanes + l]; };
                perfect = with(f, at(kUpConnected), at(kUpParted));
                failed = with(f, at(kDownConnected), at(kDownParted));
                birnbaum = at(kBirnbaum) * others;
            }
            ElementVariant& out = variants[static_cast<std::size_t>(l) * listed + j];
            if (!exact_.CanConnect()) {
                out = {0, 1, 0, 1, 0};
                continue;
            }
            if (std::isnan(t)) {
                out = {kNotANumber, kNotANumber, kNotANumber, kNotANumber, kNotANumber};
                continue;
            }
            // Where one of a pair is none at all, the other is all: a sum of none of its terms
            // is exactly 0, while the other's many terms add up to 1 only within a rounding.
            if (perfect.parted == 0) {
                perfect.connected = 1;
            }
            if (failed.connected == 0) {
                failed.parted = 1;
            }
            // A part that never fails cannot lower the chance of the connection, nor one failed
            // raise it: the sums differ from the network's own in their last digits only.
            out.reliability_if_perfect = std::max(std::min(perfect.connected, 1.0), r);
            out.unreliability_if_perfect = std::min(perfect.parted, q);
            out.reliability_if_failed = std::min(failed.connected, r);
            out.unreliability_if_failed = std::max(std::min(failed.parted, 1.0), q);
            out.birnbaum = std::clamp(birnbaum, 0.0, 1.0);
        }
    }
}

void DiagramImportance::WeighBlock(std::size_t b, int lanes, Scratch& scratch) const {
    const SeriesDiagram& block = exact_.Blocks()[b];
    const FrontierDiagram& diagram = *block.diagram;
    BlockValues& out = scratch.blocks[b];
    const ElementChances chances{scratch.alive.data(), scratch.dead.data(), kLanes};
    const std::vector<DiagramLevel>& levels = diagram.Levels();
    const std::vector<std::size_t>& start = level_start_[b];
    const auto load = [&](int element, Lanes alive, Lanes dead) {
        for (int l = 0; l < kLanes; ++l) {
            const std::size_t i = static_cast<std::size_t>(element) * kLanes +
                                  static_cast<std::size_t>(std::min(l, lanes - 1));
            alive[l] = scratch.alive[i];
            dead[l] = scratch.dead[i];
        }
    };

    // From the top: each level's chances of being reached, and what it sends to each end.
    ReachEnds(diagram, chances, lanes, out.connected, out.parted,
              [&](int k, int, const double* values, std::size_t nodes) {
                  const std::size_t level = static_cast<std::size_t>(k);
                  std::copy(
                      values, values + nodes * kLanes,
                      scratch.reach.begin() + static_cast<std::ptrdiff_t>(start[level] * kLanes));
                  Lanes alive;
                  Lanes dead;
                  load(levels[level].element, alive, dead);
                  double* to_connected = scratch.to_connected.data() + level * kLanes;
                  double* to_parted = scratch.to_parted.data() + level * kLanes;
                  std::fill(to_connected, to_connected + kLanes, 0.0);
                  std::fill(to_parted, to_parted + kLanes, 0.0);
                  const auto to = [&](std::uint32_t branch) {
                      return branch == kConnected ? to_connected
                             : branch == kParted  ? to_parted
                                                  : nullptr;
                  };
                  const std::vector<DiagramNode>& level_nodes = levels[level].nodes;
                  for (std::size_t i = 0; i < nodes; ++i) {
                      const double* f = values + i * kLanes;
                      const DiagramNode& node = level_nodes[i];
                      double* low = to(node.low);
                      double* high = to(node.high);
                      for (int l = 0; l < kLanes; ++l) {
                          if (node.low == node.high) {
                              if (low != nullptr) {
                                  low[l] += f[l];
                              }
                              continue;
                          }
                          if (low != nullptr) {
                              low[l] += dead[l] * f[l];
                          }
                          if (high != nullptr) {
                              high[l] += alive[l] * f[l];
                          }
                      }
                  }
              });
    const std::vector<int>& level_of = level_of_[b];
    const auto fill_unchanged = [&](std::size_t e) {
        double* v = out.elements.data() + e * kSlots * kLanes;
        for (int l = 0; l < kLanes; ++l) {
            v[kUpConnected * kLanes + l] = v[kDownConnected * kLanes + l] = out.connected[l];
            v[kUpParted * kLanes + l] = v[kDownParted * kLanes + l] = out.parted[l];
            v[kBirnbaum * kLanes + l] = 0;
        }
    };
    if (diagram.Root() != kFirstNode) {
        for (std::size_t e = 0; e < block.elements.size(); ++e) {
            fill_unchanged(e);
        }
        return;
    }
    for (std::size_t e = 0; e < block.elements.size(); ++e) {
        if (level_of[e] < 0) {
            fill_unchanged(e);
        }
    }
    for (int l = 0; l < kLanes; ++l) {
        double connected = 0;
        double parted = 0;
        for (std::size_t k = 0; k < levels.size(); ++k) {
            scratch.before_connected[k * kLanes + static_cast<std::size_t>(l)] = connected;
            scratch.before_parted[k * kLanes + static_cast<std::size_t>(l)] = parted;
            connected += scratch.to_connected[k * kLanes + static_cast<std::size_t>(l)];
            parted += scratch.to_parted[k * kLanes + static_cast<std::size_t>(l)];
        }
    }

    // From the bottom: at each level, what its element changes, from the chances of reaching
    // its nodes and of ending connected or parted from their two branches.
    Lanes ones;
    Lanes zeros = {};
    std::fill(ones, ones + kLanes, 1.0);
    Lanes root_connected;
    Lanes root_parted;
    WeighFromBottom(
        diagram, chances, lanes, root_connected, root_parted,
        [&](int, int, const double* values, std::size_t nodes) {
            std::copy(values, values + nodes * kLanes, scratch.connected_here.begin());
        },
        [&](int k, int, const double* values, std::size_t nodes) {
            const std::size_t level = static_cast<std::size_t>(k);
            const double* reach = scratch.reach.data() + start[level] * kLanes;
            const auto connected_of = [&](std::uint32_t branch) -> const double* {
                return branch == kConnected ? ones
                       : branch == kParted
                           ? zeros
                           : scratch.connected_below.data() +
                                 static_cast<std::size_t>(branch - kFirstNode) * kLanes;
            };
            const auto parted_of = [&](std::uint32_t branch) -> const double* {
                return branch == kConnected ? zeros
                       : branch == kParted
                           ? ones
                           : scratch.parted_below.data() +
                                 static_cast<std::size_t>(branch - kFirstNode) * kLanes;
            };
            Lanes up_connected = {};
            Lanes up_parted = {};
            Lanes down_connected = {};
            Lanes down_parted = {};
            Lanes birnbaum = {};
            const std::vector<DiagramNode>& level_nodes = levels[level].nodes;
            for (std::size_t i = 0; i < nodes; ++i) {
                const double* f = reach + i * kLanes;
                const double* high_connected = connected_of(level_nodes[i].high);
                const double* low_connected = connected_of(level_nodes[i].low);
                const double* high_parted = parted_of(level_nodes[i].high);
                const double* low_parted = parted_of(level_nodes[i].low);
                for (int l = 0; l < kLanes; ++l) {
                    up_connected[l] += f[l] * high_connected[l];
                    down_connected[l] += f[l] * low_connected[l];
                    up_parted[l] += f[l] * high_parted[l];
                    down_parted[l] += f[l] * low_parted[l];
                    // The difference of the smaller pair keeps the more digits; the element
                    // working never makes the connection less likely.
                    const double change = high_connected[l] <= low_parted[l]
                                              ? high_connected[l] - low_connected[l]
                                              : low_parted[l] - high_parted[l];
                    birnbaum[l] += f[l] * std::max(change, 0.0);
                }
            }
            double* v = out.elements.data() +
                        static_cast<std::size_t>(levels[level].element) * kSlots * kLanes;
            for (int l = 0; l < kLanes; ++l) {
                const double connected = scratch.before_connected[level * kLanes + l];
                const double parted = scratch.before_parted[level * kLanes + l];
                v[kUpConnected * kLanes + l] = connected + up_connected[l];
                v[kUpParted * kLanes + l] = parted + up_parted[l];
                v[kDownConnected * kLanes + l] = connected + down_connected[l];
                v[kDownParted * kLanes + l] = parted + down_parted[l];
                v[kBirnbaum * kLanes + l] = birnbaum[l];
            }
            scratch.connected_below.swap(scratch.connected_here);
            std::copy(values, values + nodes * kLanes, scratch.parted_below.begin());
        });
}

}  // namespace engine
