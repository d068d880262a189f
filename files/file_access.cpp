// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/file_access.h"

#include <cerrno>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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
        return QStringLiteral("это папка");
    }
    if (S_ISFIFO(mode)) {
        return QStringLiteral("это именованный канал, а не файл");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("это сокет, а не файл");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QStringLiteral("это устройство, а не файл");
    }
    return QStringLiteral("это не обычный файл");
}

// Why a path could not be looked at, from the system's error number.
QString LookFault(int error, const QFileInfo& info) {
    switch (error) {
        case ELOOP:
            return QStringLiteral("символические ссылки на пути к нему образуют кольцо");
        case ENOTDIR:
            return QStringLiteral("одна из папок на пути к нему — это файл");
        case ENAMETOOLONG:
            return QStringLiteral("слишком длинное имя");
        case EACCES:
        case EPERM: {
            const QFileInfo folder(info.absolutePath());
            return folder.isDir() && !folder.isExecutable()
                       ? QStringLiteral("нет прав доступа к папке")
                       : QStringLiteral("нет прав на чтение");
        }
        case EIO:
            return QStringLiteral("ошибка чтения");
        case ENOMEM:
        case EMFILE:
        case ENFILE:
            return QStringLiteral("не хватает ресурсов системы");
        default:
            return QStringLiteral("ошибка системы (код %1)").arg(error);
    }
}

bool WriteEverything(QFileDevice& file, const QByteArray& bytes) {
    return file.write(bytes) == bytes.size() && file.flush();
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
            return QStringLiteral("ошибка чтения");
        case QFileDevice::WriteError:
            return QStringLiteral("ошибка записи");
        case QFileDevice::FatalError:
            return QStringLiteral("неустранимая ошибка");
        case QFileDevice::ResourceError:
            return QStringLiteral("не хватает места на диске или других ресурсов системы");
        case QFileDevice::OpenError:
            return QStringLiteral("файл не удаётся открыть");
        case QFileDevice::AbortError:
            return QStringLiteral("операция прервана");
        case QFileDevice::TimeOutError:
            return QStringLiteral("истекло время ожидания");
        case QFileDevice::RemoveError:
            return QStringLiteral("файл не удаётся удалить");
        case QFileDevice::RenameError:
            return QStringLiteral("прежний файл не удаётся заменить новым");
        case QFileDevice::PositionError:
            return QStringLiteral("ошибка позиционирования в файле");
        case QFileDevice::ResizeError:
            return QStringLiteral("не удаётся изменить размер файла");
        case QFileDevice::PermissionsError:
            return QStringLiteral("нет прав доступа");
        case QFileDevice::CopyError:
            return QStringLiteral("файл не удаётся скопировать");
        case QFileDevice::NoError:
        case QFileDevice::UnspecifiedError:
            break;
    }
    return QStringLiteral("неизвестная ошибка");
}

QByteArray ReadRegularFile(const QString& path, qint64 limit) {
    const QString shown = ShownName(path);
    const auto not_opened = [&](const QString& fault) {
        Throw(QStringLiteral("Файл «%1» не открыт: %2.").arg(shown, fault));
    };
    if (path.isEmpty()) {
        Throw(QStringLiteral("Имя файла не задано."));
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
                not_opened(QStringLiteral("нет прав доступа к папке"));
            }
            Throw(QStringLiteral("Файл «%1» не найден.").arg(shown));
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
        not_opened(NotARegularFile(status.st_mode).isEmpty() ? QStringLiteral("ошибка чтения")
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
        Throw(QStringLiteral("Файл «%1» не прочитан: %2.").arg(shown, FileFault(file.error())));
    }
    return bytes;
}

QString SaveAtomically(const QString& path, const QByteArray& bytes, const WriteStep& write) {
    const QFileInfo info(path);
    if (info.isDir()) {
        return QStringLiteral("это папка");
    }
    if (path.endsWith(QLatin1Char('/'))) {
        return QStringLiteral("в пути нет имени файла");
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
                return QStringLiteral("нет папки «%1»").arg(missing.fileName());
            }
        }
        if (!folder.isDir()) {
            return QStringLiteral("«%1» — это файл, а не папка").arg(folder.fileName());
        }
        if (!folder.isWritable() || !folder.isExecutable()) {
            return QStringLiteral("нет прав на запись в папку");
        }
        return info.exists() && !info.isWritable() ? QStringLiteral("файл защищён от записи")
                                                   : FileFault(file.error());
    }
    // Qt 6.4's commit() overlooks a write that failed while flushing its buffer (a full disk,
    // a file size limit) and puts the cut-off file in place of the old one: the data has to be
    // out of the buffer, every byte of it, before commit() may rename anything.
    const bool written = write ? write(file, bytes) : WriteEverything(file, bytes);
    if (!written || file.error() != QFileDevice::NoError) {
        const QFileDevice::FileError error = file.error();
        file.cancelWriting();
        return FileFault(error == QFileDevice::NoError ? QFileDevice::WriteError : error);
    }
    if (!file.commit()) {
        return FileFault(file.error());
    }
    return {};
}

}  // namespace files
