// SPDX-License-Identifier: GPL-3.0-or-later
// Reading networks other programs wrote, far larger than any operator's: 100,000 named nodes
// with geographic places and 1,000,000 links with rates, as GraphML, GML and an edge list with
// its nodes file, written to a temporary folder before the timing; and the links' rates from
// their lengths over the same network.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include "files/imported_network.h"
#include "files/missing_rates.h"
#include "files/number_text.h"

namespace {

constexpr int kNodes = 100000;
constexpr int kLinks = 1000000;

struct Network {
    std::vector<double> longitudes, latitudes;
    std::vector<int> from, to;
    std::vector<double> rates;
};

const Network& Generated() {
    static const Network network = [] {
        Network made;
        std::mt19937_64 random(20240601);
        std::uniform_real_distribution<double> longitude(-180, 180);
        std::uniform_real_distribution<double> latitude(-60, 70);
        std::uniform_int_distribution<int> node(0, kNodes - 1);
        std::uniform_real_distribution<double> rate(1e-8, 1e-6);
        for (int n = 0; n < kNodes; ++n) {
            made.longitudes.push_back(longitude(random));
            made.latitudes.push_back(latitude(random));
        }
        while (static_cast<int>(made.from.size()) < kLinks) {
            const int a = node(random);
            const int b = node(random);
            if (a != b) {
                made.from.push_back(a);
                made.to.push_back(b);
                made.rates.push_back(rate(random));
            }
        }
        return made;
    }();
    return network;
}

QByteArray Number(double value) {
    return files::NumberText(value);
}

QByteArray Name(int node) {
    return "Site " + QByteArray::number(node);
}

QByteArray GraphMl(const Network& network) {
    QByteArray out = R"(<?xml version="1.0" encoding="utf-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="d0" for="node" attr.name="label" attr.type="string" />
  <key id="d1" for="node" attr.name="Longitude" attr.type="double" />
  <key id="d2" for="node" attr.name="Latitude" attr.type="double" />
  <key id="d3" for="edge" attr.name="rate" attr.type="double" />
  <graph edgedefault="undirected">
)";
    for (int n = 0; n < kNodes; ++n) {
        out += "    <node id=\"" + QByteArray::number(n) + "\">\n      <data key=\"d0\">" +
               Name(n) + "</data>\n      <data key=\"d1\">" + Number(network.longitudes[n]) +
               "</data>\n      <data key=\"d2\">" + Number(network.latitudes[n]) +
               "</data>\n    </node>\n";
    }
    for (int l = 0; l < kLinks; ++l) {
        out += "    <edge source=\"" + QByteArray::number(network.from[l]) + "\" target=\"" +
               QByteArray::number(network.to[l]) + "\">\n      <data key=\"d3\">" +
               Number(network.rates[l]) + "</data>\n    </edge>\n";
    }
    return out + "  </graph>\n</graphml>\n";
}

QByteArray Gml(const Network& network) {
    QByteArray out = "graph [\n";
    for (int n = 0; n < kNodes; ++n) {
        out += "  node [\n    id " + QByteArray::number(n) + "\n    label \"" + Name(n) +
               "\"\n    Longitude " + Number(network.longitudes[n]) + "\n    Latitude " +
               Number(network.latitudes[n]) + "\n  ]\n";
    }
    for (int l = 0; l < kLinks; ++l) {
        out += "  edge [\n    source " + QByteArray::number(network.from[l]) + "\n    target " +
               QByteArray::number(network.to[l]) + "\n    rate " + Number(network.rates[l]) +
               "\n  ]\n";
    }
    return out + "]\n";
}

QByteArray Links(const Network& network) {
    QByteArray out = "from,to,rate\n";
    for (int l = 0; l < kLinks; ++l) {
        out += Name(network.from[l]) + ',' + Name(network.to[l]) + ',' + Number(network.rates[l]) +
               '\n';
    }
    return out;
}

QByteArray Nodes(const Network& network) {
    QByteArray out = "name,longitude,latitude\n";
    for (int n = 0; n < kNodes; ++n) {
        out += Name(n) + ',' + Number(network.longitudes[n]) + ',' + Number(network.latitudes[n]) +
               '\n';
    }
    return out;
}

// The files, written once for the whole program, in a folder removed at its end.
struct Files {
    QTemporaryDir folder;
    QString graphml, gml, links, nodes;

    Files() {
        const Network& network = Generated();
        graphml = Write("network.graphml", GraphMl(network));
        gml = Write("network.gml", Gml(network));
        links = Write("links.csv", Links(network));
        nodes = Write("nodes.csv", Nodes(network));
    }

    QString Write(const char* name, const QByteArray& bytes) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        }
        return path;
    }
};

const Files& Written() {
    static const Files files;
    return files;
}

void Read(benchmark::State& state, const QString& path, files::ImportFormat format,
          const QString& nodes = {}) {
    const qint64 bytes = QFile(path).size() + (nodes.isEmpty() ? 0 : QFile(nodes).size());
    for (auto _ : state) {
        const files::ImportedNetwork network = files::ImportNetwork(path, format, nodes);
        benchmark::DoNotOptimize(network.document.graph.links.data());
    }
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_ReadGraphMl(benchmark::State& state) {
    Read(state, Written().graphml, files::ImportFormat::GraphMl);
}
void BM_ReadGml(benchmark::State& state) {
    Read(state, Written().gml, files::ImportFormat::Gml);
}
void BM_ReadEdgeList(benchmark::State& state) {
    Read(state, Written().links, files::ImportFormat::EdgeList, Written().nodes);
}

void BM_RatesFromLengths(benchmark::State& state) {
    files::ImportedNetwork read = files::ImportNetwork(Written().gml, files::ImportFormat::Gml);
    for (engine::GraphLink& link : read.document.graph.links) {
        link.rate = std::nan("");
    }
    for (auto _ : state) {
        state.PauseTiming();
        files::GraphDocument document = read.document;
        state.ResumeTiming();
        benchmark::DoNotOptimize(files::FillMissingRates(document, {1e-5, 2e-7, 1e-7}));
    }
}

BENCHMARK(BM_ReadGraphMl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadGml)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadEdgeList)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_RatesFromLengths)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
