// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Where and why a file's text is no JSON, told as an editor would show the place.
#pragma once

#include <QByteArray>
#include <QJsonParseError>
#include <QString>

namespace files {

/// A place in a text as an editor shows it: lines and the characters of a line counted from 1,
/// a UTF-8 character of several bytes one, a byte-order mark none.
struct TextPlace {
    qsizetype line;
    qsizetype column;
};
/// The place of the byte at `offset` of `bytes`.
TextPlace PlaceOf(const QByteArray& bytes, qsizetype offset);

/// The message for `bytes`, the text of the file shown as `shown_name`, that Qt's reader refused
/// with `error`: the line and the column of the fault and its cause.
QString NotJsonMessage(const QByteArray& bytes, const QJsonParseError& error,
                       const QString& shown_name);
/// The same for a fault found at byte `offset` of `bytes`, told by `fault` ("нулевой байт…").
QString NotJsonMessage(const QByteArray& bytes, qsizetype offset, const QString& fault,
                       const QString& shown_name);

}  // namespace files
