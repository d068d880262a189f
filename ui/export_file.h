// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Writing an export into the file the user chose: whole, or not at all.
#pragma once

#include <QByteArray>
#include <QString>

/// Writes `contents` into `path` through a temporary file, so a failure leaves whatever was
/// there before. Throws std::runtime_error "<not_saved> в файл «name»: reason" on failure;
/// `not_saved` says what was lost, as "Результаты не сохранены".
void WriteExport(const QString& path, const QByteArray& contents, const QString& not_saved);
