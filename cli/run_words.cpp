// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/run_words.h"

#include <cstring>

#include <QCoreApplication>

namespace cli {

QString RunWords::Word(const char* name) const {
    static constexpr const char* kWords[] = {
        QT_TRANSLATE_NOOP("RunText", "start"),     QT_TRANSLATE_NOOP("RunText", "end"),
        QT_TRANSLATE_NOOP("RunText", "trials"),    QT_TRANSLATE_NOOP("RunText", "bars"),
        QT_TRANSLATE_NOOP("RunText", "repair"),    QT_TRANSLATE_NOOP("RunText", "repair_rate"),
        QT_TRANSLATE_NOOP("RunText", "seed"),      QT_TRANSLATE_NOOP("RunText", "paths"),
        QT_TRANSLATE_NOOP("RunText", "on"),        QT_TRANSLATE_NOOP("RunText", "off"),
        QT_TRANSLATE_NOOP("RunText", "time"),      QT_TRANSLATE_NOOP("RunText", "value"),
        QT_TRANSLATE_NOOP("RunText", "exact"),     QT_TRANSLATE_NOOP("RunText", "frontier_width"),
        QT_TRANSLATE_NOOP("RunText", "none"),      QT_TRANSLATE_NOOP("RunText", "diagram"),
        QT_TRANSLATE_NOOP("RunText", "terminals"),
    };
    for (const char* word : kWords) {
        if (std::strcmp(word, name) == 0) {
            return QCoreApplication::translate("RunText", word);
        }
    }
    return QString::fromLatin1(name);
}

// A series' name is a noun of its own, apart from the setting that may share its English.
QString RunWords::SeriesHeading(const QString& series, qsizetype points) const {
    struct Noun {
        const char* source;
        const char* comment;
    };
    static constexpr Noun kSeries[] = {
        QT_TRANSLATE_NOOP3("RunText", "bars", "series"),
        QT_TRANSLATE_NOOP3("RunText", "curve", "series"),
        QT_TRANSLATE_NOOP3("RunText", "exact", "series"),
        QT_TRANSLATE_NOOP3("RunText", "trials", "series"),
    };
    QString name = series;
    for (const Noun& known : kSeries) {
        if (series == QLatin1String(known.source)) {
            name = QCoreApplication::translate("RunText", known.source, known.comment);
        }
    }
    return QCoreApplication::translate("RunText", "%1: %2 points").arg(name).arg(points);
}

}  // namespace cli
