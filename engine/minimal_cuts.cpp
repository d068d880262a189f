// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/minimal_cuts.h"

#include "engine/path_search.h"

namespace engine {

namespace {

struct Search {
    int start = 0;
    int end = 0;
    int max_order = 0;
    unsigned arcs[kNodes] = {};
    std::vector<ElementCut> cuts;  // what each element's failure keeps
    std::vector<int> failing;      // the elements that can fail, in the list's order
    std::vector<int> chosen;
    std::vector<std::vector<int>> found;

    // Whether a path is left once all the chosen but `spared` and `also` have failed.
    bool Connects(std::size_t spared, int also) const {
        unsigned left[kNodes];
        for (int a = 0; a < kNodes; ++a) {
            left[a] = arcs[a] & cuts[also].keep[a];
        }
        for (std::size_t c = 0; c < chosen.size(); ++c) {
            if (c != spared) {
                for (int a = 0; a < kNodes; ++a) {
                    left[a] &= cuts[chosen[c]].keep[a];
                }
            }
        }
        return PathExists(left, start, end);
    }

    // Extends the chosen elements, whose failure leaves a path along `left`, by each later
    // element in turn. A set that disconnects is minimal when no element of it can be spared;
    // no larger set holding it can be.
    void Extend(std::size_t from, const unsigned left[kNodes]) {
        for (std::size_t f = from; f < failing.size(); ++f) {
            const int element = failing[f];
            unsigned next[kNodes];
            for (int a = 0; a < kNodes; ++a) {
                next[a] = left[a] & cuts[element].keep[a];
            }
            if (!PathExists(next, start, end)) {
                bool minimal = true;
                for (std::size_t c = 0; c < chosen.size() && minimal; ++c) {
                    minimal = Connects(c, element);
                }
                if (minimal) {
                    found.push_back(chosen);
                    found.back().push_back(element);
                }
            } else if (static_cast<int>(chosen.size()) + 1 < max_order) {
                chosen.push_back(element);
                Extend(f + 1, next);
                chosen.pop_back();
            }
        }
    }
};

}  // namespace

std::vector<std::vector<int>> MinimalCuts(const int matrix[kNodes][kNodes],
                                          const FailureElement elements[], int count, int start,
                                          int end, int max_order) {
    Search search;
    search.start = start;
    search.end = end;
    search.max_order = max_order;
    for (int a = 0; a < kNodes; ++a) {
        search.arcs[a] = NeighbourMask(matrix[a]) & ~(1u << a);
    }
    for (int i = 0; i < count; ++i) {
        search.cuts.push_back(CutOf(elements[i]));
        if (elements[i].rate > 0) {
            search.failing.push_back(i);
        }
    }
    if (max_order >= 1 && PathExists(search.arcs, start, end)) {
        search.Extend(0, search.arcs);
    }
    return std::move(search.found);
}

}  // namespace engine
