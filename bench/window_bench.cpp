// SPDX-License-Identifier: GPL-3.0-or-later
// What the window does with a large network: the layout of one that has no places, by neato up
// to 200 nodes and by sfdp beyond; its drawing once laid out, whole and zoomed in as a pan or a
// notch of the wheel repaints it; and everything from opening a 750-node GraphML to the first
// painting of the main window's picture and the editor's drawing. Run headless.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <utility>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "engine/graph.h"
#include "files/number_text.h"
#include "report/graph_layout.h"
#include "ui/drawn_places.h"
#include "ui/mfUnit.h"
#include "ui/network_editor.h"
#include "ui/network_view.h"
#include "ui/show_exception.h"

namespace {

// A sparse network as backbones are: a random tree, each node joined to one of those before it,
// then a link more for every five nodes between nodes close in number.
engine::Graph SparseNetwork(int nodes) {
    std::mt19937 draw(7);
    engine::Graph graph;
    graph.node_rates.assign(nodes, 1e-5);
    for (int n = 1; n < nodes; ++n) {
        const int before = static_cast<int>(draw() % n);
        graph.links.push_back({n, before, 1e-6, false});
    }
    for (int extra = 0; extra < nodes / 5; ++extra) {
        const int a = static_cast<int>(draw() % nodes);
        const int b = (a + 1 + static_cast<int>(draw() % 20)) % nodes;
        graph.links.push_back({a, b, 1e-6, false});
    }
    return graph;
}

void BM_LayOut(benchmark::State& state) {
    const engine::Graph graph = SparseNetwork(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(LaidOut(graph));
    }
}
BENCHMARK(BM_LayOut)->Arg(150)->Arg(750)->Unit(benchmark::kMillisecond);

// The sparse network with names, as the editor draws it at its usual size.
struct Drawn {
    NetworkView view{NetworkView::Use::Editor};
    QImage screen{600, 520, QImage::Format_ARGB32_Premultiplied};

    explicit Drawn(int nodes) {
        GraphNetwork network;
        network.graph = SparseNetwork(nodes);
        for (int n = 0; n < nodes; ++n) {
            network.names.push_back(QStringLiteral("Site %1").arg(n));
        }
        view.resize(screen.size());
        view.ShowNetwork(network, 0, nodes - 1);
        view.FitAll();
    }
    void Paint() {
        QPainter painter(&screen);
        view.viewport()->render(&painter);
    }
};

// The whole network in view, as after opening it or "Показать всё".
void BM_DrawWhole(benchmark::State& state) {
    Drawn drawn(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        drawn.Paint();
    }
    state.counters["names"] = drawn.view.Drawing().NamesDrawn();
}
BENCHMARK(BM_DrawWhole)->Arg(150)->Arg(750)->Unit(benchmark::kMillisecond);

// Zoomed in eight times about the middle, each painting after a pan of a few pixels: what a drag
// of the background or a notch of the wheel asks for.
void BM_DrawPanned(benchmark::State& state) {
    Drawn drawn(static_cast<int>(state.range(0)));
    drawn.view.scale(8, 8);
    int step = 0;
    for (auto _ : state) {
        QScrollBar* bar = drawn.view.horizontalScrollBar();
        bar->setValue(bar->value() + ((step++ % 20) < 10 ? 7 : -7));
        drawn.Paint();
    }
    state.counters["names"] = drawn.view.Drawing().NamesDrawn();
}
BENCHMARK(BM_DrawPanned)->Arg(750)->Unit(benchmark::kMillisecond);

// A 750-node GraphML as networkx writes it, with names and, when asked, geographic places.
QByteArray GraphMl(int nodes, bool placed) {
    const engine::Graph graph = SparseNetwork(nodes);
    std::mt19937 draw(11);
    std::uniform_real_distribution<double> longitude(-10, 30);
    std::uniform_real_distribution<double> latitude(36, 60);
    QByteArray out = R"(<?xml version="1.0" encoding="utf-8"?>
<graphml xmlns="http://graphml.graphdrawing.org/xmlns">
  <key id="d0" for="node" attr.name="label" attr.type="string" />
  <key id="d1" for="node" attr.name="Longitude" attr.type="double" />
  <key id="d2" for="node" attr.name="Latitude" attr.type="double" />
  <graph edgedefault="undirected">
)";
    for (int n = 0; n < nodes; ++n) {
        out += "    <node id=\"" + QByteArray::number(n) + "\"><data key=\"d0\">Site " +
               QByteArray::number(n) + "</data>";
        if (placed) {
            out += "<data key=\"d1\">" + files::NumberText(longitude(draw)) +
                   "</data><data key=\"d2\">" + files::NumberText(latitude(draw)) + "</data>";
        }
        out += "</node>\n";
    }
    for (const engine::GraphLink& link : graph.links) {
        out += "    <edge source=\"" + QByteArray::number(link.from) + "\" target=\"" +
               QByteArray::number(link.to) + "\" />\n";
    }
    return out + "  </graph>\n</graphml>\n";
}

// From "Открыть…" to the first painting of the main window's picture and of the editor's
// drawing: the import, its rates, the model, the layout where the file has no places (made
// afresh each time, as for a file never opened before) and both paintings.
void BM_OpenAndFirstPaint(benchmark::State& state) {
    const bool placed = state.range(0) != 0;
    QTemporaryDir dir;
    // Another network is opened between the openings, so that each one draws anew.
    const QString path = dir.filePath(QStringLiteral("backbone.graphml"));
    const QString other = dir.filePath(QStringLiteral("other.graphml"));
    for (const auto& [name, bytes] :
         {std::pair{path, GraphMl(750, placed)}, std::pair{other, GraphMl(3, false)}}) {
        QFile file(name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0) {
            state.SkipWithError("a GraphML could not be written");
            return;
        }
    }
    // Some 9 MB with its run's state: on the heap, as the program makes it.
    const auto made = std::make_unique<TForm1>();
    TForm1& window = *made;
    window.show();
    window.openNetworkEditor();
    NetworkEditor* editor = window.Editor();
    editor->resize(1000, 640);
    QImage picture(window.Picture()->size(), QImage::Format_ARGB32_Premultiplied);
    QImage drawing(editor->GraphView()->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        state.PauseTiming();
        window.OpenFile(other);
        ForgetLayouts();
        state.ResumeTiming();
        window.OpenFile(path);
        QPainter on_picture(&picture);
        window.Picture()->viewport()->render(&on_picture);
        drawing =
            QImage(editor->GraphView()->viewport()->size(), QImage::Format_ARGB32_Premultiplied);
        QPainter on_drawing(&drawing);
        editor->GraphView()->viewport()->render(&on_drawing);
    }
}
BENCHMARK(BM_OpenAndFirstPaint)
    ->ArgName("placed")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The window keeps its place in the user's settings: the benchmark's go to a test folder.
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    // The notes of an import would wait for a click.
    SetErrorBoxRecorder([](const QString&, const QString&) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
