// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/failure_elements.h"

#include <algorithm>

#include "engine/path_search.h"
#include "engine/simple_paths.h"

namespace engine {

// Lists the nodes and links that can fail between two ends, and works out which arcs the failure
// of one takes away. CutOf describes a failure as masks, where bit b of keep[a] stays set while
// the arc from a to b survives: a node loses its whole row and column, a link both directions of
// its pair. LinkElementCarries and FailRandomElement both read these masks, so the search for a
// path that cannot fail and the random failures agree on what an element carries. The elements
// must be listed, and their rates summed, before FailRandomElement can draw from them.
ElementCut CutOf(const FailureElement& element) {
    ElementCut cut;
    for (unsigned& row : cut.keep) {
        row = ~0u;
    }
    if (element.kind == kNodeElement) {
        for (unsigned& row : cut.keep) {
            row &= ~(1u << element.j);
        }
        cut.keep[element.j] = 0;
    } else {
        cut.keep[element.j] &= ~(1u << element.k);
        cut.keep[element.k] &= ~(1u << element.j);
    }
    return cut;
}

// Asks CutOf whether the pair's link element would remove this arc. With cell [5][2] at 1, the
// arcs 2 to 5 and 5 to 2 are both carried if present; with only [2][5] at 1 there is no element,
// and the arc fails only with its nodes.
bool LinkElementCarries(const int matrix[kNodes][kNodes], int a, int b) {
    const int j = std::max(a, b);
    const int k = std::min(a, b);
    if (a == b || matrix[a][b] != 1 || !HasLinkElement(matrix, j, k)) {
        return false;
    }
    return (CutOf({kLinkElement, j, k, 0}).keep[a] >> b & 1u) == 0;
}

bool HasImmortalPath(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                     double link_rate, int start, int end) {
    unsigned lasting[kNodes] = {};
    for (int a = 0; a < kNodes; ++a) {
        for (int b = 0; b < kNodes; ++b) {
            // Only a rate of exactly 0 counts as never failing; however small, any other rate
            // rules the node out.
            const bool ends_last = node_rates[a] == 0 && node_rates[b] == 0;
            // An arc lasts when both its nodes do and either links never fail or no link element
            // carries it. A path made of such arcs alone cannot be broken.
            if (ends_last && a != b && matrix[a][b] == 1 &&
                (link_rate == 0 || !LinkElementCarries(matrix, a, b))) {
                lasting[a] |= 1u << b;
            }
        }
    }
    return PathExists(lasting, start, end);
}

bool HasImmortalPath(const Network& network, int start, int end) {
    return HasImmortalPath(network.links, network.node_rates, network.link_rate, start, end);
}

// Expects the model's paths to be filled in, with -1 ending both a row and the list of rows. The
// marks in on_path and tie_listed keep out duplicates and stay set afterwards, so a second call on
// the same model with the same paths adds nothing. Three nodes and two links return 5, with
// link_count at 2.
int BuildElementList(const Network& network, ModelState& model, FailureElement elements[],
                     int& link_count) {
    int count = 0;
    link_count = 0;
    // Once every node is listed no later row can add one.
    for (int r = 0; r < kPathRows && model.paths[r][0] != -1 && count < kNodes; ++r) {
        for (int c = 0; c < kNodes && model.paths[r][c] != -1; ++c) {
            const int node = model.paths[r][c];
            if (model.on_path[node] == 0) {
                elements[count++] = {kNodeElement, node, 0, network.node_rates[node]};
                model.on_path[node] = 1;
            }
        }
    }
    // Links come after the nodes because a link counts only when both its nodes are already
    // marked.
    for (int j = 1; j < kNodes; ++j) {
        for (int k = 0; k < j; ++k) {
            if (HasLinkElement(network.links, j, k) && model.on_path[j] == 1 &&
                model.on_path[k] == 1 && model.tie_listed[j][k] == 0) {
                elements[count++] = {kLinkElement, j, k, network.link_rate};
                model.tie_listed[j][k] = 1;
                ++link_count;
            }
        }
    }
    return count;
}

int BuildElementList(ModelState& model, FailureElement elements[], int& link_count) {
    return BuildElementList(process_network, model, elements, link_count);
}

int ListElements(const Network& network, int start, int end, FailureElement elements[]) {
    return ListElements(network.links, network.node_rates, network.link_rate, start, end, elements);
}

// Gives nodes in path order and then links by j and k. It keeps its marks in a local mask, so
// unlike BuildElementList it needs no model and can be repeated freely.
int ListElements(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                 double link_rate, int start, int end, FailureElement elements[]) {
    int nodes[kNodes];
    const int node_count = NodesInPathOrder(matrix, start, end, nodes);
    unsigned on_path = 0;
    int count = 0;
    for (int i = 0; i < node_count; ++i) {
        elements[count++] = {kNodeElement, nodes[i], 0, node_rates[nodes[i]]};
        on_path |= 1u << nodes[i];
    }
    for (int j = 1; j < kNodes; ++j) {
        for (int k = 0; k < j; ++k) {
            if (HasLinkElement(matrix, j, k) && (on_path >> j & 1u) != 0 &&
                (on_path >> k & 1u) != 0) {
                elements[count++] = {kLinkElement, j, k, link_rate};
            }
        }
    }
    return count;
}

void FailRandomElement(Random& random, int matrix[kNodes][kNodes], FailureElement elements[],
                       double& total_rate, int count) {
    if (count <= 0) {
        return;
    }
    // The total must equal the sum of the listed rates, since the choice is weighted by each
    // rate's share of it.
    const int index = ChooseByRate(
        random, [elements](int i) { return elements[i].rate; }, total_rate, count);
    FailureElement& chosen = elements[index];
    const ElementCut cut = CutOf(chosen);
    for (int a = 0; a < kNodes; ++a) {
        for (int b = 0; b < kNodes; ++b) {
            if ((cut.keep[a] >> b & 1u) == 0) {
                matrix[a][b] = 0;
            }
        }
    }
    // The rate is subtracted before it is cleared, or the total would not change. Failing the
    // second of 0.2, 0.3 and 0.5 leaves a total of 0.7. The element keeps its place at rate 0, so
    // indices and count stay valid; links of a failed node keep their own rates and can still be
    // drawn, though their arcs are already gone.
    total_rate -= chosen.rate;
    chosen.rate = 0;
}

void FailRandomElement(int matrix[kNodes][kNodes], FailureElement elements[], double& total_rate,
                       int count) {
    FailRandomElement(process_random, matrix, elements, total_rate, count);
}

}  // namespace engine
