// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The calculator pages of the main window, in page order: a page's number
// is its index in the page control and the settings' TabsheetIndex. A new
// page is a name here and its row in gui/pagerows.cpp.
enum Page : int {
    kVectorPage,   // Vektor_TabSheet
    kGeometryPage, // TabSheet2
    kCoordPage,    // K_TabSheet
    kMatrixPage,   // Matrix_TabSheet
    kComplexPage,  // Complex_TabSheet
    kPageCount
};

// The page of the window's layout: shown at start when the stored one is none.
inline constexpr int kLayoutPage = kCoordPage;
