// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/analysis_terminals.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("AnalysisTerminals", text);
}

[[noreturn]] void Refuse(const QString& message) {
    throw std::invalid_argument(message.toStdString());
}

int NodeNamed(const QString& name, const NetworkState& state) {
    const int nodes = state.NodeCount();
    for (int node = 0; node < nodes; ++node) {
        // Only a node's own name: one without is known by its number alone.
        if (state.NodeName(node) == name && name != QString::number(node)) {
            return node;
        }
    }
    return -1;
}

}  // namespace

std::vector<int> ListedTerminals(const QString& text, const NetworkState& state) {
    std::vector<int> terminals;
    const int nodes = state.NodeCount();
    for (const QString& part :
         text.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        const QString item = part.trimmed();
        if (item.isEmpty()) {
            continue;
        }
        if (item.startsWith(QLatin1Char('='))) {
            const int node = NodeNamed(item.mid(1).trimmed(), state);
            if (node < 0) {
                Refuse(Tr(QT_TRANSLATE_NOOP("AnalysisTerminals",
                                            "Конечные узлы: в сети нет узла с именем «%1»"))
                           .arg(item.mid(1).trimmed()));
            }
            terminals.push_back(node);
            continue;
        }
        bool number = false;
        const int node = item.toInt(&number);
        if (number) {
            if (node < 0 || node >= nodes) {
                Refuse(Tr(QT_TRANSLATE_NOOP("AnalysisTerminals",
                                            "Конечные узлы: узла %1 нет, номера узлов от 0 до %2"))
                           .arg(item)
                           .arg(nodes - 1));
            }
            terminals.push_back(node);
            continue;
        }
        const int named = NodeNamed(item, state);
        if (named < 0) {
            Refuse(Tr(QT_TRANSLATE_NOOP("AnalysisTerminals",
                                        "Конечные узлы: «%1» — ни номер, ни имя узла сети"))
                       .arg(item));
        }
        terminals.push_back(named);
    }
    return terminals;
}

std::vector<int> TerminalsOf(const ChosenTerminals& chosen, const NetworkState& state) {
    switch (chosen.choice) {
        case TerminalChoice::Listed:
            return ListedTerminals(chosen.listed, state);
        case TerminalChoice::All: {
            std::vector<int> every(static_cast<std::size_t>(state.NodeCount()));
            for (int node = 0; node < state.NodeCount(); ++node) {
                every[static_cast<std::size_t>(node)] = node;
            }
            return every;
        }
        case TerminalChoice::Ends:
            break;
    }
    return {state.start, state.end};
}

QString TerminalNames(const std::vector<int>& terminals, const NetworkState& state) {
    QStringList names;
    for (const int node : terminals) {
        names << (node >= 0 && node < state.NodeCount() ? state.NodeName(node)
                                                        : QString::number(node));
    }
    return names.join(QStringLiteral(", "));
}
