// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <vector>

#include "pages/pagelist.h"
#include "text/textnames.h"

class CalcPage;
class QWidget;
class UiServices;
struct AppState;

// What a page is given when it is built.
struct PageServices {
    AppState& state;
    UiServices& ui;
    // False until the main window's start-up has run to its end.
    std::function<bool()> startupDone;
};

// The file menu's items for a page's text: <prefix>_Save_Item among the
// save items at savePlace, <prefix>_Print_Item among the print items at
// printPlace (places count from 0; the design's order, not page order).
struct PageTextItems {
    const char* prefix = nullptr;         // nullptr: the page has no text to save or print
    Txt saveName = Txt::SaveNameGeometry; // the file name the save dialog proposes
    int savePlace = -1;
    int printPlace = -1;
};

// One row per page of the main window, in page order: how it is built, its
// tab caption, and its text's items of the file menu. What the page does in
// the main window's sequences is its CalcPage side (gui/calcpage.h).
struct PageRow {
    Page page;
    CalcPage* (*build)(const PageServices& services, QWidget* parent);
    Txt caption;
    PageTextItems text;
};

// The row of page number `page` (0 .. kPageCount - 1).
const PageRow& PageRowOf(int page);

// The pages with text items, in the order of their places among the save
// items (&PageTextItems::savePlace) or the print items.
std::vector<int> PagesByPlace(int PageTextItems::*place);
