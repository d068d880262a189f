// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/kept_design.h"

QString KeptDesign::Ends() const {
    const engine::RunSettings& s = network.Settings();
    return QStringLiteral("%1 → %2").arg(network.NodeName(s.jstart), network.NodeName(s.jend));
}

QString KeptDesign::Title() const {
    return QStringLiteral("%1, %2").arg(name, Ends());
}
