// SPDX-License-Identifier: GPL-3.0-or-later
// "Вид" → "Столбцы: гистограмма испытаний" after real runs: each bar the share of the trials that
// ended within its interval, counted here from the trials' own times, labelled with their
// number; the bars of the curve untouched underneath and in the results export.
#include <algorithm>
#include <cmath>
#include <vector>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include "ui/chart_library.h"

#include "engine/network.h"
#include "engine/run_scratch.h"
#include "main_window_fixture.h"

namespace {

struct Bar {
    double key;
    double value;
    QString label;
    bool operator==(const Bar&) const = default;
};

std::vector<Bar> BarsOf(const LabelledBars& bars) {
    std::vector<Bar> out;
    int k = 0;
    for (auto it = bars.data()->constBegin(); it != bars.data()->constEnd(); ++it, ++k) {
        out.push_back({it->key, it->value, bars.Labels().value(k)});
    }
    return out;
}

// The trials that ended within [k, k + 1) * Tmax / n for each k, the one at Tmax in the last,
// counted over the sorted times of the trials.
std::vector<int> CountedEnds(const engine::ModelState& model) {
    std::vector<double> times(engine::run_scratch.trial_times,
                              engine::run_scratch.trial_times + model.ntests);
    std::sort(times.begin(), times.end());
    std::vector<int> counts;
    const auto from = [&](int k) {
        return std::lower_bound(times.begin(), times.end(), model.Tmax * k / model.nbars);
    };
    for (int k = 0; k < model.nbars; ++k) {
        const auto end = k + 1 < model.nbars ? from(k + 1) : times.end();
        counts.push_back(static_cast<int>(end - from(k)));
    }
    return counts;
}

QList<QByteArray> BarRows(const QString& csv) {
    QFile file(csv);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QList<QByteArray> rows;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.startsWith("series,bars,")) {
            rows.append(line);
        }
    }
    return rows;
}

}  // namespace

class TestTrialHistogram : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void barsCountTheTrials_data() {
        QTest::addColumn<bool>("repair");
        QTest::addColumn<bool>("second_path");
        QTest::addColumn<QString>("bars");
        QTest::newRow("default") << false << false << "30";
        QTest::newRow("repair, a second path") << true << true << "30";
        QTest::newRow("7 bars") << false << true << "7";
        QTest::newRow("999 bars") << false << false << "999";
    }

    void barsCountTheTrials() {
        QFETCH(bool, repair);
        QFETCH(bool, second_path);
        QFETCH(QString, bars);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        if (second_path) {
            AddLink(w, 5, 9);
        }
        w.CheckBox1->setChecked(repair);
        w.edit_nbars->setText(bars);
        const QString plain = dir.filePath("plain.csv");
        const QString chosen = dir.filePath("chosen.csv");

        // The same run twice, with the bars and then with the histogram chosen.
        fixture.Run(9);
        const std::vector<Bar> curve_bars = BarsOf(*w.Series1);
        w.SetFileChooser([&](FileQuestion) { return plain; });
        w.N15->trigger();
        w.TrialHistogramItem->trigger();
        QVERIFY(w.TrialHistogramItem->isChecked());
        fixture.Run(9);
        QCOMPARE(fixture.messages, QStringList());
        w.SetFileChooser([&](FileQuestion) { return chosen; });
        w.N15->trigger();

        const engine::ModelState& m = w.Model();
        const std::vector<int> counts = CountedEnds(m);
        const std::vector<Bar> histogram = BarsOf(*w.Series5);
        QCOMPARE(static_cast<int>(histogram.size()), m.nbars);
        int total = 0;
        for (int k = 0; k < m.nbars; ++k) {
            const Bar& bar = histogram[static_cast<std::size_t>(k)];
            const double middle = m.Tmax * (k + 0.5) / m.nbars;
            QVERIFY2(std::abs(bar.key - middle) <= 1e-9 * m.Tmax, qPrintable(QString::number(k)));
            QCOMPARE(bar.label, QString::number(counts[static_cast<std::size_t>(k)]));
            QCOMPARE(bar.value, double(counts[static_cast<std::size_t>(k)]) / m.ntests);
            total += counts[static_cast<std::size_t>(k)];
        }
        QCOMPARE(total, m.ntests);
        QCOMPARE(w.Series5->width(), 0.9 * m.Tmax / m.nbars);

        // Shown in the bars' place, which keep their own points, and the export keeps those.
        QVERIFY(w.Series5->visible() && !w.Series1->visible());
        QVERIFY(BarsOf(*w.Series1) == curve_bars);
        const QList<QByteArray> exported = BarRows(chosen);
        QCOMPARE(exported.size(), m.nbars);
        QCOMPARE(exported, BarRows(plain));

        w.TrialHistogramItem->trigger();
        QVERIFY(!w.Series5->visible() && w.Series1->visible());
    }

    // Hidden and shown with the curve, as the bars are.
    void showsAndHidesWithTheCurve() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        fixture.Run();
        w.TrialHistogramItem->trigger();
        w.bgChart->replot();
        QVERIFY(!w.Series5->LabelBox(0).isEmpty());
        w.N10->trigger();
        w.bgChart->replot();
        QVERIFY(!w.Series5->visible() && !w.Series1->visible());
        QVERIFY(w.Series5->LabelBox(0).isEmpty());
        w.N10->trigger();
        w.bgChart->replot();
        QVERIFY(w.Series5->visible() && !w.Series1->visible());
        QVERIFY(!w.Series5->LabelBox(0).isEmpty());
    }
};

QTEST_MAIN(TestTrialHistogram)
#include "test_trial_histogram.moc"
