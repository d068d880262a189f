// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/run_results.h"

namespace files {

RunResults ShownResults(const engine::ModelState& model) {
    RunResults shown;
    shown.Tmin = model.Tmin < 0 ? 0 : model.Tmin;
    shown.Tmax = model.Tmax;
    shown.Tc = model.Tc;
    shown.Tc_ci = model.Tc_ci;
    shown.Texact = model.Texact;
    shown.Trep = model.repair ? model.Trep : 0;
    shown.Kr = model.repair ? model.Kr : 0;
    shown.paths = model.npaths;
    return shown;
}

}  // namespace files
