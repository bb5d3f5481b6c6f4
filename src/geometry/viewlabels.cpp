// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/viewlabels.h"

#include <algorithm>
#include <cmath>

namespace {

// Labels keep this far apart: their halo is a pixel wide.
constexpr double kLabelPadding = 1;
// A tick's number keeps this far beyond the end of its tick mark.
constexpr double kTickClearance = 2;
// A Beside label has the most places: its first one, eight near and eight farther out, 1 + 8 + 8 =
// 17. Places writes into an array of this size without a bounds check, so a kind with more places
// needs a larger value.
constexpr int kMaxPlaces = 17;

struct Size {
    double w, ascent, descent;
    double h() const { return ascent + descent; }
};

// A text index outside widths gives width 0 but keeps the height, so the label still takes part in
// the placing.
Size SizeOf(const ViewText& t, const ViewLabelMetrics& m) {
    double w = 0;
    if (t.text >= 0 && static_cast<std::size_t>(t.text) < m.widths.size())
        w = m.widths[static_cast<std::size_t>(t.text)];
    return {w, m.ascent, m.descent};
}

// A rectangle by its left edge and baseline.
ViewRect AtBaseline(double left, double baseline, const Size& s) {
    return {left, baseline - s.ascent, left + s.w, baseline + s.descent};
}

ViewRect Centred(double x, double y, const Size& s) {
    return {x - s.w / 2, y - s.h() / 2, x + s.w / 2, y + s.h() / 2};
}

// The eight places around (x, y) at distance g, the first up and right.
int AroundPoint(double x, double y, double g, const Size& s, ViewRect* out) {
    const double above = y - g;                          // baseline of a label above
    const double below = y + g + s.ascent;               // baseline of a label below
    // With ascent 10 and descent 4 the baseline lies 3 below y, and the text reaches from y - 7 to
    // y + 7.
    const double level = y + (s.ascent - s.descent) / 2; // baseline, centred on y
    const double right = x + g, left = x - g - s.w, middle = x - s.w / 2;
    const double places[8][2] = {{right, above}, {left, above}, {right, below},  {left, below},
                                 {right, level}, {left, level}, {middle, above}, {middle, below}};
    for (int i = 0; i < 8; ++i)
        out[i] = AtBaseline(places[i][0], places[i][1], s);
    return 8;
}

// The places of label t, best first.
int Places(const ViewText& t, const Size& s, ViewRect* out) {
    int n = 0;
    switch (t.kind) {
    case ViewLabelKind::Beside:
        // The first place is where the label stands now. Straight from PaintView an uncentred
        // label stands gap right of and above its anchor, which is also the first place of
        // AroundPoint; testing it twice does no harm.
        out[n++] = t.centred ? Centred(t.x, t.y, s) : AtBaseline(t.x, t.y, s);
        n += AroundPoint(t.ax, t.ay, t.gap, s, out + n);
        n += AroundPoint(t.ax, t.ay, t.gap + s.h() + 2 * kLabelPadding, s, out + n);
        break;
    case ViewLabelKind::OnAxis:
        out[n++] = Centred(t.ax, t.ay, s);
        n += AroundPoint(t.ax, t.ay, t.gap, s, out + n);
        break;
    case ViewLabelKind::Tick: {
        // Far enough along the normal that the text clears the tick mark.
        const double extent = std::fabs(t.nx) * s.w / 2 + std::fabs(t.ny) * s.h() / 2;
        const double d = std::max(t.gap, kViewTickLength + kTickClearance + extent);
        const double farther = d + s.h() + 2 * kLabelPadding;
        for (const double along : {d, -d, farther, -farther})
            out[n++] = Centred(t.ax + along * t.nx, t.ay + along * t.ny, s);
        break;
    }
    }
    return n;
}

// The comparisons are strict: with pad 0, rectangles that only share an edge do not overlap, and
// with pad 1 a gap of exactly one pixel is enough.
bool Overlap(const ViewRect& a, const ViewRect& b, double pad) {
    return a.left < b.right + pad && b.left < a.right + pad && a.top < b.bottom + pad &&
           b.top < a.bottom + pad;
}

bool Inside(const ViewRect& r, double width, double height) {
    return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height;
}

// A lower rank chooses its place earlier. Beside labels that belong to no scene item (item below
// 0) come after those that do.
int Rank(const ViewText& t) {
    switch (t.kind) {
    case ViewLabelKind::OnAxis:
        return 0;
    case ViewLabelKind::Beside:
        return t.item >= 0 ? 1 : 2;
    case ViewLabelKind::Tick:
        return 3;
    }
    return 3;
}

// Reads list.primitives, so PaintView must have filled the list first. A slanted tick mark is
// represented by its bounding box, which blocks a little more than the stroke itself.
void AddTickMarks(const ViewPaintList& list, std::vector<ViewRect>& out) {
    for (const ViewPrimitive& q : list.primitives) {
        if (!(q.flags & kViewTick)) continue;
        out.push_back({std::min(q.x[0], q.x[1]), std::min(q.y[0], q.y[1]), std::max(q.x[0], q.x[1]),
                       std::max(q.y[0], q.y[1])});
    }
}

// Moves t to stand on rectangle r.
void StandOn(ViewText& t, const ViewRect& r, const Size& s) {
    if (t.centred) {
        t.x = (r.left + r.right) / 2;
        t.y = (r.top + r.bottom) / 2;
    } else {
        t.x = r.left;
        t.y = r.top + s.ascent;
    }
}

} // namespace

ViewRect ViewLabelRect(const ViewText& t, const ViewLabelMetrics& m) {
    const Size s = SizeOf(t, m);
    return t.centred ? Centred(t.x, t.y, s) : AtBaseline(t.x, t.y, s);
}

// Uses the same paddings as PlaceViewLabels, 0 against tick marks and kLabelPadding between
// labels; otherwise the two could disagree about what is free. A label that covers two tick marks
// counts twice.
int CountViewLabelOverlaps(const ViewPaintList& list, const ViewLabelMetrics& m) {
    std::vector<ViewRect> ticks;
    AddTickMarks(list, ticks);
    int n = 0;
    for (std::size_t i = 0; i < list.labels.size(); ++i) {
        const ViewRect a = ViewLabelRect(list.labels[i], m);
        for (const ViewRect& tick : ticks)
            n += Overlap(a, tick, 0);
        for (std::size_t j = i + 1; j < list.labels.size(); ++j)
            n += Overlap(a, ViewLabelRect(list.labels[j], m), kLabelPadding);
    }
    return n;
}

void PlaceViewLabels(ViewPaintList& list, const ViewLabelMetrics& m, double width, double height) {
    std::vector<ViewRect>& taken = list.taken; // the tick marks, then the labels placed
    taken.clear();
    AddTickMarks(list, taken);
    // Splits taken in two: entries below this index are tick marks and are tested without padding,
    // later ones are placed labels and are tested with it.
    const std::size_t ticks = taken.size();

    std::vector<int>& order = list.order;
    order.clear();
    for (std::size_t i = 0; i < list.labels.size(); ++i)
        order.push_back(static_cast<int>(i));
    // The sort must be stable, so that labels of equal rank choose in the order PaintView made
    // them.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return Rank(list.labels[static_cast<std::size_t>(a)]) <
               Rank(list.labels[static_cast<std::size_t>(b)]);
    });

    // Where each label ends up; a dropped label keeps kind and text but is
    // marked by an empty text index.
    std::vector<ViewText>& placed = list.placing;
    // Places are written to a copy indexed like list.labels, so the original order survives
    // although the labels are visited by rank.
    placed = list.labels;
    for (const int index : order) {
        ViewText& t = placed[static_cast<std::size_t>(index)];
        const Size s = SizeOf(t, m);
        ViewRect places[kMaxPlaces];
        const int n = Places(t, s, places);
        auto isFree = [&](const ViewRect& r) {
            for (std::size_t k = 0; k < taken.size(); ++k)
                if (Overlap(r, taken[k], k < ticks ? 0 : kLabelPadding)) return false;
            return true;
        };
        int chosen = -1;
        // The first pass accepts only places wholly inside the viewport. The second drops that
        // condition, so a label near the border may stick out rather than vanish.
        for (int i = 0; i < n && chosen < 0; ++i)
            if (Inside(places[i], width, height) && isFree(places[i])) chosen = i;
        for (int i = 0; i < n && chosen < 0; ++i)
            if (isFree(places[i])) chosen = i;
        // A dropped label adds nothing to taken, so its space stays available to labels of lower
        // rank.
        if (chosen < 0) {
            t.text = -1;
            continue;
        }
        StandOn(t, places[chosen], s);
        taken.push_back(places[chosen]);
    }
    list.labels.clear();
    for (const ViewText& t : placed)
        if (t.text >= 0) list.labels.push_back(t);
}
