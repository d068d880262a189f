// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kept_designs.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>

#include "ui/kept_settings.h"

KeptDesigns::KeptDesigns(QObject* parent)
    : QObject(parent), designs_(kept_settings::KeptDesigns(kMost)) {}

bool KeptDesigns::Keep(KeptDesign design) {
    if (Full()) {
        return false;
    }
    designs_.push_back(std::move(design));
    kept_settings::KeepDesigns(designs_);
    Q_EMIT changed();
    return true;
}

void KeptDesigns::Remove(int index) {
    if (index < 0 || index >= static_cast<int>(designs_.size())) {
        return;
    }
    designs_.erase(designs_.begin() + index);
    kept_settings::KeepDesigns(designs_);
    Q_EMIT changed();
}

QString KeptDesigns::NextVariantName() const {
    for (int n = 1;; ++n) {
        const QString name = QCoreApplication::translate("KeptDesigns", "Вариант %1").arg(n);
        if (std::none_of(designs_.begin(), designs_.end(),
                         [&](const KeptDesign& d) { return d.name == name; })) {
            return name;
        }
    }
}
