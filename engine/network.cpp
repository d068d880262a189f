// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/network.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace engine {

namespace {

// Each link stands here once; DefaultNetwork writes it in both directions.
constexpr int kDefaultLinks[][2] = {{0, 1}, {1, 2}, {2, 3}, {2, 6}, {2, 8},
                                    {3, 4}, {4, 5}, {6, 7}, {8, 9}};
constexpr double kDefaultNodeRates[kNodes] = {6.77718e-05, 6.64203e-05, 7.14221e-05, 7.27992e-05,
                                              8.6483e-05,  6.0123e-05,  8.45783e-05, 5.78592e-05,
                                              6.51966e-05, 3.72877e-05};
constexpr double kDefaultLinkRate = 2e-07;

// Copies the leading rows that may differ; rows past both extents are -1 in both tables.
void CopyRows(const int (*from)[kNodes], int from_extent, int (*to)[kNodes], int& to_extent) {
    // The larger extent also covers rows the target used and the source did not. With extents 3
    // and 7, seven rows are copied, so rows 3 to 6 of the target become -1 instead of keeping old
    // paths.
    const int rows = std::max(from_extent, to_extent);
    std::memcpy(to, from, sizeof(int) * kNodes * static_cast<std::size_t>(rows));
    to_extent = from_extent;
}

}  // namespace

Network DefaultNetwork() {
    Network network;
    for (const auto& link : kDefaultLinks) {
        // A cell allows a step one way only, so a two-way link needs both.
        network.links[link[0]][link[1]] = 1;
        network.links[link[1]][link[0]] = 1;
    }
    std::copy(std::begin(kDefaultNodeRates), std::end(kDefaultNodeRates), network.node_rates);
    network.link_rate = kDefaultLinkRate;
    return network;
}

// The program starts with the default network; nothing reads the tables before main.
Network process_network = DefaultNetwork();
// These names refer to the arrays inside process_network, so an edit through either is seen by
// both.
int (&connectivity)[kNodes][kNodes] = process_network.links;
double (&jfr)[kNodes] = process_network.node_rates;
double& frtie = process_network.link_rate;

void ResetNetworkTables() {
    // Assigning in place keeps the three references bound to the live tables.
    process_network = DefaultNetwork();
}

void SavePathTable(ModelState& model) {
    CopyRows(model.paths, model.paths_extent, model.saved_paths, model.saved_paths_extent);
}

// Needs an earlier SavePathTable: in a fresh state the saved table is all 0, with no -1 row to end
// it.
void RestorePathTable(ModelState& model) {
    CopyRows(model.saved_paths, model.saved_paths_extent, model.paths, model.paths_extent);
}

}  // namespace engine
