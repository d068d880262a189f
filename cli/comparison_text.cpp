// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/comparison_text.h"

#include <algorithm>

#include <QCoreApplication>
#include <QStringList>

#include "cli/short_number.h"
#include "files/run_method.h"
#include "files/text_table.h"

namespace cli {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("ComparisonText", text);
}

const QString kNone = QStringLiteral("—");

QString Shown(const std::optional<double>& value) {
    return value ? ShortNumber(*value) : kNone;
}

// "+818.41 (+34.9 %)": how far `value` lies from the first design's, the sign said, as a
// difference is read.
QString Signed(const std::optional<double>& value, const std::optional<double>& first,
               bool percent) {
    const std::optional<double> difference = files::Difference(value, first);
    if (!difference) {
        return kNone;
    }
    QString text = (*difference >= 0 ? QStringLiteral("+") : QString()) + ShortNumber(*difference);
    if (const std::optional<double> share =
            percent ? files::PercentDifference(value, first) : std::nullopt) {
        text += QStringLiteral(" (%1%2 %)")
                    .arg(*share >= 0 ? QStringLiteral("+") : QString(), ShortNumber(*share, 3));
    }
    return text;
}

}  // namespace

QString ComparisonText(const files::DesignComparison& c) {
    QString out = Tr(QT_TRANSLATE_NOOP("ComparisonText",
                                       "Designs compared at t = %1, exact and without repair, "
                                       "against the first:"))
                      .arg(ShortNumber(c.t)) +
                  QLatin1Char('\n');
    std::vector<QStringList> rows = {{Tr(QT_TRANSLATE_NOOP("ComparisonText", "design")),
                                      Tr(QT_TRANSLATE_NOOP("ComparisonText", "ends")),
                                      QStringLiteral("Texact"), QStringLiteral("R(t)"),
                                      QStringLiteral("ΔTexact"), QStringLiteral("ΔR(t)")}};
    const bool repaired = std::any_of(c.designs.begin(), c.designs.end(),
                                      [](const files::DesignValues& d) { return d.availability; });
    if (repaired) {
        rows[0] += {QStringLiteral("A"), QStringLiteral("ΔA")};
    }
    const files::DesignValues& first = c.designs.front();
    for (const files::DesignValues& d : c.designs) {
        // The first is what the others are told against: it has no difference of its own.
        const bool is_first = &d == &first;
        QStringList row = {d.name,
                           QStringLiteral("%1 → %2").arg(d.start).arg(d.end),
                           Shown(d.texact),
                           Shown(d.reliability),
                           is_first ? kNone : Signed(d.texact, first.texact, true),
                           is_first ? kNone : Signed(d.reliability, first.reliability, false)};
        if (repaired) {
            row += {Shown(d.availability),
                    is_first ? kNone : Signed(d.availability, first.availability, false)};
        }
        rows.push_back(row);
    }
    out += files::NumberTable(rows);
    for (const files::DesignValues& d : c.designs) {
        if (d.left_out) {
            out += Tr(QT_TRANSLATE_NOOP("ComparisonText", "%1: no exact values: %2."))
                       .arg(d.name, files::ExactLeftOutText(*d.left_out)) +
                   QLatin1Char('\n');
        }
    }
    return out;
}

}  // namespace cli
