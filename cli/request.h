// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The options of irventa-cli and what they ask for.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace cli {

/// The analysis' time is the model's own horizon unless asked; cuts of three elements are what
/// a table can still show of a dense network.
inline constexpr double kDefaultAnalysisTime = 20000;
inline constexpr int kDefaultCutOrder = 3;

enum class Format { Text, Json, Csv };

/// What the command line asks for, read but not yet checked against any limit.
struct Request {
    bool help = false;
    bool version = false;
    QString help_text;
    std::optional<QString> file;
    /// With --compare: every FILE, the first the one the others are told against.
    QStringList compared;
    /// A node's index or name, as given: read once the network is known.
    std::optional<QString> from;
    std::optional<QString> to;
    /// The nodes that must stay connected, each an index or a name, or every node.
    QStringList terminals;
    bool all_terminal = false;
    std::optional<int> trials;
    std::optional<int> bars;
    std::optional<double> repair_rate;
    bool no_repair = false;
    std::optional<unsigned> seed;
    Format format = Format::Text;
    bool curve = false;
    bool all_pairs = false;
    bool analysis = false;
    bool compare = false;
    /// The model of independent repair: every element repaired on its own.
    bool availability = false;
    std::optional<double> element_repair_rate;
    std::optional<QString> time_unit;
    std::optional<double> horizon;
    /// With --report: the PDF file the run's report is written to, in place of the output.
    std::optional<QString> report;
    std::optional<double> time;
    std::optional<int> cut_order;
    /// The new links --analysis tries, as "I-J" with node indexes.
    QStringList candidate_links;
    std::optional<int> threads;
    /// How FILE is read: a network document, or another program's file in the format named
    /// ("graphml", "gml", "csv") or its extension says.
    std::optional<QString> input_format;
    std::optional<QString> nodes_file;
    std::optional<double> node_rate;
    std::optional<double> link_rate;
    std::optional<double> link_rate_per_km;
    std::optional<QString> save_as;
    /// Whether a network beyond the ten-node form is tried by the decision diagram (yes unless
    /// asked otherwise), and how much memory it may take, in bytes.
    std::optional<bool> exact;
    std::optional<long long> exact_memory;
};

/// Reads `arguments`, the program's name first; throws InputError for an unknown option, a bad
/// number and options that do not go together, ConversionError for a number that is none.
Request Parse(const QStringList& arguments);

}  // namespace cli
