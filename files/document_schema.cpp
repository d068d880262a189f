// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/document_schema.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include "files/document_reading.h"
#include "files/number_text.h"

namespace files {

namespace {

// Every message is marked for translation where it is written; this looks it up.
QString Tr(const char* text) {
    // The context string has to equal the one in each QT_TRANSLATE_NOOP mark, since the lookup
    // goes by context and source text together. With no translation installed the Russian source
    // text comes back unchanged.
    return QCoreApplication::translate("NetworkDocument", text);
}

using engine::kNodes;

// Written into each document and compared exactly on reading, so changing it makes files saved
// earlier unreadable.
constexpr char kFormat[] = "irventa-network";
// The highest version the reader accepts. A greater number is refused as written by a newer
// program, before the members are looked at.
constexpr int kVersion = 1;

// The members of a document, in the order they are written and checked.
const QStringList kDocumentMembers = {QStringLiteral("format"),       QStringLiteral("version"),
                                      QStringLiteral("connectivity"), QStringLiteral("node_rates"),
                                      QStringLiteral("link_rate"),    QStringLiteral("settings")};

// A cell is a link or none: any other number in it is a hand's slip that the matrix would
// otherwise take for no link.
QString MustBeCell(int row, int column) {
    return MustBe(Indexed(Indexed(QStringLiteral("connectivity"), row), column),
                  Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                       "0 или 1 (строка %1, столбец %2 "
                                       "матрицы связей)"))
                      .arg(row)
                      .arg(column));
}

}  // namespace

QString DocumentValueFault(const NetworkDocument& document) {
    for (int r = 0; r < kNodes; ++r) {
        for (int c = 0; c < kNodes; ++c) {
            if (document.connectivity[r][c] != 0 && document.connectivity[r][c] != 1) {
                return MustBeCell(r, c);
            }
        }
    }
    for (int k = 0; k < kNodes; ++k) {
        if (!IsDocumentRate(document.node_rates[k])) {
            return MustBeRate(Indexed(QStringLiteral("node_rates"), k));
        }
    }
    if (!IsDocumentRate(document.link_rate)) {
        return MustBeRate(QStringLiteral("link_rate"));
    }
    return SettingsValueFault(document.settings, kNodes);
}

namespace {

// The members of a version-1 document, once its text has been opened.
class Reader {
  public:
    explicit Reader(const DocumentReading& reading) : reading_(reading) {}

    NetworkDocument Read(const QJsonObject& top) const {
        reading_.CheckMembers(top, kDocumentMembers, {}, QString());
        NetworkDocument document;
        ReadConnectivity(top.value(QLatin1String("connectivity")), document);
        const QJsonArray node_rates =
            reading_.List(top.value(QLatin1String("node_rates")), QStringLiteral("node_rates"),
                          Tr(QT_TRANSLATE_NOOP("NetworkDocument", "массивом из 10 чисел")));
        CheckCount(node_rates, QStringLiteral("node_rates"), kRateCount);
        for (int k = 0; k < kNodes; ++k) {
            document.node_rates[k] =
                reading_.Rate(node_rates.at(k), Indexed(QStringLiteral("node_rates"), k));
        }
        document.link_rate =
            reading_.Rate(top.value(QLatin1String("link_rate")), QStringLiteral("link_rate"));
        const QJsonObject settings =
            reading_.Object(top.value(QLatin1String("settings")), QStringLiteral("settings"));
        reading_.CheckMembers(settings, DocumentReading::SettingsMembers(), {},
                              QStringLiteral("settings."));
        reading_.ReadSettings(settings, kNodes, document.settings);
        return document;
    }

  private:
    // How to tell a list of the wrong length, in the words of its kind.
    struct Count {
        const char* list;     // "в матрице", with the list's name after it
        const char* many;     // "строк", after a number
        const char* missing;  // "нет строки", with the first absent item's name after it
        const char* extra;    // "лишняя строка", with the first item too many after it
    };
    // Whole phrases are stored because Russian inflects the words differently for each kind of
    // list. They are only marked for translation here; CheckCount passes them through Tr when it
    // builds the message.
    static constexpr Count kRowCount = {QT_TRANSLATE_NOOP("NetworkDocument", "в матрице"),
                                        QT_TRANSLATE_NOOP("NetworkDocument", "строк"),
                                        QT_TRANSLATE_NOOP("NetworkDocument", "нет строки"),
                                        QT_TRANSLATE_NOOP("NetworkDocument", "лишняя строка")};
    static constexpr Count kCellCount = {QT_TRANSLATE_NOOP("NetworkDocument", "в строке"),
                                         QT_TRANSLATE_NOOP("NetworkDocument", "значений"),
                                         QT_TRANSLATE_NOOP("NetworkDocument", "нет значения"),
                                         QT_TRANSLATE_NOOP("NetworkDocument", "лишнее значение")};
    static constexpr Count kRateCount = {QT_TRANSLATE_NOOP("NetworkDocument", "в массиве"),
                                         QT_TRANSLATE_NOOP("NetworkDocument", "значений"),
                                         QT_TRANSLATE_NOOP("NetworkDocument", "нет значения"),
                                         QT_TRANSLATE_NOOP("NetworkDocument", "лишнее значение")};

    void CheckCount(const QJsonArray& list, const QString& name, const Count& words) const {
        const auto count = list.size();
        if (count == kNodes) {
            return;
        }
        const QString which =
            count < kNodes ? Tr(words.missing) + QStringLiteral(" «%1»").arg(Indexed(name, count))
                           : Tr(words.extra) + QStringLiteral(" «%1»").arg(Indexed(name, kNodes));
        reading_.Fault(
            Tr(QT_TRANSLATE_NOOP("NetworkDocument", "%1 «%2» должно быть %3 %4, а их %5: %6"))
                .arg(Tr(words.list), name, QString::number(kNodes), Tr(words.many),
                     QString::number(count), which));
    }

    void ReadConnectivity(const QJsonValue& value, NetworkDocument& document) const {
        const QString name = QStringLiteral("connectivity");
        const QJsonArray rows = reading_.List(
            value, name, Tr(QT_TRANSLATE_NOOP("NetworkDocument", "массивом из 10 строк")));
        CheckCount(rows, name, kRowCount);
        for (int r = 0; r < kNodes; ++r) {
            const QString row_name = Indexed(name, r);
            const QJsonArray row = reading_.List(
                rows.at(r), row_name,
                Tr(QT_TRANSLATE_NOOP("NetworkDocument", "массивом из 10 целых чисел")));
            CheckCount(row, row_name, kCellCount);
            for (int c = 0; c < kNodes; ++c) {
                document.connectivity[r][c] = Cell(row.at(c), r, c);
            }
        }
    }

    // 0 or 1, however it is written: 1e0 and 1.0 are 1, -0 is 0.
    int Cell(const QJsonValue& value, int row, int column) const {
        const double number = value.toDouble();
        if (!value.isDouble() || (number != 0 && number != 1)) {
            reading_.Fault(MustBeCell(row, column));
        }
        return number == 1 ? 1 : 0;
    }

    const DocumentReading& reading_;
};

void AppendNumber(QByteArray& out, double value) {
    // A rate of -0 is the rate 0: JSON readers, Qt's among them, take "-0" for the integer 0.
    out += JsonNumber(value == 0 ? 0.0 : value);
}

}  // namespace

NetworkDocument ReadTenNodeMembers(const DocumentReading& reading, const QJsonObject& top) {
    return Reader(reading).Read(top);
}

NetworkDocument ParseNetworkDocument(const QByteArray& bytes, const QString& file_name) {
    DocumentReading reading(bytes, file_name);
    return ReadTenNodeMembers(reading, reading.Open(kVersion));
}

// Writes the values as they stand, without checking ranges: one out of range would produce a file
// that the reader refuses, and DocumentValueFault is the check for that.
QByteArray SerializeNetworkDocument(const NetworkDocument& document) {
    // The layout of QJsonDocument's indented form, except that a matrix row keeps to one line,
    // as the tables dialog shows it.
    QByteArray out = "{\n";
    out += "    \"format\": \"";
    out += kFormat;
    out += "\",\n    \"version\": " + QByteArray::number(kVersion) + ",\n";
    out += "    \"connectivity\": [\n";
    for (int r = 0; r < kNodes; ++r) {
        out += "        [";
        for (int c = 0; c < kNodes; ++c) {
            out += QByteArray::number(document.connectivity[r][c]);
            // JSON allows no comma after a last item, so the final cell closes the row instead;
            // the final row and the final rate likewise get only a line break.
            out += c + 1 < kNodes ? ", " : "]";
        }
        out += r + 1 < kNodes ? ",\n" : "\n";
    }
    out += "    ],\n    \"node_rates\": [\n";
    for (int k = 0; k < kNodes; ++k) {
        out += "        ";
        AppendNumber(out, document.node_rates[k]);
        out += k + 1 < kNodes ? ",\n" : "\n";
    }
    out += "    ],\n    \"link_rate\": ";
    AppendNumber(out, document.link_rate);
    const engine::RunSettings& settings = document.settings;
    out += ",\n    \"settings\": {\n";
    // These names are spelled out by hand and must agree with kSettingsMembers, or the reader
    // would refuse the program's own files.
    out += "        \"start\": " + QByteArray::number(settings.jstart) + ",\n";
    out += "        \"end\": " + QByteArray::number(settings.jend) + ",\n";
    out += "        \"trials\": " + QByteArray::number(settings.ntests) + ",\n";
    out += "        \"bars\": " + QByteArray::number(settings.nbars) + ",\n";
    // The explicit QByteArray makes the plus signs join text; two bare character pointers cannot
    // be added.
    out += QByteArray("        \"repair\": ") + (settings.repair ? "true" : "false") + ",\n";
    out += "        \"repair_rate\": ";
    AppendNumber(out, settings.repair_speed);
    out += "\n    }\n}\n";
    return out;
}

}  // namespace files
