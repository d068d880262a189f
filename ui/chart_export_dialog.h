// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The look and the size of an exported chart, as the user chooses them before it is drawn.
#pragma once

#include <memory>
#include <optional>

#include <QDialog>
#include <QSize>

namespace Ui {
class ChartExportDialog;
}

/// How a chart is exported. The defaults are the window's look at the window's size.
struct ChartExportChoice {
    /// The plain print theme in place of the window's look.
    bool print_theme = false;
    /// Width x height in pixels; none: the window's.
    std::optional<QSize> size;
    /// Pixels of `size` to an inch of a PDF's page.
    int dpi = 300;
};

/// "Экспорт графика…"'s question: the window's look or the print theme, the window's size or
/// one in pixels, and for a PDF the pixels to an inch.
class ChartExportDialog : public QDialog {
    Q_OBJECT

  public:
    /// Offers `window` as the window's size, and the DPI only for a PDF.
    ChartExportDialog(QSize window, bool pdf, QWidget* parent = nullptr);
    ~ChartExportDialog() override;

    ChartExportChoice Choice() const;
    void SetChoice(const ChartExportChoice& choice);

  private:
    /// The pixels are typed only for a size of one's own.
    void allowOwnSize();

    std::unique_ptr<Ui::ChartExportDialog> ui;
    bool pdf_ = false;
};
