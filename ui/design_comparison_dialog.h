// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The kept designs beside the current one in a table: their exact values at the mission time
/// and how far each lies from the current design.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <QDialog>

#include "files/design_comparison.h"
#include "ui/network_model_document.h"

class KeptDesigns;
class NetworkModel;

namespace Ui {
class DesignComparisonDialog;
}

/// A dialog of its own beside the main window, which it belongs to: the current design (the
/// network model's document) first, then each kept design, with Texact, R at the model's mission
/// time and the availability where a design's elements are repaired, and each kept design's
/// differences to the current one, as files::DesignComparison has them for the tool's
/// --compare. It follows the document, the mission time and the kept designs while shown;
/// "Снять" removes the kept design selected.
class DesignComparisonDialog : public QDialog {
    Q_OBJECT

  public:
    DesignComparisonDialog(const NetworkModel& model, KeptDesigns& designs, QWidget* main);
    ~DesignComparisonDialog() override;

    /// What the current design is called in the table.
    static QString CurrentName();

    /// The values the table shows, the current design first.
    const files::DesignComparison& Comparison() const { return comparison_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    /// Each kept design's exact method anew, then the table.
    void takeDesigns();
    /// The current design's method anew when its network or ends changed, then the table.
    void followModel();
    void fillTable();
    void allowRemoving();
    void removeSelected();

    std::unique_ptr<Ui::DesignComparisonDialog> ui;
    const NetworkModel& model_;
    KeptDesigns& designs_;
    /// The exact methods, made once for each design; none for a design a run would refuse.
    std::optional<ModelDocument> current_document_;
    std::optional<files::DesignExact> current_;
    std::vector<std::optional<files::DesignExact>> kept_;
    /// Why a design has no method: what a run of it would be told.
    QString current_refusal_;
    std::vector<QString> kept_refusals_;
    files::DesignComparison comparison_;
};
