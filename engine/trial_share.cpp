// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/trial_share.h"

#include <algorithm>
#include <cmath>

namespace engine {

ShareInterval WilsonInterval(int successes, int n, double z) {
    const double trials = n;
    const double share = successes / trials;
    const double z2 = z * z;
    const double scale = 1 + z2 / trials;
    const double centre = (share + z2 / (2 * trials)) / scale;
    const double half =
        z / scale * std::sqrt(share * (1 - share) / trials + z2 / (4 * trials * trials));
    // Rounding may carry the ends of the interval of all or no successes a few units past the
    // share it must reach.
    return {share, std::clamp(centre - half, 0.0, share), std::clamp(centre + half, share, 1.0)};
}

int TrialsConnectedAt(const double times[], int n, double t) {
    return static_cast<int>(std::count_if(times, times + n, [t](double time) { return time > t; }));
}

ShareInterval TrialShareAt(const double times[], int n, double t) {
    return WilsonInterval(TrialsConnectedAt(times, n, t), n);
}

}  // namespace engine
