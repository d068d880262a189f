// SPDX-License-Identifier: GPL-3.0-or-later
/// @file
/// The kept designs beside the current one as values, as the comparison dialog shows them and
/// the report prints them.
#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "files/design_comparison.h"
#include "ui/kept_design.h"
#include "ui/network_model_document.h"

/// The exact method of `document`, called `name`, its diagram within `limit`; none for a design
/// a run would refuse, with `refusal` saying what the run would be told.
std::optional<files::DesignExact> ExactOf(const ModelDocument& document, const QString& name,
                                          QString& refusal, const engine::DiagramLimit& limit = {});

/// The values of a design at `t` by `exact`, or without a method ("none") between the ends of
/// `document` where it has none.
files::DesignValues ValuesAt(const std::optional<files::DesignExact>& exact, const QString& name,
                             const ModelDocument& document, double t);

/// `current`, called `current_name`, and each of `kept` at `t`, each method made anew within
/// `limit`, whose stop gives the diagrams up; any thread may do it.
files::DesignComparison CompareDesigns(const ModelDocument& current, const QString& current_name,
                                       const std::vector<KeptDesign>& kept, double t,
                                       const engine::DiagramLimit& limit = {});
