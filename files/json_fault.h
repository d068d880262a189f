// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Where and why a file's text is no JSON, told as an editor would show the place.
#pragma once

#include <QByteArray>
#include <QJsonParseError>
#include <QString>

namespace files {

/// The message for `bytes`, the text of the file shown as `shown_name`, that Qt's reader refused
/// with `error`: the line and the column of the fault, counted from 1 in characters, and its
/// cause.
QString NotJsonMessage(const QByteArray& bytes, const QJsonParseError& error,
                       const QString& shown_name);

}  // namespace files
