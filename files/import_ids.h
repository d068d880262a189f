// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The ids a file gives its nodes, looked up without making a string of each mention.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QHashFunctions>
#include <QString>
#include <QStringView>

namespace files {

/// A node's index by the id a file gives it. The ids most files write, the plain decimal
/// numbers 0, 1, 2 …, are found by their value; any other through a hash table. `Key` is what
/// the table keeps (QString, or std::string_view of bytes that outlive it) and `View` what a
/// lookup takes.
template <typename Key, typename View>
class NodeIds {
  public:
    /// The node `id` names, or -1.
    int Find(View id) const {
        if (const long number = Number(id); number >= 0 && number < Size(by_number_)) {
            if (by_number_[static_cast<std::size_t>(number)] >= 0) {
                return by_number_[static_cast<std::size_t>(number)];
            }
        }
        const auto found = others_.find(id);
        return found == others_.end() ? -1 : found->second;
    }

    /// Names `node` by `id` unless the id names a node already; returns the node it names.
    int Insert(const Key& id, int node) {
        if (const int known = Find(View(id)); known >= 0) {
            return known;
        }
        // Numbers far beyond the count of nodes go to the table, so that one large id does not
        // take a large list.
        const long number = Number(View(id));
        if (number >= 0 && number < 4 * (count_ + 1024)) {
            if (number >= Size(by_number_)) {
                by_number_.resize(static_cast<std::size_t>(number) + 1, -1);
            }
            by_number_[static_cast<std::size_t>(number)] = node;
        } else {
            others_.emplace(id, node);
        }
        ++count_;
        return node;
    }

  private:
    // Hashing that the table keeps beside each entry: not noexcept, so the table does.
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const {
            return std::hash<std::string_view>()(id);
        }
        std::size_t operator()(QStringView id) const { return qHash(id); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(View a, View b) const noexcept { return a == b; }
    };

    template <typename List>
    static long Size(const List& list) {
        return static_cast<long>(list.size());
    }

    static int DigitOf(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }
    static int DigitOf(QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1; }

    // The value of a plain decimal number of at most nine digits without a leading zero, or -1.
    static long Number(View id) {
        if (id.empty() || id.size() > 9 || (id.size() > 1 && DigitOf(id[0]) == 0)) {
            return -1;
        }
        long value = 0;
        for (const auto c : id) {
            const int digit = DigitOf(c);
            if (digit < 0) {
                return -1;
            }
            value = value * 10 + digit;
        }
        return value;
    }

    std::vector<int> by_number_;
    std::unordered_map<Key, int, Hash, Equal> others_;
    long count_ = 0;
};

/// Ids decoded to text.
using TextIds = NodeIds<QString, QStringView>;
/// Ids kept as the file's own bytes, which must outlive the ids.
using ByteIds = NodeIds<std::string_view, std::string_view>;

}  // namespace files
