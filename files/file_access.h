// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Reading and saving the program's files: only regular files are read, never waited on, and a
/// save is all or nothing; every cause is told in the program's words.
#pragma once

#include <functional>
#include <stdexcept>

#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace files {

/// A file that cannot be read or written; what() is the Russian message the user reads, UTF-8.
class DocumentError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// The name a message shows for `path`: its last part, without its folders ("net.json", or
/// "folder/" for a path that ends in a slash).
QString ShownName(const QString& path);

/// A file's fault in the words that follow "Файл «…» не открыт: " or "… не сохранён: ".
QString FileFault(QFileDevice::FileError error);

/// Reads at most `limit` + 1 bytes of the regular file at `path`, so that a caller can tell one
/// too large. A folder, a named pipe, a socket, a device, a loop of symbolic links or a missing
/// file throw DocumentError naming the file ("Файл «name» не открыт: …" or "… не найден."),
/// without ever blocking on what the file is.
QByteArray ReadRegularFile(const QString& path, qint64 limit);

/// How a save puts its bytes into the new file; tests put a failing one in its place.
using WriteStep = std::function<bool(QFileDevice& file, const QByteArray& bytes)>;

/// Saves `bytes` at `path` all or nothing: the bytes go to a new file beside the old one, which
/// replaces it only once every byte is on the disk, so that any failure leaves an existing file
/// as it was. A path that names anything but a regular file or nothing (a folder, a named pipe,
/// a device) is refused in the reader's words, without opening it. Returns an empty text, or why
/// the save failed ("это папка", "это именованный канал, а не файл", "нет папки «…»", "на диске
/// не хватает места").
[[nodiscard]] QString SaveAtomically(const QString& path, const QByteArray& bytes,
                                     const WriteStep& write = {});

}  // namespace files
