// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/all_pairs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "cli/short_number.h"
#include "engine/exact_reliability.h"
#include "engine/model_run.h"
#include "engine/model_runner.h"
#include "engine/parallel_work.h"
#include "files/conversions.h"
#include "files/number_text.h"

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

void AppendJsonMatrix(QByteArray& out, const char* name, const double (&values)[kNodes][kNodes]) {
    out += "    \"";
    out += name;
    out += "\": [\n";
    for (int from = 0; from < kNodes; ++from) {
        out += "        [";
        for (int to = 0; to < kNodes; ++to) {
            out += files::JsonNumber(values[from][to]);
            out += to + 1 < kNodes ? ", " : "]";
        }
        out += from + 1 < kNodes ? ",\n" : "\n";
    }
    out += "    ],\n";
}

// One matrix as right-aligned columns, the `marked` cell followed by a `*`; every other cell
// keeps a space there, so that the digits of a column stay in line.
QString TextMatrix(const QString& heading, const double (&values)[kNodes][kNodes],
                   const std::optional<std::pair<int, int>>& marked) {
    QString cells[kNodes][kNodes];
    qsizetype width = 0;
    for (int from = 0; from < kNodes; ++from) {
        for (int to = 0; to < kNodes; ++to) {
            const bool star = marked && marked->first == from && marked->second == to;
            cells[from][to] = ShortNumber(values[from][to]) + QLatin1Char(star ? '*' : ' ');
            width = std::max(width, cells[from][to].size());
        }
    }
    const QString corner = Tr(QT_TRANSLATE_NOOP("AllPairs", "from\\to"));
    QString out = heading + QLatin1Char('\n') + corner;
    for (int to = 0; to < kNodes; ++to) {
        out +=
            QStringLiteral("  ") + (QString::number(to) + QLatin1Char(' ')).rightJustified(width);
    }
    out.chop(1);
    out += QLatin1Char('\n');
    for (int from = 0; from < kNodes; ++from) {
        QString line = QString::number(from).leftJustified(corner.size());
        for (int to = 0; to < kNodes; ++to) {
            line += QStringLiteral("  ") + cells[from][to].rightJustified(width);
        }
        // The space kept for a mark is not wanted at the end of a line.
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        out += line + QLatin1Char('\n');
    }
    return out;
}

}  // namespace

PairTable ComputePairTable(const engine::Network& network,
                           const std::optional<engine::RunSettings>& trial_settings, unsigned seed,
                           int threads) {
    PairTable table;
    table.trial_settings = trial_settings;
    // The ordered pairs of distinct nodes in reading order, which every piece of work names.
    std::vector<std::pair<int, int>> pairs;
    for (int from = 0; from < kNodes; ++from) {
        for (int to = 0; to < kNodes; ++to) {
            table.trials[from][to] = kNaN;
            table.exact[from][to] = kNaN;
            if (from != to) {
                pairs.emplace_back(from, to);
            }
        }
    }
    const int count = static_cast<int>(pairs.size());
    engine::ShareOut(
        count, threads, [] { return 0; },
        [&](int, int i) {
            const auto [from, to] = pairs[static_cast<std::size_t>(i)];
            const double mttf = engine::ExactReliability(network, from, to).Mttf();
            // A pair without a path has the mean 0, which would pass for the weakest of all.
            if (mttf > 0) {
                table.exact[from][to] = mttf;
            }
        });
    double least = std::numeric_limits<double>::infinity();
    for (const auto& [from, to] : pairs) {
        const double mttf = table.exact[from][to];
        if (mttf < least) {
            least = mttf;
            table.weakest = {from, to};
        }
    }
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
                table.trials[from][to] = worker.model->Tc;
            } catch (const engine::SettingsError&) {
                // No path, or one that cannot fail: this pair has no Tc, the others still do.
            }
        });
    return table;
}

QByteArray PairTableCsv(const PairTable& table) {
    QByteArray out = "from,to,exact,trials\n";
    for (int from = 0; from < kNodes; ++from) {
        for (int to = 0; to < kNodes; ++to) {
            if (from == to) {
                continue;
            }
            out += QByteArray::number(from) + ',' + QByteArray::number(to) + ',' +
                   files::NumberText(table.exact[from][to]) + ',' +
                   files::NumberText(table.trials[from][to]) + '\n';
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
    AppendJsonMatrix(out, "exact", table.exact);
    if (table.trial_settings) {
        AppendJsonMatrix(out, "trials", table.trials);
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
    QString out = TextMatrix(Tr(QT_TRANSLATE_NOOP("AllPairs",
                                                  "Exact mean time to disconnection, from the "
                                                  "row's node to the column's:")),
                             table.exact, table.weakest);
    if (table.weakest) {
        const auto [from, to] = *table.weakest;
        out += Tr(QT_TRANSLATE_NOOP("AllPairs", "Weakest pair (*): from %1 to %2, exact mean %3"))
                   .arg(from)
                   .arg(to)
                   .arg(ShortNumber(table.exact[from][to])) +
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
        out += QLatin1Char('\n') + TextMatrix(heading, table.trials, std::nullopt);
    }
    return out;
}

}  // namespace cli
