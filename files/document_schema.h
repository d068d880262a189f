// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The network document's JSON form: what a file must hold, how it is read and how it is written.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "files/network_document.h"

// A document is an object with exactly these members, each required and given once:
//
//     {"format": "irventa-network", "version": 1,
//      "connectivity": [[10 cells, 0 or 1] x 10], "node_rates": [10 numbers], "link_rate": number,
//      "settings": {"start": int, "end": int, "trials": int, "bars": int, "repair": bool,
//                   "repair_rate": number}}
//
// connectivity[r][c] is the cell of row r, the node a link leaves, and column c: 1 for a link,
// 0 for none. Rates are finite and not negative.
// Numbers are written in their shortest form that reads back as the very same double, so a
// document survives a save and a load bit for bit, denormals included; a rate of -0 is written,
// and read back, as the rate 0 it means.

namespace files {

class DocumentReading;

/// The members of a version-1 document whose text `reading` has opened into `top`.
NetworkDocument ReadTenNodeMembers(const DocumentReading& reading, const QJsonObject& top);

/// Reads a version-1 document from the bytes of a file, or throws DocumentError naming the file and
/// the fault. `file_name` is only for the messages (shown without its folders).
NetworkDocument ParseNetworkDocument(const QByteArray& bytes, const QString& file_name);

/// The document as indented UTF-8 JSON. Values the reader would refuse are written as they are
/// (a number that is not finite as null), so that only the reader judges them.
QByteArray SerializeNetworkDocument(const NetworkDocument& document);

/// The first value of the document that a reader would refuse, in the words that follow "Файл
/// «…» не сохранён: ", or an empty text: a cell other than 0 or 1 (which the tables dialog may
/// hold), a rate or a setting out of its range. The repair switch holds nothing a reader refuses.
QString DocumentValueFault(const NetworkDocument& document);

}  // namespace files
