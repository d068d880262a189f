// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Which language the program speaks and the catalogues that make it speak it. The window's and
/// the network files' texts are written in Russian, the command-line tool's own in English; each
/// has a catalogue into the other language, built into the program, and Qt's own texts come from
/// the system's Qt translations.
#pragma once

#include <optional>

#include <QString>
#include <QStringList>

namespace files {

enum class Language { Russian, English };

/// Which of the two programs speaks: they differ in the language their texts are written in.
enum class Speaker { Window, Tool };

/// The language of `speaker` for a system whose languages, most preferred first, are
/// `system_languages` (as QLocale::system().uiLanguages() gives them): the first of them that is
/// Russian or English, whatever stands before it ("de:en" is English, and so is "xx:en" with an
/// unknown code). With neither among them, "C" and POSIX included, the window speaks Russian and
/// the tool English.
Language LanguageFor(Speaker speaker, const QStringList& system_languages);

/// "ru" or "en", the form the tool's --lang and the kept settings use.
QString LanguageCode(Language language);
std::optional<Language> LanguageFromCode(const QString& code);

/// Installs Qt's catalogue and the program's for `language` on the running application, in place
/// of those an earlier call installed. Qt's catalogue is optional: without it, Qt's own texts stay
/// in English. False when one of the program's catalogues could not be loaded.
bool SpeakLanguage(Speaker speaker, Language language);

/// The language the last SpeakLanguage installed; Russian before the first.
Language SpokenLanguage();

/// The folder Qt's own catalogues are read from.
QString QtCatalogueFolder();

}  // namespace files
