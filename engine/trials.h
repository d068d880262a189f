/// @file
/// The Monte-Carlo trials of one run and the statistics drawn from them.
#pragma once

#include <stdexcept>

#include "engine/network.h"

namespace engine {

/// A run's settings lie outside what the engine can hold; the message names the field and its
/// allowed range, for the user to read.
class SettingsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Throws SettingsError unless both nodes are 0..9, `ntests` is at most kMaxTrials (any lower
/// value, negative included, runs) and `nbars` lies within 0..kMaxBars.
void CheckRunSettings(int jstart, int jend, int ntests, int nbars);

/// Plays `ntests` life histories of the network, each from the intact network until no path
/// joins `jstart` and `jend`, and writes Tc, Pc, Tmin, Tmax, Trep, Kr and the histogram into
/// `model`. `model.saved_paths` must hold the intact network's paths; on return `paths` equals
/// it again and `work_connectivity` equals `connectivity`. Settings that CheckRunSettings refuses
/// throw before anything is changed.
void RunTrials(ModelState& model, int jstart, int jend, int ntests, int nbars);

}  // namespace engine
