// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Version 2 of the network document: a network of any size, as the file keeps it.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include "files/graph_document.h"

// A version-2 document is an object with these members:
//
//     {"format": "irventa-network", "version": 2, "geographic": true,
//      "nodes": [{"name": "Москва", "rate": 1e-05, "x": 37.62, "y": 55.75, "repair_rate": 0.1},
//                {"rate": 2e-05}],
//      "links": [{"from": 0, "to": 1, "rate": 2e-07, "repair_rate": 0.5},
//                {"from": 1, "to": 0, "rate": 0, "one_way": true}],
//      "settings": {"start": 0, "end": 1, "trials": 6000, "bars": 30, "repair": false,
//                   "repair_rate": 0.001, "element_repair_rate": 0.05, "time_unit": "hour"}}
//
// "geographic" (false when absent) says that x is a longitude and y a latitude in degrees. A node
// needs its rate; its name (unique, not empty, at most kLongestNodeName characters), its place
// (x and y, both or neither) and its repair rate are its own to give. A link needs its ends,
// which are indexes into "nodes", and its rate; "one_way" is false when absent, and a link of
// zero repair rate is never repaired. The settings are those of version 1, the ends node indexes,
// with the default repair rate of the model of independent repair and the unit of its times
// ("hour", "day" or "year") when given. No other member, and none twice.

namespace files {

class DocumentReading;

/// The members of a version-2 document whose text `reading` has opened into `top`.
GraphDocument ReadGraphMembers(const DocumentReading& reading, const QJsonObject& top);

/// The document as UTF-8 JSON, a node or a link a line; numbers in the shortest form that reads
/// back as the same double, -0 as 0; members left out where they hold their default.
QByteArray SerializeGraphDocument(const GraphDocument& document);

/// The first value of the document that a reader would refuse, in the words that follow "Файл
/// «…» не сохранён: ", or an empty text.
QString GraphDocumentValueFault(const GraphDocument& document);

}  // namespace files
