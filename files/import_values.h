// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What the readers of other programs' files share about values: numbers read from text,
/// which rates and coordinates a file may give, and the words of their refusals.
#pragma once

#include <optional>
#include <string_view>

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace files {

/// Throws DocumentError "Файл «shown», строка line: fault." (without the line when it is 0 or
/// less).
[[noreturn]] void RefuseImport(const QString& shown, qint64 line, const QString& fault);

/// Throws DocumentError "Файл «…» пуст." when `bytes` hold nothing but white space; `file_name`
/// is shown without its folders.
void RefuseIfBlank(const QByteArray& bytes, const QString& file_name);

/// A text of the file as a message quotes it: its control characters made visible and, past a
/// few dozen characters, cut with an ellipsis.
QString QuotedText(QStringView text);
QString QuotedText(std::string_view utf8);

/// The finite number `text` writes, in the C locale, with surrounding white space and a leading
/// "+" allowed; nothing for any other text, a number beyond a double's range among them.
std::optional<double> NumberOfText(std::string_view text);
std::optional<double> NumberOfText(QStringView text);

/// Whether `text` holds nothing but white space: a value a file leaves blank is a value it does
/// not give.
bool IsBlank(std::string_view text);
bool IsBlank(QStringView text);

/// The rate `text` writes when it is a number that engine::RateInRange takes.
std::optional<double> RateOfText(std::string_view text);
std::optional<double> RateOfText(QStringView text);

/// "интенсивность отказов <whose> должна быть 0 или числом от 1e-30 до 1e30, а не «text»":
/// `whose` names the element ("узла «n3»").
QString RateFault(const QString& whose, const QString& text);
/// "координата «key» узла «node» должна быть числом, а не «text»".
QString CoordinateFault(const QString& key, const QString& node, const QString& text);
/// A latitude is a number of degrees from -90 to 90.
bool IsLatitude(double value);
/// "широта узла «node» должна быть числом от -90 до 90, а не «text»".
QString LatitudeFault(const QString& node, const QString& text);

}  // namespace files
