// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/diagram_source.h"

#include <vector>

namespace engine {

ExactLeftOut LeftOutOf(DiagramStop stop) {
    switch (stop) {
        case DiagramStop::Off:
            return ExactLeftOut::Off;
        case DiagramStop::Memory:
            return ExactLeftOut::Memory;
        case DiagramStop::Nodes:
            return ExactLeftOut::Nodes;
        case DiagramStop::TooWide:
            return ExactLeftOut::TooWide;
        case DiagramStop::OneWay:
            return ExactLeftOut::OneWay;
        case DiagramStop::None:
            break;
    }
    return ExactLeftOut::NoMethod;
}

std::optional<ExactLeftOut> DiagramSource::LeftOut() const {
    if (exact_.Exact()) {
        return std::nullopt;
    }
    return LeftOutOf(exact_.Stop());
}

void DiagramSource::ReliabilityAt(const double times[], int n, double out[]) const {
    std::vector<double> unreliability(static_cast<std::size_t>(n));
    exact_.AtTimes(times, n, out, unreliability.data());
}

}  // namespace engine
