// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// "Файл" → "Недавние файлы": the network documents opened or saved last, kept from one start
/// to the next.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;
class QWidget;

/// Up to kMost files, most recent first, each once; the submenu lists them and is disabled
/// while there are none. A file chosen that no longer exists is dropped from the list, and the
/// window is told so in its error box; one that exists is handed on with Chosen.
class RecentFiles : public QObject {
    Q_OBJECT

  public:
    static constexpr int kMost = 8;

    /// Puts the submenu into `file_menu` before `before`, filled from the kept settings;
    /// messages go over `window`.
    RecentFiles(QMenu* file_menu, QAction* before, QWidget* window);

    /// `path` was opened or saved: it moves to the top.
    void Add(const QString& path);
    const QStringList& Paths() const { return paths_; }
    QMenu* Menu() const { return menu_; }

  Q_SIGNALS:
    void Chosen(const QString& path);

  private:
    void Choose(const QString& path);
    void Remember(QStringList paths);

    QWidget* window_;
    QMenu* menu_;
    QStringList paths_;
};
