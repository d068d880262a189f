// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Where the windows keep what they remember from one session to the next.
#pragma once

#include <QSettings>
#include <QString>

/// The user's own settings of the program, under one name whatever the application object was
/// told; tests call QStandardPaths::setTestModeEnabled(true) first, which moves them aside.
class UserSettings : public QSettings {
  public:
    UserSettings() : QSettings(QStringLiteral("Irventa"), QStringLiteral("irventa")) {}
};
