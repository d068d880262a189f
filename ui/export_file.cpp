// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/export_file.h"

#include <stdexcept>

#include <QFileInfo>
#include <QSaveFile>

void WriteExport(const QString& path, const QByteArray& contents, const QString& not_saved) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.flush() || !file.commit()) {
        throw std::runtime_error(QStringLiteral("%1 в файл «%2»: %3")
                                     .arg(not_saved, QFileInfo(path).fileName(), file.errorString())
                                     .toStdString());
    }
}
