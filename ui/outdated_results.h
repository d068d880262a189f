// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// Whether the results the window shows still hold for its network and settings, and the mark
/// they carry while they do not.
#pragma once

#include <optional>

#include <QList>
#include <QObject>
#include <QPointer>

#include "ui/network_model_document.h"

class NetworkModel;
class QLabel;
class QWidget;

/// Compares what the window holds with what the network model's last run ran on. While they
/// differ, the result fields are greyed and a veil over the chart greys it and says so; once
/// they are the same again, however that came about, the mark goes. No run yet: nothing to mark.
class OutdatedResults : public QObject {
    Q_OBJECT

  public:
    /// Marks `fields` and `chart` by the last run of `model`; all three must outlive it. The
    /// veil is a child of the chart.
    OutdatedResults(const NetworkModel& model, QList<QLabel*> fields, QWidget* chart,
                    QObject* parent);

    /// What the window holds now, none while a field holds no number (which differs from every
    /// run), against the last run; after every change, and after every run.
    void Compare(const std::optional<ModelDocument>& now);

    bool IsOutdated() const { return outdated_; }

    /// Before an export: true with current results, or once the user has chosen to export
    /// out-of-date ones all the same.
    bool MayExport(QWidget* parent) const;

    /// The note the veil shows.
    static QString Note();

  private:
    void ShowMark();

    const NetworkModel& model_;
    QList<QPointer<QLabel>> fields_;
    QPointer<QWidget> veil_;
    bool outdated_ = false;
};
