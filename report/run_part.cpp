// SPDX-License-Identifier: GPL-3.0-or-later
// The report's parts on the run: its settings, its results, and its chart.
#include <cmath>
#include <vector>

#include <QCoreApplication>
#include <QTextCursor>

#include "files/conversions.h"
#include "files/run_method.h"
#include "report/print_chart.h"
#include "report/report_figures.h"
#include "report/report_parts.h"
#include "report/text_blocks.h"
#include "report/time_unit_text.h"

namespace report {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("Report", text);
}

constexpr double kChartWidth = 160;
constexpr double kChartHeight = 100;

// How the run found its exact values, or why it has none.
QString ExactMethodText(const files::RunReport& run) {
    if (!run.method) {
        // The ten-node engine counts its connecting sets, and has no exact values with repair.
        files::RunMethod repaired;
        repaired.exact_left_out = engine::ExactLeftOut::Repair;
        return run.settings.repair
                   ? files::ExactLeftOutText(repaired)
                   : Tr(QT_TRANSLATE_NOOP("Report",
                                          "точный подсчёт по наборам элементов десятиузловой "
                                          "сети"));
    }
    const files::RunMethod& method = *run.method;
    if (method.exact_left_out) {
        return files::ExactLeftOutText(method);
    }
    if (method.diagram) {
        return Tr(QT_TRANSLATE_NOOP("Report", "диаграмма решений: ширина фронта %1, узлов %2 (%3)"))
            .arg(QString::number(method.frontier_width.value_or(0)),
                 QString::number(method.diagram_nodes), files::BytesText(method.diagram_bytes));
    }
    return Tr(QT_TRANSLATE_NOOP("Report", "точный метод"));
}

QString OnOff(bool on) {
    return on ? Tr(QT_TRANSLATE_NOOP("Report", "вкл.")) : Tr(QT_TRANSLATE_NOOP("Report", "выкл."));
}

void InsertSettings(QTextCursor& cursor, const ReportContent& content) {
    const files::RunReport& run = content.run;
    const engine::RunSettings& s = run.settings;
    const QLocale& numbers = content.numbers;
    std::vector<QStringList> rows;
    if (run.terminals.empty()) {
        rows.push_back({Tr(QT_TRANSLATE_NOOP("Report", "Начало пути")),
                        NodeLabel(content.document, s.jstart)});
        rows.push_back(
            {Tr(QT_TRANSLATE_NOOP("Report", "Конец пути")), NodeLabel(content.document, s.jend)});
    } else {
        QStringList names;
        for (int terminal : run.terminals) {
            names.push_back(NodeLabel(content.document, terminal));
        }
        rows.push_back(
            {Tr(QT_TRANSLATE_NOOP("Report", "Узлы, которые должны оставаться связанными")),
             names.join(QStringLiteral(", "))});
    }
    rows.push_back({Tr(QT_TRANSLATE_NOOP("Report", "Число испытаний (Nmod)")), IntToStr(s.ntests)});
    rows.push_back({Tr(QT_TRANSLATE_NOOP("Report", "Количество столбцов")), IntToStr(s.nbars)});
    rows.push_back({Tr(QT_TRANSLATE_NOOP("Report", "Восстановление (восст.)")), OnOff(s.repair)});
    if (s.repair) {
        rows.push_back({WithRateUnit(Tr(QT_TRANSLATE_NOOP("Report", "Скорость восстановления")),
                                     TimeUnitOf(content.document)),
                        FullFigure(s.repair_speed, numbers)});
    }
    if (run.seed) {
        rows.push_back({Tr(QT_TRANSLATE_NOOP("Report", "Начальное значение генератора")),
                        QString::number(*run.seed)});
    }
    rows.push_back({Tr(QT_TRANSLATE_NOOP("Report", "Точные значения")), ExactMethodText(run)});
    if (run.method && run.method->paths_left_out) {
        rows.push_back({Tr(QT_TRANSLATE_NOOP("Report", "Пути")),
                        files::PathsLeftOutText(*run.method->paths_left_out)});
    }
    InsertHeading(cursor, Tr(QT_TRANSLATE_NOOP("Report", "Настройки")), 3);
    InsertTable(cursor,
                {{Tr(QT_TRANSLATE_NOOP("Report", "Настройка")), Cells::Words},
                 {Tr(QT_TRANSLATE_NOOP("Report", "Значение")), Cells::Words}},
                rows);
}

void InsertResults(QTextCursor& cursor, const ReportContent& content) {
    const files::RunReport& run = content.run;
    const QLocale& numbers = content.numbers;
    const files::TimeUnit unit = TimeUnitOf(content.document);
    const auto time = [&](const char* name) { return WithUnit(QString::fromLatin1(name), unit); };
    QString tc = Figure(run.Tc, numbers);
    if (std::isfinite(run.Tc_ci)) {
        tc += QStringLiteral(" ± ") + files::HalfWidthDigits(run.Tc_ci, numbers) +
              QStringLiteral(" (95 %)");
    }
    std::vector<QStringList> rows = {
        {time("Tmin"), Figure(run.Tmin, numbers),
         Tr(QT_TRANSLATE_NOOP("Report", "самое короткое время до разрыва связи в испытаниях"))},
        {time("Tmax"), Figure(run.Tmax, numbers),
         Tr(QT_TRANSLATE_NOOP("Report", "самое долгое время до разрыва связи в испытаниях"))},
        {time("Tc"), tc,
         Tr(QT_TRANSLATE_NOOP("Report",
                              "среднее по испытаниям время до разрыва связи с его 95-процентным "
                              "доверительным интервалом"))},
        {WithUnit(Tr(QT_TRANSLATE_NOOP("Report", "Tточн")), unit), Figure(run.Texact, numbers),
         Tr(QT_TRANSLATE_NOOP("Report",
                              "точное среднее время до разрыва связи без "
                              "восстановления; «—», когда его нет"))},
        {time("Trep"), Figure(run.Trep, numbers),
         Tr(QT_TRANSLATE_NOOP("Report",
                              "среднее наибольшее время восстановления; 0 без восстановления"))},
        {QStringLiteral("Kr"), Figure(run.Kr, numbers),
         Tr(QT_TRANSLATE_NOOP("Report",
                              "коэффициент готовности в циклах отказ–восстановление; 0 без "
                              "восстановления"))},
    };
    if (!run.method || !run.method->paths_left_out) {
        rows.push_back({Tr(QT_TRANSLATE_NOOP("Report", "Число путей")), IntToStr(run.paths),
                        Tr(QT_TRANSLATE_NOOP("Report", "простых путей между концами"))});
    }
    InsertHeading(cursor, Tr(QT_TRANSLATE_NOOP("Report", "Результаты")), 3);
    InsertTable(cursor,
                {{Tr(QT_TRANSLATE_NOOP("Report", "Величина")), Cells::Names},
                 {Tr(QT_TRANSLATE_NOOP("Report", "Значение")), Cells::Numbers},
                 {Tr(QT_TRANSLATE_NOOP("Report", "Что это")), Cells::Words}},
                rows);
}

}  // namespace

void InsertRunPart(QTextCursor& cursor, const ReportContent& content) {
    InsertHeading(cursor, Tr(QT_TRANSLATE_NOOP("Report", "Прогон")), 2);
    InsertSettings(cursor, content);
    InsertResults(cursor, content);
}

void InsertChartPart(QTextCursor& cursor, const ReportContent& content) {
    InsertHeading(cursor, Tr(QT_TRANSLATE_NOOP("Report", "График")), 2);
    const PrintChartOptions options =
        PrintOptionsOf(content.run, content.document, content.numbers);
    InsertFigure(cursor, new ChartFigureObject(content.run.series, options,
                                               QSizeF(kChartWidth, kChartHeight)));
    InsertParagraph(cursor,
                    Tr(QT_TRANSLATE_NOOP("Report",
                                         "Вероятность того, что связь ещё цела к моменту t: "
                                         "точная, по испытаниям и по независимым путям, со "
                                         "столбцами кривой независимых путей.")));
}

}  // namespace report
