// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "ui/kept_settings.h"

files::Language WindowLanguage(const QStringList& system_languages) {
    if (const auto chosen = files::LanguageFromCode(kept_settings::ChosenLanguage())) {
        return *chosen;
    }
    return files::LanguageFor(files::Speaker::Window, system_languages);
}

void AddLanguageMenu(QMenu& view_menu) {
    view_menu.addSeparator();
    QMenu* menu = view_menu.addMenu(QCoreApplication::translate("WindowLanguage", "&Язык"));
    menu->setObjectName(QStringLiteral("LanguageMenu"));
    auto* group = new QActionGroup(menu);
    // Each language is named in itself, so that it can be found whichever one is shown.
    const struct {
        files::Language language;
        QString name;
        const char* object;
    } items[] = {{files::Language::Russian, QStringLiteral("Русский"), "RussianItem"},
                 {files::Language::English, QStringLiteral("English"), "EnglishItem"}};
    const files::Language spoken = files::SpokenLanguage();
    for (const auto& item : items) {
        QAction* action = menu->addAction(item.name);
        action->setObjectName(QString::fromLatin1(item.object));
        action->setCheckable(true);
        action->setChecked(item.language == spoken);
        group->addAction(action);
        const QString code = files::LanguageCode(item.language);
        QObject::connect(action, &QAction::triggered, action,
                         [code] { kept_settings::KeepChosenLanguage(code); });
    }
    // Retranslating every open window would leave texts made from the old language behind; a
    // fresh start makes them all anew.
    menu->addSeparator();
    QAction* note = menu->addAction(
        QCoreApplication::translate("WindowLanguage", "Язык сменится при следующем запуске"));
    note->setObjectName(QStringLiteral("LanguageNote"));
    note->setEnabled(false);
}
