// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with a network beyond the ten-node form: the tables dialog off and why, the
// start and end fields wide enough for its nodes and set from the picture by name, imports of
// other programs' files and documents of both versions, a run against the engines' own values
// and its note where the exact part is left out, and a run stopped while its diagram is made.
#include <bit>
#include <cstdint>

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "editor_test_helpers.h"
#include "engine/diagram_source.h"
#include "engine/graph_reliability.h"
#include "engine/graph_run.h"
#include "files/any_document.h"
#include "files/conversions.h"
#include "files/document_schema.h"
#include "files/graph_document_schema.h"
#include "files/missing_rates.h"
#include "files/run_report.h"
#include "graph_networks.h"
#include "layout_checks.h"
#include "main_window_fixture.h"
#include "ui/network_view.h"
#include "ui/outdated_results.h"
#include "ui/recent_files.h"
#include "ui/reliability_chart.h"
#include "ui/run_record.h"

using namespace graph_networks;

namespace {

void OpenGraph(TForm1& w, const files::GraphDocument& document) {
    w.Network().Open(ModelDocument(files::AnyDocument(document)));
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The note the tip and the status bar give beyond the ten-node form.
const QString kTablesOff = QStringLiteral(
    "Таблицы (F4) — только для сети из десяти узлов с одной интенсивностью отказов связей; эту "
    "сеть правьте в редакторе сети (Правка → Редактор сети…, Ctrl+R)");

// Runs `look` every time the event loop turns, which a run lets it do at every report.
class EveryTurn {
  public:
    explicit EveryTurn(std::function<void()> look) {
        QObject::connect(&timer_, &QTimer::timeout, std::move(look));
        timer_.start(0);
    }

  private:
    QTimer timer_;
};

}  // namespace

class TestAnyNetworkWindow : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { QVERIFY(dir_.isValid()); }

    // Off with its reason beyond the ten-node form, F4 included; on again once an edit brings
    // the network back into that form.
    void tablesDialogIsOffBeyondTheTenNodeForm() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.N5->isEnabled());
        QCOMPARE(w.N5->toolTip(), QString("Настройки"));
        QVERIFY(!w.statusBar()->isVisible());

        // A node added in the editor: eleven nodes.
        NetworkEditor* editor = editor_test::OpenEditor(w);
        QVERIFY(editor != nullptr);
        NetworkCanvas* canvas = editor_test::CanvasOf(editor);
        QTest::mouseDClick(canvas, Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(w.Network().Document().NodeCount(), 11);
        QVERIFY(!w.N5->isEnabled());
        QCOMPARE(w.N5->toolTip(), kTablesOff);
        QCOMPARE(w.N5->statusTip(), kTablesOff);
        QVERIFY(w.statusBar()->isVisible());
        auto* note = w.statusBar()->findChild<QLabel*>(QStringLiteral("tablesOffNote"));
        QVERIFY(note != nullptr);
        QCOMPARE(note->text(), QString("Таблицы (F4) — только для сети из десяти узлов; эту сеть "
                                       "правьте в редакторе сети (Ctrl+R)"));
        QCOMPARE(note->toolTip(), kTablesOff);
        QVERIFY(note->fontMetrics().horizontalAdvance(note->text()) <= note->width());
        // Neither the menu item nor its key opens the dialog.
        bool opened = false;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = true;
                modal->close();
            }
        });
        w.activateWindow();
        QTest::keyClick(&w, Qt::Key_F4);
        w.N5->trigger();
        QCoreApplication::processEvents();
        QVERIFY(!opened);

        w.EditItems.undo->trigger();
        QVERIFY(w.Network().Document().IsTenNode());
        QVERIFY(w.N5->isEnabled());
        QCOMPARE(w.N5->toolTip(), QString("Настройки"));
        QVERIFY(!w.statusBar()->isVisible());
    }

    // As many digits as the last node's number has; the picture's menu sets an end by name.
    void endsTakeAnyNodeAndThePictureSetsThemByName() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        OpenGraph(w, DocumentOf(Placed(ChordedRing(150), 15, 1), 0, 1, true));
        QCOMPARE(w.edit_jend->maxLength(), 3);
        w.edit_jend->setFocus();
        w.edit_jend->selectAll();
        QTest::keyClicks(w.edit_jend, "149");
        editor_test::LeaveField(w.edit_jend);
        QCOMPARE(w.Network().Document().Settings().jend, 149);
        QCOMPARE(w.EditItems.undo->text(), QString("Отменить: конец пути N149"));

        NetworkView* picture = w.Picture();
        QVERIFY(picture->isVisible());
        QVERIFY(!w.Image1->isVisible());
        QCOMPARE(picture->geometry(), w.Image1->geometry());
        const QPoint at = picture->NodeCentre(37);
        QContextMenuEvent right_click(QContextMenuEvent::Mouse, at, picture->mapToGlobal(at));
        QApplication::sendEvent(picture->viewport(), &right_click);
        QMenu* menu = w.PictureNodeMenu();
        QTRY_VERIFY(menu->isVisible());
        QCOMPARE(menu->actions().at(0)->text(), QString("Сделать началом пути: N37"));
        menu->actions().at(0)->trigger();
        menu->hide();
        QCOMPARE(w.edit_jstart->text(), QString("37"));
        QCOMPARE(w.Network().Document().Settings().jstart, 37);
        QCOMPARE(w.EditItems.undo->text(), QString("Отменить: начало пути N37"));

        // Back in the ten-node form: one digit, and the fixed picture's menu by number.
        w.Network().Open(ModelDocument());
        QCOMPARE(w.edit_jend->maxLength(), 1);
        QCOMPARE(w.edit_jend->text(), QString("5"));
        QVERIFY(w.Image1->isVisible());
        const QSize size = NetworkPictureSize();
        const QPointF centre = NodeCentre(7);
        const QPoint on_label(qRound(centre.x() * w.Image1->width() / size.width()),
                              qRound(centre.y() * w.Image1->height() / size.height()));
        QContextMenuEvent on_seven(QContextMenuEvent::Mouse, on_label,
                                   w.Image1->mapToGlobal(on_label));
        QApplication::sendEvent(w.Image1, &on_seven);
        QTRY_VERIFY(menu->isVisible());
        menu->actions().at(1)->trigger();
        menu->hide();
        QCOMPARE(w.edit_jend->text(), QString("7"));
    }

    void importsOpenUntitledWithTheirNotes_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("links");
        QTest::newRow("GraphML")
            << "net.graphml"
            << QByteArray(
                   "<graphml><key id='l' for='node' attr.name='label' attr.type='string'/>"
                   "<key id='r' for='edge' attr.name='rate' attr.type='double'/>"
                   "<graph edgedefault='undirected'>"
                   "<node id='a'><data key='l'>Berlin</data></node>"
                   "<node id='b'><data key='l'>Praha</data></node>"
                   "<node id='c'><data key='l'>Wien</data></node>"
                   "<edge source='a' target='b'><data key='r'>3e-6</data></edge>"
                   "<edge source='b' target='c'/><edge source='c' target='a'/>"
                   "<edge source='c' target='c'/></graph></graphml>")
            << QStringList{"Berlin", "Praha", "Wien"} << 3;
        QTest::newRow("GML") << "net.gml"
                             << QByteArray(
                                    "graph [ node [ id 1 label \"Berlin\" ] node [ id 2 "
                                    "label \"Praha\" ] node [ id 3 label \"Wien\" ] edge "
                                    "[ source 1 target 2 rate 3e-6 ] edge [ source 2 "
                                    "target 3 ] edge [ source 3 target 1 ] edge [ source "
                                    "3 target 3 ] ]")
                             << QStringList{"Berlin", "Praha", "Wien"} << 3;
        QTest::newRow("edge list") << "net.csv"
                                   << QByteArray(
                                          "from,to,rate\nBerlin,Praha,3e-6\nPraha,Wien,\n"
                                          "Wien,Berlin,\nWien,Wien,\n")
                                   << QStringList{"Berlin", "Praha", "Wien"} << 3;
    }

    // Rates the file lacks from the default network, every note in one message, no file of the
    // window's own until saved, which writes a version-2 document that opens to the same.
    void importsOpenUntitledWithTheirNotes() {
        QFETCH(QString, file);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        QFETCH(int, links);
        const QString path = dir_.filePath(file);
        WriteFile(path, bytes);
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.SetFileChooser([&](FileQuestion question) {
            return question == FileQuestion::Open ? path : dir_.filePath("saved.irventa.json");
        });
        w.show();
        w.N11->trigger();

        const files::GraphDocument* graph = w.Network().Document().Graph();
        QVERIFY(graph != nullptr);
        QCOMPARE(graph->names, names);
        QCOMPARE(graph->graph.LinkCount(), links);
        const files::RateDefaults defaults = files::DefaultNetworkRates();
        for (const double rate : graph->graph.node_rates) {
            QVERIFY(SameBits(rate, defaults.node_rate));
        }
        QCOMPARE(graph->graph.links[0].rate, 3e-6);
        QVERIFY(SameBits(graph->graph.links[1].rate, defaults.link_rate));
        // The run goes from the first node to the last.
        QCOMPARE(w.edit_jstart->text(), QString("0"));
        QCOMPARE(w.edit_jend->text(), QString("2"));
        QCOMPARE(fixture.messages.size(), 1);
        const QString& notes = fixture.messages.front();
        QVERIFY2(notes.startsWith(QStringLiteral("Сеть прочитана из файла «%1»:").arg(file)),
                 qPrintable(notes));
        QVERIFY2(notes.contains(QStringLiteral("Узлам без своей интенсивности отказов (3 из 3)")),
                 qPrintable(notes));
        QVERIFY2(notes.contains(QStringLiteral("Связям без своей интенсивности отказов (2 из 3)")),
                 qPrintable(notes));
        QCOMPARE(notes.count(QLatin1Char('\n')), 4);  // a line each, under a blank one
        QCOMPARE(w.windowFilePath(), QString());
        QVERIFY(!w.isWindowModified());
        QVERIFY(!w.Recent().Paths().isEmpty());

        // "Сохранить" asks where, and writes a version-2 document that opens to the same one.
        const QByteArray held = w.Network().Document().Bytes();
        w.N12->trigger();
        QCOMPARE(w.windowFilePath(), dir_.filePath("saved.irventa.json"));
        QFile saved(dir_.filePath("saved.irventa.json"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray written = saved.readAll();
        QCOMPARE(written, held);
        QVERIFY(written.contains("\"version\": 2"));
        w.OpenFile(dir_.filePath("saved.irventa.json"));
        QCOMPARE(w.Network().Document().Bytes(), held);
    }

    // A file the import refuses names its place and changes nothing.
    void refusedImportChangesNothing() {
        const QString path = dir_.filePath("bad.gml");
        WriteFile(path, "graph [\n node [ id 1 ]\n node [ id 2 ]\n edge [ source 1 ]\n]\n");
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        const QByteArray before = w.Network().Document().Bytes();
        w.OpenFile(path);
        QCOMPARE(fixture.messages.size(), 1);
        QVERIFY2(fixture.messages.front().contains(QStringLiteral("строка 4")),
                 qPrintable(fixture.messages.front()));
        QCOMPARE(w.Network().Document().Bytes(), before);
        QVERIFY(w.Network().Document().IsTenNode());
    }

    // Both versions open; a version-2 file in the ten-node form opens in it, and is saved as
    // version 1; a dropped GraphML is imported.
    void documentsOfBothVersionsAndDropsOpen() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        const files::GraphDocument ring = DocumentOf(ChordedRing(12), 0, 6, true);
        const QString two = dir_.filePath("ring.irventa.json");
        files::WriteAnyDocument(two, ring);
        w.OpenFile(two);
        QCOMPARE(fixture.messages, QStringList());
        QCOMPARE(w.Network().Document().Bytes(), files::SerializeAnyDocument(ring));

        // The default network written as version 2 opens as version 1 holds it.
        files::NetworkDocument ten = files::DefaultNetworkDocument(engine::RunSettings());
        ten.settings.jend = 9;
        const QByteArray version_two = files::SerializeGraphDocument(files::GraphDocumentOf(ten));
        QVERIFY(version_two.contains("\"version\": 2"));
        const QString as_two = dir_.filePath("ten.irventa.json");
        WriteFile(as_two, version_two);
        w.OpenFile(as_two);
        QCOMPARE(fixture.messages, QStringList());
        QVERIFY(w.Network().Document().IsTenNode());
        QCOMPARE(w.Network().Document().Bytes(), files::SerializeNetworkDocument(ten));
        QVERIFY(w.N5->isEnabled());

        const QString graphml = dir_.filePath("dropped.graphml");
        WriteFile(graphml,
                  "<graphml><graph edgedefault='undirected'><node id='a'/><node id='b'/>"
                  "<node id='c'/><edge source='a' target='b'/><edge source='b' "
                  "target='c'/></graph></graphml>");
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(graphml)});
        const QPoint at = w.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&w, &drop);
        QCOMPARE(w.Network().Document().NodeCount(), 3);
        QCOMPARE(fixture.messages.size(), 1);  // the rates it lacked
    }

    void graphRunMatchesTheEngines_data() {
        QTest::addColumn<bool>("repair");
        QTest::newRow("without repair") << false;
        QTest::newRow("with repair") << true;
    }

    // The window's run of a network beyond the ten-node form is the engines' run: the same
    // values to the bit, the same series on the chart, the record kept as the last run.
    void graphRunMatchesTheEngines() {
        QFETCH(bool, repair);
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        files::GraphDocument document = DocumentOf(ChordedRing(24), 2, 14);
        document.settings.ntests = 2000;
        document.settings.nbars = 20;
        document.settings.repair = repair;
        OpenGraph(w, document);
        fixture.Run(77);
        QCOMPARE(fixture.messages, QStringList());

        engine::GraphRunSettings settings;
        settings.run = document.settings;
        settings.seed = 77;
        const engine::GraphReliability exact(document.graph, 2, 14);
        const engine::DiagramSource source(exact);
        files::SeriesRecorder recorder;
        const engine::GraphRun run = engine::RunGraph(document.graph, settings, recorder, nullptr,
                                                      repair ? nullptr : &source);

        const std::optional<RunRecord>& record = w.LastRun();
        QVERIFY(record.has_value());
        const files::RunResults& got = record->results;
        QVERIFY(SameBits(got.Tc, run.Tc));
        QVERIFY(SameBits(got.Tmin, run.Tmin));
        QVERIFY(SameBits(got.Tmax, run.Tmax));
        QVERIFY(SameBits(got.Tc_ci, run.Tc_ci));
        QVERIFY(SameBits(got.Trep, run.Trep));
        QVERIFY(SameBits(got.Kr, run.Kr));
        QCOMPARE(record->trial_times, run.trial_times);
        QCOMPARE(record->seed, 77u);
        const QLocale c = QLocale::c();
        QCOMPARE(w.text_Tc->text(), FloatToStr(run.Tc, c));
        QCOMPARE(w.text_Tmax->text(), FloatToStr(run.Tmax, c));
        if (repair) {
            QCOMPARE(w.text_Texact->text(), QString("—"));
            QVERIFY(w.text_Texact->toolTip().contains(
                QStringLiteral("точные значения бывают только без восстановления")));
            QVERIFY(w.text_Kr->text() != QString("0"));
        } else {
            QVERIFY(SameBits(got.Texact, exact.Mean()));
            QCOMPARE(w.text_Texact->text(), FloatToStr(exact.Mean(), c));
            QVERIFY(record->method.has_value() && record->method->diagram);
        }
        // Every series the chart holds, point for point, and the bars of the curve of
        // independent paths with them.
        const std::vector<files::ReportSeries> shown = ChartSeries(w.ChartParts());
        const std::vector<files::ReportSeries> drawn = recorder.Series();
        QCOMPARE(shown.size(), drawn.size());
        for (std::size_t s = 0; s < shown.size(); ++s) {
            QCOMPARE(shown[s].name, drawn[s].name);
            QCOMPARE(shown[s].points.size(), drawn[s].points.size());
            for (std::size_t p = 0; p < shown[s].points.size(); ++p) {
                QVERIFY(SameBits(shown[s].points[p].y, drawn[s].points[p].y));
            }
        }
        QCOMPARE(drawn[0].points.size(), std::size_t{20});
        QVERIFY(!w.Outdated().IsOutdated());
        // A node moved changes no value of the run: it still holds.
        MoveNodeOf(w, 0, {1, 2});
        QVERIFY(!w.Outdated().IsOutdated());
    }

    // Where the exact part is left out, its field says why in place of the value.
    void theFieldSaysWhyTheExactPartIsLeftOut() {
        MainWindowFixture fixture(QLocale(QLocale::Russian, QLocale::Russia));
        TForm1& w = fixture.window();
        // Every node of 34 joined to every other one way: too wide a frontier for one-way
        // links, and too many paths for the curve of independent paths.
        engine::Graph dense;
        dense.node_rates.assign(34, 1e-5);
        for (int a = 0; a < 34; ++a) {
            for (int b = 0; b < 34; ++b) {
                if (a != b) {
                    dense.links.push_back({a, b, 1e-6, true});
                }
            }
        }
        files::GraphDocument document = DocumentOf(dense, 0, 33);
        document.settings.ntests = 500;
        OpenGraph(w, document);
        fixture.Run();
        QCOMPARE(fixture.messages, QStringList());
        const QString why = QStringLiteral("фронт диаграммы решений слишком широк: 34");
        QCOMPARE(w.text_Texact->accessibleDescription(), why);
        QCOMPARE(w.text_Texact->text(),
                 w.text_Texact->fontMetrics().elidedText(
                     why, Qt::ElideRight, w.text_Texact->contentsRect().width() - 2));
        QVERIFY(w.text_Texact->toolTip().contains(why));
        QVERIFY(w.text_Texact->toolTip().contains(QStringLiteral(
            "простых путей больше 109601: кривой независимых путей и столбцов нет")));
        QVERIFY(w.Series1->data()->isEmpty());
        QVERIFY(!w.Series3->data()->isEmpty());
    }

    // "Отмена" while the diagram is made: it gives up at once, and nothing has changed.
    void aRunStoppedWhileItsDiagramIsMadeChangesNothing() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // A frontier of 17: a diagram that would take minutes and gigabytes.
        OpenGraph(w, DocumentOf(Grid(17), 0, 17 * 17 - 1));
        qint64 now = 0;
        w.SetRunClock([&now] { return now += RunProgressDialog::kShowAfter; });
        QString stage;
        const EveryTurn look([&stage] {
            auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr && dialog->isVisible() && stage.isEmpty()) {
                stage = dialog->labelText();
                dialog->findChild<QPushButton*>()->click();
            }
        });
        const QStringList shown = {w.text_Tc->text(), w.text_Texact->text()};
        fixture.Run();
        QCOMPARE(stage, QString("Моделирование: точная кривая…"));
        QCOMPARE(fixture.messages, QStringList());
        QVERIFY(!w.LastRun().has_value());
        QCOMPARE((QStringList{w.text_Tc->text(), w.text_Texact->text()}), shown);
        QVERIFY(w.btnModeling->isEnabled());
    }

    void screenshots() {
        MainWindowFixture fixture(QLocale(QLocale::Russian, QLocale::Russia));
        TForm1& w = fixture.window();
        w.show();
        w.OpenFile(QStringLiteral(IRVENTA_DOCS "/europe-backbone.graphml"));
        QCOMPARE(w.Network().Document().NodeCount(), 155);
        fixture.Run(1);
        QCOMPARE(fixture.messages.size(), 1);  // the notes of the import
        QTest::qWait(50);
        for (QWidget* child : w.findChildren<QWidget*>()) {
            if (child->isVisible() && child->objectName() != "tablesOffNote") {
                layout_checks::CheckTextFits(child);
            }
        }
        layout_checks::SaveScreenshot(&w, "main-window-backbone.png");
        NetworkEditor* editor = editor_test::OpenEditor(w);
        QVERIFY(editor != nullptr);
        QTest::qWait(50);
        layout_checks::SaveScreenshot(editor, "network-editor-backbone.png");
    }

  private:
    // Node `node` of the window's network moved to `place`, as a drag in the editor does.
    static void MoveNodeOf(TForm1& w, int node, engine::NodePosition place) {
        NetworkState after = w.Network().Document().State();
        engine::Graph& graph = after.Graph()->graph;
        graph.positions.assign(static_cast<std::size_t>(graph.NodeCount()), {0, 0});
        graph.positions[static_cast<std::size_t>(node)] = place;
        w.Network().Change(after, QStringLiteral("перемещение"));
    }

    QTemporaryDir dir_;
};

QTEST_MAIN(TestAnyNetworkWindow)
#include "test_any_network_window.moc"
