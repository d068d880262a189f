// SPDX-License-Identifier: GPL-3.0-or-later
// The about dialog ends its modal showing through its button and through the close box, and can
// be shown again afterwards.
#include <memory>

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "ui/abfUnit.h"

class AboutDialogTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void closes_data();
    void closes();
    void showsTheBuildsVersion();
};

// The same version as irventa-cli --version prints: the one the build declares.
void AboutDialogTest::showsTheBuildsVersion() {
    const Tform_about dialog;
    QCOMPARE(dialog.StaticText3->text(),
             QStringLiteral("Ирвента, версия ") + QLatin1String(IRVENTA_PROJECT_VERSION));
}

void AboutDialogTest::closes_data() {
    QTest::addColumn<bool>("close_box");
    QTest::newRow("btn_ok") << false;
    QTest::newRow("close box") << true;
}

void AboutDialogTest::closes() {
    QFETCH(bool, close_box);
    auto dialog = std::make_unique<Tform_about>();

    for (int showing = 0; showing < 2; ++showing) {
        bool shown = false;
        QTimer::singleShot(0, dialog.get(), [&] {
            shown = dialog->isVisible() && dialog->isModal();
            if (close_box) {
                dialog->close();
            } else {
                QTest::mouseClick(dialog->btn_ok, Qt::LeftButton);
            }
        });
        // Should the dialog fail to close, this ends the showing with a result no close gives.
        QTimer::singleShot(5000, dialog.get(), [&] { dialog->done(-1); });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QVERIFY(shown);
        QVERIFY(!dialog->isVisible());
    }
}

QTEST_MAIN(AboutDialogTest)
#include "test_about_dialog.moc"
