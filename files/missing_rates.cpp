// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/missing_rates.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include <QCoreApplication>

#include "engine/network.h"
#include "engine/network_checks.h"
#include "files/file_access.h"
#include "files/link_lengths.h"
#include "files/number_text.h"
#include "files/refusal_text.h"

namespace files {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkImport", text);
}

QString Number(double value) {
    return std::isfinite(value) ? QString::fromLatin1(NumberText(value)) : QString::number(value);
}

// "0 или от 1e-30 до 1e30", the rates a document takes.
QString RateRange() {
    const QString point = QStringLiteral(".");
    return Tr(QT_TRANSLATE_NOOP("NetworkImport", "0 или от %1 до %2"))
        .arg(BoundText(engine::kLeastRate, point), BoundText(engine::kGreatestRate, point));
}

[[noreturn]] void Refuse(const QString& message) {
    throw DocumentError(message.toStdString());
}

QString LinkShown(const GraphDocument& document, int link) {
    const engine::GraphLink& ends = document.graph.links[static_cast<std::size_t>(link)];
    return QStringLiteral("%1 (%2 – %3)")
        .arg(QString::number(link), NodeName(document, ends.from), NodeName(document, ends.to));
}

}  // namespace

RateDefaults DefaultNetworkRates() {
    const engine::Network network = engine::DefaultNetwork();
    double sum = 0;
    for (const double rate : network.node_rates) {
        sum += rate;
    }
    RateDefaults defaults;
    defaults.node_rate = sum / engine::kNodes;
    defaults.link_rate = network.link_rate;
    return defaults;
}

QStringList FillMissingRates(GraphDocument& document, const RateDefaults& defaults) {
    const engine::Graph& graph = document.graph;
    std::vector<double> node_rates = graph.node_rates;
    int nodes_filled = 0;
    for (std::size_t n = 0; n < node_rates.size(); ++n) {
        if (!std::isnan(node_rates[n])) {
            continue;
        }
        if (!engine::RateInRange(defaults.node_rate)) {
            Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                        "Интенсивность отказов по умолчанию для узла %1: %2, а "
                                        "допускается %3."))
                       .arg(NodeName(document, static_cast<int>(n)), Number(defaults.node_rate),
                            RateRange()));
        }
        node_rates[n] = defaults.node_rate;
        ++nodes_filled;
    }

    const bool by_length = !std::isnan(defaults.link_rate_per_km);
    std::vector<double> link_rates(graph.links.size());
    int by_default = 0;
    int measured = 0;
    int short_links = 0;
    for (std::size_t l = 0; l < graph.links.size(); ++l) {
        const int link = static_cast<int>(l);
        link_rates[l] = graph.links[l].rate;
        if (!std::isnan(link_rates[l])) {
            continue;
        }
        const double km = by_length ? LinkLengthKm(document, link) : std::nan("");
        if (!std::isnan(km)) {
            short_links += km < 1 ? 1 : 0;
            const double counted = std::max(km, 1.0);
            const double rate = defaults.link_rate_per_km * counted;
            if (!engine::RateInRange(defaults.link_rate_per_km) || !engine::RateInRange(rate)) {
                Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                            "Интенсивность отказов связи %1 по её длине: %2 на "
                                            "км × %3 км = %4, а допускается %5."))
                           .arg(LinkShown(document, link), Number(defaults.link_rate_per_km),
                                Number(counted), Number(rate), RateRange()));
            }
            link_rates[l] = rate;
            ++measured;
            continue;
        }
        if (!engine::RateInRange(defaults.link_rate)) {
            Refuse(Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                        "Интенсивность отказов по умолчанию для связи %1: %2, а "
                                        "допускается %3."))
                       .arg(LinkShown(document, link), Number(defaults.link_rate), RateRange()));
        }
        link_rates[l] = defaults.link_rate;
        ++by_default;
    }

    QStringList notes;
    const QString node_count = QString::number(graph.NodeCount());
    const QString link_count = QString::number(graph.LinkCount());
    if (nodes_filled > 0) {
        notes << Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                      "Узлам без своей интенсивности отказов (%1 из %2) взята "
                                      "интенсивность по умолчанию %3."))
                     .arg(QString::number(nodes_filled), node_count, Number(defaults.node_rate));
    }
    if (measured > 0) {
        notes << Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                      "Связям без своей интенсивности отказов (%1 из %2) взята "
                                      "интенсивность по длине: %3 на км."))
                     .arg(QString::number(measured), link_count, Number(defaults.link_rate_per_km));
    }
    if (short_links > 0) {
        notes << Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                      "Связей короче 1 км: %1; их интенсивность отказов взята как "
                                      "для 1 км."))
                     .arg(short_links);
    }
    if (by_default > 0 && by_length) {
        notes << Tr(QT_TRANSLATE_NOOP(
                        "NetworkImport",
                        "Связей без координат хотя бы одного конца: %1 из %2; им взята "
                        "интенсивность по умолчанию %3."))
                     .arg(QString::number(by_default), link_count, Number(defaults.link_rate));
    } else if (by_default > 0) {
        notes << Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                      "Связям без своей интенсивности отказов (%1 из %2) взята "
                                      "интенсивность по умолчанию %3."))
                     .arg(QString::number(by_default), link_count, Number(defaults.link_rate));
    }

    document.graph.node_rates = std::move(node_rates);
    for (std::size_t l = 0; l < link_rates.size(); ++l) {
        document.graph.links[l].rate = link_rates[l];
    }
    return notes;
}

}  // namespace files
