// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A completed run's results as the program shows them: in the window, its export and the tool.
#pragma once

#include <limits>

#include "engine/network.h"

namespace files {

/// The results of one completed run as they are shown. Tc_ci is the half width of Tc's 95 %
/// interval; Texact is not a number where it does not exist (with repair).
struct RunResults {
    double Tmin = 0;
    double Tmax = 0;
    double Tc = 0;
    double Tc_ci = std::numeric_limits<double>::quiet_NaN();
    double Texact = std::numeric_limits<double>::quiet_NaN();
    double Trep = 0;
    double Kr = 0;
    int paths = 0;
};

/// The results of the run `model` holds, as every view of them shows them: a shortest time
/// below 0 (a draw's wait may come out a hair below 0) as 0, and the repair results only with
/// repair, 0 without, though the trials draw repair times either way.
RunResults ShownResults(const engine::ModelState& model);

}  // namespace files
