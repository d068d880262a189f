// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The window's language: the one chosen under "Вид" → "Язык", else the system's, and that menu.
#pragma once

#include <QStringList>

#include "files/program_language.h"

class QMenu;

/// The language the user chose and the program kept, else the one of a system whose languages,
/// most preferred first, are `system_languages`.
files::Language WindowLanguage(const QStringList& system_languages);

/// Adds "Язык" to `view_menu`: "Русский" and "English", the chosen one checked. A choice is
/// kept and takes effect at the next start, which the menu says.
void AddLanguageMenu(QMenu& view_menu);
