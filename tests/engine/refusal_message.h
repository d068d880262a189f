// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The message a user reads for a refusal, for the tests that hold the engine to those words.
#pragma once

#include <string>

#include <QString>

#include "engine/settings_error.h"
#include "files/refusal_text.h"

namespace engine_test {

/// The refusal's message, with a decimal point as the tool writes it.
inline std::string MessageOf(const engine::SettingsError& error,
                             const QString& decimal_point = QStringLiteral(".")) {
    return files::RefusalText(error.refusal(), decimal_point).toStdString();
}

}  // namespace engine_test
