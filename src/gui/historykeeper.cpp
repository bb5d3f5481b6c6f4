// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/historykeeper.h"

#include <optional>

#include "core/error.h"
#include "gui/geometrypage.h"
#include "gui/matrixpage.h"
#include "gui/vectorpage.h"
#include "shell/appstate.h"
#include "shell/history.h"

void RestoreHistory(AppState& state, const std::string& path, const HistoryPages& pages) {
    if (!state.history.KeepHistory || path.empty()) return;
    std::optional<HistoryData> history = ReadHistoryFile(path);
    if (!history) return;
    // The memory first: values it could not have held make the whole file
    // foreign, and then nothing comes back.
    try {
        pages.vector.RestoreMemory(history->vectors, history->vectorLines);
    } catch (const QuadrelError&) {
        return;
    }
    state.geometry.report.lines = std::move(history->geometry);
    state.matrix.report.lines = std::move(history->matrix);
    pages.geometry.ShowReport();
    pages.matrix.ShowReport();
}

void KeepHistory(const AppState& state, const std::string& path) {
    if (!state.history.KeepHistory || path.empty()) return;
    WriteHistoryFile(path, HistoryOf(state));
}
