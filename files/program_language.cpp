// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/program_language.h"

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace files {

namespace {

// The translators in use; an application holds only pointers to them.
std::vector<std::unique_ptr<QTranslator>>& Installed() {
    static std::vector<std::unique_ptr<QTranslator>> installed;
    return installed;
}

Language spoken = Language::Russian;

bool Install(const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder)) {
        return false;
    }
    QCoreApplication::installTranslator(translator.get());
    Installed().push_back(std::move(translator));
    return true;
}

}  // namespace

Language LanguageFor(Speaker speaker, const QStringList& system_languages) {
    // A language the program has no words in (German, or an unknown code, which Qt takes for C)
    // says nothing of which of its two it should speak: the next one asked for may.
    for (const QString& name : system_languages) {
        const QLocale::Language language = QLocale(name).language();
        if (language == QLocale::Russian) {
            return Language::Russian;
        }
        if (language == QLocale::English) {
            return Language::English;
        }
    }
    return speaker == Speaker::Window ? Language::Russian : Language::English;
}

QString LanguageCode(Language language) {
    return language == Language::Russian ? QStringLiteral("ru") : QStringLiteral("en");
}

std::optional<Language> LanguageFromCode(const QString& code) {
    if (code == QLatin1String("ru")) {
        return Language::Russian;
    }
    if (code == QLatin1String("en")) {
        return Language::English;
    }
    return std::nullopt;
}

Language SpokenLanguage() {
    return spoken;
}

QString QtCatalogueFolder() {
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool SpeakLanguage(Speaker speaker, Language language) {
    for (const auto& translator : Installed()) {
        QCoreApplication::removeTranslator(translator.get());
    }
    Installed().clear();
    spoken = language;
    // qt_ru and qt_en bring the catalogues of every Qt module with them.
    Install(QStringLiteral("qt_") + LanguageCode(language), QtCatalogueFolder());
    // The file layer's texts are Russian: English needs their catalogue in both programs, and
    // the tool's own English texts need theirs in Russian.
    const QString folder = QStringLiteral(":/i18n");
    if (language == Language::English) {
        return Install(QStringLiteral("irventa_en"), folder);
    }
    if (speaker == Speaker::Tool) {
        return Install(QStringLiteral("irventa-cli_ru"), folder);
    }
    return true;
}

}  // namespace files
