// SPDX-License-Identifier: GPL-3.0-or-later
// The all-or-nothing save that every file the program writes goes through.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "files/file_access.h"

namespace {

// A file that does not open gives the same empty array as an empty file. The callers expect bytes,
// so a missing file still fails their comparison.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class FileAccessTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void failedWriteLeavesTheOldFile_data() {
        QTest::addColumn<int>("written");  // bytes the failing step puts out before it fails
        QTest::newRow("nothing written") << 0;
        QTest::newRow("cut off halfway") << 5000;
        QTest::newRow("every byte, then the flush fails") << 10000;
    }

    // The step passed to SaveAtomically stands in for a full disk: it puts out the first bytes and
    // then reports failure. Old and new content differ in length and letter, 3000 times o against
    // 10000 times n, so even a partial overwrite shows.
    void failedWriteLeavesTheOldFile() {
        QFETCH(int, written);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("chart.png");
        const QByteArray old_bytes(3000, 'o');
        QFile old_file(path);
        QVERIFY(old_file.open(QIODevice::WriteOnly) && old_file.write(old_bytes) == 3000);
        old_file.close();

        const QByteArray bytes(10000, 'n');
        const QString fault =
            files::SaveAtomically(path, bytes, [&](QFileDevice& file, const QByteArray& all) {
                file.write(all.left(written));
                // Without the flush the bytes could still sit in Qt's buffer, and the failure
                // would come before anything had reached the disk.
                file.flush();
                // In the row with 10000 bytes the output is complete, so this result alone tells
                // SaveAtomically to keep the old file.
                return false;
            });
        // The cause in the program's words, never the system's English.
        QVERIFY2(!fault.isEmpty() && !fault.contains(QRegularExpression("[A-Za-z]")),
                 qPrintable(fault));
        QCOMPARE(ReadAll(path), old_bytes);
        // Hidden files are listed too, so a temporary file left behind under a name with a leading
        // dot would be noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"chart.png"});
    }

    void saveReplacesTheFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("results.csv");
        // An empty string means success. The first save creates the file, the second has to
        // replace it whole.
        QCOMPARE(files::SaveAtomically(path, "old"), QString());
        QCOMPARE(files::SaveAtomically(path, "kind,name\n"), QString());
        QCOMPARE(ReadAll(path), QByteArray("kind,name\n"));
    }

    // A full disk in the words of a full disk, whichever step of Qt's meets it.
    void fullDiskIsToldAsSuch() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("results.csv");
        QCOMPARE(files::SaveAtomically(path, "old"), QString());
        // /dev/full answers every write as a disk without room does.
        const QString fault = files::SaveAtomically(
            path, QByteArray(100, 'n'), [](QFileDevice&, const QByteArray& all) {
                QFile full("/dev/full");
                return full.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
                       full.write(all) == all.size();
            });
        QCOMPARE(fault, QString("на диске не хватает места"));
        QCOMPARE(ReadAll(path), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"results.csv"});
    }

    // A named pipe stays a pipe: a save neither waits on it, nor writes into it, nor puts a file
    // in its place. A writer holds it open with bytes in it, which must still be there after.
    void saveOntoANamedPipe() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("pipe.irventa.json");
        const QByteArray native = QFile::encodeName(path);
        QVERIFY(::mkfifo(native.constData(), 0600) == 0);
        // Without a reader or a writer first: opening it to write would wait for ever.
        QCOMPARE(files::SaveAtomically(path, "x"), QString("это именованный канал, а не файл"));

        const int held = ::open(native.constData(), O_RDWR | O_NONBLOCK);
        QVERIFY(held >= 0);
        const auto closing = qScopeGuard([&] { ::close(held); });
        QCOMPARE(::write(held, "kept", 4), ssize_t{4});
        QCOMPARE(files::SaveAtomically(path, "new bytes"),
                 QString("это именованный канал, а не файл"));
        struct stat status {};
        QVERIFY(::lstat(native.constData(), &status) == 0 && S_ISFIFO(status.st_mode));
        char read_back[16] = {};
        QCOMPARE(::read(held, read_back, sizeof read_back), ssize_t{4});
        QCOMPARE(QByteArray(read_back, 4), QByteArray("kept"));
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
            QStringList{"pipe.irventa.json"});
    }

    void pathsThatNameNoFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("fault");
        QTest::newRow("a folder") << "folder"
                                  << "folder"
                                  << "это папка";
        QTest::newRow("a folder with a slash") << "folder/"
                                               << "folder/"
                                               << "это папка";
        QTest::newRow("a missing folder with a slash") << "missing/"
                                                       << "missing/"
                                                       << "в пути нет имени файла";
        QTest::newRow("a missing folder") << "missing/net.json"
                                          << "net.json"
                                          << "нет папки «missing»";
        // A device would take the bytes and be replaced by the new file.
        QTest::newRow("a device") << "device"
                                  << "device"
                                  << "это устройство, а не файл";
        QTest::newRow("a link to a device") << "to-device"
                                            << "to-device"
                                            << "это устройство, а не файл";
    }

    void pathsThatNameNoFile() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        // A device of its own where the test may make one (the null device's numbers), else the
        // system's, which a save that failed to refuse could replace only where /dev is writable.
        const QString device = dir.filePath("device");
        if (::mknod(QFile::encodeName(device).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
            if (QFileInfo("/dev").isWritable()) {
                QSKIP("no device can be made, and a fault could replace /dev/null");
            }
            QVERIFY(QFile::link("/dev/null", device));
        }
        QVERIFY(QFile::link(device, dir.filePath("to-device")));
        const QString path = QDir(dir.path()).filePath(name);
        QCOMPARE(files::ShownName(path), shown);
        QCOMPARE(files::SaveAtomically(path, "x"), fault);
        struct stat status {};
        QVERIFY(::stat(QFile::encodeName(device).constData(), &status) == 0 &&
                S_ISCHR(status.st_mode));
    }
};

QTEST_GUILESS_MAIN(FileAccessTest)
#include "test_file_access.moc"
