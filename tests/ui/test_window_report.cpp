// SPDX-License-Identifier: GPL-3.0-or-later
// "Файл" → "Отчёт…" as a user writes it: off before the first run, then a PDF of the run the
// window shows with the analysis at the mission time, the availability of a repaired network
// and the kept designs beside the run, each checked against closed forms or the engine; a
// failed write leaves the old file, and a report stopped while it works writes none.
#include <algorithm>
#include <cmath>

#include <QAction>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "../report/report_pdf.h"
#include "engine/reliability_analysis.h"
#include "files/analysis_report.h"
#include "files/any_document.h"
#include "files/network_document.h"
#include "main_window_fixture.h"
#include "ui/kept_designs.h"

namespace {

// Three nodes and two links in a row, all repaired at the document's rate but the first link,
// at its own: whatever fails parts the ends.
files::GraphDocument RepairedChain(double second_link_rate) {
    files::GraphDocument d;
    d.graph.node_rates = {1e-3, 2e-3, 3e-3};
    d.graph.links = {{0, 1, 1e-2, false, 0.5}, {1, 2, second_link_rate, false, 0}};
    d.settings = {0, 2, 400, 10, false, 0.001};
    d.element_repair_rate = 0.1;
    d.time_unit = files::TimeUnit::Hour;
    return d;
}

// The first figure after `label` on its row of the report, NaN without one.
double FirstFigure(const QString& text, const QString& label) {
    const std::vector<double> figures = NumbersOf(RowOf(text, label), label);
    return figures.empty() ? std::nan("") : figures.front();
}

// The figure after "name = " in the report's running text, which may wrap anywhere.
double Quoted(const QString& text, const QString& name) {
    const QRegularExpressionMatch match =
        QRegularExpression(QRegularExpression::escape(name) +
                           QStringLiteral(" = (-?\\d+(?:\\.\\d+)?(?:E[-+]?\\d+)?)"))
            .match(text.simplified());
    return match.hasMatch() ? match.captured(1).toDouble() : std::nan("");
}

}  // namespace

class TestWindowReport : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() { QVERIFY(dir_.isValid()); }
    void offBeforeTheFirstRun();
    void tenNodeReportHasTheRunAndTheAnalysis();
    void repairedNetworkHasAvailabilityAndKeptDesigns();
    void failedWriteLeavesTheOldFile();
    void stoppedReportWritesNothing();

  private:
    QString WriteReport(MainWindowFixture& fixture, const QString& name);
    QTemporaryDir dir_;
};

QString TestWindowReport::WriteReport(MainWindowFixture& fixture, const QString& name) {
    const QString out = dir_.filePath(name);
    QList<FileQuestion> asked;
    fixture.window().SetFileChooser([&](FileQuestion question) {
        asked.append(question);
        return out;
    });
    fixture.window().ReportItem->trigger();
    if (asked != QList<FileQuestion>{FileQuestion::Report} || !fixture.messages.isEmpty()) {
        qWarning("asked %lld questions; messages: %s", static_cast<long long>(asked.size()),
                 qPrintable(fixture.messages.join('\n')));
        return {};
    }
    return PdfText(out);
}

void TestWindowReport::offBeforeTheFirstRun() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    QVERIFY(w.N1->actions().contains(w.ReportItem));
    QVERIFY(!w.ReportItem->isEnabled());
    fixture.Run();
    QVERIFY(w.ReportItem->isEnabled());
}

void TestWindowReport::tenNodeReportHasTheRunAndTheAnalysis() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    kept_settings::KeepAnalysisCutOrder(1);
    const QString file = QStringLiteral(IRVENTA_DOCS "/default-plus-5-9.irventa.json");
    w.OpenFile(file);
    w.edit_ntests->setText("500");
    fixture.Run(7);
    w.Network().SetMissionTime(3000);
    const QString text = WriteReport(fixture, QStringLiteral("ten.pdf"));
    QVERIFY(!text.isEmpty());
    QVERIFY(text.contains(QStringLiteral("Надёжность связи: default-plus-5-9.irventa.json")));
    // The run the window shows.
    QVERIFY2(SameToSixDigits(FirstFigure(text, QStringLiteral("Tc")), w.Model().Tc),
             qPrintable(RowOf(text, QStringLiteral("Tc"))));
    QVERIFY(SameToSixDigits(FirstFigure(text, QStringLiteral("Tточн")), w.Model().Texact));
    // The analysis at the mission time with the analysis window's cut order, by the engine; the
    // second path makes cuts of two elements, which a cut order of 2 would add to the singles.
    const files::NetworkDocument document = files::ReadNetworkDocument(file);
    const engine::Network network = files::NetworkOf(document);
    const int start = document.settings.jstart;
    const int end = document.settings.jend;
    const engine::ReliabilityAnalysis analysis =
        engine::AnalyseReliability(network, start, end, 3000, 1, 1);
    QVERIFY2(SameToSixDigits(Quoted(text, QStringLiteral("R(t)")), analysis.reliability),
             qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("самых вероятных из %1").arg(analysis.cuts.size())));
    QVERIFY(analysis.cuts.size() <
            engine::AnalyseReliability(network, start, end, 3000, 2, 1).cuts.size());
    // Nothing repairs the ten-node form's elements, and nothing is kept.
    QVERIFY(!text.contains(QStringLiteral("Готовность при независимом восстановлении")));
    QVERIFY(!text.contains(QStringLiteral("Сравнение вариантов")));
}

void TestWindowReport::repairedNetworkHasAvailabilityAndKeptDesigns() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.Network().Open(ModelDocument(files::AnyDocument(RepairedChain(3e-2))));
    fixture.Run();
    w.KeepResultItem->trigger();
    QCOMPARE(w.Kept().Designs().size(), std::size_t{1});
    w.Network().Open(ModelDocument(files::AnyDocument(RepairedChain(2e-2))));
    fixture.Run();
    w.Network().SetMissionTime(10);
    const QString text = WriteReport(fixture, QStringLiteral("repaired.pdf"));
    QVERIFY(!text.isEmpty());

    // Up while all five are: A = prod mu / (lambda + mu), lost at nu = A sum lambda, up for
    // 1 / sum lambda at a time, and from all up first lost after as long.
    const double failures[] = {1e-3, 2e-3, 3e-3, 1e-2, 2e-2};
    const double repairs[] = {0.1, 0.1, 0.1, 0.5, 0.1};
    double a = 1;
    double sum = 0;
    for (int e = 0; e < 5; ++e) {
        a *= repairs[e] / (failures[e] + repairs[e]);
        sum += failures[e];
    }
    QVERIFY2(text.contains(QStringLiteral("Готовность при независимом восстановлении")),
             qPrintable(text));
    QVERIFY(SameToSixDigits(FirstFigure(text, QStringLiteral("Готовность A")), a));
    QVERIFY(SameToSixDigits(FirstFigure(text, QStringLiteral("Частота разрывов связи ν, 1/ч")),
                            a * sum));
    QVERIFY(SameToSixDigits(FirstFigure(text, QStringLiteral("Среднее время простоя, ч")),
                            (1 - a) / (a * sum)));
    QVERIFY(SameToSixDigits(
        FirstFigure(text, QStringLiteral("Среднее время до первого разрыва, ч")), 1 / sum));
    // Without repair the chain holds while nothing fails: R(t) = exp(-sum lambda t).
    QVERIFY(SameToSixDigits(Quoted(text, QStringLiteral("R(t)")), std::exp(-sum * 10)));

    // The run's design and the kept one, each with its own closed forms, the kept one's
    // differences from the run's; both repaired, so both with their availability.
    const double kept_sum = sum - 2e-2 + 3e-2;
    const double kept_a =
        a / (repairs[4] / (failures[4] + repairs[4])) * (repairs[4] / (3e-2 + repairs[4]));
    // Ends, Texact, R(t), A, and the differences of the three; the name may wrap in its cell.
    const std::vector<double> current =
        NumbersOf(RowOf(text, QStringLiteral("Текущий")), QStringLiteral("Текущий"));
    const std::vector<double> kept =
        NumbersOf(RowOf(text, QStringLiteral("Вариант 1")), QStringLiteral("Вариант 1"));
    QVERIFY2(current.size() == 8, qPrintable(text));
    QVERIFY2(kept.size() == 8, qPrintable(text));
    QVERIFY(SameToSixDigits(current[2], 1 / sum));
    QVERIFY(SameToSixDigits(current[3], std::exp(-sum * 10)));
    QVERIFY(SameToSixDigits(current[4], a));
    QVERIFY(SameToSixDigits(kept[2], 1 / kept_sum));
    QVERIFY(SameToSixDigits(kept[3], std::exp(-kept_sum * 10)));
    QVERIFY(SameToSixDigits(kept[4], kept_a));
    QVERIFY(SameToSixDigits(kept[5], 1 / kept_sum - 1 / sum));
    QVERIFY(SameToSixDigits(kept[7], kept_a - a));
}

void TestWindowReport::failedWriteLeavesTheOldFile() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    fixture.Run();
    const QString out = dir_.filePath(QStringLiteral("old.pdf"));
    const QByteArray old_bytes = "the report of another day\n";
    QFile old_file(out);
    QVERIFY(old_file.open(QIODevice::WriteOnly) && old_file.write(old_bytes) > 0);
    old_file.close();
    qsizetype written = 0;
    w.SetFileChooser([&](FileQuestion) { return out; });
    w.SetWriteStep([&](QFileDevice& file, const QByteArray& bytes) {
        written = bytes.size();
        file.write(bytes.left(bytes.size() / 2));
        return false;
    });
    w.ReportItem->trigger();
    QVERIFY(written > 1000);  // the whole report was drawn
    QCOMPARE(fixture.messages.size(), 1);
    QVERIFY2(
        fixture.messages.front().startsWith(QStringLiteral("Отчёт не сохранён в файл «old.pdf»: ")),
        qPrintable(fixture.messages.front()));
    QFile kept(out);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), old_bytes);
}

// The backbone's analysis takes seconds: "Отмена" as soon as the progress shows stops it, and
// nothing is written.
void TestWindowReport::stoppedReportWritesNothing() {
    MainWindowFixture fixture;
    TForm1& w = fixture.window();
    w.OpenFile(QStringLiteral(IRVENTA_DOCS "/europe-backbone.graphml"));
    fixture.messages.clear();  // the import's notes
    w.edit_ntests->setText("100");
    fixture.Run();
    QVERIFY(w.LastRun().has_value());
    // Every look at the clock a second later: the progress shows at once.
    qint64 now = 0;
    w.SetRunClock([&now] { return now += 1000; });
    const QString out = dir_.filePath(QStringLiteral("stopped.pdf"));
    w.SetFileChooser([&](FileQuestion) { return out; });
    bool stopped = false;
    QTimer click;
    connect(&click, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<QProgressDialog*>(top);
            if (progress != nullptr && progress->isVisible() && !stopped) {
                stopped = true;
                progress->findChild<QPushButton*>()->click();
            }
        }
    });
    click.start(10);
    w.ReportItem->trigger();
    click.stop();
    QVERIFY(stopped);
    QCOMPARE(fixture.messages, QStringList());
    QVERIFY(!QFile::exists(out));
    QVERIFY(w.ReportItem->isEnabled());
}

QTEST_MAIN(TestWindowReport)
#include "test_window_report.moc"
