// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/run_scratch.h"

namespace engine {

RunScratch run_scratch;

}  // namespace engine
