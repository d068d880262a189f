// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/availability_text.h"

#include <algorithm>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include "cli/short_number.h"
#include "files/analysis_report.h"
#include "files/text_table.h"

namespace cli {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("AvailabilityText", text);
}

const QString kNone = QStringLiteral("—");

QString Shown(const std::optional<double>& value) {
    return value ? ShortNumber(*value) : kNone;
}

// The elements shown: those that weigh the most on the down time.
constexpr std::size_t kElementsShown = 20;

QString Unit(files::TimeUnit unit) {
    switch (unit) {
        case files::TimeUnit::Hour:
            return Tr(QT_TRANSLATE_NOOP("AvailabilityText", "h"));
        case files::TimeUnit::Day:
            return Tr(QT_TRANSLATE_NOOP("AvailabilityText", "days"));
        case files::TimeUnit::Year:
            return Tr(QT_TRANSLATE_NOOP("AvailabilityText", "years"));
        case files::TimeUnit::None:
            break;
    }
    return {};
}

QString NodeShown(const files::AvailabilityReport& r, int node) {
    return node < r.names.size() && !r.names[node].isEmpty() ? r.names[node]
                                                             : QString::number(node);
}

QString ElementShown(const files::AvailabilityReport& r, const engine::FailureElement& e) {
    if (e.kind == engine::kLinkElement) {
        return Tr(QT_TRANSLATE_NOOP("AvailabilityText", "link %1-%2"))
            .arg(NodeShown(r, e.j), NodeShown(r, e.k));
    }
    return Tr(QT_TRANSLATE_NOOP("AvailabilityText", "node %1")).arg(NodeShown(r, e.j));
}

// A named value with what is said of it, a unit or how it was found.
struct NotedValue {
    QString name;
    QString value;
    QString note = {};
};

// The values in line, as in every table of numbers, each note after its value: a long one
// leaves the column of values as it is.
QString NotedTable(const std::vector<NotedValue>& rows) {
    std::vector<QStringList> cells;
    for (const NotedValue& row : rows) {
        cells.push_back({row.name, row.value});
    }
    const QStringList lines = files::NumberTable(cells).split(QLatin1Char('\n'));
    QString out;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += lines[static_cast<qsizetype>(i)];
        if (!rows[i].note.isEmpty()) {
            out += QStringLiteral("  ") + rows[i].note;
        }
        out += QLatin1Char('\n');
    }
    return out;
}

}  // namespace

QString AvailabilityText(const files::AvailabilityReport& r) {
    QString out = Tr(QT_TRANSLATE_NOOP("AvailabilityText",
                                       "Availability with every element repaired on its own, "
                                       "exactly"));
    if (!r.terminals.empty()) {
        QStringList terminals;
        for (int terminal : r.terminals) {
            terminals.push_back(NodeShown(r, terminal));
        }
        out += Tr(QT_TRANSLATE_NOOP("AvailabilityText", ", among %1"))
                   .arg(terminals.join(QStringLiteral(", ")));
    }
    out += QLatin1Char('\n');
    if (r.diagram_left_out) {
        out += Tr(QT_TRANSLATE_NOOP("AvailabilityText", "No exact values: %1."))
                   .arg(files::ExactLeftOutText(*r.diagram_left_out)) +
               QLatin1Char('\n');
    }
    const bool made = !r.diagram_left_out;
    const auto known = [made](double value) {
        return made ? std::optional<double>(value) : std::nullopt;
    };
    const QString mttff_method = r.mttff_method == files::MttffMethod::MarkovChain
                                     ? Tr(QT_TRANSLATE_NOOP("AvailabilityText", "Markov chain"))
                                     : Tr(QT_TRANSLATE_NOOP("AvailabilityText", "trials: %1"))
                                           .arg(files::MttffMethodNote(r));
    std::vector<NotedValue> rows = {
        {Tr(QT_TRANSLATE_NOOP("AvailabilityText", "repair rate of the others")),
         ShortNumber(r.element_repair_rate)},
    };
    if (r.seed) {
        rows.push_back(
            {Tr(QT_TRANSLATE_NOOP("AvailabilityText", "seed")), QString::number(*r.seed)});
    }
    rows.insert(rows.end(), {
                                {QStringLiteral("A"), Shown(known(r.steady.availability))},
                                {QStringLiteral("U"), Shown(known(r.steady.unavailability))},
                                {Tr(QT_TRANSLATE_NOOP("AvailabilityText", "failure frequency")),
                                 Shown(known(r.steady.failure_frequency))},
                                {Tr(QT_TRANSLATE_NOOP("AvailabilityText", "mean up time")),
                                 Shown(made ? r.steady.mean_up_time : std::nullopt)},
                                {Tr(QT_TRANSLATE_NOOP("AvailabilityText", "mean down time")),
                                 Shown(made ? r.steady.mean_down_time : std::nullopt)},
                                {QStringLiteral("MTTFF"), Shown(r.mttff),
                                 QLatin1Char('(') + mttff_method + QLatin1Char(')')},
                            });
    if (const auto downtime = files::DowntimePerYear(r)) {
        rows.push_back({Tr(QT_TRANSLATE_NOOP("AvailabilityText", "down time per year")),
                        ShortNumber(*downtime), Unit(r.time_unit)});
    }
    out += NotedTable(rows);

    if (made && !r.steady.elements.empty()) {
        std::vector<engine::ElementAvailability> elements = r.steady.elements;
        std::stable_sort(elements.begin(), elements.end(), [](const auto& a, const auto& b) {
            return a.downtime_share > b.downtime_share;
        });
        const std::size_t shown = std::min(elements.size(), kElementsShown);
        out += QLatin1Char('\n') +
               Tr(QT_TRANSLATE_NOOP("AvailabilityText",
                                    "Elements, the largest share of the down time first (%1 of "
                                    "%2):"))
                   .arg(shown)
                   .arg(elements.size()) +
               QLatin1Char('\n');
        std::vector<QStringList> table = {
            {Tr(QT_TRANSLATE_NOOP("AvailabilityText", "element")),
             Tr(QT_TRANSLATE_NOOP("AvailabilityText", "failure rate")),
             Tr(QT_TRANSLATE_NOOP("AvailabilityText", "repair rate")),
             Tr(QT_TRANSLATE_NOOP("AvailabilityText", "importance")),
             Tr(QT_TRANSLATE_NOOP("AvailabilityText", "down time share")),
             Tr(QT_TRANSLATE_NOOP("AvailabilityText", "failure share"))}};
        for (std::size_t i = 0; i < shown; ++i) {
            const engine::ElementAvailability& e = elements[i];
            table.push_back({ElementShown(r, e.element), ShortNumber(e.element.rate),
                             ShortNumber(e.repair_rate), ShortNumber(e.importance),
                             ShortNumber(e.downtime_share), ShortNumber(e.failure_share)});
        }
        out += files::NumberTable(table);
    }

    if (r.trials) {
        out += QLatin1Char('\n') +
               Tr(QT_TRANSLATE_NOOP("AvailabilityText",
                                    "Trials: %1 histories over %2, with 95 % intervals:"))
                   .arg(r.trials->histories)
                   .arg(ShortNumber(r.trials->horizon)) +
               QLatin1Char('\n');
        const auto row = [](const QString& name,
                            const std::optional<engine::IntervalEstimate>& estimate) {
            return estimate ? QStringList{name, ShortNumber(estimate->value),
                                          ShortNumber(estimate->low), ShortNumber(estimate->high)}
                            : QStringList{name, kNone, kNone, kNone};
        };
        out += files::NumberTable(
            {{QString(), Tr(QT_TRANSLATE_NOOP("AvailabilityText", "value")),
              Tr(QT_TRANSLATE_NOOP("AvailabilityText", "low")),
              Tr(QT_TRANSLATE_NOOP("AvailabilityText", "high"))},
             row(QStringLiteral("A"), r.trials->availability),
             row(Tr(QT_TRANSLATE_NOOP("AvailabilityText", "failure frequency")),
                 r.trials->failure_frequency),
             row(Tr(QT_TRANSLATE_NOOP("AvailabilityText", "mean up time")), r.trials->mean_up_time),
             row(Tr(QT_TRANSLATE_NOOP("AvailabilityText", "mean down time")),
                 r.trials->mean_down_time),
             row(QStringLiteral("MTTFF"), r.trials->mttff)});
        if (r.trials->censored > 0) {
            out += Tr(QT_TRANSLATE_NOOP("AvailabilityText",
                                        "%1 histories never parted within the horizon; the MTTFF "
                                        "by trials leaves them out."))
                       .arg(r.trials->censored) +
                   QLatin1Char('\n');
        }
    }
    if (!r.times.empty()) {
        out += QLatin1Char('\n') +
               Tr(QT_TRANSLATE_NOOP("AvailabilityText", "A(t): %1 points")).arg(r.times.size()) +
               QLatin1Char('\n');
        std::vector<QStringList> points = {
            {Tr(QT_TRANSLATE_NOOP("AvailabilityText", "time")), QStringLiteral("A(t)")}};
        for (std::size_t i = 0; i < r.times.size(); ++i) {
            points.push_back({ShortNumber(r.times[i]), ShortNumber(r.availability_at[i])});
        }
        out += files::NumberTable(points);
    }
    return out;
}

}  // namespace cli
