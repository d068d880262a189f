// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/document_schema.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QStringDecoder>

#include "engine/network_checks.h"
#include "files/file_access.h"
#include "files/json_fault.h"
#include "files/json_members.h"
#include "files/number_text.h"
#include "files/refusal_text.h"

namespace files {

namespace {

// Every message is marked for translation where it is written; this looks it up.
QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkDocument", text);
}

using engine::kNodes;

constexpr char kFormat[] = "irventa-network";
constexpr int kVersion = 1;

// The members of a document and of its settings, in the order they are written and checked.
const char* const kDocumentMembers[] = {"format",     "version",   "connectivity",
                                        "node_rates", "link_rate", "settings"};
const char* const kSettingsMembers[] = {"start", "end", "trials", "bars", "repair", "repair_rate"};

// The whole-number settings and the values the program can run with.
struct WholeSetting {
    const char* name;
    int engine::RunSettings::*member;
    int low;
    int high;
};
constexpr WholeSetting kWholeSettings[] = {
    {"start", &engine::RunSettings::jstart, 0, kNodes - 1},
    {"end", &engine::RunSettings::jend, 0, kNodes - 1},
    {"trials", &engine::RunSettings::ntests, 1, engine::kMaxTrials},
    {"bars", &engine::RunSettings::nbars, 1, engine::kMaxBars},
};

QString Indexed(const QString& name, int index) {
    return QStringLiteral("%1[%2]").arg(name).arg(index);
}

QString Setting(const char* name) {
    return QStringLiteral("settings.") + QLatin1String(name);
}

[[noreturn]] void Throw(const QString& message) {
    throw DocumentError(message.toStdString());
}

// The faults of a value, as they follow "Файл «…»: " or "Файл «…» не сохранён: ".
QString MustBe(const QString& member, const QString& what) {
    return Tr(QT_TRANSLATE_NOOP("NetworkDocument", "элемент «%1» должен быть %2"))
        .arg(member, what);
}
QString MustBeWhole(const QString& member, int low, int high) {
    return MustBe(
        member,
        Tr(QT_TRANSLATE_NOOP("NetworkDocument", "целым числом от %1 до %2")).arg(low).arg(high));
}
QString MustBeRate(const QString& member) {
    const QString point = QStringLiteral(".");
    return MustBe(member, Tr(QT_TRANSLATE_NOOP("NetworkDocument", "0 или числом от %1 до %2"))
                              .arg(BoundText(engine::kLeastRate, point),
                                   BoundText(engine::kGreatestRate, point)));
}
QString MustBeRepairRate() {
    const QString point = QStringLiteral(".");
    return MustBe(Setting("repair_rate"),
                  Tr(QT_TRANSLATE_NOOP("NetworkDocument", "числом от %1 до %2"))
                      .arg(BoundText(engine::kSlowestRepair, point),
                           BoundText(engine::kFastestRepair, point)));
}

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

bool IsRate(double value) {
    // -0 passes: it is the rate 0.
    return engine::RateInRange(value);
}
bool IsRepairRate(double value) {
    return value >= engine::kSlowestRepair && value <= engine::kFastestRepair;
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
        if (!IsRate(document.node_rates[k])) {
            return MustBeRate(Indexed(QStringLiteral("node_rates"), k));
        }
    }
    if (!IsRate(document.link_rate)) {
        return MustBeRate(QStringLiteral("link_rate"));
    }
    for (const WholeSetting& setting : kWholeSettings) {
        const int value = document.settings.*setting.member;
        if (value < setting.low || value > setting.high) {
            return MustBeWhole(Setting(setting.name), setting.low, setting.high);
        }
    }
    if (!IsRepairRate(document.settings.repair_speed)) {
        return MustBeRepairRate();
    }
    return {};
}

namespace {

class Reader {
  public:
    Reader(const QByteArray& bytes, const QString& file_name)
        : bytes_(bytes), shown_(ShownName(file_name)) {}

    NetworkDocument Read() const {
        if (bytes_.isEmpty()) {
            Throw(Tr(QT_TRANSLATE_NOOP("NetworkDocument", "Файл «%1» пуст.")).arg(shown_));
        }
        CheckEncoding();
        QJsonParseError error{};
        const QJsonDocument json = QJsonDocument::fromJson(bytes_, &error);
        if (error.error != QJsonParseError::NoError) {
            NotJson(error);
        }
        const QJsonObject top = json.object();
        if (!json.isObject() ||
            top.value(QLatin1String("format")) != QJsonValue(QLatin1String(kFormat))) {
            Throw(Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                       "Файл «%1» не является файлом сети Ирвенты."))
                      .arg(shown_));
        }
        CheckRepeatedMembers();
        CheckVersion(top);
        CheckMembers(top, kDocumentMembers, QString());

        NetworkDocument document;
        ReadConnectivity(top.value(QLatin1String("connectivity")), document);
        const QJsonValue node_rates = top.value(QLatin1String("node_rates"));
        if (!node_rates.isArray()) {
            Fault(MustBe(QStringLiteral("node_rates"),
                         Tr(QT_TRANSLATE_NOOP("NetworkDocument", "массивом из 10 чисел"))));
        }
        CheckCount(node_rates.toArray(), QStringLiteral("node_rates"), kRateCount);
        for (int k = 0; k < kNodes; ++k) {
            document.node_rates[k] =
                Rate(node_rates.toArray().at(k), Indexed(QStringLiteral("node_rates"), k));
        }
        document.link_rate =
            Rate(top.value(QLatin1String("link_rate")), QStringLiteral("link_rate"));
        ReadSettings(top.value(QLatin1String("settings")), document.settings);

        return document;
    }

  private:
    // A JSON text begins with an ASCII character, which UTF-16 and UTF-32 write with zero bytes
    // beside it in a pattern of their own (00 00 00 xx, 00 xx 00 xx, xx 00 00 00, xx 00 xx 00),
    // when they do not begin with their byte-order mark, which no UTF-8 text does either.
    bool LooksWide() const {
        if (bytes_.startsWith("\xFF\xFE") || bytes_.startsWith("\xFE\xFF") ||
            bytes_.startsWith(QByteArray("\0\0\xFE\xFF", 4))) {
            return true;
        }
        if (bytes_.size() < 4) {
            return false;
        }
        const auto zero = [&](int at) { return bytes_[at] == '\0'; };
        return (zero(0) && zero(1) && zero(2) && !zero(3)) ||
               (zero(0) && !zero(1) && zero(2) && !zero(3)) ||
               (!zero(0) && zero(1) && zero(2) && zero(3)) ||
               (!zero(0) && zero(1) && !zero(2) && zero(3));
    }

    // JSON text is UTF-8, and no JSON text holds a zero byte.
    void CheckEncoding() const {
        if (LooksWide()) {
            Throw(
                Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                     "Файл «%1» не в кодировке UTF-8: похоже, он записан в UTF-16 "
                                     "или UTF-32. Сохраните его в UTF-8."))
                    .arg(shown_));
        }
        if (const qsizetype zero = bytes_.indexOf('\0'); zero >= 0) {
            Throw(NotJsonMessage(
                bytes_, zero,
                Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                     "нулевой байт, которого в тексте JSON быть не может")),
                shown_));
        }
        QStringDecoder utf8(QStringDecoder::Utf8);
        [[maybe_unused]] const QString text = utf8(bytes_);
        if (utf8.hasError()) {
            Throw(Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                       "Файл «%1» не в кодировке UTF-8. Сохраните его в UTF-8."))
                      .arg(shown_));
        }
    }

    // How to tell a list of the wrong length, in the words of its kind.
    struct Count {
        const char* list;     // "в матрице", with the list's name after it
        const char* many;     // "строк", after a number
        const char* missing;  // "нет строки", with the first absent item's name after it
        const char* extra;    // "лишняя строка", with the first item too many after it
    };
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

    [[noreturn]] void Fault(const QString& fault) const {
        Throw(Tr(QT_TRANSLATE_NOOP("NetworkDocument", "Файл «%1»: %2.")).arg(shown_, fault));
    }

    [[noreturn]] void NotJson(const QJsonParseError& error) const {
        Throw(NotJsonMessage(bytes_, error, shown_));
    }

    // Qt's reader keeps the last of two members of one name, which would pass for the only one.
    void CheckRepeatedMembers() const {
        if (const std::optional<RepeatedMember> repeated = FirstRepeatedMember(bytes_)) {
            const TextPlace place = PlaceOf(bytes_, repeated->offset);
            Fault(Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                       "элемент «%1» задан дважды, второй раз в строке %2, "
                                       "столбце %3"))
                      .arg(repeated->name, QString::number(place.line),
                           QString::number(place.column)));
        }
    }

    void CheckVersion(const QJsonObject& top) const {
        if (!top.contains(QLatin1String("version"))) {
            Fault(Tr(QT_TRANSLATE_NOOP("NetworkDocument", "нет элемента «version»")));
        }
        const QJsonValue value = top.value(QLatin1String("version"));
        const double version = value.toDouble();
        if (!value.isDouble() || !std::isfinite(version) || version != std::trunc(version) ||
            version < 1) {
            Fault(MustBe(QStringLiteral("version"),
                         Tr(QT_TRANSLATE_NOOP("NetworkDocument", "целым положительным числом"))));
        }
        if (version > kVersion) {
            Throw(Tr(QT_TRANSLATE_NOOP(
                         "NetworkDocument",
                         "Файл «%1» записан более новой версией программы; эта версия не "
                         "может его открыть."))
                      .arg(shown_));
        }
    }

    template <std::size_t N>
    void CheckMembers(const QJsonObject& object, const char* const (&names)[N],
                      const QString& prefix) const {
        for (const char* name : names) {
            if (!object.contains(QLatin1String(name))) {
                Fault(Tr(QT_TRANSLATE_NOOP("NetworkDocument", "нет элемента «%1»"))
                          .arg(prefix + QLatin1String(name)));
            }
        }
        for (const QString& key : object.keys()) {
            if (std::none_of(std::begin(names), std::end(names),
                             [&](const char* name) { return key == QLatin1String(name); })) {
                Fault(Tr(QT_TRANSLATE_NOOP("NetworkDocument", "лишний элемент «%1»"))
                          .arg(prefix + key));
            }
        }
    }

    void CheckCount(const QJsonArray& list, const QString& name, const Count& words) const {
        const auto count = list.size();
        if (count == kNodes) {
            return;
        }
        const QString which =
            count < kNodes ? Tr(words.missing) + QStringLiteral(" «%1»").arg(Indexed(name, count))
                           : Tr(words.extra) + QStringLiteral(" «%1»").arg(Indexed(name, kNodes));
        Fault(Tr(QT_TRANSLATE_NOOP("NetworkDocument", "%1 «%2» должно быть %3 %4, а их %5: %6"))
                  .arg(Tr(words.list), name, QString::number(kNodes), Tr(words.many),
                       QString::number(count), which));
    }

    void ReadConnectivity(const QJsonValue& value, NetworkDocument& document) const {
        const QString name = QStringLiteral("connectivity");
        if (!value.isArray()) {
            Fault(MustBe(name, Tr(QT_TRANSLATE_NOOP("NetworkDocument", "массивом из 10 строк"))));
        }
        const QJsonArray rows = value.toArray();
        CheckCount(rows, name, kRowCount);
        for (int r = 0; r < kNodes; ++r) {
            const QString row_name = Indexed(name, r);
            if (!rows.at(r).isArray()) {
                Fault(MustBe(row_name, Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                                            "массивом из 10 целых чисел"))));
            }
            const QJsonArray row = rows.at(r).toArray();
            CheckCount(row, row_name, kCellCount);
            for (int c = 0; c < kNodes; ++c) {
                document.connectivity[r][c] = Cell(row.at(c), r, c);
            }
        }
    }

    void ReadSettings(const QJsonValue& value, engine::RunSettings& settings) const {
        if (!value.isObject()) {
            Fault(MustBe(QStringLiteral("settings"),
                         Tr(QT_TRANSLATE_NOOP("NetworkDocument", "объектом"))));
        }
        const QJsonObject object = value.toObject();
        CheckMembers(object, kSettingsMembers, QStringLiteral("settings."));
        for (const WholeSetting& setting : kWholeSettings) {
            settings.*setting.member = Whole(object.value(QLatin1String(setting.name)),
                                             Setting(setting.name), setting.low, setting.high);
        }
        const QJsonValue repair = object.value(QLatin1String("repair"));
        if (!repair.isBool()) {
            Fault(MustBe(
                Setting("repair"),
                Tr(QT_TRANSLATE_NOOP("NetworkDocument", "логическим значением true или false"))));
        }
        settings.repair = repair.toBool();
        const QJsonValue repair_rate = object.value(QLatin1String("repair_rate"));
        if (!repair_rate.isDouble() || !IsRepairRate(repair_rate.toDouble())) {
            Fault(MustBeRepairRate());
        }
        settings.repair_speed = repair_rate.toDouble();
    }

    // A JSON number without a fraction, however it is written: 1e0 is 1.
    int Whole(const QJsonValue& value, const QString& name, int low, int high) const {
        const double number = value.toDouble();
        if (!value.isDouble() || !std::isfinite(number) || number != std::trunc(number) ||
            number < low || number > high) {
            Fault(MustBeWhole(name, low, high));
        }
        return static_cast<int>(number);
    }

    // 0 or 1, however it is written: 1e0 and 1.0 are 1, -0 is 0.
    int Cell(const QJsonValue& value, int row, int column) const {
        const double number = value.toDouble();
        if (!value.isDouble() || (number != 0 && number != 1)) {
            Fault(MustBeCell(row, column));
        }
        return number == 1 ? 1 : 0;
    }

    double Rate(const QJsonValue& value, const QString& name) const {
        if (!value.isDouble() || !IsRate(value.toDouble())) {
            Fault(MustBeRate(name));
        }
        return value.toDouble();
    }

    const QByteArray& bytes_;
    const QString shown_;
};

void AppendNumber(QByteArray& out, double value) {
    // A rate of -0 is the rate 0: JSON readers, Qt's among them, take "-0" for the integer 0.
    out += JsonNumber(value == 0 ? 0.0 : value);
}

}  // namespace

NetworkDocument ParseNetworkDocument(const QByteArray& bytes, const QString& file_name) {
    return Reader(bytes, file_name).Read();
}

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
    out += "        \"start\": " + QByteArray::number(settings.jstart) + ",\n";
    out += "        \"end\": " + QByteArray::number(settings.jend) + ",\n";
    out += "        \"trials\": " + QByteArray::number(settings.ntests) + ",\n";
    out += "        \"bars\": " + QByteArray::number(settings.nbars) + ",\n";
    out += QByteArray("        \"repair\": ") + (settings.repair ? "true" : "false") + ",\n";
    out += "        \"repair_rate\": ";
    AppendNumber(out, settings.repair_speed);
    out += "\n    }\n}\n";
    return out;
}

}  // namespace files
