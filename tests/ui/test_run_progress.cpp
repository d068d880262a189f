// SPDX-License-Identifier: GPL-3.0-or-later
// A run that takes long, as a user meets it: its progress dialog, stopping it, and input made
// while it works. The dialog's clock is the test's own, so nothing here waits for real time.
#include <bit>
#include <cstdint>
#include <functional>

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include "ui/chart_library.h"

#include "main_window_fixture.h"
#include "ui/run_record.h"

namespace {

// Long enough on any machine for the trials to report several times.
const QString kLongRun = QStringLiteral("1000000");

QProgressDialog* ShownProgressDialog() {
    auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
}

QStringList Shown(const TForm1& w) {
    return {w.text_Tc->text(),    w.text_Tmin->text(),   w.text_Tmax->text(),
            w.text_Trep->text(),  w.text_Kr->text(),     w.text_Texact->text(),
            w.text_Tc_ci->text(), w.edit_ntests->text(), w.edit_nbars->text()};
}

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Every part of two runs' values, bit for bit.
bool SameRun(const RunRecord& a, const RunRecord& b) {
    const files::RunResults& x = a.results;
    const files::RunResults& y = b.results;
    return a.state.Bytes() == b.state.Bytes() && SameBits(x.Tmin, y.Tmin) &&
           SameBits(x.Tmax, y.Tmax) && SameBits(x.Tc, y.Tc) && SameBits(x.Tc_ci, y.Tc_ci) &&
           SameBits(x.Texact, y.Texact) && SameBits(x.Trep, y.Trep) && SameBits(x.Kr, y.Kr) &&
           x.paths == y.paths && a.histogram == b.histogram && a.trial_times == b.trial_times &&
           a.seed == b.seed && a.document_name == b.document_name &&
           a.network_changed == b.network_changed && a.finished == b.finished;
}

// A clock that advances `step` milliseconds at every reading and runs `each` at it.
RunClock Clock(qint64 step, std::function<void()> each = {}) {
    return [step, each, now = qint64{0}]() mutable {
        if (each) {
            each();
        }
        return now += step;
    };
}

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

class TestRunProgress : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void dialogOnlyForASlowRun_data() {
        QTest::addColumn<qint64>("step");
        QTest::addColumn<bool>("shown");
        QTest::newRow("fast") << qint64{0} << false;
        QTest::newRow("just too soon") << qint64{RunProgressDialog::kShowAfter / 2 - 1} << false;
        QTest::newRow("slow") << qint64{RunProgressDialog::kShowAfter} << true;
    }

    void dialogOnlyForASlowRun() {
        QFETCH(qint64, step);
        QFETCH(bool, shown);
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // The clock is read as the run starts and at each report until the dialog shows;
        // "just too soon" stays below the threshold at the first report of a short run.
        bool seen = false;
        QString cancel_text;
        const EveryTurn look([&] {
            if (QProgressDialog* dialog = ShownProgressDialog()) {
                seen = true;
                if (auto* button = dialog->findChild<QPushButton*>()) {
                    cancel_text = button->text();
                }
            }
        });
        w.SetRunClock(Clock(step));
        w.edit_ntests->setText(shown ? kLongRun : QStringLiteral("300"));
        fixture.Run();
        QCOMPARE(fixture.messages, QStringList());
        QCOMPARE(seen, shown);
        if (shown) {
            QCOMPARE(cancel_text, QString("Отмена"));
        }
        QVERIFY(ShownProgressDialog() == nullptr);
        QVERIFY(w.btnModeling->isEnabled());
    }

    void stoppedRunChangesNothing() {
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.edit_ntests->setText("500");
        fixture.Run();
        const QStringList before = Shown(w);
        const double tc = w.Model().Tc;
        QVERIFY(w.LastRun().has_value());
        const RunRecord last_run = *w.LastRun();
        QCOMPARE(last_run.trial_times.size(), std::size_t{500});
        const QVector<QCPGraphData> curve(w.Series2->data()->constBegin(),
                                          w.Series2->data()->constEnd());

        // The user clicks "Отмена" as soon as the dialog shows.
        bool clicked = false;
        const EveryTurn look([&] {
            QProgressDialog* dialog = ShownProgressDialog();
            if (dialog != nullptr && !clicked) {
                clicked = true;
                QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
            }
        });
        w.SetRunClock(Clock(RunProgressDialog::kShowAfter));
        w.edit_ntests->setText(kLongRun);
        w.edit_nbars->setText("40");
        fixture.Run(2);

        QVERIFY(clicked);
        QCOMPARE(fixture.messages, QStringList());
        QCOMPARE(w.Model().Tc, tc);
        // The model's last run is the run that completed, with its seed, its trials and its
        // settings, not the stopped one's.
        QVERIFY(w.LastRun().has_value());
        QVERIFY(SameRun(*w.LastRun(), last_run));
        QCOMPARE(w.LastRun()->seed, 1u);
        QCOMPARE(w.LastRun()->state.Settings().ntests, 500);
        QStringList expected = before;
        expected[7] = kLongRun;  // the fields keep what the user typed
        expected[8] = "40";
        QCOMPARE(Shown(w), expected);
        const QVector<QCPGraphData> after(w.Series2->data()->constBegin(),
                                          w.Series2->data()->constEnd());
        QCOMPARE(after.size(), curve.size());
        QCOMPARE(after.last().key, curve.last().key);
        QVERIFY(w.btnModeling->isEnabled());
        QVERIFY(ShownProgressDialog() == nullptr);
    }

    // Input from the window system reaches the dialog's own window before its buttons, as a
    // real click, key or close does: each stops the run, which changes nothing.
    void stopsAsTheWindowSystemDelivers_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("click on Отмена") << "click";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("closing the dialog") << "close";
    }

    void stopsAsTheWindowSystemDelivers() {
        QFETCH(QString, how);
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.edit_ntests->setText("500");
        fixture.Run();
        const QStringList before = Shown(w);

        bool done = false;
        const EveryTurn look([&] {
            QProgressDialog* dialog = ShownProgressDialog();
            if (dialog == nullptr || done || dialog->windowHandle() == nullptr) {
                return;
            }
            QWindow* window = dialog->windowHandle();
            // A key goes to the active window, as the user's would; the dialog is made active
            // first, and pressed once it is.
            if (how == "escape" && QGuiApplication::focusWindow() != window) {
                dialog->activateWindow();
                return;
            }
            done = true;
            if (how == "click") {
                auto* cancel = dialog->findChild<QPushButton*>();
                const QPoint centre = cancel->mapTo(dialog, cancel->rect().center());
                QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
            } else if (how == "escape") {
                QTest::keyClick(window, Qt::Key_Escape);
            } else {
                QCloseEvent close;
                QCoreApplication::sendEvent(window, &close);
            }
        });
        w.SetRunClock(Clock(RunProgressDialog::kShowAfter));
        w.edit_ntests->setText(kLongRun);
        fixture.Run(2);

        QVERIFY(done);
        QCOMPARE(fixture.messages, QStringList());
        QStringList expected = before;
        expected[7] = kLongRun;
        QCOMPARE(Shown(w), expected);
        QVERIFY(ShownProgressDialog() == nullptr);
        QVERIFY(w.btnModeling->isEnabled());
    }

    // A click on the button and Return in a field, made while a run works, start no run of
    // their own once it is over: the results are those of the one run.
    void inputDuringARunIsNotReplayed_data() {
        QTest::addColumn<qint64>("step");
        QTest::addColumn<bool>("after_the_trials");
        QTest::newRow("while the trials work") << qint64{0} << false;
        QTest::newRow("while the dialog shows") << qint64{RunProgressDialog::kShowAfter} << false;
        // Queued while the chart is drawn, when nothing turns the event loop any more: it
        // would reach the button once the run is over and the button is enabled again.
        QTest::newRow("while the chart is drawn") << qint64{0} << true;
    }

    void inputDuringARunIsNotReplayed() {
        QFETCH(qint64, step);
        QFETCH(bool, after_the_trials);
        QStringList alone;
        {
            MainWindowFixture fixture;
            fixture.window().edit_ntests->setText("20000");
            fixture.Run(7);
            alone = Shown(fixture.window());
        }
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        int posted = 0;
        const auto post_input = [&] {
            if (posted++ > 0) {
                return;
            }
            const QPoint centre = w.btnModeling->rect().center();
            const QPoint global = w.btnModeling->mapToGlobal(centre);
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                QCoreApplication::postEvent(w.btnModeling,
                                            new QMouseEvent(type, centre, global, Qt::LeftButton,
                                                            Qt::LeftButton, Qt::NoModifier));
            }
            for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QCoreApplication::postEvent(w.edit_ntests,
                                            new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier));
            }
        };
        int reading = 0;
        w.SetRunClock(Clock(step, [&] {
            // The first reading is the run's start, before any report.
            if (reading++ == 1 && !after_the_trials) {
                post_input();
            }
        }));
        if (after_the_trials) {
            connect(w.bgChart->xAxis, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), &w,
                    post_input);
        }
        w.edit_ntests->setText("20000");
        fixture.Run(7);
        QCoreApplication::processEvents();
        QCOMPARE(posted, 1);
        QCOMPARE(fixture.messages, QStringList());
        QCOMPARE(Shown(w), alone);
    }
};

QTEST_MAIN(TestRunProgress)
#include "test_run_progress.moc"
