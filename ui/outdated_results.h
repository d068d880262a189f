// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Whether the results the window shows still hold for its network and settings, and the mark
/// they carry while they do not.
#pragma once

#include <optional>

#include <QList>
#include <QObject>
#include <QPointer>

#include "files/network_document.h"
#include "ui/run_record.h"

class QLabel;
class QWidget;

/// Compares what the window holds with what the last completed run ran on. While they differ,
/// the result fields are greyed and a veil over the chart greys it and says so; once they are
/// the same again, however that came about, the mark goes. No run yet: nothing to mark.
class OutdatedResults : public QObject {
    Q_OBJECT

  public:
    /// Marks `fields` and `chart`, which must outlive it; the veil is a child of the chart.
    OutdatedResults(QList<QLabel*> fields, QWidget* chart, QObject* parent);

    /// A run completed on `record`: its results are those shown.
    void RunCompleted(const RunRecord& record);
    /// What the window holds now, none while a field holds no number (which differs from every
    /// run).
    void Compare(const std::optional<files::NetworkDocument>& now);

    bool IsOutdated() const { return outdated_; }
    const std::optional<RunRecord>& LastRun() const { return last_run_; }

    /// Before an export: true with current results, or once the user has chosen to export
    /// out-of-date ones all the same.
    bool MayExport(QWidget* parent) const;

    /// The note the veil shows.
    static QString Note();

  private:
    void ShowMark();

    QList<QPointer<QLabel>> fields_;
    QPointer<QWidget> veil_;
    std::optional<RunRecord> last_run_;
    bool outdated_ = false;
};
