// SPDX-License-Identifier: GPL-3.0-or-later
// Network documents read from arbitrary bytes. Refusing them with a DocumentError that names the
// file is fine; anything else (another exception, a crash, a sanitizer report) is a fault, and so
// is a document that does not come back the same once written out and read again.
#include <cstdio>
#include <cstdlib>
#include <limits>

#include <QByteArray>
#include <QString>

#include "engine/network.h"
#include "files/document_schema.h"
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
    engine::ResetNetworkTables();
    files::NetworkDocument document;
    for (int r = 0; r < engine::kNodes; ++r) {
        for (int c = 0; c < engine::kNodes; ++c) {
            document.connectivity[r][c] = engine::connectivity[r][c];
        }
        document.node_rates[r] = engine::jfr[r];
    }
    document.connectivity[0][0] = -7;
    document.node_rates[1] = -0.0;
    document.node_rates[2] = std::numeric_limits<double>::denorm_min();
    document.link_rate = -0.0;
    document.settings.repair = true;
    return files::SerializeNetworkDocument(document);
}

void Check(const QByteArray& bytes) {
    files::NetworkDocument document;
    try {
        document = files::ParseNetworkDocument(bytes, kName);
    } catch (const files::DocumentError& error) {
        const QString message = QString::fromUtf8(error.what());
        if (!message.startsWith(QStringLiteral("Файл «") + kName + QStringLiteral("»")) ||
            !message.endsWith(QLatin1Char('.'))) {
            Fault("a refusal that does not name the file or does not end");
        }
        return;
    }
    const QByteArray written = files::SerializeNetworkDocument(document);
    files::NetworkDocument again;
    try {
        again = files::ParseNetworkDocument(written, kName);
    } catch (const files::DocumentError&) {
        Fault("a document read is refused once written out");
    }
    if (!files::SameDocument(again, document)) {
        Fault("a document read comes back changed");
    }
    if (files::SerializeNetworkDocument(again) != written) {
        Fault("a document is written out in two ways");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Check(bytes);
    // The same bytes put into the valid document: the first two pick where, the third how many
    // bytes of it they replace.
    if (size >= 3) {
        static const QByteArray base = Base();
        const qsizetype at = (data[0] | data[1] << 8) % (base.size() + 1);
        const qsizetype replaced = data[2] % 16;
        Check(base.left(at) + bytes.mid(3) + base.mid(at + replaced));
    }
    return 0;
}
