// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis of a connection on arbitrary tables, ends, times and cut orders. Refusing them
// with a SettingsError is fine; anything else (another exception, a crash, a sanitizer report, a
// hang) is a fault, and so is an analysis whose values are impossible: a chance outside [0, 1],
// an element whose failure raises the reliability or the mean or whose repair lowers them, a cut
// that leaves a path or holds an element it can spare, a single point of failure missing from
// the cuts, or a suggested link that shortens the mean. Values that are equal in exact
// arithmetic may differ by rounding, about 1e-12 of their size; bounds may not, by a single
// step: every chance and criticality lies within [0, 1] and the reliability with an element
// failed, R(t) and the reliability with it perfect come in that order, exactly, and a time of
// -0 is analysed and given back as 0.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/failure_elements.h"
#include "engine/network.h"
#include "engine/path_search.h"
#include "engine/reliability_analysis.h"
#include "engine/run_settings.h"
#include "engine/simple_paths.h"
#include "fuzzed_network.h"

namespace {

using engine::kNodes;

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "fault: %s\n", what);
    std::abort();
}

struct Input {
    int matrix[kNodes][kNodes];
    double node_rates[kNodes];
    double link_rate;
    int start, end, max_cut_order;
    double t;
};

// Times from 0 to far beyond any mean, mostly where the chances are neither 0 nor 1.
double Time(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0:
            return in.ConsumeBool() ? -0.0 : 0.0;
        case 1:
            return fuzzed::AnyRate(in);
        case 2:
        case 3:
            return std::pow(10.0, in.ConsumeFloatingPointInRange(-15.0, 15.0));
        default:
            return in.ConsumeFloatingPointInRange(0.0, 1e5);
    }
}

// What an analysis accepts comes first, so that short inputs already reach it.
Input Read(FuzzedDataProvider& in) {
    Input input{};
    const bool odd_settings = in.ConsumeIntegralInRange(0, 7) == 7;
    input.start =
        odd_settings ? in.ConsumeIntegralInRange(-1, 10) : in.ConsumeIntegralInRange(0, 9);
    input.end = odd_settings ? in.ConsumeIntegralInRange(-1, 10) : in.ConsumeIntegralInRange(0, 9);
    input.max_cut_order =
        odd_settings ? in.ConsumeIntegralInRange(-1, 6) : in.ConsumeIntegralInRange(1, 4);
    input.t = Time(in);
    for (double& rate : input.node_rates) {
        rate = fuzzed::Rate(in);
    }
    input.link_rate = fuzzed::Rate(in);
    fuzzed::ReadMatrix(in, input.matrix);
    return input;
}

// The work of an analysis grows with the link elements times 3 to the number of nodes between
// the ends, the steps of the counting: inputs stay far below the complete network's, which the
// engine's tests cover, so that each takes a few milliseconds even instrumented.
bool Cheap(const Input& input) {
    if (input.start < 0 || input.start >= kNodes || input.end < 0 || input.end >= kNodes) {
        return true;
    }
    bool connected = false;
    const unsigned between = engine::NodesBetween(input.matrix, input.start, input.end, connected);
    const unsigned nodes = between | 1u << input.start | 1u << input.end;
    int links = 0;
    for (int j = 1; j < kNodes; ++j) {
        for (int k = 0; k < j; ++k) {
            links += engine::HasLinkElement(input.matrix, j, k) && (nodes >> j & 1u) != 0 &&
                             (nodes >> k & 1u) != 0
                         ? 1
                         : 0;
        }
    }
    constexpr double kMostSteps = 2e4;
    return (links + 1) * std::pow(3.0, std::popcount(between)) <= kMostSteps;
}

// a <= b but for rounding; b may be +infinity.
bool AtMost(double a, double b) {
    constexpr double kRounding = 1e-12;
    constexpr double kTiny = 1e-300;  // below it a chance keeps no relative digits
    return a <= b || a - b <= kRounding * std::abs(b) + kTiny;
}

bool Chance(double p) {
    return p >= 0 && p <= 1;
}

// Whether a path is left once every element of `failed` has failed.
bool Connects(const Input& input, const std::vector<engine::FailureElement>& failed) {
    int matrix[kNodes][kNodes];
    std::memcpy(matrix, input.matrix, sizeof matrix);
    for (const engine::FailureElement& element : failed) {
        const engine::ElementCut cut = engine::CutOf(element);
        for (int a = 0; a < kNodes; ++a) {
            for (int b = 0; b < kNodes; ++b) {
                if ((cut.keep[a] >> b & 1u) == 0) {
                    matrix[a][b] = 0;
                }
            }
        }
    }
    return engine::PathExists(matrix, input.start, input.end);
}

bool SameElement(const engine::FailureElement& a, const engine::FailureElement& b) {
    return a.kind == b.kind && a.j == b.j && a.k == b.k;
}

void CheckElements(const Input& input, const engine::ReliabilityAnalysis& analysis) {
    for (const engine::ElementImportance& e : analysis.elements) {
        const double rate = e.element.kind == engine::kNodeElement ? input.node_rates[e.element.j]
                                                                   : input.link_rate;
        if (e.element.rate != rate) {
            Fault("an element at a rate not its own");
        }
        if (!Chance(e.reliability_if_perfect) || !Chance(e.reliability_if_failed)) {
            Fault("a reliability with or without an element outside [0, 1]");
        }
        if (!(e.reliability_if_failed <= analysis.reliability) ||
            !(analysis.reliability <= e.reliability_if_perfect)) {
            Fault("not reliability_if_failed <= R(t) <= reliability_if_perfect");
        }
        if (!Chance(e.birnbaum) ||
            std::abs(e.birnbaum - (e.reliability_if_perfect - e.reliability_if_failed)) > 1e-12) {
            Fault("Birnbaum importance outside [0, 1] or not the difference");
        }
        if (!Chance(e.criticality) ||
            ((e.element.rate == 0 || input.t == 0) && e.criticality != 0)) {
            Fault("criticality outside [0, 1], or not 0 for what cannot have failed");
        }
        if (!(e.mttf_if_failed >= 0) || !AtMost(e.mttf_if_failed, analysis.mttf) ||
            !AtMost(analysis.mttf, e.mttf_if_perfect)) {
            Fault("not mttf_if_failed <= mttf <= mttf_if_perfect");
        }
        // An element whose loss alone leaves no path: a cut of its own, if it can fail.
        const bool single = !Connects(input, {e.element});
        if (single != (e.mttf_if_failed == 0) || (single && e.reliability_if_failed != 0)) {
            Fault("the loss of an element leaves no path, but its values say otherwise");
        }
        const bool listed =
            std::any_of(analysis.cuts.begin(), analysis.cuts.end(), [&](const engine::CutSet& cut) {
                return cut.elements.size() == 1 && SameElement(cut.elements[0], e.element);
            });
        if (listed != (single && e.element.rate > 0)) {
            Fault("a single point of failure missing from the cuts, or one too many");
        }
    }
}

void CheckCuts(const Input& input, const engine::ReliabilityAnalysis& analysis) {
    for (std::size_t i = 0; i < analysis.cuts.size(); ++i) {
        const engine::CutSet& cut = analysis.cuts[i];
        const std::size_t size = cut.elements.size();
        if (size < 1 || static_cast<int>(size) > input.max_cut_order) {
            Fault("a cut of a size not asked for");
        }
        double chance = 1;
        for (const engine::FailureElement& element : cut.elements) {
            if (!(element.rate > 0)) {
                Fault("a cut holds an element that cannot fail");
            }
            chance *= -std::expm1(-element.rate * input.t);
        }
        if (!Chance(cut.probability) || std::abs(cut.probability - chance) > 1e-12 * chance) {
            Fault("a cut's chance outside [0, 1] or not the product of its elements'");
        }
        if (Connects(input, cut.elements)) {
            Fault("a cut leaves a path");
        }
        for (std::size_t spared = 0; spared < size; ++spared) {
            std::vector<engine::FailureElement> rest = cut.elements;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(spared));
            if (!Connects(input, rest)) {
                Fault("a cut is not minimal");
            }
        }
        if (i > 0) {
            const engine::CutSet& before = analysis.cuts[i - 1];
            if (before.elements.size() > size ||
                (before.elements.size() == size && before.probability < cut.probability)) {
                Fault("cuts out of order");
            }
        }
    }
}

void CheckLinks(const Input& input, const engine::ReliabilityAnalysis& analysis) {
    std::size_t pairs = 0;
    for (int j = 1; j < kNodes; ++j) {
        for (int k = 0; k < j; ++k) {
            pairs += input.matrix[j][k] != 1 && input.matrix[k][j] != 1 ? 1 : 0;
        }
    }
    if (analysis.links.size() != pairs) {
        Fault("not one suggestion for every pair without a link");
    }
    for (std::size_t i = 0; i < analysis.links.size(); ++i) {
        const engine::LinkSuggestion& link = analysis.links[i];
        if (link.j <= link.k || link.k < 0 || link.j >= kNodes ||
            input.matrix[link.j][link.k] == 1 || input.matrix[link.k][link.j] == 1) {
            Fault("a suggestion for a pair that is no pair or has a link");
        }
        if (!AtMost(analysis.mttf, link.mttf)) {
            Fault("a suggested link lowers the mean");
        }
        if (i > 0 && analysis.links[i - 1].mttf < link.mttf) {
            Fault("suggestions out of order");
        }
        // Exactly, with no rounding allowed: a link added never makes R(t) smaller.
        if (!(link.reliability >= analysis.reliability) || !(link.reliability <= 1)) {
            Fault("not R(t) <= R(t) with a suggested link <= 1");
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const Input input = Read(in);
    if (!Cheap(input)) {
        return -1;  // keep it out of the corpus
    }
    engine::ReliabilityAnalysis analysis;
    try {
        analysis = engine::AnalyseReliability(input.matrix, input.node_rates, input.link_rate,
                                              input.start, input.end, input.t, input.max_cut_order);
    } catch (const engine::SettingsError&) {
        return 0;
    }
    if (analysis.t != input.t || std::signbit(analysis.t) || !Chance(analysis.reliability)) {
        Fault("R(t) outside [0, 1], or at another time");
    }
    if (!(analysis.mttf > 0) || !std::isfinite(analysis.mttf)) {
        Fault("a mean that is not positive and finite for a network a run accepts");
    }
    CheckElements(input, analysis);
    CheckCuts(input, analysis);
    CheckLinks(input, analysis);
    return 0;
}
