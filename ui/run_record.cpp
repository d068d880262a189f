// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/run_record.h"

#include <QFileInfo>

#include "ui/window_document.h"

RunRecord RecordRun(const files::NetworkDocument& state, const WindowDocument& document) {
    RunRecord record;
    record.state = state;
    record.finished = QDateTime::currentDateTime();
    if (document.IsOpen()) {
        record.document_name = QFileInfo(document.Path()).fileName();
        record.network_changed = !files::SameNetwork(state, document.Saved());
    } else {
        record.network_changed =
            !files::SameNetwork(state, files::DefaultNetworkDocument(state.settings));
    }
    return record;
}
