// SPDX-License-Identifier: GPL-3.0-or-later
// The window in both of its languages: which one it speaks, that the English windows show no
// Russian word, and that a refusal, the tables dialog and Qt's own file dialog speak the chosen
// language.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include "ui/chart_library.h"

#include "files/program_language.h"
#include "main_window_fixture.h"
#include "ui/afUnit.h"
#include "ui/analysis_window.h"
#include "ui/file_dialogs.h"
#include "ui/kept_settings.h"
#include "ui/network_editor.h"
#include "ui/window_language.h"

using files::Language;
Q_DECLARE_METATYPE(files::Language)

namespace {

// Every text `menu` and its submenus show, with where it is.
void CollectMenu(const QMenu* menu, const QString& where, QStringList& texts) {
    texts << where + ": " + menu->title();
    for (const QAction* action : menu->actions()) {
        // The languages are named in themselves on purpose.
        if (action->objectName() == QLatin1String("RussianItem")) {
            continue;
        }
        texts << where + " / " + action->objectName() + ": " + action->text();
        texts << where + " / " + action->objectName() + " tip: " + action->toolTip();
        if (action->menu() != nullptr) {
            CollectMenu(action->menu(), where + " / " + menu->title(), texts);
        }
    }
}

void CollectHeaders(const QAbstractItemModel* model, const QString& where, QStringList& texts) {
    for (const Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        const int count = orientation == Qt::Horizontal ? model->columnCount() : model->rowCount();
        for (int section = 0; section < count; ++section) {
            for (const int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)}) {
                texts << where + " heading: " +
                             model->headerData(section, orientation, role).toString();
            }
        }
    }
}

// Every text a person can see in `window` and its children: captions, buttons, group titles,
// tooltips, menus, column headings, the chart's axes and series.
QStringList ShownTexts(const QWidget* window) {
    QStringList texts{window->objectName() + " title: " + window->windowTitle()};
    QList<const QWidget*> widgets{window};
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        widgets << child;
    }
    for (const QWidget* widget : widgets) {
        const QString where = widget->objectName();
        texts << where + " tip: " + widget->toolTip();
        texts << where + " status: " + widget->statusTip();
        if (auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << where + ": " + label->text();
        } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << where + ": " + button->text();
        } else if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
            texts << where + ": " + group->title();
        } else if (auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            texts << where + " placeholder: " + edit->placeholderText();
        } else if (auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                texts << where + " tab: " + tabs->tabText(i) + " " + tabs->tabToolTip(i);
            }
        } else if (auto* table = qobject_cast<const QTableView*>(widget)) {
            if (table->model() != nullptr) {
                CollectHeaders(table->model(), where, texts);
            }
        } else if (auto* bar = qobject_cast<const QMenuBar*>(widget)) {
            for (const QAction* action : bar->actions()) {
                if (action->menu() != nullptr) {
                    CollectMenu(action->menu(), where, texts);
                }
            }
        } else if (auto* plot = qobject_cast<QCustomPlot*>(const_cast<QWidget*>(widget))) {
            for (const QCPAxis* axis : plot->axisRect()->axes()) {
                texts << where + " axis: " + axis->label();
            }
            for (int i = 0; i < plot->plottableCount(); ++i) {
                texts << where + " series: " + plot->plottable(i)->name();
            }
            for (int i = 0; i < plot->graphCount(); ++i) {
                texts << where + " graph: " + plot->graph(i)->name();
            }
        }
    }
    return texts;
}

// The texts of `window` that hold a Russian letter.
QStringList RussianTexts(const QWidget* window) {
    static const QRegularExpression russian(QStringLiteral("[А-Яа-яЁё]"));
    QStringList found;
    for (const QString& text : ShownTexts(window)) {
        if (text.contains(russian)) {
            found << text;
        }
    }
    return found;
}

// Names every Russian text it finds.
#define CHECK_NO_RUSSIAN(window)                                                        \
    do {                                                                                \
        const QStringList found = RussianTexts(window);                                 \
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("\n") + found.join('\n'))); \
    } while (false)

// The texts of the buttons of the first file dialog that opens, which is then closed.
QStringList FileDialogButtons(FileQuestion question) {
    QStringList buttons;
    QTimer::singleShot(0, [&buttons] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        for (const QAbstractButton* button : dialog->findChild<QDialogButtonBox*>()->buttons()) {
            buttons << button->text();
        }
        dialog->reject();
    });
    AskForFile(nullptr, question, QString());
    return buttons;
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void cleanup() {
        kept_settings::Open()->clear();
        files::SpeakLanguage(files::Speaker::Window, Language::Russian);
    }

    // The user's choice wins; without one, the window is English when English comes before
    // Russian among the system's languages, whatever it has no words in stands before them.
    void languageFromChoiceOrSystem_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("system");
        QTest::addColumn<Language>("expected");
        QTest::newRow("American") << "" << QStringList{"en-US", "en-Latn-US", "en"}
                                  << Language::English;
        QTest::newRow("British") << "" << QStringList{"en-GB", "en-Latn-GB"} << Language::English;
        QTest::newRow("Russian") << "" << QStringList{"ru-RU", "ru"} << Language::Russian;
        QTest::newRow("C locale") << "" << QStringList{"C"} << Language::Russian;
        QTest::newRow("German, then English")
            << "" << QStringList{"de-DE", "en-US"} << Language::English;
        QTest::newRow("German, then Russian")
            << "" << QStringList{"de-DE", "ru-RU", "en-US"} << Language::Russian;
        QTest::newRow("no languages") << "" << QStringList{} << Language::Russian;
        QTest::newRow("English chosen") << "en" << QStringList{"ru-RU"} << Language::English;
        QTest::newRow("Russian chosen") << "ru" << QStringList{"en-US"} << Language::Russian;
        QTest::newRow("unknown kept") << "de" << QStringList{"en-US"} << Language::English;
    }

    void languageFromChoiceOrSystem() {
        QFETCH(QString, chosen);
        QFETCH(QStringList, system);
        QFETCH(Language, expected);
        if (!chosen.isEmpty()) {
            kept_settings::KeepChosenLanguage(chosen);
        }
        QCOMPARE(WindowLanguage(system), expected);
    }

    // The menu shows the language spoken, keeps a new choice for the next start and says so.
    void languageMenuKeepsTheChoice() {
        files::SpeakLanguage(files::Speaker::Window, Language::English);
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        auto* menu = w.N7->findChild<QMenu*>("LanguageMenu");
        QVERIFY(menu != nullptr);
        QCOMPARE(menu->title(), QStringLiteral("&Language"));
        auto* russian = menu->findChild<QAction*>("RussianItem");
        auto* english = menu->findChild<QAction*>("EnglishItem");
        auto* note = menu->findChild<QAction*>("LanguageNote");
        QVERIFY(russian != nullptr && english != nullptr && note != nullptr);
        QCOMPARE(russian->text(), QStringLiteral("Русский"));
        QCOMPARE(english->text(), QStringLiteral("English"));
        QVERIFY(english->isChecked());
        QVERIFY(!russian->isChecked());
        QVERIFY(!note->isEnabled());
        QCOMPARE(note->text(), QStringLiteral("The language changes at the next start"));
        QCOMPARE(kept_settings::ChosenLanguage(), QString());

        russian->trigger();
        QVERIFY(russian->isChecked());
        QVERIFY(!english->isChecked());
        QCOMPARE(kept_settings::ChosenLanguage(), QStringLiteral("ru"));
        QCOMPARE(WindowLanguage({"en-US"}), Language::Russian);
        // What is on the screen stays in the language it was made in.
        QCOMPARE(menu->title(), QStringLiteral("&Language"));
        english->trigger();
        QCOMPARE(kept_settings::ChosenLanguage(), QStringLiteral("en"));
    }

    // Every window in English, with everything a run and an analysis put on it.
    void englishWindowsShowNoRussian() {
        QVERIFY(files::SpeakLanguage(files::Speaker::Window, Language::English));
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        CHECK_NO_RUSSIAN(&w);
        w.CheckBox1->setChecked(true);
        w.TrialHistogramItem->setChecked(true);
        fixture.Run();
        QCOMPARE(fixture.messages, QStringList());
        CHECK_NO_RUSSIAN(&w);

        w.AnalysisItem->trigger();
        auto* analysis = w.findChild<AnalysisWindow*>();
        QVERIFY(analysis != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(analysis));
        CHECK_NO_RUSSIAN(analysis);

        w.openNetworkEditor();
        QVERIFY(w.Editor() != nullptr);
        CHECK_NO_RUSSIAN(w.Editor());

        CHECK_NO_RUSSIAN(form_add_prop);
        CHECK_NO_RUSSIAN(form_about);
    }

    // The results keep the format of the locale's numbers, whatever the language.
    void resultsKeepTheLocalesNumbers() {
        QStringList shown[2];
        for (const Language language : {Language::Russian, Language::English}) {
            files::SpeakLanguage(files::Speaker::Window, language);
            MainWindowFixture fixture(QLocale(QLocale::Russian, QLocale::Russia));
            TForm1& w = fixture.window();
            w.CheckBox1->setChecked(true);
            fixture.Run();
            QCOMPARE(fixture.messages, QStringList());
            for (const QLabel* field : {w.text_Tmin, w.text_Tmax, w.text_Tc, w.text_Trep}) {
                shown[int(language)] << field->text();
            }
        }
        QCOMPARE(shown[1], shown[0]);
        QVERIFY2(shown[0].join(QString()).contains(QLatin1Char(',')),
                 qPrintable(shown[0].join(' ')));
    }

    // The same few texts in each language: the program's own, a refusal and Qt's.
    void textsInEachLanguage_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("runButton");
        QTest::addColumn<QString>("tablesTitle");
        QTest::addColumn<QString>("applyButton");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QStringList>("openButtons");
        QTest::addColumn<QStringList>("saveButtons");
        QTest::newRow("Russian") << Language::Russian << "Моделирование"
                                 << "Таблицы"
                                 << "Применить"
                                 << "Начало и конец пути совпадают"
                                 << QStringList{"&Открыть", "Отмена"}
                                 << QStringList{"&Сохранить", "Отмена"};
        QTest::newRow("English") << Language::English << "Simulate"
                                 << "Tables"
                                 << "Apply"
                                 << "The start and end nodes are the same"
                                 << QStringList{"&Open", "Cancel"}
                                 << QStringList{"&Save", "Cancel"};
    }

    void textsInEachLanguage() {
        QFETCH(Language, language);
        QFETCH(QString, runButton);
        QFETCH(QString, tablesTitle);
        QFETCH(QString, applyButton);
        QFETCH(QString, refusal);
        QFETCH(QStringList, openButtons);
        QFETCH(QStringList, saveButtons);
        files::SpeakLanguage(files::Speaker::Window, language);
        MainWindowFixture fixture;
        TForm1& w = fixture.window();
        QCOMPARE(w.btnModeling->text(), runButton);
        QCOMPARE(form_add_prop->windowTitle(), tablesTitle);
        QCOMPARE(form_add_prop->Button1->text(), applyButton);

        w.edit_jstart->setText("5");
        w.edit_jend->setText("5");
        fixture.Run();
        QCOMPARE(fixture.messages, QStringList{refusal});

        QCOMPARE(FileDialogButtons(FileQuestion::Open), openButtons);
        QCOMPARE(FileDialogButtons(FileQuestion::Save), saveButtons);
    }
};

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
