// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/graph_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <numbers>
#include <string>

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#include <graphviz/types.h>

namespace {

// Graphviz keeps state of its own between layouts and guards none of it.
std::mutex& GraphvizLock() {
    static std::mutex lock;
    return lock;
}

GVC_t* Context() {
    static GVC_t* context = gvContext();
    return context;
}

// Graphviz's points, 72 to the inch; its layouts aim at links of about an inch.
constexpr double kPointsPerUnit = 72;

void Set(void* object, const char* name, const std::string& value) {
    agsafeset(object, const_cast<char*>(name), const_cast<char*>(value.c_str()),
              const_cast<char*>(""));
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Where nothing else can place the nodes: around a circle.
std::vector<engine::NodePosition> OnACircle(const engine::Graph& graph) {
    std::vector<engine::NodePosition> places(graph.NodeCount());
    const double radius = std::max(1.0, graph.NodeCount() / (2 * std::numbers::pi));
    for (int n = 0; n < graph.NodeCount(); ++n) {
        const double angle = 2 * std::numbers::pi * n / graph.NodeCount();
        places[n] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    return places;
}

// Document units per point: the known links' median length is laid out as one unit.
double UnitsPerPoint(const engine::Graph& graph) {
    std::vector<double> lengths;
    const auto& p = graph.positions;
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    int known = 0;
    for (const engine::NodePosition& place : p) {
        if (place.Known()) {
            left = std::min(left, place.x);
            right = std::max(right, place.x);
            bottom = std::min(bottom, place.y);
            top = std::max(top, place.y);
            ++known;
        }
    }
    for (const engine::GraphLink& link : graph.links) {
        if (p[link.from].Known() && p[link.to].Known()) {
            const double length =
                std::hypot(p[link.from].x - p[link.to].x, p[link.from].y - p[link.to].y);
            if (length > 0) {
                lengths.push_back(length);
            }
        }
    }
    double unit = Median(lengths);
    if (!(unit > 0) && known > 1) {
        unit = std::hypot(right - left, top - bottom) / std::sqrt(static_cast<double>(known));
    }
    if (!(unit > 0)) {
        unit = 1;
    }
    return unit / kPointsPerUnit;
}

// Where each node starts when some places are known: a known place as it is; an unknown one
// beside the mean of its neighbours that have a place by then, nearer ones first, and beside the
// known places' middle when none has. The middle itself follows the nodes, as one entry more.
std::vector<engine::NodePosition> StartingPlaces(const engine::Graph& graph) {
    const int nodes = graph.NodeCount();
    std::vector<std::vector<int>> neighbours(nodes);
    for (const engine::GraphLink& link : graph.links) {
        neighbours[link.from].push_back(link.to);
        neighbours[link.to].push_back(link.from);
    }
    std::vector<engine::NodePosition> places = graph.positions;
    std::vector<char> placed(nodes, 0);
    engine::NodePosition middle{0, 0};
    int known = 0;
    std::vector<int> queue;
    for (int n = 0; n < nodes; ++n) {
        if (places[n].Known()) {
            placed[n] = 1;
            middle = {middle.x + places[n].x, middle.y + places[n].y};
            ++known;
            queue.push_back(n);
        }
    }
    middle = {middle.x / known, middle.y / known};
    const double step = UnitsPerPoint(graph) * kPointsPerUnit;
    int jitter = 0;
    const auto beside = [&](engine::NodePosition at) {
        // A small turn each time, so that nodes placed at one spot start apart.
        const double angle = 2.4 * ++jitter;
        return engine::NodePosition{at.x + 0.3 * step * std::cos(angle),
                                    at.y + 0.3 * step * std::sin(angle)};
    };
    for (std::size_t i = 0; i < queue.size(); ++i) {
        for (int b : neighbours[queue[i]]) {
            if (placed[b]) {
                continue;
            }
            engine::NodePosition sum{0, 0};
            int count = 0;
            for (int c : neighbours[b]) {
                if (placed[c]) {
                    sum = {sum.x + places[c].x, sum.y + places[c].y};
                    ++count;
                }
            }
            places[b] = beside({sum.x / count, sum.y / count});
            placed[b] = 1;
            queue.push_back(b);
        }
    }
    for (int n = 0; n < nodes; ++n) {
        if (!placed[n]) {
            places[n] = beside(middle);
        }
    }
    places.push_back(middle);
    return places;
}

}  // namespace

std::vector<engine::NodePosition> LaidOut(const engine::Graph& graph) {
    const int nodes = graph.NodeCount();
    const bool any_known =
        std::any_of(graph.positions.begin(), graph.positions.end(),
                    [](const engine::NodePosition& place) { return place.Known(); });
    const bool all_known =
        static_cast<int>(graph.positions.size()) == nodes &&
        std::all_of(graph.positions.begin(), graph.positions.end(),
                    [](const engine::NodePosition& place) { return place.Known(); });
    if (all_known) {
        return graph.positions;
    }
    if (nodes == 0) {
        return {};
    }
    const double units_per_point = any_known ? UnitsPerPoint(graph) : 1 / kPointsPerUnit;
    const char* engine_name = any_known || nodes <= kMostNeatoNodes ? "neato" : "sfdp";

    const std::lock_guard<std::mutex> guard(GraphvizLock());
    Agraph_t* g = agopen(const_cast<char*>("network"), Agstrictundirected, nullptr);
    // The same seed every time, so that the same network is drawn the same way.
    Set(g, "start", "1");
    const std::vector<engine::NodePosition> start =
        any_known ? StartingPlaces(graph) : std::vector<engine::NodePosition>{};
    std::vector<Agnode_t*> agnodes(nodes);
    char name[32];
    for (int n = 0; n < nodes; ++n) {
        std::snprintf(name, sizeof name, "%d", n);
        agnodes[n] = agnode(g, name, 1);
        if (any_known) {
            // Around the pinned nodes' middle, where doubles keep their digits; the others
            // start beside their placed neighbours, so that the layout need only settle them.
            char pos[96];
            std::snprintf(pos, sizeof pos, "%.17g,%.17g%s",
                          (start[n].x - start.back().x) / units_per_point,
                          (start[n].y - start.back().y) / units_per_point,
                          graph.positions[n].Known() ? "!" : "");
            Set(agnodes[n], "pos", pos);
        }
    }
    if (any_known) {
        // Pinned places are points already, and stay where they are put rather than the whole
        // drawing moved to the origin.
        Set(g, "inputscale", "72");
        Set(g, "notranslate", "true");
    }
    for (const engine::GraphLink& link : graph.links) {
        agedge(g, agnodes[link.from], agnodes[link.to], nullptr, 1);
    }
    std::vector<engine::NodePosition> places;
    // Some layouts draw from the C library's generators, whatever "start" says.
    std::srand(1);
    srand48(1);
    if (gvLayout(Context(), g, engine_name) == 0) {
        places.resize(nodes);
        for (int n = 0; n < nodes; ++n) {
            const pointf at = ND_coord(agnodes[n]);
            places[n] = {at.x * units_per_point, at.y * units_per_point};
        }
        gvFreeLayout(Context(), g);
    }
    agclose(g);
    if (places.empty()) {
        return OnACircle(graph);
    }
    if (any_known) {
        // Graphviz moves the whole drawing, pinned nodes too, to its own origin: moved back by
        // the pinned nodes' mean shift, and those put exactly where they were.
        double dx = 0;
        double dy = 0;
        int pinned = 0;
        for (int n = 0; n < nodes; ++n) {
            if (graph.positions[n].Known()) {
                dx += places[n].x - graph.positions[n].x;
                dy += places[n].y - graph.positions[n].y;
                ++pinned;
            }
        }
        for (int n = 0; n < nodes; ++n) {
            places[n] =
                graph.positions[n].Known()
                    ? graph.positions[n]
                    : engine::NodePosition{places[n].x - dx / pinned, places[n].y - dy / pinned};
        }
    } else {
        // sfdp's links come out shorter than neato's: both are brought to about one unit.
        std::vector<double> lengths;
        for (const engine::GraphLink& link : graph.links) {
            lengths.push_back(std::hypot(places[link.from].x - places[link.to].x,
                                         places[link.from].y - places[link.to].y));
        }
        const double median = Median(lengths);
        if (median > 0) {
            for (engine::NodePosition& place : places) {
                place = {place.x / median, place.y / median};
            }
        }
    }
    return places;
}
