// SPDX-License-Identifier: GPL-3.0-or-later
// Network documents read from arbitrary bytes, from a real file holding them, and from what is
// no regular file; documents saved over an existing file, with writes that fail part way and
// whole. Refusing bytes with a DocumentError that names the file is fine; anything else
// (another exception, a crash, a sanitizer report, a hang) is a fault, and so is
// - a document that does not come back the same once written out and read again;
// - a file read otherwise than its bytes parsed;
// - a named pipe, a folder, a loop of links, a socket, a device, a missing file, a file taken
//   for a folder or a name too long read without a refusal at once that names the file and what
//   it is;
// - a failed save that reports success, changes the old file in any byte or leaves a file
//   behind; a save into a folder, a missing folder, a file taken for one, a named pipe or a
//   socket that is not refused by name and cause, or that changes what stands there; and a
//   whole save that fails or does not read back as the document saved.
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "engine/network.h"
#include "files/any_document.h"
#include "files/document_schema.h"
#include "files/file_access.h"
#include "files/network_document.h"

namespace {

[[noreturn]] void Fault(const char* what) {
    std::fprintf(stderr, "fault: %s\n", what);
    std::abort();
}

const QString kName = QStringLiteral("fuzz.irventa.json");

// A valid document with every kind of value the reader treats apart, for the inputs to change
// here and there: arbitrary bytes alone seldom get past the first members.
QByteArray Base() {
    files::NetworkDocument document = files::DocumentOf(engine::DefaultNetwork(), {});
    document.connectivity[9][0] = 1;
    document.node_rates[1] = -0.0;
    document.node_rates[2] = 1e-30;
    document.node_rates[3] = 1e30;
    document.link_rate = -0.0;
    document.settings.repair = true;
    return files::SerializeAnyDocument(document);
}

// A version-2 document with names to escape, places known and not, one-way and parallel links,
// repair rates and every optional setting.
QByteArray GraphBase() {
    const QByteArray text = R"({"format": "irventa-network", "version": 2, "geographic": true,
        "nodes": [{"name": "Москва \"1\"", "rate": 1e-05, "x": 37.62, "y": 55.75},
                  {"rate": -0, "repair_rate": 0.5}, {"name": "B", "rate": 1e30},
                  {"rate": 2e-5}],
        "links": [{"from": 0, "to": 1, "rate": 2e-07}, {"from": 1, "to": 0, "rate": 0,
                   "one_way": true}, {"from": 1, "to": 2, "rate": 1e-30, "repair_rate": 2},
                  {"from": 1, "to": 2, "rate": 3e-7}, {"from": 2, "to": 3, "rate": 4e-7}],
        "settings": {"start": 0, "end": 3, "trials": 10, "bars": 3, "repair": true,
                     "repair_rate": 0.005, "element_repair_rate": 0.125, "time_unit": "year"}})";
    return files::SerializeAnyDocument(files::ParseAnyDocument(text, kName));
}

// What a path holds instead of a regular file, and the words that must say so.
struct Special {
    const char* name;
    const char* says;
};

constexpr Special kSpecials[] = {
    {"pipe.irventa.json", "именованный канал"},
    {"folder.irventa.json", "папка"},
    {"loop.irventa.json", "кольцо"},
    {"missing.irventa.json", "не найден"},
    {"dangling.irventa.json", "не найден"},
    {"socket.irventa.json", "сокет"},
    {"/dev/null", "устройство"},
    {"saved.irventa.json/inner.irventa.json", "одна из папок на пути к нему — это файл"},
    {"a-name-far-too-long-for-any-folder-to-hold-"
     "a-name-far-too-long-for-any-folder-to-hold-"
     "a-name-far-too-long-for-any-folder-to-hold-"
     "a-name-far-too-long-for-any-folder-to-hold-"
     "a-name-far-too-long-for-any-folder-to-hold-"
     "a-name-far-too-long-for-any-folder-to-hold-.irventa.json",
     "слишком длинное имя"},
};

// Where no save can go, the name its message shows and the words that must say why.
struct Refused {
    const char* path;
    const char* shown;
    const char* says;
};

constexpr Refused kRefusedSaves[] = {
    {"folder.irventa.json", "folder.irventa.json", "это папка"},
    {"nowhere/", "nowhere/", "в пути нет имени файла"},
    {"nowhere/net.irventa.json", "net.irventa.json", "нет папки «nowhere»"},
    {"saved.irventa.json/net.irventa.json", "net.irventa.json",
     "«saved.irventa.json» — это файл, а не папка"},
    {"pipe.irventa.json", "pipe.irventa.json", "это именованный канал, а не файл"},
    {"socket.irventa.json", "socket.irventa.json", "это сокет, а не файл"},
};

// One folder for the whole run, with the special files made once. Saves flush to the disk, so
// a memory filesystem keeps them cheap where there is one.
struct Folder {
    Folder()
        : dir(QFileInfo(QStringLiteral("/dev/shm")).isDir()
                  ? QStringLiteral("/dev/shm/irventa-fuzz-XXXXXX")
                  : QDir::tempPath() + QStringLiteral("/irventa-fuzz-XXXXXX")) {
        if (!dir.isValid()) {
            Fault("no temporary folder");
        }
        const auto native = [this](const char* name) { return QFile::encodeName(Path(name)); };
        const QByteArray socket_path = native(kSpecials[5].name);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::mkfifo(native(kSpecials[0].name).constData(), 0600) != 0 ||
            !QDir(dir.path()).mkdir(QLatin1String(kSpecials[1].name)) ||
            ::symlink("loop-b", native(kSpecials[2].name).constData()) != 0 ||
            ::symlink(kSpecials[2].name, native("loop-b").constData()) != 0 ||
            ::symlink("nowhere", native(kSpecials[4].name).constData()) != 0 || sock < 0 ||
            socket_path.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
            Fault("the special files could not be made");
        }
        std::memcpy(address.sun_path, socket_path.constData(), socket_path.size());
        if (::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            Fault("the socket could not be made");
        }
        ::close(sock);
        document = Path(kName);
        saved = Path("saved.irventa.json");
        QFile file(saved);
        if (!file.open(QIODevice::WriteOnly) || file.write(Base()) != Base().size()) {
            Fault("the first saved file could not be written");
        }
    }

    QString Path(const QString& name) const {
        return name.startsWith(QLatin1Char('/')) ? name : dir.filePath(name);
    }
    QString Path(const char* name) const { return Path(QString::fromUtf8(name)); }

    // Every entry's name with what it is, so that a pipe replaced by a file shows.
    QStringList Names() const {
        QStringList names =
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Name);
        for (QString& name : names) {
            struct stat status {};
            ::lstat(QFile::encodeName(Path(name)).constData(), &status);
            name += QLatin1Char(' ') + QString::number(status.st_mode & S_IFMT, 8);
        }
        return names;
    }

    QTemporaryDir dir;
    QString document;
    QString saved;
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Fault("a file of the folder cannot be read");
    }
    return file.readAll();
}

std::optional<files::AnyDocument> Check(const QByteArray& bytes) {
    files::AnyDocument document;
    try {
        document = files::ParseAnyDocument(bytes, kName);
    } catch (const files::DocumentError& error) {
        const QString message = QString::fromUtf8(error.what());
        if (!message.startsWith(QStringLiteral("Файл «") + kName + QStringLiteral("»")) ||
            !message.endsWith(QLatin1Char('.'))) {
            Fault("a refusal that does not name the file or does not end");
        }
        return std::nullopt;
    }
    const QByteArray written = files::SerializeAnyDocument(document);
    files::AnyDocument again;
    try {
        again = files::ParseAnyDocument(written, kName);
    } catch (const files::DocumentError&) {
        Fault("a document read is refused once written out");
    }
    if (!files::SameAnyDocument(again, document)) {
        Fault("a document read comes back changed");
    }
    if (files::SerializeAnyDocument(again) != written) {
        Fault("a document is written out in two ways");
    }
    return document;
}

// The bytes in a real file read as they parse: the same document, or the same refusal.
void CheckFile(const QByteArray& bytes) {
    const QString& path = TheFolder().document;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        Fault("the document file could not be written");
    }
    file.close();
    std::optional<files::AnyDocument> parsed;
    QByteArray parse_refusal;
    try {
        parsed = files::ParseAnyDocument(bytes, kName);
    } catch (const files::DocumentError& error) {
        parse_refusal = error.what();
    }
    try {
        const files::AnyDocument read = files::ReadAnyDocument(path);
        if (!parsed || !files::SameAnyDocument(read, *parsed)) {
            Fault("a file reads otherwise than its bytes parse");
        }
    } catch (const files::DocumentError& error) {
        if (parsed ||
            (parse_refusal != error.what() && bytes.size() <= files::kMaxAnyDocumentBytes)) {
            Fault("a file is refused otherwise than its bytes");
        }
    }
}

void CheckSpecial(const Special& special) {
    const QString path = TheFolder().Path(special.name);
    const auto started = std::chrono::steady_clock::now();
    try {
        files::ReadAnyDocument(path);
    } catch (const files::DocumentError& error) {
        const QString message = QString::fromUtf8(error.what());
        const QString name = QFileInfo(path).fileName();
        if (!message.startsWith(QStringLiteral("Файл «") + name + QStringLiteral("»")) ||
            !message.contains(QString::fromUtf8(special.says)) ||
            !message.endsWith(QLatin1Char('.'))) {
            Fault("what is no regular file is refused without its name or what it is");
        }
        if (std::chrono::steady_clock::now() - started > std::chrono::seconds(1)) {
            Fault("what is no regular file is refused only after a wait");
        }
        return;
    }
    Fault("what is no regular file is read as a document");
}

// A save over the file the last one left whose write fails after `cut` bytes, then a whole one.
void CheckSaves(const files::AnyDocument& document, unsigned choice) {
    const Folder& folder = TheFolder();
    const QByteArray old = Contents(folder.saved);
    const QStringList names = folder.Names();
    const QByteArray bytes = files::SerializeAnyDocument(document);
    const qsizetype cut = static_cast<qsizetype>(choice >> 1) % (bytes.size() + 1);
    const bool flushed = (choice & 1) != 0;
    const files::WriteStep failing = [cut, flushed](QFileDevice& file, const QByteArray& all) {
        file.write(all.left(cut));
        if (flushed) {
            file.flush();
        }
        return false;
    };
    if (files::SaveAtomically(folder.saved, bytes, failing).isEmpty()) {
        Fault("a save whose write failed reports success");
    }
    if (Contents(folder.saved) != old) {
        Fault("a failed save changed the old file");
    }
    if (folder.Names() != names) {
        Fault("a failed save left a file behind or took one away");
    }
    // Now and then a save where none can go: refused by name and cause, and nothing changed.
    if (const unsigned refused = (choice >> 1) % 8; refused < std::size(kRefusedSaves)) {
        const Refused& where = kRefusedSaves[refused];
        try {
            files::WriteAnyDocument(folder.Path(where.path), document);
            Fault("a save where none can go reports success");
        } catch (const files::DocumentError& error) {
            const QString message = QString::fromUtf8(error.what());
            if (message !=
                QStringLiteral("Файл «%1» не сохранён: %2.")
                    .arg(QString::fromUtf8(where.shown), QString::fromUtf8(where.says))) {
                Fault("a save where none can go is refused without its name or its cause");
            }
        }
        if (Contents(folder.saved) != old || folder.Names() != names) {
            Fault("a refused save changed the folder");
        }
    }

    try {
        files::WriteAnyDocument(folder.saved, document);
    } catch (const files::DocumentError&) {
        Fault("a document read cannot be saved");
    }
    if (folder.Names() != names) {
        Fault("a save left a file behind or took one away");
    }
    if (Contents(folder.saved) != bytes) {
        Fault("a saved file holds other bytes than the document written out");
    }
    try {
        if (!files::SameAnyDocument(files::ReadAnyDocument(folder.saved), document)) {
            Fault("a saved document reads back changed");
        }
    } catch (const files::DocumentError&) {
        Fault("a saved document is refused");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::optional<files::AnyDocument> document = Check(bytes);
    // The same bytes put into the valid document: the first two pick where, the low half of the
    // third how many bytes of it they replace.
    QByteArray file_bytes = bytes;
    if (size >= 3) {
        // A document of each version, the first byte's lowest bit choosing.
        static const QByteArray bases[2] = {Base(), GraphBase()};
        static const bool valid = [] {
            for (const QByteArray& valid_base : bases) {
                if (!Check(valid_base)) {
                    Fault("the document the inputs change is refused");
                }
            }
            return true;
        }();
        static_cast<void>(valid);
        const QByteArray& base = bases[data[0] & 1];
        const qsizetype at = (data[0] | data[1] << 8) % (base.size() + 1);
        const qsizetype replaced = data[2] % 16;
        file_bytes = base.left(at) + bytes.mid(3) + base.mid(at + replaced);
        if (auto spliced = Check(file_bytes)) {
            document = std::move(spliced);
        }
    }
    // The high half of the third byte reads now and then what is no regular file instead.
    const std::size_t special = size >= 3 ? data[2] >> 4 : std::size(kSpecials);
    if (special < std::size(kSpecials)) {
        CheckSpecial(kSpecials[special]);
    } else {
        CheckFile(file_bytes);
    }
    // The last two bytes choose where the failing save's write stops.
    if (document) {
        CheckSaves(*document, size >= 2 ? data[size - 1] | data[size - 2] << 8 : 0);
    }
    return 0;
}
