// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The Monte-Carlo trials of one run and the statistics drawn from them.
#pragma once

#include "engine/failure_elements.h"
#include "engine/model_runner.h"
#include "engine/network.h"
#include "engine/run_progress.h"

namespace engine {

/// The elements that can fail on the paths in `model.paths` and the sum of their rates, links
/// first and then nodes by number, as every trial starts from it.
struct TrialElements {
    FailureElement list[kMaxElements] = {};
    int count = 0;
    int links = 0;
    double total_rate = 0;
};

/// Clears `on_path` and `tie_listed`, lists the elements of `network` (BuildElementList) and sums
/// their rates.
void ListTrialElements(const Network& network, ModelState& model, TrialElements& elements);
/// The same on the process's network.
void ListTrialElements(ModelState& model, TrialElements& elements);

/// Plays `ntests` life histories of `network`, each from the intact network until no path
/// joins `jstart` and `jend`, drawing from the runner's generator, and writes Tc, Tc_ci, Pc,
/// Tmin, Tmax, Trep, Kr and the histogram into `model`; the times of the trials stay in the
/// runner's scratch storage. `model.saved_paths` must hold the intact network's paths; on return
/// `paths` equals it again and `work_connectivity` equals the network's links. Settings beyond the
/// storage (nodes outside 0..9, more than kMaxTrials trials, bars outside 0..kMaxBars) throw
/// SettingsError before anything is changed; fewer than one trial runs none. `progress`, when
/// given, hears how far the trials are and may stop them with RunStopped, which leaves every result
/// as it was.
void RunTrials(ModelRunner& runner, const Network& network, ModelState& model, int jstart, int jend,
               int ntests, int nbars, RunProgress* progress = nullptr);
/// The same on the process's network, in the process's runner.
void RunTrials(ModelState& model, int jstart, int jend, int ntests, int nbars,
               RunProgress* progress = nullptr);

/// RunTrials on the elements a run has already listed from the intact network's paths
/// (ListTrialElements) for its own checks, which are then not listed again.
void RunListedTrials(ModelRunner& runner, const Network& network, ModelState& model,
                     const TrialElements& elements, int jstart, int jend, int ntests, int nbars,
                     RunProgress* progress = nullptr);
void RunListedTrials(ModelState& model, const TrialElements& elements, int jstart, int jend,
                     int ntests, int nbars, RunProgress* progress = nullptr);

}  // namespace engine
