// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The tool's own words and its refusal of input that is wrong before the engine or a file
/// could say so.
#pragma once

#include <stdexcept>

#include <QCoreApplication>
#include <QString>

namespace cli {

/// The tool's name, as it opens every line it writes to standard error.
inline constexpr char kToolName[] = "irventa-cli";

/// Input that is wrong before the engine or a file could say so: what() is the message.
class InputError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Refuse(const QString& message) {
    throw InputError(message.toStdString());
}

/// A text of the command line's, looked up in the tool's catalogue.
inline QString Tr(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

}  // namespace cli
