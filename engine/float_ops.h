// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The arithmetic rules every division of a run follows, and truncation to an integer.
#pragma once

#include <cmath>
#include <limits>
#include <stdexcept>

namespace engine {

/// A non-zero number divided by zero.
class DivisionByZeroError : public std::runtime_error {
  public:
    DivisionByZeroError() : std::runtime_error("Floating point division by zero") {}
};

/// a / b, except that a non-zero a over a zero b is an error, and 0 / 0 is not-a-number.
/// Any not-a-number operand gives not-a-number without error.
template <typename Real>
inline Real Divide(Real a, Real b) {
    if (b == 0 && !std::isnan(a)) {
        if (a != 0) {
            throw DivisionByZeroError();
        }
        return std::numeric_limits<Real>::quiet_NaN();
    }
    return a / b;
}

/// Truncates toward zero; not-a-number becomes 0 and values beyond the int range are clamped.
template <typename Real>
inline int TruncToInt(Real v) {
    if (std::isnan(v)) {
        return 0;
    }
    if (v >= static_cast<Real>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (v <= static_cast<Real>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(v);
}

}  // namespace engine
