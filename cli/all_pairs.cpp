// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/all_pairs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "cli/short_number.h"
#include "engine/exact_reliability.h"
#include "engine/graph_checks.h"
#include "engine/graph_run.h"
#include "engine/model_run.h"
#include "engine/model_runner.h"
#include "engine/pair_means.h"
#include "engine/parallel_work.h"
#include "files/conversions.h"
#include "files/number_text.h"
#include "files/text_table.h"

namespace cli {

namespace {

using engine::kNodes;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QString Tr(const char* text) {
    return QCoreApplication::translate("AllPairs", text);
}

// A chart nobody looks at: the pairs' runs only leave their Tc behind.
class NoChart final : public engine::ChartSink {
  public:
    void ClearSeries(engine::SeriesId) override {}
    void SetBottomAxisMaximum(double) override {}
    void AddPoint(engine::SeriesId, double, double, const std::string&, int) override {}
};

void AppendJsonMatrix(QByteArray& out, const char* name, const std::vector<double>& values,
                      int nodes) {
    out += "    \"";
    out += name;
    out += "\": [\n";
    for (int from = 0; from < nodes; ++from) {
        out += "        [";
        for (int to = 0; to < nodes; ++to) {
            out += files::JsonNumber(values[static_cast<std::size_t>(from) * nodes + to]);
            out += to + 1 < nodes ? ", " : "]";
        }
        out += from + 1 < nodes ? ",\n" : "\n";
    }
    out += "    ],\n";
}

QString NodeShown(const PairTable& table, int node) {
    return node < table.names.size() && !table.names[node].isEmpty() ? table.names[node]
                                                                     : QString::number(node);
}

// One matrix as right-aligned columns, the `marked` cell followed by a `*`; every other cell
// keeps a space there, so that the digits of a column stay in line.
QString TextMatrix(const QString& heading, const std::vector<double>& values, int nodes,
                   const std::optional<std::pair<int, int>>& marked) {
    std::vector<QString> cells(values.size());
    qsizetype width = 0;
    for (int from = 0; from < nodes; ++from) {
        for (int to = 0; to < nodes; ++to) {
            const bool star = marked && marked->first == from && marked->second == to;
            const std::size_t cell = static_cast<std::size_t>(from) * nodes + to;
            cells[cell] = ShortNumber(values[cell]) + QLatin1Char(star ? '*' : ' ');
            width = std::max(width, cells[cell].size());
        }
    }
    const QString corner = Tr(QT_TRANSLATE_NOOP("AllPairs", "from\\to"));
    QString out = heading + QLatin1Char('\n') + corner;
    for (int to = 0; to < nodes; ++to) {
        out +=
            QStringLiteral("  ") + (QString::number(to) + QLatin1Char(' ')).rightJustified(width);
    }
    out.chop(1);
    out += QLatin1Char('\n');
    for (int from = 0; from < nodes; ++from) {
        QString line = QString::number(from).leftJustified(corner.size());
        for (int to = 0; to < nodes; ++to) {
            line += QStringLiteral("  ") +
                    cells[static_cast<std::size_t>(from) * nodes + to].rightJustified(width);
        }
        // The space kept for a mark is not wanted at the end of a line.
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        out += line + QLatin1Char('\n');
    }
    return out;
}

// A matrix of many nodes is more than anyone reads: its weakest pairs in a table instead.
constexpr int kMostMatrixNodes = 20;
constexpr int kWeakestShown = 20;

QString WeakestPairs(const PairTable& table) {
    std::vector<std::pair<double, std::pair<int, int>>> pairs;
    for (int from = 0; from < table.nodes; ++from) {
        for (int to = 0; to < table.nodes; ++to) {
            if (from != to && std::isfinite(table.Exact(from, to))) {
                pairs.push_back({table.Exact(from, to), {from, to}});
            }
        }
    }
    std::sort(pairs.begin(), pairs.end());
    pairs.resize(std::min<std::size_t>(pairs.size(), kWeakestShown));
    std::vector<QStringList> rows = {{Tr(QT_TRANSLATE_NOOP("AllPairs", "from")),
                                      Tr(QT_TRANSLATE_NOOP("AllPairs", "to")),
                                      QStringLiteral("Texact")}};
    if (table.trial_settings) {
        rows[0].push_back(QStringLiteral("Tc"));
    }
    for (const auto& [mean, pair] : pairs) {
        rows.push_back(
            {NodeShown(table, pair.first), NodeShown(table, pair.second), ShortNumber(mean)});
        if (table.trial_settings) {
            rows.back().push_back(ShortNumber(table.Trials(pair.first, pair.second)));
        }
    }
    return Tr(QT_TRANSLATE_NOOP("AllPairs",
                                "The %1 weakest of %2 ordered pairs, by their exact "
                                "mean time to disconnection:"))
               .arg(pairs.size())
               .arg(static_cast<long long>(table.nodes) * (table.nodes - 1)) +
           QLatin1Char('\n') + files::NumberTable(rows);
}

// The pair with the smallest finite exact mean, the first in reading order among equals.
void FindWeakest(PairTable& table) {
    double least = std::numeric_limits<double>::infinity();
    for (int from = 0; from < table.nodes; ++from) {
        for (int to = 0; to < table.nodes; ++to) {
            if (from != to && table.Exact(from, to) < least) {
                least = table.Exact(from, to);
                table.weakest = {from, to};
            }
        }
    }
}

}  // namespace

namespace {

// An empty table of `nodes` and the ordered pairs of distinct nodes in reading order, which
// every piece of work names.
std::vector<std::pair<int, int>> StartTable(PairTable& table, int nodes,
                                            const std::optional<engine::RunSettings>& trials) {
    table.nodes = nodes;
    table.trial_settings = trials;
    table.exact.assign(static_cast<std::size_t>(nodes) * nodes, kNaN);
    table.trials.assign(table.exact.size(), kNaN);
    std::vector<std::pair<int, int>> pairs;
    for (int from = 0; from < nodes; ++from) {
        for (int to = 0; to < nodes; ++to) {
            if (from != to) {
                pairs.emplace_back(from, to);
            }
        }
    }
    return pairs;
}

double& Cell(std::vector<double>& values, int nodes, int from, int to) {
    return values[static_cast<std::size_t>(from) * nodes + to];
}

}  // namespace

PairTable ComputePairTable(const engine::Network& network,
                           const std::optional<engine::RunSettings>& trial_settings, unsigned seed,
                           int threads) {
    PairTable table;
    const std::vector<std::pair<int, int>> pairs = StartTable(table, kNodes, trial_settings);
    const int count = static_cast<int>(pairs.size());
    engine::ShareOut(
        count, threads, [] { return 0; },
        [&](int, int i) {
            const auto [from, to] = pairs[static_cast<std::size_t>(i)];
            const double mttf = engine::ExactReliability(network, from, to).Mttf();
            // A pair without a path has the mean 0, which would pass for the weakest of all.
            if (mttf > 0) {
                Cell(table.exact, kNodes, from, to) = mttf;
            }
        });
    FindWeakest(table);
    if (!trial_settings) {
        return table;
    }
    table.seed = seed;
    // Each thread runs its pairs one after another in a runner and a model state of its own.
    struct Worker {
        std::unique_ptr<engine::ModelRunner> runner = std::make_unique<engine::ModelRunner>();
        std::unique_ptr<engine::ModelState> model = std::make_unique<engine::ModelState>();
    };
    engine::ShareOut(
        count, threads, [] { return Worker(); },
        [&](Worker& worker, int i) {
            const auto [from, to] = pairs[static_cast<std::size_t>(i)];
            engine::RunSettings pair = *trial_settings;
            pair.jstart = from;
            pair.jend = to;
            engine::ApplySettings(*worker.model, pair);
            worker.runner->Seed(seed);
            NoChart chart;
            try {
                engine::RunModel(*worker.runner, network, *worker.model, chart);
                Cell(table.trials, kNodes, from, to) = worker.model->Tc;
            } catch (const engine::SettingsError&) {
                // No path, or one that cannot fail: this pair has no Tc, the others still do.
            }
        });
    return table;
}

PairTable ComputeGraphPairTable(const engine::Graph& graph, const QStringList& names,
                                const std::optional<engine::RunSettings>& trial_settings,
                                unsigned seed, int threads, const engine::DiagramLimit& limit) {
    const int nodes = graph.NodeCount();
    PairTable table;
    table.names = names;
    const std::vector<std::pair<int, int>> pairs = StartTable(table, nodes, trial_settings);
    const int count = static_cast<int>(pairs.size());
    // Each pair's diagram takes its share of the memory, so that all of them together keep to
    // the limit whatever the number of threads.
    engine::DiagramLimit each = limit;
    each.most_bytes = std::max<std::int64_t>(limit.most_bytes / std::max(1, threads), 1 << 20);
    table.exact = engine::ExactPairMeans(graph, each, threads);
    FindWeakest(table);
    if (!trial_settings) {
        return table;
    }
    table.seed = seed;
    engine::ShareOut(
        count, threads, [] { return 0; },
        [&](int, int i) {
            const auto [from, to] = pairs[static_cast<std::size_t>(i)];
            engine::GraphRunSettings pair;
            pair.run = *trial_settings;
            pair.run.jstart = from;
            pair.run.jend = to;
            pair.seed = seed;
            NoChart chart;
            try {
                engine::CheckGraphRun(graph, pair);
                Cell(table.trials, nodes, from, to) = engine::RunGraph(graph, pair, chart).Tc;
            } catch (const engine::SettingsError&) {
                // No path, or one that cannot fail: this pair has no Tc, the others still do.
            }
        });
    return table;
}

QByteArray PairTableCsv(const PairTable& table) {
    QByteArray out = "from,to,exact,trials\n";
    for (int from = 0; from < table.nodes; ++from) {
        for (int to = 0; to < table.nodes; ++to) {
            if (from == to) {
                continue;
            }
            out += QByteArray::number(from) + ',' + QByteArray::number(to) + ',' +
                   files::NumberText(table.Exact(from, to)) + ',' +
                   files::NumberText(table.Trials(from, to)) + '\n';
        }
    }
    out += "weakest,";
    if (table.weakest) {
        out += QByteArray::number(table.weakest->first) + ',' +
               QByteArray::number(table.weakest->second);
    } else {
        out += ',';
    }
    out += ",\n";
    if (table.seed) {
        out += "seed," + QByteArray::number(*table.seed) + ",,\n";
    }
    return out;
}

QByteArray PairTableJson(const PairTable& table) {
    QByteArray out = "{\n";
    AppendJsonMatrix(out, "exact", table.exact, table.nodes);
    if (table.trial_settings) {
        AppendJsonMatrix(out, "trials", table.trials, table.nodes);
    }
    if (table.seed) {
        out += "    \"seed\": " + QByteArray::number(*table.seed) + ",\n";
    }
    out += "    \"weakest\": ";
    if (table.weakest) {
        out += '[' + QByteArray::number(table.weakest->first) + ", " +
               QByteArray::number(table.weakest->second) + ']';
    } else {
        out += "null";
    }
    out += "\n}\n";
    return out;
}

QString PairTableText(const PairTable& table) {
    if (table.nodes > kMostMatrixNodes) {
        return WeakestPairs(table);
    }
    QString out = TextMatrix(Tr(QT_TRANSLATE_NOOP("AllPairs",
                                                  "Exact mean time to disconnection, from the "
                                                  "row's node to the column's:")),
                             table.exact, table.nodes, table.weakest);
    if (table.weakest) {
        const auto [from, to] = *table.weakest;
        out += Tr(QT_TRANSLATE_NOOP("AllPairs", "Weakest pair (*): from %1 to %2, exact mean %3"))
                   .arg(NodeShown(table, from), NodeShown(table, to),
                        ShortNumber(table.Exact(from, to))) +
               QLatin1Char('\n');
    } else {
        out += Tr(QT_TRANSLATE_NOOP("AllPairs", "No two nodes are joined by a path.")) +
               QLatin1Char('\n');
    }
    if (const auto& s = table.trial_settings) {
        // Whole sentences, since a language may not put the repair where English does.
        const QString heading =
            s->repair ? Tr(QT_TRANSLATE_NOOP("AllPairs",
                                             "Tc of %1 trials with repair at %2, seed %3, from the "
                                             "row's node to the column's:"))
                            .arg(s->ntests)
                            .arg(FloatToStr(s->repair_speed, QLocale::c()))
                            .arg(table.seed.value_or(0))
                      : Tr(QT_TRANSLATE_NOOP("AllPairs",
                                             "Tc of %1 trials, seed %2, from the row's node to the "
                                             "column's:"))
                            .arg(s->ntests)
                            .arg(table.seed.value_or(0));
        out += QLatin1Char('\n') + TextMatrix(heading, table.trials, table.nodes, std::nullopt);
    }
    return out;
}

}  // namespace cli
