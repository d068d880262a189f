// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The designs kept for comparison: up to five runs, kept in the user's settings until removed.
#pragma once

#include <vector>

#include <QObject>
#include <QString>

#include "ui/kept_design.h"

/// The list "Сравнение" → "Закрепить результат" adds to and "Снять" removes from, as the program
/// kept it last; every change is kept at once and said by `changed`.
class KeptDesigns : public QObject {
    Q_OBJECT

  public:
    static constexpr int kMost = 5;

    /// The designs kept from the last start.
    explicit KeptDesigns(QObject* parent = nullptr);

    const std::vector<KeptDesign>& Designs() const { return designs_; }
    bool Full() const { return static_cast<int>(designs_.size()) >= kMost; }

    /// Keeps `design` last; false, with nothing changed, when kMost are kept.
    bool Keep(KeptDesign design);
    /// Removes the design at `index`, when there is one.
    void Remove(int index);

    /// "Вариант N" for the least N no kept design is called.
    QString NextVariantName() const;

  Q_SIGNALS:
    void changed();

  private:
    std::vector<KeptDesign> designs_;
};
