// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/import_values.h"

#include <charconv>
#include <cmath>
#include <string>

#include <QCoreApplication>

#include "engine/network_checks.h"
#include "files/conversions.h"
#include "files/file_access.h"
#include "files/refusal_text.h"

namespace files {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkImport", text);
}

// Long enough for any name or number a message needs to show.
constexpr qsizetype kLongestQuote = 60;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<double> RateOf(std::optional<double> value) {
    if (!value || !engine::RateInRange(*value)) {
        return std::nullopt;
    }
    // A rate of -0 is the rate 0, and a document writes it so.
    return *value == 0 ? 0.0 : *value;
}

}  // namespace

void RefuseImport(const QString& shown, qint64 line, const QString& fault) {
    const QString message =
        line > 0 ? Tr(QT_TRANSLATE_NOOP("NetworkImport", "Файл «%1», строка %2: %3."))
                       .arg(shown, QString::number(line), fault)
                 : Tr(QT_TRANSLATE_NOOP("NetworkImport", "Файл «%1»: %2.")).arg(shown, fault);
    throw DocumentError(message.toStdString());
}

void RefuseIfBlank(const QByteArray& bytes, const QString& file_name) {
    if (IsBlank(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        throw DocumentError(Tr(QT_TRANSLATE_NOOP("NetworkImport", "Файл «%1» пуст."))
                                .arg(ShownName(file_name))
                                .toStdString());
    }
}

QString QuotedText(QStringView text) {
    if (text.size() <= kLongestQuote) {
        return VisibleText(text.toString());
    }
    qsizetype cut = kLongestQuote;
    if (text[cut - 1].isHighSurrogate()) {
        --cut;
    }
    return VisibleText(text.left(cut).toString()) + QChar(0x2026);
}

QString QuotedText(std::string_view utf8) {
    // Enough bytes for the characters shown, however many bytes each takes.
    const std::string_view head = utf8.substr(0, 4 * kLongestQuote + 4);
    const QString text = QString::fromUtf8(head.data(), static_cast<qsizetype>(head.size()));
    return head.size() < utf8.size() && text.size() <= kLongestQuote
               ? QuotedText(QStringView(text)) + QChar(0x2026)
               : QuotedText(QStringView(text));
}

std::optional<double> NumberOfText(std::string_view text) {
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
            return std::nullopt;
        }
    }
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> NumberOfText(QStringView text) {
    // Numbers are short: a longer text, however it pads its number, takes a string.
    char buffer[64];
    std::string long_text;
    char* ascii = buffer;
    if (text.size() > qsizetype(sizeof buffer)) {
        long_text.resize(static_cast<std::size_t>(text.size()));
        ascii = long_text.data();
    }
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k].unicode() > 0x7F) {
            return std::nullopt;
        }
        ascii[k] = static_cast<char>(text[k].unicode());
    }
    return NumberOfText(std::string_view(ascii, static_cast<std::size_t>(text.size())));
}

bool IsBlank(std::string_view text) {
    return Trimmed(text).empty();
}

bool IsBlank(QStringView text) {
    return text.trimmed().isEmpty();
}

std::optional<double> RateOfText(std::string_view text) {
    return RateOf(NumberOfText(text));
}

std::optional<double> RateOfText(QStringView text) {
    return RateOf(NumberOfText(text));
}

QString RateFault(const QString& whose, const QString& text) {
    const QString point = QStringLiteral(".");
    return Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                "интенсивность отказов %1 должна быть 0 или числом от %2 до %3, "
                                "а не «%4»"))
        .arg(whose, BoundText(engine::kLeastRate, point), BoundText(engine::kGreatestRate, point),
             text);
}

QString CoordinateFault(const QString& key, const QString& node, const QString& text) {
    return Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                "координата «%1» узла «%2» должна быть числом, а не «%3»"))
        .arg(key, node, text);
}

bool IsLatitude(double value) {
    return value >= -90 && value <= 90;
}

QString LatitudeFault(const QString& node, const QString& text) {
    return Tr(QT_TRANSLATE_NOOP("NetworkImport",
                                "широта узла «%1» должна быть числом от -90 до 90, а не «%2»"))
        .arg(node, text);
}

}  // namespace files
