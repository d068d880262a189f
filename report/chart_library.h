// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// QCustomPlot, whose header still speaks of "signals", "slots" and "foreach", under the stricter
/// rules our own code keeps, where those words are no keywords: they mean Qt's macros while it
/// is read.
#pragma once

#ifdef QT_NO_KEYWORDS
#define signals Q_SIGNALS
#define slots Q_SLOTS
#define foreach Q_FOREACH
#include <qcustomplot.h>
#undef foreach
#undef slots
#undef signals
#else
#include <qcustomplot.h>
#endif
