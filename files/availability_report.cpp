// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/availability_report.h"

#include <string_view>
#include <utility>

#include <QCoreApplication>

#include "engine/repair_chain.h"
#include "files/analysis_report.h"
#include "files/json_writing.h"
#include "files/number_text.h"

namespace files {

namespace {

QByteArray Value(const std::optional<double>& value) {
    return value ? NumberText(*value) : QByteArray();
}

QByteArray JsonValue(const std::optional<double>& value) {
    return value ? JsonNumber(*value) : QByteArray("null");
}

const char* UpDownCode(engine::UpDownLeftOut why) {
    switch (why) {
        case engine::UpDownLeftOut::NeverParts:
            return "never_parts";
        case engine::UpDownLeftOut::PartsForGood:
            return "parts_for_good";
        case engine::UpDownLeftOut::TooRare:
            return "too_rare";
    }
    return "";
}

QByteArray IndexOf(const engine::FailureElement& e, std::uint8_t kind) {
    return e.kind == kind ? QByteArray::number(e.index) : QByteArray();
}

// The steady state's values a row each, in the order every form lists them.
struct Named {
    const char* name;
    std::optional<double> value;
};

std::vector<Named> SteadyValues(const AvailabilityReport& r) {
    const bool made = !r.diagram_left_out;
    const auto known = [made](double value) {
        return made ? std::optional<double>(value) : std::nullopt;
    };
    return {
        {"availability", known(r.steady.availability)},
        {"unavailability", known(r.steady.unavailability)},
        {"failure_frequency", known(r.steady.failure_frequency)},
        {"mean_up_time", made ? r.steady.mean_up_time : std::nullopt},
        {"mean_down_time", made ? r.steady.mean_down_time : std::nullopt},
        {"mttff", r.mttff},
    };
}

std::vector<std::pair<const char*, std::optional<engine::IntervalEstimate>>> TrialValues(
    const engine::RepairEstimates& t) {
    return {
        {"availability", t.availability},
        {"failure_frequency", t.failure_frequency},
        {"mean_up_time", t.mean_up_time},
        {"mean_down_time", t.mean_down_time},
        {"mttff", t.mttff},
    };
}

}  // namespace

std::optional<double> YearIn(TimeUnit unit) {
    switch (unit) {
        case TimeUnit::Hour:
            return 365.25 * 24;
        case TimeUnit::Day:
            return 365.25;
        case TimeUnit::Year:
            return 1.0;
        case TimeUnit::None:
            break;
    }
    return std::nullopt;
}

std::optional<double> DowntimePerYear(const AvailabilityReport& report) {
    const std::optional<double> year = YearIn(report.time_unit);
    if (!year || report.diagram_left_out) {
        return std::nullopt;
    }
    return report.steady.unavailability * *year;
}

const char* TimeUnitName(TimeUnit unit) {
    switch (unit) {
        case TimeUnit::Hour:
            return "hour";
        case TimeUnit::Day:
            return "day";
        case TimeUnit::Year:
            return "year";
        case TimeUnit::None:
            break;
    }
    return "";
}

const char* MttffMethodName(MttffMethod method) {
    switch (method) {
        case MttffMethod::MarkovChain:
            return "markov_chain";
        case MttffMethod::Trials:
            return "trials";
        case MttffMethod::None:
            break;
    }
    return "none";
}

QString MttffMethodNote(const AvailabilityReport& report) {
    if (report.mttff_method == MttffMethod::MarkovChain) {
        return {};
    }
    return QCoreApplication::translate("Availability",
                                       "значимых элементов %1 — больше %2, которые принимает "
                                       "цепь их состояний")
        .arg(report.mttff_elements)
        .arg(engine::kMostChainElements);
}

QByteArray AvailabilityCsv(const AvailabilityReport& r) {
    QByteArray out = "availability,name,value\n";
    out += "availability,element_repair_rate," + NumberText(r.element_repair_rate) + '\n';
    if (r.time_unit != TimeUnit::None) {
        out += QByteArray("availability,time_unit,") + TimeUnitName(r.time_unit) + '\n';
    }
    if (r.seed) {
        out += "availability,seed," + QByteArray::number(*r.seed) + '\n';
    }
    for (const Named& named : SteadyValues(r)) {
        out += QByteArray("availability,") + named.name + ',' + Value(named.value) + '\n';
    }
    out += QByteArray("availability,mttff_method,") + MttffMethodName(r.mttff_method) + '\n';
    if (const auto downtime = DowntimePerYear(r)) {
        out += "availability,downtime_per_year," + NumberText(*downtime) + '\n';
    }
    out +=
        "elements,element,node_index,link_index,failure_rate,repair_rate,"
        "availability_importance,downtime_share,failure_share\n";
    for (const engine::ElementAvailability& e : r.steady.elements) {
        out += "elements," + ElementName(e.element).toUtf8() + ',' +
               IndexOf(e.element, engine::kNodeElement) + ',' +
               IndexOf(e.element, engine::kLinkElement) + ',' + NumberText(e.element.rate) + ',' +
               NumberText(e.repair_rate) + ',' + NumberText(e.importance) + ',' +
               NumberText(e.downtime_share) + ',' + NumberText(e.failure_share) + '\n';
    }
    if (r.trials) {
        out += "trials,name,value,low,high\n";
        for (const auto& [name, estimate] : TrialValues(*r.trials)) {
            out += QByteArray("trials,") + name + ',';
            if (estimate) {
                out += NumberText(estimate->value) + ',' + NumberText(estimate->low) + ',' +
                       NumberText(estimate->high);
            } else {
                out += ",,";
            }
            out += '\n';
        }
    }
    if (!r.times.empty()) {
        out += "series,name,time,value\n";
        for (std::size_t i = 0; i < r.times.size(); ++i) {
            out += "series,availability," + NumberText(r.times[i]) + ',' +
                   NumberText(r.availability_at[i]) + '\n';
        }
    }
    return out;
}

QByteArray AvailabilityJson(const AvailabilityReport& r) {
    std::vector<std::pair<QByteArray, QByteArray>> members;
    const auto member = [&members](const char* name, const QByteArray& value) {
        members.emplace_back(name, value);
    };
    if (!r.terminals.empty()) {
        QByteArray list = "[";
        for (std::size_t i = 0; i < r.terminals.size(); ++i) {
            list += (i == 0 ? "" : ", ") + QByteArray::number(r.terminals[i]);
        }
        member("terminals", list + ']');
    }
    member("element_repair_rate", JsonNumber(r.element_repair_rate));
    if (r.time_unit != TimeUnit::None) {
        member("time_unit", JsonString(QString::fromLatin1(TimeUnitName(r.time_unit))));
    }
    if (r.seed) {
        member("seed", QByteArray::number(*r.seed));
    }
    if (r.diagram_left_out) {
        member("exact_left_out", JsonString(ExactLeftOutText(*r.diagram_left_out)));
    }
    for (const Named& named : SteadyValues(r)) {
        member(named.name, JsonValue(named.value));
        if (std::string_view(named.name) == "mean_down_time" && !r.diagram_left_out &&
            r.steady.up_down_left_out) {
            member("up_down_left_out",
                   JsonString(QString::fromLatin1(UpDownCode(*r.steady.up_down_left_out))));
        }
    }
    member("mttff_method", JsonString(QString::fromLatin1(MttffMethodName(r.mttff_method))));
    if (r.mttff_method != MttffMethod::MarkovChain) {
        member("mttff_note", JsonString(MttffMethodNote(r)));
    }
    if (r.mttff_method == MttffMethod::Trials) {
        member("mttff_censored", QByteArray::number(r.mttff_censored));
    }
    if (const auto downtime = DowntimePerYear(r)) {
        member("downtime_per_year", JsonNumber(*downtime));
    }
    QByteArray elements = "[";
    for (std::size_t i = 0; i < r.steady.elements.size(); ++i) {
        const engine::ElementAvailability& e = r.steady.elements[i];
        elements += i == 0 ? "\n        {" : ",\n        {";
        elements += "\"element\": " + JsonString(ElementName(e.element));
        elements +=
            e.element.kind == engine::kLinkElement ? ", \"link_index\": " : ", \"node_index\": ";
        elements += QByteArray::number(e.element.index);
        elements += ", \"failure_rate\": " + JsonNumber(e.element.rate);
        elements += ", \"repair_rate\": " + JsonNumber(e.repair_rate);
        elements += ", \"availability_importance\": " + JsonNumber(e.importance);
        elements += ", \"downtime_share\": " + JsonNumber(e.downtime_share);
        elements += ", \"failure_share\": " + JsonNumber(e.failure_share) + '}';
    }
    member("elements", elements + (r.steady.elements.empty() ? "]" : "\n    ]"));
    if (r.trials) {
        QByteArray trials = "{\"histories\": " + QByteArray::number(r.trials->histories) +
                            ", \"horizon\": " + JsonNumber(r.trials->horizon);
        for (const auto& [name, estimate] : TrialValues(*r.trials)) {
            trials += QByteArray(", \"") + name + "\": ";
            trials += estimate ? "{\"value\": " + JsonNumber(estimate->value) +
                                     ", \"low\": " + JsonNumber(estimate->low) +
                                     ", \"high\": " + JsonNumber(estimate->high) + '}'
                               : QByteArray("null");
        }
        member("trials",
               trials + ", \"censored\": " + QByteArray::number(r.trials->censored) + '}');
    }
    if (!r.times.empty()) {
        QByteArray series = "{\"availability\": [";
        for (std::size_t i = 0; i < r.times.size(); ++i) {
            series += (i == 0 ? "\n        [" : ",\n        [") + JsonNumber(r.times[i]) + ", " +
                      JsonNumber(r.availability_at[i]) + ']';
        }
        member("series", series + "\n    ]}");
    }
    QByteArray out = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        out += "    \"" + members[i].first + "\": " + members[i].second +
               (i + 1 < members.size() ? ",\n" : "\n");
    }
    return out + "}\n";
}

}  // namespace files
