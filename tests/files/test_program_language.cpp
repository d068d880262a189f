// SPDX-License-Identifier: GPL-3.0-or-later
// Which language each program speaks for a system's languages, and the codes --lang and the kept
// settings name them by.
#include <optional>

#include <QtTest>

#include "files/program_language.h"

using files::Language;
using OptionalLanguage = std::optional<Language>;
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(OptionalLanguage)

class ProgramLanguageTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void languageForTheSystem_data();
    void languageForTheSystem();
    void languageFromCode_data();
    void languageFromCode();
};

void ProgramLanguageTest::languageForTheSystem_data() {
    QTest::addColumn<QStringList>("system");
    QTest::addColumn<Language>("window");
    QTest::addColumn<Language>("tool");
    QTest::newRow("Russian") << QStringList{"ru-RU"} << Language::Russian << Language::Russian;
    QTest::newRow("American English")
        << QStringList{"en-US"} << Language::English << Language::English;
    QTest::newRow("British English")
        << QStringList{"en-GB"} << Language::English << Language::English;
    QTest::newRow("C") << QStringList{"C"} << Language::Russian << Language::English;
    QTest::newRow("German") << QStringList{"de-DE"} << Language::Russian << Language::English;
    QTest::newRow("no language") << QStringList{} << Language::Russian << Language::English;
    // The first language the programs have words in counts, whatever stands before it.
    QTest::newRow("German, then Russian")
        << QStringList{"de-DE", "ru-RU"} << Language::Russian << Language::Russian;
    QTest::newRow("German, then English")
        << QStringList{"de-DE", "en-US"} << Language::English << Language::English;
    QTest::newRow("Russian, then English")
        << QStringList{"ru-RU", "en-US"} << Language::Russian << Language::Russian;
    QTest::newRow("English, then Russian")
        << QStringList{"en-GB", "ru-RU"} << Language::English << Language::English;
    // LANGUAGE=xx:en as Qt lists it: the unknown code, then C in its place, then English.
    QTest::newRow("an unknown code, then English")
        << QStringList{"xx", "C", "en", "en-Latn-US", "en-US"} << Language::English
        << Language::English;
    QTest::newRow("an unknown code, then Russian")
        << QStringList{"xx", "C", "ru", "ru-Cyrl-RU", "ru-RU"} << Language::Russian
        << Language::Russian;
    QTest::newRow("an unknown code alone")
        << QStringList{"xx", "C"} << Language::Russian << Language::English;
}

void ProgramLanguageTest::languageForTheSystem() {
    QFETCH(QStringList, system);
    QFETCH(Language, window);
    QFETCH(Language, tool);
    QCOMPARE(files::LanguageFor(files::Speaker::Window, system), window);
    QCOMPARE(files::LanguageFor(files::Speaker::Tool, system), tool);
}

void ProgramLanguageTest::languageFromCode_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<OptionalLanguage>("language");
    QTest::newRow("ru") << "ru" << OptionalLanguage(Language::Russian);
    QTest::newRow("en") << "en" << OptionalLanguage(Language::English);
    QTest::newRow("capitals") << "RU" << OptionalLanguage();
    QTest::newRow("with a region") << "ru-RU" << OptionalLanguage();
    QTest::newRow("a space") << " en" << OptionalLanguage();
    QTest::newRow("another language") << "de" << OptionalLanguage();
    QTest::newRow("empty") << "" << OptionalLanguage();
}

void ProgramLanguageTest::languageFromCode() {
    QFETCH(QString, code);
    QFETCH(OptionalLanguage, language);
    QCOMPARE(files::LanguageFromCode(code), language);
    // The code a language is written with reads back as that language.
    if (language) {
        QCOMPARE(files::LanguageCode(*language), code);
    }
}

QTEST_GUILESS_MAIN(ProgramLanguageTest)
#include "test_program_language.moc"
