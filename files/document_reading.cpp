// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/document_reading.h"

#include <cmath>
#include <optional>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringDecoder>

#include "engine/network_checks.h"
#include "files/file_access.h"
#include "files/json_fault.h"
#include "files/json_members.h"
#include "files/refusal_text.h"

namespace files {

namespace {

// Every message is marked for translation where it is written; this looks it up.
QString Tr(const char* text) {
    return QCoreApplication::translate("NetworkDocument", text);
}

constexpr char kFormat[] = "irventa-network";

[[noreturn]] void Throw(const QString& message) {
    throw DocumentError(message.toStdString());
}

// The whole-number settings and the values the program can run with; the ends' bound is the
// network's last node.
struct WholeSetting {
    const char* name;
    int engine::RunSettings::*member;
    int low;
    int high;  // -1: the last node
};
constexpr WholeSetting kWholeSettings[] = {
    {"start", &engine::RunSettings::jstart, 0, -1},
    {"end", &engine::RunSettings::jend, 0, -1},
    {"trials", &engine::RunSettings::ntests, 1, engine::kMaxTrials},
    {"bars", &engine::RunSettings::nbars, 1, engine::kMaxBars},
};

int HighOf(const WholeSetting& setting, int nodes) {
    return setting.high < 0 ? nodes - 1 : setting.high;
}

}  // namespace

QString Indexed(const QString& name, int index) {
    return QStringLiteral("%1[%2]").arg(name).arg(index);
}

QString SettingMember(const char* name) {
    return QStringLiteral("settings.") + QLatin1String(name);
}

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
    return MustBe(SettingMember("repair_rate"),
                  Tr(QT_TRANSLATE_NOOP("NetworkDocument", "числом от %1 до %2"))
                      .arg(BoundText(engine::kSlowestRepair, point),
                           BoundText(engine::kFastestRepair, point)));
}

bool IsDocumentRate(double value) {
    return engine::RateInRange(value);
}

bool IsRepairSpeed(double value) {
    return value >= engine::kSlowestRepair && value <= engine::kFastestRepair;
}

QString SettingsValueFault(const engine::RunSettings& settings, int nodes) {
    for (const WholeSetting& setting : kWholeSettings) {
        const int value = settings.*setting.member;
        if (value < setting.low || value > HighOf(setting, nodes)) {
            return MustBeWhole(SettingMember(setting.name), setting.low, HighOf(setting, nodes));
        }
    }
    if (!IsRepairSpeed(settings.repair_speed)) {
        return MustBeRepairRate();
    }
    return {};
}

DocumentReading::DocumentReading(const QByteArray& bytes, const QString& file_name)
    : bytes_(bytes), shown_(ShownName(file_name)) {}

QJsonObject DocumentReading::Open(int newest) {
    if (bytes_.isEmpty()) {
        Throw(Tr(QT_TRANSLATE_NOOP("NetworkDocument", "Файл «%1» пуст.")).arg(shown_));
    }
    CheckEncoding();
    QJsonParseError error{};
    const QJsonDocument json = QJsonDocument::fromJson(bytes_, &error);
    if (error.error != QJsonParseError::NoError) {
        Throw(NotJsonMessage(bytes_, error, shown_));
    }
    QJsonObject top = json.object();
    if (!json.isObject() ||
        top.value(QLatin1String("format")) != QJsonValue(QLatin1String(kFormat))) {
        Throw(Tr(QT_TRANSLATE_NOOP("NetworkDocument", "Файл «%1» не является файлом сети Ирвенты."))
                  .arg(shown_));
    }
    CheckRepeatedMembers();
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
    if (version > newest) {
        Throw(Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                   "Файл «%1» записан более новой версией программы; эта версия не "
                                   "может его открыть."))
                  .arg(shown_));
    }
    version_ = static_cast<int>(version);
    return top;
}

// A JSON text begins with an ASCII character, which UTF-16 and UTF-32 write with zero bytes
// beside it in a pattern of their own (00 00 00 xx, 00 xx 00 xx, xx 00 00 00, xx 00 xx 00),
// when they do not begin with their byte-order mark, which no UTF-8 text does either.
bool DocumentReading::LooksWide() const {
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
void DocumentReading::CheckEncoding() const {
    if (LooksWide()) {
        Throw(Tr(QT_TRANSLATE_NOOP("NetworkDocument",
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

// Qt's reader keeps the last of two members of one name, which would pass for the only one.
void DocumentReading::CheckRepeatedMembers() const {
    if (const std::optional<RepeatedMember> repeated = FirstRepeatedMember(bytes_)) {
        const TextPlace place = PlaceOf(bytes_, repeated->offset);
        Fault(Tr(QT_TRANSLATE_NOOP("NetworkDocument",
                                   "элемент «%1» задан дважды, второй раз в строке %2, "
                                   "столбце %3"))
                  .arg(repeated->name, QString::number(place.line), QString::number(place.column)));
    }
}

void DocumentReading::Fault(const QString& fault) const {
    Throw(Tr(QT_TRANSLATE_NOOP("NetworkDocument", "Файл «%1»: %2.")).arg(shown_, fault));
}

void DocumentReading::CheckMembers(const QJsonObject& object, const QStringList& required,
                                   const QStringList& optional, const QString& prefix) const {
    for (const QString& name : required) {
        if (!object.contains(name)) {
            Fault(Tr(QT_TRANSLATE_NOOP("NetworkDocument", "нет элемента «%1»")).arg(prefix + name));
        }
    }
    for (auto member = object.begin(); member != object.end(); ++member) {
        const QString key = member.key();
        if (!required.contains(key) && !optional.contains(key)) {
            Fault(
                Tr(QT_TRANSLATE_NOOP("NetworkDocument", "лишний элемент «%1»")).arg(prefix + key));
        }
    }
}

int DocumentReading::Whole(const QJsonValue& value, const QString& name, int low, int high) const {
    const double number = value.toDouble();
    if (!value.isDouble() || !std::isfinite(number) || number != std::trunc(number) ||
        number < low || number > high) {
        Fault(MustBeWhole(name, low, high));
    }
    return static_cast<int>(number);
}

double DocumentReading::Rate(const QJsonValue& value, const QString& name) const {
    if (!value.isDouble() || !IsDocumentRate(value.toDouble())) {
        Fault(MustBeRate(name));
    }
    return value.toDouble();
}

bool DocumentReading::Switch(const QJsonValue& value, const QString& name) const {
    if (!value.isBool()) {
        Fault(MustBe(
            name, Tr(QT_TRANSLATE_NOOP("NetworkDocument", "логическим значением true или false"))));
    }
    return value.toBool();
}

double DocumentReading::Finite(const QJsonValue& value, const QString& name) const {
    if (!value.isDouble() || !std::isfinite(value.toDouble())) {
        Fault(MustBe(name, Tr(QT_TRANSLATE_NOOP("NetworkDocument", "конечным числом"))));
    }
    return value.toDouble();
}

QJsonArray DocumentReading::List(const QJsonValue& value, const QString& name,
                                 const QString& what) const {
    if (!value.isArray()) {
        Fault(MustBe(name, what));
    }
    return value.toArray();
}

QJsonObject DocumentReading::Object(const QJsonValue& value, const QString& name) const {
    if (!value.isObject()) {
        Fault(MustBe(name, Tr(QT_TRANSLATE_NOOP("NetworkDocument", "объектом"))));
    }
    return value.toObject();
}

QStringList DocumentReading::SettingsMembers() {
    return {QStringLiteral("start"), QStringLiteral("end"),    QStringLiteral("trials"),
            QStringLiteral("bars"),  QStringLiteral("repair"), QStringLiteral("repair_rate")};
}

void DocumentReading::ReadSettings(const QJsonObject& object, int nodes,
                                   engine::RunSettings& settings) const {
    for (const WholeSetting& setting : kWholeSettings) {
        settings.*setting.member =
            Whole(object.value(QLatin1String(setting.name)), SettingMember(setting.name),
                  setting.low, HighOf(setting, nodes));
    }
    settings.repair = Switch(object.value(QLatin1String("repair")), SettingMember("repair"));
    const QJsonValue repair_rate = object.value(QLatin1String("repair_rate"));
    if (!repair_rate.isDouble() || !IsRepairSpeed(repair_rate.toDouble())) {
        Fault(MustBeRepairRate());
    }
    settings.repair_speed = repair_rate.toDouble();
}

}  // namespace files
