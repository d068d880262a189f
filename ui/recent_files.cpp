// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/recent_files.h"

#include <stdexcept>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

#include "ui/kept_settings.h"
#include "ui/show_exception.h"

namespace {

QString Absolute(const QString& path) {
    return QFileInfo(path).absoluteFilePath();
}

}  // namespace

RecentFiles::RecentFiles(QMenu* file_menu, QAction* before, QWidget* window)
    : QObject(window), window_(window), menu_(new QMenu(tr("Недавние файлы"), file_menu)) {
    menu_->setObjectName(QStringLiteral("RecentFilesMenu"));
    menu_->setToolTipsVisible(true);
    file_menu->insertMenu(before, menu_);
    Remember(kept_settings::RecentFiles());
}

void RecentFiles::Add(const QString& path) {
    QStringList paths = paths_;
    paths.removeAll(Absolute(path));
    paths.prepend(Absolute(path));
    Remember(paths);
}

void RecentFiles::Choose(const QString& path) {
    if (QFileInfo::exists(path)) {
        Q_EMIT Chosen(path);
        return;
    }
    QStringList paths = paths_;
    paths.removeAll(path);
    Remember(paths);
    ShowException(std::runtime_error(tr("Файл «%1» не найден; он убран из недавних файлов.")
                                         .arg(QDir::toNativeSeparators(path))
                                         .toStdString()),
                  window_);
}

void RecentFiles::Remember(QStringList paths) {
    paths.removeAll(QString());
    paths.removeDuplicates();
    while (paths.size() > kMost) {
        paths.removeLast();
    }
    paths_ = paths;
    kept_settings::KeepRecentFiles(paths_);
    menu_->clear();
    for (int i = 0; i < paths_.size(); ++i) {
        const QString path = paths_[i];
        // The file's name, with an accelerator for the first nine; the whole path in its tip,
        // for two files of one name.
        QAction* item = menu_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(
            QFileInfo(path).fileName().replace(QLatin1Char('&'), QStringLiteral("&&"))));
        item->setToolTip(QDir::toNativeSeparators(path));
        connect(item, &QAction::triggered, this, [this, path] { Choose(path); });
    }
    menu_->setEnabled(!paths_.isEmpty());
}
