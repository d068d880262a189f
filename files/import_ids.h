// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The ids a file gives its nodes, looked up without making a string of each mention.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>

#include <QHashFunctions>
#include <QString>
#include <QStringView>

namespace files {

struct TextIdHash {
    using is_transparent = void;
    std::size_t operator()(QStringView id) const noexcept { return qHash(id); }
};
struct TextIdEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};

/// A node's index by its id, for ids decoded to text.
using TextIds = std::unordered_map<QString, int, TextIdHash, TextIdEqual>;

/// A node's index by its id, for ids kept as the file's own bytes, which live as long as the
/// map.
using ByteIds = std::unordered_map<std::string_view, int>;

}  // namespace files
