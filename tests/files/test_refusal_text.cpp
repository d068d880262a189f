// SPDX-License-Identifier: GPL-3.0-or-later
// The refusals' messages: every refusal in the words the window has always shown, the tool's
// naming its options instead, the bounds written as a person writes them, and errors that are no
// refusal passed on as they are.
#include <functional>
#include <stdexcept>

#include <QtTest>

#include "engine/settings_error.h"
#include "files/refusal_text.h"

using MakeRefusal = std::function<engine::SettingsError()>;
Q_DECLARE_METATYPE(MakeRefusal)
Q_DECLARE_METATYPE(files::Speaker)

class RefusalTextTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void boundsAsAPersonWritesThem_data();
    void boundsAsAPersonWritesThem();
    void everyRefusalInItsWords_data();
    void everyRefusalInItsWords();
    void otherErrorsKeepTheirMessage();
};

void RefusalTextTest::boundsAsAPersonWritesThem_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("point");
    QTest::addColumn<QString>("text");
    QTest::newRow("1e-9") << 1e-9 << "."
                          << "1e-9";
    QTest::newRow("1e-30") << 1e-30 << "."
                           << "1e-30";
    QTest::newRow("1e30") << 1e30 << "."
                          << "1e30";
    QTest::newRow("2.5e-7 with a comma") << 2.5e-7 << ","
                                         << "2,5e-7";
    QTest::newRow("0.0001") << 0.0001 << "."
                            << "0.0001";
    QTest::newRow("0.0001 with a comma") << 0.0001 << ","
                                         << "0,0001";
    QTest::newRow("0.00005 goes to a power") << 0.00005 << "."
                                             << "5e-5";
    QTest::newRow("0.005") << 0.005 << "."
                           << "0.005";
    QTest::newRow("0") << 0.0 << "."
                       << "0";
    QTest::newRow("123456.5") << 123456.5 << "."
                              << "123456.5";
    QTest::newRow("1234567") << 1234567.0 << "."
                             << "1.234567e6";
    QTest::newRow("1/3") << 1.0 / 3 << "."
                         << "0.3333333333333333";
}

void RefusalTextTest::boundsAsAPersonWritesThem() {
    QFETCH(double, value);
    QFETCH(QString, point);
    QFETCH(QString, text);
    QCOMPARE(files::BoundText(value, point), text);
}

void RefusalTextTest::everyRefusalInItsWords_data() {
    using engine::SettingsError;
    QTest::addColumn<MakeRefusal>("refusal");
    QTest::addColumn<QString>("point");
    QTest::addColumn<files::Speaker>("speaker");
    QTest::addColumn<QString>("message");
    const auto row = [](const char* name, MakeRefusal refusal, const char* point,
                        const char* message, files::Speaker speaker = files::Speaker::Window) {
        QTest::newRow(name) << refusal << QString::fromLatin1(point) << speaker
                            << QString::fromUtf8(message);
    };
    row("start", SettingsError::StartNode, ".", "Начало пути: номер узла должен быть от 0 до 9");
    row("end", SettingsError::EndNode, ",", "Конец пути: номер узла должен быть от 0 до 9");
    row("trials", SettingsError::Trials, ",", "Nmod: допускается от 1 до 1000000 испытаний");
    row("bars", SettingsError::Bars, ".", "Количество столбцов: допускается от 1 до 999");
    row("repair rate", SettingsError::RepairRate, ".",
        "Скорость восстановления: допускается от 0.0001 до 0.005");
    row("repair rate with a comma", SettingsError::RepairRate, ",",
        "Скорость восстановления: допускается от 0,0001 до 0,005");
    row(
        "same ends", [] { return SettingsError::SameEnds(4); }, ".",
        "Начало и конец пути совпадают");
    row(
        "node rate", [] { return SettingsError::NodeRate(7); }, ",",
        "Интенсивность отказов узла 7: допускается 0 или от 1e-30 до 1e30");
    row("link rate", SettingsError::LinkRate, ".",
        "Интенсивность отказов связей: допускается 0 или от 1e-30 до 1e30");
    row(
        "no path", [] { return SettingsError::NoPath(3, 8); }, ".", "Между узлами 3 и 8 нет пути");
    row("nothing can fail", SettingsError::ImmortalPath, ".",
        "Связь не может разорваться: на одном из путей все интенсивности отказов равны 0");
    row("fails too slowly", SettingsError::SlowPath, ",",
        "Связь почти не может разорваться: на одном из путей суммарная интенсивность отказов "
        "меньше 1e-9");
    row("mission time", SettingsError::MissionTime, ",",
        "Время t: допускается конечное число не меньше 0");
    row("cut order", SettingsError::CutOrder, ".", "Порядок сечений: допускается от 1 до 4");
    row(
        "a graph's start", [] { return SettingsError::StartNodeOf(750); }, ".",
        "Начало пути: номер узла должен быть от 0 до 749");
    row(
        "a graph's link rate", [] { return SettingsError::LinkRateOf(12); }, ",",
        "Интенсивность отказов связи 12: допускается 0 или от 1e-30 до 1e30");
    row("node count", SettingsError::NodeCount, ".",
        "Число узлов сети: допускается от 2 до 16777216");
    row("link count", SettingsError::LinkCount, ".",
        "Число связей сети: допускается не больше 67108864");
    row(
        "link end", [] { return SettingsError::LinkEnd(3); }, ".",
        "Связь 3 ведёт к узлу, которого нет");
    row(
        "self-loop", [] { return SettingsError::SelfLoop(0); }, ".",
        "Связь 0 соединяет узел с самим собой");
    row(
        "a node's position", [] { return SettingsError::Position(5); }, ".",
        "Положение узла 5: координаты должны быть числами");
    row(
        "a node's repair rate", [] { return SettingsError::RepairRateOf(4, -1); }, ".",
        "Интенсивность восстановления узла 4: допускается 0 или от 1e-30 до 1e30");
    row(
        "a link's repair rate", [] { return SettingsError::RepairRateOf(-1, 9); }, ".",
        "Интенсивность восстановления связи 9: допускается 0 или от 1e-30 до 1e30");
    row("too few terminals", SettingsError::TerminalCount, ".",
        "Конечных узлов должно быть не меньше 2");
    row(
        "a terminal beyond the nodes", [] { return SettingsError::TerminalNodeOf(12, 10); }, ".",
        "Конечный узел 12: номер узла должен быть от 0 до 9");
    row(
        "a terminal twice", [] { return SettingsError::SameTerminal(3); }, ".",
        "Узел 3 задан конечным дважды");
    row("one way among terminals", SettingsError::OneWayTerminals, ".",
        "Сеть с односторонними связями допускает только два конечных узла: начало и конец");
    row(
        "an isolated node", [] { return SettingsError::IsolatedNode(7); }, ".",
        "Узел 7 не связан ни с одним другим: все узлы сети не могут быть связаны");
    row(
        "positions not one per node", [] { return SettingsError::Position(-1); }, ".",
        "Положения узлов: они задаются для всех узлов или ни для одного");

    // The tool names its options where the window names its fields; the rest reads the same.
    const files::Speaker tool = files::Speaker::Tool;
    row("tool: start", SettingsError::StartNode, ".", "--from: номер узла должен быть от 0 до 9",
        tool);
    row("tool: end", SettingsError::EndNode, ".", "--to: номер узла должен быть от 0 до 9", tool);
    row("tool: trials", SettingsError::Trials, ".",
        "--trials: допускается от 1 до 1000000 испытаний", tool);
    row("tool: bars", SettingsError::Bars, ".", "--bars: допускается от 1 до 999", tool);
    row("tool: repair rate", SettingsError::RepairRate, ".",
        "--repair: допускается от 0.0001 до 0.005", tool);
    row("tool: mission time", SettingsError::MissionTime, ".",
        "--time: допускается конечное число не меньше 0", tool);
    row("tool: cut order", SettingsError::CutOrder, ".", "--cut-order: допускается от 1 до 4",
        tool);
    row("tool: too few terminals", SettingsError::TerminalCount, ".",
        "--terminal: нужно не меньше 2 конечных узлов", tool);
    row(
        "tool: no path", [] { return SettingsError::NoPath(3, 8); }, ".",
        "Между узлами 3 и 8 нет пути", tool);
}

void RefusalTextTest::everyRefusalInItsWords() {
    QFETCH(MakeRefusal, refusal);
    QFETCH(QString, point);
    QFETCH(files::Speaker, speaker);
    QFETCH(QString, message);
    const engine::SettingsError error = refusal();
    QCOMPARE(files::RefusalText(error.refusal(), point, speaker), message);
    // Caught as any error, as an event handler catches it, it says the same.
    const std::exception& any = error;
    QCOMPARE(files::ErrorText(any, point, speaker), message);
}

void RefusalTextTest::otherErrorsKeepTheirMessage() {
    const std::runtime_error error("Файл «сеть.json» пуст.");
    QCOMPARE(files::ErrorText(error, QStringLiteral(",")),
             QStringLiteral("Файл «сеть.json» пуст."));
}

QTEST_GUILESS_MAIN(RefusalTextTest)
#include "test_refusal_text.moc"
