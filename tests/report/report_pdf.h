// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// A PDF read back as poppler's tools read it: its text laid out as on the page, its page
/// size, and the raster images it holds.
#pragma once

#include <optional>

#include <QByteArray>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

// The output of one of poppler's tools on `pdf`, or a failed check when it cannot be run:
// scripts/deps installs them (poppler-utils).
inline QString Poppler(const QString& tool, QStringList arguments) {
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline QString PdfText(const QString& pdf) {
    return Poppler(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// "Page size:      595.276 x 841.89 pts (A4)" as whole points, "595 x 842".
inline QString PdfPageSize(const QString& pdf) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Page size:\\s*([0-9.]+) x ([0-9.]+) pts")).match(info);
    if (!match.hasMatch()) {
        return {};
    }
    return QStringLiteral("%1 x %2")
        .arg(qRound(match.captured(1).toDouble()))
        .arg(qRound(match.captured(2).toDouble()));
}

inline int PdfPages(const QString& pdf) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), {pdf});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Pages:\\s*(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

// The images pdfimages lists, one a line after its two lines of heading.
inline int PdfImages(const QString& pdf) {
    const QString list = Poppler(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    return static_cast<int>(list.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size()) - 2;
}

// The first line of `text` whose first words are `label`, as pdftotext lays a table's row out.
inline QString RowOf(const QString& text, const QString& label) {
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(label + QLatin1Char(' '))) {
            return trimmed;
        }
    }
    return {};
}

// The numbers of a row, in a decimal point's notation, after its label: "3165.72", "2E-7".
inline std::vector<double> NumbersOf(const QString& row, const QString& label) {
    std::vector<double> numbers;
    static const QRegularExpression number(
        QStringLiteral("(?<![\\w.])-?\\d+(?:\\.\\d+)?(?:E[-+]?\\d+)?(?![\\w.])"));
    auto matches = number.globalMatch(row.mid(label.size()));
    while (matches.hasNext()) {
        numbers.push_back(matches.next().captured(0).toDouble());
    }
    return numbers;
}

// Whether `shown`, six significant digits, is `value` rounded.
inline bool SameToSixDigits(double shown, double value) {
    return std::abs(shown - value) <= 5.01e-6 * std::abs(value);
}
