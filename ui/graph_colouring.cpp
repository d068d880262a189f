// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/graph_colouring.h"

#include <algorithm>

namespace {

// The flag of `element` in the node or the link list, or null where its index is none of them.
template <typename T>
T* Entry(std::vector<T>& nodes, std::vector<T>& links, const engine::FailureElement& element) {
    std::vector<T>& list = element.kind == engine::kNodeElement ? nodes : links;
    return element.index >= 0 && static_cast<std::size_t>(element.index) < list.size()
               ? &list[static_cast<std::size_t>(element.index)]
               : nullptr;
}

}  // namespace

GraphColouring GraphColouringOf(const engine::ReliabilityAnalysis& analysis, int nodes, int links) {
    GraphColouring c;
    c.node_scale.assign(static_cast<std::size_t>(nodes), -1.0);
    c.link_scale.assign(static_cast<std::size_t>(links), -1.0);
    c.node_single.assign(static_cast<std::size_t>(nodes), 0);
    c.link_single.assign(static_cast<std::size_t>(links), 0);
    c.node_highlighted.assign(static_cast<std::size_t>(nodes), 0);
    c.link_highlighted.assign(static_cast<std::size_t>(links), 0);
    for (const engine::ElementImportance& e : analysis.elements) {
        c.top = std::max(c.top, e.criticality);
    }
    for (const engine::ElementImportance& e : analysis.elements) {
        // With every criticality 0 (at t = 0, say) the whole network sits at the bottom.
        if (double* scale = Entry(c.node_scale, c.link_scale, e.element)) {
            *scale = c.top > 0 ? e.criticality / c.top : 0.0;
        }
        if (char* single = Entry(c.node_single, c.link_single, e.element)) {
            *single = e.single_point ? 1 : 0;
        }
    }
    // Without the exact part the elements are missing, but the cuts of one still tell.
    for (const engine::CutSet& cut : analysis.cuts) {
        if (cut.elements.size() == 1) {
            if (char* single = Entry(c.node_single, c.link_single, cut.elements.front())) {
                *single = 1;
            }
        }
    }
    return c;
}

void Highlight(GraphColouring& colouring, const engine::FailureElement& element) {
    if (char* flag = Entry(colouring.node_highlighted, colouring.link_highlighted, element)) {
        *flag = 1;
    }
}
