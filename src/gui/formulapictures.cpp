// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/formulapictures.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

namespace {

// HTML of the formulas; vectors bold. Index = image index = operation.
const char* const kFormulaHtml[kFormulaPictureCount] = {
    "<b>a</b> + <b>b</b>",                       // 0 sum
    "<b>a</b> &minus; <b>b</b>",                 // 1 difference
    "c &middot; <b>a</b>",                       // 2 number times vector
    "<b>a</b> &middot; <b>b</b>",                // 3 scalar product
    "(a<sub>i</sub>&middot;b<sub>i</sub>)",      // 4 component-wise product
    "<b>a</b> &times; <b>b</b>",                 // 5 cross product
    "<b>a</b>&middot;(<b>b</b>&times;<b>c</b>)", // 6 triple product
    "&ang;(<b>a</b>, <b>b</b>)",                 // 7 angle
    "|<b>a</b>|",                                // 8 length
    "<b>a</b> / |<b>a</b>|",                     // 9 unit vector
    "<b>a</b> / c",                              // 10 division by a number
    "<b>d</b> &rarr; <b>a</b>",                  // 11 auto copy
};

} // namespace

QPixmap BlankPicture(QSize size, qreal dpr) {
    QPixmap pixmap(size * dpr);
    pixmap.setDevicePixelRatio(dpr);
    // A new pixmap has undefined content, and the callers paint only their ink, so the ground must
    // be made transparent here.
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QPixmap RenderHtml(const QString& html, QSize size, int pixelSize, const QColor& ink, qreal dpr,
                   QSize padding) {
    QPixmap pixmap = BlankPicture(size, dpr);
    QTextDocument doc;
    QFont font;
    font.setPixelSize(pixelSize);
    doc.setDefaultFont(font);
    doc.setDocumentMargin(0);
    // The html goes in as markup, so plain text with special characters must be escaped by the
    // caller. Both places are filled in one pass, so a "%1" inside the html stays as it is. The
    // colour's name carries no alpha: a translucent ink is drawn opaque.
    doc.setHtml(QStringLiteral("<span style=\"color:%1\">%2</span>").arg(ink.name(), html));
    // Shrink until the formula fits the picture.
    while (pixelSize > 6 && (doc.size().width() > size.width() - padding.width() ||
                             doc.size().height() > size.height() - padding.height())) {
        // The new default font lays the document out again, so the loop's condition measures the
        // smaller text. At 6 the loop ends even if the formula is still too large; it is then cut
        // off evenly on both sides.
        font.setPixelSize(--pixelSize);
        doc.setDefaultFont(font);
    }
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSizeF textSize = doc.size();
    painter.translate((size.width() - textSize.width()) / 2,
                      (size.height() - textSize.height()) / 2);
    doc.drawContents(&painter);
    return pixmap;
}

QPixmap FormulaPicture(int k, QSize size, const QColor& ink, qreal dpr) {
    if (k < 0 || k >= kFormulaPictureCount) return BlankPicture(size, dpr);
    // Multiplied before the integer division: a height of 26 starts at 156 / 10 = 15 pixels, from
    // which RenderHtml shrinks.
    return RenderHtml(QString::fromUtf8(kFormulaHtml[k]), size, size.height() * 6 / 10, ink, dpr);
}

QPixmap ArrowLetterPicture(QChar letter, const QString& after, QSize size, const QColor& ink,
                           qreal dpr) {
    QPixmap pixmap = BlankPicture(size, dpr);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font;
    font.setBold(true);
    font.setPixelSize(size.height() * 11 / 20);
    QFont plain = font;
    plain.setBold(false);
    const QFontMetrics metrics(font);
    const QString glyph(letter);
    const QRect box = metrics.tightBoundingRect(glyph);
    const int w = metrics.horizontalAdvance(glyph);
    const int gap = after.isEmpty() ? 0 : 2;
    const int afterWidth = after.isEmpty() ? 0 : QFontMetrics(plain).horizontalAdvance(after);
    // The letter, the gap and the plain text are centred as one block; without a text the gap is 0
    // too, so a lone letter sits in the middle.
    const int x = (size.width() - w - afterWidth - gap) / 2;
    const int base = size.height() - metrics.descent() - 1;
    painter.setPen(QPen(ink, 1));
    painter.setFont(font);
    painter.drawText(x, base, glyph);
    if (!after.isEmpty()) {
        painter.setFont(plain);
        painter.drawText(x + w + gap, base, after);
    }
    // The arrow sits above the glyph's own top, so that it clears the
    // ascenders of b and d; on the pixel grid at every scale.
    const qreal y = qMax(3, base + box.top() - 3) + 0.5;
    // With the base at 16 and the glyph's top 8 above it, the shaft lies at 16 - 8 - 3 + 0.5 =
    // 5.5. It never lies higher than 3.5, which leaves room for the head's stroke 2 above it.
    painter.drawLine(QPointF(x, y), QPointF(x + w + 1, y));
    painter.drawLine(QPointF(x + w + 1, y), QPointF(x + w - 2, y - 2));
    painter.drawLine(QPointF(x + w + 1, y), QPointF(x + w - 2, y + 2));
    return pixmap;
}

QPixmap VectorLetterPicture(QChar letter, QSize size, const QColor& ink, qreal dpr) {
    return ArrowLetterPicture(letter, QString(), size, ink, dpr);
}
