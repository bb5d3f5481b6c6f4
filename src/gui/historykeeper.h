// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

struct AppState;
class GeometryPage;
class MatrixPage;
class VectorPage;

// The history kept between runs (shell/history.h) for the main window.

// The pages a history comes back to.
struct HistoryPages {
    VectorPage& vector;
    GeometryPage& geometry;
    MatrixPage& matrix;
};

// At the start: the reports and the vector memory of the file at path come
// back into the state and are shown. Nothing happens while KeepHistory is
// off (the file is not read), without a file, or with a damaged or foreign
// one, and nothing is said.
void RestoreHistory(AppState& state, const std::string& path, const HistoryPages& pages);

// At the close: writes the history while KeepHistory is on (all or nothing;
// QuadrelError kMsgCannotWrite on failure); without a path, nothing.
void KeepHistory(const AppState& state, const std::string& path);
