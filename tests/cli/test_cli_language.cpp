// SPDX-License-Identifier: GPL-3.0-or-later
// irventa-cli in its two languages: the one the system's locale or --lang chooses, the help and
// the refusals in it, the text outputs translated and still in line, and the JSON and CSV the
// same in both.
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include "cli_run.h"
#include "files/program_language.h"

namespace {

const QString kThreadsEn = QStringLiteral("irventa-cli: --threads must be 1 or more\n");
const QString kThreadsRu =
    QStringLiteral("irventa-cli: значение --threads должно быть 1 или больше\n");

// The environment of a run with no locale but `variables` ("NAME=value").
QProcessEnvironment Locale(const QStringList& variables) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        environment.remove(QString::fromLatin1(name));
    }
    for (const QString& variable : variables) {
        const qsizetype equals = variable.indexOf(QLatin1Char('='));
        environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    return environment;
}

bool HasCyrillic(const QString& text) {
    return text.contains(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]")));
}

// The help with its lines joined, so that a description reads whole however it is wrapped.
QString Joined(const QByteArray& help) {
    return QString::fromUtf8(help).simplified();
}

}  // namespace

class CliLanguageTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void languageOfTheRun_data();
    void languageOfTheRun();
    void help_data();
    void help();
    void fileLayerRefusal();
    void formatsAreTheSame_data();
    void formatsAreTheSame();
    void russianTextOutputs_data();
    void russianTextOutputs();
    void russianTablesLineUp();
};

void CliLanguageTest::languageOfTheRun_data() {
    QTest::addColumn<QStringList>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("err");
    const QStringList threads = {"--all-pairs", "--threads", "0"};
    const auto row = [&](const char* name, const QStringList& locale, const QString& err) {
        QTest::newRow(name) << locale << threads << 2 << err;
    };
    row("Russian", {"LANG=ru_RU.UTF-8"}, kThreadsRu);
    row("C", {"LANG=C"}, kThreadsEn);
    row("POSIX", {"LANG=POSIX"}, kThreadsEn);
    row("C.UTF-8", {"LC_ALL=C.UTF-8"}, kThreadsEn);
    row("American", {"LANG=en_US.UTF-8"}, kThreadsEn);
    row("German", {"LANG=de_DE.UTF-8"}, kThreadsEn);
    row("no locale at all", {}, kThreadsEn);
    row("LC_ALL=C over a Russian LANG", {"LC_ALL=C", "LANG=ru_RU.UTF-8"}, kThreadsEn);
    row("LC_ALL Russian over an English LANG", {"LC_ALL=ru_RU.UTF-8", "LANG=en_US.UTF-8"},
        kThreadsRu);
    row("LC_MESSAGES Russian over an English LANG", {"LC_MESSAGES=ru_RU.UTF-8", "LANG=en_US.UTF-8"},
        kThreadsRu);
    row("LANGUAGE Russian first", {"LANGUAGE=ru:en", "LANG=en_US.UTF-8"}, kThreadsRu);
    row("LANGUAGE English first", {"LANGUAGE=en:ru", "LANG=ru_RU.UTF-8"}, kThreadsEn);
    // A language the tool has no words in, or an unknown code, stands aside for the next.
    row("LANGUAGE unknown, then Russian", {"LANGUAGE=xx:ru", "LANG=en_US.UTF-8"}, kThreadsRu);
    row("LANGUAGE German, then Russian", {"LANGUAGE=de:ru", "LANG=de_DE.UTF-8"}, kThreadsRu);
    row("LANGUAGE unknown, then English", {"LANGUAGE=xx:en", "LANG=ru_RU.UTF-8"}, kThreadsEn);
    // A script's LC_ALL=C keeps its English under a desktop's LANGUAGE.
    row("LANGUAGE under LC_ALL=C", {"LANGUAGE=ru", "LC_ALL=C"}, kThreadsEn);
    row("LANGUAGE without a locale", {"LANGUAGE=ru"}, kThreadsEn);

    // --lang beats the system, in either form and wherever it stands.
    QTest::newRow("--lang en on a Russian system")
        << QStringList{"LANG=ru_RU.UTF-8"} << (threads + QStringList{"--lang", "en"}) << 2
        << kThreadsEn;
    QTest::newRow("--lang=ru on a C system")
        << QStringList{"LC_ALL=C"} << (QStringList{"--lang=ru"} + threads) << 2 << kThreadsRu;
    QTest::newRow("the last --lang")
        << QStringList{"LANG=C"} << (QStringList{"--lang", "en", "--lang=ru"} + threads) << 2
        << kThreadsRu;
    // A bad language is refused as other bad values are, in the system's language.
    QTest::newRow("--lang de on a Russian system")
        << QStringList{"LANG=ru_RU.UTF-8"} << QStringList{"--lang", "de"} << 2
        << QStringLiteral("irventa-cli: «de» — недопустимый язык: ru или en\n");
    QTest::newRow("--lang=RU on a C system")
        << QStringList{"LANG=C"} << QStringList{"--lang=RU"} << 2
        << QStringLiteral("irventa-cli: 'RU' is not a valid language: ru or en\n");
    QTest::newRow("--lang without a value")
        << QStringList{"LANG=C"} << QStringList{"--lang"} << 2
        << QStringLiteral("irventa-cli: Missing value after '--lang'.\n");
    // After "--" it is a file's name, which the tool then cannot read.
    QTest::newRow("--lang after --")
        << QStringList{"LANG=C"} << QStringList{"--trials", "x", "--", "--lang=de"} << 2
        << QStringLiteral(
               "irventa-cli: 'x' is not a valid integer "
               "value\n");
    QTest::newRow("a bad number in Russian")
        << QStringList{"LANG=C"} << QStringList{"--lang", "ru", "--repair", "0,002"} << 2
        << QStringLiteral("irventa-cli: «0,002» не является допустимым вещественным числом\n");
}

void CliLanguageTest::languageOfTheRun() {
    QFETCH(QStringList, locale);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, err);
    const Outcome outcome = Run(arguments, Locale(locale));
    QCOMPARE(outcome.status, status);
    QCOMPARE(outcome.out, QByteArray());
    QCOMPARE(QString::fromUtf8(outcome.err), err);
}

void CliLanguageTest::help_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QStringList>("texts");  // in the help, however it is wrapped
    QTest::addColumn<QString>("foreign");    // a text of the other language, not in it
    QTest::newRow("en") << "en"
                        << QStringList{
                               "Models how reliably two nodes, or a set of them, of a "
                               "communication network stay connected while its nodes and links "
                               "fail at random, and prints the results.",
                               "--from <X> The start node, by its number from 0 or by its name",
                               "--trials <N> The number of Monte-Carlo trials, 1 to 1000000 "
                               "(6000 by default).",
                               "--cut-order <K> The most elements in a cut --analysis and "
                               "--report list, 1 to 4 (3 by default).",
                               "--lang <LANG> The language of the output: ru or en (by default "
                               "the system's: Russian for a Russian system, English otherwise).",
                               "FILE A network file; without it, the default network and "
                               "settings. Options override the file's settings.",
                           }
                        << "по умолчанию";
    QTest::newRow("ru") << "ru"
                        << QStringList{
                               "Моделирует, насколько надёжно сохраняется связь между двумя "
                               "узлами сети связи или между узлами их набора, когда её узлы и "
                               "связи случайно отказывают, и выводит результаты.",
                               "--from <X> Узел начала пути, его номер от 0 или имя",
                               "--trials <N> Число испытаний методом Монте-Карло, от 1 до "
                               "1000000 (по умолчанию 6000).",
                               "--cut-order <K> Наибольший порядок сечений, которые выводят "
                               "--analysis и --report, от 1 до 4 (по умолчанию 3).",
                               "--lang <LANG> Язык вывода: ru или en (по умолчанию язык "
                               "системы: русский для русской системы, английский для "
                               "остальных).",
                               "FILE Файл сети; без него — сеть и настройки по умолчанию. "
                               "Параметры заменяют настройки из файла. --compare принимает "
                               "несколько файлов.",
                           }
                        << "by default";
}

void CliLanguageTest::help() {
    QFETCH(QString, lang);
    QFETCH(QStringList, texts);
    QFETCH(QString, foreign);
    // On a system of the other language, so that only --lang can have chosen it.
    const Outcome outcome = Run({"--lang", lang, "--help"},
                                Locale({lang == "ru" ? "LANG=en_US.UTF-8" : "LANG=ru_RU.UTF-8"}));
    QCOMPARE(outcome.status, 0);
    QCOMPARE(outcome.err, QByteArray());
    const QString help = Joined(outcome.out);
    for (const QString& text : texts) {
        QVERIFY2(help.contains(text), qPrintable(text));
    }
    QVERIFY(!help.contains(foreign));
    if (lang == "en") {
        QVERIFY(!HasCyrillic(help));
        QVERIFY(help.contains("-h, --help Displays help on commandline options."));
        return;
    }
    // Qt's own options are in Qt's words, where the system has Qt's Russian.
    if (!QFile::exists(QDir(files::QtCatalogueFolder()).filePath("qtbase_ru.qm"))) {
        QSKIP("no Russian catalogue of Qt on this system");
    }
    QVERIFY2(help.startsWith("Использование: "), qPrintable(help.left(40)));
    QVERIFY(help.contains("-h, --help Вывод справки по параметрам командной строки."));
    QVERIFY(help.contains("-v, --version Показать сведения о версии."));
    QVERIFY(help.contains("Параметры: "));
    QVERIFY(help.contains("Аргументы: "));
}

void CliLanguageTest::fileLayerRefusal() {
    // The file layer writes its refusals in Russian; in English they come from its catalogue.
    const Outcome ru = Run({"--lang", "ru", "--trials", "0"}, Locale({"LANG=C"}));
    QCOMPARE(ru.status, 2);
    QCOMPARE(QString::fromUtf8(ru.err),
             QStringLiteral("irventa-cli: --trials: допускается от 1 до 1000000 испытаний\n"));

    const Outcome en = Run({"--lang", "en", "--trials", "0"}, Locale({"LANG=ru_RU.UTF-8"}));
    QCOMPARE(en.status, 2);
    QCOMPARE(en.out, QByteArray());
    const QString err = QString::fromUtf8(en.err);
    QVERIFY2(err.startsWith("irventa-cli: ") && err.count('\n') == 1, qPrintable(err));
    QVERIFY2(!HasCyrillic(err), qPrintable(err));
    // The tool's option, not the window's label.
    QVERIFY2(err.startsWith("irventa-cli: --trials: ") && !err.contains("Nmod"), qPrintable(err));
    QVERIFY2(err.contains(QRegularExpression("(^|\\D)1(\\D|$)")), qPrintable(err));
    QVERIFY2(err.contains(QRegularExpression("(^|\\D)1000000(\\D|$)")), qPrintable(err));
}

void CliLanguageTest::formatsAreTheSame_data() {
    QTest::addColumn<QStringList>("arguments");
    for (const char* format : {"json", "csv"}) {
        const QString f = QString::fromLatin1(format);
        QTest::addRow("run, %s", format)
            << QStringList{"--seed", "7", "--trials", "300", "--curve", "--format", f};
        QTest::addRow("repairing run, %s", format)
            << QStringList{"--seed", "7", "--trials", "300", "--repair", "0.002", "--format", f};
        QTest::addRow("all pairs, %s", format)
            << QStringList{"--all-pairs", "--seed", "7", "--trials", "50", "--format", f};
        QTest::addRow("analysis, %s", format)
            << QStringList{"--analysis", "--cut-order", "2", "--format", f};
    }
}

void CliLanguageTest::formatsAreTheSame() {
    // Keys, column names, element names and numbers are a format's: no language changes them.
    QFETCH(QStringList, arguments);
    const Outcome ru = Run(QStringList{"--lang", "ru"} + arguments, Locale({}));
    const Outcome en = Run(QStringList{"--lang", "en"} + arguments, Locale({}));
    QCOMPARE(ru.status, 0);
    QCOMPARE(en.status, 0);
    QVERIFY(!en.out.isEmpty());
    QVERIFY(!HasCyrillic(QString::fromUtf8(en.out)));
    QCOMPARE(ru.out, en.out);
    if (arguments.contains("json")) {
        QCOMPARE(Json(ru).keys(), Json(en).keys());
    }
}

void CliLanguageTest::russianTextOutputs_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("lines");  // lines of the output, their spaces simplified
    QTest::newRow("run") << QStringList{"--seed", "7", "--trials", "300", "--curve"}
                         << QStringList{"испытаний 300",
                                        "столбцов 30",
                                        "восстановление выключено",
                                        "интенсивность восстановления 0.001",
                                        "начальное значение генератора 7",
                                        "путей 1",
                                        "столбцы: точек — 30",
                                        "время значение"};
    QTest::newRow("repairing run")
        << QStringList{"--seed", "7", "--trials", "300", "--repair", "0.002"}
        << QStringList{"восстановление включено", "интенсивность восстановления 0.002"};
    QTest::newRow("all pairs")
        << QStringList{"--all-pairs", "--seed", "7", "--trials", "50", "--repair", "0.002"}
        << QStringList{"Точное среднее время до разрыва связи от узла строки до узла столбца:",
                       "Tc по испытаниям (50) с интенсивностью восстановления 0.002, начальное "
                       "значение генератора 7, от узла строки до узла столбца:",
                       "из\\в 0 1 2 3 4 5 6 7 8 9"};
    QTest::newRow("analysis")
        << QStringList{"--analysis", "--cut-order", "2"}
        << QStringList{"Анализ надёжности от 0 до 5, точный, без восстановления",
                       "Значимость элементов при t:",
                       "элемент интенсивность Бирнбаум критичность R без его отказов R при его "
                       "отказе Texact без его отказов Texact при его отказе",
                       "* единственная точка отказа: отказ одного этого элемента разрывает связь",
                       "Минимальные сечения порядка до 2, отказавшие к t:",
                       "элементы порядок вероятность доля",
                       "Новые связи, по убыванию среднего времени до разрыва связи:",
                       "связь Texact прирост R(t)"};
}

void CliLanguageTest::russianTextOutputs() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    const Outcome outcome = Run(QStringList{"--lang", "ru"} + arguments, Locale({}));
    QCOMPARE(outcome.status, 0);
    const QStringList shown = QString::fromUtf8(outcome.out).split('\n');
    QStringList simplified;
    for (const QString& line : shown) {
        simplified.push_back(line.simplified());
    }
    for (const QString& line : lines) {
        QVERIFY2(simplified.contains(line), qPrintable(line));
    }
    // No English word is left: what remains in Latin letters are the symbols of the results.
    const QSet<QString> symbols = {"Tmin", "Tmax", "Tc", "Texact", "Trep", "Kr"};
    QRegularExpressionMatchIterator words =
        QRegularExpression("[A-Za-z]{2,}").globalMatch(QString::fromUtf8(outcome.out));
    while (words.hasNext()) {
        const QString word = words.next().captured();
        QVERIFY2(symbols.contains(word), qPrintable(word));
    }
}

void CliLanguageTest::russianTablesLineUp() {
    // The analysis' tables right-align every column but the first, so each line of a table ends
    // where its heading does, whatever the length of the Russian headings.
    const Outcome outcome = Run({"--lang", "ru", "--analysis", "--cut-order", "2"}, Locale({}));
    QCOMPARE(outcome.status, 0);
    const QStringList blocks = QString::fromUtf8(outcome.out).split("\n\n");
    QCOMPARE(blocks.size(), 4);
    for (qsizetype b = 1; b < blocks.size(); ++b) {
        QStringList lines = blocks[b].split('\n', Qt::SkipEmptyParts);
        lines.removeFirst();  // the title
        lines.removeIf([](const QString& line) { return line.startsWith('*'); });
        QVERIFY(lines.size() > 1);
        const qsizetype heading = lines[0].size();
        QVERIFY(HasCyrillic(lines[0]));
        for (const QString& line : lines) {
            QVERIFY2(line.size() == heading, qPrintable(line));
        }
    }
}

QTEST_GUILESS_MAIN(CliLanguageTest)
#include "test_cli_language.moc"
