// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/matrixpictures.h"

#include "gui/formulapictures.h"

namespace {

// HTML of the formulas by image index; matrices and vectors bold.
const char* const kOperationHtml[] = {
    "<b>C</b> = <b>A</b> + <b>B</b>",                 // 0
    "<b>C</b> = <b>A</b> &minus; <b>B</b>",           // 1
    "<b>C</b> = <b>A</b> &middot; <b>B</b>",          // 2
    "<b>C</b> = d &middot; <b>A</b>",                 // 3
    "<b>C</b> = <b>A</b> / d",                        // 4
    "<b>C</b> = <b>A</b><sup>&minus;1</sup>",         // 5
    "<b>b</b> = <b>A</b> &middot; <b>x</b>",          // 6
    "<b>x</b> = <b>A</b><sup>&minus;1</sup><b>b</b>", // 7
    "",                                               // 8 unused
    "<b>C</b> = R(<b>x</b>, &alpha;)",                // 9
    "",                                               // 10 unused
    "d = det <b>A</b>",                               // 11
};
// Taken from the table itself, so the range test below follows the table when an entry is added;
// the twelve entries now allow k = 0 to 11.
constexpr int kOperationCount = sizeof(kOperationHtml) / sizeof(kOperationHtml[0]);

} // namespace

QPixmap MatrixOperationPicture(int k, QSize size, const QColor& text, qreal dpr) {
    // The range is tested before the table is read, so k = -1 or k = 12 never indexes it. An entry
    // without text gets a blank picture of the same size.
    if (k < 0 || k >= kOperationCount || kOperationHtml[k][0] == '\0')
        return BlankPicture(size, dpr);
    // As large as the height allows, smaller until the formula fits.
    return RenderHtml(QString::fromUtf8(kOperationHtml[k]), size, size.height() * 6 / 10, text, dpr,
                      QSize(4, 0));
}

QPixmap MatrixLetterPicture(QChar letter, QSize size, const QColor& text, qreal dpr) {
    return ArrowLetterPicture(letter, QStringLiteral("="), size, text, dpr);
}
