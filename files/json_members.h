// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The member names of a JSON text's objects as the text writes them, which Qt's reader does not
/// keep: it lets the last of two members of one name stand in silence.
#pragma once

#include <optional>

#include <QByteArray>
#include <QString>

namespace files {

/// A member that one object of a text names twice.
struct RepeatedMember {
    /// As the document's messages name a member: "link_rate", "settings.trials", "a[2].b".
    QString name;
    /// The byte where its second name begins, at its opening quote.
    qsizetype offset;
};

/// The first member, in the order of the text, whose name its object has held before, escapes
/// read ("link\u005frate" is "link_rate"); none when every object's names differ. Meant for a
/// text Qt's reader accepts; any other bytes give some answer, never a fault. One pass over the
/// bytes.
std::optional<RepeatedMember> FirstRepeatedMember(const QByteArray& json);

}  // namespace files
