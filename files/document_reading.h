// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// What the readers of both versions of the network document share: the checks of the text up
/// to its version, the faults of a value in the program's words, and the settings of a run.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include "engine/run_settings.h"

namespace files {

/// "name[index]", as the messages name a member of a list.
QString Indexed(const QString& name, int index);
/// "settings.name".
QString SettingMember(const char* name);

/// The faults of a value, in the words that follow "Файл «…»: " or "Файл «…» не сохранён: ".
QString MustBe(const QString& member, const QString& what);
QString MustBeWhole(const QString& member, int low, int high);
QString MustBeRate(const QString& member);
QString MustBeRepairRate();

/// Whether `value` is a failure rate a document may hold (-0 is the rate 0), or a repair rate
/// the trials' model of repair takes.
bool IsDocumentRate(double value);
bool IsRepairSpeed(double value);

/// The first of the settings' values that a reader would refuse, with ends among `nodes`
/// nodes, or an empty text.
QString SettingsValueFault(const engine::RunSettings& settings, int nodes);

/// One file's text on its way to a document: the faults every version shares are found by
/// Open, and the others are told in the file's name through the helpers below. Every fault
/// throws DocumentError.
class DocumentReading {
  public:
    DocumentReading(const QByteArray& bytes, const QString& file_name);

    /// The document's object, once the text is UTF-8 JSON without a zero byte, an object of
    /// the format with no member named twice and a whole version from 1 to `newest`; a newer
    /// one is refused as written by a newer program.
    QJsonObject Open(int newest);
    /// The version Open found.
    int Version() const { return version_; }

    /// "Файл «…»: `fault`."
    [[noreturn]] void Fault(const QString& fault) const;

    /// Every one of `required` is a member of `object`, and every member is one of `required`
    /// or `optional`; `prefix` goes before a member's name in a message ("settings.").
    void CheckMembers(const QJsonObject& object, const QStringList& required,
                      const QStringList& optional, const QString& prefix) const;
    /// A JSON number without a fraction, however it is written (1e0 is 1), within low .. high.
    int Whole(const QJsonValue& value, const QString& name, int low, int high) const;
    /// A failure rate: 0 or within engine::RateInRange.
    double Rate(const QJsonValue& value, const QString& name) const;
    /// true or false.
    bool Switch(const QJsonValue& value, const QString& name) const;
    /// A finite number.
    double Finite(const QJsonValue& value, const QString& name) const;
    /// An array.
    QJsonArray List(const QJsonValue& value, const QString& name, const QString& what) const;
    /// An object.
    QJsonObject Object(const QJsonValue& value, const QString& name) const;

    /// The members of the settings that both versions hold, with ends among `nodes` nodes.
    static QStringList SettingsMembers();
    /// Reads those into `settings`; `object` must hold them all (CheckMembers).
    void ReadSettings(const QJsonObject& object, int nodes, engine::RunSettings& settings) const;

  private:
    bool LooksWide() const;
    void CheckEncoding() const;
    void CheckRepeatedMembers() const;

    const QByteArray& bytes_;
    const QString shown_;
    int version_ = 0;
};

}  // namespace files
