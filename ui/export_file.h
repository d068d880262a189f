// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Writing an export into the file the user chose: whole, or not at all.
#pragma once

#include <QByteArray>
#include <QString>

#include "files/file_access.h"

/// Saves `contents` at `path` all or nothing (files::SaveAtomically), so a failure leaves
/// whatever was there before. Throws std::runtime_error "<not_saved> в файл «name»: reason." on
/// failure, the reason in the program's words; `not_saved` says what was lost, as "Результаты
/// не сохранены". `write`, when given, puts the bytes into the file in place of the usual way.
void WriteExport(const QString& path, const QByteArray& contents, const QString& not_saved,
                 const files::WriteStep& write = {});
