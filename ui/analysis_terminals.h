// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Which nodes the analysis window keeps connected: the two ends of the path, the nodes of a
/// list, or every node. The choice is the window's own, kept with its settings, not the
/// document's.
#pragma once

#include <vector>

#include <QString>

#include "ui/network_state.h"

/// How the terminals are chosen.
enum class TerminalChoice {
    Ends,    ///< the start and the end of the path, as the main window's fields give them
    Listed,  ///< the nodes a list names
    All,     ///< every node of the network
};

/// The window's choice: how, and the list it was given (kept while another way is chosen).
struct ChosenTerminals {
    TerminalChoice choice = TerminalChoice::Ends;
    QString listed;

    bool operator==(const ChosenTerminals&) const = default;
};

/// The nodes of `state`'s network `text` names, in its order: names or numbers apart by commas
/// or semicolons, each a node's number, else its name; a name that is itself a whole number is
/// given after "=" ("=101"), as `irventa-cli --terminal` takes it. Throws
/// std::invalid_argument with the message the window shows for a name or a number the network
/// lacks; an empty list is none, which the analysis refuses.
std::vector<int> ListedTerminals(const QString& text, const NetworkState& state);

/// The terminals `chosen` gives in `state`: the two ends (-1 for an end not set), the listed
/// ones, or every node in order.
std::vector<int> TerminalsOf(const ChosenTerminals& chosen, const NetworkState& state);

/// "London, Paris, 7": the nodes as the window names them.
QString TerminalNames(const std::vector<int>& terminals, const NetworkState& state);
