// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/memofont.h"

#include <QFontDatabase>

namespace {

constexpr int kMemoPointSize = 9;

} // namespace

QFont MatrixMemoFont() {
    const QString family = QStringLiteral("DejaVu Sans Mono");
    QFont font = QFontDatabase::hasFamily(family)
                     ? QFont(family)
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    // Set last and for either family, because the system's fixed font comes with a size of its own
    // that could differ from the one wanted here.
    font.setPointSize(kMemoPointSize);
    return font;
}
