// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/export_file.h"

#include <stdexcept>

#include <QCoreApplication>

void WriteExport(const QString& path, const QByteArray& contents, const QString& not_saved,
                 const files::WriteStep& write) {
    const QString fault = files::SaveAtomically(path, contents, write);
    if (!fault.isEmpty()) {
        throw std::runtime_error(QCoreApplication::translate("ExportFile", "%1 в файл «%2»: %3.")
                                     .arg(not_saved, files::ShownName(path), fault)
                                     .toStdString());
    }
}
