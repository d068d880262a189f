// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What a modelling run needs beside its network and settings, owned by one object.
#pragma once

#include <memory>

#include "engine/path_search.h"
#include "engine/random.h"
#include "engine/run_scratch.h"

namespace engine {

/// The path-search state, the scratch storage (about 26 MB, on the heap and mapped only where a
/// run writes) and the random generator of runs made one after another. Two runners share
/// nothing, so each may run on a thread of its own; a runner seeded alike repeats the same run
/// to the bit.
class ModelRunner {
  public:
    explicit ModelRunner(unsigned seed = 1);
    ModelRunner(const ModelRunner&) = delete;
    ModelRunner& operator=(const ModelRunner&) = delete;

    void Seed(unsigned seed) { random_.Seed(seed); }

    PathSearch& Search() { return search_; }
    Random& Generator() { return random_; }
    RunScratch& Scratch() { return *scratch_; }

  private:
    PathSearch search_;
    Random random_;
    std::unique_ptr<RunScratch> scratch_;
};

/// The process's own runner, the window's: path_search, run_scratch and process_random are its
/// parts, and SeedRandom seeds it.
extern ModelRunner process_runner;

}  // namespace engine
