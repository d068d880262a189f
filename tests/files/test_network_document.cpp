// SPDX-License-Identifier: GPL-3.0-or-later
// Network documents in real files: what survives a save and a load, what a load refuses and with
// which message, and that a failed save leaves the files that were there as they were.
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cfloat>
#include <csignal>
#include <cstring>
#include <limits>
#include <map>
#include <memory>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "engine/network.h"
#include "files/document_schema.h"
#include "files/network_document.h"

namespace {

using engine::kNodes;
using files::NetworkDocument;

// The default network, written out by hand: the matrix row by row, as in the tables dialog.
constexpr char kDefaultText[] = R"({
    "format": "irventa-network",
    "version": 1,
    "connectivity": [
        [0, 1, 0, 0, 0, 0, 0, 0, 0, 0],
        [1, 0, 1, 0, 0, 0, 0, 0, 0, 0],
        [0, 1, 0, 1, 0, 0, 1, 0, 1, 0],
        [0, 0, 1, 0, 1, 0, 0, 0, 0, 0],
        [0, 0, 0, 1, 0, 1, 0, 0, 0, 0],
        [0, 0, 0, 0, 1, 0, 0, 0, 0, 0],
        [0, 0, 1, 0, 0, 0, 0, 1, 0, 0],
        [0, 0, 0, 0, 0, 0, 1, 0, 0, 0],
        [0, 0, 1, 0, 0, 0, 0, 0, 0, 1],
        [0, 0, 0, 0, 0, 0, 0, 0, 1, 0]
    ],
    "node_rates": [6.77718e-05, 6.64203e-05, 7.14221e-05, 7.27992e-05, 8.6483e-05,
                   6.0123e-05, 8.45783e-05, 5.78592e-05, 6.51966e-05, 3.72877e-05],
    "link_rate": 2e-07,
    "settings": {
        "start": 0,
        "end": 5,
        "trials": 6000,
        "bars": 30,
        "repair": false,
        "repair_rate": 0.001
    }
}
)";

// The default text with `from`, which must occur exactly once, replaced by `to`.
QByteArray Edited(const char* from, const char* to) {
    QByteArray text(kDefaultText);
    if (text.count(from) != 1) {
        qFatal("not exactly once in the default text: %s", from);
    }
    return text.replace(from, to);
}

NetworkDocument DefaultDocument() {
    const engine::Network network = engine::DefaultNetwork();
    NetworkDocument document;
    std::memcpy(document.connectivity, network.links, sizeof document.connectivity);
    std::memcpy(document.node_rates, network.node_rates, sizeof document.node_rates);
    document.link_rate = network.link_rate;
    return document;
}

// Every link of ten nodes, and doubles that a lax writer or reader would change.
NetworkDocument CompleteDocument() {
    NetworkDocument document;
    for (int r = 0; r < kNodes; ++r) {
        for (int c = 0; c < kNodes; ++c) {
            document.connectivity[r][c] = r == c ? 0 : 1;
        }
    }
    // The ends of the range of rates and their neighbours inside it.
    const double rates[kNodes] = {0.1 + 0.2,
                                  1e-30,
                                  std::nextafter(1.0, 2.0),
                                  1e30,
                                  0.0,
                                  std::nextafter(1e30, 0.0),
                                  std::nextafter(1e-30, 1.0),
                                  1.0 / 3,
                                  6.77718e-05,
                                  std::nextafter(1e-7, 1.0)};
    std::memcpy(document.node_rates, rates, sizeof rates);
    document.link_rate = 0.0;
    document.settings = {9, 0, 1000000, 999, true, std::nextafter(0.0001, 1.0)};
    return document;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every file and folder under `root`, with the bytes of each file.
std::map<QString, QByteArray> Snapshot(const QString& root) {
    std::map<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        entries[path] = it.fileInfo().isDir() ? QByteArray("folder") : ReadAll(path);
    }
    return entries;
}

// Lets no file of this process grow past `bytes` while it lives, as a full disk would.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        // Past the limit a write fails with EFBIG, once the signal no longer ends the process.
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

}  // namespace

Q_DECLARE_METATYPE(files::NetworkDocument)

class NetworkDocumentTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void sameDocument_data();
    void sameDocument();
    void roundTrip_data();
    void roundTrip();
    void negativeZeroRateIsTheRateZero();
    void readsHandWritten_data();
    void readsHandWritten();
    void refused_data();
    void refused();
    void defaultNetworkDocument();
    void sizeLimit_data();
    void sizeLimit();
    void unopenable_data();
    void unopenable();
    void failedSave_data();
    void failedSave();
};

void NetworkDocumentTest::sameDocument_data() {
    QTest::addColumn<NetworkDocument>("other");
    QTest::addColumn<bool>("same");
    QTest::addColumn<bool>("same_network");

    const NetworkDocument base = CompleteDocument();
    QTest::newRow("itself") << base << true << true;
    NetworkDocument other = base;
    other.connectivity[4][7] = 0;
    QTest::newRow("one cell") << other << false << false;
    other = base;
    other.node_rates[4] = -0.0;  // 0 in the base
    QTest::newRow("sign of a zero rate") << other << false << false;
    other = base;
    other.link_rate = -0.0;
    QTest::newRow("sign of a zero link rate") << other << false << false;
    other = base;
    other.node_rates[9] = 1e-7;
    QTest::newRow("one step of a rate") << other << false << false;
    other = base;
    other.settings.repair = false;
    QTest::newRow("repair") << other << false << true;
    other = base;
    other.settings.repair_speed = 0.0001;
    QTest::newRow("repair rate") << other << false << true;
    other = base;
    other.settings.nbars = 998;
    QTest::newRow("bars") << other << false << true;
}

void NetworkDocumentTest::sameDocument() {
    QFETCH(NetworkDocument, other);
    QFETCH(bool, same);
    QFETCH(bool, same_network);
    QCOMPARE(files::SameDocument(CompleteDocument(), other), same);
    QCOMPARE(files::SameDocument(other, CompleteDocument()), same);
    QCOMPARE(files::SameNetwork(CompleteDocument(), other), same_network);
    QCOMPARE(files::SameNetwork(other, CompleteDocument()), same_network);
}

// The default network as the tables start with it, while the tables hold another.
void NetworkDocumentTest::defaultNetworkDocument() {
    engine::ResetNetworkTables();
    const engine::RunSettings settings{3, 8, 900, 20, true, 0.002};
    const NetworkDocument reset = files::DocumentOfTables(settings);
    const NetworkDocument other = CompleteDocument();
    files::InstallTables(other);
    const NetworkDocument made = files::DefaultNetworkDocument(settings);
    QVERIFY(files::SameDocument(made, reset));
    QVERIFY(files::SameDocument(files::DocumentOfTables(other.settings), other));
    engine::ResetNetworkTables();
}

void NetworkDocumentTest::roundTrip_data() {
    QTest::addColumn<NetworkDocument>("document");
    QTest::newRow("default network") << DefaultDocument();
    QTest::newRow("complete network, odd doubles") << CompleteDocument();
}

void NetworkDocumentTest::roundTrip() {
    QFETCH(NetworkDocument, document);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("network.irventa.json");
    // Over another document, so that the save replaces a file.
    NetworkDocument before;
    before.settings.ntests = 1;
    files::WriteNetworkDocument(path, before);
    files::WriteNetworkDocument(path, document);

    QVERIFY(files::SameDocument(files::ReadNetworkDocument(path), document));
    // The saved file is what any JSON reader takes for a version 1 network document.
    const QJsonObject json = QJsonDocument::fromJson(ReadAll(path)).object();
    QCOMPARE(json.value("format").toString(), QString("irventa-network"));
    QCOMPARE(json.value("version").toDouble(), 1.0);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"network.irventa.json"});
}

void NetworkDocumentTest::negativeZeroRateIsTheRateZero() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("zero.irventa.json");
    NetworkDocument document = DefaultDocument();
    document.node_rates[3] = -0.0;
    document.link_rate = -0.0;
    files::WriteNetworkDocument(path, document);
    const NetworkDocument read = files::ReadNetworkDocument(path);
    document.node_rates[3] = 0.0;
    document.link_rate = 0.0;
    QVERIFY(files::SameDocument(read, document));
    QVERIFY(!std::signbit(read.node_rates[3]) && !std::signbit(read.link_rate));
}

void NetworkDocumentTest::readsHandWritten_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<NetworkDocument>("expected");

    QTest::newRow("default network") << QByteArray(kDefaultText) << DefaultDocument();

    // Members in another order; cells and rates written the ways JSON allows.
    NetworkDocument edges;
    edges.connectivity[0][1] = 1;
    edges.connectivity[1][9] = 1;
    edges.connectivity[9][0] = 1;
    // A rate of -0 is the rate 0.
    const double rates[kNodes] = {0.0,  0.0,  1e-30,   1e-30,       0.1 + 0.2,
                                  1e30, 1e30, 1.5e-30, 6.77718e-05, 1e-7};
    std::memcpy(edges.node_rates, rates, sizeof rates);
    edges.link_rate = 0.0;
    edges.settings = {9, 0, 1000000, 999, true, 0.005};
    QTest::newRow("edge values") << QByteArray(R"({
    "settings": {"repair_rate": 0.005, "repair": true, "bars": 999, "trials": 1000000,
                 "end": 0, "start": 9.0},
    "link_rate": -0,
    "node_rates": [0, -0.0, 1e-30, 0.000000000000000000000000000001, 0.30000000000000004, 1e30,
                   1000000000000000000000000000000.0, 15e-31, 6.77718E-5, 1e-7],
    "connectivity": [
        [0, 1e0, 0.0, -0.0, 0e5, 0E-2, 0, 0, 0, -0],
        [0, 0, 0, 0, 0, 0, 0, 0, 0, 1.0],
        [0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
        [0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
        [0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
        [0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
        [0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
        [0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
        [0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
        [10e-1, 0, 0, 0, 0, 0, 0, 0, 0, 0]
    ],
    "version": 1.0,
    "format": "irventa-network"
})") << edges;

    // A byte-order mark and escaped names.
    NetworkDocument lowest = DefaultDocument();
    lowest.node_rates[3] = 0.0;
    lowest.link_rate = 0.0;
    lowest.settings = {0, 9, 1, 1, false, 0.0001};
    QByteArray text = "\xEF\xBB\xBF" + Edited(R"("link_rate": 2e-07,)", R"("link\u005frate": -0,)");
    text.replace(R"("node_rates")", R"("node\u005Frates")");
    text.replace("7.27992e-05", "-0E3");
    text.replace(R"("start": 0,)", R"("start": 0.0,)");
    text.replace(R"("end": 5,)", R"("end": 9,)");
    text.replace(R"("trials": 6000,)", R"("trials": 1,)");
    text.replace(R"("bars": 30,)", R"("bars": 1,)");
    text.replace(R"("repair_rate": 0.001)", R"("repair_rate": 1e-4)");
    QTest::newRow("lowest values") << text << lowest;
}

void NetworkDocumentTest::readsHandWritten() {
    QFETCH(QByteArray, text);
    QFETCH(NetworkDocument, expected);
    QVERIFY(files::SameDocument(files::ParseNetworkDocument(text, "hand.irventa.json"), expected));
}

void NetworkDocumentTest::refused_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("message");

    const auto row = [](const char* name, const QByteArray& text, const char* fault) {
        QTest::newRow(name) << text << QString("Файл «bad.irventa.json»") + fault;
    };
    // The column counts characters, not the two bytes of each Cyrillic letter.
    row("not JSON", Edited(R"("bars": 30,)", R"("столбцы": тридцать,)"),
        " не читается как JSON: строка 23, столбец 20 — неверное число или значение.");
    row("empty", "", " пуст.");
    // Other encodings are told as such, not as a fault of the JSON.
    const auto utf16 = [](bool big_endian) {
        QByteArray text = big_endian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char c : QByteArray(kDefaultText)) {
            text += big_endian ? QByteArray(1, '\0') + c : QByteArray(1, c) + '\0';
        }
        return text;
    };
    const char* kWide =
        " не в кодировке UTF-8: похоже, он записан в UTF-16 или UTF-32. "
        "Сохраните его в UTF-8.";
    row("UTF-16", utf16(false), kWide);
    row("UTF-16, big-endian", utf16(true), kWide);
    row("UTF-16 without a mark", utf16(false).mid(2), kWide);
    row("UTF-16, big-endian, without a mark", utf16(true).mid(2), kWide);
    const auto utf32 = [](bool big_endian) {
        QByteArray text;
        for (const char c : QByteArray(kDefaultText)) {
            text += big_endian ? QByteArray(3, '\0') + c : c + QByteArray(3, '\0');
        }
        return text;
    };
    row("UTF-32, big-endian, without a mark", utf32(true), kWide);
    row("UTF-32 without a mark", utf32(false), kWide);
    row("UTF-32 with its mark", QByteArray("\xFF\xFE\0\0", 4) + utf32(false), kWide);
    // A zero byte in a UTF-8 text is told where it stands, as any fault of the JSON is.
    const char* kZero = " — нулевой байт, которого в тексте JSON быть не может.";
    row("zero byte", Edited(R"("bars": 30,)", R"("bars": 30,@)").replace('@', '\0'),
        (QByteArray(" не читается как JSON: строка 23, столбец 20") + kZero).constData());
    row("zero byte first", QByteArray(1, '\0') + kDefaultText,
        (QByteArray(" не читается как JSON: строка 1, столбец 1") + kZero).constData());
    row("zero byte after a letter", Edited("\"format\"", "\"фо@rmat\"").replace('@', '\0'),
        (QByteArray(" не читается как JSON: строка 2, столбец 8") + kZero).constData());
    row("Latin-1", Edited("\"format\"", "\"f\xF6rmat\""),
        " не в кодировке UTF-8. Сохраните его в UTF-8.");
    row("not an object", "[1, 2]", " не является файлом сети Ирвенты.");
    row("wrong format", Edited("irventa-network", "irventa-chart"),
        " не является файлом сети Ирвенты.");
    row("no format", Edited(R"("format": "irventa-network",)", ""),
        " не является файлом сети Ирвенты.");
    row("newer version", Edited(R"("version": 1,)", R"("version": 2,)"),
        " записан более новой версией программы; эта версия не может его открыть.");
    row("version not whole", Edited(R"("version": 1,)", R"("version": 1.5,)"),
        ": элемент «version» должен быть целым положительным числом.");
    row("version zero", Edited(R"("version": 1,)", R"("version": 0,)"),
        ": элемент «version» должен быть целым положительным числом.");
    row("missing member", Edited(R"("trials": 6000,)", ""), ": нет элемента «settings.trials».");
    row("extra member", Edited(R"("link_rate": 2e-07,)", R"("link_rate": 2e-07, "note": "",)"),
        ": лишний элемент «note».");
    row("extra setting", Edited(R"("bars": 30,)", R"("bars": 30, "colour": 1,)"),
        ": лишний элемент «settings.colour».");
    row("short row", Edited("[0, 0, 1, 0, 1, 0, 0, 0, 0, 0]", "[0, 0, 1, 0, 1, 0, 0, 0, 0]"),
        ": в строке «connectivity[3]» должно быть 10 значений, а их 9: нет значения "
        "«connectivity[3][9]».");
    row("missing row",
        Edited("[0, 0, 1, 0, 0, 0, 0, 0, 0, 1],\n        [0, 0, 0, 0, 0, 0, 0, 0, 1, 0]",
               "[0, 0, 1, 0, 0, 0, 0, 0, 0, 1]"),
        ": в матрице «connectivity» должно быть 10 строк, а их 9: нет строки «connectivity[9]».");
    row("extra row", Edited("[0, 0, 0, 0, 0, 0, 0, 0, 1, 0]", "[0, 0, 0, 0, 0, 0, 0, 0, 1, 0], []"),
        ": в матрице «connectivity» должно быть 10 строк, а их 11: лишняя строка "
        "«connectivity[10]».");
    // A cell is a link or none; a 2 typed by hand would otherwise be read as no link.
    row("cell 2", Edited("[0, 1, 0, 0, 0, 0, 0, 0, 0, 0]", "[0, 2, 0, 0, 0, 0, 0, 0, 0, 0]"),
        ": элемент «connectivity[0][1]» должен быть 0 или 1 (строка 0, столбец 1 матрицы "
        "связей).");
    row("cell -1", Edited("[0, 0, 0, 0, 0, 0, 0, 0, 1, 0]", "[0, 0, 0, 0, 0, 0, 0, 0, 1, -1]"),
        ": элемент «connectivity[9][9]» должен быть 0 или 1 (строка 9, столбец 9 матрицы "
        "связей).");
    row("fraction in a cell",
        Edited("[0, 1, 0, 0, 0, 0, 0, 0, 0, 0]", "[0, 0.5, 0, 0, 0, 0, 0, 0, 0, 0]"),
        ": элемент «connectivity[0][1]» должен быть 0 или 1 (строка 0, столбец 1 матрицы "
        "связей).");
    row("cell beyond an int",
        Edited("[0, 0, 0, 0, 1, 0, 0, 0, 0, 0]", "[0, 0, 0, 0, 1, 0, 0, 0, 0, 3e10]"),
        ": элемент «connectivity[5][9]» должен быть 0 или 1 (строка 5, столбец 9 матрицы "
        "связей).");
    row("cell true", Edited("[0, 0, 1, 0, 1, 0, 0, 0, 0, 0]", "[0, 0, true, 0, 1, 0, 0, 0, 0, 0]"),
        ": элемент «connectivity[3][2]» должен быть 0 или 1 (строка 3, столбец 2 матрицы "
        "связей).");
    // Qt's reader keeps the last of two members of one name; the file is refused at the second.
    row("member given twice",
        Edited(R"("link_rate": 2e-07,)", R"("link_rate": 5, "link_rate": 0.0001,)"),
        ": элемент «link_rate» задан дважды, второй раз в строке 18, столбце 21.");
    row("member given twice, once escaped",
        Edited(R"("link_rate": 2e-07,)", R"("link_rate": 2e-07, "link\u005frate": 0,)"),
        ": элемент «link_rate» задан дважды, второй раз в строке 18, столбце 25.");
    row("setting given twice", Edited(R"("bars": 30,)", R"("bars": 30, "bars": 31,)"),
        ": элемент «settings.bars» задан дважды, второй раз в строке 23, столбце 21.");
    row("format given twice",
        Edited(R"("format": "irventa-network",)",
               R"("format": "irventa-chart", "format": "irventa-network",)"),
        ": элемент «format» задан дважды, второй раз в строке 2, столбце 32.");
    row("member of an extra member given twice",
        Edited(R"("version": 1,)", R"("version": 1, "note": [{"a": 1}, {"б": 1, "б": 2}],)"),
        ": элемент «note[1].б» задан дважды, второй раз в строке 3, столбце 47.");
    row("text for a rate", Edited("8.6483e-05", R"("8.6483e-05")"),
        ": элемент «node_rates[4]» должен быть 0 или числом от 1e-30 до 1e30.");
    row("negative rate", Edited("2e-07", "-2e-07"),
        ": элемент «link_rate» должен быть 0 или числом от 1e-30 до 1e30.");
    // Beyond the range of rates either way.
    row("rate below the range", Edited("8.6483e-05", "9.9e-31"),
        ": элемент «node_rates[4]» должен быть 0 или числом от 1e-30 до 1e30.");
    row("rate above the range", Edited("8.6483e-05", "1.0000001e30"),
        ": элемент «node_rates[4]» должен быть 0 или числом от 1e-30 до 1e30.");
    // Numbers no double holds are no JSON for the reader: refused where they stand.
    row("rate that rounds to 0", Edited("2e-07", "1e-400"),
        " не читается как JSON: строка 18, столбец 24 — неверное число или значение.");
    row("rate beyond any double", Edited("2e-07", "1e400"),
        " не читается как JSON: строка 18, столбец 23 — неверное число или значение.");
    row("denormal rate", Edited("2e-07", "4.9e-324"),
        ": элемент «link_rate» должен быть 0 или числом от 1e-30 до 1e30.");
    row("eleven rates", Edited("3.72877e-05", "3.72877e-05, 0"),
        ": в массиве «node_rates» должно быть 10 значений, а их 11: лишнее значение "
        "«node_rates[10]».");
    row("no trials", Edited(R"("trials": 6000,)", R"("trials": 0,)"),
        ": элемент «settings.trials» должен быть целым числом от 1 до 1000000.");
    row("1000 bars", Edited(R"("bars": 30,)", R"("bars": 1000,)"),
        ": элемент «settings.bars» должен быть целым числом от 1 до 999.");
    row("start 10", Edited(R"("start": 0,)", R"("start": 10,)"),
        ": элемент «settings.start» должен быть целым числом от 0 до 9.");
    row("repair rate too high", Edited(R"("repair_rate": 0.001)", R"("repair_rate": 0.01)"),
        ": элемент «settings.repair_rate» должен быть числом от 0.0001 до 0.005.");
    row("repair not a bool", Edited(R"("repair": false,)", R"("repair": 0,)"),
        ": элемент «settings.repair» должен быть логическим значением true или false.");
    row("settings not an object",
        Edited(R"("settings": {)", R"("settings": [{)").replace("    }\n}", "    }]\n}"),
        ": элемент «settings» должен быть объектом.");
}

void NetworkDocumentTest::refused() {
    QFETCH(QByteArray, text);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("bad.irventa.json");
    QVERIFY(WriteAll(path, text));

    NetworkDocument document = CompleteDocument();
    try {
        document = files::ReadNetworkDocument(path);
        QFAIL("read");
    } catch (const files::DocumentError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
    QVERIFY(files::SameDocument(document, CompleteDocument()));
}

void NetworkDocumentTest::sizeLimit_data() {
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("read");
    QTest::newRow("at the limit") << files::kMaxDocumentBytes << true;
    QTest::newRow("one byte past it") << files::kMaxDocumentBytes + 1 << false;
}

void NetworkDocumentTest::sizeLimit() {
    QFETCH(qint64, size);
    QFETCH(bool, read);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("large.irventa.json");
    // The default document and white space after it: JSON that would read well.
    QByteArray text(kDefaultText);
    text.append(size - text.size(), ' ');
    QVERIFY(WriteAll(path, text));

    try {
        const NetworkDocument document = files::ReadNetworkDocument(path);
        QVERIFY(read);
        QVERIFY(files::SameDocument(document, DefaultDocument()));
    } catch (const files::DocumentError& error) {
        QVERIFY(!read);
        QCOMPARE(
            QString::fromUtf8(error.what()),
            QString("Файл «large.irventa.json» слишком велик для файла сети: он больше 1 МБ."));
    }
}

void NetworkDocumentTest::unopenable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "none.irventa.json"
                             << "Файл «none.irventa.json» не найден.";
    QTest::newRow("a folder") << "folder"
                              << "Файл «folder» не открыт: это папка.";
    // Only regular files are read: a device or a pipe could feed or block for ever.
    QTest::newRow("a device") << "/dev/zero"
                              << "Файл «zero» не открыт: это устройство, а не файл.";
    QTest::newRow("a named pipe") << "pipe"
                                  << "Файл «pipe» не открыт: это именованный канал, а не файл.";
    QTest::newRow("a socket") << "socket"
                              << "Файл «socket» не открыт: это сокет, а не файл.";
    QTest::newRow("a loop of links")
        << "loop"
        << "Файл «loop» не открыт: символические ссылки на пути к нему образуют кольцо.";
    QTest::newRow("a file for a folder")
        << "plain.txt/net.irventa.json"
        << "Файл «net.irventa.json» не открыт: одна из папок на пути к нему — это файл.";
    QTest::newRow("a link to a folder") << "to-folder"
                                        << "Файл «to-folder» не открыт: это папка.";
    QTest::newRow("no name") << ""
                             << "Имя файла не задано.";
}

void NetworkDocumentTest::unopenable() {
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkdir("folder"));
    QVERIFY(WriteAll(root.filePath("plain.txt"), "not a folder\n"));
    QVERIFY(::mkfifo(QFile::encodeName(root.filePath("pipe")).constData(), 0600) == 0);
    QVERIFY(QFile::link(root.filePath("loop"), root.filePath("loop")));
    QVERIFY(QFile::link(root.filePath("folder"), root.filePath("to-folder")));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    QVERIFY(listening >= 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray socket_path = QFile::encodeName(root.filePath("socket"));
    QVERIFY(socket_path.size() < static_cast<qsizetype>(sizeof address.sun_path));
    std::memcpy(address.sun_path, socket_path.constData(), socket_path.size());
    QVERIFY(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0);
    const auto closing = qScopeGuard([&] { ::close(listening); });
    try {
        files::ReadNetworkDocument(name.isEmpty() || name.startsWith('/') ? name
                                                                          : root.filePath(name));
        QFAIL("read");
    } catch (const files::DocumentError& error) {
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }
}

void NetworkDocumentTest::failedSave_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<NetworkDocument>("document");
    QTest::addColumn<rlim_t>("size_limit");  // 0 for none
    QTest::addColumn<QString>("message");    // or how it begins

    // Each of these fails for root too, where permissions do not bite.
    const NetworkDocument good = DefaultDocument();
    QTest::newRow("missing folders") << "missing/deeper/net.irventa.json" << good << rlim_t{0}
                                     << "Файл «net.irventa.json» не сохранён: нет папки «missing».";
    QTest::newRow("a file for a folder")
        << "plain.txt/net.irventa.json" << good << rlim_t{0}
        << "Файл «net.irventa.json» не сохранён: «plain.txt» — это файл, а не папка.";
    QTest::newRow("a folder for the file")
        << "folder" << good << rlim_t{0} << "Файл «folder» не сохранён: это папка.";
    // The new file outgrows the limit halfway: the old one has to survive.
    QTest::newRow("write fails halfway")
        << "net.irventa.json" << good << rlim_t{256} << "Файл «net.irventa.json» не сохранён: ";

    // The window allows no bars; a file must not, or it would never open again.
    NetworkDocument no_bars = good;
    no_bars.settings.nbars = 0;
    QTest::newRow("no bars") << "net.irventa.json" << no_bars << rlim_t{0}
                             << "Файл «net.irventa.json» не сохранён: элемент «settings.bars» "
                                "должен быть целым числом от 1 до 999.";
    // The tables dialog keeps any whole number in a cell; a file keeps 0 or 1.
    NetworkDocument cell_2 = good;
    cell_2.connectivity[3][1] = 2;
    QTest::newRow("cell 2") << "net.irventa.json" << cell_2 << rlim_t{0}
                            << "Файл «net.irventa.json» не сохранён: элемент «connectivity[3][1]» "
                               "должен быть 0 или 1 (строка 3, столбец 1 матрицы связей).";
    NetworkDocument nan_rate = good;
    nan_rate.node_rates[6] = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("rate not a number")
        << "net.irventa.json" << nan_rate << rlim_t{0}
        << "Файл «net.irventa.json» не сохранён: элемент «node_rates[6]» должен быть "
           "0 или числом от 1e-30 до 1e30.";
}

void NetworkDocumentTest::failedSave() {
    QFETCH(QString, name);
    QFETCH(NetworkDocument, document);
    QFETCH(rlim_t, size_limit);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QDir root(dir.path());
    QVERIFY(root.mkdir("folder"));
    QVERIFY(WriteAll(root.filePath("plain.txt"), "not a folder\n"));
    QVERIFY(WriteAll(root.filePath("net.irventa.json"), kDefaultText));
    const auto before = Snapshot(root.path());

    // Nothing may log while the limit holds: the log may be a file too.
    const QString shown = [&]() -> QString {
        const std::unique_ptr<FileSizeLimit> limit(size_limit > 0 ? new FileSizeLimit(size_limit)
                                                                  : nullptr);
        try {
            files::WriteNetworkDocument(root.filePath(name), document);
        } catch (const files::DocumentError& error) {
            return QString::fromUtf8(error.what());
        }
        return {};
    }();
    if (message.endsWith('.')) {
        QCOMPARE(shown, message);
    } else {
        // Whatever the system calls the fault, the user reads it in Russian.
        const QString fault = shown.mid(message.size());
        QVERIFY2(shown.startsWith(message) && fault.size() > 1 && fault.endsWith('.') &&
                     !fault.contains(QRegularExpression("[A-Za-z]")),
                 qPrintable(shown));
    }
    QVERIFY(Snapshot(root.path()) == before);
}

QTEST_GUILESS_MAIN(NetworkDocumentTest)
#include "test_network_document.moc"
