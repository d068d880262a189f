// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The marks every drawing of a network shares, whatever its form: the start and end node, the
/// links that never fail on their own, and what the user has chosen.
#pragma once

#include <QColor>

/// The start and the end node: light fills, green and orange, so that dark text keeps its
/// contrast; the end also gets a thick outline, this many line widths, which tells the two apart
/// where colour does not (both fills turn the same light grey).
inline constexpr QColor kStartFill(0xa8, 0xe6, 0x9c);
inline constexpr QColor kEndFill(0xff, 0xc4, 0x7a);
inline constexpr double kEndRingWidth = 2.5;
/// What only the editors draw: a link that fails only with its nodes, dashed in grey, and the
/// node or link the user has chosen, in blue.
inline constexpr QColor kNeverFailingColour(0x80, 0x80, 0x80);
inline constexpr QColor kChosenColour(0x1e, 0x64, 0xd2);
