// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/parallel_work.h"

namespace engine {

int CoreCount() {
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace engine
