// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The messages the user reads for the engine's refusals, the same in the window and the tool.
#pragma once

#include <exception>

#include <QString>

#include "engine/settings_error.h"
#include "files/program_language.h"

namespace files {

/// A bound of a refusal as its message writes it: the shortest digits that read back as
/// `value`, a power of ten with a plain exponent ("1e-9", "1e30"), `decimal_point` between the
/// whole and the fraction ("0.0001", "0,005").
QString BoundText(double value, const QString& decimal_point);

/// The message of `refusal`, its bounds written by BoundText with `decimal_point`: the window
/// writes them as its fields take numbers, the tool with a point. A setting it names is named
/// as `speaker` takes it: by the window's label of its field ("Nmod") or by the tool's option
/// ("--trials").
QString RefusalText(const engine::Refusal& refusal, const QString& decimal_point,
                    Speaker speaker = Speaker::Window);

/// The message of any error: a refusal's from RefusalText, any other error's what(), UTF-8.
QString ErrorText(const std::exception& error, const QString& decimal_point,
                  Speaker speaker = Speaker::Window);

}  // namespace files
