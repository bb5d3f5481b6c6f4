// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/pagerows.h"

#include <iterator>

#include "gui/complexpage.h"
#include "gui/coordpage.h"
#include "gui/geometrypage.h"
#include "gui/matrixpage.h"
#include "gui/vectorpage.h"

namespace {

// Keeps one table that ties each page number to its build function, caption and file-menu entries,
// and has the compiler check it. PageRowOf can index the table directly because the rows stand in
// page order, while PagesByPlace searches it by menu place and relies on each place being taken
// once. The build functions hand back a new page as its CalcPage base.
template <class P> CalcPage* Build(const PageServices& s, QWidget* parent) {
    return new P(s.state, s.ui, parent);
}

// Separate from the template because this page's constructor also takes startupDone.
CalcPage* BuildGeometry(const PageServices& s, QWidget* parent) {
    return new GeometryPage(s.state, s.ui, s.startupDone, parent);
}

constexpr PageRow kRows[] = {
    {kVectorPage,
     Build<VectorPage>,
     Txt::VectorPageCaption,
     {"V", Txt::SaveNameVectorMemory, 1, 2}},
    {kGeometryPage, BuildGeometry, Txt::GeometryPageCaption, {"PLE", Txt::SaveNameGeometry, 0, 1}},
    {kCoordPage, Build<CoordPage>, Txt::CoordPageCaption, {}},
    {kMatrixPage,
     Build<MatrixPage>,
     Txt::MatrixPageCaption,
     {"Matrix", Txt::SaveNameMatrices, 2, 0}},
    {kComplexPage, Build<ComplexPage>, Txt::ComplexPageCaption, {}},
};

static_assert(std::size(kRows) == kPageCount, "a row for every page of pages/pagelist.h");

// A row's build function is not compared here: sanitizer builds refuse
// comparing function addresses in a constant expression (a missing one
// fails every driver script at start).
constexpr bool InPageOrder() {
    for (int i = 0; i < kPageCount; ++i)
        if (kRows[i].page != i) return false;
    return true;
}
static_assert(InPageOrder(), "the rows in page order");

// The places of the pages with text are 0, 1, ... each once.
constexpr bool PlacesComplete(int PageTextItems::*place) {
    // With three text rows, each of 0, 1 and 2 must be found exactly once, so a duplicate, a gap
    // or a leftover -1 fails.
    int pages = 0;
    for (const PageRow& row : kRows)
        if (row.text.prefix) ++pages;
    for (int p = 0; p < pages; ++p) {
        int found = 0;
        for (const PageRow& row : kRows)
            if (row.text.prefix && row.text.*place == p) ++found;
        if (found != 1) return false;
    }
    return true;
}
static_assert(PlacesComplete(&PageTextItems::savePlace),
              "the save items' places are 0, 1, ... each once");
static_assert(PlacesComplete(&PageTextItems::printPlace),
              "the print items' places are 0, 1, ... each once");

} // namespace

const PageRow& PageRowOf(int page) {
    return kRows[page];
}

// By savePlace the result is geometry, vector, matrix; by printPlace it is matrix, geometry,
// vector. Pages without a prefix are left out.
std::vector<int> PagesByPlace(int PageTextItems::*place) {
    std::vector<int> pages;
    for (int p = 0; p < kPageCount; ++p)
        for (const PageRow& row : kRows)
            if (row.text.prefix && row.text.*place == p) pages.push_back(row.page);
    return pages;
}
