// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_access.h"

#include <cerrno>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

[[noreturn]] void Throw(const QString& message) {
    throw DocumentError(message.toStdString());
}

// What stands at a path that is not a regular file, or an empty text for one.
QString NotARegularFile(mode_t mode) {
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISDIR(mode)) {
        return QCoreApplication::translate("FileAccess", "это папка");
    }
    if (S_ISFIFO(mode)) {
        return QCoreApplication::translate("FileAccess", "это именованный канал, а не файл");
    }
    if (S_ISSOCK(mode)) {
        return QCoreApplication::translate("FileAccess", "это сокет, а не файл");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QCoreApplication::translate("FileAccess", "это устройство, а не файл");
    }
    return QCoreApplication::translate("FileAccess", "это не обычный файл");
}

// Why a path could not be looked at, from the system's error number.
QString LookFault(int error, const QFileInfo& info) {
    switch (error) {
        case ELOOP:
            return QCoreApplication::translate(
                "FileAccess", "символические ссылки на пути к нему образуют кольцо");
        case ENOTDIR:
            return QCoreApplication::translate("FileAccess",
                                               "одна из папок на пути к нему — это файл");
        case ENAMETOOLONG:
            return QCoreApplication::translate("FileAccess", "слишком длинное имя");
        case EACCES:
        case EPERM: {
            const QFileInfo folder(info.absolutePath());
            return folder.isDir() && !folder.isExecutable()
                       ? QCoreApplication::translate("FileAccess", "нет прав доступа к папке")
                       : QCoreApplication::translate("FileAccess", "нет прав на чтение");
        }
        case EIO:
            return QCoreApplication::translate("FileAccess", "ошибка чтения");
        case ENOMEM:
        case EMFILE:
        case ENFILE:
            return QCoreApplication::translate("FileAccess", "не хватает ресурсов системы");
        default:
            return QCoreApplication::translate("FileAccess", "ошибка системы (код %1)").arg(error);
    }
}

bool WriteEverything(QFileDevice& file, const QByteArray& bytes) {
    return file.write(bytes) == bytes.size() && file.flush();
}

// Why a save may not go to what stands at `path`, looked at without opening it: a named pipe
// would wait for a reader and a device would take the bytes, and either would be replaced by the
// new file. An empty text for a regular file, or for nothing at all; a path that cannot be
// looked at is left for the save itself to tell.
QString NoPlaceToSave(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return NotARegularFile(status.st_mode);
}

// Whether a write that failed with the system's error number `error` ran out of room: Qt calls
// the fault of a full disk a plain write error once it meets it in flushing its buffer, so the
// error number, and failing that the room left beside the file, tell.
bool OutOfSpace(int error, const QFileInfo& info, qsizetype size) {
    if (error == ENOSPC || error == EDQUOT) {
        return true;
    }
    const QStorageInfo storage(info.absolutePath());
    return storage.isValid() && storage.isReady() && storage.bytesAvailable() >= 0 &&
           storage.bytesAvailable() < size;
}

}  // namespace

QString ShownName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    if (!name.isEmpty() || path.isEmpty()) {
        return name;
    }
    return QFileInfo(QDir::cleanPath(path)).fileName() + QLatin1Char('/');
}

QString FileFault(QFileDevice::FileError error) {
    switch (error) {
        case QFileDevice::ReadError:
            return QCoreApplication::translate("FileAccess", "ошибка чтения");
        case QFileDevice::WriteError:
            return QCoreApplication::translate("FileAccess", "ошибка записи");
        case QFileDevice::FatalError:
            return QCoreApplication::translate("FileAccess", "неустранимая ошибка");
        case QFileDevice::ResourceError:
            return QCoreApplication::translate(
                "FileAccess", "не хватает места на диске или других ресурсов системы");
        case QFileDevice::OpenError:
            return QCoreApplication::translate("FileAccess", "файл не удаётся открыть");
        case QFileDevice::AbortError:
            return QCoreApplication::translate("FileAccess", "операция прервана");
        case QFileDevice::TimeOutError:
            return QCoreApplication::translate("FileAccess", "истекло время ожидания");
        case QFileDevice::RemoveError:
            return QCoreApplication::translate("FileAccess", "файл не удаётся удалить");
        case QFileDevice::RenameError:
            return QCoreApplication::translate("FileAccess",
                                               "прежний файл не удаётся заменить новым");
        case QFileDevice::PositionError:
            return QCoreApplication::translate("FileAccess", "ошибка позиционирования в файле");
        case QFileDevice::ResizeError:
            return QCoreApplication::translate("FileAccess", "не удаётся изменить размер файла");
        case QFileDevice::PermissionsError:
            return QCoreApplication::translate("FileAccess", "нет прав доступа");
        case QFileDevice::CopyError:
            return QCoreApplication::translate("FileAccess", "файл не удаётся скопировать");
        case QFileDevice::NoError:
        case QFileDevice::UnspecifiedError:
            break;
    }
    return QCoreApplication::translate("FileAccess", "неизвестная ошибка");
}

QByteArray ReadRegularFile(const QString& path, qint64 limit) {
    const QString shown = ShownName(path);
    const auto not_opened = [&](const QString& fault) {
        Throw(QCoreApplication::translate("FileAccess", "Файл «%1» не открыт: %2.")
                  .arg(shown, fault));
    };
    if (path.isEmpty()) {
        Throw(QCoreApplication::translate("FileAccess", "Имя файла не задано."));
    }
    const QFileInfo info(path);
    const QByteArray native = QFile::encodeName(path);
    // Looked at before it is opened, since opening a named pipe or a device can wait for ever;
    // opened without waiting and looked at once more, in case it was swapped meanwhile.
    struct stat status {};
    if (::stat(native.constData(), &status) != 0) {
        if (errno == ENOENT) {
            const QFileInfo folder(info.absolutePath());
            if (folder.isDir() && !folder.isExecutable()) {
                not_opened(QCoreApplication::translate("FileAccess", "нет прав доступа к папке"));
            }
            Throw(QCoreApplication::translate("FileAccess", "Файл «%1» не найден.").arg(shown));
        }
        not_opened(LookFault(errno, info));
    }
    if (const QString kind = NotARegularFile(status.st_mode); !kind.isEmpty()) {
        not_opened(kind);
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        not_opened(LookFault(errno, info));
    }
    QFile file;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        not_opened(NotARegularFile(status.st_mode).isEmpty()
                       ? QCoreApplication::translate("FileAccess", "ошибка чтения")
                       : NotARegularFile(status.st_mode));
    }
    // A file still growing may hold more than its size said: one byte past the limit is enough
    // to know.
    QByteArray bytes;
    while (bytes.size() <= limit) {
        const QByteArray chunk = file.read(limit + 1 - bytes.size());
        if (chunk.isEmpty()) {
            break;
        }
        bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError) {
        Throw(QCoreApplication::translate("FileAccess", "Файл «%1» не прочитан: %2.")
                  .arg(shown, FileFault(file.error())));
    }
    return bytes;
}

QString SaveAtomically(const QString& path, const QByteArray& bytes, const WriteStep& write) {
    const QFileInfo info(path);
    if (const QString kind = NoPlaceToSave(path); !kind.isEmpty()) {
        return kind;
    }
    if (path.endsWith(QLatin1Char('/'))) {
        return QCoreApplication::translate("FileAccess", "в пути нет имени файла");
    }
    // QSaveFile writes a new file beside the old one and renames it over the old one only once
    // everything is written, so the old file survives any failure.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        QFileInfo folder(info.absolutePath());
        if (!folder.exists()) {
            // The first folder that is missing, or the file that stands where a folder should.
            QFileInfo missing = folder;
            QFileInfo above(missing.absolutePath());
            while (!above.exists() && above.absoluteFilePath() != missing.absoluteFilePath()) {
                missing = above;
                above = QFileInfo(above.absolutePath());
            }
            if (above.exists() && !above.isDir()) {
                folder = above;
            } else {
                return QCoreApplication::translate("FileAccess", "нет папки «%1»")
                    .arg(missing.fileName());
            }
        }
        if (!folder.isDir()) {
            return QCoreApplication::translate("FileAccess", "«%1» — это файл, а не папка")
                .arg(folder.fileName());
        }
        if (!folder.isWritable() || !folder.isExecutable()) {
            return QCoreApplication::translate("FileAccess", "нет прав на запись в папку");
        }
        return info.exists() && !info.isWritable()
                   ? QCoreApplication::translate("FileAccess", "файл защищён от записи")
                   : FileFault(file.error());
    }
    // Qt 6.4's commit() overlooks a write that failed while flushing its buffer (a full disk,
    // a file size limit) and puts the cut-off file in place of the old one: the data has to be
    // out of the buffer, every byte of it, before commit() may rename anything.
    errno = 0;
    const bool written = write ? write(file, bytes) : WriteEverything(file, bytes);
    const int write_error = errno;
    if (!written || file.error() != QFileDevice::NoError) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        if (OutOfSpace(write_error, info, bytes.size())) {
            return QCoreApplication::translate("FileAccess", "на диске не хватает места");
        }
        return FileFault(error == QFileDevice::NoError ? QFileDevice::WriteError : error);
    }
    // What stands at the path may have changed while the bytes were written.
    if (const QString kind = NoPlaceToSave(path); !kind.isEmpty()) {
        file.cancelWriting();
        return kind;
    }
    errno = 0;
    if (!file.commit()) {
        return OutOfSpace(errno, info, bytes.size())
                   ? QCoreApplication::translate("FileAccess", "на диске не хватает места")
                   : FileFault(file.error());
    }
    return {};
}

}  // namespace files
