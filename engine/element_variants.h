// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The exact reliability of a connection once one of its elements never fails, and once it has
/// failed from the start, for every element at once, and the mean time to disconnection of each:
/// the variants share the exact method's counts instead of each counting its network anew.
#pragma once

#include <vector>

#include "engine/connecting_counts.h"
#include "engine/exact_reliability.h"
#include "engine/link_polynomials.h"
#include "engine/network.h"

namespace engine {

/// The chance that the connection holds at a time and that it is lost, each summed from its
/// own states, so that the smaller keeps its digits.
struct Chances {
    double reliability = 0;
    double unreliability = 1;
};

/// The elements are the nodes on some path between the ends and the link elements among them,
/// as ExactReliability reads the network. A node at rate 0 never fails unless made to; a link
/// element made perfect or failed is taken out of the shared link rate: the connecting sets of
/// links that hold it are all of them less those of the network without it, in whole numbers.
class ElementVariants {
  public:
    /// The network must be one a run accepts between `start` and `end` (CheckModellableNetwork).
    /// The links' variants are counted on up to `threads` threads; the variants are the same for
    /// any number.
    ElementVariants(const int matrix[kNodes][kNodes], const double node_rates[kNodes],
                    double link_rate, int start, int end, int threads = 1);

    /// The variant of node `node`, or of the link element of the pair j > k; -1 for none.
    int NodeVariant(int node) const;
    int LinkVariant(int j, int k) const;

    struct AtTime {
        Chances whole;
        std::vector<Chances> perfect;  ///< by variant
        std::vector<Chances> failed;
    };
    /// Every chance at time `t` >= 0, in full: no term left out. Each is within [0, 1], and a
    /// variant's perfect chance of the connection is no lower than the whole network's, its
    /// failed one no higher, to the last digit (and the other way round for the losses).
    AtTime At(double t) const;

    /// The exact mean time to disconnection of the whole network, as ExactReliability gives it.
    double Mttf() const { return exact_.Mttf(); }
    /// The time scale of the integrals, the exact method's, so that they take its points: the
    /// mean time to the first failure of anything.
    double TimeScale() const { return exact_.TimeScale(); }
    /// The means by variant, on the points of one integral: +infinity where a perfect element
    /// leaves a path on which nothing can fail, 0 where the loss of one leaves no path.
    void Mttfs(std::vector<double>& perfect, std::vector<double>& failed) const;

  private:
    // One polynomial of a link's variant for a set of working middle nodes: the counts over the
    // `degree` links but that one, with it working or failed.
    struct Column {
        int degree;
        LinkCounts counts;
    };
    // The columns of the whole network's polynomials, the exact method's, for every set of
    // middle nodes, and the polynomials of the variants.
    struct Tables {
        std::vector<int> whole_column;  // by set of middle nodes; -1 where it is 0
        LinkPolynomials variants;
        std::vector<int> variant_column;  // by the index of a Column; -1 where it is 0
    };
    // Each set's polynomial evaluated at t, then for the variants.
    struct Values {
        std::vector<double> whole;
        std::vector<double> variants;
    };

    Tables MakeTables() const;
    void Evaluate(double t, bool trim, Values& values) const;
    // The chances of a loss instead, from the counts of the sets of links that do not connect.
    void EvaluateLosing(double t, Values& values) const;
    // Sums the chance of every variant, of the connection or (`unreliability`) of its loss.
    void Aggregate(const Values& values, double t, bool unreliability, double whole[],
                   double perfect[], double failed[]) const;
    bool PathWithout(int variant) const;
    bool LastingPathWith(int variant) const;
    int Variants() const { return network_.Nodes() + network_.links; }

    // Before exact_, which is made from them.
    LocalNetwork network_;
    ConnectingCounts counts_;
    ExactReliability exact_;
    double rate_[kNodes] = {};
    double link_rate_ = 0;
    std::vector<Column> columns_;
    // By link, then set of middle nodes: the Column of its variant without it and with it, or
    // -1 where the link lies outside the set.
    std::vector<int> minus_;
    std::vector<int> plus_;
    Tables reliability_;
};

}  // namespace engine
