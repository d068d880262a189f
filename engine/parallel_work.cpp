// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/parallel_work.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

int CoreCount() {
#if defined(__linux__)
    // The cores this process may run on: a run pinned to one core gains nothing from threads.
    cpu_set_t allowed;
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        return std::max(1, CPU_COUNT(&allowed));
    }
#endif
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace engine
