// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Polynomials sum_k N_k p^k q^(m - k) with whole coefficients N_k, in the chance p that a link
/// works and q = 1 - p that it has failed, many at once: the chance that a set of links that
/// share one rate connects, for many sets of working nodes.
#pragma once

#include <vector>

#include "engine/connecting_counts.h"

namespace engine {

/// Every term is positive, so no cancellation can eat the digits, however close q comes to 1.
/// The coefficients are kept as doubles in rows of columns, one column a polynomial, so that the
/// evaluation runs over whole vectors.
class LinkPolynomials {
  public:
    /// Column c holds counts[c] over degrees[c] links; the columns are padded with zeros.
    void Assign(const std::vector<const LinkCounts*>& counts, const std::vector<int>& degrees);

    /// The padded number of columns: a multiple of the columns one round of the sum takes.
    int Columns() const { return columns_; }
    int MaxDegree() const { return max_degree_; }

    /// Writes into sums[c] the polynomial of column c divided by base^degree(c), and returns
    /// base: whichever of p and q is larger, so that the sum runs in the ratio of the other to
    /// it, at most 1. With `trim`, rows whose terms together lie below a part in 1e17 of any
    /// polynomial of the largest degree are left out.
    double Sums(double p, double q, bool trim, double sums[]) const;

  private:
    int columns_ = 0;
    int max_degree_ = 0;
    // `rising_` holds N_k at row k and `falling_` N_(m-k), padded with zeros up to max_degree_.
    std::vector<double> rising_;
    std::vector<double> falling_;
};

/// The chance that `degree` links of one rate leave the connection lost, from the counts N_k of
/// the sets of k working links that connect: sum_k (C(m, k) - N_k) p^k q^(m - k), every term
/// positive, so that a chance near 0 keeps its digits where 1 minus the chance of a connection
/// would not.
double LosingChance(const LinkCounts& connecting, int degree, double p, double q);

}  // namespace engine
