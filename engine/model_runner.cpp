// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/model_runner.h"

namespace engine {

// Default-initialised, not value-initialised: zeroing the storage would map every page of it.
ModelRunner::ModelRunner(unsigned seed) : random_(seed), scratch_(new RunScratch) {}

// The names below are bound in this file, right after the runner they name is made.
ModelRunner process_runner;
PathSearch& path_search = process_runner.Search();
RunScratch& run_scratch = process_runner.Scratch();
Random& process_random = process_runner.Generator();

void SeedRandom(unsigned seed) {
    process_runner.Seed(seed);
}

unsigned long long RandomDrawCount() {
    return process_random.Draws();
}

}  // namespace engine
