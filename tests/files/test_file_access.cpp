// SPDX-License-Identifier: GPL-3.0-or-later
// The all-or-nothing save that every file the program writes goes through.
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
    }

    void pathsThatNameNoFile() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QString, fault);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Only this folder is made, so the rows with missing really name a folder that is not
        // there.
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        // filePath() joins the parts without tidying them, so the slash at the end of folder/ gets
        // through to the functions under test.
        const QString path = QDir(dir.path()).filePath(name);
        QCOMPARE(files::ShownName(path), shown);
        QCOMPARE(files::SaveAtomically(path, "x"), fault);
    }
};

QTEST_GUILESS_MAIN(FileAccessTest)
#include "test_file_access.moc"
